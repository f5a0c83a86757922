#pragma once

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// A cap: while it is capped, no interstitial may be shown. Caps chain
/// through links: a cap is capped when it is itself or when its link is.
class IAdCaping {
 public:
  virtual ~IAdCaping() = default;

  /// Starts the cap over (called when an interstitial is shown).
  virtual void Reset() = 0;
  /// True when this cap or, recursively, its link forbids an interstitial.
  virtual bool IsCap() const = 0;
  /// Links a further cap (not owned; null for none). The link must outlive
  /// this cap and the chain must not loop back.
  virtual void SetLink(IAdCaping* link) = 0;
};

/// What every cap shares.
class IAdCapingImpl {
 public:
  /// `selfVal`, else the link's answer when there is a link, else false.
  static bool IsCap(bool selfVal, const IAdCaping* link) {
    return selfVal || (link != nullptr && link->IsCap());
  }
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
