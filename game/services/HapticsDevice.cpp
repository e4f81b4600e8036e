/*
 * Holds one replaceable device pointer and falls back to a shared do-nothing device while that
 * pointer is null.
 */
#include "game/services/HapticsDevice.h"

#include "game/services/NoHapticsDevice.h"

namespace {
HapticsDevice* g_device = nullptr;
}

HapticsDevice& HapticsDevice::Current() {
  if (g_device) return *g_device;
  static NoHapticsDevice none;
  return none;
}

HapticsDevice* HapticsDevice::SetCurrent(HapticsDevice* device) {
  HapticsDevice* previous = g_device;
  g_device = device;
  return previous;
}
