// The look of the game, held against images committed under tests/reference:
// the real game scene drawn offscreen at 540 x 960 at three moments a player
// meets, reached through the input path on the virtual clock from a fresh
// data folder past the tutorial.
//
// Tolerance. A pixel differs when no pixel within kShift (1) of it in the
// other image has every channel (RGBA) within kChannelTolerance (32 of 255):
// either image's pixel counts, so a thing added and a thing gone both show.
// A difference is solid when the pixel's eight neighbours differ too. A draw
// matches when at most kMaxDifferingShare (0.4 %) of its pixels differ and at
// most kMaxSolid (8) are solid. Text edges that the system's font rasteriser
// antialiases or places a pixel or two differently leave thin differences
// (a change of hinting leaves under 0.3 % and up to 5 solid). That leniency
// holds near text only (within kTextReach of what the texts draw, found by
// drawing the moment again without them): away from text at most
// kMaxAwayFromText (16) pixels may differ by more than kFaintTolerance (8),
// so a sprite, an insect or a panel moved, gone, resized or tinted fails.
//
// On a mismatch the draw and a picture of the difference stay under the
// test's temp folder ($ANTWALL_TEST_TMP/reference-images), named in the
// message. scripts/update-reference-images rewrites the committed images
// when a change of look is meant: it runs these tests with
// ANTWALL_UPDATE_REFERENCE=1, which draws each moment twice, requires the
// two to be identical and writes the draw over the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/common/QvTime.h"
#include "core/storage/IDocumentDB.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/flow/GameStatus.h"
#include "game/insects/Insects.h"
#include "game/insects/Zones.h"
#include "game/tutorial/TutorialStep.h"
#include "game/walls/Wall.h"
#include "support/GameScene.h"
#include "support/PlaySession.h"
#include "support/Player.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Quenvar::Game::GameStatus;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kChannelTolerance = 32;
constexpr int kShift = 1;
constexpr double kMaxDifferingShare = 0.004;
constexpr long kMaxSolid = 8;
constexpr int kFaintTolerance = 8;
constexpr int kTextReach = 3;
constexpr long kMaxAwayFromText = 16;
/// The general generator's state at process start, so that a draw does not
/// hang on the tests that ran before it in the same process.
constexpr std::uint32_t kRandomSeed = 5489u;

/// RGBA bytes, rows top first.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

Image Load(const fs::path& png) {
  auto sprite = engine::Sprite::LoadPng(png.string());
  return {sprite->width(), sprite->height(), sprite->pixels()};
}

// --- Drawing ----------------------------------------------------------------

/// A change a test makes to the scene just before the drawn frame, to show
/// what the comparison catches; empty for the moments as they are.
std::function<void(engine::Scene&)> gChangeBeforeDraw;
/// Whether the drawn frame leaves out every text (with its inline sprites).
bool gWithoutText = false;

void HideText(engine::Scene& scene) {
  for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder()) {
    if (auto* t = go->GetComponent<engine::ui::Text>()) t->setEnabled(false);
    if (auto* t = go->GetComponent<engine::TextRenderer>()) t->setEnabled(false);
  }
}
/// How the draws below draw: the offscreen loops (the reference images'
/// look), or SDL's renderer as a window with a GPU draws.
engine::RenderSystem::Drawing drawing = engine::RenderSystem::Drawing::EngineLoops;

/// Draws the frame that `rt` makes next, the scene's renderers and the UI,
/// into an offscreen target, and writes it as a PNG. The renderer joins for
/// that frame only: drawing changes no state, and play is quick without it.
void DrawNextFrame(engine::Runtime& rt, const std::string& png) {
  engine::RenderSystem renderer(kWidth, kHeight, drawing);
  engine::ui::UiRenderer ui(renderer);
  if (gChangeBeforeDraw) gChangeBeforeDraw(rt.ActiveScene());
  if (gWithoutText) HideText(rt.ActiveScene());
  rt.AddSystem(renderer);
  rt.RunFrame();
  rt.RemoveSystem(renderer);
  renderer.SaveScreenshot(png);
}

