#pragma once
// The audio clock of the current engine: seconds since its device started; keeps running
// while the time scale is 0, so scheduled sounds stay on the beat.

namespace engine {

class AudioSettings {
 public:
  static double dspTime();
};

}  // namespace engine
