// The mission presenter base over the real session list and ticker: the selection and its order,
// what each notification does to the tracked missions and which hook it calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/contracts/IView.h"
#include "game/missions/screens/MissionTimestampTickPresenter.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using Testing::Ids;
using Testing::kNow;
using Strings = std::vector<std::string>;
using Type = VNTMissionCollectionType;

// Binding takes a view, but these tests read the hooks of the presenter, so what the view is told
// is dropped.
class SilentView final : public Orvex::Presentation::IView {
 public:
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Writes "<hook> [ids]" for every hook call.
class ProbePresenter final : public MissionTimestampTickPresenter<Orvex::Presentation::IView> {
 public:
  // Gets a message bus of its own, while the session list and the collections are those of the
  // fixture, so the tests drive it through the session list and the ticker.
  ProbePresenter(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<IMissionCollectionViewModelCollection> collections)
      : MissionTimestampTickPresenter(std::move(userMissions), std::make_shared<Orvex::Core::MessageBus>(),
                                      Orvex::Core::ServerDateTime::Instance(), nullptr, std::move(collections)) {}
  Strings log;

 protected:
  void OnMissionsAdded(const std::vector<UserMissionViewModelPtr>& m) override { Write("added", m); }
  // Puts the collection's id into the line, as in "collection 1 [5,6]", which sets a whole added
  // collection apart from single additions.
  void OnMissionCollectionAddedHook(std::int64_t id, const std::vector<UserMissionViewModelPtr>& m) override {
    Write("collection " + std::to_string(id), m);
  }
  void OnMissionUpdatedHook(const UserMissionViewModelPtr& m) override { Write("updated", {m}); }
  void OnMissionsStarted(const std::vector<UserMissionViewModelPtr>& m) override { Write("started", m); }
  void OnMissionsEnded(const std::vector<UserMissionViewModelPtr>& m) override { Write("ended", m); }

 private:
  // An empty list still writes a line, such as "started []". That lets a test tell a hook called
  // with nothing from a hook not called.
  void Write(const std::string& hook, const std::vector<UserMissionViewModelPtr>& missions) {
    std::string ids;
    for (const auto& mission : missions) ids += (ids.empty() ? "" : ",") + std::to_string(mission->id);
    log.push_back(hook + " [" + ids + "]");
  }
};

// Binds the presenter before a test fills the session list, so additions made by the test reach
// the hooks from the start.
class MissionPresenterBaseTest : public Testing::MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    daily = Collection(1);
    // Of another type than the first collection, so a load that asks for the default type leaves
    // its missions out.
    path = Collection(3, Type::Path);
    presenter = std::make_shared<ProbePresenter>(userMissions, collections);
    presenter->Bind(view);
  }
  void TearDown() override {
    // Runs while the session list still exists. One test has already unbound by then, so a second
    // Unbind must do no harm.
    presenter->Unbind();
    MissionScreenTest::TearDown();
  }

  // Loads and starts the hook log afresh (the session list's additions before it were heard too).
  std::vector<std::int64_t> Load(std::vector<Type> types, MissionCollectionIds ids = std::nullopt) {
    auto task = presenter->LoadAllMissionsAsync(std::move(types), std::move(ids));
    // No frames are run here, so the load has to finish within the call; otherwise the result read
    // below would not be ready.
    EXPECT_TRUE(task.IsCompleted());
    presenter->log.clear();
    return Ids(task.Result());
  }

  MissionCollectionViewModelPtr daily;
  MissionCollectionViewModelPtr path;
  std::shared_ptr<SilentView> view = std::make_shared<SilentView>();
  std::shared_ptr<ProbePresenter> presenter;
};

TEST_F(MissionPresenterBaseTest, TheSelectionListsEachGroupBehindItsGroupMissionInFirstSeenOrder) {
  // Missions outside a group are sorted by progress ratio, highest first: 5 has 3/4 and 1 has 2/4.
  // Group mission 2 follows with its members behind it: 4 with 1/3, then 3, which comes last
  // because it is claimed although its ratio is 1.
  Session({Mission({.id = 1, .collection = daily, .threshold = 4, .progress = 2}),                          // S1
           Mission({.id = 2, .collection = daily, .contentId = 20, .isGroup = true}),                      // G
           Mission({.id = 3, .collection = daily, .threshold = 5, .progress = 5, .claimed = true, .groupMissionId = 20}),  // A
           Mission({.id = 4, .collection = daily, .threshold = 3, .progress = 1, .groupMissionId = 20}),   // B
           Mission({.id = 5, .collection = daily, .threshold = 4, .progress = 3})});                       // S2
  EXPECT_EQ(Load({Type::Default}), (std::vector<std::int64_t>{5, 1, 2, 4, 3}));
  EXPECT_EQ(Ids(presenter->trackedMissions()), (std::vector<std::int64_t>{5, 1, 2, 4, 3}));

  // A group mission stays first even when claimed; equal ratios keep the session order.
  userMissions->UpdateMission(Mission({.id = 2, .collection = daily, .contentId = 20, .threshold = 1, .progress = 1, .claimed = true, .isGroup = true}));
  // Brings 5 down to 2/4, level with 1. The tie goes to session order, so 1 now comes before 5.
  userMissions->UpdateMission(Mission({.id = 5, .collection = daily, .threshold = 4, .progress = 2}));
  EXPECT_EQ(Load({Type::Default}), (std::vector<std::int64_t>{1, 5, 2, 4, 3}));
}

