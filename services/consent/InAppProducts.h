#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldVisitor.h"

// The product catalogue's records: data only, read by nothing in the game yet.
namespace quenvar::SDK {

enum class InAppProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
/// Store items; this game sells none yet.
enum class ProductId : std::int32_t { none = 0 };
/// What a purchase gives; this game has none yet.
enum class PayloadId : std::int32_t { none = 0 };

struct InAppPayload {
  PayloadId id = PayloadId::none;
  std::int32_t amount = 0;
  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "id", id);
    engine::Field(v, "amount", amount);
  }
};

struct InAppProduct {
  ProductId id = ProductId::none;
  std::string productId;
  InAppProductType type = InAppProductType::Consumable;
  std::vector<InAppPayload> payloads;
  std::string androidId;
  std::string iosId;
  std::string Price;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "id", id);
    engine::Field(v, "productId", productId);
    engine::Field(v, "type", type);
    engine::Field(v, "payloads", payloads);
    engine::Field(v, "androidId", androidId);
    engine::Field(v, "iosId", iosId);
  }
  ProductId Id() const { return id; }
  /// The store's product id (`ProductId` names the enumeration here).
  const std::string& GetProductId() const { return productId; }
  InAppProductType Type() const { return type; }
  const std::vector<InAppPayload>& Payloads() const { return payloads; }
  const std::string& AndroidId() const { return androidId.empty() ? productId : androidId; }
  const std::string& IosId() const { return iosId.empty() ? productId : iosId; }
  /// The id of the platform the game is built for: the Android id here, as
  /// the desktop build stands in for the game's phone build.
  const std::string& CurrentPlatformId() const { return AndroidId(); }
  const std::string& GetCurrentPlatformId() const { return CurrentPlatformId(); }
};

class InAppPurchasingSettings : public engine::Asset {
 public:
  std::string daoKeyPrefix = "inAppP.";
  std::vector<InAppProduct> products;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "daoKeyPrefix", daoKeyPrefix);
    engine::Field(v, "products", products);
  }
  const std::string& DaoKey() const { return daoKeyPrefix; }
  std::span<const InAppProduct> Products() const { return products; }
};

}  // namespace quenvar::SDK
