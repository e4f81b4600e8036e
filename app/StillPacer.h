#pragma once
// How often the window loop builds a frame. While the picture changes, every loop; once it has
// stood unchanged for half a second, a look every third loop (20 a second), which is most of what
// a still window costs; any event (a key, the pointer, the window's own) draws at once and
// goes back to every loop, as does a look that finds the picture changed. The game steps every
// loop either way: only the frame's build waits, by at most two loops after a long stillness.
class StillPacer {
 public:
  static constexpr int kStillFrames = 30;  // unchanged builds before the looks space out
  static constexpr int kLookEvery = 3;

  // Whether to build this loop's frame; `events`: the loop handled any event.
  bool ShouldDraw(bool events) {
    if (events) {
      unchanged_ = 0;
      return true;
    }
    if (unchanged_ < kStillFrames) return true;
    return ++skipped_ % kLookEvery == 0;
  }
  // What the build found: `changed`, the picture differs from the last one drawn.
  void Drew(bool changed) {
    if (changed) {
      unchanged_ = 0;
      skipped_ = 0;
    } else if (unchanged_ < kStillFrames) {
      ++unchanged_;
    }
  }

 private:
  int unchanged_ = 0;
  int skipped_ = 0;
};
