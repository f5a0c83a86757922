#pragma once
#include <filesystem>

#include "BuildSettings.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "game/tutorial/TutorialStep.h"

namespace bench {

/// Stores a completed tutorial in a fresh player-data folder, so a scene
/// opened over it plays as usual instead of starting the tutorial (which
/// starts the first level by itself and freezes it).
inline void StoreFinishedTutorial(const std::filesystem::path& dataDir) {
  namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;
  std::filesystem::create_directories(dataDir);
  Storage::SqlDatabase db(dataDir / "antwall.db");  // the game scene's SqlManager names this file
  Storage::DocumentDB store(db, build_settings::kDocumentHashKey);
  store.Set<::Quenvar::Game::TutorialStep>("tuto.step", ::Quenvar::Game::TutorialStep::Completed);
  store.Flush();
}

}  // namespace bench
