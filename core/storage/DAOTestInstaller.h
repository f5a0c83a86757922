#pragma once
#include "core/storage/SqlManager.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/inject/MonoInstaller.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK::DAO::Test {

/// Installer of the persistence self-test scene: a store of its own (with
/// its own hash key, not ticked, so nothing reaches the table) and a DAO
/// factory over it.
class DAOTestInstaller : public engine::inject::MonoInstaller {
 public:
  engine::Handle<::Quenvar::SDK::Quenvar::SDK::Storage::SqlManager> db;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "db", db); }
  void InstallBindings(engine::inject::Container& container) override;
};

}  // namespace Quenvar::SDK::DAO::Test
