/*
 * Fills a caller's type registry with the engine's component and asset types, each tied to a text
 * name, so that data naming a type can be matched to its C++ class. It keeps no state of its own;
 * everything goes into the registry passed in.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/feedback/FeedbackEffects.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteFlipbook.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/ShadowCaster.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

// The names are plain strings, separate from the C++ identifiers: renaming a class leaves its
// string valid, while changing a string breaks data files that still use the old one.
void RegisterEngineTypes(TypeRegistry& types) {
  types.RegisterComponent<Camera>("Camera");
  types.RegisterComponent<MeshFilter>("MeshFilter");
  types.RegisterComponent<MeshRenderer>("MeshRenderer");
  types.RegisterComponent<SpriteRenderer>("SpriteRenderer");
  types.RegisterComponent<TextRenderer>("TextRenderer");
  types.RegisterComponent<LineRenderer>("LineRenderer");
  types.RegisterComponent<TweenPlayer>("TweenPlayer");
  types.RegisterComponent<Animator>("Animator");
  types.RegisterComponent<SpriteFlipbook>("SpriteFlipbook");
  // The abstract base Renderer has no entry, since its Emit is pure virtual; concrete renderers
  // such as this one are listed themselves.
  types.RegisterComponent<ShadowCaster>("ShadowCaster");
  types.RegisterComponent<ParticleSystem>("ParticleSystem");
  types.RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer");
  types.RegisterComponent<FeedbackPlayer>("FeedbackPlayer");
  // Also binds a member function to the text "Play", so this entry depends on that method's
  // signature as well as on the type.
  types.RegisterComponent<FeedbackScalePop>("FeedbackScalePop").Method("Play", &FeedbackScalePop::Play);
  types.RegisterComponent<FeedbackShake>("FeedbackShake").Method("Play", &FeedbackShake::Play);
  types.RegisterAsset<Material>("Material");
  types.RegisterAsset<Sprite>("Sprite");
  types.RegisterAsset<RenderPipelineSettings>("RenderPipelineSettings");
  types.RegisterAsset<PostProcessProfile>("PostProcessProfile");
}

}  // namespace engine
