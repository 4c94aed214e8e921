// The collection overview: the presenter through a recording view over the real session list
// (order, completed collections, community order, failures, refreshes, taps), the card's choice and
// state, and the view's grid of cards and tiles on real components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/ui/components/UITextView.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/missions/screens/UserMissionCollectionOverview.h"
#include "game/missions/screens/tests/MissionRoutingTestSupport.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using Testing::kNow;
using Strings = std::vector<std::string>;
using Community::CommunityMission;

// Stands in for the remote configuration with one string variable. Tests change `order` directly,
// and the next lookup sees the new text because the address of the member itself is handed out.
class OrderVariable final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::string order = "3,10";
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Name and type must both match; otherwise null says that the variable is not there. The
  // returned pointer is valid for as long as this object lives.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Missions.Order" && type == Engine::TypeOf<std::string>() ? &order : nullptr;
  }
};

// Plays back prepared tasks, one per call and oldest first. Once they run out, each further call
// succeeds with an empty list, so tests that do not care about community missions need no set-up.
class ScriptedCommunity final : public Community::ICommunityMissionGetAllAction {
 public:
  std::vector<Engine::Task<Community::CommunityMissions>> outcomes;
  Engine::Task<Community::CommunityMissions> ProcessAsync() override {
    if (outcomes.empty()) return Engine::Task<Community::CommunityMissions>::FromResult(Community::CommunityMissions{});
    // Copied before the erase, since a reference to the front element would be left dangling by
    // it.
    auto outcome = outcomes.front();
    outcomes.erase(outcomes.begin());
    return outcome;
  }
};

// Turns the cards into one comparable line that keeps the order of collections and of missions
// within them: collection 10 with missions 100 and 101, then 3 with 30, becomes "10:100,101 3:30".
std::string Describe(const MissionCollectionOverviewEntries& entries) {
  std::string text;
  for (const auto& [collection, missions] : entries) {
    text += (text.empty() ? "" : " ") + std::to_string(collection->id) + ":";
    for (std::size_t i = 0; i < missions.size(); ++i) text += (i ? "," : "") + std::to_string(missions[i]->id);
  }
  return text;
}

// Each callback adds one line to the log, so a single comparison checks what the presenter
// reported, how often and in which order. The log is borrowed and must outlive the view.
class RecordingView final : public IUserMissionCollectionOverviewView {
 public:
  explicit RecordingView(Strings* log) : log_(log) {}
  void DidLoadMissionCollections(const MissionCollectionOverviewEntries& entries) override { log_->push_back("cards " + Describe(entries)); }
  // Writes end and start times instead of ids, because those two are the sort keys: a mission
  // ending at 300 that began at 10 is logged as "300/10".
  void DidLoadCommunityMissions(const std::vector<CommunityMission>& missions) override {
    std::string text;
    for (const auto& mission : missions)
      text += (text.empty() ? "" : ",") + std::to_string(mission.endTimeStamp) + "/" + std::to_string(mission.startTimeStamp);
    log_->push_back("community " + text);
  }
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }

 private:
  Strings* log_;
};

// The end time comes before the start time in the arguments, the same order as in the logged text.
CommunityMission Community(std::int64_t id, std::int64_t end, std::int64_t start) {
  CommunityMission mission;
  mission.id = id;
  mission.endTimeStamp = end;
  mission.startTimeStamp = start;
  return mission;
}

class UserMissionCollectionOverviewTest : public Testing::MissionScreenTest {
 protected:
  // The mapper gets an empty collection, as these tests put finished view models into the session
  // themselves. The router listens on the container's bus here, unlike in the toast listener
  // tests, which use the process-wide one.
  void SetUp() override {
    MissionScreenTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<Community::ICommunityMissionGetAllAction>(community);
    container.RegisterSingleton<IUserMissionViewModelMapper>(
        std::make_shared<UserMissionViewModelMapper>(std::make_shared<MissionViewModelCollection>()));
    // A presenter per resolve means that each call of `Bound` starts from a new one, with nothing
    // carried over from an earlier load.
    container.Register<IUserMissionCollectionOverviewPresenter, UserMissionCollectionOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
    bus->Subscribe(router);
  }

