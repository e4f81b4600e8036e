#include "game/possessions/SpinTheWheel.h"

bool SpinTheWheel::AdState = false;

void SpinTheWheel::IncreaseAfterAd() {}
void SpinTheWheel::OpenGift() {}
void SpinTheWheel::CloseWindow() {}
void SpinTheWheel::UnlockGiftAfterAd() {}
void SpinTheWheel::ShowUnlockButton() {}
void SpinTheWheel::Spin() {}
void SpinTheWheel::SetRewards() {}
