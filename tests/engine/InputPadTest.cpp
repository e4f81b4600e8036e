// Gamepad buttons in the input layer: their edges, the keys they stand for, and pads that come
// and go.
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

using namespace engine;

namespace {

TEST(InputPad, AButtonGoesDownIsHeldAndComesUpAcrossFrames) {
  InputState in;
  // Queued events count from the next BeginFrame. The press shows as down for one frame and as
  // held until a release is taken in.
  in.QueuePadDown(PadButton::A);
  in.BeginFrame();
  EXPECT_TRUE(in.PadDown(PadButton::A));
  EXPECT_TRUE(in.PadHeld(PadButton::A));
  EXPECT_FALSE(in.PadDown(PadButton::B));
  // With nothing queued, a new frame clears the edges and leaves the held state alone.
  in.BeginFrame();
  EXPECT_FALSE(in.PadDown(PadButton::A));
  EXPECT_TRUE(in.PadHeld(PadButton::A));
  in.QueuePadUp(PadButton::A);
  in.BeginFrame();
  EXPECT_TRUE(in.PadUp(PadButton::A));
  EXPECT_FALSE(in.PadHeld(PadButton::A));
  in.BeginFrame();
  EXPECT_FALSE(in.PadUp(PadButton::A));
}

TEST(InputPad, APressAndReleaseInOneFrameKeepBothEdges) {
  InputState in;
  in.BindPad(PadButton::B, KeyCode::Escape);
  in.QueuePadDown(PadButton::B);
  // Both events fall in one frame, so the button ends up not held. The two edges must still show,
  // on the button and on its key, or a quick tap would be lost.
  in.QueuePadUp(PadButton::B);
  in.BeginFrame();
  EXPECT_TRUE(in.PadDown(PadButton::B));
  EXPECT_TRUE(in.PadUp(PadButton::B));
  EXPECT_FALSE(in.PadHeld(PadButton::B));
  EXPECT_TRUE(in.KeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.KeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.KeyHeld(KeyCode::Escape));
}

TEST(InputPad, ABoundButtonPressesItsKeyAndAnUnboundOneNone) {
  InputState in;
  in.BindPad(PadButton::A, KeyCode::Space);
  EXPECT_EQ(in.PadBinding(PadButton::A), KeyCode::Space);
  EXPECT_EQ(in.PadBinding(PadButton::X), KeyCode::None);
  in.QueuePadDown(PadButton::A);
  in.QueuePadDown(PadButton::X);
  in.BeginFrame();
  EXPECT_TRUE(in.KeyDown(KeyCode::Space));
  EXPECT_TRUE(in.KeyHeld(KeyCode::Space));
  // The unbound X is down in this frame too, and must not appear as a press of KeyCode::None.
  EXPECT_FALSE(in.KeyDown(KeyCode::None));
  in.BeginFrame();
  EXPECT_FALSE(in.KeyDown(KeyCode::Space));
  EXPECT_TRUE(in.KeyHeld(KeyCode::Space));  // a held A holds Space (the exchange card reads it)
  in.QueuePadUp(PadButton::A);
  in.BeginFrame();
  EXPECT_TRUE(in.KeyUp(KeyCode::Space));
  EXPECT_FALSE(in.KeyHeld(KeyCode::Space));

  // Binding to None takes the binding away. The button still reports its own press, but Space no
  // longer follows. A was released above, so no key is held when the binding goes.
  in.BindPad(PadButton::A, KeyCode::None);
  EXPECT_EQ(in.PadBinding(PadButton::A), KeyCode::None);
  in.QueuePadDown(PadButton::A);
  in.BeginFrame();
  EXPECT_TRUE(in.PadDown(PadButton::A));
  EXPECT_FALSE(in.KeyDown(KeyCode::Space));
}

TEST(InputPad, AReleaseWithoutAPressIsNoEdge) {
  InputState in;
  in.BindPad(PadButton::Start, KeyCode::Question);
  // The button was never down, so its release is dropped and does not reach the bound key either.
  in.QueuePadUp(PadButton::Start);
  in.BeginFrame();
  EXPECT_FALSE(in.PadUp(PadButton::Start));
  EXPECT_FALSE(in.KeyUp(KeyCode::Question));
}

TEST(InputPad, PadsAreCountedInOrderWithTheirButtons) {
  InputState in;
  EXPECT_EQ(in.pads(), 0);
  in.QueuePadAdded();
  in.QueuePadAdded();
  in.BeginFrame();
  EXPECT_EQ(in.pads(), 2);
  in.QueuePadRemoved();
  in.QueuePadRemoved();
  in.QueuePadRemoved();  // a removal SDL reports twice never counts below none
  in.BeginFrame();
  EXPECT_EQ(in.pads(), 0);
  // Shows that the count stopped at none: two pads less three removals would be -1, and this one
  // would bring it back to 0, not 1.
  in.QueuePadAdded();
  in.BeginFrame();
  EXPECT_EQ(in.pads(), 1);
}

TEST(InputPad, TheLastPadGoingReleasesWhatItHeldAndItsKeys) {
  InputState in;
  in.BindPad(PadButton::A, KeyCode::Space);
  in.QueuePadAdded();
  in.QueuePadAdded();
  // The press names no pad: the held state is shared by all pads, so it cannot be traced to one of
  // them.
  in.QueuePadDown(PadButton::A);
  in.BeginFrame();
  ASSERT_TRUE(in.KeyHeld(KeyCode::Space));
  // One of two pads going says nothing of which held the button: it stays held.
  in.QueuePadRemoved();
  in.BeginFrame();
  EXPECT_TRUE(in.PadHeld(PadButton::A));
  // No pad is left to send the release, so the button and its key would stay held for good. Both
  // are let go with a normal up edge, as if the button had been released.
  in.QueuePadRemoved();
  in.BeginFrame();
  EXPECT_TRUE(in.PadUp(PadButton::A));
  EXPECT_FALSE(in.PadHeld(PadButton::A));
  EXPECT_TRUE(in.KeyUp(KeyCode::Space));
  EXPECT_FALSE(in.KeyHeld(KeyCode::Space));
}

}  // namespace