/// Leaves a data folder past the tutorial, stored where the tutorial keeps
/// its step; a scene without the tutorial ignores it.
void StoreTutorialCompleted(const std::string& dataDir) {
  testsupport::GameScene game(dataDir, true);
  game.Get<Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>().Set<Quenvar::Game::TutorialStep>(
      "tuto.step", Quenvar::Game::TutorialStep::Completed);
  game.rt->RunFrame();  // the store writes it
}

/// The process-wide state a draw reads, as a fresh run has it.
void ResetSharedState() {
  engine::Random::InitState(kRandomSeed);
  engine::Screen::SetSize(kWidth, kHeight);
  engine::Screen::ResetSafeArea();
  Quenvar::Sdk::QvTime::scale = 1;
}

int ActiveWalls(engine::Runtime& rt) {
  int n = 0;
  for (engine::GameObject* go : rt.ActiveScene().AllObjectsInHierarchyOrder())
    if (go->activeInHierarchy() && go->GetComponent<Quenvar::Game::Wall>()) ++n;
  return n;
}

/// The Main panel of a new game, a second after the game scene starts.
void DrawMain(const std::string& dataDir, const std::string& png) {
  testsupport::GameScene game(dataDir, true, {}, true);
  ASSERT_EQ(game.rt->ActiveScene().name(), "game");
  game.rt->RunFrames(60);
  DrawNextFrame(*game.rt, png);
}

/// Level 1 twelve seconds after Play: insects walk down the grounds, and a
/// wall drawn half a second before below the one nearest the nest is at work.
void DrawBattle(const std::string& dataDir, const std::string& png) {
  testsupport::PlaySession play(dataDir);
  ASSERT_EQ(play.Status(), GameStatus::Running);
  play.RunSeconds(11);
  const std::vector<Quenvar::Game::InsectManager*> insects = play.player->Insects();
  ASSERT_GE(insects.size(), 2u) << "too few insects walk 12 s into level 1 for the battle frame";
  const auto* lead = *std::min_element(insects.begin(), insects.end(), [](const auto* a, const auto* b) {
    return a->transform().position().y < b->transform().position().y;
  });
  const engine::Vector3 at = lead->transform().position();
  play.player->Stroke({{at.x - 2.f, at.y - 1.5f, 0}, {at.x + 2.f, at.y - 1.5f, 0}});
  play.RunSeconds(0.5);
  ASSERT_GE(ActiveWalls(*play.game->rt), 1) << "the stroke left no wall for the battle frame";
  ASSERT_GE(play.player->Insects().size(), 2u) << "too few insects walk in the battle frame";
  DrawNextFrame(*play.game->rt, png);
}

/// The Win panel of level 1, won by the automatic player, once it has come in.
void DrawWin(const std::string& dataDir, const std::string& png) {
  testsupport::PlaySession play(dataDir);
  play.player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  play.RunUntilTheLevelEnds(90);
  ASSERT_EQ(play.Status(), GameStatus::Win)
      << "the automatic player did not win level 1: " << play.Kills() << " kills";
  play.player->think = nullptr;
  play.RunSeconds(1.5);
  DrawNextFrame(*play.game->rt, png);
}

/// A moment of play, reached from a fresh data folder and drawn into a PNG;
/// a moment that is not met fails the test.
struct Moment {
  const char* name;
  void (*draw)(const std::string& dataDir, const std::string& png);
  friend void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }
};

const Moment kMoments[] = {
    {"main", DrawMain},
    {"battle", DrawBattle},
    {"win", DrawWin},
};

/// Where a test keeps what it drew after it ends.
fs::path KeptDir() {
  const char* base = std::getenv("ANTWALL_TEST_TMP");
  fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) / "reference-images";
  fs::create_directories(dir);
  return dir;
}

/// Draws `moment` into `png` from a fresh data folder past the tutorial,
/// with the shared state reset around it.
Image Draw(const Moment& moment, const fs::path& png) {
  testsupport::TempDir dir;
  const std::string data = dir.str() + "/data";
  fs::create_directories(data);
  ResetSharedState();
  StoreTutorialCompleted(data);
  ResetSharedState();
  moment.draw(data, png.string());
  ResetSharedState();
  if (::testing::Test::HasFatalFailure()) return {};
  return Load(png);
}

