#pragma once
// One builder per scene, registered by build index in GameScenes.cpp. Each lives in its own
// file under game/scenes/<area>/ so that scenes grow without touching each other.

void BuildHomeScene();
void BuildHouseShopScene();
void BuildCarShopScene();
void BuildPlaneShopScene();
void BuildInfoTheftScene();
void BuildUploadVirusScene();
void BuildCharShopScene();
void BuildBlingShopScene();
void BuildBoatShopScene();
void BuildPcShopScene();
void BuildBitcoinMiningScene();
void BuildSortMoneyScene();
void BuildCityViewScene();
void BuildUntangleGraphScene();
void BuildRotateGraphScene();
void BuildGraphRaceScene();
void BuildSafeCrackScene();
void BuildFakeMoneyScene();
