// The refill, inactivity, missions and league notification types: what each run puts on the bus.
#include <map>

#include "engine/base/Exceptions.h"
#include "game/leagues/data/FranchiseFormat.h"
#include "game/notifications/local/RefillAndLeagueNotifications.h"
#include "game/notifications/local/TrainingNotifications.h"
#include "game/notifications/tests/LocalTypesTestSupport.h"

namespace VNT::Notifications::Testing {
namespace {

using Orvex::Economy::Balance;
using Orvex::Economy::BalanceList;
using Orvex::Economy::BalanceReplenishment;
using Orvex::Economy::BalanceReplenishmentList;

using SettingStub = InputStub<Orvex::Content::IBaseSettingGetAction, std::string, Orvex::Content::BaseSettingPtr>;
using BalancesStub = OutputStub<Orvex::Economy::IBalanceGetAllAction, BalanceList>;
using CyclesStub = OutputStub<Orvex::Economy::IBalanceReplenishmentGetAllAction, BalanceReplenishmentList>;
using SeasonStub = InputStub<Modes::ISeasonGetAction, Modes::SeasonGetInput, Modes::SeasonWithSettings>;
using SettingsByModeStub = InputStub<Modes::ISeasonSettingsGetByMatchModeAction, Modes::MatchMode, Modes::SeasonSettingsPtr>;

// Builds a new list on every call and keeps the row order, so a test can swap the fixture's list
// for another and later put the old pointer back unchanged.
BalanceList Balances(std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> rows) {  // id, currency, amount
  auto list = std::make_shared<std::vector<std::shared_ptr<Balance>>>();
  for (auto [id, currency, amount] : rows) {
    auto balance = std::make_shared<Balance>(id, currency);
    balance->amount = amount;
    list->push_back(balance);
  }
  return list;
}

// A cycle points to its balance by the balance's id, not by the currency: the ticket cycle carries
// 21, not 2.
BalanceReplenishmentList Cycles(std::vector<std::pair<std::int64_t, std::int64_t>> rows) {  // balance id, cycle start
  auto list = std::make_shared<std::vector<std::shared_ptr<BalanceReplenishment>>>();
  for (auto [balanceId, start] : rows) {
    auto cycle = std::make_shared<BalanceReplenishment>();
    cycle->balanceId = balanceId;
    cycle->cycleStartTimestamp = start;
    list->push_back(cycle);
  }
  return list;
}

// The mode is a parameter so that the stub for settings by mode can answer with settings of
// whatever mode it was asked for.
Modes::SeasonSettingsPtr QuickGameSettings(Modes::MatchMode mode = Modes::MatchMode::QuickGame) {
  auto settings = std::make_shared<Modes::SeasonSettings>();
  settings->id = 3;
  settings->matchMode = mode;
  return settings;
}

// The matches played are entered as wins alone. With a maximum of 3 fixtures, 3 wins leave no
// match to play and 2 leave one.
Modes::SeasonPtr SeasonOf(std::int64_t start, std::int64_t end, std::int32_t played, Modes::MatchMode mode = Modes::MatchMode::QuickGame) {
  auto season = std::make_shared<Modes::Season>();
  season->id = 77;
  season->franchiseId = kFranchiseId;
  season->wins = played;
  season->startTimestamp = start;
  season->endTimestamp = end;
  season->matchMode = mode;
  return season;
}

// The ticket refills: currency 2, its balance 21.
class Refill : public LocalTypesTest {
 protected:
  void SetUp() override {
    LocalTypesTest::SetUp();
    // The answers read the fixture's members when they are called, not when they are set, so a
    // test only changes values or a list between two runs and leaves the stubs alone.
    settings->answer = [this](const std::string& name) -> Orvex::Content::BaseSettingPtr {
      auto found = values.find(name);
      // A name that is not in the map yields a null setting; the cases without a cycle length or
      // maximum get there by erasing the entry.
      if (found == values.end()) return nullptr;
      auto setting = std::make_shared<Orvex::Content::BaseSetting>();
      setting->name = name;
      setting->value = found->second;
      return setting;
    };
    balances->answer = [this] { return balanceList; };
    cycles->answer = [this] { return cycleList; };
    seasons->answer = [this](const Modes::SeasonGetInput&) { return read; };
    byMode->answer = [](const Modes::MatchMode& mode) { return QuickGameSettings(mode); };
    // The real season mapper is registered around the test's settings mapper. They share that
    // object, so a maxFixtures set later in a test still takes effect.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Modes::ISeasonViewModelMapper>(
        std::make_shared<Modes::SeasonViewModelMapper>(settingsMapper));
  }

