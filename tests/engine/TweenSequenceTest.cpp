// Sequences: placement of tweens, intervals and callbacks on the timeline, loops, ease, kill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/TweenFixture.h"
#include "tests/support/LogWatch.h"

namespace engine {
namespace {

class TweenSequence : public TweenFixture {
 protected:
  // Linear ease lets the expected values be worked out by hand. The tween reads and writes v
  // through references, so v must live as long as the tween can run.
  TweenPtr Move(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)->SetEase(Ease::Linear);
  }
  float x = 0, y = 0;
  std::vector<std::string> log;
};

TEST_F(TweenSequence, AppendedTweensRunOneAfterAnotherFromWhereTheLastEnded) {
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 4, 1)->OnStart([&] { log.push_back("a"); }));
  // The start value is read when the tween begins, not when it is appended: x is still 0 here, yet
  // this one runs from 4 to 8.
  s->Append(Move(x, 8, 1)->OnStart([&] { log.push_back("b"); }));
  s->OnComplete([&] { log.push_back("done"); });
  EXPECT_EQ(s->Duration(), 2);
  Frames(2, 0.25f);
  // Half a second into 0 to 4. Steps of 0.25 s are exact in binary floating point, so the checks
  // can compare for equality.
  EXPECT_EQ(x, 2);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  Frames(4, 0.25f);
  EXPECT_EQ(x, 6);  // b started at 4, where a ended
  Frames(2, 0.25f);
  EXPECT_EQ(x, 8);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "done"}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenSequence, NestedTweensAreDrivenOnlyByTheSequence) {
  SequencePtr s = Tweens::Sequence();
  TweenPtr inner = Move(x, 4, 1);
  s->Append(inner);
  EXPECT_TRUE(inner->IsNested());
  Frames(1, 0.5f);
  EXPECT_EQ(x, 2);  // moved once, by the sequence
  // Only the sequence counts as active; appending took the inner tween out of the manager's own
  // count.
  EXPECT_EQ(manager.TotalActive(), 1);
  inner->Pause();  // ignored: the sequence owns it
  inner->Kill();
  Frames(1, 0.25f);
  EXPECT_EQ(x, 3);
}

TEST_F(TweenSequence, InsertedTweenStartsExactlyAtItsTime) {
  int starts = 0;
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 1, 1));
  // Runs from 0.5 to 1.5 s, past the end of the appended tween at 1 s, and so lengthens the
  // sequence.
  s->Insert(0.5f, Move(y, 10, 1)->OnStart([&] { ++starts; }));
  EXPECT_EQ(s->Duration(), 1.5f);
  Frames(1, 0.25f);
  y = 6;  // not yet started: it must start from here
  Frames(1, 0.25f);
  EXPECT_EQ(starts, 1);
  // The step lands exactly on the start time, so the tween has begun with no time elapsed and y
  // keeps its value. A quarter second later it is a quarter of the way from 6 to 10, at 7.
  EXPECT_EQ(y, 6);
  Frames(1, 0.25f);
  EXPECT_EQ(y, 7);
  Frames(3, 0.25f);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(x, 1);
}

TEST_F(TweenSequence, JoinRunsWithTheLastPlacedTween) {
  SequencePtr s = Tweens::Sequence();
  // Join takes the start of the second x move, 1 s, not its end. The y move lasts 2 s from there,
  // which makes the whole 3 s.
  s->Append(Move(x, 1, 1))->Append(Move(x, 2, 1))->Join(Move(y, 4, 2));
  EXPECT_EQ(s->Duration(), 3);
  Frames(6, 0.25f);
  EXPECT_EQ(y, 1);  // joined at 1 s, half a second in
  Frames(6, 0.25f);
  EXPECT_EQ(y, 4);
}

TEST_F(TweenSequence, IntervalsAndNestedDelaysMoveTweensLater) {
  SequencePtr s = Tweens::Sequence();
  // PrependInterval shifts everything already placed. The total is 0.25 + 0.5 + 1 + 0.25 + 1 = 3
  // s: x moves from 0.75 to 1.75 s, y waits out its delay and moves from 2 to 3 s.
  s->AppendInterval(0.5f)->Append(Move(x, 4, 1))->Append(Move(y, 2, 1)->SetDelay(0.25f))->PrependInterval(0.25f);
  EXPECT_EQ(s->Duration(), 3);
  Frames(3, 0.25f);
  EXPECT_EQ(x, 0);
  Frames(2, 0.25f);
  EXPECT_EQ(x, 2);
  Frames(3, 0.25f);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 0);  // the 0.25 s delay of y sits on the timeline
  Frames(2, 0.25f);
  EXPECT_EQ(y, 1);
}

