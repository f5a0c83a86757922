#pragma once
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/insects/Insects.h"
#include "support/Player.h"

namespace testsupport {

/// A player with a person's limits, to show that people can win (the expert
/// `DrawWell` reads masses and pushes that nobody sees). It sees only what
/// the screen shows: insects as points on the screen, the drawn outlines of
/// what crushes or swallows them (the rock, stump, log and spike images, the
/// holes and trenches), the price tags, the buttons with their texts and the
/// tutorial's hints. It reacts 0.3 to 0.5 s late (it acts on what the screen
/// showed that long ago), starts at most one stroke a second, draws strokes
/// 80 to 160 px long at 540 × 960 and aims them with about 15 px of error.
/// Every choice comes from its seeded generator, so a run repeats.
///
/// In a level it draws a wall just below an insect that has a deadly outline
/// above it, square to the way there, so the wall's push carries the insect
/// in; an insect close to the nest with nothing deadly above it gets a wall
/// that shoves it back. Between levels it answers the panels: the tutorial's
/// buttons and hints, COLLECT, RETRY, the Upgrades tab (buying the cheapest
/// upgrade its coins cover, again and again), Home, Play.
///
/// Add it to the runtime after its `Player`; it removes itself when destroyed.
class NovicePlayer final : public engine::IEngineSystem {
 public:
  NovicePlayer(engine::Runtime& rt, Player& player, std::uint32_t seed)
      : rt_(rt), player_(player), rng_(seed) {
    rt_.AddSystem(*this);
  }
  ~NovicePlayer() override { rt_.RemoveSystem(*this); }
  NovicePlayer(const NovicePlayer&) = delete;
  NovicePlayer& operator=(const NovicePlayer&) = delete;

  /// False: it answers the panels but never draws a wall.
  bool draws = true;
  /// Strokes started, taps made.
  int strokes = 0, taps = 0;
  /// When set, told of every stroke it draws (for looking into a lost game).
  std::function<void(const std::string&)> log;

  // Its limits.
  static constexpr double kReactionMin = 0.3, kReactionMax = 0.5;
  static constexpr double kStrokeEvery = 1.0;
  static constexpr float kStrokeMin = 80, kStrokeMax = 160;
  /// The aim's error, root mean square over both axes, in pixels.
  static constexpr float kAimError = 15;

  void Render() override { See(); }
  void BeginFrame() override {
    if (player_.busy()) return;
    const double now = engine::Time::unscaledTime();
    if (now < busyUntil_) return;
    if (Answer(now)) return;
    if (draws) Draw(now);
  }

 private:
  /// An outline on the screen: four corners, and the box around them.
  struct Outline {
    std::array<engine::Vector2, 4> corner;
    engine::Vector2 lo, hi;
  };
  /// What the screen showed at one moment: where the insects were.
  struct Seen {
    double time;
    std::vector<engine::Vector2> insects;
  };
  /// An insect it drew a wall for, followed by eye while the wall works.
  struct Followed {
    engine::Vector2 at;
    double since;
  };

  // ---- seeing ----