  template <class T>
  std::shared_ptr<T> MakeRefill() {
    auto definition = Make<T>("One");
    // The currency picks the balance, and its number also ends the names of the two settings that
    // are read. The 30 seconds are added after the moment the balance is full.
    definition->_currencyIdentifier.identifier = 2;
    definition->_amountOfSecondsAfterReplenishment = 30;
    return definition;
  }


 public:
  std::shared_ptr<SettingStub> settings = Register<Orvex::Content::IBaseSettingGetAction>(std::make_shared<SettingStub>());
  std::shared_ptr<BalancesStub> balances = Register<Orvex::Economy::IBalanceGetAllAction>(std::make_shared<BalancesStub>());
  std::shared_ptr<CyclesStub> cycles = Register<Orvex::Economy::IBalanceReplenishmentGetAllAction>(std::make_shared<CyclesStub>());
  std::shared_ptr<SeasonStub> seasons = Register<Modes::ISeasonGetAction>(std::make_shared<SeasonStub>());
  std::shared_ptr<SettingsByModeStub> byMode = Register<Modes::ISeasonSettingsGetByMatchModeAction>(std::make_shared<SettingsByModeStub>());
  std::shared_ptr<SettingsMapper> settingsMapper = std::make_shared<SettingsMapper>();
  // One cycle lasts 1800 s and the balance fills up to 10.
  std::map<std::string, std::int64_t> values{{"BalanceReplenishmentCycleDuration_2", 1800}, {"BalanceReplenishmentMaximum_2", 10}};
  // Balance 21 holds 7 of 10, which leaves three cycles missing. Balance 20 belongs to another
  // currency and comes first, so a run that took the first balance, or matched on nothing, would
  // see 500 and schedule nothing.
  BalanceList balanceList = Balances({{20, 1, 500}, {21, 2, 7}});
  // The running ticket cycle began 600 s ago. The other balance's cycle has a different start, so
  // picking the wrong one changes the result.
  BalanceReplenishmentList cycleList = Cycles({{20, kNow - 5000}, {21, kNow - 600}});
  Modes::SeasonWithSettings read;
};

// Three missing cycles take 3 x 1800 = 5400 s; 600 s of the first have already passed, which
// leaves 4800, and the 30 s on top give 4830. Counted on the server clock, which is set 500 s
// ahead, 1100 s would have passed and the result would be 4330.
TEST_F(Refill, CountsTheMissingCyclesOnTheDeviceClockAndNamesTheMaximum) {
  struct Case {
    const char* name;
    std::function<void(Refill&)> change;
    Lines published;
  } cases[] = {
      {"three missing: 3 x 1800 - 600 + 30", [](Refill&) {}, {"schedule 5 in 4830 Come back"}},
      {"full", [](Refill& t) { t.balanceList = Balances({{21, 2, 10}}); }, {}},
      {"above the maximum", [](Refill& t) { t.balanceList = Balances({{21, 2, 12}}); }, {}},
      {"no cycle of the balance", [](Refill& t) { t.cycleList = Cycles({{20, kNow}}); }, {}},
      {"no cycles", [](Refill& t) { t.cycleList = Cycles({}); }, {}},
      {"no balance of the currency", [](Refill& t) { t.balanceList = Balances({{20, 1, 0}}); }, {}},
      {"no cycle length", [](Refill& t) { t.values.erase("BalanceReplenishmentCycleDuration_2"); }, {}},
      {"no maximum", [](Refill& t) { t.values.erase("BalanceReplenishmentMaximum_2"); }, {}},
  };
  auto refill = MakeRefill<ReplenishmentCompletedLocalMobileNotificationDefinition>();
  Inject();
  // The server runs 500 s ahead of the device: the refill counts on the device clock.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(500);
  // The map is copied because cases erase entries from it. For the two lists keeping the pointer
  // is enough, as the cases replace a list and never edit one.
  const auto keptValues = values;
  const auto keptBalances = balanceList;
  const auto keptCycles = cycleList;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    values = keptValues;
    balanceList = keptBalances;
    cycleList = keptCycles;
    log->lines.clear();
    // Cleared along with the lines: the check of the body below runs only when this case itself
    // has scheduled something.
    log->schedules.clear();
    c.change(*this);
    // Run gives back the exception of a failed run, or null. The cases that publish nothing must
    // also end without an error, so missing settings, balances or cycles count as ordinary
    // outcomes.
    EXPECT_EQ(Run(refill->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
    if (!log->schedules.empty()) {
      // The body carries the maximum of 10, not the 3 that are missing or the 7 that are there.
      EXPECT_EQ(log->schedules[0].body, "[10]");
      EXPECT_TRUE(log->schedules[0].data.Count() == 0);
    }
  }
}

TEST_F(Refill, OnlyAChangeOfItsOwnCurrencyStartsARun) {
  auto refill = MakeRefill<ReplenishmentCompletedLocalMobileNotificationDefinition>();
  Inject();
  Orvex::Economy::BalanceChangedMessage other;
  other.before = std::make_shared<Balance>(20, 3);
  // Before and after are the same object, so the amount does not change at all; the currency of
  // the message alone decides whether a run starts.
  other.after = other.before;
  Orvex::Core::MessageBus::Default()->Publish(other);
  // Lets a run that was wrongly started get as far as it can, so that the checks for silence below
  // mean something.
  Settle();
  // Counting the reads shows that no run began; an empty log alone could also come from a run that
  // started and then had nothing to publish.
  EXPECT_EQ(balances->calls, 0) << "currency 3 starts no run";
  EXPECT_TRUE(log->lines.empty());

  Orvex::Economy::BalanceChangedMessage own;
  own.before = std::make_shared<Balance>(21, 2);
  own.after = own.before;
  Orvex::Core::MessageBus::Default()->Publish(own);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 4830 Come back"}));
}

// The refill is due at now + 4830. A season ending at now + 5000 still covers it, one ending at
// now + 4000 does not. The other two cases have used up all 3 fixtures, or end at the very moment
// of the run.
TEST_F(Refill, TheSeasonRefillSchedulesOnlyWhileTheSeasonLastsAndCanPlay) {
  struct Case {
    const char* name;
    std::int64_t end;  // seconds after now
    std::int32_t played;
    Lines published;
  } cases[] = {
      {"ends after the refill", 5000, 2, {"schedule 5 in 4830 Come back"}},
      {"ends before the refill", 4000, 2, {}},
      {"no match left", 5000, 3, {}},
      {"already ended", 0, 0, {}},
  };
  settingsMapper->maxFixtures = 3;
  auto refill = MakeRefill<SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition>();
  refill->_matchMode = Modes::MatchMode::QuickGame;
  Inject();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->lines.clear();
    // Settings and season are replaced together for each case; the seasons stub returns this pair
    // on its next call.
    read = {QuickGameSettings(), SeasonOf(kNow - 100, kNow + c.end, c.played)};
    EXPECT_EQ(Run(refill->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
  }
  ASSERT_FALSE(seasons->inputs.empty());
  // Shows that the season was asked for by the current franchise and the definition's own mode.
  EXPECT_EQ(seasons->inputs.back(), (Modes::SeasonGetInput{kFranchiseId, Modes::MatchMode::QuickGame}));
  EXPECT_NE(refill->RememberedSeasonSettings(), nullptr) << "the settings of the read are kept";
}

TEST_F(Refill, ASeasonUpdateOfItsModeWithoutMatchesLeftCancels) {
  settingsMapper->maxFixtures = 3;
  auto refill = MakeRefill<SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition>();
  refill->_matchMode = Modes::MatchMode::QuickGame;
  Inject();
  // Publishes an update whose season and settings agree on the mode, so a definition can judge by
  // either of them.
  auto update = [](Modes::MatchMode mode, std::int32_t played) {
    Modes::SeasonUpdatedMessage message;
    message.season = SeasonOf(kNow - 100, kNow + 5000, played, mode);
    message.settings = QuickGameSettings(mode);
    Orvex::Core::MessageBus::Default()->Publish(message);
  };
  // Each of these two updates fails one condition only: the first has no matches left but is of
  // another mode, the second is of the right mode with one match left. A cancellation after either
  // would mean that its condition is not checked.
  update(Modes::MatchMode::WeekendLeague, 3);
  update(Modes::MatchMode::QuickGame, 2);
  Settle();
  EXPECT_TRUE(log->lines.empty()) << "another mode, or matches left: nothing";
  update(Modes::MatchMode::QuickGame, 3);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"cancel 5"}));
  // The count covers all three updates. Two were of the definition's mode, so the second of them
  // was answered from memory, and the weekend update asked for nothing.
  EXPECT_EQ(byMode->inputs.size(), 1u) << "the mode's settings are fetched once, then remembered";
}

