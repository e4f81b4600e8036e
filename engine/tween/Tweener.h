#pragma once
// A tween of one value through a getter and a setter. The start value is read when the tween
// starts (after its delay); the setter receives the eased value every step.
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using Traits = TweenValue<T>;

  Tweener(Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

  TweenPtr From(bool relative = false) override {
    if (started_ || !IsActive()) return Self();
    T current = getter_();
    start_ = relative || Relative() ? Traits::Add(current, end_) : end_;
    end_ = current;
    change_ = Traits::Change(start_, end_);
    started_ = true;
    Apply(start_);
    return Self();
  }

  T StartValue() const { return start_; }
  T EndValue() const { return end_; }

 protected:
  void Startup() override {
    start_ = getter_();
    if (Relative()) end_ = Traits::Add(start_, end_);
    change_ = Traits::Change(start_, end_);
  }

  void Render(int, float, bool, bool) override { Apply(ValueAt(LoopProgress())); }

  void ReleaseFunctions() override {
    Tween::ReleaseFunctions();
    getter_ = nullptr;
    setter_ = nullptr;
  }

  T ValueAt(float progress) const {
    float e = EasedTime(progress);
    T start = start_;
    T end = end_;
    if constexpr (Traits::kIncremental) {
      if (GetLoopType() == LoopType::Incremental && CurrentLoop() > 0) {
        T shift = Traits::Times(change_, CurrentLoop());
        start = Traits::Add(start, shift);
        end = Traits::Add(end, shift);
      }
    }
    // Exact ends: start + change * 1 can miss the end by a rounding error.
    if (e == 0.0f) return start;
    if (e == 1.0f) return end;
    return Traits::At(start, change_, e);
  }

  void Apply(T value) {
    if (Snapping()) value = Traits::Snap(value);
    if (setter_) setter_(value);
  }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_{};
  T change_{};
};

}  // namespace engine