TEST_F(TweenSequence, CallbacksFireOnceInTimeOrderWhenReached) {
  SequencePtr s = Tweens::Sequence();
  s->InsertCallback(0, [&] { log.push_back("0"); });
  s->Append(Move(x, 1, 1));
  s->AppendCallback([&] { log.push_back("end"); });
  // Added after "end" but placed before it: time decides the order, and callbacks at the same time
  // keep the order in which they were inserted.
  s->InsertCallback(0.5f, [&] { log.push_back("0.5"); });
  s->InsertCallback(0.5f, [&] { log.push_back("0.5b"); });
  // A frame of no length still starts the sequence, and that is enough to fire the callback at
  // time 0.
  Frames(1, 0.0f);
  EXPECT_EQ(log, std::vector<std::string>{"0"});
  Frames(1, 0.25f);
  EXPECT_EQ(log.size(), 1u);
  Frames(1, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "0.5", "0.5b"}));
  Frames(1, 0.25f);
  EXPECT_EQ(log.size(), 3u);
  Frames(1, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "0.5", "0.5b", "end"}));
}

TEST_F(TweenSequence, BigStepRunsEveryPassedCallback) {
  SequencePtr s = Tweens::Sequence();
  // The callbacks sit at 0.25, 0.5 and 0.75 s. The index is captured by value, as the loop
  // variable is gone when they run.
  for (int i = 0; i < 3; ++i) s->AppendInterval(0.25f)->AppendCallback([&, i] { log.push_back(std::to_string(i)); });
  Frames(1, 5.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(TweenSequence, RestartLoopsReplayTweensFromTheirStartAndCallbacksEachLoop) {
  int calls = 0, completes = 0;
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 4, 1))->Append(Move(y, 2, 1))->InsertCallback(0.5f, [&] { ++calls; });
  s->SetLoops(3)->OnComplete([&] { ++completes; });
  Frames(9, 0.25f);  // 2.25 s: a quarter into the second loop
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);  // back at its start although the timeline has not reached it again
  EXPECT_EQ(calls, 1);
  // 24 frames in all make 6 s, three loops of 2 s: one call per loop, but a single completion at
  // the very end.
  Frames(15, 0.25f);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenSequence, YoyoPlaysTheTimelineBackwards) {
  std::vector<std::string> calls;
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 4, 1))->Append(Move(y, 2, 1))->InsertCallback(1.5f, [&] { calls.push_back("mid"); });
  s->SetLoops(2, LoopType::Yoyo);
  Frames(8, 0.25f);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 2);
  // In the backward loop, 2.5 s of play is 1.5 s on the timeline, which is also where the callback
  // sits, so it fires a second time.
  Frames(2, 0.25f);  // 2.5 s: back through the middle of y
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(calls.size(), 2u);  // once forwards, once backwards
  // 3.5 s of play is 0.5 s on the timeline: y is back at its start and x half way down.
  Frames(4, 0.25f);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(x, 2);
  Frames(2, 0.25f);
  EXPECT_EQ(x, 0);
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenSequence, EndlessYoyoSequenceNeverCompletes) {
  bool completed = false;
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 1, 0.5f))->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { completed = true; });
  // A loop lasts 0.5 s, so the time falls in the middle of one, where x is 0.5 in either
  // direction.
  Frames(401, 0.25f);  // 100.25 s: 0.25 s into an odd, backward loop
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(TweenSequence, EaseAppliesToTheWholeTimeline) {
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 1, 1))->Append(Move(y, 1, 1));
  // The sequence's ease bends the time fed to the timeline, while the moves inside keep their own
  // linear ease.
  s->SetEase(Ease::InQuad);
  Frames(2, 0.5f);  // half the sequence: InQuad(0.5) = 0.25 of 2 s
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(y, 0);
  Frames(1, 0.5f);  // InQuad(0.75) = 0.5625 -> 1.125 s
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0.125f);
}

