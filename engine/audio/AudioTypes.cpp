#include "engine/audio/AudioTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine::audio {

void RegisterAudioTypes(TypeRegistry& types) {
  types.RegisterComponent<AudioSource>("AudioSource");
  types.RegisterAsset<AudioClip>("AudioClip");
}

}  // namespace engine::audio
