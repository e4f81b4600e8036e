#pragma once
// Shows a machine's idle screen only while none of its station screens is up: a station screen
// covers it completely, and drawing a hidden screen costs as much as a visible one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class IdleScreenSwitch : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> idle;
  std::vector<engine::Ref<engine::GameObject>> screens;

  void LateUpdate() override {
    if (!idle) return;
    bool stationUp = false;
    for (auto& s : screens) stationUp = stationUp || (s && s->activeSelf());
    if (idle->activeSelf() == stationUp) idle->SetActive(!stationUp);
  }
};
