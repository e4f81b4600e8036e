/*
 * Plays child tweens and callbacks from a list sorted by time. Building calls go through Place,
 * which keeps the order and stretches the duration. Render turns the old and new loop and local
 * time into eased timeline positions and hands each stretch to Span, which moves the children with
 * GotoNested and runs the callbacks it crosses. A callback may kill the sequence, so both check
 * IsActive before going on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Marks a sequence as busy for the length of a render, restoring the outer state when renders nest.
class RenderGuard {
 public:
  // Restoring in the destructor also covers early returns and a callback that throws; otherwise
  // the sequence would stay locked against changes.
  explicit RenderGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~RenderGuard() { flag_ = was_; }
  RenderGuard(const RenderGuard&) = delete;
  RenderGuard& operator=(const RenderGuard&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

Sequence::Sequence() : Tween(0) { ease_ = Ease::Linear; }

SequencePtr Sequence::SelfSequence() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

SequencePtr Sequence::Append(TweenPtr tween) { return Insert(duration_, std::move(tween)); }

SequencePtr Sequence::Join(TweenPtr tween) { return Insert(lastInsert_, std::move(tween)); }

SequencePtr Sequence::Insert(float atTime, TweenPtr tween) {
  CheckNotRendering("Insert");
  if (!tween) throw std::invalid_argument("Sequence::Insert: the tween is null");
  if (tween.get() == this) throw std::invalid_argument("Sequence::Insert: a sequence cannot contain itself");
  if (!tween->active_) throw std::invalid_argument("Sequence::Insert: the tween was already killed");
  if (tween->parent_) throw std::invalid_argument("Sequence::Insert: the tween already belongs to a sequence");
  // Walks up the ancestors, since a cycle of parents would make rendering recurse without end.
  for (const Sequence* s = parent_; s; s = s->parent_) {
    if (s == tween.get()) throw std::invalid_argument("Sequence::Insert: the tween contains this sequence");
  }
  Tween& t = *tween;
  // The tween's delay becomes part of its place on the timeline.
  float at = std::max(0.0f, atTime) + t.delay_;
  // Cleared because the delay is already counted in the start time; keeping it would leave two
  // records of the same wait.
  t.delay_ = 0;
  t.delayElapsed_ = 0;
  // An endless child would have infinite length and push the end of the timeline out of reach.
  if (t.loops_ < 0) t.loops_ = 1;
  t.parent_ = this;
  lastInsert_ = at;
  Item item;
  item.at = at;
  // The length is taken here once, so loops set on the child later do not stretch its slot.
  item.length = t.Duration(true);
  item.tween = std::move(tween);
  Place(std::move(item));
  return SelfSequence();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  CheckNotRendering("AppendInterval");
  duration_ += std::max(0.0f, seconds);
  return SelfSequence();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  CheckNotRendering("PrependInterval");
  seconds = std::max(0.0f, seconds);
  for (Item& item : items_) item.at += seconds;
  duration_ += seconds;
  // Shifted with the items so that a following Join still lines up with the last inserted tween.
  lastInsert_ += seconds;
  return SelfSequence();
}

SequencePtr Sequence::AppendCallback(Callback fn) { return InsertCallback(duration_, std::move(fn)); }

SequencePtr Sequence::InsertCallback(float atTime, Callback fn) {
  CheckNotRendering("InsertCallback");
  Item item;
  item.at = std::max(0.0f, atTime);
  item.callback = std::move(fn);
  Place(std::move(item));
  return SelfSequence();
}

TweenPtr Sequence::From(bool) {
  throw std::logic_error("Sequence::From: a sequence has no value to start from; call From on its tweens");
}

void Sequence::Place(Item item) {
  duration_ = std::max(duration_, item.at + item.length);
  // Stable by time: items at the same time keep the order they were added in.
  auto it = std::upper_bound(items_.begin(), items_.end(), item.at, [](float at, const Item& i) { return at < i.at; });
  items_.insert(it, std::move(item));
}

void Sequence::CheckNotRendering(const char* what) const {
  if (rendering_) {
    throw std::logic_error(std::string("Sequence::") + what +
                           ": a sequence cannot change while it plays its own callbacks; build it before it plays");
  }
}

float Sequence::EasedPosition(int loop, float local) const {
  if (duration_ <= 0) return 0.0f;
  // Odd yoyo loops run from the end: with duration 2 and local 0.5 the position before easing is
  // 1.5.
  float v = GetLoopType() == LoopType::Yoyo && loop % 2 == 1 ? duration_ - local : local;
  return EasedTime(v / duration_) * duration_;
}

void Sequence::Render(int prevLoop, float prevLocal, bool forward, bool fire) {
  RenderGuard guard(rendering_);
  int loop = CurrentLoop();
  float local = LocalTime();
  if (!forward) {
    // A jump back in time: reposition silently.
    float a = EasedPosition(prevLoop, prevLocal);
    float b = EasedPosition(loop, local);
    if (prevLoop == loop) {
      Span(a, b, false, false);
    } else {
      // Going back across loops unwinds to the timeline's start first, then moves silently to the
      // target position.
      Span(a, 0, false, false);
      if (IsActive()) Span(0, b, false, false);
    }
    return;
  }
  // Only the first forward render after a start or rewind includes its starting point; without
  // this a callback at time 0 would be missed.
  bool includeStart = freshStart_;
  freshStart_ = false;
  float at = EasedPosition(prevLoop, prevLocal);
  for (int l = prevLoop; l <= loop; ++l) {
    if (l > prevLoop) {
      // Skips the middle loops after a huge step, so one frame cannot replay an unbounded number
      // of them.
      if (loop - l > kMaxLoopsPerStep) l = loop - kMaxLoopsPerStep;
      // Restart loops snap the children back to their start; a yoyo turns where it is.
      float start = EasedPosition(l, 0);
      if (at != start) Span(at, start, false, false);
      if (!IsActive()) return;
      at = start;
      // A restarted loop has to run callbacks at its start again, while at a yoyo turn they
      // already ran when the previous loop arrived there.
      includeStart = GetLoopType() != LoopType::Yoyo;
    }
    float end = EasedPosition(l, l == loop ? local : duration_);
    // On odd yoyo loops, or with an ease that overshoots, end can lie before at; Span then runs
    // backwards and still fires.
    Span(at, end, includeStart, fire);
    if (!IsActive()) return;
    at = end;
    includeStart = false;
  }
}

void Sequence::Span(float a, float b, bool includeStart, bool fire) {
  if (b >= a) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (!item.tween) {
        // The start is excluded and the end included, so a callback at 1 runs once when steps go 0
        // to 1 and 1 to 2.
        bool crossed = (item.at > a && item.at <= b) || (includeStart && item.at == a);
        if (fire && crossed && item.callback) item.callback();
      } else {
        Tween& t = *item.tween;
        // A tween not reached yet stays unstarted, so it reads its start value only when its turn
        // comes.
        if (b < item.at) continue;
        if (t.complete_ && a >= item.at + item.length) continue;
        // Capped at the child's length: a step past its end still lands it exactly on its final
        // value.
        t.GotoNested(std::min(b - item.at, item.length), fire);
      }
      if (!IsActive()) return;
    }
  } else {
    // Reverse order lets the earliest of several tweens on the same value write last, which leaves
    // the value as it was at that time.
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (!item.tween) {
        bool crossed = (item.at >= b && item.at < a) || (includeStart && item.at == a);
        if (fire && crossed && item.callback) item.callback();
      } else {
        Tween& t = *item.tween;
        // An unstarted tween has nothing to undo, and one that ends before b keeps its final
        // value.
        if (!t.started_ || b > item.at + item.length) continue;
        if (a <= item.at && t.loop_ == 0 && t.local_ == 0) continue;
        t.GotoNested(std::max(0.0f, b - item.at), fire);
      }
      if (!IsActive()) return;
    }
  }
}

void Sequence::OnKilled() {
  for (Item& item : items_) {
    // Children go down with the sequence, without running their own kill callbacks.
    if (item.tween) item.tween->Deactivate(false);
  }
}

void Sequence::ReleaseFunctions() {
  Tween::ReleaseFunctions();
  for (Item& item : items_) {
    if (item.tween) item.tween->ReleaseFunctions();
  }
  items_.clear();
}

}  // namespace engine
