#pragma once
// Registers the game's 21 scenes with the current engine, by build index.
void RegisterGameScenes();