// ---- Inactivity and missions --------------------------------------------------------------------

using PlayersStub = OutputStub<Players::IUserPlayerGetAllWithContentAction, Players::UserPlayerWithContentList>;
using MissionsStub = OutputStub<Missions::IUserMissionGetAllWithContentAction, Missions::UserMissionPairList>;

// Only the first rating is the overall; the others are 99 for everybody. Ranking by one of those
// would make a tie of all cards and pick the first roster card, J. Doe, instead of K. Lee.
Players::UserPlayerWithContent Owned(std::int64_t id, Players::UserPlayer::Location location, Players::Player::Position position,
                                     std::string name, std::int32_t overall) {
  auto owned = std::make_shared<Players::UserPlayer>();
  owned->id = id;
  owned->location = location;
  auto card = std::make_shared<Players::Player>();
  // The card's id differs from the id of the owned player, so mixing up the two cannot go
  // unnoticed by chance.
  card->id = 1000 + id;
  card->position = position;
  card->fullName = std::move(name);
  card->ratings = {overall, 99, 99, 99};
  return {owned, card};
}

class Inactivity : public LocalTypesTest {
 protected:
  std::shared_ptr<PlayersStub> players = Register<Players::IUserPlayerGetAllWithContentAction>(std::make_shared<PlayersStub>());
};

