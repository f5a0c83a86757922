#pragma once

namespace engine {
class TypeRegistry;
}

namespace engine::audio {

/// Registers "AudioSource" and the "AudioClip" asset for the data files.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine::audio