/// Where `drawn` (a draw of `moment`) has text or is near it: the moment is
/// drawn again without its texts, into `png`.
std::vector<bool> NearTextIn(const Moment& moment, const Image& drawn, const fs::path& png);

// --- Comparing --------------------------------------------------------------

enum class Verdict : std::uint8_t { Same, WithinTolerance, Thin, Solid };

int ChannelDifference(const Image& a, std::size_t i, const Image& b, std::size_t j) {
  int most = 0;
  for (std::size_t c = 0; c < 4; ++c)
    most = std::max(most, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[j * 4 + c])));
  return most;
}

/// Whether `a`'s pixel (x, y) has one within kShift of it in `b` within `tolerance`.
bool Matched(const Image& a, const Image& b, int x, int y, int tolerance) {
  for (int v = std::max(0, y - kShift); v <= std::min(b.height - 1, y + kShift); ++v)
    for (int u = std::max(0, x - kShift); u <= std::min(b.width - 1, x + kShift); ++u)
      if (ChannelDifference(a, a.Index(x, y), b, b.Index(u, v)) <= tolerance) return true;
  return false;
}

/// Pixels that differ beyond `tolerance` with no match within kShift either way.
std::vector<bool> Differing(const Image& a, const Image& b, int tolerance) {
  std::vector<bool> out(a.rgba.size() / 4, false);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = a.Index(x, y);
      out[i] = ChannelDifference(a, i, b, i) > tolerance &&
               !(Matched(a, b, x, y, tolerance) && Matched(b, a, x, y, tolerance));
    }
  return out;
}

/// Every pixel's verdict, for two images of one size.
std::vector<Verdict> Classify(const Image& a, const Image& b) {
  std::vector<Verdict> out(a.rgba.size() / 4, Verdict::Same);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = a.Index(x, y);
      const int d = ChannelDifference(a, i, b, i);
      if (d == 0) continue;
      out[i] = d <= kChannelTolerance ||
                       (Matched(a, b, x, y, kChannelTolerance) && Matched(b, a, x, y, kChannelTolerance))
                   ? Verdict::WithinTolerance
                   : Verdict::Thin;
    }
  std::vector<Verdict> solid = out;
  for (int y = 1; y + 1 < a.height; ++y)
    for (int x = 1; x + 1 < a.width; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy)
        for (int dx = -1; dx <= 1 && all; ++dx) all = out[a.Index(x + dx, y + dy)] >= Verdict::Thin;
      if (all) solid[a.Index(x, y)] = Verdict::Solid;
    }
  return solid;
}

struct Difference {
  long differing = 0;  // thin or solid
  long solid = 0;
  double share = 0;
  long awayFromText = 0;  // differing at the faint tolerance, away from text
  bool matches() const {
    return share <= kMaxDifferingShare && solid <= kMaxSolid && awayFromText <= kMaxAwayFromText;
  }
};

/// The pixels that differ at the faint tolerance where `nearText` is false.
std::vector<bool> FaintAwayFromText(const Image& a, const Image& b, const std::vector<bool>& nearText) {
  std::vector<bool> away = Differing(a, b, kFaintTolerance);
  for (std::size_t i = 0; i < away.size(); ++i) away[i] = away[i] && !nearText[i];
  return away;
}

/// `verdicts` (of Classify(a, b)) counted, and the faint differences of `a`
/// and `b` where `nearText` is false.
Difference Summarise(const Image& a, const Image& b, const std::vector<Verdict>& verdicts,
                     const std::vector<bool>& nearText) {
  Difference d;
  for (Verdict v : verdicts) {
    d.differing += v >= Verdict::Thin;
    d.solid += v == Verdict::Solid;
  }
  d.share = verdicts.empty() ? 0 : static_cast<double>(d.differing) / static_cast<double>(verdicts.size());
  for (bool away : FaintAwayFromText(a, b, nearText)) d.awayFromText += away;
  return d;
}