TEST_F(Inactivity, NamesTheUserAndTheBestRosterPlayer) {
  using L = Players::UserPlayer::Location;
  using P = Players::Player::Position;
  auto inactive = Make<InactiveReminderLocalMobileNotificationDefinition>("Three");
  inactive->_amountOfSecondsAfterInactivity = 86400;
  Inject();
  players->answer = [] {
    // Two roster cards tie at 88, and the one listed first has to win. The cards in the collection
    // and on the market are rated higher, at 95 and 97, so leaving out the location check would
    // change the name in the body.
    return Players::UserPlayerWithContentList{Owned(1, L::Roster, P::QB, "J. Doe", 81), Owned(2, L::Roster, P::WR, "K. Lee", 88),
                                              Owned(3, L::Roster, P::TE, "M. Ray", 88), Owned(4, L::Collection, P::RB, "Z. Top", 95),
                                              Owned(5, L::Market, P::K, "A. Kick", 97)};
  };
  EXPECT_EQ(Run(inactive->Create()), nullptr);
  ASSERT_EQ(log->lines, (Lines{"schedule 5 in 86400 Come back"}));
  EXPECT_EQ(log->schedules[0].body, "[Casey|WR|K. Lee]") << "the earlier of the two 88s; cards off the roster never";

  log->lines.clear();
  // The one card left is off the roster. With nobody to name the run publishes nothing, and it
  // ends without an error.
  players->answer = [] { return Players::UserPlayerWithContentList{Owned(4, L::Collection, P::RB, "Z. Top", 95)}; };
  EXPECT_EQ(Run(inactive->Create()), nullptr);
  EXPECT_TRUE(log->lines.empty()) << "an empty roster";

  // Mended: without a signed-in user the run ends quietly instead of reading none.
  user->SetCurrent(nullptr);
  // The roster has a player again, so the silence that follows can only come from the missing
  // user.
  players->answer = [] { return Players::UserPlayerWithContentList{Owned(1, L::Roster, P::QB, "J. Doe", 81)}; };
  EXPECT_EQ(Run(inactive->Create()), nullptr);
  EXPECT_TRUE(log->lines.empty());
}

