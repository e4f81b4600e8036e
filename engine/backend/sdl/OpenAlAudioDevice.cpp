/*
 * Plays clips through OpenAL, with integer voice handles that index a vector of slots. Opening
 * creates the device and context or reports why not. Playing uploads the clip if needed, binds its
 * buffer to the voice's source and either starts it or marks it pending. Pending voices are
 * started by the regular update, which must therefore keep being called. A voice that got no
 * source accepts the same calls but makes no sound.
 */
#include "engine/backend/sdl/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Sends stderr to /dev/null while it lives. Sound libraries print pages of their own diagnostics
// when there is no sound card; the caller reports the outcome in one line instead.
class QuietStderr {
 public:
  QuietStderr() {
    // Text buffered so far is written out before the switch, so it still reaches the real stderr.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Descriptor 2 belongs to the whole process, so output from other threads is dropped too while
    // this lives. If either call failed, stderr is left as it is.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // Flushing before the restore sends leftover library output to /dev/null.
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const std::string& deviceName, std::string& error) {
  ALCdevice* device = nullptr;
  {
    // The inner scope ends right after the open call, so stderr works again before anything is
    // reported.
    QuietStderr quiet;
    device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  }
  if (!device) {
    error = deviceName.empty() ? "no default sound device could be opened"
                               : "sound device '" + deviceName + "' could not be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    error = "the sound device opened but refused an OpenAL context";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context, name ? name : deviceName));
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, std::string name)
    : device_(device), context_(context), name_(std::move(name)), opened_(std::chrono::steady_clock::now()) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
  // OpenAL calls act on the current context, so this one is made current before its objects are
  // deleted.
  alcMakeContextCurrent(context_);
  for (Voice& v : voices_)
    if (v.source) {
      alSourceStop(v.source);
      // A buffer still attached to a source cannot be deleted, so sources let go of theirs before
      // the buffer loop below.
      alSourcei(v.source, AL_BUFFER, 0);
      alDeleteSources(1, &v.source);
    }
  for (auto& [buffer, clip] : buffers_) {
    ALuint b = buffer;
    alDeleteBuffers(1, &b);
  }
  // A context must not be current when it is destroyed, and the device can close only after its
  // contexts are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Returns null for a negative, out-of-range or released handle, which turns calls on such voices
// into no-ops. The pointer holds only until CreateVoice grows the vector.
OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(int voice) {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return nullptr;
  Voice& v = voices_[static_cast<size_t>(voice)];
  return v.used ? &v : nullptr;
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(int voice) const {
  return const_cast<OpenAlAudioDevice*>(this)->Find(voice);
}

int OpenAlAudioDevice::CreateVoice() {
  // The lowest free slot is reused: with voices 0, 1 and 2 and 1 destroyed, the next handle is 1
  // again.
  size_t slot = voices_.size();
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].used) {
      slot = i;
      break;
    }
  if (slot == voices_.size()) voices_.push_back(Voice{});
  Voice& v = voices_[slot];
  // Sources are kept with their slot: making and deleting them for every one-shot is wasteful.
  if (!v.source) {
    ALuint source = 0;
    // Reading the error clears an older one, so the check below concerns alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) source = 0;  // out of sources: the voice plays silently
    v.source = source;
  }
  uint32_t source = v.source;
  // Resets the state left by the slot's previous user but carries its source over. A slot without
  // a source tries again the next time it is handed out.
  v = Voice{};
  v.source = source;
  v.used = true;
  return static_cast<int>(slot);
}

void OpenAlAudioDevice::DestroyVoice(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  if (v->source) {
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
  }
  uint32_t source = v->source;
  *v = Voice{};
  v->source = source;
}

uint32_t OpenAlAudioDevice::BufferFor(const AudioClip& clip) {
  auto it = buffers_.find(clip.deviceBuffer);
  // The number stored in the clip is trusted only if this device made that buffer for this very
  // clip. Clips are compared by address and not dereferenced through the map.
  if (clip.deviceBuffer != 0 && it != buffers_.end() && it->second == &clip) return clip.deviceBuffer;
  // Buffer 0 means no buffer in OpenAL, so an unusable clip leaves the source with nothing to
  // play.
  if (clip.samples.empty() || clip.sampleRate <= 0 || (clip.channels != 1 && clip.channels != 2)) return 0;
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
               static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_[buffer] = &clip;
  clip.deviceBuffer = buffer;
  return buffer;
}

void OpenAlAudioDevice::Apply(const Voice& v, const VoiceParams& p) const {
  if (!v.source) return;
  alSourcef(v.source, AL_GAIN, p.mute ? 0.0f : std::max(0.0f, p.volume));
  // OpenAL rejects a pitch of zero or below; keep the slowest speed instead.
  alSourcef(v.source, AL_PITCH, std::max(0.01f, p.pitch));
  alSourcei(v.source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioDevice::Play(int voice, const AudioClip& clip, const VoiceParams& p, double startAt) {
  Voice* v = Find(voice);
  if (!v || !v->source) return;
  // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  // The position counts from the listener, so moving the listener does not pan or fade the sound.
  alSourcei(v->source, AL_SOURCE_RELATIVE, AL_TRUE);
  // Parameters go in before Start, which reads the looping flag back from the source.
  Apply(*v, p);
  v->paused = false;
  v->length = clip.length();
  double now = DspTime();
  if (startAt > now) {
    v->pending = true;
    v->startAt = startAt;
  } else {
    v->pending = false;
    v->startAt = now;
    // A start time already past, such as 0, plays from the beginning; lateness is skipped only for
    // voices that waited for Update.
    Start(*v, 0);
  }
}

void OpenAlAudioDevice::Start(Voice& v, double lateBy) {
  v.pending = false;
  // A late start skips what should already have played: a loop comes in on its beat, a one-shot
  // that is late by its whole length still plays from the start rather than not at all.
  ALint looping = AL_FALSE;
  alGetSourcei(v.source, AL_LOOPING, &looping);
  if (lateBy > 0 && v.length > 0) {
    // A 2 s loop that is 5 s late comes in at 1 s. A 0.5 s one-shot that is 0.7 s late keeps
    // offset 0.
    double skip = looping ? std::fmod(lateBy, static_cast<double>(v.length)) : lateBy;
    if (skip < v.length) alSourcef(v.source, AL_SEC_OFFSET, static_cast<float>(skip));
  }
  alSourcePlay(v.source);
}

void OpenAlAudioDevice::Stop(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  // Without this, Update would still start a scheduled voice after it was stopped.
  v->pending = false;
  v->paused = false;
  if (v->source) alSourceStop(v->source);
}

void OpenAlAudioDevice::Pause(int voice, bool paused) {
  Voice* v = Find(voice);
  if (!v || v->paused == paused) return;
  v->paused = paused;
  // A pending voice only records the flag, and Update holds it back while paused. If its time
  // passes meanwhile, the pause counts as lateness once it resumes.
  if (!v->source || v->pending) return;
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(v->source);
  // Playing a stopped source would restart it, so a sound that has already ended is left alone.
  if (!paused && state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlAudioDevice::SetParams(int voice, const VoiceParams& p) {
  if (const Voice* v = Find(voice)) Apply(*v, p);
}

bool OpenAlAudioDevice::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  if (!v || !v->source) return false;
  if (v->pending) return true;
  // A paused voice still counts as playing, as on the null device: it resumes where it was.
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenAlAudioDevice::PlaybackTime(int voice) const {
  const Voice* v = Find(voice);
  if (!v || !v->source || v->pending) return 0;
  ALfloat offset = 0;
  alGetSourcef(v->source, AL_SEC_OFFSET, &offset);
  return offset;
}

double OpenAlAudioDevice::DspTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened_).count();
}

void OpenAlAudioDevice::Update(float) {
  double now = DspTime();
  // Start times are met to the precision of the Update calls, and the remaining lateness is passed
  // on for Start to skip.
  for (Voice& v : voices_)
    if (v.used && v.pending && !v.paused && now >= v.startAt) Start(v, now - v.startAt);
}

}  // namespace engine