  // The presenters made here share one view and therefore one log. A test has to unbind the old
  // one before binding another, or session changes could be reported twice.
  std::shared_ptr<IUserMissionCollectionOverviewPresenter> Bound() {
    auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IUserMissionCollectionOverviewPresenter>();
    presenter->Bind(view);
    return presenter;
  }

  // Declared before `view`, which keeps a pointer to it; members are destroyed in reverse order,
  // so the log outlasts the view.
  Strings log;
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>(&log);
  std::shared_ptr<OrderVariable> remote = std::make_shared<OrderVariable>();
  std::shared_ptr<ScriptedCommunity> community = std::make_shared<ScriptedCommunity>();
  std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
};

// The order "3,10" puts 10 ahead of 3, and 6 and 8 follow as they come in the session. Collections
// 7 and 8 are both fully claimed, but 8 has an end time and stays while 7 has none and is dropped.
// The challenge collection 24 gets no card.
TEST_F(UserMissionCollectionOverviewTest, TheLoadOrdersCollectionsByTheOrderAndDropsUntimedOnesAllClaimed) {
  auto ten = Collection(10), three = Collection(3, VNTMissionCollectionType::Path), six = Collection(6);
  auto untimed = Collection(7), timed = Collection(8), challenge = Collection(24, VNTMissionCollectionType::Challenge);
  Session({Mission({.id = 60, .collection = six}), Mission({.id = 30, .collection = three}), Mission({.id = 100, .collection = ten}),
           Mission({.id = 101, .collection = ten}), Mission({.id = 70, .collection = untimed, .claimed = true}),
           Mission({.id = 80, .collection = timed, .claimed = true, .end = kNow + 100}), Mission({.id = 240, .collection = challenge})});
  auto presenter = Bound();
  // The task is let go and the log compared without running a frame, so the load has to finish
  // within this call. It can, because the fakes answer with finished tasks.
  presenter->LoadDataAsync().Forget();
  // Listed last first, unlisted after in the list's order; an empty community list tells nothing.
  EXPECT_EQ(log, (Strings{"cards 10:100,101 3:30 6:60 8:80"}));

  // A refresh states the cards again from the tracked missions.
  log.clear();
  // The same mission id 60, now claimed and still without an end time. It was the sole mission of
  // collection 6, which therefore falls under the rule that removed 7 and disappears from the next
  // line.
  auto claimed = Mission({.id = 60, .collection = six, .claimed = true});
  // The update alone brings the new cards; no load is asked for. This works because a bound
  // presenter follows the session.
  userMissions->UpdateMission(claimed);
  EXPECT_EQ(log, (Strings{"cards 10:100,101 3:30 8:80"}));
  presenter->Unbind();
}