class MissionsReset : public LocalTypesTest {
 protected:
  // The mission's id is ten times its collection's, so looking for the tracked collection 12 among
  // mission ids would find nothing.
  static Missions::UserMissionPair Pair(std::int64_t collection, std::int64_t end) {
    auto userMission = std::make_shared<Missions::UserMission>();
    userMission->endTimestamp = end;
    return {userMission, std::make_shared<Missions::Mission>(Missions::Mission{.id = collection * 10, .collectionId = collection})};
  }
  std::shared_ptr<MissionsStub> missions = Register<Missions::IUserMissionGetAllWithContentAction>(std::make_shared<MissionsStub>());
};

TEST_F(MissionsReset, FollowsTheFirstMissionOfTheTrackedCollectionOnTheServerClock) {
  auto reset = Make<MissionsResetLocalMobileNotificationDefinition>();
  reset->_trackedCollectionId = 12;
  reset->_offsetDeliveryInSeconds = 600;
  Inject();
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(300);
  // End times are written against the server clock, 300 s ahead of the device. Measured on the
  // device clock, the delivery would come out 300 s later, at 10900.
  const std::int64_t serverNow = kNow + 300;
  // The first entry ends soonest but belongs to collection 11 and is passed over. The first of
  // collection 12 ends in 10,000 s, and the offset of 600 makes 10600. The later mission of the
  // same collection has no say.
  missions->answer = [] {
    return std::make_shared<std::vector<Missions::UserMissionPair>>(
        std::vector{Pair(11, serverNow + 50), Pair(12, serverNow + 10'000), Pair(12, serverNow + 90'000)});
  };
  EXPECT_EQ(Run(reset->Create()), nullptr);
  ASSERT_EQ(log->lines, (Lines{"schedule 5 in 10600 Come back"}));
  EXPECT_EQ(log->schedules[0].body, "Nothing to fill");
  EXPECT_EQ(log->schedules[0].data.Count(), 1u);
  // The tracked collection travels with the request as text, under a key in lower case.
  EXPECT_EQ(log->schedules[0].data.At("collectionid"), "12");

  log->lines.clear();
  missions->answer = [] { return std::make_shared<std::vector<Missions::UserMissionPair>>(std::vector{Pair(11, serverNow)}); };
  EXPECT_EQ(Run(reset->Create()), nullptr);
  EXPECT_TRUE(log->lines.empty()) << "no mission of the collection: nothing, not even a cancellation";
}