/// The pixels within kTextReach of one that `withText` draws and `withoutText` does not.
std::vector<bool> NearText(const Image& withText, const Image& withoutText) {
  std::vector<bool> near(withText.rgba.size() / 4, false);
  for (int y = 0; y < withText.height; ++y)
    for (int x = 0; x < withText.width; ++x) {
      if (ChannelDifference(withText, withText.Index(x, y), withoutText, withoutText.Index(x, y)) == 0)
        continue;
      for (int v = std::max(0, y - kTextReach); v <= std::min(withText.height - 1, y + kTextReach); ++v)
        for (int u = std::max(0, x - kTextReach); u <= std::min(withText.width - 1, x + kTextReach); ++u)
          near[withText.Index(u, v)] = true;
    }
  return near;
}

std::vector<bool> NearTextIn(const Moment& moment, const Image& drawn, const fs::path& png) {
  gWithoutText = true;
  const Image without = Draw(moment, png);
  gWithoutText = false;
  if (::testing::Test::HasFatalFailure()) return {};
  return NearText(drawn, without);
}

/// The reference in faded grey; solid differences red, thin ones orange,
/// faint ones away from text magenta, differences within the tolerance dim yellow.
void SaveDifference(const Image& reference, const std::vector<Verdict>& verdicts,
                    const std::vector<bool>& faintAway, const fs::path& png) {
  engine::PixelImage out;
  out.width = reference.width;
  out.height = reference.height;
  out.pixels.resize(verdicts.size());
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const std::size_t i = reference.Index(x, y);
      const float grey =
          0.2f + (reference.rgba[i * 4] + reference.rgba[i * 4 + 1] + reference.rgba[i * 4 + 2]) /
                     (3.f * 255.f) * 0.3f;
      engine::Color c{grey, grey, grey, 1};
      switch (verdicts[i]) {
        case Verdict::Same:
          break;
        case Verdict::WithinTolerance:
          c = faintAway[i] ? engine::Color{1, 0, 1, 1} : engine::Color{0.55f, 0.5f, 0.15f, 1};
          break;
        case Verdict::Thin:
          c = {1, 0.6f, 0, 1};
          break;
        case Verdict::Solid:
          c = {1, 0, 0, 1};
          break;
      }
      out.at(x, out.height - 1 - y) = c;  // PixelImage rows go up
    }
  out.SavePng(png.string());
}

bool Updating() {
  const char* v = std::getenv("ANTWALL_UPDATE_REFERENCE");
  return v && std::string(v) == "1";
}

/// An image of `w` x `h` in one colour, with `paint` applied to its pixels.
Image Filled(int w, int h, std::uint8_t grey, const std::function<void(Image&)>& paint = {}) {
  Image im{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), grey)};
  for (std::size_t i = 3; i < im.rgba.size(); i += 4) im.rgba[i] = 255;
  if (paint) paint(im);
  return im;
}

void Paint(Image& im, int x0, int y0, int x1, int y1, std::uint8_t grey) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (std::size_t c = 0; c < 3; ++c) im.rgba[im.Index(x, y) * 4 + c] = grey;
}

// --- Tests ------------------------------------------------------------------

class ReferenceImages : public ::testing::TestWithParam<Moment> {};

