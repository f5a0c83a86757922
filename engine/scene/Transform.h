#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Position, rotation and scale of a scene object, and its place in the
/// hierarchy. Every GameObject has exactly one, created with it.
class Transform : public Component {
 public:
  Transform();

  /// Position relative to the parent (for a RectTransform under another,
  /// derived from its anchors and anchored position).
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void setLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q) { localRotation_ = q; }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) { localScale_ = s; }

  /// World-space pose.
  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

  /// Local → world and back, for points and directions.
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Matrix4x4 localToWorldMatrix() const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world pose is kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws IndexOutOfRangeException outside [0, childCount).
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Child by name, or a path of names separated by '/'; null when absent.
  Transform* Find(std::string_view path) const;
  Transform& root();
  bool IsChildOf(const Transform& other) const;

 private:
  friend class GameObject;
  friend class Runtime;
  friend class Scene;
  friend void Destroy(GameObject& go);
  void DetachFromParent();

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

/// An axis-aligned rectangle in canvas units.
struct Rect {
  Vector2 min{0, 0}, max{0, 0};
  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A transform of the UI canvas, placed by anchors, pivot and size relative
/// to its parent rectangle. Under another RectTransform its local position
/// is its anchor reference point plus `anchoredPosition`; a root one (the
/// canvas) is placed like a plain transform, its size being `sizeDelta`.
/// Units are canvas units (the 1080 × 1920 reference), origin bottom left.
class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition() const { return anchored_; }
  void setAnchoredPosition(Vector2 p) { anchored_ = p; }

  Vector3 localPosition() const override;
  void setLocalPosition(Vector3 p) override;

  /// Width and height before scale.
  Vector2 size() const;
  /// The rectangle around the pivot, in local units.
  Rect rect() const;
  /// The rectangle in canvas units, with the scale of the hierarchy.
  Rect worldRect() const;

 private:
  const RectTransform* ParentRect() const;
  Vector2 AnchorReference() const;
  Vector2 anchored_{0, 0};
};

}  // namespace engine
