// The Home grid's first appear: the tab screen hides the tiles, the grid's appear brings them in
// one after another and leaves opaque tiles as they are.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/leagues/screens/presentation/MatchTiles.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"

namespace VNT::Leagues {
namespace {

// Checks the appear animation of a grid of three tiles by moving its tween to chosen times instead
// of advancing the engine. The fixture builds the grid on an inactive root, hands it the tiles and
// then activates it. The tiles start opaque, so a test that wants the reveal hides them before it
// generates the appear.
class HomeGridTest : public ::testing::Test {
 protected:
  HomeGridTest() {
    root = Engine::GameObject::Create("MainTabHome");
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
    grid = root->AddComponent<DashboardGridViewController>();
    for (int i = 0; i < 3; ++i) {
      auto tile = UI::Templates::Part("Tile", root.get());
      groups.push_back(tile->AddComponent<Engine::CanvasGroup>());
      tiles.push_back(tile.get());
    }
    // The grid gets plain pointers; the tiles are children of the root.
    TileParts::GiveGridAnimations(*grid, tiles);
    root->SetActive(true);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<DashboardGridViewController> grid;
  std::vector<Engine::GameObject*> tiles;
  std::vector<std::shared_ptr<Engine::CanvasGroup>> groups;
};

// Starts fall at 0, 0.05 and 0.1 s, so the third tile ends at 0.1 + 0.2 = 0.3 s.
TEST_F(HomeGridTest, TheFirstAppearRevealsTheHiddenTilesOneAfterAnother) {
  for (const auto& group : groups) group->SetAlpha(0);
  auto appear = grid->GenerateAppear();
  EXPECT_FLOAT_EQ(appear.Duration(), 0.3f) << "0.2 s each, 0.05 s apart";
  appear.Goto(0.1f);
  EXPECT_GT(groups[0]->alpha(), 0.0f);
  EXPECT_LT(groups[0]->alpha(), 1.0f);
  EXPECT_EQ(groups[2]->alpha(), 0.0f) << "the last tile starts at 0.1 s";
  appear.Complete();
  for (const auto& group : groups) EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(HomeGridTest, AnAppearOfOpaqueTilesAndTheDisappearChangeNothing) {
  auto appear = grid->GenerateAppear();
  // The first tile would be partly transparent here if the appear restarted it from zero.
  appear.Goto(0.05f);
  for (const auto& group : groups) EXPECT_EQ(group->alpha(), 1.0f);
  appear.Complete();
  auto disappear = grid->GenerateDisappear();
  disappear.Complete();
  for (const auto& group : groups) EXPECT_EQ(group->alpha(), 1.0f);
}

}  // namespace
}  // namespace VNT::Leagues
