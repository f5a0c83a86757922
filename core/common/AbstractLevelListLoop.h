#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/common/Option.h"
#include "engine/Exceptions.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"

namespace Quenvar::SDK {

/// How a level list holds its entries: asset references for asset types,
/// values otherwise.
template <class T>
using LevelEntry = std::conditional_t<std::is_base_of_v<engine::Asset, T>, engine::AssetRef<T>, T>;

/// A level-list asset: `levels`, then `levelsLoop` cycled past its end.
template <class T>
class AbstractLevelListLoop : public engine::Asset {
 public:
  std::string fileName = "level";
  std::vector<LevelEntry<T>> levels;
  std::vector<LevelEntry<T>> levelsLoop;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "fileName", fileName);
    engine::Field(v, "levels", levels);
    engine::Field(v, "levelsLoop", levelsLoop);
  }

  /// The entry of a 1-based level number. Throws IndexOutOfRangeException
  /// below 1 or when both lists are empty.
  const LevelEntry<T>& Get(std::int32_t number) const {
    std::int64_t i = static_cast<std::int64_t>(number) - 1;
    auto n = static_cast<std::int64_t>(levels.size());
    if (i < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    if (i >= n && !levelsLoop.empty()) {
      auto m = static_cast<std::int64_t>(levelsLoop.size());
      return levelsLoop[static_cast<std::size_t>((i - n) % m)];
    }
    if (n == 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return levels[static_cast<std::size_t>(i % n)];
  }

  /// How many times the loop list has been entered at this level number.
  std::int32_t GetLoopCount(std::int32_t number) const {
    auto n = static_cast<std::int64_t>(levels.size());
    if (static_cast<std::int64_t>(number) - 1 < n || levelsLoop.empty()) return 0;
    float passes = static_cast<float>(static_cast<std::int64_t>(number) - n) / static_cast<float>(levelsLoop.size());
    return static_cast<std::int32_t>(std::ceil(passes));
  }
};

/// A level-list asset without a loop part.
template <class T>
class AbstractLevelList : public engine::Asset {
 public:
  std::string fileName = "level";
  std::vector<LevelEntry<T>> levels;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "fileName", fileName);
    engine::Field(v, "levels", levels);
  }

  /// `Some` entry while the number is within the list, else `None`; throws
  /// IndexOutOfRangeException below 1.
  Option<LevelEntry<T>> Get(std::int32_t number) const {
    if (number < 1) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    if (static_cast<std::size_t>(number - 1) < levels.size()) return Option<LevelEntry<T>>::Some(levels[number - 1]);
    return Option<LevelEntry<T>>::None();
  }
};

}  // namespace Quenvar::SDK
