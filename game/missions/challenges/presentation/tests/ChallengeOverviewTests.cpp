// The overview's sections and their order, what reloads it, and the tile's flags and pictures,
// through recording views over challenge records built here.
#include <gtest/gtest.h>

#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"
#include "game/missions/challenges/presentation/ChallengeTilePresenter.h"
#include "game/missions/challenges/presentation/tests/ChallengeBrowsingTestSupport.h"
#include "game/missions/challenges/presentation/views/ChallengeGroupCollectionView.h"
#include "engine/core/GameObject.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/presentation/MissionViewModelCollections.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;
using Testing::ChallengeOf;
using Testing::ChallengeRow;
using Testing::MissionIds;

// Any value without a case of its own reads "None", the section of collections without grouping
// metadata.
std::string Name(ChallengeGroupingIndex index) {
  switch (index) {
    case ChallengeGroupingIndex::Event: return "Event";
    case ChallengeGroupingIndex::Daily: return "Daily";
    case ChallengeGroupingIndex::Weekly: return "Weekly";
    case ChallengeGroupingIndex::Tier: return "Tier";
    case ChallengeGroupingIndex::Career: return "Career";
    case ChallengeGroupingIndex::Repeatable: return "Repeatable";
    default: return "None";
  }
}

// Writes a whole load as one line: the sections in the order received, a bar, then the collection
// ids. "Career[6,4] | 20 40" is one section with two challenges, followed by two collections.
class RecordingOverview final : public IChallengeOverViewView {
 public:
  explicit RecordingOverview(Strings* log) : log_(log) {}
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }
  void DidLoadData(const ChallengeGroups& groups, const std::vector<MissionCollectionViewModelPtr>& collections) override {
    std::string line;
    // A section without challenges still prints its brackets, so an empty section and an absent
    // one can be told apart.
    for (const auto& [index, challenges] : groups) line += Name(index) + "[" + MissionIds(challenges) + "] ";
    line += "|";
    for (const auto& collection : collections) line += " " + std::to_string(collection->id);
    log_->push_back(line);
  }

 private:
  Strings* log_;
};

class ChallengeOverviewTest : public ::testing::Test {
 protected:
  // Registers four collections of type 2 and one, 50, of type 1. All share the Career grouping, so
  // tests that add no others see a single section and can look at the order inside it.
  void SetUp() override {
    using enum ChallengeGroupingIndex;
    for (auto [id, type, grouping] : std::vector<std::tuple<std::int64_t, std::int32_t, ChallengeGroupingIndex>>{
             {20, 2, Career}, {27, 2, Career}, {31, 2, Career}, {40, 2, Career}, {50, 1, Career}})
      collections->Add(id, Testing::CollectionOf(id, type, &grouping));
    auto fallback = std::make_shared<MissionCollectionViewModel>();
    // Lookups of unknown ids return this object, whose type is left unset, so a claim in
    // collection 99 must not pass for one in a challenge collection.
    collections->SetFallback(fallback);
    presenter->Bind(view);
  }
  // The task is not awaited: the fake actions complete at once, so the log is already filled when
  // this returns.
  void Load() {
    log.clear();
    presenter->LoadDataAsync().Forget();
  }
  // Returns the registered object itself, so a record and the presenter refer to the same
  // collection.
  MissionCollectionViewModelPtr Collection(std::int64_t id) { return collections->GetByIdentifier(id); }

  // Declared first and so destroyed last, after the objects that may use the engine.
  Engine::Testing::EngineHarness engine;
  Strings log;
  // A bus of its own keeps messages from crossing between tests, unlike the default bus of the
  // group tests.
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<MissionCollectionViewModelCollection> collections = std::make_shared<MissionCollectionViewModelCollection>();
  std::shared_ptr<Testing::OrderConfig> config = std::make_shared<Testing::OrderConfig>();
  std::shared_ptr<Testing::NoUserMissions> missions = std::make_shared<Testing::NoUserMissions>();
  std::shared_ptr<Testing::Records> records = std::make_shared<Testing::Records>();
  // Initializers run in declaration order, so the bus, collections, configuration, missions and
  // records must stay above this line.
  std::shared_ptr<ChallengeOverviewPresenter> presenter = std::make_shared<ChallengeOverviewPresenter>(
      bus, collections, config, missions, std::make_shared<Testing::NoSquads>(), nullptr, records);
  std::shared_ptr<RecordingOverview> view = std::make_shared<RecordingOverview>(&log);
};

