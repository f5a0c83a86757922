#pragma once
#include <vector>

#include "engine/loop/Runtime.h"

namespace engine {

class PathAgent;

/// The engine system that steers every enabled PathAgent in each fixed
/// step. Add it before Physics2D, so the forces it adds are used by the
/// same step's 2D world, and after the components' FixedUpdate (the frame
/// runs systems after them), so a stop flag set there holds at once.
/// Construct it before the scene loads; destroy it before its runtime.
class Navigation final : public IEngineSystem {
 public:
  /// Joins the runtime's systems and becomes current. Throws
  /// InvalidOperationException when the runtime already has one.
  explicit Navigation(Runtime& runtime);
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  /// The system made last and still alive; throws InvalidOperationException when none.
  static Navigation& Current();
  static bool HasCurrent();

  void FixedStep() override;

  /// Agents steered now.
  int agentCount() const { return static_cast<int>(agents_.size()); }

 private:
  friend class PathAgent;
  void Add(PathAgent& agent);
  void Remove(PathAgent& agent);

  Runtime& runtime_;
  Navigation* previous_ = nullptr;
  std::vector<PathAgent*> agents_;
};

}  // namespace engine
