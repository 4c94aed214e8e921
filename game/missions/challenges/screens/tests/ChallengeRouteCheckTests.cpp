// The route check of the challenge screens: the main router, holding the link the challenge
// screens' template registration added, is asked for the view types the challenge tile and the
// presenters route to. The overview and the group screen must open from their templates with
// their data asked for; the solve screen with its requirements overlay, and the player picker over
// it with its cards in view.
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
#include "engine/ui/reader/ScreenReader.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/presentation/tests/NavigationCanvas.h"
#include "framework/ui/components/UITextView.h"
#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"
#include "game/missions/challenges/screens/ChallengePlayerSelectScreen.h"
#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"
#include "game/missions/challenges/screens/ChallengeScreenTemplates.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"
#include "game/missions/challenges/screens/bootstrap/ChallengeScreensModule.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Missions {
namespace {

// Counts the overview's loads and does nothing else. It never answers the view with data, so what
// the overview case finds on screen comes from the template alone.
struct LoadingPresenter final : IChallengeOverviewPresenter {
  int loads = 0;
  void Bind(std::shared_ptr<IChallengeOverViewView>) override {}
  void Unbind() override {}
  void DidSelectChallenge(UserChallengeViewModelPtr) override {}
  Engine::Task<void> LoadDataAsync() override {
    // Counted before the finished task goes back, so the number is of calls made, and a second
    // request raises it even if the first is long done.
    ++loads;
    return Engine::CompletedTask();
  }
};

// Keeps the view it is bound to, for a case to show a group on it.
struct GroupPresenter final : IChallengeGroupPresenter {
  // Grows by one per load in call order, so the size shows a repeated request and the front shows
  // which challenge was routed.
  std::vector<UserChallengeViewModelPtr> loaded;
  std::shared_ptr<IChallengeGroupView> view;
  void Bind(std::shared_ptr<IChallengeGroupView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  void DidSelectChallenge(UserChallengeViewModelPtr) override {}
  // Records the model but does not call the view. The group case calls DidLoadData itself later,
  // which lets it choose the moment the rows arrive.
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) override {
    loaded.push_back(std::move(model));
    return Engine::CompletedTask();
  }
  Engine::Task<void> ClaimAsync(UserChallengeViewModelPtr) override { return Engine::CompletedTask(); }
};

// Records loads and slot picks, and answers neither. The slots the solve case counts are therefore
// laid out by the screen from the routed challenge, not from a squad handed over here.
struct SolvePresenter final : IChallengeSolvePresenter {
  std::vector<UserChallengeViewModelPtr> loaded;
  std::shared_ptr<IChallengeSolveView> view;
  void Bind(std::shared_ptr<IChallengeSolveView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) override {
    loaded.push_back(std::move(model));
    return Engine::CompletedTask();
  }
  Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr) override { return Engine::CompletedTask(); }
  Engine::Task<void> ClaimAsync(UserChallengeViewModelPtr) override { return Engine::CompletedTask(); }
  Engine::Task<void> ClearAllPlayersAsync(UserChallengeViewModelPtr) override { return Engine::CompletedTask(); }
  // Keeps the slot's index and drops the challenge and the filter. The index counts from zero: the
  // last slot of a board of five is recorded as 4.
  void DidTapSelectPlayer(UserChallengeViewModelPtr, std::int32_t slotIndex, Players::PlayerFilterViewModelPtr) override {
    picked.push_back(slotIndex);
  }
  Engine::Task<void> AutoFillAsync(UserChallengeViewModelPtr) override { return Engine::CompletedTask(); }
  std::vector<std::int32_t> picked;
};

// Serves the overlay that sits inside the solve screen. One instance lives for the whole test, so
// a case that opens the solve screen twice has to empty the list in between.
struct RequirementsPresenter final : IChallengeRequirementsPresenter {
  std::vector<UserChallengeViewModelPtr> loaded;
  void Bind(std::shared_ptr<IChallengeRequirementsView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) override {
    loaded.push_back(std::move(model));
    return Engine::CompletedTask();
  }
};