TEST_P(ReferenceImages, TheDrawMatchesTheCommittedImage) {
  const Moment& moment = GetParam();
  const fs::path kept = KeptDir();
  const std::string name = moment.name;
  const fs::path actualPng = kept / (name + "-actual.png");
  const fs::path diffPng = kept / (name + "-difference.png");
  const fs::path reference = fs::path(ANTWALL_REFERENCE_DIR) / (name + ".png");
  fs::remove(diffPng);

  const Image actual = Draw(moment, actualPng);
  ASSERT_FALSE(HasFatalFailure());

  if (Updating()) {
    // Only a look that draws the same twice is worth committing.
    const fs::path againPng = kept / (name + "-again.png");
    const Image again = Draw(moment, againPng);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(actual.rgba == again.rgba)
        << name << ": two draws of the same moment differ: " << actualPng << " and " << againPng;
    fs::copy_file(actualPng, reference, fs::copy_options::overwrite_existing);
    std::printf("wrote %s\n", reference.string().c_str());
    return;
  }

  ASSERT_TRUE(fs::exists(reference)) << reference
                                     << " is missing; scripts/update-reference-images writes it. "
                                     << "This draw: " << actualPng;
  const Image expected = Load(reference);
  ASSERT_TRUE(expected.width == actual.width && expected.height == actual.height)
      << reference << " is " << expected.width << " x " << expected.height << ", the draw " << actual.width
      << " x " << actual.height << ": " << actualPng;
  const std::vector<bool> nearText = NearTextIn(moment, actual, kept / (name + "-without-text.png"));
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<Verdict> verdicts = Classify(expected, actual);
  const Difference d = Summarise(expected, actual, verdicts, nearText);
  if (!d.matches()) {
    SaveDifference(expected, verdicts, FaintAwayFromText(expected, actual, nearText), diffPng);
    char share[32];
    std::snprintf(share, sizeof share, "%.3f %%", d.share * 100);
    FAIL() << name << " does not match " << reference << ": " << d.differing << " pixels (" << share
           << ") differ, at most " << kMaxDifferingShare * 100 << " % may; " << d.solid
           << " of them solid, at most " << kMaxSolid << " may; " << d.awayFromText
           << " away from text differ by more than " << kFaintTolerance << ", at most " << kMaxAwayFromText
           << " may. The draw: " << actualPng
           << "; the difference (red solid, orange thin, magenta faint away from text): " << diffPng
           << ". If the change of look is meant, run scripts/update-reference-images.";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, ReferenceImages, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& p) { return std::string(p.param.name); });

// Nothing a draw reads may hang on the wall clock or on an unseeded
// generator: the same moment drawn twice gives the same pixels.
TEST(ReferenceImagesDraw, TheBattleFrameDrawsTheSameTwice) {
  const fs::path kept = KeptDir();
  const Image first = Draw(kMoments[1], kept / "battle-first.png");
  ASSERT_FALSE(HasFatalFailure());
  const Image second = Draw(kMoments[1], kept / "battle-second.png");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(first.rgba == second.rgba) << kept / "battle-first.png"
                                         << " and " << kept / "battle-second.png";
}

/// While alive, `change` is made to the scene just before each drawn frame.
class ChangedDraws {
 public:
  explicit ChangedDraws(std::function<void(engine::Scene&)> change) { gChangeBeforeDraw = std::move(change); }
  ~ChangedDraws() { gChangeBeforeDraw = nullptr; }
  ChangedDraws(const ChangedDraws&) = delete;
  ChangedDraws& operator=(const ChangedDraws&) = delete;
};

engine::GameObject* Named(engine::Scene& scene, const std::string& name,
                          const engine::Transform* under = nullptr) {
  for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder())
    if (go->name() == name && (!under || go->transform().IsChildOf(*under))) return go;
  return nullptr;
}

/// Every graphic of the canvas object `panel` multiplied by `tint`.
void Tint(engine::Scene& scene, const std::string& panel, engine::Color tint) {
  engine::GameObject* root = Named(scene, panel);
  ASSERT_NE(root, nullptr) << panel;
  for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder())
    if (go == root || go->transform().IsChildOf(root->transform()))
      if (auto* g = go->GetComponent<engine::ui::Graphic>()) g->color = g->color * tint;
}

