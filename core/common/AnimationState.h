#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/common/EnumMembers.h"
#include "core/common/IAnimationState.h"
#include "engine/Exceptions.h"
#include "engine/rx/Subject.h"

namespace Quenvar::Game {

/// The table of IAnimationState: one slot per number from 0 to the largest
/// member of I (listed by `Quenvar::SDK::EnumMembers<I>`), so a member's slot
/// is its number. A member outside the table (a negative one, say) makes
/// Get, Set, Run and Finish throw engine::IndexOutOfRangeException.
template <class I, class T>
class AnimationState final : public IAnimationState<I, T> {
  static_assert(std::is_enum_v<I>, "AnimationState is keyed by an enumeration");

 public:
  /// Every slot starts at `defaultVal`.
  explicit AnimationState(T defaultVal) : _data(kLength, defaultVal) {}
  // Copies would share the announcement streams.
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  T Get(I id) const override { return _data[Slot(id)]; }
  void Set(I id, T data) override { _data[Slot(id)] = std::move(data); }
  void Run(I id) override { _subjectRun.OnNext({Number(id), Get(id)}); }
  void Finish(I id) override { _subjectFinish.OnNext({Number(id), Get(id)}); }

  engine::rx::Observable<T> GetRunObservable(I id) const override { return Filtered(_subjectRun, id); }
  engine::rx::Observable<T> GetFinishObservable(I id) const override { return Filtered(_subjectFinish, id); }

 private:
  using Announcement = std::pair<int, T>;

  static constexpr std::size_t Length() {
    constexpr auto members = SDK::EnumMembers<I>::values;
    static_assert(!members.empty(), "EnumMembers lists no member");
    int largest = static_cast<int>(members[0]);
    for (I m : members) largest = std::max(largest, static_cast<int>(m));
    return largest < 0 ? 0 : static_cast<std::size_t>(largest) + 1;
  }
  static constexpr std::size_t kLength = Length();

  static int Number(I id) { return static_cast<int>(id); }

  static std::size_t Slot(I id) {
    const int n = Number(id);
    if (n < 0 || static_cast<std::size_t>(n) >= kLength)
      throw engine::IndexOutOfRangeException("member " + std::to_string(n) + " outside the table of " +
                                             std::to_string(kLength));
    return static_cast<std::size_t>(n);
  }

  static engine::rx::Observable<T> Filtered(const engine::rx::Subject<Announcement>& subject, I id) {
    const int n = Number(id);
    return subject.AsObservable()
        .Where([n](const Announcement& a) { return a.first == n; })
        .Select([](const Announcement& a) { return a.second; });
  }

  std::vector<T> _data;
  engine::rx::Subject<Announcement> _subjectRun;
  engine::rx::Subject<Announcement> _subjectFinish;
};

}  // namespace Quenvar::Game
