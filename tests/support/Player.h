#pragma once
#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InputSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "core/common/LayerMaskList.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/queries/Collider.h"
#include "engine/queries/Physics.h"
#include "engine/queries/RaycastHit.h"
#include "game/progression/IdleLevel.h"
#include "game/walls/DrawingZone.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/insects/Insects.h"
#include "game/insects/Zones.h"

namespace testsupport {

/// Plays the game through the input path a finger takes: mouse events in
/// screen pixels, pushed at the start of a frame like a replayed input file.
/// Everything it pushes is recorded in the input file format, so a game it
/// plays can be replayed by the headless runner. Add it to the runtime as a
/// system; `think`, when set, runs at the start of every frame it is idle.
class Player final : public engine::IEngineSystem {
 public:
  explicit Player(engine::Runtime& rt) : rt_(rt) {}

  std::function<void(Player&)> think;
  /// When each insect last had a wall drawn for it, seconds of the engine clock.
  std::unordered_map<const Quenvar::Game::InsectManager*, double> lastWallFor;

  /// Press and release at a screen point, a frame apart.
  void Tap(engine::Vector2 screen) {
    queue_.push_back({"press", screen});
    queue_.push_back({"release", screen});
  }
  /// A stroke through ground points, one sample a frame, `samples` samples
  /// per leg, then the finger lifts.
  void Stroke(const std::vector<engine::Vector3>& ground, int samples = 4) {
    const engine::Camera& cam = *engine::Camera::main();
    auto screen = [&cam](engine::Vector3 p) {
      engine::Vector3 s = cam.WorldToScreenPoint(p);
      return engine::Vector2(s.x, s.y);
    };
    queue_.push_back({"press", screen(ground.front())});
    for (std::size_t i = 1; i < ground.size(); ++i)
      for (int k = 1; k <= samples; ++k)
        queue_.push_back({"move", screen(glm::mix(ground[i - 1], ground[i], float(k) / float(samples)))});
    queue_.push_back({"release", screen(ground.back())});
  }
  /// A stroke through screen points, one sample a frame, then the finger lifts.
  void Drag(const std::vector<engine::Vector2>& screen) {
    queue_.push_back({"press", screen.front()});
    for (std::size_t i = 1; i < screen.size(); ++i) queue_.push_back({"move", screen[i]});
    queue_.push_back({"release", screen.back()});
  }
  /// Waits `frames` frames before the next queued event.
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) queue_.push_back({"wait", {}});
  }
  bool busy() const { return !queue_.empty(); }

  /// The walking insects of the scene: alive and not yet dying.
  std::vector<Quenvar::Game::InsectManager*> Insects() const {
    std::vector<Quenvar::Game::InsectManager*> out;
    for (engine::GameObject* go : rt_.ActiveScene().AllObjectsInHierarchyOrder())
      if (auto* m = go->GetComponent<Quenvar::Game::InsectManager>())
        if (!m->isDestroyed()) out.push_back(m);
    return out;
  }

  /// Where an insect dies when shoved: kill obstacles and dead zones that are on now.
  std::vector<engine::Bounds> KillAreas() const {
    std::vector<engine::Bounds> out;
    for (engine::GameObject* go : rt_.ActiveScene().AllObjectsInHierarchyOrder()) {
      if (!go->activeInHierarchy()) continue;
      if (!go->GetComponent<Quenvar::Game::ObstacleKill>() && !go->GetComponent<Quenvar::Game::DeadZoneDispatcher>())
        continue;
      if (auto* c = go->GetComponent<engine::Collider2D>(); c && c->isActiveAndEnabled()) out.push_back(c->bounds());
    }
    return out;
  }

  /// The full push of a wall started at a ground point (the Force track's
  /// value × the zone's multiplier × the walls' push speed), as the drawing
  /// input would find the zone there; 0 off the drawing grounds.
  float PushAt(engine::Vector3 ground) const {
    const engine::Camera& cam = *engine::Camera::main();
    engine::Vector3 s = cam.WorldToScreenPoint(ground);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam.ScreenPointToRay({s.x, s.y}), engine::Physics::kInfinity,
                                  ::Quenvar::IDS::LayerMaskList::RaycastGround(), hit))
      return 0;
    auto* zone = hit.collider ? hit.collider->GetComponent<Quenvar::Game::DrawingZone>() : nullptr;
    if (!zone) return 0;
    auto& group = rt_.ActiveScene().container().Resolve<Quenvar::Game::IdleLevelGroup>();
    return group.Get(Quenvar::Game::IdleLevelId::Force)->Value() * zone->GetMultiplier() * kPushSpeed;
  }
  /// How hard an insect holds against a wall: its mass × its agent's acceleration.
  static float Hold(const Quenvar::Game::InsectManager& m) {
    return m.GetComponent<engine::Rigidbody2D>()->mass() * m.agent().acceleration();
  }
  /// The wall template's push speed.
  static constexpr float kPushSpeed = 3;

  /// What was pushed, as an input file.
  const nlohmann::json& recorded() const { return recorded_; }
  void Save(const std::string& file) const { std::ofstream(file) << recorded_.dump(1) << '\n'; }

  void BeginFrame() override {
    if (queue_.empty() && think) think(*this);
    if (queue_.empty()) return;
    Event e = queue_.front();
    queue_.pop_front();
    if (e.type == "wait") return;
    const double t = engine::Time::unscaledTime();
    engine::InputSystem& in = rt_.input();
    if (e.type == "press") in.PushMouseButton(true, e.at.x, e.at.y);
    else if (e.type == "move") in.PushMouseMove(e.at.x, e.at.y);
    else in.PushMouseButton(false, e.at.x, e.at.y);
    recorded_.push_back({{"t", t}, {"type", e.type}, {"x", e.at.x}, {"y", e.at.y}});
  }

 private:
  struct Event {
    std::string type;
    engine::Vector2 at;
  };
  engine::Runtime& rt_;
  std::deque<Event> queue_;
  nlohmann::json recorded_ = nlohmann::json::array();
};

