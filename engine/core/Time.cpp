/*
 * Forwards each static accessor to the TimeState of the current Context, so switching contexts
 * switches the clock that callers see.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Context.h"

namespace engine {

namespace {
// The static accessors read the current context's time.
TimeState& State() { return Context::Current().time(); }
}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
// The state accumulates in double; near 131072 seconds a float can only step by 1/64 s, so
// timeAsDouble suits long runs better.
float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::timeAsDouble() { return State().time; }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::timeScale() { return State().timeScale; }
// Negative scales become 0, which freezes scaled time and never reverses it.
void Time::SetTimeScale(float s) { State().timeScale = std::max(0.0f, s); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) { State().fixedDeltaTime = std::max(0.0001f, s); }
int64_t Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
