#pragma once
#include <string>

#include "kit/query/AQueryName.h"

namespace engine {
class GameObject;
}

namespace Quenvar::Game {

/// A scene item findable by an identifier.
class IAQueryItem {
 public:
  virtual ~IAQueryItem() = default;
  virtual ::Quenvar::IDS::AQueryName Name() const = 0;
  /// Stores the identifier and moves the item to its slot in the registry.
  virtual void Name(::Quenvar::IDS::AQueryName name) = 0;
  /// The item's own object.
  virtual engine::GameObject& Go() = 0;
};

/// An item showing a text.
class IAQueryText {
 public:
  virtual ~IAQueryText() = default;
  virtual std::string Text() const = 0;
  virtual void Text(const std::string& text) = 0;
};

/// An item that can be shown and hidden.
class IAQueryVisible {
 public:
  virtual ~IAQueryVisible() = default;
  virtual bool IsVisible() const = 0;
  virtual void IsVisible(bool visible) = 0;
};

/// The scene query registry: one item per identifier. Every operation
/// throws engine::IndexOutOfRangeException for an identifier outside
/// `AQueryName`.
class IAQuery {
 public:
  virtual ~IAQuery() = default;
  /// Stores the item in the slot of its name, replacing any other.
  virtual void Add(IAQueryItem& item) = 0;
  /// Empties the slot of the item's name, whichever item holds it.
  virtual void Remove(IAQueryItem& item) = 0;
  /// Empties the slot of `oldName`, then stores the item in the slot of its name.
  virtual void Move(IAQueryItem& item, ::Quenvar::IDS::AQueryName oldName) = 0;
  /// The item of the slot, or null.
  virtual IAQueryItem* Get(::Quenvar::IDS::AQueryName name) = 0;
  /// The item of the slot when it is a T, otherwise null.
  template <class T>
  T* Get(::Quenvar::IDS::AQueryName name) {
    return dynamic_cast<T*>(Get(name));
  }
};

}  // namespace Quenvar::Game