// Loads the cards it was given into the picker's list.
struct PickerPresenter final : IChallengePlayerSelectPresenter {
  // Handed over as it stands when the load runs, so a case fills it before routing to the picker;
  // cards added later would not reach the list.
  std::vector<Players::UserPlayerViewModelPtr> players;
  std::vector<std::int32_t> loadedSlots;
  std::shared_ptr<IChallengePlayerSelectView> view;
  void Bind(std::shared_ptr<IChallengePlayerSelectView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr, std::int32_t slotIndex, Players::PlayerFilterViewModelPtr) override {
    loadedSlots.push_back(slotIndex);
    // The view gets its cards inside the call, before the task is returned. Without a bound view
    // the slot is still recorded and the cards are skipped.
    if (view) view->DidLoadData(players);
    return Engine::CompletedTask();
  }
  Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr, std::int64_t, std::int64_t, std::int32_t) override {
    return Engine::CompletedTask();
  }
};

// A part's rect in world space: bottom-left and top-right corners.
struct Box {
  float x0, y0, x1, y1;
  bool Holds(const Box& inner) const {
    // Half a unit of slack per edge for rounding in layout. With an outer left edge at 100, an
    // inner one at 99.6 passes and one at 99.4 fails. A box without width or height can pass too,
    // which is why the cases check a cell's extent separately.
    constexpr float kHair = 0.5f;
    return inner.x0 >= x0 - kHair && inner.y0 >= y0 - kHair && inner.x1 <= x1 + kHair && inner.y1 <= y1 + kHair;
  }
};
Box BoxOf(Engine::GameObject* part) {
  // Corners 0 and 2 lie diagonally opposite; two neighbouring ones would give a box with no width
  // or no height. The pair bounds the part as long as it is not rotated.
  const auto corners = Engine::RectTransform::Of(part)->GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Neither keeps nor calls its listeners, so nothing that waits on this ticker changes a screen
// while the cases run frames and measure.
class NoTicks final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

class ChallengeRouteCheckTest : public ::testing::Test {
 protected:
  // The order matters: the container is filled first, then the templates add their links, then the
  // navigation canvas is made, and last the router is given both links and navigation.
  void SetUp() override {
    // Fixed before the canvas exists, so the rects that the cases compare are laid out for the
    // same size on every run.
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one shared instance for the process, so registrations left by an earlier
    // test would otherwise still be there.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicks>());
    // These are the fixture's own objects, registered under their interfaces. A screen that
    // resolves its presenter here works with the same instance whose records the cases read.
    container.RegisterSingleton<IChallengeOverviewPresenter>(presenter);
    container.RegisterSingleton<IChallengeGroupPresenter>(group);
    container.RegisterSingleton<IChallengeSolvePresenter>(solve);
    container.RegisterSingleton<IChallengeRequirementsPresenter>(requirements);
    container.RegisterSingleton<IChallengePlayerSelectPresenter>(picker);
    // Emptied before the module registers, since every link in the main list is handed to the
    // router below and a leftover one would become a route here as well.
    VNT::UI::Templates::ClearMainLinks();
    // What the challenge screens' module entry does at start.
    ChallengeScreensModule module;
    module.RegisterPresentation(container);
    // Has to come before the loop over the added links; run later, it would leave the router's
    // collection without the challenge screens.
    module.RegisterTemplates();

    // Also fills in canvas, which is null until this call and is the router object's parent on the
    // next line.
    navigation = Orvex::Presentation::Testing::MakeNavigationCanvas(canvas);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    // Kept inactive until SetParts has run, so the router becomes active with its links and
    // navigation already in place.
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // Read once, into a collection of this router's own. A link added to the main list after this
    // point does not get into it.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    // Gives the newly activated router a frame before a case asks it for a route.
    engine.RunFrames(1);
  }
  void TearDown() override {
    // The screens go first and at once, while the presenters, templates and screen size they were
    // built with are still set up. The check covers a SetUp that ended before the canvas was made.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Declared first, so it is built before the other members and destroyed after them; the shared
  // pointers to engine objects below are released while the harness still exists.
  Engine::Testing::EngineHarness engine;
  // GoogleTest builds a new fixture for every test, so the presenters' counts and lists start
  // empty without a reset in SetUp.
  std::shared_ptr<LoadingPresenter> presenter = std::make_shared<LoadingPresenter>();
  std::shared_ptr<GroupPresenter> group = std::make_shared<GroupPresenter>();
  std::shared_ptr<SolvePresenter> solve = std::make_shared<SolvePresenter>();
  std::shared_ptr<RequirementsPresenter> requirements = std::make_shared<RequirementsPresenter>();
  std::shared_ptr<PickerPresenter> picker = std::make_shared<PickerPresenter>();
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

TEST_F(ChallengeRouteCheckTest, TheOverviewOpensFromItsTemplateAndLoads) {
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<IChallengeOverViewView>())) << "no route to the challenge overview";
  // Routed without parameters, unlike the other screens here, which take their challenge from the
  // dictionary.
  router->RouteToViewType(Engine::TypeOf<IChallengeOverViewView>(), nullptr, {});
  // The wait's own result is not looked at; if no screen arrives within the limit, the check on
  // top below has to stop the case before top is used.
  engine.RunUntil([&] { return !navigation->allViewControllers().empty(); }, 100);
  engine.RunFrames(10);
  auto top = navigation->topViewController();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetGameObject()->Name(), kChallengeOverviewTemplate);
  auto view = top->GetGameObject()->GetComponent<ChallengeOverViewView>();
  ASSERT_TRUE(view);
  // These references are wired in the template, not set by the case, so a null one means the
  // template does not link that part.
  EXPECT_TRUE(view->_sectionTabBarView.get() && view->_challengeBaseOverviewSectionTemplate.get() &&
              view->_challengeRepeatableOverviewSectionTemplate.get())
      << "the tabs and both section templates are the template's";
  // Exactly one: this fails when the screen never loads, and also when appearing triggers a second
  // load on top of the first.
  EXPECT_EQ(presenter->loads, 1) << "the overview asks for its challenges once";
}