TEST_F(MissionPresenterBaseTest, AMissionFailingOneTestIsLeftOut) {
  // Its id 7 is among the ids asked for below, so the missing definition is the only reason left
  // to drop its mission.
  const auto undefined = Collection(7, Type::Default, false);
  struct Case {
    const char* what;
    Testing::MissionScreenTest::MissionRow row;
  } cases[] = {
      {"a type not asked", {.collection = path}},
      {"no mission definition", {.collection = daily, .defined = false}},
      {"no collection definition", {.collection = undefined}},
      {"no collection view model", {.collection = nullptr}},
      {"not started", {.collection = daily, .start = kNow + 60}},
      {"ended", {.collection = daily, .start = kNow - 600, .end = kNow - 1}},
      {"another collection than asked", {.collection = Collection(9)}},
  };
  // Each round uses new ids, 101 with 601 and so on, so nothing left from an earlier round can
  // pass for a result.
  std::int64_t id = 100;
  for (auto& c : cases) {
    c.row.id = ++id;
    // The second mission meets every condition. Finding it alone shows that the load worked and
    // dropped just the faulty row.
    Session({Mission(c.row), Mission({.id = id + 500, .collection = daily})});
    EXPECT_EQ(Load({Type::Default}, std::vector<std::int64_t>{1, 7}), (std::vector<std::int64_t>{id + 500})) << c.what;
    // Passes a copy, so that the argument is not the very list the session may change while it
    // handles the expiry. The list is then cleared for the next round.
    userMissions->ExpireMission(std::vector<UserMissionViewModelPtr>(*userMissions->current()));
    userMissions->current()->clear();
  }
}

TEST_F(MissionPresenterBaseTest, ALoadWithoutTypesFailsItsTaskInsteadOfThrowing) {
  Session({Mission({.id = 1, .collection = daily})});
  // The missing types must not throw out of the call itself: callers see the error in the task,
  // and the test could not reach its checks otherwise.
  auto task = presenter->LoadAllMissionsAsync(std::nullopt);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsFaulted());
}

TEST_F(MissionPresenterBaseTest, AThresholdOfZeroReadsAsFullAndKeepsTheOrderSound) {
  // A threshold of zero or less gives 1 without dividing. 0/0 would be NaN, which compares false
  // with everything and breaks the ordering a sort relies on.
  EXPECT_EQ(MissionProgressRatio(0, 0), 1.0f);
  EXPECT_EQ(MissionProgressRatio(5, -2), 1.0f);
  EXPECT_EQ(MissionProgressRatio(3, 4), 0.75f);
  Session({Mission({.id = 1, .collection = daily, .threshold = 4, .progress = 1}),
           Mission({.id = 2, .collection = daily, .threshold = 0, .progress = 0}),
           Mission({.id = 3, .collection = daily, .threshold = 4, .progress = 3}),
           Mission({.id = 4, .collection = daily, .threshold = 0, .progress = 0})});
  // 2 and 4 both read as full and keep their session order, followed by 3 with 3/4 and 1 with 1/4.
  EXPECT_EQ(Load({Type::Default}), (std::vector<std::int64_t>{2, 4, 3, 1}));
}

TEST_F(MissionPresenterBaseTest, AddedMissionsOfTrackedCollectionsGoLastAndOthersAreIgnored) {
  Session({Mission({.id = 1, .collection = daily, .threshold = 4, .progress = 1})});
  // From this load on only collections of the default type are tracked, which is why 3 and 4 leave
  // no trace below.
  Load({Type::Default});
  userMissions->AddMission(Mission({.id = 2, .collection = daily, .groupMissionId = 1001}));
  userMissions->AddMission(Mission({.id = 3, .collection = path}));
  userMissions->AddMissionCollection(3, {Mission({.id = 4, .collection = path})});
  userMissions->AddMissionCollection(1, {Mission({.id = 5, .collection = daily}), Mission({.id = 6, .collection = daily})});
  // The collection of two missions gives one hook call with both, not one call for each.
  EXPECT_EQ(presenter->log, (Strings{"added [2]", "collection 1 [5,6]"}));
  // Additions are appended as they arrive and not sorted in; mission 2 goes to the end like the
  // others although it names a group.
  EXPECT_EQ(Ids(presenter->trackedMissions()), (std::vector<std::int64_t>{1, 2, 5, 6}));
}