  engine::Scene& scene() const { return rt_.ActiveScene(); }
  static engine::Vector2 ToScreen(engine::Vector3 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static bool OnScreen(engine::Vector2 p) { return p.x >= 0 && p.x <= 540 && p.y >= 0 && p.y <= 960; }

  void See() {
    if (!engine::Camera::main()) return;
    Seen s{engine::Time::unscaledTime(), {}};
    for (engine::GameObject* go : scene().AllObjectsInHierarchyOrder()) {
      if (!go->activeInHierarchy() || !go->GetComponent<Quenvar::Game::InsectManager>()) continue;
      engine::Vector3 at = go->transform().position();
      if (at.z > 0.05f) continue;  // sinking into a hole: gone
      engine::Vector2 p = ToScreen(at);
      if (OnScreen(p)) s.insects.push_back(p);
    }
    // Its eyes stay on the insects it drew for.
    for (auto it = followed_.begin(); it != followed_.end();) {
      const engine::Vector2* nearest = Nearest(s.insects, it->at, 12);
      if (!nearest || s.time - it->since > kFollowFor) {
        it = followed_.erase(it);
      } else {
        it->at = *nearest;
        ++it;
      }
    }
    history_.push_back(std::move(s));
    while (!history_.empty() && history_.front().time < history_.back().time - 1.5) history_.pop_front();
  }
  static const engine::Vector2* Nearest(const std::vector<engine::Vector2>& points, engine::Vector2 p,
                                        float within) {
    const engine::Vector2* best = nullptr;
    float d = within;
    for (const engine::Vector2& q : points)
      if (float e = glm::length(q - p); e <= d) {
        d = e;
        best = &q;
      }
    return best;
  }
  /// What the screen showed `ago` seconds before `now` (the oldest it keeps when that is older).
  const Seen* SeenAt(double now, double ago) const {
    const Seen* found = nullptr;
    for (const Seen& s : history_) {
      if (s.time > now - ago) break;
      found = &s;
    }
    return found ? found : (history_.empty() ? nullptr : &history_.front());
  }

  /// How big the ground looks at a screen point against how it looks at that
  /// height in the first world at its start (about 22 pixels a unit of ground
  /// across): the camera backs off as insects die, and a person judges
  /// distances by what they see.
  static float Scale(engine::Vector2 p) {
    const engine::Camera& cam = *engine::Camera::main();
    const engine::Ray ray = cam.ScreenPointToRay(p);
    if (std::abs(ray.direction.z) < 1e-6f) return 1;
    const engine::Vector3 ground = ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
    const float across = glm::length(ToScreen(ground + engine::Vector3(1, 0, 0)) - p);
    return std::clamp(across / kUnitAcross, 0.3f, 3.f);
  }
  static constexpr float kUnitAcross = 22;

  /// The outlines of the drawn images shown where they are now.
  std::vector<Outline> Drawn(const std::set<std::string>& images) const {
    std::vector<Outline> out;
    for (engine::GameObject* go : scene().AllObjectsInHierarchyOrder()) {
      if (!go->activeInHierarchy()) continue;
      auto* r = go->GetComponent<engine::SpriteRenderer>();
      if (!r || !r->enabled() || !images.count(ImageName(r->sprite.path()))) continue;
      Outline o;
      const engine::Transform& t = go->transform();
      const engine::Vector2 h = r->size * 0.5f;
      const engine::Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
      o.lo = {1e9f, 1e9f};
      o.hi = {-1e9f, -1e9f};
      for (int i = 0; i < 4; ++i) {
        o.corner[i] = ToScreen(t.TransformPoint({local[i].x, local[i].y, 0}));
        o.lo = glm::min(o.lo, o.corner[i]);
        o.hi = glm::max(o.hi, o.corner[i]);
      }
      out.push_back(o);
    }
    return out;
  }
  /// "sprites/world/rock.json" → "rock".
  static std::string ImageName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
  }
  /// The point of an outline nearest `p` (p itself inside it).
  static engine::Vector2 NearestOn(const Outline& o, engine::Vector2 p) {
    bool inside = true;
    for (int i = 0; i < 4; ++i) {
      engine::Vector2 a = o.corner[i], b = o.corner[(i + 1) % 4];
      engine::Vector2 e = b - a, w = p - a;
      if (e.x * w.y - e.y * w.x < 0) inside = false;
    }
    if (inside) return p;
    engine::Vector2 best = o.corner[0];
    float bestD = std::numeric_limits<float>::max();
    for (int i = 0; i < 4; ++i) {
      engine::Vector2 a = o.corner[i], b = o.corner[(i + 1) % 4];
      engine::Vector2 e = b - a;
      float t = std::clamp(glm::dot(p - a, e) / std::max(glm::dot(e, e), 1e-6f), 0.f, 1.f);
      engine::Vector2 q = a + e * t;
      if (float d = glm::length(q - p); d < bestD) {
        bestD = d;
        best = q;
      }
    }
    return best;
  }

  // ---- the interface ----

