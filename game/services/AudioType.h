#pragma once
// One named sound and the source that plays it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/services/AUDIONAME.h"

struct AudioType {
  AUDIONAME audioname = AUDIONAME::BJM;
  engine::Ref<engine::AudioSource> audioSoure;
};
