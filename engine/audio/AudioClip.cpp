#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "engine/Exceptions.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFile.h"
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

namespace {

std::uint32_t Le32(const std::string& b, std::size_t at) {
  return std::uint32_t(static_cast<unsigned char>(b[at])) |
         std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8 |
         std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 16 |
         std::uint32_t(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace

void AudioClip::CheckWav(const std::string& bytes, const std::string& shownPath) {
  auto refuse = [&](const std::string& reason) { throw AssetLoadException(shownPath, "", reason); };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    refuse("not a WAV file (no RIFF WAVE header)");
  // Every chunk must lie within the file: the decoder would ask for the
  // memory a chunk claims before finding the file shorter.
  bool format = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::uint64_t size = Le32(bytes, at + 4);
    const std::uint64_t room = bytes.size() - at - 8;
    if (size > room)
      refuse("the \"" + PrintablePath(id) + "\" chunk claims " + std::to_string(size) +
             " bytes, but the file holds " + std::to_string(room) + " after it");
    if (id == "fmt ") {
      if (size < 16) refuse("the format chunk is too short");
      format = true;
    } else if (id == "data") {
      if (!format) refuse("the data chunk comes before the format chunk");
      if (size < 4) refuse("the sound holds no samples (" + std::to_string(size) + " bytes of data)");
      return;
    }
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  refuse("the sound has no data chunk");
}

void AudioClip::Decode(const std::string& fullPath, const std::string& shownPath) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The shipped clip is 6 KB; a clip of minutes would take the memory of hundreds.
  constexpr std::size_t kMaxConvertedBytes = 64u << 20;
  const std::string file = ReadAssetFile(fullPath, shownPath, kMaxWavFileBytes);
  CheckWav(file, shownPath);
  // Decoding and conversion need no audio device, so headless runs load clips too.
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
    throw AssetLoadException(shownPath, "", std::string("cannot read the sound: ") + SDL_GetError());
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (buffer == nullptr || frameBytes == 0 || length < frameBytes) {
    SDL_FreeWAV(buffer);
    throw AssetLoadException(shownPath, "",
                             "the sound holds no samples (" + std::to_string(length) + " bytes)");
  }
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
  if (count > 0) std::memcpy(samples_.data(), work.data(), count * sizeof(float));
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