// A group challenge's row routes to the group screen with the challenge, which it loads; once shown,
// a row per member in view, each with its status, as the screen reader reads them.
TEST_F(ChallengeRouteCheckTest, TheGroupScreenOpensFromItsTemplateOnTheRoutedChallengeWithItsMembersInView) {
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<IChallengeGroupView>())) << "no route to the group screen";
  auto challenge = std::make_shared<UserChallengeViewModel>();
  // Gives the user's mission and its content the same id. The group itself is 340 with group id 0,
  // and its members 341 to 343 carry 340 as their group id, which ties them to it.
  const auto mission = [](std::int64_t id, std::int64_t group, bool isGroup) {
    auto made = std::make_shared<UserMissionViewModel>();
    made->id = id;
    made->content = std::make_shared<MissionViewModel>();
    made->content->id = id;
    made->content->threshold = 1;
    made->content->groupMissionId = group;
    made->content->isGroup = isGroup;
    return made;
  };
  challenge->mission = mission(340, 0, true);
  for (std::int64_t id : {341, 342, 343}) {
    auto member = std::make_shared<UserChallengeViewModel>();
    member->mission = mission(id, 340, false);
    // True for the second member alone. In list order that is row 1, so the rows are expected to
    // read to do, in progress, to do.
    member->hasProgress = id == 342;
    challenge->challenges.push_back(member);
  }
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("challenge", Orvex::Core::Value(challenge));
  router->RouteToViewType(Engine::TypeOf<IChallengeGroupView>(), parameters, {});
  engine.RunUntil([&] { return !navigation->allViewControllers().empty(); }, 100);
  engine.RunFrames(10);
  auto top = navigation->topViewController();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetGameObject()->Name(), kChallengeGroupTemplate);
  // Stops the case here on a wrong count, because front() on an empty vector is undefined.
  ASSERT_EQ(group->loaded.size(), 1u) << "the group screen asks for its challenge once";
  // Compares pointers, not contents: the screen must pass on the very object that was put in the
  // parameters.
  EXPECT_EQ(group->loaded.front(), challenge);

  // The group shown once the screen settled, its list's cell pools long filled (as a load answers
  // after the push's frames).
  auto view = top->GetGameObject()->GetComponent<ChallengeGroupView>();
  // group->view is set when the screen binds its presenter, and the case calls through it below,
  // so a screen that never bound must stop here.
  ASSERT_TRUE(view && view->collectionView && group->view);
  auto* list = view->collectionView.get();
  // Runs a frame for each poll, since the list needs frames to finish its work; a poll without one
  // could go on seeing the same busy list.
  const auto settle = [&] {
    return engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !Orvex::CollectionView::CollectionViewTestPeer::Busy(*list);
    });
  };
  ASSERT_TRUE(settle());
  engine.RunFrames(2);
  // Called by the case because the presenter's load left the view unanswered. The list is idle at
  // this point, and the next settle waits for the rows this brings.
  group->view->DidLoadData(challenge);
  ASSERT_TRUE(settle());
  engine.RunFrames(2);
  const auto viewport = BoxOf(list->GetGameObject());
  const auto paths = Orvex::CollectionView::CollectionViewTestPeer::BoundPaths(*list);
  // Stops on a mismatch, since with no bound rows the loop below would run zero times and pass
  // without checking a thing.
  ASSERT_EQ(paths.size(), challenge->challenges.size()) << "a row per member";
  for (const auto& path : paths) {
    SCOPED_TRACE(path.row);
    // A bound cell of another class casts to null and fails the check on the next line.
    auto cell = std::dynamic_pointer_cast<ChallengeCollectionViewCell>(Orvex::CollectionView::CollectionViewTestPeer::Bound(*list, path));
    ASSERT_TRUE(cell);
    const auto rect = BoxOf(cell->GetGameObject());
    // Checked apart from the viewport, because a cell flattened to zero height would still lie
    // inside it.
    EXPECT_GT(rect.y1 - rect.y0, 0);
    EXPECT_TRUE(viewport.Holds(rect)) << rect.x0 << "," << rect.y0 << " " << rect.x1 << "," << rect.y1 << " lies outside the list's viewport";
    auto* status = cell->GetGameObject()->GetComponentInChildren<Orvex::UI::UITextView>().get();
    ASSERT_TRUE(status);
    // The key, shown without a translation here.
    EXPECT_NE(status->text().find(path.row == 1 ? "'Challenge_InProgress'" : "'Challenge_Todo'"), std::string::npos) << status->text();
  }
  // What the player sees of it, as the screen reader reads it.
  const auto text = Engine::Reader::ToText(Engine::Reader::Read({{kChallengeGroupTemplate, top->GetGameObject()->SharedAs<Engine::GameObject>()}}));
  // The match ends before the total, so it pins that three rows are read out and leaves the number
  // after "of" open.
  EXPECT_NE(text.find("list List 3 of "), std::string::npos) << text;
}

