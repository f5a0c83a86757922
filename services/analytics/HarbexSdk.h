#pragma once
#include "services/analytics/IAnalytics.h"

namespace Quenvar::Game {

/// The game's analytics sink: level progression goes to the publisher's
/// SDK, custom progressions and custom events to the analytics package;
/// ad, purchase and resource reports are dropped. No state.
class HarbexSdk final : public ::Quenvar::SDK::Analytics::IAnalytics {
 public:
  /// One level started, completed or failed notification with levelId
  /// widened to 64 bits, no completion callback and an empty custom text.
  /// Throws engine::SystemException "unhandle progression" for another
  /// status, before anything is sent.
  void SendProgression(::Quenvar::SDK::Analytics::ProgressionStatus status, std::int32_t levelId) override;
  /// The same; the score reaches nobody.
  void SendProgression(::Quenvar::SDK::Analytics::ProgressionStatus status, std::int32_t levelId,
                       std::int32_t score) override;
  /// One progression event with the package's status (status + 1) and the
  /// three names in order; throws engine::SystemException "unhandle
  /// progression" for a status outside Start, Win and Fail.
  void CustomProgression(::Quenvar::SDK::Analytics::ProgressionStatus status, const std::string& param1,
                         const std::string& param2, const std::string& param3) override;
  /// One design event named by the keys joined with ':'.
  void SendCustom(const std::vector<std::string>& key) override;

  void SendAd(::Quenvar::SDK::Analytics::AdType, ::Quenvar::SDK::Analytics::AdAction,
              const std::string&) override {}
  void SendAd(::Quenvar::SDK::Analytics::AdType, ::Quenvar::SDK::Analytics::AdAction,
              ::Quenvar::SDK::Analytics::AdError, const std::string&) override {}
  void SendBusiness(const std::string&, std::int32_t, const std::string&, const std::string&,
                    const ::Quenvar::SDK::Analytics::IBusinessValidation*) override {}
  void SendResource(bool, const std::string&, std::int32_t, const std::string&, const std::string&) override {
  }
};

}  // namespace Quenvar::Game