// Missions 1 and 2 both end at 500, so the start decides and 20 comes before 50; mission 3 ends at
// 300 and leads. The cards are reported before the community list.
TEST_F(UserMissionCollectionOverviewTest, CommunityMissionsComeByEndThenStartAndFailuresAndEmptyListsAreReported) {
  auto daily = Collection(10);
  Session({Mission({.id = 1, .collection = daily})});
  community->outcomes = {Engine::Task<Community::CommunityMissions>::FromResult(
      Community::CommunityMissions{Community(1, 500, 50), Community(2, 500, 20), Community(3, 300, 10)})};
  auto presenter = Bound();
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(log, (Strings{"cards 10:1", "community 300/10,500/20,500/50"}));

  // The order with an "x" in it fails before a card is shown, so "failed" stands alone. A failing
  // community list comes later in the load: the cards are already out and stay reported, with
  // "failed" after them.
  struct Case {
    const char* what;
    std::vector<UserMissionViewModelPtr> session;
    std::string order;
    bool communityFails;
    Strings expected;
  } cases[] = {
      {"no missions", {}, "3,10", false, {"no data"}},
      {"an unreadable order fails the load", {Mission({.id = 2, .collection = daily})}, "3,x", false, {"failed"}},
      {"a failed community list", {Mission({.id = 3, .collection = daily})}, "3,10", true, {"cards 10:3", "failed"}},
  };
  // The first presenter is let go before the session is emptied and refilled, as its refreshes
  // would otherwise write into the log that the cases compare.
  presenter->Unbind();
  for (const auto& c : cases) {
    log.clear();
    // Empties the session left by the test's start or by the case before. A copy is passed, so the
    // argument stays fixed whatever the expiry does to the live list.
    userMissions->ExpireMission(std::vector<UserMissionViewModelPtr>(*userMissions->current()));
    Session(c.session);
    remote->order = c.order;
    // Only the failing case prepares an outcome. The earlier one was used up by the first load, so
    // the other cases receive the empty list.
    if (c.communityFails)
      community->outcomes = {Engine::Task<Community::CommunityMissions>::FromException(Engine::InvalidOperationException("down"))};
    auto again = Bound();
    again->LoadDataAsync().Forget();
    EXPECT_EQ(log, c.expected) << c.what;
    again->Unbind();
  }
}

// The progress changes to 4 after the order was replaced, which would normally state the cards
// again. Nothing at all may be logged: unlike on a load, a bad order during a refresh does not
// report a failure, and the cards on screen remain.
TEST_F(UserMissionCollectionOverviewTest, AnUnreadableOrderOnARefreshKeepsTheCards) {
  auto daily = Collection(10);
  Session({Mission({.id = 1, .collection = daily})});
  auto presenter = Bound();
  presenter->LoadDataAsync().Forget();
  log.clear();
  remote->order = "";
  userMissions->UpdateMission(Mission({.id = 1, .collection = daily, .progress = 4}));
  EXPECT_TRUE(log.empty());
  presenter->Unbind();
}

// The tapped mission belongs to collection 3, while the taps name 23, 10 and 11. The routes must
// carry the tapped collection, so it comes from the argument and not from the mission. No load is
// needed first; being bound is enough.
TEST_F(UserMissionCollectionOverviewTest, ATapRoutesAPathCardToThePathAndAnyOtherToTheOverview) {
  auto presenter = Bound();
  const auto mission = Mission({.id = 5, .collection = Collection(3)});
  presenter->DidTapCollection(Collection(23, VNTMissionCollectionType::Path), mission);
  presenter->DidTapCollection(Collection(10), mission);
  presenter->DidTapCollection(Collection(11, VNTMissionCollectionType::None), mission);
  EXPECT_EQ(router->routes, (Strings{"path MissionCollectionViewModel=c23,mission=m5", "overview MissionCollectionViewModel=c10,mission=m5",
                                     "overview MissionCollectionViewModel=c11,mission=m5"}));
  presenter->Unbind();
}

// ---- Card -----------------------------------------------------------------------------------------

