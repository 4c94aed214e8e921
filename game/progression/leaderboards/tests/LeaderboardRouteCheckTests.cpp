// The route check of the leaderboard screen: the main router, holding the link the leaderboards'
// template registration added, opens the screen for its view type from its template; it loads the
// season board, lays its rows out in the list's view with their ranks and names, pins the own row,
// and keeps the own row hidden and the list empty for a board without entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/progression/leaderboards/bootstrap/LeaderboardsModule.h"
#include "game/progression/leaderboards/presentation/LeaderboardScreens.h"
#include "game/progression/leaderboards/presentation/LeaderboardTemplates.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Leaderboards {
namespace {

using Peer = Orvex::CollectionView::CollectionViewTestPeer;

// Answers every load with the rows it holds and the own row.
struct BoardPresenter final : ILeaderboardPresenter {
  // Ids in the order asked, which shows both the board chosen and how often it was loaded.
  std::vector<std::int64_t> loaded;
  LeaderboardEntryViewModelList rows;
  LeaderboardEntryViewModelPtr own;
  // Shares ownership of the view until Unbind releases it.
  std::shared_ptr<ILeaderboardView> view;
  void Bind(std::shared_ptr<ILeaderboardView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  // Answers the view before it returns, so the rows are there as soon as the load is called. The
  // id is recorded even when no view is bound.
  Engine::Task<void> LoadDataAsync(std::int64_t id) override {
    loaded.push_back(id);
    // Without rows the own row is not passed on either, even if one is set.
    if (view && rows.empty()) view->DidLoadNoData();
    else if (view) view->DidLoadData(rows, own);
    return Engine::CompletedTask();
  }
};

// All numbers follow from the rank: rank 3 gives id 1003, score 997, franchise 603 and user 503.
// The score falls as the rank number rises, as on a real board.
LeaderboardEntryViewModelPtr Row(std::int32_t rank, const char* franchise, bool own = false) {
  auto row = std::make_shared<LeaderboardEntryViewModel>();
  row->id = 1000 + rank, row->rank = rank, row->score = 1000.0 - rank, row->isOwnLeaderboardEntry = own;
  row->franchise = std::make_shared<Account::FranchiseViewModel>();
  row->franchise->id = 600 + rank;
  row->franchise->name = franchise;
  row->user = std::make_shared<Account::UserViewModel>();
  row->user->id = 500 + rank;
  return row;
}

// Builds a small scene with a canvas, a navigation controller and a router, and lets the real
// module add its route and template. The presenter alone is replaced, so the tests decide which
// rows arrive.
class LeaderboardRouteCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one shared instance, so it is emptied before the set-up and again in
    // TearDown to keep tests apart.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    auto boards = std::make_shared<LeaderboardDefinitionCollection>();
    auto season = std::make_shared<LeaderboardDefinition>();
    season->id = 1;
    boards->definitions() = {season};
    container.RegisterSingleton<ILeaderboardDefinitionCollection>(boards);
    // The tests read what this presenter recorded, so it has to be the one the view gets, also
    // after the module has registered its own parts.
    container.RegisterSingleton<ILeaderboardPresenter>(presenter);
    // The added links are shared between tests too, and the router below takes whatever is in that
    // list.
    VNT::UI::Templates::ClearMainLinks();
    // What the leaderboards' module entry does at start.
    LeaderboardsModule module;
    module.RegisterPresentation(container);
    module.RegisterTemplates();

    canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    // Stays inactive until SetTemplate has given the controller its view. The router is handled
    // the same way around SetParts.
    navigationObject->SetActive(false);
    auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    // As large as the screen: the rows are the settings' 96 high.
    view->SetSizeDelta({600, 1000});
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(view, nullptr, {}, true);
    navigationObject->SetActive(true);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // Copies the links added so far, so RegisterTemplates has to run before this loop.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    engine.RunFrames(1);
  }
  // The scene goes first, while the assets and the container its components may use are still
  // there. The canvas is null if SetUp did not get that far.
  void TearDown() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Goes through the router as the game does and returns the view on top, or null when no screen
  // opened or it has no LeaderboardView. The scene owns the view, so the pointer is good only as
  // long as the screen exists.
  LeaderboardView* Open() {
    router->RouteToViewType(Engine::TypeOf<ILeaderboardView>(), nullptr, {});
    // The wait is bounded, so a route that opens nothing ends in a null result here and not in a
    // hang.
    engine.RunUntil([&] { return !navigation->allViewControllers().empty(); }, 100);
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    if (!top) return nullptr;
    EXPECT_EQ(top->GetGameObject()->Name(), kLeaderboardTemplate);
    auto* view = top->GetGameObject()->GetComponent<LeaderboardView>().get();
    if (view && view->collectionView.get()) {
      EXPECT_TRUE(engine.PumpUntil([&] {
        // Each check runs a frame first, because the list works off its updates as frames pass.
        engine.RunFrames(1);
        return !Peer::Busy(*view->collectionView.get());
      }));
      engine.RunFrames(15);
    }
    return view;
  }