// The largest 32-bit number, 2147483647, still goes through unchanged, with no offset set. One
// more second, or one below the smallest number, -2147483648, must fail instead of wrapping round
// to a wrong delivery time.
TEST_F(MissionsReset, ADeliveryBeyondThirtyTwoBitsFailsTheRunWithoutARequest) {
  auto reset = Make<MissionsResetLocalMobileNotificationDefinition>();
  reset->_trackedCollectionId = 12;
  Inject();
  struct Case {
    std::int64_t ahead;
    bool fails;
  } cases[] = {{2'147'483'647, false}, {2'147'483'648, true}, {-2'147'483'649LL, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ahead);
    log->lines.clear();
    missions->answer = [&c] { return std::make_shared<std::vector<Missions::UserMissionPair>>(std::vector{Pair(12, kNow + c.ahead)}); };
    // The failure comes back as a value, so the same statement serves both outcomes; it is
    // rethrown below only to check its type.
    const auto failure = Run(reset->Create());
    EXPECT_EQ(failure != nullptr, c.fails);
    if (c.fails) {
      EXPECT_THROW(std::rethrow_exception(failure), Engine::OverflowException);
      // The range is checked before anything is published, so a failed run leaves no half-made
      // request on the bus.
      EXPECT_TRUE(log->lines.empty());
    } else {
      EXPECT_EQ(log->lines, (Lines{"schedule 5 in 2147483647 Come back"}));
    }
  }
}

// ---- Leagues -----------------------------------------------------------------------------------

class LeagueJoin : public LocalTypesTest {};

TEST_F(LeagueJoin, RemindsWithoutALeagueOrWhenOutOfItAndJoiningCancels) {
  auto join = Make<LeagueJoinLocalMobileNotificationReminderDefinition>();
  join->_delayBeforeSendingNotification = 3600;
  join->_canRescheduleAfterPeriod = 86400;
  Inject();
  // Makes a list with a single entry. Another franchise id, such as 9, gives a list in which the
  // current franchise does not appear.
  auto formats = [](bool eliminated, std::int64_t franchiseId = kFranchiseId) {
    auto format = std::make_shared<Leagues::FranchiseFormat>();
    format->franchiseId = franchiseId;
    format->isEliminated = eliminated;
    return std::make_shared<std::vector<Leagues::FranchiseFormatPtr>>(1, format);
  };
  struct Case {
    const char* name;
    bool inLeague;
    // Null here means that nothing is put into the cache for the case, not that an empty list is
    // cached.
    Leagues::FranchiseFormatList cached;
    bool reminds;
  } cases[] = {
      {"no league", false, nullptr, true},
      {"formats not cached", true, nullptr, true},
      {"eliminated", true, formats(true), true},
      {"not among the formats", true, formats(false, 9), true},
      {"playing", true, formats(false), false},
  };
  // Only "playing" stays silent, as it alone meets all the conditions: a current league, formats
  // in the cache, the own franchise among them, and not eliminated. When the state cannot be read
  // from the cache, the reminder goes out.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->lines.clear();
    // The time of the last reminder is stored under this key. Left in place, the first case that
    // reminds would hold back all the others for 86400 s.
    prefs->DeleteKey("T");
    // Removes the formats of the case before; "formats not cached" needs an empty cache.
    cache->DeleteAll();
    if (c.inLeague)
      SetLeague(32);
    else
      league->SetCurrent(nullptr);
    // The 12 in the key is the league's id. The definition finds the list only under this exact
    // key.
    if (c.cached) cache->AddOrUpdate("League/12/FranchiseFormat", c.cached, std::chrono::hours(1));
    EXPECT_EQ(Run(join->Create()), nullptr);
    EXPECT_EQ(log->lines, c.reminds ? Lines{"schedule 5 in 3600 Come back"} : Lines{});
  }

  log->lines.clear();
  league->SetCurrent(nullptr);
  // The stored time is still unset here, because the last case deleted it and sent no reminder. So
  // the first run reminds, and the second, at the same moment, falls within the 86400 s.
  EXPECT_EQ(Run(join->Create()), nullptr);
  EXPECT_EQ(Run(join->Create()), nullptr);
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 3600 Come back"})) << "the second is held back by the first";
  log->lines.clear();
  Orvex::Core::MessageBus::Default()->Publish(Leagues::LeagueJoinedMessage{});
  // Checked without settling first, so the cancellation has to go out while the message is being
  // published.
  EXPECT_EQ(log->lines, (Lines{"cancel 5"}));
}

// Answers a single question, the match of a franchise in a given week. The other calls throw, so a
// definition that took another way to its match would make the test fail instead of quietly
// getting an empty answer.
struct InteractorStub final : Leagues::IMatchInteractor {
  Leagues::LeagueMatchParticipants match;
  // League, franchise and week of each request, in the order they were asked.
  std::vector<std::tuple<std::int64_t, std::int64_t, std::int32_t>> asked;
  Engine::Task<Leagues::LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                                        std::optional<std::int32_t>) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                                               std::int32_t week) override {
    asked.emplace_back(leagueId, franchiseId, week);
    return Engine::Task<Leagues::LeagueMatchParticipants>::FromResult(match);
  }
  Engine::Task<Leagues::LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override {
    throw Engine::NotImplementedException();
  }
};

using RunTimerStub = InputStub<Leagues::ILeagueRunTimerGetAction, std::int64_t, Leagues::LeagueRunTimerPtr>;

