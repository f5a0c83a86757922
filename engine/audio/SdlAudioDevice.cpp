#include <SDL.h>

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

namespace {

// Enough queued sound to ride over a late frame, little enough to stay in time with the picture.
constexpr int kQueueAheadFrames = AudioMixer::kSampleRate * 60 / 1000;
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));

class SdlAudioDevice final : public IAudioDevice {
 public:
  explicit SdlAudioDevice(SDL_AudioDeviceID device) : device_(device) {
    scratch_.resize(static_cast<std::size_t>(kQueueAheadFrames) * 2);
    SDL_PauseAudioDevice(device_, 0);
  }
  ~SdlAudioDevice() override {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Pump(AudioMixer& mixer, double) override {
    // The output drains the queue at its own pace; keep it topped up.
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
    int frames = kQueueAheadFrames - queued;
    if (frames <= 0) return;
    mixer.Mix(scratch_.data(), frames);
    SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(frames * kBytesPerFrame));
  }

 private:
  SDL_AudioDeviceID device_;
  std::vector<float> scratch_;
};

}  // namespace

std::unique_ptr<IAudioDevice> OpenSdlAudioDevice(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = nullptr;  // queued from the frame loop: the mixer never leaves the main thread
  SDL_AudioSpec have;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudioDevice>(device);
}

}  // namespace engine::audio
