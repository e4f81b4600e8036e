#pragma once
// The desktop's stand-in for an ad network's loading: once loading starts, after the settings'
// load delay (unscaled time) it tells the advertising controller whether rewarded ads are
// available.
#include "engine/core/Behaviour.h"

class DesktopAdNetwork : public engine::Behaviour {
 public:
  void StartLoading(float seconds);
  bool IsLoading() const { return loading_; }
  void Update() override;

 private:
  bool loading_ = false;
  float remaining_ = 0;
};
