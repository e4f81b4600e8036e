#pragma once
// Builds the Gameplay scene (build index 1): the trading desk and its stations.
void BuildGameplayScene();