class UserMissionCollectionOverviewCardTest : public Testing::MissionScreenTest {
 protected:
  // The object is inactive while its parts are assigned, so the cell is activated with its fields
  // filled.
  std::shared_ptr<UserMissionCollectionOverviewCell> MakeCell() {
    auto object = Testing::Ui("Card");
    object->SetActive(false);
    auto cell = object->AddComponent<UserMissionCollectionOverviewCell>();
    cell->_statusTextView = Testing::Ui("Status", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    // `indicator` and `shine` are overwritten by each call and belong to the newest cell. Checks
    // on them must come before another cell is made.
    indicator = Testing::Ui("Indicator", object.get());
    cell->_taskIndicator = &Engine::RectTransform::GetOrAdd(*indicator);
    shine = Testing::Ui("Shine", object.get());
    cell->_backgroudShiny = &Engine::RectTransform::GetOrAdd(*shine);
    cell->_completedCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
    cell->button = Testing::Ui("Button", object.get())->AddComponent<Orvex::UI::UIButton>().get();
    cell->_availableMissionsLocalizedString = Engine::LocalizedString("MissionScreens", "Running");
    cell->_claimableMissionsLocalizedString = Engine::LocalizedString("MissionScreens", "Claim");
    cell->_completedAllMissionsLocalizedString = Engine::LocalizedString("MissionScreens", "AllDone");
    object->SetActive(true);
    // The cell was given plain pointers to parts of this tree, so the object is kept for the life
    // of the fixture.
    objects.push_back(object);
    return cell;
  }
  std::shared_ptr<Engine::GameObject> indicator, shine;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// The shown mission is a claimable one if there is any, here 2, the first in the list. Next comes
// an unclaimed group mission: 5 is shown although 4 stands before it. After that it is the first
// unclaimed one, and with everything claimed a claimed mission is still shown.
TEST_F(UserMissionCollectionOverviewCardTest, TheCardShowsTheMostRelevantMissionTheLatestTimerAndItsState) {
  auto c = Collection(10);
  const auto claimed = Mission({.id = 1, .collection = c, .progress = 4, .claimed = true, .end = kNow + 900});
  const auto claimableA = Mission({.id = 2, .collection = c, .progress = 4, .end = kNow + 100});
  const auto claimableB = Mission({.id = 3, .collection = c, .progress = 4});
  const auto open = Mission({.id = 4, .collection = c, .progress = 1});
  const auto group = Mission({.id = 5, .collection = c, .isGroup = true});
  const auto claimedGroup = Mission({.id = 6, .collection = c, .claimed = true, .isGroup = true});
  using Kind = MissionCollectionCardState::Kind;
  struct Case {
    const char* what;
    std::vector<UserMissionViewModelPtr> missions;
    // The timer mission is chosen separately from the shown one, and claimed missions take part.
    // In the first row mission 1 ends at +900 and beats mission 2 at +100, though it is claimed.
    // In the third row neither has an end time, and the earlier in the list, 6, is taken.
    std::int64_t shown, timer;
    Kind kind;
    // The number in the text follows the state: claimable missions in the first row, unclaimed
    // ones in the second and third. With open mission 4 and group mission 5 that makes "2
    // running"; the claimed group mission in the third row is not counted, which leaves 1.
    std::string text;
  } cases[] = {
      {"two claimable", {open, claimed, claimableA, claimableB}, 2, 1, Kind::Claimable, "2 missions to claim"},
      {"the unclaimed group mission", {claimed, open, claimedGroup, group}, 4 + 1, 1, Kind::Available, "2 running"},
      {"the first unclaimed", {claimedGroup, open}, 4, 6, Kind::Available, "1 running"},
      {"all claimed", {claimedGroup, claimed}, 6, 1, Kind::AllCompleted, "All done"},
  };
  for (const auto& row : cases) {
    auto cell = MakeCell();
    cell->Bind(c, row.missions, {});
    EXPECT_EQ(cell->trackedMission()->id, row.shown) << row.what;
    EXPECT_EQ(LatestEndingMission(row.missions)->id, row.timer) << row.what;
    EXPECT_EQ(cell->state().kind, row.kind) << row.what;
    EXPECT_EQ(cell->_statusTextView->text(), row.text) << row.what;
    // Indicator, shine and highlighted style belong together and appear only for something to
    // claim. Each row uses a new cell, so a state left over from the row before cannot hide a
    // mistake.
    const bool claim = row.kind == Kind::Claimable;
    EXPECT_EQ(indicator->ActiveSelf(), claim) << row.what;
    EXPECT_EQ(shine->ActiveSelf(), claim) << row.what;
    EXPECT_EQ(cell->styleState(), claim ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default) << row.what;
    // The overlay is switched through its opacity: 1 when all missions are claimed, 0 in both
    // other states.
    EXPECT_EQ(cell->_completedCanvasGroup->alpha(), row.kind == Kind::AllCompleted ? 1.0f : 0.0f) << row.what;
  }
}

// The callback gets what the card was bound to and chose to show, here "10/2", so the presenter
// need not work out the mission again when routing.
TEST_F(UserMissionCollectionOverviewCardTest, ACardTapHandsBackItsCollectionAndShownMission) {
  auto c = Collection(10);
  auto cell = MakeCell();
  std::vector<std::string> taps;
  cell->Bind(c, {Mission({.id = 2, .collection = c})}, [&taps](MissionCollectionViewModelPtr collection, UserMissionViewModelPtr mission) {
    taps.push_back(std::to_string(collection->id) + "/" + std::to_string(mission->id));
  });
  cell->button->onClick.Raise();
  EXPECT_EQ(taps, (std::vector<std::string>{"10/2"}));
}

// ---- View -----------------------------------------------------------------------------------------

TEST(UserMissionCollectionOverviewGridTest, TheCardHeightFillsTheRowsAndTheWidthFollowsTheAspect) {
  // Three rows have two gaps: 600 - 8 - 16 - 2 * 12 = 552, and a third of that is 184. The width
  // is 184 * 0.75 = 138.
  EXPECT_EQ(MissionCollectionCardSize(12, 3, 8, 16, 600, 0.75f), (Engine::Vector2{138, 184}));
  // Two rows have one gap: 540 - 10 - 10 - 20 = 500, so each is 250 high, and an aspect of 1 makes
  // the card square.
  EXPECT_EQ(MissionCollectionCardSize(20, 2, 10, 10, 540, 1.0f), (Engine::Vector2{250, 250}));
  // A single row has no gap, so the spacing of 20 must not be taken off: the full 300 remains, and
  // half of it is the width.
  EXPECT_EQ(MissionCollectionCardSize(20, 1, 0, 0, 300, 0.5f), (Engine::Vector2{150, 300}));
}

// The grid has the rows, spacing, padding and height of the first size example above, so the same
// 138 by 184 is expected once the canvases are about to render.
TEST_F(UserMissionCollectionOverviewCardTest, TheViewPutsCardsBeforeTilesAndARefreshRemakesTheCardsOnly) {
  auto root = Testing::Ui("Overview");
  root->SetActive(false);
  auto view = root->AddComponent<UserMissionCollectionOverviewView>();
  auto gridObject = Testing::Ui("Grid", root.get());
  auto grid = gridObject->AddComponent<Engine::GridLayoutGroup>();
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(3);
  grid->SetSpacing({0, 12});
  Engine::RectOffset padding;
  padding.top = 8;
  padding.bottom = 16;
  grid->SetPadding(padding);
  Engine::RectTransform::GetOrAdd(*gridObject).SetSizeDelta({1000, 600});
  view->_gridLayoutGroup = grid.get();
  auto cardTemplate = MakeCell();
  cardTemplate->GetGameObject()->SetActive(false);
  view->_cellTemplate = cardTemplate.get();
  auto tileTemplate = Testing::Ui("TileTemplate");
  tileTemplate->SetActive(false);
  tileTemplate->AddComponent<Community::CommunityMissionTileViewController>();
  view->_communityMissionTileViewController = tileTemplate->GetComponent<Community::CommunityMissionTileViewController>().get();
  root->SetActive(true);
  // Raised by hand because the view computes the cell size at this point of the frame; before it
  // the grid would still have its old size.
  Engine::Canvas::willRenderCanvases().Raise();
  EXPECT_EQ(grid->cellSize(), (Engine::Vector2{138, 184}));
  // The tiles' own loading needs the tile services; the order is what is looked at here.
  gridObject->SetActive(false);

  std::vector<std::string> added;
  view->onCommunityTileAdded.Add([&added](std::shared_ptr<Community::CommunityMissionTileViewController> tile) {
    added.push_back(tile->GetGameObject()->Name());
  });
  auto a = Collection(10), b = Collection(3);
  // The tiles are delivered before the cards on purpose. The cards must still end up in front, so
  // the order in the grid cannot depend on which list arrives first.
  view->DidLoadCommunityMissions({Community(41, 1, 1), Community(42, 2, 1)});
  view->DidLoadMissionCollections({{a, {Mission({.id = 1, .collection = a})}}, {b, {Mission({.id = 2, .collection = b})}}});
  engine.RunFrames(1);
  // Reads the grid's children in their real order. A card answers with its collection id and a
  // tile with the "id" in its context; the ranges 3 to 10 and 41 to 42 do not overlap, so one list
  // can hold both.
  auto order = [&] {
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < gridObject->ChildCount(); ++i) {
      auto* child = gridObject->GetChild(i);
      if (auto cell = child->GetComponent<UserMissionCollectionOverviewCell>()) ids.push_back(cell->identifier.identifier);
      else if (auto tile = child->GetComponent<Community::CommunityMissionTileViewController>())
        ids.push_back(tile->context()->Find("id")->As<std::int64_t>());
    }
    return ids;
  };
  EXPECT_EQ(order(), (std::vector<std::int64_t>{10, 3, 41, 42}));
  EXPECT_EQ(added.size(), 2u);
  // Held across the refresh so that its destruction can be checked afterwards, when the view's own
  // list no longer contains it.
  const auto firstCard = view->cells().front();
  view->DidLoadMissionCollections({{b, {Mission({.id = 2, .collection = b})}}});
  // A frame has to pass before the children are read, as removed cards leave the grid with it. The
  // list then lacks 10, while 41 and 42 keep their places behind the new card.
  engine.RunFrames(1);
  EXPECT_EQ(order(), (std::vector<std::int64_t>{3, 41, 42}));
  EXPECT_TRUE(firstCard->IsDestroyed());
  EXPECT_EQ(view->communityTiles().size(), 2u);
}

// The screen's cards are copies of its template's card, made as the load makes them: each plays
// the appear of its own tree, the template's stays the template's.
TEST_F(UserMissionCollectionOverviewCardTest, TheTemplatesCardCopiesPlayTheirOwnAppear) {
  auto screen = MakeMissionCollectionOverviewTemplate();
  auto view = screen->GetComponentInChildren<UserMissionCollectionOverviewView>(true);
  ASSERT_TRUE(view);
  auto* original = view->_cellTemplate.get();
  ASSERT_NE(original, nullptr);
  // The card's field has a more general type; the concrete one is needed to ask which object the
  // sequence belongs to.
  const auto* originalAppear = dynamic_cast<Engine::AnimationSequenceController*>(original->_appearAnimationController.get());
  ASSERT_NE(originalAppear, nullptr);
  // Establishes the starting point: the template's appear lies inside the template's own tree.
  // Without this the checks on the copies would prove little.
  ASSERT_TRUE(originalAppear->GetGameObject()->IsChildOf(original->GetGameObject()));
  auto a = Collection(10), b = Collection(3);
  view->DidLoadMissionCollections({{a, {Mission({.id = 1, .collection = a})}}, {b, {Mission({.id = 2, .collection = b})}}});
  ASSERT_EQ(view->cells().size(), 2u);
  for (const auto& cell : view->cells()) {
    const auto* appear = dynamic_cast<Engine::AnimationSequenceController*>(cell->_appearAnimationController.get());
    ASSERT_NE(appear, nullptr) << cell->identifier.identifier;
    // A copy that merely took over the template's pointer would fail here, since that controller
    // sits in the template's tree, and playing it would animate the template instead of the card.
    EXPECT_TRUE(appear->GetGameObject()->IsChildOf(cell->GetGameObject())) << cell->identifier.identifier;
  }
  EXPECT_EQ(original->_appearAnimationController.get(), originalAppear);
  // The screen was made by this test and is not in the fixture's `objects`, so it is destroyed
  // here at once.
  Engine::DestroyImmediate(screen.get());
}

}  // namespace
}  // namespace VNT::Missions