// A single challenge's open routes to the solve screen with the challenge: its board shows as many
// slots as the challenge takes (a second row past six), it loads the challenge's squad, and a
// slot's button asks for a player for that slot.
TEST_F(ChallengeRouteCheckTest, TheSolveScreenOpensFromItsTemplateWithTheChallengesSlots) {
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<IChallengeSolveView>())) << "no route to the solve screen";
  // slots is the challenge's entity count; top and bottom are the numbers of active slots expected
  // in the two rows.
  struct Case {
    std::int32_t slots, top, bottom;
  };
  // Five fit in one row, so the bottom row stays empty. Eight are past six and are split into 4
  // and 4 rather than filling the top row first.
  for (const Case c : {Case{5, 5, 0}, Case{8, 4, 4}}) {
    SCOPED_TRACE(c.slots);
    // Both passes share one presenter, so without this the second pass would find two loads and
    // two picks.
    solve->loaded.clear();
    solve->picked.clear();
    auto challenge = std::make_shared<UserChallengeViewModel>();
    challenge->challenge = std::make_shared<ChallengeViewModel>();
    challenge->challenge->entityCount = c.slots;
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set("challenge", Orvex::Core::Value(challenge));
    router->RouteToViewType(Engine::TypeOf<IChallengeSolveView>(), parameters, {});
    // Ends as soon as a screen is on the stack, which relies on the previous pass having removed
    // its own; otherwise the old screen would be taken for the new one.
    engine.RunUntil([&] { return !navigation->allViewControllers().empty(); }, 100);
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetGameObject()->Name(), kChallengeSolveTemplate);
    ASSERT_EQ(solve->loaded.size(), 1u) << "the solve screen asks for its challenge's squad once";
    EXPECT_EQ(solve->loaded.front(), challenge);
    auto view = top->GetGameObject()->GetComponent<ChallengeSolveView>();
    ASSERT_TRUE(view);
    // Counts a slot when its reference is set and it is active together with all its parents, so
    // slots under a hidden row count as zero even if they are active themselves.
    const auto shown = [](const auto& slots) {
      std::int32_t count = 0;
      for (const auto& slot : slots) count += slot.get() && slot.get()->GetGameObject()->ActiveInHierarchy() ? 1 : 0;
      return count;
    };
    // Exactly 1, so a board still fading in after the ten frames fails too.
    EXPECT_EQ(view->slotContainerCanvasGroup.get()->alpha(), 1.0f) << "the board shows";
    EXPECT_EQ(shown(view->_topSlots), c.top);
    EXPECT_EQ(shown(view->_bottomSlots), c.bottom);
    // Presses the last slot, indexed from zero across both rows: 4 in the top row for five slots,
    // 7 in the bottom row for eight.
    view->SlotAt(c.slots - 1)->selectButton.get()->onClick.Raise();
    EXPECT_EQ(solve->picked, (std::vector<std::int32_t>{c.slots - 1}));
    // The requirements overlay above the board loaded the routed challenge.
    ASSERT_TRUE(view->GetGameObject()->GetComponentInChildren<ChallengeRequirementsViewController>());
    // Compares the whole list, so it holds when the overlay loaded once and with the same
    // challenge object as the board.
    EXPECT_EQ(requirements->loaded, (std::vector<UserChallengeViewModelPtr>{challenge}));
    requirements->loaded.clear();
    // Leaves the stack empty for the next pass, whose wait and top screen depend on that.
    navigation->Remove(top, false);
    engine.RunFrames(5);
  }
}

