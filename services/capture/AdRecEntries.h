#pragma once
#include <string>
#include <vector>

#include "core/signal/ISignal.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "kit/ui/UIPanelName.h"
#include "services/capture/IAdRecEntry.h"

namespace engine {
class GameObject;
}

namespace Quenvar::Sdk {

/// The object an object path names: the first name is looked up among the
/// active objects of the loaded scenes, each further one among the object
/// found so far and its active descendants, depth first. Null when a step
/// finds nothing or the path is empty.
engine::GameObject* ResolveGoNames(const std::vector<std::string>& goNames);

// The entries below handle start and key triggers alike.

/// Sets animation triggers of the animation controller on its own object.
class AdRecAnimatorTrigger : public engine::Component, public IAdRecEntry {
 public:
  struct TriggerCommand {
    std::string recTrigger;
    std::string animatorTrigger;
    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "recTrigger", recTrigger);
      engine::Field(v, "animatorTrigger", animatorTrigger);
    }
  };
  std::vector<TriggerCommand> commands;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "commands", commands); }
  void Awake() override;
  void StartTrigger(const std::string& trigger) override { OnTrigger(trigger); }
  void KeyTrigger(const std::string& trigger) override { OnTrigger(trigger); }

 private:
  /// For each matching command, in order, its animation trigger; nothing
  /// without an animation controller.
  void OnTrigger(const std::string& trigger);
  engine::Handle<engine::Animator> _animator;
};

/// Shows its own object on its trigger and hides it `hideDelay` seconds
/// later; every enabling also hides it after the delay.
class AdRecGoShow : public engine::Component, public IAdRecEntry {
 public:
  std::string trigger;
  float hideDelay = 1;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "trigger", trigger);
    engine::Field(v, "hideDelay", hideDelay);
  }
  void OnEnable() override { HideLater(); }
  void StartTrigger(const std::string& t) override { OnTrigger(t); }
  void KeyTrigger(const std::string& t) override { OnTrigger(t); }

 private:
  void OnTrigger(const std::string& t);
  void HideLater();
};

/// Shows its own object on `triggerActive`, else hides it on `triggerDisable`.
class AdRecGoVisibility : public engine::Component, public IAdRecEntry {
 public:
  std::string triggerActive;
  std::string triggerDisable;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "triggerActive", triggerActive);
    engine::Field(v, "triggerDisable", triggerDisable);
  }
  void StartTrigger(const std::string& t) override { OnTrigger(t); }
  void KeyTrigger(const std::string& t) override { OnTrigger(t); }

 private:
  void OnTrigger(const std::string& t);
};

/// Publishes panel names on the bus.
class AdRecOpenPanel : public engine::Component, public IAdRecEntry {
 public:
  struct TriggerCommand {
    std::string trigger;
    ::Quenvar::IDS::UIPanelName panelName = ::Quenvar::IDS::UIPanelName::None;
    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "trigger", trigger);
      engine::Field(v, "panelName", panelName);
    }
  };
  std::vector<TriggerCommand> commands;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "commands", commands); }
  void Construct(::Quenvar::SDK::ISignal& signal);
  void StartTrigger(const std::string& t) override { OnTrigger(t); }
  void KeyTrigger(const std::string& t) override { OnTrigger(t); }

 private:
  /// For each matching command, in order, its panel name.
  void OnTrigger(const std::string& t);
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::IDS::UIPanelName>* _panelDispatcher = nullptr;
};

/// On its trigger moves its own object under the object `goNames` names
/// (keeping the world pose), then sets its local position.
class AdRecSetToParent : public engine::Component, public IAdRecEntry {
 public:
  engine::Vector3 localPosition{0, 0, 0};
  std::string trigger;
  std::vector<std::string> goNames;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "localPosition", localPosition);
    engine::Field(v, "trigger", trigger);
    engine::Field(v, "goNames", goNames);
  }
  void StartTrigger(const std::string& t) override { OnTrigger(t); }
  void KeyTrigger(const std::string& t) override { OnTrigger(t); }

 private:
  void OnTrigger(const std::string& t);
};

/// On its trigger starts following the object `goNames` names: every frame
/// its world position is the target's plus `offset`.
class AdRecSyncTr : public engine::Component, public IAdRecEntry {
 public:
  engine::Vector3 offset{0, 0, 0};
  std::string trigger;
  std::vector<std::string> goNames;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "offset", offset);
    engine::Field(v, "trigger", trigger);
    engine::Field(v, "goNames", goNames);
  }
  void Awake() override;
  void Update() override;
  void StartTrigger(const std::string& t) override { OnTrigger(t); }
  void KeyTrigger(const std::string& t) override { OnTrigger(t); }

 private:
  void OnTrigger(const std::string& t);
  engine::Handle<engine::Transform> _target;
  engine::Transform* _tr = nullptr;
};

}  // namespace Quenvar::Sdk
