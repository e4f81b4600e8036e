#pragma once
// Scene 0: the persistent game controller with its UI, the feedback services and the start-up
// component that moves on to the first real scene.
class StartupScene {
 public:
  static void Build();
};
