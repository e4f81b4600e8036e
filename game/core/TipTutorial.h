#pragma once
// The first day's tip panel when the scripted tutorial is off: the chart waits until the tip's
// timer runs out, then resumes and the tip goes away.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Window_Graph;

class TipTutorial : public engine::Behaviour {
 public:
  float timer = 2.5f;
  engine::Ref<Window_Graph> graph;

  void Update() override;
};
