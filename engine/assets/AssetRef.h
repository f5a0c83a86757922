#pragma once
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Exceptions.h"
#include "engine/TypeName.h"
#include "engine/assets/Asset.h"

namespace engine {

/// Untyped side of an asset reference, for the visitors.
class AssetRefBase {
 public:
  virtual ~AssetRefBase() = default;
  /// Path under the assets folder; empty when unset.
  const std::string& path() const { return path_; }
  virtual std::type_index AssetType() const = 0;
  /// Sets the reference; throws InvalidCastException when the asset is of another kind.
  virtual void Set(std::string path, std::shared_ptr<Asset> asset) = 0;
  /// The referenced asset, untyped; null when unset.
  virtual std::shared_ptr<Asset> Untyped() const = 0;

 protected:
  std::string path_;
};

/// A reference to an asset of type T (held shared; assets are read-only).
template <class T>
class AssetRef final : public AssetRefBase {
 public:
  AssetRef() = default;
  AssetRef(std::shared_ptr<T> asset, std::string path = {}) : asset_(std::move(asset)) { path_ = std::move(path); }

  std::type_index AssetType() const override { return typeid(T); }
  void Set(std::string path, std::shared_ptr<Asset> asset) override {
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) throw InvalidCastException("asset " + path + " is not a " + TypeName(typeid(T)));
    asset_ = std::move(typed);
    path_ = std::move(path);
  }

  std::shared_ptr<Asset> Untyped() const override { return asset_; }

  T* get() const { return asset_.get(); }
  const std::shared_ptr<T>& shared() const { return asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  T& operator*() const { return Deref(); }
  T* operator->() const { return &Deref(); }

 private:
  T& Deref() const {
    if (!asset_) throw NullReferenceException("asset reference to " + TypeName(typeid(T)) + " is not set");
    return *asset_;
  }
  std::shared_ptr<T> asset_;
};

}  // namespace engine
