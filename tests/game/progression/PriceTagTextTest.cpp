// The buyable rock's price tag reads its price on the map: a player who
// kills insects in level 1 sees the tag, and its text is drawn where the tag
// stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/signal/ISignal.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/progression/LevelProgressionMessage.h"
#include "game/progression/UnlockableObject.h"
#include "support/PlaySession.h"
#include "support/RenderedGame.h"

namespace {

TEST(PriceTagText, TheShownTagReadsItsPriceWhereItStands) {
  testsupport::RenderedGame run;
  auto& rt = *run.game->rt;
  run.player->Wait(30);
  run.player->Tap(testsupport::PlaySession::kPlay);
  run.player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  Quenvar::Game::UnlockableObject* rock = nullptr;
  for (engine::GameObject* go : run.game->scene->AllObjectsInHierarchyOrder())
    if (auto* u = go->GetComponent<Quenvar::Game::UnlockableObject>()) rock = u;
  auto& bus = run.game->Get<Quenvar::SDK::ISignal>();
  auto kills = [&] {
    return bus.GetDispatcher<Quenvar::Game::LevelProgressionMessage>().Value().Progression.Current;
  };
  for (int f = 0; f < 60 * 60 && (!rock || !rock->spriteInfo->gameObject().activeInHierarchy()); ++f) {
    rt.RunFrame();
    if (!rock)
      for (engine::GameObject* go : run.game->scene->AllObjectsInHierarchyOrder())
        if (auto* u = go->GetComponent<Quenvar::Game::UnlockableObject>()) rock = u;
  }
  ASSERT_NE(rock, nullptr);
  ASSERT_TRUE(rock->spriteInfo->gameObject().activeInHierarchy()) << kills() << " kills";
  EXPECT_GE(kills(), rock->visibleAfterAntKillCount);

  engine::TextRenderer& text = *rock->spriteInfo->text;
  EXPECT_EQ(text.text, "<sprite index=0> " + std::to_string(rock->price));
  auto with = run.Shot("tag-with");
  text.setEnabled(false);
  auto without = run.Shot("tag-without");
  text.setEnabled(true);

  // Where the text's quad lands on screen.
  const engine::Camera& cam = *engine::Camera::main();
  engine::Vector2 size = text.Size();
  engine::Vector2 lo(1e9f), hi(-1e9f);
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      engine::Vector3 s =
          cam.WorldToScreenPoint(text.transform().TransformPoint({sx * size.x, sy * size.y, 0}));
      lo = glm::min(lo, engine::Vector2(s.x, s.y));
      hi = glm::max(hi, engine::Vector2(s.x, s.y));
    }
  int inside = 0, outside = 0;
  engine::Vector2 inkLo(1e9f), inkHi(-1e9f);
  testsupport::ForEachChangedPixel(*with, *without, 24, [&](engine::Vector2 p) {
    bool in = p.x >= lo.x - 2 && p.x <= hi.x + 2 && p.y >= lo.y - 2 && p.y <= hi.y + 2;
    (in ? inside : outside) += 1;
    inkLo = glm::min(inkLo, p);
    inkHi = glm::max(inkHi, p);
  });
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 50);  // an icon and two digits, legible
  // The ink spans most of the quad: the icon on the left, the digits on the right.
  EXPECT_LT(inkLo.x, lo.x + (hi.x - lo.x) * 0.2f);
  EXPECT_GT(inkHi.x, hi.x - (hi.x - lo.x) * 0.2f);
  engine::Vector3 centre = cam.WorldToScreenPoint(text.transform().position());
  EXPECT_NEAR((inkLo.y + inkHi.y) / 2, centre.y, (hi.y - lo.y) * 0.3f);
}

}  // namespace
