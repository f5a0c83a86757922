#pragma once
#include <array>
#include <memory>

#include "kit/query/IAQuery.h"

namespace Quenvar::Game {

/// The registry behind `IAQuery`, one slot per `AQueryName` value. An item
/// that is a scene component reads as absent once it is destroyed, even
/// before it removes itself.
class AQuery final : public IAQuery {
 public:
  void Add(IAQueryItem& item) override;
  void Remove(IAQueryItem& item) override;
  void Move(IAQueryItem& item, ::Quenvar::IDS::AQueryName oldName) override;
  IAQueryItem* Get(::Quenvar::IDS::AQueryName name) override;
  using IAQuery::Get;

 private:
  struct Slot {
    IAQueryItem* item = nullptr;
    std::shared_ptr<bool> alive;  ///< the component's liveness; null for plain items
  };
  static constexpr std::size_t kSlots = static_cast<std::size_t>(::Quenvar::IDS::AQueryName::None) + 1;

  Slot& At(::Quenvar::IDS::AQueryName name);
  void Store(IAQueryItem& item);

  std::array<Slot, kSlots> _data;
};

}  // namespace Quenvar::Game
