#include "engine/audio/AudioClip.h"

#include <filesystem>

#include <SDL.h>

#include <cstring>

#include "engine/Exceptions.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/audio/AudioMixer.h"
#include "engine/loop/Runtime.h"

namespace engine::audio {

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& fullPath) {
  auto c = std::make_shared<AudioClip>();
  c->Decode(fullPath, fullPath);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> stereo) {
  if (stereo.size() % 2 != 0) throw ArgumentException("a stereo clip needs an even number of samples");
  auto c = std::make_shared<AudioClip>();
  c->samples_ = std::move(stereo);
  return c;
}

float AudioClip::length() const {
  return static_cast<float>(frames()) / static_cast<float>(AudioMixer::kSampleRate);
}

void AudioClip::Decode(const std::string& fullPath, const std::string& shownPath) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The shipped clip is 6 KB; a clip of minutes would take the memory of hundreds.
  constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
  constexpr std::size_t kMaxConvertedBytes = 64u << 20;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(fullPath, ec);
  if (!ec && size > kMaxFileBytes)
    throw AssetLoadException(shownPath, "", "sound file larger than " + std::to_string(kMaxFileBytes) + " bytes");
  // Decoding and conversion need no audio device, so headless runs load clips too.
  if (!SDL_LoadWAV(fullPath.c_str(), &spec, &buffer, &length))
    throw AssetLoadException(shownPath, "", std::string("cannot read the sound: ") + SDL_GetError());
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2,
                        AudioMixer::kSampleRate) < 0) {
    SDL_FreeWAV(buffer);
    throw AssetLoadException(shownPath, "", std::string("cannot convert the sound: ") + SDL_GetError());
  }
  if (static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult) > kMaxConvertedBytes) {
    SDL_FreeWAV(buffer);
    throw AssetLoadException(shownPath, "", "sound longer than " + std::to_string(kMaxConvertedBytes) +
                                                " bytes once converted (about 3 minutes)");
  }
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
    throw AssetLoadException(shownPath, "", std::string("cannot convert the sound: ") + SDL_GetError());
  std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : static_cast<std::size_t>(length);
  std::size_t count = bytes / sizeof(float);
  count -= count % 2;
  samples_.resize(count);
  std::memcpy(samples_.data(), work.data(), count * sizeof(float));
}

void AudioClip::Visit(FieldVisitor& v) {
  Field(v, "file", file_);
  if (!v.IsLoading()) return;
  if (file_.empty()) throw AssetLoadException("", "/file", "a sound clip needs a WAV file");
  try {
    Decode(Runtime::Current().assets().FullPath(file_), file_);
  } catch (const AssetLoadException& e) {
    // The clip's own file and field; the asset database adds the file.
    throw AssetLoadException("", "/file", "\"" + file_ + "\": " + e.reason());
  }
}

}  // namespace engine::audio
