#include "kit/query/AQueryItems.h"

#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::AQueryName;

AQueryItemComponent::~AQueryItemComponent() { *_present = false; }

void AQueryItemComponent::Keep(IAQuery& query) {
  _query = &query;
  // OnDestroy never runs on an object that was never active; the object's
  // own callback does. `_present` guards a component destroyed (and freed)
  // before its object.
  gameObject().OnDestroyed([this, present = _present] {
    if (*present) Leave();
  });
}

void AQueryItemComponent::Join(IAQuery& query) {
  if (!_query) Keep(query);
  query.Add(*this);
  _registered = true;
}

void AQueryItemComponent::Renamed(AQueryName oldName) {
  if (!_query) return;
  _query->Move(*this, oldName);
  _registered = true;
}

void AQueryItemComponent::Leave() {
  if (!_registered) return;
  _registered = false;
  _query->Remove(*this);
}

void AQueryText::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "queryName", queryName);
  engine::Field(v, "visibilityTarget", visibilityTarget);
  engine::Field(v, "text", text);
}

void AQueryText::Name(AQueryName name) {
  AQueryName old = queryName;
  queryName = name;
  Renamed(old);
}

bool AQueryText::IsVisible() const { return visibilityTarget->activeSelf(); }
void AQueryText::IsVisible(bool visible) { visibilityTarget->SetActive(visible); }
std::string AQueryText::Text() const { return text->text; }
void AQueryText::Text(const std::string& value) { text->text = value; }

void AQueryTransform::Visit(engine::FieldVisitor& v) { engine::Field(v, "aQueryName", aQueryName); }

void AQueryTransform::Start() {
  if (!_query)
    throw engine::NullReferenceException(gameObject().name() + ": AQueryTransform was not injected");
  Join(*_query);
}

void AQueryTransform::Name(AQueryName name) {
  AQueryName old = aQueryName;
  aQueryName = name;
  Renamed(old);
}

void AQueryVisible::Visit(engine::FieldVisitor& v) { engine::Field(v, "queryName", queryName); }

void AQueryVisible::Name(AQueryName name) {
  AQueryName old = queryName;
  queryName = name;
  Renamed(old);
}

bool AQueryVisible::IsVisible() const { return gameObject().activeSelf(); }
void AQueryVisible::IsVisible(bool visible) { gameObject().SetActive(visible); }

}  // namespace Quenvar::Game