// A slot's pick routes to the player picker with the slot: it opens over the solve screen from its
// template with the slot's candidates in view, while the solve screen's requirements stay in view
// above it.
TEST_F(ChallengeRouteCheckTest, ThePickerOpensOverTheSolveScreenWithItsCardsInViewBelowTheRequirements) {
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<IChallengePlayerSelectView>())) << "no route to the player picker";
  auto challenge = std::make_shared<UserChallengeViewModel>();
  challenge->challenge = std::make_shared<ChallengeViewModel>();
  // Three slots make index 2, used for the pick below, the last valid one.
  challenge->challenge->entityCount = 3;
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("challenge", Orvex::Core::Value(challenge));
  router->RouteToViewType(Engine::TypeOf<IChallengeSolveView>(), parameters, {});
  engine.RunUntil([&] { return !navigation->allViewControllers().empty(); }, 100);
  engine.RunFrames(10);
  auto solveScreen = navigation->topViewController();
  ASSERT_TRUE(solveScreen);
  // Fetched now, while the solve screen is on top. Once the picker opens the top is the picker,
  // and the final checks need this overlay.
  auto overlay = solveScreen->GetGameObject()->GetComponentInChildren<ChallengeRequirementsViewController>();
  ASSERT_TRUE(overlay);

  // Each card's base id matches its content's id, so 5101 goes with 5901. Odd ids become QB and
  // even ones WR, giving two cards of each position.
  for (std::int64_t id : {5101, 5102, 5103, 5104}) {
    auto player = std::make_shared<Players::UserPlayerViewModel>();
    player->id = id;
    player->baseId = id + 800;
    player->content = std::make_shared<Players::PlayerViewModel>();
    player->content->id = id + 800;
    player->content->position = id % 2 ? Players::Player::Position::QB : Players::Player::Position::WR;
    picker->players.push_back(player);
  }
  auto pick = std::make_shared<Orvex::Core::Dictionary>();
  pick->Set("challenge", Orvex::Core::Value(challenge));
  // Stored as std::int32_t, the type in which the presenter receives its slot index; a plain
  // literal would leave the stored type to the overload chosen.
  pick->Set("index", Orvex::Core::Value(std::int32_t{2}));
  router->RouteToViewType(Engine::TypeOf<IChallengePlayerSelectView>(), pick, {});
  // Waits for two screens, since the solve screen stays on the stack beneath the picker. Waiting
  // for a stack that is not empty would end at once.
  engine.RunUntil([&] { return navigation->allViewControllers().size() == 2; }, 100);
  engine.RunFrames(10);
  auto top = navigation->topViewController();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetGameObject()->Name(), kChallengePlayerSelectTemplate);
  EXPECT_EQ(picker->loadedSlots, (std::vector<std::int32_t>{2})) << "the picker loads the slot's candidates once";
  auto view = top->GetGameObject()->GetComponent<ChallengePlayerSelectView>();
  ASSERT_TRUE(view && view->collectionView());
  auto* list = view->collectionView();
  // Unlike in the group case, the presenter has already handed over the cards during the load, so
  // one wait for the list is enough.
  ASSERT_TRUE(engine.PumpUntil([&] {
    engine.RunFrames(1);
    return !Orvex::CollectionView::CollectionViewTestPeer::Busy(*list);
  }));
  engine.RunFrames(2);
  const auto viewport = BoxOf(list->GetGameObject());
  const auto paths = Orvex::CollectionView::CollectionViewTestPeer::BoundPaths(*list);
  EXPECT_EQ(paths.size(), 4u) << "a cell per card";
  for (const auto& path : paths) {
    auto cell = Orvex::CollectionView::CollectionViewTestPeer::Bound(*list, path);
    ASSERT_TRUE(cell);
    const auto rect = BoxOf(cell->GetGameObject());
    // Width is checked here for the same reason as height in the group case: a collapsed cell
    // would still count as inside the viewport.
    EXPECT_GT(rect.x1 - rect.x0, 0) << path.section << "/" << path.row;
    EXPECT_TRUE(viewport.Holds(rect)) << rect.x0 << "," << rect.y0 << " " << rect.x1 << "," << rect.y1 << " in " << viewport.x0 << "," << viewport.y0 << " " << viewport.x1 << "," << viewport.y1 << " cell " << path.section << "/" << path.row << " lies outside the list's viewport";
  }
  // The requirements overlay stays shown over the picker, in a band the picker's parts leave free.
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->rootCanvasGroup()->alpha(), 1.0f);
  const auto band = BoxOf(overlay->GetGameObject());
  // World y grows upwards, so a part leaves the band free when its top edge is at or below the
  // overlay's bottom edge, give or take half a unit. With the band starting at 800, a top at 800.4
  // passes and one at 801 fails.
  for (auto* part : {view->selectPlayerButton.get()->GetGameObject(), list->GetGameObject()})
    EXPECT_LE(BoxOf(part).y1, band.y0 + 0.5f) << part->Name();
}

}  // namespace
}  // namespace VNT::Missions