// What a player sees as a change of the scene fails the comparison, however
// faint: a panel tinted by a tenth, one sprite gone, the insects drawn a
// fifth smaller. Text a pixel off, as another font rasteriser may place it,
// does not.
TEST(ReferenceImagesDraw, AChangedSceneFailsTheComparisonAndTextAPixelOffDoesNot) {
  const engine::Color tint{1, 0.9f, 0.9f, 1};
  struct Case {
    const char* name;
    std::size_t moment;  // into kMoments
    std::function<void(engine::Scene&)> change;
    bool matches;
  };
  const Case cases[] = {
      {"every text of the Main panel a pixel to the right", 0,
       [](engine::Scene& scene) {
         engine::GameObject* panel = Named(scene, "MainPanel");
         ASSERT_NE(panel, nullptr);
         for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder())
           if (go->GetComponent<engine::ui::Text>() && go->transform().IsChildOf(panel->transform())) {
             auto& rt = dynamic_cast<engine::RectTransform&>(go->transform());
             const float f = go->GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
             rt.setAnchoredPosition(rt.anchoredPosition() + engine::Vector2(1 / f, 0));
           }
       },
       true},
      {"the Main panel tinted", 0, [tint](engine::Scene& scene) { Tint(scene, "MainPanel", tint); }, false},
      {"the Win panel tinted", 2, [tint](engine::Scene& scene) { Tint(scene, "WinPanel", tint); }, false},
      {"the Life card's icon hidden", 0,
       [](engine::Scene& scene) {
         engine::GameObject* card = Named(scene, "Life", &Named(scene, "MainPanel")->transform());
         ASSERT_NE(card, nullptr);
         engine::GameObject* icon = Named(scene, "Icon", &card->transform());
         ASSERT_NE(icon, nullptr);
         icon->GetComponent<engine::ui::Image>()->setEnabled(false);
       },
       false},
      {"the smallest kill obstacle's sprite hidden", 1,
       [](engine::Scene& scene) {
         engine::SpriteRenderer* smallest = nullptr;
         for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder())
           if (go->activeInHierarchy() && go->GetComponent<Quenvar::Game::ObstacleKill>())
             if (auto* sprite = go->GetComponent<engine::SpriteRenderer>())
               if (!smallest || sprite->size.x * sprite->size.y < smallest->size.x * smallest->size.y)
                 smallest = sprite;
         ASSERT_NE(smallest, nullptr);
         smallest->setEnabled(false);
       },
       false},
      {"the insects drawn 20 % smaller", 1,
       [](engine::Scene& scene) {
         int n = 0;
         for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder())
           if (go->activeInHierarchy() && go->GetComponent<Quenvar::Game::InsectManager>()) {
             engine::Transform& body = go->transform().GetChild(0);
             body.setLocalScale(body.localScale() * 0.8f);
             ++n;
           }
         ASSERT_GE(n, 2);
       },
       false},
  };
  const fs::path kept = KeptDir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Moment& moment = kMoments[c.moment];
    const Image expected = Load(fs::path(ANTWALL_REFERENCE_DIR) / (std::string(moment.name) + ".png"));
    ChangedDraws changed(c.change);
    const Image actual = Draw(moment, kept / (std::string(moment.name) + "-changed.png"));
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<bool> nearText =
        NearTextIn(moment, actual, kept / (std::string(moment.name) + "-changed-without-text.png"));
    ASSERT_FALSE(HasFatalFailure());
    const Difference d = Summarise(expected, actual, Classify(expected, actual), nearText);
    EXPECT_EQ(d.matches(), c.matches)
        << d.differing << " differing, " << d.solid << " solid, " << d.awayFromText << " away from text";
  }
}