TEST_F(ChallengeOverviewTest, CollectionsFollowTheOrderVariableAndChallengesTheirCollectionsThenUnclaimedFirst) {
  config->texts["PTC.Order"] = "31, 27";
  // Traced: 6 lies in collection 50, which is not a challenge collection; 4 and 5 lie in the
  // unlisted 20 and 40; 3 and 2 share collection 31, where the unclaimed 3 goes ahead of the
  // claimed 2; 1 lies in 27, last in the variable.
  records->records = {ChallengeOf({.mission = 1, .collection = Collection(27)}),
                      ChallengeOf({.mission = 2, .collection = Collection(31), .claimed = true}),
                      ChallengeOf({.mission = 3, .collection = Collection(31)}),
                      ChallengeOf({.mission = 4, .collection = Collection(20)}),
                      ChallengeOf({.mission = 5, .collection = Collection(40)}),
                      ChallengeOf({.mission = 6, .collection = Collection(50)})};
  Load();
  // After the bar, the unlisted 20 and 40 come in ascending order, followed by 31 and 27 as the
  // variable gives them. Collection 50 is left out because of its type.
  EXPECT_EQ(log, (Strings{"Career[6,4,5,3,2,1] | 20 40 31 27"}))
      << "unlisted collections before listed ones; a challenge of no challenge collection before all";

  // Pieces that are empty or no number are skipped; the rest still orders.
  config->texts["PTC.Order"] = "31, ,x7,27,";
  Load();
  EXPECT_EQ(log, (Strings{"Career[6,4,5,3,2,1] | 20 40 31 27"}));
}

TEST_F(ChallengeOverviewTest, SectionsGoByGroupingLargestFirstWithoutTheMembersOfGroups) {
  using enum ChallengeGroupingIndex;
  std::int64_t id = 60;
  // Gives 60 to Daily, 61 to Weekly, 62 to Event and 63 to Career. The address of the loop
  // variable may be passed, because CollectionOf copies the value.
  for (auto grouping : {Daily, Weekly, Event, Career}) collections->Add(id, Testing::CollectionOf(id, 2, &grouping)), ++id;
  collections->Add(64, Testing::CollectionOf(64, 2, nullptr));
  // Mission 3 belongs to mission 2, whose content id is 1002. Mission 4 names group 1009, which is
  // not in the list, and is left out all the same: a group id above 0 is enough.
  records->records = {ChallengeOf({.mission = 1, .collection = Collection(61)}),
                      ChallengeOf({.mission = 2, .collection = Collection(60), .isGroup = true}),
                      ChallengeOf({.mission = 3, .collection = Collection(60), .groupMissionId = 1002}),
                      ChallengeOf({.mission = 4, .collection = Collection(62), .groupMissionId = 1009}),
                      ChallengeOf({.mission = 5, .collection = Collection(64)}),
                      ChallengeOf({.mission = 6, .collection = Collection(63)})};
  Load();
  // Event stays although its one challenge is a member and is dropped, so the sections include
  // those of members. Without an order variable the collections run by ascending id.
  EXPECT_EQ(log, (Strings{"Event[] Career[6] Weekly[1] Daily[2] None[5] | 20 27 31 40 60 61 62 63 64"}));
}

TEST_F(ChallengeOverviewTest, NoChallengesIsNoDataAndAFailedLoadAFailure) {
  // The records are empty here, so the load succeeds with nothing to show.
  Load();
  EXPECT_EQ(log, (Strings{"no data"}));
  // The records stay empty, which proves that a failed load is reported as a failure and not as
  // missing data.
  missions->fail = true;
  Load();
  EXPECT_EQ(log, (Strings{"failed"}));
}