TEST_F(MissionPresenterBaseTest, UpdatesReplaceTrackedMissionsInPlaceAndCallNoHookForOthers) {
  const auto locked = Mission({.id = 9, .collection = daily});
  Session({Mission({.id = 1, .collection = daily}), Mission({.id = 2, .collection = daily, .start = kNow + 5}),
           Mission({.id = 3, .collection = path}), locked});
  // A separate object with the id of mission 1, so the replacement checked at the end can only be
  // found by id.
  auto lockHolder = Mission({.id = 1, .collection = daily});
  locked->lockedByMissions->push_back(lockHolder);
  Load({Type::Default});
  EXPECT_EQ(Ids(presenter->trackedMissions()), (std::vector<std::int64_t>{1, 9}));

  const auto progressed = Mission({.id = 1, .collection = daily, .progress = 2});
  userMissions->UpdateMission(progressed);
  userMissions->UpdateMission(Mission({.id = 2, .collection = daily, .progress = 1}));  // not selected
  userMissions->UpdateMission(Mission({.id = 3, .collection = path, .progress = 1}));   // untracked type
  const auto claimed = Mission({.id = 9, .collection = daily, .progress = 4, .claimed = true});
  // A claim arrives through its own notification but ends in the same hook as an update, hence
  // "updated [9]" below.
  userMissions->ClaimMission(claimed);
  EXPECT_EQ(presenter->log, (Strings{"updated [1]", "updated [9]"}));
  // Compares pointers: the new view model takes the old one's place in the list, and its position
  // does not change.
  EXPECT_EQ(presenter->trackedMissions()[0], progressed);
  EXPECT_EQ(presenter->trackedMissions()[1], claimed);
  // The session list's mission that 1 locks now holds the new view model of 1.
  ASSERT_EQ(locked->lockedByMissions->size(), 1u);
  EXPECT_EQ(locked->lockedByMissions->front(), progressed);
}

TEST_F(MissionPresenterBaseTest, EveryTickAnnouncesEndsThenStartsAndAnExpiryAlwaysCallsItsHook) {
  Session({Mission({.id = 1, .collection = daily, .end = kNow + 1}), Mission({.id = 2, .collection = daily, .end = kNow + 30}),
           Mission({.id = 3, .collection = daily, .start = kNow - 5})});
  Load({Type::Default});
  // One second on, mission 1 reaches its end and leaves the tracked list. Mission 2 has 29 seconds
  // left and 3 was given no end.
  NextSecond();
  EXPECT_EQ(presenter->log, (Strings{"ended [1]", "started []"}));
  EXPECT_EQ(Ids(presenter->trackedMissions()), (std::vector<std::int64_t>{2, 3}));
  presenter->log.clear();
  NextSecond();
  // With nothing to report, a tick still calls both hooks with empty lists, ends first.
  EXPECT_EQ(presenter->log, (Strings{"ended []", "started []"}));

  presenter->log.clear();
  // Called directly with a mission that is neither tracked nor of a loaded type; the hook gets it
  // all the same, unlike for updates.
  presenter->OnMissionExpired({Mission({.id = 77, .collection = path})});
  EXPECT_EQ(presenter->log, (Strings{"ended [77]"}));
}

TEST_F(MissionPresenterBaseTest, BeforeTheFirstLoadEveryCollectionIsTrackedAndTheLoadReplacesTheList) {
  // No load has set the types yet, so even a mission of the path collection is tracked.
  userMissions->AddMission(Mission({.id = 3, .collection = path}));
  EXPECT_EQ(presenter->log, (Strings{"added [3]"}));
  EXPECT_EQ(Ids(presenter->trackedMissions()), (std::vector<std::int64_t>{3}));
  userMissions->AddMission(Mission({.id = 1, .collection = daily}));
  // The load does not add to the list: mission 3, tracked until now, is gone because its type was
  // not asked for.
  EXPECT_EQ(Load({Type::Default}), (std::vector<std::int64_t>{1}));
}

TEST_F(MissionPresenterBaseTest, AnUnboundPresenterHearsNothing) {
  Load({Type::Default});
  presenter->Bind(view);  // a second bind does not register twice
  userMissions->AddMission(Mission({.id = 1, .collection = daily}));
  // With a double registration the line would stand here twice.
  EXPECT_EQ(presenter->log, (Strings{"added [1]"}));
  presenter->Unbind();
  EXPECT_EQ(userMissions->listenerCount(), 0u);
  userMissions->AddMission(Mission({.id = 2, .collection = daily}));
  NextSecond();
  // Unchanged after one more mission and a tick. A presenter still listening to the ticker would
  // have added "ended []" and "started []".
  EXPECT_EQ(presenter->log, (Strings{"added [1]"}));
}

}  // namespace
}  // namespace VNT::Missions
