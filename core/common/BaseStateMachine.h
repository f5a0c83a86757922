#pragma once
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/common/IBaseState.h"
#include "core/common/IShareData.h"
#include "engine/Exceptions.h"

namespace Quenvar::Sdk::AI::FSM {

/// One running state machine: its current state, the shared data of its
/// actions and decisions, and the states made for it. Main thread only.
class BaseStateMachine {
 public:
  /// Takes over `shareData` (which may be empty).
  BaseStateMachine(std::unique_ptr<IShareData> shareData, bool debug)
      : _shareData(std::move(shareData)), _debug(debug) {}
  BaseStateMachine(const BaseStateMachine&) = delete;
  BaseStateMachine& operator=(const BaseStateMachine&) = delete;

  /// The state `Run` runs next; null before one is set.
  IBaseState* Current() const { return _current; }
  /// Sets the state run next. The state must outlive the machine (states
  /// made by `CreateState` do).
  void Current(IBaseState* state) { _current = state; }
  /// Whether states log their steps.
  bool IsDebug() const { return _debug; }

  /// Runs the current state once. Throws engine::NullReferenceException
  /// when no state is set.
  void Run() {
    if (!_current) throw engine::NullReferenceException("the state machine has no current state");
    _current->Run(*this);
  }

  /// The shared data as T. Throws engine::SystemException "Caste error" when
  /// it is missing or of another type.
  template <class T>
  T& SharedData() const {
    static_assert(std::is_base_of_v<IShareData, T>);
    T* data = dynamic_cast<T*>(_shareData.get());
    if (!data) throw engine::SystemException("Caste error");
    return *data;
  }

  /// Makes a state that lives as long as the machine, so definitions can
  /// link states to each other (and to themselves) freely.
  template <class S, class... A>
  S& CreateState(A&&... args) {
    static_assert(std::is_base_of_v<IBaseState, S>);
    auto state = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *state;
    _states.push_back(std::move(state));
    return ref;
  }

 private:
  std::unique_ptr<IShareData> _shareData;
  bool _debug;
  IBaseState* _current = nullptr;
  std::vector<std::unique_ptr<IBaseState>> _states;
};

}  // namespace Quenvar::Sdk::AI::FSM