TEST_F(ChallengeOverviewTest, ReloadsOnProgressAndMissionUpdatesAndOnClaimsOfChallengeCollectionsOnly) {
  records->records = {ChallengeOf({.mission = 1, .collection = Collection(20)})};
  // No order variable is set, so the four type 2 collections come by ascending id and 50 is
  // absent.
  const Strings reloaded{"Career[1] | 20 27 31 40"};
  // Sets the collection id alone, the one field that the three claim cases differ in.
  const auto claimed = [](std::int64_t collectionId) {
    UserMissionClaimedMessage message;
    message.content = std::make_shared<Mission>();
    message.content->collectionId = collectionId;
    return message;
  };
  struct Case {
    const char* name;
    std::function<void()> publish;
    bool reloads;
  };
  // Whether a claim reloads depends on the type of its collection: 27 has type 2, 50 has type 1
  // and 99 resolves to the fallback. A completed challenge does not reload the overview, although
  // it does refresh the tile and the group screen.
  const std::vector<Case> cases = {
      {"progress updated", [&] { bus->Publish(UserChallengeProgressUpdatedMessage{}); }, true},
      {"mission updated", [&] { bus->Publish(UserMissionUpdatedMessage{}); }, true},
      {"claimed in a challenge collection", [&] { bus->Publish(claimed(27)); }, true},
      {"claimed in another type", [&] { bus->Publish(claimed(50)); }, false},
      {"claimed in an unknown collection (the fallback)", [&] { bus->Publish(claimed(99)); }, false},
      {"challenge completed", [&] { bus->Publish(UserChallengeCompletedMessage{}); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.publish();
    // An empty log means that the view was not called at all, not even with a no-data notice.
    EXPECT_EQ(log, c.reloads ? reloaded : Strings{});
  }
}

TEST(ChallengeCollectionOrderTest, ReadsEveryNumberAndSkipsWhatIsNone) {
  struct Case {
    const char* text;
    std::vector<std::int64_t> ids;
  };
  // The text is split at commas and blanks around a piece are dropped, but a piece must then be a
  // whole number to its end: "1.5" and "12 10" give nothing, not 1 or 12. Negative ids count. The
  // largest 64-bit value is kept, and one more overflows and is skipped.
  for (const auto& c : std::vector<Case>{{"", {}},
                                         {"12,10", {12, 10}},
                                         {" 31 ,\t27 ", {31, 27}},
                                         {"31,,27", {31, 27}},
                                         {"31,abc,27,", {31, 27}},
                                         {"1.5,-4,9223372036854775807,9223372036854775808", {-4, 9223372036854775807}},
                                         {"12 10", {}}}) {
    // The quotes make empty text and blanks visible in a failure message.
    EXPECT_EQ(ParseChallengeCollectionOrder(c.text), c.ids) << '"' << c.text << '"';
  }
}

// ---- The tile --------------------------------------------------------------------------------

constexpr std::int64_t kNow = 1'800'000'000;

// Logs the flags and the pictures as separate lines, so the tests can check each by its place in
// the log.
class RecordingTile final : public IChallengeTileView {
 public:
  explicit RecordingTile(Strings* log) : log_(log) {}
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }
  // The line prints the flags in the reverse of the parameter order, beginning with isEmpty; the
  // expected texts below follow the line.
  void DidLoadData(bool hasTemporaryChallenges, bool isClaimable, bool isEmpty) override {
    log_->push_back(std::string("empty ") + (isEmpty ? "yes" : "no") + ", claimable " + (isClaimable ? "yes" : "no") + ", temporary " +
                    (hasTemporaryChallenges ? "yes" : "no"));
  }
  void DidLoadPlayers(const std::vector<Orvex::Content::EntityReferenceViewModelPtr>& players) override {
    std::string ids;
    for (const auto& player : players) ids += (ids.empty() ? "" : ",") + std::to_string(player->id);
    log_->push_back("pictures [" + ids + "]");
  }

 private:
  Strings* log_;
};

class ChallengeTileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server clock is shared, so an offset left by an earlier test would shift the start and
    // end checks. With 0 it agrees with the device clock set below.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    presenter->Bind(view);
  }
  // Replaces the records and loads once, leaving just that load's lines in the log.
  void Load(std::vector<ChallengeRow> rows) {
    records->records.clear();
    for (const auto& row : rows) records->records.push_back(ChallengeOf(row));
    log.clear();
    presenter->LoadDataAsync().Forget();
  }

  Engine::Testing::EngineHarness engine;
  // Start and end times are written relative to kNow, so the clock is set to that moment for as
  // long as the fixture lives.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Strings log;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Testing::NoUserMissions> missions = std::make_shared<Testing::NoUserMissions>();
  std::shared_ptr<Testing::Records> records = std::make_shared<Testing::Records>();
  // Takes the members declared above it, so they must stay ahead of it.
  std::shared_ptr<ChallengeTilePresenter> presenter = std::make_shared<ChallengeTilePresenter>(
      bus, Orvex::Core::ServerDateTime::Instance(), missions, std::make_shared<Testing::NoSquads>(), nullptr, records);
  std::shared_ptr<RecordingTile> view = std::make_shared<RecordingTile>(&log);
};

