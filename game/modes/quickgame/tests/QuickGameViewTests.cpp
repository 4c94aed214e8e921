// The quick game's small views on engine components: the recent-match view; and the configuration's
// two quick-match overlay queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "game/modes/quickgame/RecentMatchPlayedView.h"

namespace VNT::Modes {
namespace {

class QuickGameViewTest : public ::testing::Test {
 protected:
  QuickGameViewTest() {
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  // Puts a component on a fresh object under the shared root, with a RectTransform first as for
  // any UI element.
  template <class T>
  std::shared_ptr<T> Ui(const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>();
  }

  // Declared before root, so the engine exists before the first object is created and is destroyed
  // after it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
};

TEST_F(QuickGameViewTest, ARecentMatchViewShowsTheMatchFromTheFranchiseOrOnlyItsNoMatchGroup) {
  auto view = Ui<RecentMatchPlayedView>("Recent");
  auto cell = Ui<MatchCalendarPastCell>("Cell");
  auto match = Ui<VNT::Match::MatchBindableView>("Match");
  auto franchise = Ui<Account::FranchiseBindableView>("Franchise");
  auto withMatch = Ui<Engine::CanvasGroup>("WithMatch");
  auto noMatch = Ui<Engine::CanvasGroup>("NoMatch");
  // The cell and the view take plain pointers, so the shared pointers above have to stay in scope
  // until the last check.
  cell->_matchBindableView = match.get();
  cell->_franchiseBindableView = franchise.get();
  view->_pastMatchCell = cell.get();
  view->_matchCanvasGroup = withMatch.get();
  view->_noMatchCanvasGroup = noMatch.get();

  auto side = [](std::int64_t id) {
    auto f = std::make_shared<Account::FranchiseViewModel>();
    f->id = id;
    return f;
  };
  auto model = std::make_shared<VNT::Match::MatchViewModel>();
  // The match carries both the ids and the franchise models, and the two must agree: the ids tell
  // which side 42 is on, and the model of the other side is the one shown.
  model->homeFranchiseId = 15;
  model->awayFranchiseId = 42;
  model->homeFranchise = side(15);
  model->awayFranchise = side(42);

  // 42 equals awayFranchiseId, so the opponent to show is franchise 15 on the home side.
  view->Configure(42, model);
  EXPECT_EQ(withMatch->alpha(), 1.0f);
  EXPECT_EQ(noMatch->alpha(), 0.0f);
  EXPECT_EQ(match->model, model);
  EXPECT_EQ(franchise->model, model->homeFranchise) << "seen from franchise 42, the away side: its opponent is the home side";

  // Without a match just the two groups swap. The old match stays bound behind the hidden group,
  // so the cell's model is no sign that there is a match to show.
  view->Configure(42, nullptr);
  EXPECT_EQ(withMatch->alpha(), 0.0f);
  EXPECT_EQ(noMatch->alpha(), 1.0f);
  EXPECT_EQ(match->model, model) << "the cell is left as it was";
}

// The watch path plays the match, whose replay hands over to its own report (a report of the queue's
// would show it a second time); the skip path only the report of the quick game just played.
TEST(QuickMatchQueues, TheConfigurationHoldsTheWatchAndSkipQueues) {
  // The content path and both type registrations come before Load, which needs them to find the
  // asset and build its objects. The directory is a macro the build has to define, and the assets
  // are the configuration's own, so editing either queue can break this test.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  VNT::Match::RegisterMatchOverlayAssetTypes();
  // The cast gives null for an asset of another type as well as for a null result, so the
  // assertion below must stop the test before either pointer is used.
  auto watch = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("OverlayCollection.quickmatch"));
  auto skip = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("OverlayCollection.quickmatch_skip"));
  ASSERT_TRUE(watch && skip);
  EXPECT_EQ(watch->identifier, "quickmatch");
  EXPECT_EQ(skip->identifier, "quickmatch_skip");
  // The size is asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(watch->GetAll().size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<VNT::Match::QuickMatchExperienceOverlayDefinition>(watch->GetAll()[0]));
  ASSERT_EQ(skip->GetAll().size(), 1u);
  auto report = std::dynamic_pointer_cast<VNT::Match::MatchReportOverlayDefinition>(skip->GetAll()[0]);
  ASSERT_TRUE(report);
  // The mode on the report definition ties the skip queue to quick games; without the right value
  // it could report on a match of another mode.
  EXPECT_EQ(report->_matchMode, MatchMode::QuickGame);
}

}  // namespace
}  // namespace VNT::Modes