class LeagueSimulation : public LocalTypesTest {
 protected:
  void SetUp() override {
    LocalTypesTest::SetUp();
    runTimer->answer = [this](const std::int64_t&) -> Leagues::LeagueRunTimerPtr {
      // No timer at all and a timer without a next run are different cases: below 0 gives null,
      // while 0 gives a timer whose timestamp is 0.
      if (next < 0) return nullptr;
      auto timer = std::make_shared<Leagues::LeagueRunTimer>();
      timer->nextScheduleTimestamp = next;
      return timer;
    };
  }
  // The ready player away at the Rivals, or at home against them.
  void Match(bool away, bool opponentKnown = true) {
    auto match = std::make_shared<Leagues::LeagueMatch>();
    match->homeFranchiseId = away ? 9 : kFranchiseId;
    match->awayFranchiseId = away ? kFranchiseId : 9;
    auto own = std::make_shared<Account::Franchise>();
    own->id = kFranchiseId;
    own->name = "Home Hawks";
    auto rivals = std::make_shared<Account::Franchise>();
    rivals->id = 9;
    rivals->name = "Rivals";
    // Starts from an empty value, so that a franchise filled in by an earlier call cannot remain
    // on the side that should now be missing.
    interactor->match = {};
    interactor->match.match = match;
    (away ? interactor->match.awayFranchise : interactor->match.homeFranchise) = own;
    // Without a known opponent only the franchise object is left out; the match itself still
    // carries the id 9.
    if (opponentKnown) (away ? interactor->match.homeFranchise : interactor->match.awayFranchise) = rivals;
  }

  std::shared_ptr<InteractorStub> interactor = Register<Leagues::IMatchInteractor>(std::make_shared<InteractorStub>());
  std::shared_ptr<RunTimerStub> runTimer = Register<Leagues::ILeagueRunTimerGetAction>(std::make_shared<RunTimerStub>());
  std::int64_t next = kNow + 7200;  // below 0: no run timer
};