TEST_F(ChallengeTileTest, TheFlagsCountOnlyOpenChallenges) {
  struct Case {
    const char* name;
    std::vector<ChallengeRow> rows;
    const char* flags;
  };
  // The threshold is 1, so progress 1 is complete. Claimed, repeatable and member challenges raise
  // no flag even when complete or about to end. A locked one cannot be claimed, and mission 2
  // keeps its case from being empty.
  const std::vector<Case> cases = {
      {"none at all", {}, "empty yes, claimable no, temporary no"},
      {"only repeatable or claimed",
       {{.mission = 1, .repeatable = true, .progress = 1, .end = kNow + 60}, {.mission = 2, .claimed = true, .progress = 1}},
       "empty yes, claimable no, temporary no"},
      {"a locked one with its mission complete", {{.mission = 1, .progress = 1, .locked = true}, {.mission = 2}},
       "empty no, claimable no, temporary no"},
      {"an open one complete", {{.mission = 1, .progress = 1}}, "empty no, claimable yes, temporary no"},
      {"an open one ending at a time above 0", {{.mission = 1, .end = kNow + 60}}, "empty no, claimable no, temporary yes"},
      {"a member is no open challenge of its own", {{.mission = 1, .groupMissionId = 1009, .progress = 1, .end = kNow + 60}},
       "empty yes, claimable no, temporary no"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.rows);
    ASSERT_FALSE(log.empty());
    // The flags are logged before the pictures, so they are the first line.
    EXPECT_EQ(log.front(), c.flags);
  }

  // A group whose own mission is not complete but one of whose members is claimable.
  auto group = ChallengeOf({.mission = 1, .isGroup = true, .threshold = 2});
  // Member 3 is complete with 1 of 1, while the group stands at 0 of 2. Both name 1001, the
  // content id of mission 1.
  group->challenges = {ChallengeOf({.mission = 2, .groupMissionId = 1001}), ChallengeOf({.mission = 3, .groupMissionId = 1001, .progress = 1})};
  // The members also appear in the flat list, where they raise no flag by themselves, as the last
  // case above shows. The claimable flag must therefore come from looking inside the group.
  records->records = {group, group->challenges[0], group->challenges[1]};
  log.clear();
  presenter->LoadDataAsync().Forget();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "empty no, claimable yes, temporary no");
}

TEST_F(ChallengeTileTest, PicturesAreTheRewardsOfActiveGroupsPlayersFirstLaterStartFirst) {
  // Groups 1, 2 and 4 are active: they have started, and an end of 0 means no end. Mission 3 has
  // no rewards, 5 starts 100 seconds from now, 6 ended 100 seconds ago and 7 is no group.
  Load({{.mission = 1, .isGroup = true, .start = kNow - 100, .rewards = {{11, 3}, {12, 1}}},
        {.mission = 2, .isGroup = true, .start = kNow - 100, .rewards = {{21, 1}, {22, 3}}},
        {.mission = 3, .isGroup = true, .rewards = {}},
        {.mission = 4, .isGroup = true, .start = kNow - 10, .end = kNow + 100, .rewards = {{41, 3}}},
        {.mission = 5, .isGroup = true, .start = kNow + 100, .rewards = {{51, 3}}},
        {.mission = 6, .isGroup = true, .start = kNow - 200, .end = kNow - 100, .rewards = {{61, 3}}},
        {.mission = 7, .start = kNow - 10, .rewards = {{71, 3}}}});
  // Stops here unless the load gave exactly the flags line and the pictures line, as the next
  // check reads the second.
  ASSERT_EQ(log.size(), 2u);
  // Mission 4 started last, so 41 leads. Missions 1 and 2 started together, and each group's
  // rewards stay side by side in row order: 11,12 and then 21,22.
  EXPECT_EQ(log[1], "pictures [41,11,12,21,22]") << "not started, ended and non-group challenges add nothing";

  missions->fail = true;
  log.clear();
  presenter->LoadDataAsync().Forget();
  // The records from the load above are still set, yet neither flags nor pictures reach the view
  // after the failure.
  EXPECT_EQ(log, (Strings{"failed"}));
}

