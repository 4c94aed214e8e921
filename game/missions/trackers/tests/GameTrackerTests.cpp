// The trackers on the framework base: amounts of currencies, points and packs, group and challenge
// missions, line-up, roster and tactics changes, the roster's strength, and the designer's tracker
// files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/missions/trackers/CardMissionTrackers.h"
#include "game/missions/trackers/GameMissionTrackers.h"
#include "game/missions/trackers/MatchMissionTrackers.h"
#include "game/missions/trackers/MissionTrackerAssetTypes.h"
#include "game/missions/trackers/tests/TrackersTestSupport.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Missions::Trackers {
namespace {

using Strings = std::vector<std::string>;
using Players::Player;
using Testing::Pair;

// Builds mission trackers, feeds them messages on the bus or new strength values, and checks how
// far the bound user missions move. Most tests go through the fixture's Make, which replaces both
// tracker and mission, so a count starts again from 0 and a message must be published after the
// Make it is meant for. The group and challenge tests need several missions or other keys, so they
// build trackers by hand, call Init, then SetMission. The last test uses no fixture: it loads the
// tracker definitions from the config directory and checks their classes and keys.
UserMissionPairList List(std::vector<UserMissionPair> pairs) { return std::make_shared<std::vector<UserMissionPair>>(std::move(pairs)); }

// Two separate balances of the same currency that differ only in amount, so a tracker has to work
// out the spending itself: 900 before and 640 after is a spend of 260, and the reverse is a gain.
Orvex::Economy::BalanceChangedMessage Balance(std::int64_t currency, std::int64_t before, std::int64_t after) {
  Orvex::Economy::BalanceChangedMessage message;
  message.before = std::make_shared<Orvex::Economy::Balance>(1, currency);
  message.before->amount = before;
  message.after = std::make_shared<Orvex::Economy::Balance>(1, currency);
  message.after->amount = after;
  return message;
}

class GameTrackerTest : public Testing::TrackerTest {};

TEST_F(GameTrackerTest, AmountsOfCurrenciesPointsAndPacks) {
  struct Case {
    const char* name;
    std::function<void()> make;
    // Takes the fixture's base class, where Publish is public. Make is protected, so the make
    // functions call it through the test's own captured this.
    std::function<void(Testing::TrackerTest&)> publish;
    std::int64_t gained;
  };
  // The pack's own id stays 1 and only baseId varies, so the row for pack 201 passes only if
  // _packIds is compared with baseId.
  auto pack = [](std::int64_t baseId) {
    Orvex::Content::UserPackOpenedMessage message;
    message.pack = std::make_shared<Orvex::Content::UserPack>(Orvex::Content::UserPack{.id = 1, .baseId = baseId});
    return message;
  };
  // Rows that expect 0 matter as much as the others: a rising balance or a foreign currency must
  // leave the mission alone. In the row past 32 bits the fall is 4294967306, which is 2^32 + 10,
  // and the progress expected is its low 32 bits, 10.
  const Case cases[] = {
      {"currency 1 from 900 to 640", [&] { Make<CurrencySpendMissionTrackerDefinition>([](auto& t) { t.id = 1; }); },
       [](auto& t) { t.Publish(Balance(1, 900, 640)); }, 260},
      {"currency 1 rising", [&] { Make<CurrencySpendMissionTrackerDefinition>([](auto& t) { t.id = 1; }); },
       [](auto& t) { t.Publish(Balance(1, 640, 900)); }, 0},
      {"another currency", [&] { Make<CurrencySpendMissionTrackerDefinition>([](auto& t) { t.id = 1; }); },
       [](auto& t) { t.Publish(Balance(2, 900, 640)); }, 0},
      {"a fall past 32 bits", [&] { Make<CurrencySpendMissionTrackerDefinition>([](auto& t) { t.id = 1; }); },
       [](auto& t) { t.Publish(Balance(1, (std::int64_t{1} << 32) + 10, 0)); }, 10},
      {"points 320 to 325", [&] { Make<CollectionPointsUpdatedMissionTrackerDefinition>(); },
       [](auto& t) { t.Publish(Progression::CollectionPointsUpdatedMessage{{}, 320, 325}); }, 5},
      {"group 11 completed", [&] { Make<CollectionCompletedMissionTrackerDefinition>([](auto& t) { t._collectionId = 11; }); },
       [](auto& t) {
         // The foreign group goes first. If the tracker ignored _collectionId, the two messages
         // would add up to 2 instead of 1.
         t.Publish(Progression::CollectionGroupCompletedMessage{{}, 12});
         t.Publish(Progression::CollectionGroupCompletedMessage{{}, 11});
       },
       1},
      {"pack 202 against 201", [&] { Make<PackOpenMissionTrackerDefinition>([](auto& t) { t._trackSpecificPack = true, t._packIds = {201}; }); },
       [&](auto& t) { t.Publish(pack(202)); }, 0},
      {"pack 201", [&] { Make<PackOpenMissionTrackerDefinition>([](auto& t) { t._trackSpecificPack = true, t._packIds = {201}; }); },
       [&](auto& t) { t.Publish(pack(201)); }, 1},
      {"any pack", [&] { Make<PackOpenMissionTrackerDefinition>(); }, [&](auto& t) { t.Publish(pack(202)); }, 1},
      {"a video", [&] { Make<WatchAdMissionTrackerDefinition>(); }, [](auto& t) { t.Publish(Orvex::Ads::VideoAdWatchedMessage{}); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Must run before publish: it binds a new mission at 0, which is why the total read below
    // equals this row's gain alone.
    c.make();
    c.publish(*this);
    EXPECT_EQ(Progress(), c.gained);
  }
  Make<CollectionPointsUpdatedMissionTrackerDefinition>();
  // The rows above have filled the log through the recorders of SetUp, so it is emptied to leave
  // just the message of the next publish.
  log.clear();
  Publish(Progression::CollectionPointsUpdatedMessage{{}, 40, 40});
  EXPECT_EQ(log, Strings{"updated 1 at 0"}) << "an update of 0 still goes out";
}

// Two trackers share one mission list. A match completes the member, and the group tracker reacts
// to that completion message while the match is still being delivered.
TEST_F(GameTrackerTest, AOneTimeMembersCompletionRaisesItsGroupWhoseCompletionFollowsInTheSameDelivery) {
  auto wins = std::make_shared<MatchPlayedMissionTrackerDefinition>();
  wins->progressKey = "wins";
  wins->Init();
  auto group = std::make_shared<GroupMissionTrackerDefinition>();
  group->progressKey = "group";
  group->Init();
  keep.insert(keep.end(), {wins, group});
  // One win completes either member (0 of 1), and the group mission stands at 1 of 2, so a single
  // raise completes it and a second one would show as a further change.
  auto member = Pair(1, "wins", 0, 1), repeatable = Pair(2, "wins", 0, 1), target = Pair(31, "group", 1, 2);
  // The link is the id of the Mission, 1031 here, and not the user mission's id 31 that the log
  // prints.
  member.second->groupMissionId = target.second->id;
  repeatable.second->groupMissionId = target.second->id;
  repeatable.second->isRepeatable = true;
  target.first->startTimestamp = Testing::kNow + 100;  // not yet open: the group raise ignores windows
  const auto missions = List({member, repeatable, target});
  wins->SetMission(missions);
  group->SetMission(missions);
  EXPECT_EQ(group->trackedMissions().size(), 3u) << "every pair, whatever its key";

  Modes::MatchPlayedMessage match;
  match.matchIsOwn = true;
  match.matchType = 2;
  Publish(match);
  // The order shows the nesting. Mission 1 announces its completion before its update, and the
  // group's two messages fall between them because the group is raised inside that completion.
  // Mission 2 is repeatable, so its completion brings no group message after it.
  EXPECT_EQ(log, (Strings{"completed 1 at 1", "completed 31 at 2", "updated 31 at 2", "updated 1 at 1", "completed 2 at 1",
                          "updated 2 at 1"}));
  EXPECT_EQ(target.first->progress, 2) << "raised by the one-time member only";
}

// Covers two separate matches: SetMission keeps the missions whose key begins with the tracker's
// key, while a completion raises only the one whose key is that prefix, an underscore and the
// challenge id.
TEST_F(GameTrackerTest, AChallengeRaisesOnlyTheMissionOfItsOwnKey) {
  auto tracker = std::make_shared<ChallengeCompletedMissionTrackerDefinition>();
  tracker->progressKey = "sbc";
  tracker->Init();
  keep.push_back(tracker);
  // The key sbc_170 begins with sbc_17 and is listed first, so matching the completed challenge by
  // prefix would raise the wrong mission.
  auto exact = Pair(1, "sbc_17"), longer = Pair(2, "sbc_170"), other = Pair(3, "ptc_17");
  exact.first->endTimestamp = Testing::kNow - 10;  // ended: the challenge raise ignores windows
  tracker->SetMission(List({longer, exact, other}));
  std::vector<std::int64_t> kept;
  for (const auto& pair : tracker->trackedMissions()) kept.push_back(pair.first->id);
  // Both sbc missions stay, in the order of the list given, and ptc_17 is dropped.
  EXPECT_EQ(kept, (std::vector<std::int64_t>{2, 1}));
  UserChallengeCompletedMessage completed;
  completed.challenge = std::make_shared<Challenge>();
  completed.challenge->id = 17;
  Publish(completed);
  EXPECT_EQ(exact.first->progress, 1);
  EXPECT_EQ(longer.first->progress, 0);
  // A null list is accepted and unbinds the missions held so far.
  tracker->SetMission(nullptr);
  EXPECT_TRUE(tracker->trackedMissions().empty());

  // A different class from the one above despite the similar name. Its mission's key is plain "k"
  // with no challenge id in it, and the completion of challenge 17 still counts.
  Make<ChallengeCompletedTrackerDefinition>();
  Publish(completed);
  EXPECT_EQ(Progress(), 1);
}

// The old line-up also has a kicker entry that the new one lacks. Trackers must therefore compare
// only the list of message.position, since comparing whole line-ups would make the unchanged row
// count as a change.
Playbook::LineupPositionChangedMessage LineupChange(Player::Position position, std::vector<std::int64_t> before,
                                                    std::vector<std::int64_t> after) {
  Playbook::LineupPositionChangedMessage message;
  message.position = position;
  message.oldLineUp = std::make_shared<Playbook::Lineup>(Playbook::Lineup{.positions = {{Player::Position::K, {1}}, {position, before}}});
  message.newLineup = std::make_shared<Playbook::Lineup>(Playbook::Lineup{.positions = {{position, after}}});
  return message;
}

TEST_F(GameTrackerTest, LineUpAndRosterChanges) {
  using Configure = std::function<void(LineUpUpdatedMissionTrackerDefinition&)>;
  const Configure firstOnly = [](auto& t) { t._checkFirstOnly = true; };
  // With a position tracked, the position of the message alone decides: an unchanged QB list
  // counts, and a reordered WR list does not.
  const Configure qb = [](auto& t) { t._trackSpecificPosition = true, t._position = Player::Position::QB; };
  struct Case {
    const char* name;
    Configure configure;
    Player::Position position;
    std::vector<std::int64_t> before, after;
    bool counts;
  };
  // With first only, just the leading id is compared: 5 against 5 is no change, 5 against 8 is
  // one. An emptied list counts because its leader is gone, while two empty lists have no leader
  // to differ.
  const Case cases[] = {
      {"first only, backups reordered", firstOnly, Player::Position::WR, {5, 8, 9}, {5, 9, 8}, false},
      {"first only, a new starter", firstOnly, Player::Position::WR, {5, 8, 9}, {8, 5, 9}, true},
      {"plain, backups reordered", {}, Player::Position::WR, {5, 8, 9}, {5, 9, 8}, true},
      {"plain, unchanged", {}, Player::Position::WR, {5, 8, 9}, {5, 8, 9}, false},
      {"QB tracked, an unchanged QB list", qb, Player::Position::QB, {5, 8, 9}, {5, 8, 9}, true},
      {"QB tracked, another position", qb, Player::Position::WR, {5, 8, 9}, {9, 8, 5}, false},
      {"first only, emptied", firstOnly, Player::Position::WR, {5}, {}, true},
      {"first only, both empty", firstOnly, Player::Position::WR, {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make<LineUpUpdatedMissionTrackerDefinition>(c.configure);
    Publish(LineupChange(c.position, c.before, c.after));
    EXPECT_EQ(Progress(), c.counts ? 1 : 0);
  }
  Make<LineUpUpdatedMissionTrackerDefinition>();
  auto missing = LineupChange(Player::Position::WR, {5}, {6});
  // Here the position has no entry at all, unlike the emptied row above, where the entry exists
  // with an empty list.
  missing.newLineup->positions.clear();
  Publish(missing);
  EXPECT_EQ(Progress(), 0) << "no entry in the new line-up";

  Make<RosterUpdatedMissionTrackerDefinition>();
  Publish(LineupChange(Player::Position::WR, {5, 8, 9}, {9, 5, 8}));
  EXPECT_EQ(Progress(), 0) << "the same set reordered";
  // Card 4 takes the place of 9, so the set itself differs; order alone, as in the message before,
  // is no roster change.
  Publish(LineupChange(Player::Position::WR, {5, 8, 9}, {5, 8, 4}));
  EXPECT_EQ(Progress(), 1);
  Players::UserPlayerSubstitutedMessage swap;
  swap.userPlayerA = std::make_shared<Players::UserPlayer>();
  swap.userPlayerA->location = Players::UserPlayer::Location::Collection;
  swap.userPlayerB = std::make_shared<Players::UserPlayer>();
  swap.userPlayerB->location = Players::UserPlayer::Location::Roster;
  Publish(swap);
  EXPECT_EQ(Progress(), 2) << "one card of the swap in the roster";
  // The message holds pointers to the cards, so changing the card is enough for the second publish
  // to see it. With neither card in the roster, the count stays at 2.
  swap.userPlayerB->location = Players::UserPlayer::Location::Market;
  Publish(swap);
  EXPECT_EQ(Progress(), 2);
}

TEST_F(GameTrackerTest, TacticsAndFormationChanges) {
  // Sets only formations and style and leaves the other fields at their defaults, so an old and
  // new pair differs in exactly the field under test.
  auto offence = [](std::vector<std::int32_t> formations, Playbook::QBStyle style) {
    auto tactics = std::make_shared<Playbook::OffenseTactics>();
    tactics->formations = std::move(formations);
    tactics->qbStyle = style;
    return tactics;
  };
  Playbook::OffenseTacticsUpdatedMessage formationOnly, styleOnly;
  // The same two formations in another order count as a change, unlike the roster's comparison by
  // set.
  formationOnly.tactics = offence({1, 2}, {});
  formationOnly.oldTactics = offence({2, 1}, {});
  styleOnly.tactics = offence({1, 2}, static_cast<Playbook::QBStyle>(1));
  styleOnly.oldTactics = offence({1, 2}, {});
  Make<OffenseFormationChangedMissionTrackerDefinition>();
  Publish(formationOnly);
  Publish(styleOnly);
  EXPECT_EQ(Progress(), 1);
  Make<OffenseTacticChangedMissionTrackerDefinition>();
  Publish(formationOnly);
  Publish(styleOnly);
  EXPECT_EQ(Progress(), 1);
  // Listens to offence and defence alike, so one message from each side makes 2.
  Make<FormationChangedMissionTrackerDefinition>();
  Publish(formationOnly);
  Playbook::DefenseTacticsUpdatedMessage defence;
  defence.tactics = std::make_shared<Playbook::DefenseTactics>();
  defence.tactics->formations = std::vector<std::int32_t>{4};
  defence.oldTactics = std::make_shared<Playbook::DefenseTactics>();
  defence.oldTactics->formations = std::vector<std::int32_t>{5};
  Publish(defence);
  EXPECT_EQ(Progress(), 2) << "either side";
  Make<DefenseFormationChangedMissionTrackerDefinition>();
  Publish(defence);
  EXPECT_EQ(Progress(), 1);
}

TEST_F(GameTrackerTest, TheStrengthTrackersCountAtEveryUpdate) {
  // The limit is inclusive: 74.4 falls short and 74.5 counts. 74.5 has an exact binary form, so
  // the test for equality does not depend on rounding.
  Make<RosterRatingUpdatedMissionTrackerDefinition>([](auto& t) { t._rosterOverallValueNeeded = 74.5f; });
  strength->UpdateStrength(74.4f);
  EXPECT_EQ(Progress(), 0);
  strength->UpdateStrength(74.5f);
  strength->UpdateStrength(74.5f);
  EXPECT_EQ(Progress(), 2) << "every update while it holds";
  // This tracker writes the rating as the progress instead of adding to it; 76.9 gives 76, where
  // rounding would give 77.
  Make<UserLineupAverageRatingUpdatedMissionTrackerDefinition>();
  strength->UpdateStrength(76.9f);
  EXPECT_EQ(Progress(), 76) << "floored and set";
}

TEST(MissionTrackerFiles, EveryTrackerFileNamesAClassOfItsOwnAndReads) {
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  RegisterMissionTrackerAssetTypes();
  auto collection =
      std::dynamic_pointer_cast<MissionTrackerDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("MissionTrackerDefinitionCollection"));
  // The content path is global to the process. It is put back before the first ASSERT, which would
  // leave the test early and pass the changed path on to later tests.
  Engine::ConfigAssetFiles::SetContentPath(previous);
  ASSERT_TRUE(collection);
  std::set<std::string> classes, keys;
  for (const auto& tracker : collection->GetAll()) {
    ASSERT_TRUE(tracker);
    classes.insert(Engine::TypeOfDynamic(*tracker)->ShortName());
    // insert reports false for a key already seen, so a duplicate fails here and is named in the
    // output.
    EXPECT_TRUE(keys.insert(tracker->progressKey).second) << tracker->progressKey;
  }
  // The set holds class names, so two files naming the same class would count once and the total
  // would fall short.
  EXPECT_EQ(classes.size(), 36u);
  for (const char* key : {"wins", "matches_played", "packs_opened", "group", "challenge", "collection_points"})
    EXPECT_TRUE(keys.contains(key)) << key;
  // The cast also checks that the key "wins" belongs to this class; the match types below are
  // compared in order.
  auto match = std::dynamic_pointer_cast<MatchPlayedMissionTrackerDefinition>(collection->GetByKey("wins"));
  ASSERT_TRUE(match);
  EXPECT_TRUE(match->_trackWins);
  EXPECT_EQ(match->_trackMatchTypes, (std::vector<Modes::MatchMode>{Modes::MatchMode::QuickGame, Modes::MatchMode::DuelMatch,
                                                                     Modes::MatchMode::WeekendLeague}));
}

}  // namespace
}  // namespace VNT::Missions::Trackers