/// A player who draws well: for the insect nearest the nest that has a kill
/// area above it and stands where a wall can shove it (the ground's push
/// beats its hold), a short wall just below it, square to the way to the
/// area, so the push carries it in. One stroke at a time, `pause` frames
/// between strokes.
inline void DrawWell(Player& p, int pause = 20, double retry = 2.0, float reach = 3.0f, float below = 1.5f,
                     float halfLength = 1.8f) {
  std::vector<engine::Bounds> areas = p.KillAreas();
  Quenvar::Game::InsectManager* best = nullptr;
  engine::Vector2 toward{0, 1};
  float bestY = 1e9f;
  const double now = engine::Time::unscaledTime();
  for (auto* m : p.Insects()) {
    // A wall already drawn for it is still at work.
    if (auto it = p.lastWallFor.find(m); it != p.lastWallFor.end() && now - it->second < retry) continue;
    engine::Vector3 at = m->transform().position();
    // A wall on ground too weak for it would only be carried back.
    if (p.PushAt({at.x, at.y - below, 0}) < Player::Hold(*m) * 1.2f) continue;
    for (const engine::Bounds& b : areas) {
      engine::Vector3 lo = b.min(), hi = b.max();
      engine::Vector2 near{std::clamp(at.x, lo.x, hi.x), std::clamp(at.y, lo.y, hi.y)};
      engine::Vector2 d = near - engine::Vector2(at.x, at.y);
      float len = glm::length(d);
      // Only what lies ahead of the push, not too far off.
      if (len > reach || len < 1e-3f || d.y / len < 0.6f) continue;
      if (at.y < bestY) {
        bestY = at.y;
        best = m;
        toward = d / len;
      }
    }
  }
  if (!best) return;
  p.lastWallFor[best] = now;
  engine::Vector3 at = best->transform().position();
  // Straight below it, since walls are pushed up the ground; turned square to
  // the way to the area, so the contact sends it there.
  engine::Vector2 c = engine::Vector2(at.x, at.y - below);
  engine::Vector2 side{toward.y, -toward.x};
  // Insects slide along a wall toward where they walk: give them more wall that way.
  engine::Vector2 v = best->GetComponent<engine::Rigidbody2D>()->velocity();
  c += side * (glm::dot(v, side) > 0 ? 1.f : -1.f) * (halfLength * 0.4f);
  p.Stroke({{c.x - side.x * halfLength, c.y - side.y * halfLength, 0}, {c.x + side.x * halfLength, c.y + side.y * halfLength, 0}});
  p.Wait(pause);
}

}  // namespace testsupport