// The reminder is due 1800 s before the next run: 7200 - 1800 = 5400. With a run in 1801 s there
// is 1 s left and it is still sent; at 1800 s nothing is left and it is dropped. The away and home
// cases expect the same body, because the name must come from the opposite side and never be the
// own "Home Hawks".
TEST_F(LeagueSimulation, RemindsBeforeTheNextRunNamingTheOpponent) {
  struct Case {
    const char* name;
    std::int32_t franchises;
    std::int64_t next;
    int match;  // 0 none, 1 away, 2 home, 3 home with the opponent missing
    Lines published;
    std::string body;
  } cases[] = {
      {"away: the home side", 32, kNow + 7200, 1, {"schedule 5 in 5400 Come back"}, "[Rivals]"},
      {"home: the away side", 32, kNow + 7200, 2, {"schedule 5 in 5400 Come back"}, "[Rivals]"},
      {"just past the lead", 32, kNow + 1801, 1, {"schedule 5 in 1 Come back"}, "[Rivals]"},
      {"the moment has passed", 32, kNow + 1800, 1, {}, ""},
      {"league not full", 31, kNow + 7200, 1, {}, ""},
      {"no next run", 32, 0, 1, {}, ""},
      {"no run timer", 32, -1, 1, {}, ""},
      {"no match this week", 32, kNow + 7200, 0, {}, ""},
      {"the opponent missing from the match", 32, kNow + 7200, 3, {}, ""},
  };
  auto simulation = Make<LeagueSimulationReminderLocalMobileNotificationDefinition>("One");
  simulation->_amountOfSecondsBeforeSimulation = 1800;
  Inject();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->lines.clear();
    log->schedules.clear();
    SetLeague(c.franchises);
    next = c.next;
    // For the case without a match this empty value is what the interactor returns; the other
    // cases fill it on the next line.
    interactor->match = {};
    if (c.match) Match(c.match == 1, c.match != 3);
    // Also the cases with no timer, no match or no opponent must end without an error.
    EXPECT_EQ(Run(simulation->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
    if (!log->schedules.empty()) {
      EXPECT_EQ(log->schedules[0].body, c.body);
    }
  }
  ASSERT_FALSE(interactor->asked.empty());
  // Only the last request is looked at, since the cases before it asked with the same league,
  // franchise and week or did not ask at all.
  EXPECT_EQ(interactor->asked.back(), std::make_tuple(std::int64_t{12}, kFranchiseId, 3)) << "the league's current week";
}

// Everything needed for a reminder is set up before either message, a full league, a match and a
// next run, so only the type of the played match can make the difference.
TEST_F(LeagueSimulation, OnlyAPlayedLeagueMatchStartsARun) {
  auto simulation = Make<LeagueSimulationReminderLocalMobileNotificationDefinition>("One");
  simulation->_amountOfSecondsBeforeSimulation = 1800;
  Inject();
  SetLeague(32);
  Match(true);
  Modes::MatchPlayedMessage played;
  // The message carries the type as a plain number, hence the cast from the mode.
  played.matchType = static_cast<std::int32_t>(Modes::MatchMode::QuickGame);
  Orvex::Core::MessageBus::Default()->Publish(played);
  Settle();
  // The run timer is read during a run, so no request to it means that no run got under way; the
  // empty log alone would not prove that.
  EXPECT_TRUE(runTimer->inputs.empty()) << "a quick game starts no run";
  played.matchType = static_cast<std::int32_t>(Modes::MatchMode::League);
  Orvex::Core::MessageBus::Default()->Publish(played);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 5400 Come back"}));
}

// Mended: in a league but without a current franchise, neither league type reads one or publishes.
TEST_F(LeagueSimulation, WithoutACurrentFranchiseNeitherLeagueTypePublishes) {
  auto simulation = Make<LeagueSimulationReminderLocalMobileNotificationDefinition>("One");
  auto join = Make<LeagueJoinLocalMobileNotificationReminderDefinition>();
  Inject();
  // League, match and next run would be enough for a simulation reminder, so the missing franchise
  // alone must stop it.
  SetLeague(32);
  Match(true);
  franchise->SetCurrent(nullptr);
  // Runs both league definitions, which Make has placed in keep.
  RunAll(keep);
  EXPECT_TRUE(log->lines.empty());
  // The simulation type has to give up before it asks for the timer, not merely before it
  // publishes.
  EXPECT_TRUE(runTimer->inputs.empty());
}

// The reminder types share one moment: a league-join reminder holds back the idle training
// reminder until the idle one's own period has passed.
TEST_F(LeagueJoin, OneReminderTypeHoldsBackAnotherForItsOwnPeriod) {
  auto join = Make<LeagueJoinLocalMobileNotificationReminderDefinition>();
  // The delays 600 and 900 and the identifiers 5 and 8 differ, so each line in the log shows which
  // type sent it.
  join->_delayBeforeSendingNotification = 600;
  join->_canRescheduleAfterPeriod = 86400;
  auto idle = Definition<TrainingEmptyLocalMobileNotificationReminderDefinition>(8, "idle");
  idle->titleLocalization = Engine::LocalizedString("Notifications", "Title");
  idle->_delayBeforeSendingNotification = 900;
  idle->_canRescheduleAfterPeriod = 3600;
  // Built with Definition and not with Make, so it has to be added to keep by hand, before Inject.
  keep.push_back(idle);
  Inject();
  EXPECT_EQ(Run(join->Create()), nullptr);  // no league: reminds, "T" = now
  SetLeague(32);
  // One second short of the idle type's own 3600 s since the join reminder, so it stays silent. At
  // exactly 3600 s it goes out, so the end of the period is inclusive. The 86400 s of the join
  // type play no part, as the type that wants to remind applies its own period.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(3599);
  EXPECT_EQ(Run(idle->Create()), nullptr);
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(3600);
  EXPECT_EQ(Run(idle->Create()), nullptr);
  // Three runs but two lines: the middle one left nothing behind.
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 600 Come back", "schedule 8 in 900 Come back"}));
  // The second reminder has overwritten the shared moment with its own time on the server clock,
  // so the next wait of either type counts from there.
  EXPECT_EQ(prefs->GetLong("T"), kNow + 3600);
}

}  // namespace
}  // namespace VNT::Notifications::Testing
