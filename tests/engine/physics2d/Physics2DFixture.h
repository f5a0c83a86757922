#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/ICollision2DHandler.h"
#include "engine/physics2d/ITrigger2DHandler.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace physicstest {

/// A project whose layers "Insect" and "Zone" ignore themselves, and
/// "Ghost" touches nothing but "Default".
struct ProjectDir {
  testsupport::TempDir dir;
  ProjectDir() {
    dir.Write("project.json", R"({
      "scenes": [],
      "layers": {"Default": 0, "Insect": 8, "Wall": 9, "Zone": 10, "Ghost": 11},
      "ignoreCollisions": [["Insect", "Insect"], ["Zone", "Zone"], ["Ghost", "Insect"], ["Ghost", "Wall"],
                           ["Ghost", "Zone"], ["Ghost", "Ghost"]]
    })");
  }
};

/// Records the 2D calls its object receives; may run an action inside them.
class Listener : public engine::Component,
                 public engine::ICollision2DHandler,
                 public engine::ITrigger2DHandler {
 public:
  std::vector<std::string> calls;
  std::function<void(engine::Collider2D& other)> onCall;
  bool sawTransformAfterStep = false;
  engine::Vector2 bodyPositionSeen{0, 0};

  void OnCollisionEnter2D(engine::Collision2D& c) override {
    calls.push_back("enter " + c.gameObject().name());
    if (c.otherCollider && &c.otherCollider->gameObject() != &gameObject()) calls.push_back("wrong side");
    Record(*c.collider);
  }
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    calls.push_back("trigger " + other.gameObject().name());
    Record(other);
  }

 private:
  void Record(engine::Collider2D& other) {
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
      bodyPositionSeen = rb->position();
      engine::Vector3 p = transform().position();
      sawTransformAfterStep = p.x == bodyPositionSeen.x && p.y == bodyPositionSeen.y;
    }
    if (onCall) onCall(other);
  }
};

/// Pushes its body with a constant force every fixed step.
class Pusher : public engine::Component {
 public:
  engine::Vector2 force{0, 0};
  void FixedUpdate() override { GetRequiredComponent<engine::Rigidbody2D>().AddForce(force); }
};

class Physics2DTest : private ProjectDir, public testsupport::EngineFixture {
 protected:
  Physics2DTest() : ProjectDir(), EngineFixture(dir.str()) {
    physics = std::make_unique<engine::Physics2D>(runtime());
  }
  // The world goes first (a member of the derived class); objects still in it
  // must then leave quietly when the runtime destroys them.

  int Layer(const char* name) { return runtime().project().NameToLayer(name); }

  engine::GameObject& Object(const std::string& name, engine::Vector2 at, const char* layer = "Default") {
    engine::GameObject& go = scene().CreateObject(name);
    go.setLayer(Layer(layer));
    go.transform().setPosition({at.x, at.y, 0});
    return go;
  }
  /// A dynamic disc of radius 0.5 with a listener.
  engine::GameObject& Ball(const std::string& name, engine::Vector2 at, const char* layer = "Default") {
    engine::GameObject& go = Object(name, at, layer);
    go.AddComponent<engine::Rigidbody2D>();
    go.AddComponent<engine::CircleCollider2D>();
    go.AddComponent<Listener>();
    return go;
  }
  /// A static box of size 1 with a listener.
  engine::GameObject& Block(const std::string& name, engine::Vector2 at, const char* layer = "Default",
                            bool trigger = false) {
    engine::GameObject& go = Object(name, at, layer);
    go.AddComponent<engine::BoxCollider2D>().setIsTrigger(trigger);
    go.AddComponent<Listener>();
    return go;
  }
  static Listener& Ears(engine::GameObject& go) { return *go.GetComponent<Listener>(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics->FixedStep();
  }

  std::unique_ptr<engine::Physics2D> physics;
};

}  // namespace physicstest