// Wider than the overview: a completed challenge and a claim without any content also reload the
// tile.
TEST_F(ChallengeTileTest, EveryChallengeOrMissionMessageReloads) {
  records->records = {ChallengeOf({.mission = 1})};
  for (const auto& publish : std::vector<std::function<void()>>{[&] { bus->Publish(UserChallengeCompletedMessage{}); },
                                                                [&] { bus->Publish(UserMissionClaimedMessage{}); },
                                                                [&] { bus->Publish(UserChallengeProgressUpdatedMessage{}); },
                                                                [&] { bus->Publish(UserMissionUpdatedMessage{}); }}) {
    log.clear();
    publish();
    // Both lines are expected each time, so a message runs the full load. The challenge is no
    // group, so its picture list is empty.
    EXPECT_EQ(log, (Strings{"empty no, claimable no, temporary no", "pictures []"}));
  }
}

// ---- The group's list -------------------------------------------------------------------------

TEST(ChallengeGroupCollectionViewTest, AnUpdateReplacesTheRowOfItsMissionAndNothingElse) {
  // Created before the first object and destroyed after the last, because the objects below live
  // in the engine it sets up.
  Engine::Testing::EngineHarness engine;
  auto root = Engine::GameObject::Create("root");
  Engine::RectTransform::GetOrAdd(*root);
  auto templates = Engine::GameObject::Create("templates", root.get());
  // The cell template sits under an inactive parent, so it is not active in the scene itself.
  templates->SetActive(false);
  auto cell = Engine::GameObject::Create("cell", templates.get());
  Engine::RectTransform::GetOrAdd(*cell);
  auto object = Engine::GameObject::Create("list", root.get());
  // Kept inactive while the scroll view, its content and the cell are assigned, so the list is
  // switched on with its parts in place.
  object->SetActive(false);
  // Gives the list an area of its own to lay out rows in.
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({1000, 2000});
  auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto content = Engine::GameObject::Create("content", object.get());
  scroll->content = &Engine::RectTransform::GetOrAdd(*content);
  auto list = object->AddComponent<ChallengeGroupCollectionView>();
  list->scrollView = scroll.get();
  list->Register<ChallengeCollectionViewCell>(cell->AddComponent<ChallengeCollectionViewCell>(), 3);
  object->SetActive(true);
  // Set ahead of the data source, so a layout is in place when the rows arrive.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  auto members = std::make_shared<std::vector<UserChallengeViewModelPtr>>(
      std::vector{ChallengeOf({.mission = 1}), ChallengeOf({.mission = 2}), ChallengeOf({.mission = 3})});
  list->SetDataSource(members);
  // Reads a row through the list itself and not from the members vector, so the checks see what
  // the list would show. With a single section the index equals the row.
  const auto row = [&](std::int32_t r) { return list->GetValue({.section = 0, .row = r, .index = r, .type = Orvex::CollectionView::UICollectionViewCellType::Cell}); };
  // Holds pointers, so the comparisons below are about identity and not equal content.
  const auto before = std::vector{row(0), row(1), row(2)};

  auto unknown = ChallengeOf({.mission = 9});
  // Mission 9 is in no row, so the update must leave the three rows as they are.
  list->UpdateChallenge(unknown);
  EXPECT_EQ((std::vector{row(0), row(1), row(2)}), before);

  // A new object for mission 2, so its row can be found only by the mission id.
  auto fresh = ChallengeOf({.mission = 2, .progress = 1});
  list->UpdateChallenge(fresh);
  // The second row now holds the new record itself, while its neighbours are still the original
  // objects.
  EXPECT_EQ((std::vector{row(0), row(1), row(2)}), (std::vector{before[0], fresh, before[2]}));
  // Runs frames after the replacement, so that the list also has to get through its own frame work
  // with the new record.
  engine.RunFrames(2);
  // Destroys the templates and the list along with their root while the harness still exists.
  Engine::DestroyImmediate(root.get());
}

}  // namespace
}  // namespace VNT::Missions
