#pragma once
// A timeline of tweens, intervals and callbacks, driven as one tween: it has its own delay,
// loops (restart or yoyo; incremental runs as restart), ease over the whole timeline and kill.
//
// Nested tweens start when the timeline reaches them (that is when they read their start
// values) and are driven by the sequence only. Callbacks at a time run once each time the
// timeline passes that time, also when a yoyo loop passes it backwards. The timeline cannot be
// changed from inside its own callbacks.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
 public:
  Sequence();

  // At the current end of the timeline.
  SequencePtr Append(TweenPtr tween);
  // At the start time of the tween appended, inserted or joined last.
  SequencePtr Join(TweenPtr tween);
  // At a fixed time; the timeline grows if the tween ends after it.
  SequencePtr Insert(float atTime, TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  // Moves everything later by seconds.
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(Callback fn);
  SequencePtr InsertCallback(float atTime, Callback fn);

  // A sequence has no value of its own to start from.
  TweenPtr From(bool relative = false) override;

  int ItemCount() const { return static_cast<int>(items_.size()); }

 protected:
  void Render(int prevLoop, float prevLocal, bool forward, bool fireCallbacks) override;
  void OnKilled() override;
  void ReleaseFunctions() override;

 private:
  struct Item {
    float at = 0;
    float length = 0;  // all loops of the tween; 0 for a callback
    TweenPtr tween;
    Callback callback;
  };

  SequencePtr SelfSequence();
  void Place(Item item);
  void CheckNotRendering(const char* what) const;
  float EasedPosition(int loop, float local) const;
  // Moves the timeline from a to b (eased positions within one loop).
  void Span(float a, float b, bool includeStart, bool fire);

  std::vector<Item> items_;
  float lastInsert_ = 0;
  bool rendering_ = false;
};

}  // namespace engine