TEST_F(TweenSequence, DelayUnscaledAndKill) {
  int kills = 0;
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 4, 1))->Append(Move(y, 4, 1));
  s->SetDelay(0.5f)->SetUpdate(true)->OnKill([&] { ++kills; });
  // SetUpdate(true) makes the sequence follow the second, unscaled time, so it advances although
  // scaled time stands still. Of the 0.75 s the delay takes 0.5, and the remaining 0.25 s brings x
  // to 1.
  manager.Update(0, 0.75f);
  EXPECT_EQ(x, 1);
  // A plain kill leaves values where they are; the update after it shows that nothing moves any
  // more.
  s->Kill();
  manager.Update(0.5f, 0.5f);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(manager.TotalActive(), 0);
}

TEST_F(TweenSequence, KillWithCompleteRunsTheRestOfTheTimeline) {
  int calls = 0;
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 4, 1))->AppendCallback([&] { ++calls; })->Append(Move(y, 4, 1));
  Frames(1, 0.25f);
  // Passing true plays what is left before the kill, including the callback that has not been
  // reached.
  s->Kill(true);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 4);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenSequence, NestedSequenceRunsInsideItsParent) {
  SequencePtr inner = Tweens::Sequence();
  inner->Append(Move(x, 2, 1))->Append(Move(x, 0, 1));
  SequencePtr outer = Tweens::Sequence();
  // The inner sequence fills 1 to 3 s of the outer one, and y moves from 3 to 4 s.
  outer->AppendInterval(1)->Append(inner)->Append(Move(y, 1, 1));
  Frames(6, 0.25f);  // 1.5 s: half way through the inner first move
  EXPECT_EQ(x, 1);
  Frames(4, 0.25f);
  EXPECT_EQ(x, 1);  // 2.5 s: half way back
  Frames(4, 0.25f);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0.5f);
}

TEST_F(TweenSequence, RewindRestoresStartValuesInReverseOrder) {
  SequencePtr s = Tweens::Sequence();
  s->Append(Move(x, 4, 1))->Append(Move(x, 10, 1))->SetAutoKill(false);
  Frames(6, 0.25f);
  EXPECT_EQ(x, 7);
  // Both moves write x, the first from 0 and the second from 4. Undoing the second and then the
  // first ends at 0; the other order would leave 4.
  s->Rewind();
  EXPECT_EQ(x, 0);
  s->Restart();
  Frames(2, 0.25f);
  EXPECT_EQ(x, 2);
}

TEST_F(TweenSequence, RejectsBadInsertions) {
  SequencePtr s = Tweens::Sequence();
  SequencePtr other = Tweens::Sequence();
  TweenPtr t = Move(x, 1, 1);
  other->Append(t);
  EXPECT_THROW(s->Append(nullptr), std::invalid_argument);
  EXPECT_THROW(s->Append(s), std::invalid_argument);
  EXPECT_THROW(s->Append(t), std::invalid_argument);  // already in other
  TweenPtr dead = Move(y, 1, 1);
  dead->Kill();
  EXPECT_THROW(s->Append(dead), std::invalid_argument);
  // Legal in this direction, but from here on putting s into other would close a circle.
  s->Append(other);
  EXPECT_THROW(other->Append(s), std::invalid_argument);  // would contain itself
  EXPECT_THROW(s->From(), std::logic_error);
}

TEST_F(TweenSequence, CannotChangeItselfFromItsOwnCallback) {
  SequencePtr s = Tweens::Sequence();
  s->AppendInterval(0.25f)->AppendCallback([&] { s->AppendInterval(1); });
  // The misuse is a bug in that callback: reported, and that sequence ends; the frame goes on.
  LogCapture log;
  fdtest::ExpectErrorLine("a sequence cannot change while it plays its own callbacks");
  // The exception from the callback must be caught inside the manager's update, or one bad
  // sequence would stop all the others in the frame.
  EXPECT_NO_THROW(Frames(1, 0.25f));
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(TweenSequence, CallbackMayKillEverythingMidTimeline) {
  SequencePtr s = Tweens::Sequence();
  // The callback ends the very sequence that is playing it, so the y move after it must not start.
  s->Append(Move(x, 4, 1))->AppendCallback([&] { manager.KillAll(); })->Append(Move(y, 4, 1));
  TweenPtr other = Move(y, -4, 2);
  Frames(5, 0.25f);
  EXPECT_EQ(x, 4);
  EXPECT_FALSE(s->IsActive());
  EXPECT_FALSE(other->IsActive());
  // Taken as found rather than worked out: what counts is that y stays still from here on.
  float yNow = y;
  Frames(4, 0.25f);
  EXPECT_EQ(y, yNow);
}

}  // namespace
}  // namespace engine