  /// An interface object that shows on the screen now, fully faded in.
  engine::GameObject* Shown(const std::string& path) const {
    engine::GameObject* go = scene().Find(path);
    if (!go || !go->activeInHierarchy() || engine::ui::CanvasGroup::EffectiveAlpha(*go) < 0.99f)
      return nullptr;
    return go;
  }
  /// Its rectangle on the screen, in pixels.
  static engine::Rect ScreenRect(const engine::GameObject& go) {
    const auto* canvas = go.transform().GetComponentInParent<engine::ui::Canvas>(true);
    const float k = canvas ? canvas->scaleFactor() : 1.f;
    engine::Rect r = go.GetComponent<engine::RectTransform>()->worldRect();
    return {r.min * k, r.max * k};
  }
  /// The number a text shows ("<sprite index=3> 1.50k" reads 1500); none without one.
  static std::optional<double> NumberIn(std::string text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '<') {
        i = text.find('>', i);
        if (i == std::string::npos) break;
        continue;
      }
      plain += text[i];
    }
    std::size_t i = plain.find_first_of("0123456789");
    if (i == std::string::npos) return std::nullopt;
    std::size_t used = 0;
    double v = std::stod(plain.substr(i), &used);
    std::size_t j = i + used;
    while (j < plain.size() && std::isspace(static_cast<unsigned char>(plain[j]))) ++j;
    if (j < plain.size()) {
      if (plain[j] == 'k' || plain[j] == 'K') v *= 1e3;
      if (plain[j] == 'M') v *= 1e6;
    }
    return v;
  }
  std::optional<double> TextNumber(const std::string& path) const {
    engine::GameObject* go = Shown(path);
    if (!go) return std::nullopt;
    if (auto* t = go->GetComponent<engine::ui::Text>()) return NumberIn(t->text);
    return std::nullopt;
  }

  /// True once `what` has shown for a person's reaction time; what has not
  /// shown since the last look starts its wait again.
  bool Noticed(const std::string& what, double now, double extra = 0) {
    noticedNow_.insert(what);
    auto [it, fresh] = noticed_.emplace(what, Notice{now, Reaction() + extra});
    return !fresh && now - it->second.since >= it->second.wait;
  }
  void TapOn(const engine::GameObject& go, double now) {
    engine::Rect r = ScreenRect(go);
    // Aimed like a stroke: a tap that misses leaves the button shown, and it taps again.
    TapAt(r.center() + AimError(), now);
  }
  void TapAt(engine::Vector2 at, double now) {
    player_.Tap(at);
    ++taps;
    noticed_.clear();
    busyUntil_ = now + 0.2;
  }

  /// Answers what the interface asks of it; true when it did something.
  bool Answer(double now) {
    noticedNow_.clear();
    const bool acted = AnswerPanels(now);
    // What is no longer shown is forgotten, so its wait starts again when it comes back.
    for (auto it = noticed_.begin(); it != noticed_.end();)
      it = noticedNow_.count(it->first) ? std::next(it) : noticed_.erase(it);
    return acted;
  }
  bool AnswerPanels(double now) {
    // The tutorial's messages: read them, then continue.
    for (const char* slot : {"MessageBottom", "MessageTop", "MessageCenter"}) {
      const std::string button = std::string("Canvas/Tutorial/") + slot + "/ContinueButton";
      if (engine::GameObject* b = Shown(button)) {
        if (Noticed(button, now, kReading)) TapOn(*b, now);
        return true;
      }
    }
    // The drawing hint: draw as it shows.
    if (engine::GameObject* hint = Shown("Canvas/Tutorial/DrawingFinger")) {
      if (Noticed("hint", now, kReading) && now >= nextStroke_) {
        engine::Rect r = ScreenRect(*hint);
        const float y = r.center().y + AimError().y;
        const float length = Uniform(kStrokeMin, kStrokeMax);
        const float x = r.center().x + AimError().x;
        DragLine({x - length / 2, y}, {x + length / 2, y}, now);
      }
      return true;
    }
    if (Shown("Canvas/BattlePanel")) {
      // A price tag: bought when the tutorial points at it, or when the walls left cover it well.
      for (const Outline& tag : Drawn({"price_tag"})) {
        const bool pointed = Shown("Canvas/Tutorial/TutorialArrow") != nullptr;
        const std::optional<double> walls = TextNumber("Canvas/BattlePanel/Body/Walls/Count");
        const std::optional<double> price = TagPrice();
        if (!pointed && !(walls && price && *walls >= *price + kKeepForWalls)) continue;
        if (Noticed("tag", now)) TapAt((tag.lo + tag.hi) * 0.5f + AimError(), now);
        return pointed;
      }
      return false;
    }
    if (engine::GameObject* b = Shown("Canvas/WinPanel/Body/CollectButton")) {
      if (Noticed("collect", now, kReading)) {
        TapOn(*b, now);
        busyUntil_ = now + 2;  // the panel stays until the next one shows
      }
      return true;
    }
    if (engine::GameObject* b = Shown("Canvas/FailPanel/Body/RetryButton")) {
      if (Noticed("retry", now, kReading)) {
        TapOn(*b, now);
        busyUntil_ = now + 2;
      }
      return true;
    }
    if (Shown("Canvas/UpgradePanel/Body")) {
      const std::optional<double> coins = TextNumber("Canvas/UpgradePanel/Body/Coins");
      engine::GameObject* cheapest = nullptr;
      double lowest = std::numeric_limits<double>::max();
      for (const char* track : {"Hammer", "Life", "Force"}) {
        const std::string buy = std::string("Canvas/UpgradePanel/Body/Tracks/") + track + "/Buy";
        const std::optional<double> price = TextNumber(buy + "/Price");
        engine::GameObject* b = Shown(buy);
        if (b && price && coins && *price <= *coins && *price < lowest) {
          lowest = *price;
          cheapest = b;
        }
      }
      if (cheapest) {
        // The coins shown follow a purchase half a second late: it waits for them.
        if (Noticed("buy", now, 0.4)) TapOn(*cheapest, now);
        return true;
      }
      if (engine::GameObject* home = Shown("Canvas/BottomBar/Body/MainTab"))
        if (Noticed("home", now, kReading)) {
          TapOn(*home, now);
          shopped_ = true;
        }
      return true;
    }
    if (engine::GameObject* start = Shown("Canvas/MainPanel/Body/StartButton")) {
      if (!shopped_) {
        if (engine::GameObject* tab = Shown("Canvas/BottomBar/Body/UpgradeTab"))
          if (Noticed("upgrades", now, kReading)) TapOn(*tab, now);
        return true;
      }
      if (Noticed("play", now, kReading)) {
        TapOn(*start, now);
        shopped_ = false;
      }
      return true;
    }
    return false;
  }
  std::optional<double> TagPrice() const {
    for (engine::GameObject* go : scene().AllObjectsInHierarchyOrder())
      if (go->activeInHierarchy())
        if (auto* t = go->GetComponent<engine::TextRenderer>(); t && t->enabled())
          if (auto* r = go->GetComponent<engine::SpriteRenderer>();
              r && ImageName(r->sprite.path()) == "price_tag")
            return NumberIn(t->text);
    return std::nullopt;
  }

  // ---- drawing ----

  void Draw(double now) {
    if (now < nextStroke_) return;
    const std::optional<double> walls = TextNumber("Canvas/BattlePanel/Body/Walls/Count");
    if (!walls || *walls < 1) return;
    const double reaction = Reaction();
    const Seen* seen = SeenAt(now, reaction);
    const Seen* before = SeenAt(now, reaction + kMotionLook);
    if (!seen || seen->insects.empty()) return;
    const std::vector<Outline> deadly = Drawn(kDeadly);
    const std::vector<Outline> nests = Drawn({"nest"});
    const float nestTop = nests.empty() ? 120.f : nests.front().hi.y;

    // The insect nearest the nest with something deadly above it, not one it already drew for.
    const engine::Vector2* target = nullptr;
    engine::Vector2 toward{0, 1};
    bool pushBack = false;
    for (const engine::Vector2& p : seen->insects) {
      if (IsFollowed(p)) continue;
      for (const Outline& o : deadly) {
        engine::Vector2 d = NearestOn(o, p) - p;
        const float len = glm::length(d);
        if (len > kReach * Scale(p) || len < 1 || d.y / len < kSteepest) continue;
        if (!target || p.y < target->y) {
          target = &p;
          toward = d / len;
        }
      }
    }
    // Else one about to reach the nest is shoved back.
    if (!target)
      for (const engine::Vector2& p : seen->insects)
        if (!IsFollowed(p) && p.y < nestTop + kCloseToNest * Scale(p) && (!target || p.y < target->y)) {
          target = &p;
          toward = {0, 1};
          pushBack = true;
        }
    if (!target) return;

    // It sees which way the insect walks and aims a little ahead of it.
    engine::Vector2 motion{0, 0};
    if (before && before != seen)
      if (const engine::Vector2* was = Nearest(before->insects, *target, 20))
        motion = (*target - *was) / static_cast<float>(seen->time - before->time);
    const engine::Vector2 ahead = *target + motion * kLead;
    // Walls move up the screen, whatever their slant: it draws them across,
    // leaning a little toward the way to the outline.
    const engine::Vector2 side = glm::normalize(engine::Vector2{toward.y, -toward.x * kLean});
    const float length = Uniform(kStrokeMin, kStrokeMax);
    engine::Vector2 centre = ahead - toward * (pushBack ? kBelow * 0.8f : kBelow) * Scale(*target);
    // Insects slide along a wall toward where they walk: more wall that way.
    centre += side * (glm::dot(motion, side) >= 0 ? 1.f : -1.f) * (length * 0.2f);
    centre += AimError();
    const float turn = Normal(0.f, 0.12f);  // radians
    const engine::Vector2 along{side.x * std::cos(turn) - side.y * std::sin(turn),
                                side.x * std::sin(turn) + side.y * std::cos(turn)};
    DragLine(centre - along * (length / 2), centre + along * (length / 2), now);
    followed_.push_back({*target, now});
    if (log) {
      char line[200];
      std::snprintf(
          line, sizeof line,
          "t %.2f: %s insect at (%.0f, %.0f) moving (%.0f, %.0f) px/s; wall (%.0f, %.0f) to (%.0f, %.0f)",
          now, pushBack ? "shoves back" : "shoves in", target->x, target->y, motion.x, motion.y,
          (centre - along * (length / 2)).x, (centre - along * (length / 2)).y,
          (centre + along * (length / 2)).x, (centre + along * (length / 2)).y);
      log(line);
    }
  }
  bool IsFollowed(engine::Vector2 p) const {
    for (const auto& f : followed_)
      if (glm::length(f.at - p) < 14) return true;
    return false;
  }
  /// A stroke from a to b at a person's pace, kept on the screen.
  void DragLine(engine::Vector2 a, engine::Vector2 b, double now) {
    auto hold = [](engine::Vector2 p) {
      return glm::clamp(p, engine::Vector2(6, 6), engine::Vector2(534, 954));
    };
    a = hold(a);
    b = hold(b);
    const int samples = std::max(4, static_cast<int>(glm::length(b - a) / kDragPerFrame));
    std::vector<engine::Vector2> points;
    for (int i = 0; i <= samples; ++i) points.push_back(glm::mix(a, b, static_cast<float>(i) / samples));
    player_.Drag(points);
    ++strokes;
    nextStroke_ = now + kStrokeEvery;
    busyUntil_ = now;
  }

  // ---- its hand and eye ----

  double Reaction() { return Uniform(static_cast<float>(kReactionMin), static_cast<float>(kReactionMax)); }
  engine::Vector2 AimError() {
    const float s = kAimError / std::sqrt(2.f);
    return {Normal(0, s), Normal(0, s)};
  }
  /// Uniform in [lo, hi], from its own generator (the same on every platform).
  float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng_() / 4294967296.0); }
  float Normal(float mean, float sd) {
    // Box–Muller over its own uniform draws.
    const double u1 = (rng_() + 1.0) / 4294967297.0, u2 = rng_() / 4294967296.0;
    return mean + sd * static_cast<float>(std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.14159265358979 * u2));
  }

  /// The images a person takes for what crushes an insect or swallows it.
  inline static const std::set<std::string> kDeadly{"rock",   "rock_wide", "stump", "log",
                                                    "spikes", "hole",      "trench"};
  // Distances it judges by how big the ground looks where it aims, in
  // pixels at the size the first world shows at its start.
  static constexpr float kReach = 75;          // from an insect to something deadly above it
  static constexpr float kSteepest = 0.7f;     // how straight above it that must be (the sine)
  static constexpr float kLean = 0.5f;         // how much of the slant toward it a wall takes
  static constexpr float kBelow = 45;          // below the insect, where the wall goes
  static constexpr float kCloseToNest = 110;   // above the nest, where an insect is shoved back
  static constexpr float kLead = 0.25f;        // s of walking it aims ahead
  static constexpr double kMotionLook = 0.2;   // s between the two looks that show an insect's way
  static constexpr double kFollowFor = 2.0;    // s it leaves an insect to the wall drawn for it
  static constexpr double kReading = 0.6;      // s it reads a message or a panel before acting
  static constexpr float kDragPerFrame = 14;   // px a finger moves in a frame
  static constexpr double kKeepForWalls = 10;  // walls it keeps when buying a rock

  struct Notice {
    double since, wait;
  };
  engine::Runtime& rt_;
  Player& player_;
  std::mt19937 rng_;
  std::deque<Seen> history_;
  std::vector<Followed> followed_;
  std::map<std::string, Notice> noticed_;
  std::set<std::string> noticedNow_;
  double nextStroke_ = 0, busyUntil_ = 0;
  bool shopped_ = false;
};

}  // namespace testsupport