// The tolerance forgives what a font rasteriser changes and nothing a
// player would see as a change of the scene.
TEST(ReferenceImagesDraw, TheToleranceForgivesEdgesAPixelOffButNotAnObjectMoved) {
  // A light bar on a dark ground, in a frame of the draws' size.
  auto bar = [](Image& im) { Paint(im, 100, 100, 110, 130, 220); };
  const Image reference = Filled(kWidth, kHeight, 40, bar);
  struct Case {
    const char* name;
    std::function<void(Image&)> change;
    bool matches;
    bool text = true;  // whether the bar is text (else a sprite or a panel)
  };
  const Case cases[] = {
      {"the same", {}, true},
      {"a tint within the channel tolerance", [](Image& im) { Paint(im, 100, 100, 110, 130, 200); }, true},
      {"the bar a pixel to the right",
       [](Image& im) {
         Paint(im, 100, 100, 101, 130, 40);
         Paint(im, 110, 100, 111, 130, 220);
       },
       true},
      {"edges antialiased",
       [](Image& im) {
         Paint(im, 99, 100, 100, 130, 130);
         Paint(im, 110, 100, 111, 130, 130);
       },
       true},
      {"the bar three pixels to the right",
       [](Image& im) {
         Paint(im, 100, 100, 103, 130, 40);
         Paint(im, 110, 100, 113, 130, 220);
       },
       false},
      {"a 6 x 6 square added", [](Image& im) { Paint(im, 300, 300, 306, 306, 220); }, false},
      {"the bar gone", [](Image& im) { Paint(im, 100, 100, 110, 130, 40); }, false},
      {"the bar recoloured", [](Image& im) { Paint(im, 100, 100, 110, 130, 160); }, false},
      {"a sprite's tint within the faint tolerance", [](Image& im) { Paint(im, 100, 100, 110, 130, 214); },
       true, false},
      {"a sprite's tint within the channel tolerance", [](Image& im) { Paint(im, 100, 100, 110, 130, 200); },
       false, false},
      {"a sprite a pixel to the right",
       [](Image& im) {
         Paint(im, 100, 100, 101, 130, 40);
         Paint(im, 110, 100, 111, 130, 220);
       },
       true, false},
      {"a sprite's edges antialiased",
       [](Image& im) {
         Paint(im, 99, 100, 100, 130, 130);
         Paint(im, 110, 100, 111, 130, 130);
       },
       false, false},
      {"thin lines over 0.4 % of the frame",
       [](Image& im) {
         for (int y = 400; y < 403; y += 2) Paint(im, 0, y, kWidth, y + 1, 220);
         Paint(im, 0, 600, kWidth, 601, 220);
         for (int x = 0; x < kWidth; x += 2) Paint(im, x, 700, x + 1, 701, 220);
         Paint(im, 10, 0, 11, kHeight, 220);
         Paint(im, 20, 0, 21, kHeight, 220);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image changed = Filled(kWidth, kHeight, 40, bar);
    if (c.change) c.change(changed);
    const std::vector<bool> nearText(reference.rgba.size() / 4, c.text);
    const Difference d = Summarise(reference, changed, Classify(reference, changed), nearText);
    EXPECT_EQ(d.matches(), c.matches)
        << d.differing << " differing, " << d.solid << " solid, " << d.awayFromText << " away from text";
  }
}

// One look: the window with a GPU draws through SDL's renderer, the
// offscreen target (and a window without one) through the engine's loops;
// both show the same game, within the references' share of differing
// pixels and of solid ones. The faint limit away from text guards the
// committed look of the loops; SDL maps and scales textures its own way
// (affine, its own filtering), so its texels stray faintly everywhere.
TEST_P(ReferenceImages, SdlsRendererDrawsWhatTheEngineLoopsDraw) {
  const Moment& moment = GetParam();
  const fs::path kept = KeptDir();
  const std::string name = moment.name;
  const Image loops = Draw(moment, kept / (name + "-loops.png"));
  ASSERT_FALSE(HasFatalFailure());
  drawing = engine::RenderSystem::Drawing::SdlRenderer;
  const Image sdl = Draw(moment, kept / (name + "-sdl.png"));
  drawing = engine::RenderSystem::Drawing::EngineLoops;
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<Verdict> verdicts = Classify(loops, sdl);
  const Difference d = Summarise(loops, sdl, verdicts, std::vector<bool>(verdicts.size(), true));
  if (d.share > kMaxDifferingShare || d.solid > kMaxSolid) {
    const fs::path diffPng = kept / (name + "-sdl-difference.png");
    SaveDifference(loops, verdicts, std::vector<bool>(verdicts.size(), false), diffPng);
    FAIL() << name << ": SDL's renderer and the engine's loops differ in " << d.differing << " pixels ("
           << d.share * 100 << " %, at most " << kMaxDifferingShare * 100 << " % may), " << d.solid
           << " solid (at most " << kMaxSolid << "): " << kept / (name + "-loops.png") << ", "
           << kept / (name + "-sdl.png") << ", " << diffPng;
  }
}

}  // namespace
