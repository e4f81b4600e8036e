/*
 * Lowers the timer each frame and, once below zero, resumes any assigned chart and deactivates its
 * own object.
 */
#include "game/core/TipTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/trading/Window_Graph.h"

using namespace engine;

void TipTutorial::Update() {
  timer -= Time::deltaTime();
  if (timer < 0) {
    if (graph) graph->ContinueFlow();
    gameObject()->SetActive(false);
  }
}