  // Declared first and so destroyed last, after the scene pointers below have been released.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<BoardPresenter> presenter = std::make_shared<BoardPresenter>();
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

std::string TextUnder(Engine::GameObject& object, const char* path) {
  Engine::GameObject* at = &object;
  std::string rest = path;
  while (at && !rest.empty()) {
    const auto slash = rest.find('/');
    const std::string name = rest.substr(0, slash);
    Engine::GameObject* next = nullptr;
    // There is no early exit, so among children of the same name the last one is taken.
    for (const auto& child : at->Children())
      if (child->Name() == name) next = child.get();
    at = next;
    // The last name has no slash after it, and the empty rest ends the loop.
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
  }
  auto text = at ? at->GetComponent<Orvex::UI::UITextView>() : nullptr;
  return text ? text->text() : "<none>";
}

TEST_F(LeaderboardRouteCheckTest, TheSeasonBoardOpensFromItsTemplateWithItsRowsInViewAndTheOwnRowPinned) {
  // Checked before opening, so that a missing link is told apart from a screen that failed to
  // open.
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<ILeaderboardView>())) << "no route to the leaderboard screen";
  presenter->rows = {Row(1, "Comets"), Row(2, "Hawks", true), Row(3, "Bears")};
  // The own row is the same object as the second row, so Hawks must show both in the list and in
  // the pinned cell.
  presenter->own = presenter->rows[1];
  auto* view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(presenter->loaded, (std::vector<std::int64_t>{1})) << "the season board, once";
  auto* list = view->collectionView.get();
  ASSERT_TRUE(list);
  // Corner 0 is the lower end and corner 2 the upper one. Each cell has to lie between them, with
  // half a unit allowed for rounding, and have some width.
  const auto corners = Engine::RectTransform::Of(list->GetGameObject())->GetWorldCorners();
  std::vector<std::string> shown;
  for (const auto& path : Peer::BoundPaths(*list)) {
    auto cell = Peer::Bound(*list, path);
    ASSERT_TRUE(cell);
    const auto rect = Engine::RectTransform::Of(cell->GetGameObject())->GetWorldCorners();
    EXPECT_TRUE(rect[0].y >= corners[0].y - 0.5f && rect[2].y <= corners[2].y + 0.5f && rect[2].x - rect[0].x > 0)
        << "row " << path.row << " lies outside the list's view";
    shown.push_back(TextUnder(*cell->GetGameObject(), "Franchise/Name") + " " + TextUnder(*cell->GetGameObject(), "Entry/Score"));
  }
  // The order in which the cells are bound does not matter here, so the texts are sorted, which
  // puts them in alphabetical order.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"Bears 997", "Comets 999", "Hawks 998"}));
  // Leaves the own row time to reach its final alpha, which is then compared exactly.
  engine.Advance(0.5);
  EXPECT_EQ(view->_ownEntryCanvasGroup.get()->alpha(), 1.0f) << "the own row shows";
  EXPECT_EQ(TextUnder(*view->leaderboardCollectionViewTierCell.get()->GetGameObject(), "Franchise/Name"), "Hawks");
}

// The presenter starts without rows, so it answers the load with DidLoadNoData.
TEST_F(LeaderboardRouteCheckTest, ABoardWithoutEntriesKeepsItsListEmptyAndTheOwnRowHidden) {
  auto* view = Open();
  ASSERT_TRUE(view);
  // Shows that the board was really asked for, as a screen that loaded nothing would also have an
  // empty list.
  EXPECT_EQ(presenter->loaded.size(), 1u);
  EXPECT_TRUE(Peer::BoundPaths(*view->collectionView.get()).empty());
  engine.Advance(0.5);
  EXPECT_EQ(view->_ownEntryCanvasGroup.get()->alpha(), 0.0f);
}

}  // namespace
}  // namespace VNT::Leaderboards
