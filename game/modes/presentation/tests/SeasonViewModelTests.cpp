/*
 * Checks how schedules, seasons and matches become view models, and how a session's season list
 * tells its listeners. The season tests pin the device clock and move only the server offset, so a
 * crontab schedule gives the same timestamps on every run. Settings are mapped first and then
 * attached to the season model, which is why the season mapper is built on the settings mapper.
 * The list tests log each call as a name and an id, so one comparison covers who was told and in
 * what order. The match tests fix the session's own franchise and vary the viewer, keeping the two
 * roles apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/modes/presentation/SeasonViewModels.h"

namespace VNT::Modes {
namespace {

// A schedule of Monday 00:00 to Saturday 00:00 UTC; 1736337600 is Wednesday 8 January 2025 12:00.
constexpr std::int64_t kWednesday = 1736337600;
constexpr std::int64_t kSunday = 1736676000;  // 12 January 2025 10:00, between an end and the next start

// Shared state for the season tests. The mappers hold the same settings and clock objects as the
// fixture, so a setting added or a time set after construction still reaches them.
class SeasonMappers : public ::testing::Test {
 protected:
  void SetUp() override {
    auto limit = std::make_shared<Orvex::Content::SettingViewModel>();
    // The name is the lookup key and ends in a mode number. The tests get the limit of 7 for
    // WeekendLeague and 0 for QuickGame, so changing the suffix changes which mode is limited.
    limit->name = "MaxFixturesInSeason_4";
    limit->value = 7;
    settings->Add(limit->name, limit);
    SetNow(kWednesday);
  }
  // The clock takes an offset in seconds, not a time, so the device time is subtracted first. With
  // the device at 1700000000, Wednesday needs 1736337600 - 1700000000 = 36337600. This works only
  // while the device clock stands still.
  void SetNow(std::int64_t seconds) { clock->UpdateServerTimeOffset(seconds - Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000); }

  // Each call returns a fresh object, so a test may change the id of one result without touching
  // another. The crontabs fire weekly: Monday 00:00 opens the window and Saturday 00:00 closes it.
  static SeasonSettingsPtr Schedule(MatchMode mode) {
    auto s = std::make_shared<SeasonSettings>();
    s->id = 20;
    s->shouldCreateOnGet = true;
    s->startSchedule = "0 0 * * 1";
    s->endSchedule = "0 0 * * 6";
    s->matchMode = mode;
    s->nextStartTimestamp = 1;  // the server's own fields are never read
    s->previousStartTimestamp = 2;
    return s;
  }

  // Members are built in the order declared and destroyed in reverse. The pinned device clock must
  // come first, and each mapper must follow the objects passed to it.
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clock = std::make_shared<Orvex::Core::ServerDateTime>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<SeasonSettingViewModelMapper> settingsMapper = std::make_shared<SeasonSettingViewModelMapper>(settings, clock);
  SeasonViewModelMapper seasonMapper{settingsMapper};
};

TEST_F(SeasonMappers, ScheduleComesFromTheCrontabsOnTheServerClock) {
  auto running = settingsMapper->MapSingle(Schedule(MatchMode::WeekendLeague));
  EXPECT_EQ(running->id, 20);
  EXPECT_TRUE(running->shouldCreateOnGet);
  // Monday 6 January 00:00 is 1736121600, and the mapper adds one second. The end, 1736553600, is
  // Saturday 00:00 with nothing added, so the duration below is 431999 seconds, one short of five
  // days.
  EXPECT_EQ(running->startTimestamp, 1736121601) << "Monday's start plus one second";
  EXPECT_EQ(running->endTimestamp, 1736553600);
  EXPECT_EQ(running->nextStartTimestamp, 1736726400);
  EXPECT_EQ(running->GetStartTimestamp(), 1736121601) << "the next start lies after the end";
  EXPECT_TRUE(running->IsSeasonActive());
  EXPECT_EQ(running->maxFixtures, 7);
  EXPECT_EQ(running->GetSeasonDuration(), 1736553600 - 1736121601);

  // On Sunday the upcoming start is Monday the 13th and the upcoming end is Saturday the 18th.
  // Because that start comes first, it is the one GetStartTimestamp returns, and the season counts
  // as inactive until then.
  SetNow(kSunday);
  auto between = settingsMapper->MapSingle(Schedule(MatchMode::QuickGame));
  EXPECT_EQ(between->GetStartTimestamp(), 1736726400) << "the next start comes before the next end";
  EXPECT_FALSE(between->IsSeasonActive());
  // From Sunday 10:00 to Monday 00:00 is 14 hours, or 50400 seconds. The next start carries no
  // extra second, unlike the current one.
  EXPECT_EQ(between->GetTimeUntilNextSeasonStart(kSunday), 50400);
  EXPECT_EQ(between->maxFixtures, 0) << "no setting for mode 2: no limit";
}

TEST_F(SeasonMappers, ScheduleWindowCountsItsEnd) {
  auto model = settingsMapper->MapSingle(Schedule(MatchMode::QuickGame));
  // The model is mapped once and the clock moved afterwards, so IsSeasonActive must read the
  // server time at each call. The end second itself still counts as active here, whereas a season
  // model is already PostSeason at its end.
  SetNow(model->endTimestamp);
  EXPECT_TRUE(model->IsSeasonActive());
  SetNow(model->endTimestamp + 1);
  EXPECT_FALSE(model->IsSeasonActive());
}

TEST_F(SeasonMappers, SeasonStatesAlongItsWindow) {
  // The bare crontab instants. The model's start is S + 1, so the active span runs from S + 1 up
  // to but not including E.
  constexpr std::int64_t S = 1736121600, E = 1736553600;
  auto season = std::make_shared<Season>();
  season->id = 5;
  season->franchiseId = 42;
  season->wins = 3;
  season->draws = 1;
  season->losses = 2;
  season->points = 10;
  season->startTimestamp = S;
  season->endTimestamp = E;
  season->matchMode = MatchMode::QuickGame;
  auto model = seasonMapper.MapSingle(Schedule(MatchMode::QuickGame), season);
  EXPECT_EQ(model->startTimestamp, S + 1);
  EXPECT_EQ(model->endTimestamp, E);
  EXPECT_EQ((std::vector<std::int32_t>{model->wins, model->draws, model->losses, model->points}), (std::vector<std::int32_t>{3, 1, 2, 10}));
  ASSERT_TRUE(model->settingViewModel);
  EXPECT_EQ(model->settingViewModel->id, 20);

  // The rows sit on both sides of each boundary. An id of 0 gives NoSeason at any listed time, yet
  // started and ended still follow the timestamps alone.
  struct Row {
    std::int64_t id, at;
    SeasonState state;
    bool started, ended;
  };
  const Row rows[] = {
      {5, S, SeasonState::PreSeason, false, false},     {5, S + 1, SeasonState::ActiveSeason, true, false},
      {5, E - 1, SeasonState::ActiveSeason, true, false}, {5, E, SeasonState::PostSeason, true, true},
      {0, S + 1, SeasonState::NoSeason, true, false},   {0, E, SeasonState::NoSeason, true, true},
  };
  for (const Row& row : rows) {
    // One model is reused for all rows; only the id changes, and the time is passed in rather than
    // read from the clock.
    model->id = row.id;
    SCOPED_TRACE("id " + std::to_string(row.id) + " at " + std::to_string(row.at));
    EXPECT_EQ(model->GetState(row.at), row.state);
    EXPECT_EQ(model->IsSeasonStarted(row.at), row.started);
    EXPECT_EQ(model->IsSeasonEnded(row.at), row.ended);
    EXPECT_EQ(model->IsPreSeason(row.at), row.state == SeasonState::PreSeason);
    EXPECT_EQ(model->IsActiveSeason(row.at), row.state == SeasonState::ActiveSeason);
    EXPECT_EQ(model->IsPostSeason(row.at), row.state == SeasonState::PostSeason);
    EXPECT_EQ(model->IsRegistered(), row.id > 0);
  }
}

TEST_F(SeasonMappers, MatchLimitOfTheSeason) {
  SeasonViewModel model;
  model.settingViewModel = std::make_shared<SeasonSettingViewModel>();
  struct Row {
    std::int32_t limit, wins, losses, draws;
    // Wins, losses and draws all count towards the limit, and play stops once the total reaches
    // it: 3 + 2 + 1 = 6 is below 7, while 3 + 3 + 1 = 7 is not. A limit of 0 means unlimited, so
    // 90 matches still pass.
    bool canPlay;
  } rows[] = {{7, 3, 2, 1, true}, {7, 3, 3, 1, false}, {0, 30, 30, 30, true}, {10, 6, 3, 1, false}};
  for (const Row& row : rows) {
    model.settingViewModel->maxFixtures = row.limit;
    model.wins = row.wins;
    model.losses = row.losses;
    model.draws = row.draws;
    EXPECT_EQ(model.CanPlayMatches(), row.canPlay) << "limit " << row.limit << ", played " << model.GetTotalMatchesPlayed();
  }
}

TEST_F(SeasonMappers, UnknownSeasonModeTakesTheSettingsModeAndManyPairsByMode) {
  // The season's mode is left at its default, which the mapper treats as unknown and fills from
  // the settings.
  auto unknown = std::make_shared<Season>();
  unknown->id = 9;
  EXPECT_EQ(seasonMapper.MapSingle(Schedule(MatchMode::WeekendLeague), unknown)->matchMode, MatchMode::WeekendLeague);

  auto quick = std::make_shared<Season>();
  quick->id = 1;
  quick->matchMode = MatchMode::QuickGame;
  auto league = std::make_shared<Season>();
  league->id = 2;
  league->matchMode = MatchMode::WeekendLeague;
  auto leagueSettings = Schedule(MatchMode::WeekendLeague);
  // A different id from the default 20 shows which settings each season was paired with.
  leagueSettings->id = 21;
  // The two lists are in opposite mode order on purpose. Results follow the order of the seasons,
  // and settings are matched by mode, so pairing by position would fail the checks below.
  auto models = seasonMapper.MapMany({Schedule(MatchMode::QuickGame), leagueSettings}, {league, quick});
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0]->settingViewModel->id, 21);
  EXPECT_EQ(models[0]->settingViewModel->maxFixtures, 7);
  EXPECT_EQ(models[1]->settingViewModel->id, 20);
  EXPECT_THROW(seasonMapper.MapMany({leagueSettings}, {quick}), Engine::InvalidOperationException) << "no settings of the season's mode";
}

TEST_F(SeasonMappers, AbsentSettingsAreAnError) {
  EXPECT_THROW(settingsMapper->MapSingle(nullptr), Engine::ArgumentNullException);
  EXPECT_THROW(seasonMapper.MapSingle(nullptr, std::make_shared<Season>()), Engine::ArgumentNullException);
  EXPECT_THROW(seasonMapper.MapSingle(Schedule(MatchMode::QuickGame), nullptr), Engine::ArgumentNullException);
}

// --- the session's seasons ---

class RecordingListener final : public IUserSeasonsListener {
 public:
  explicit RecordingListener(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void OnSeasonUpdated(const SeasonViewModelPtr& viewModel) override {
    log.push_back(name + ":" + std::to_string(viewModel ? viewModel->id : -1));
    // Runs after the entry is logged, so a callback that looks at the log size already sees its
    // own call.
    if (onTold) onTold();
  }
  std::string name;
  std::vector<std::string>& log;
  std::function<void()> onTold;
};

SeasonViewModelPtr SeasonOf(std::int64_t id, MatchMode mode) {
  auto model = std::make_shared<SeasonViewModel>();
  model->id = id;
  model->matchMode = mode;
  return model;
}

TEST(UserSeasonsTest, ReplacesByTheArgumentAndTellsTheViewModelsModeWithoutAnUpdateEvent) {
  UserSeasons seasons;
  std::vector<std::string> log;
  auto all = std::make_shared<RecordingListener>("all", log);
  auto quick = std::make_shared<RecordingListener>("quick", log);
  auto league = std::make_shared<RecordingListener>("league", log);
  seasons.AddListener(all);
  seasons.AddListener(quick, MatchMode::QuickGame);
  seasons.AddListener(league, MatchMode::WeekendLeague);
  int raised = 0;
  seasons.onUpdated().Add([&] { ++raised; });

  seasons.AddOrUpdateSeason(MatchMode::WeekendLeague, SeasonOf(1, MatchMode::WeekendLeague));
  seasons.AddOrUpdateSeason(MatchMode::QuickGame, SeasonOf(2, MatchMode::QuickGame));
  // The argument and the view model disagree here. The argument picks the entry to replace, so id
  // 1 at index 0 gives way to id 3; the view model's mode picks the listeners, so "quick" is told
  // and "league" is not.
  seasons.AddOrUpdateSeason(MatchMode::WeekendLeague, SeasonOf(3, MatchMode::QuickGame));

  ASSERT_EQ(seasons.current().size(), 2u) << "the league entry replaced in place";
  EXPECT_EQ(seasons.current()[0]->id, 3);
  EXPECT_EQ(seasons.GetByMatchMode(MatchMode::QuickGame)->id, 3) << "the first entry of the mode";
  EXPECT_EQ(seasons.GetByMatchMode(MatchMode::League), nullptr);
  // Within each update, listeners registered without a mode are told before those of the mode.
  EXPECT_EQ(log, (std::vector<std::string>{"all:1", "league:1", "all:2", "quick:2", "all:3", "quick:3"}));
  EXPECT_EQ(raised, 0);
}

TEST(UserSeasonsTest, ListenersChangingTheListsWhileToldBreakNothing) {
  UserSeasons seasons;
  std::vector<std::string> log;
  auto first = std::make_shared<RecordingListener>("first", log);
  auto second = std::make_shared<RecordingListener>("second", log);
  auto late = std::make_shared<RecordingListener>("late", log);
  seasons.AddListener(first);
  seasons.AddListener(second);
  seasons.AddListener(first, MatchMode::QuickGame);
  seasons.AddListener(second, MatchMode::QuickGame);
  // The first removes the second from both lists and adds another listener: the gone one is skipped,
  // the new one is told in the same round.
  first->onTold = [&] {
    // This callback runs twice in the first update, as the listener is in both lists, so removing
    // one that is already gone must do nothing.
    seasons.RemoveListener(second);
    seasons.RemoveListener(second, MatchMode::QuickGame);
    // Only the first call sees a log of one entry, so "late" is added once. In the later update
    // "late" logs first, the size is already 2 when this runs, and nothing is added again.
    if (log.size() == 1) seasons.AddListener(late);
  };
  seasons.AddOrUpdateSeason(MatchMode::QuickGame, SeasonOf(4, MatchMode::QuickGame));
  EXPECT_EQ(log, (std::vector<std::string>{"first:4", "late:4", "first:4"}));

  log.clear();
  seasons.RemoveListener(first, MatchMode::WeekendLeague);  // a mode without a list: nothing
  // Removal without a mode touches only the general list. The QuickGame registration stays, which
  // is why "first:5" still appears, now after "late:5".
  seasons.RemoveListener(first);
  seasons.AddOrUpdateSeason(MatchMode::QuickGame, SeasonOf(5, MatchMode::QuickGame));
  EXPECT_EQ(log, (std::vector<std::string>{"late:5", "first:5"}));
}

// --- played matches ---

class MatchMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    // Franchise 42 is the session's own. It decides isOwnMatch, independently of the viewer passed
    // to the mapper.
    own->id = 42;
    franchise->SetCurrent(own);
  }
  static MatchPtr MatchOf(std::int64_t home, std::int64_t away, std::int32_t homeScore, std::int32_t awayScore) {
    auto match = std::make_shared<Match>();
    match->id = 9001;
    // Deliberately different from the id, so the test can tell which of the two reaches the view
    // model.
    match->matchId = 77;
    match->homeFranchiseId = home;
    match->awayFranchiseId = away;
    match->homeScore = homeScore;
    match->awayScore = awayScore;
    match->matchMode = MatchMode::QuickGame;
    return match;
  }
  static Account::FranchisePtr FranchiseOf(std::int64_t id, std::int64_t userId) {
    auto f = std::make_shared<Account::Franchise>();
    f->id = id;
    f->userId = userId;
    return f;
  }
  static Account::UserPtr UserOf(std::int64_t id) {
    auto u = std::make_shared<Account::User>();
    u->id = id;
    return u;
  }
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  MatchViewModelMapper mapper{std::make_shared<Account::UserViewModelMapper>(user), std::make_shared<Account::FranchiseViewModelMapper>(franchise),
                              franchise};
};

TEST_F(MatchMapping, SeenFromOneSide) {
  struct Row {
    std::int64_t home, away, viewer;
    std::int32_t homeScore, awayScore;
    bool isHome, won, own;
  } rows[] = {
      {8, 42, 8, 24, 17, true, true, true},     {8, 42, 42, 24, 17, false, false, true},
      {8, 42, 8, 21, 21, true, false, true},    {8, 42, 42, 21, 21, false, false, true},
      {8, 9, 8, 10, 3, true, true, false},      {8, 9, 5, 10, 13, false, true, false},  // a neutral viewer reads as away
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.home) + " v " + std::to_string(row.away) + " from " + std::to_string(row.viewer));
    auto model = mapper.MapSingle(row.viewer, MatchOf(row.home, row.away, row.homeScore, row.awayScore), UserOf(1), FranchiseOf(row.home, 1),
                                  UserOf(2), FranchiseOf(row.away, 2));
    EXPECT_EQ(model->isHomeMatch, row.isHome);
    EXPECT_EQ(model->hasWonMatch, row.won);
    EXPECT_EQ(model->isOwnMatch, row.own);
    EXPECT_TRUE(model->hasBeenPlayed);
    EXPECT_EQ(model->id, 9001);
    EXPECT_EQ(model->matchId, 9001) << "both ids are the match's";
    EXPECT_EQ(model->matchMode, MatchMode::QuickGame);
    EXPECT_EQ(model->homeFranchiseId, row.home);
    EXPECT_EQ((std::vector<std::int32_t>{model->homeScore, model->awayScore}), (std::vector<std::int32_t>{row.homeScore, row.awayScore}));
    ASSERT_TRUE(model->homeFranchise && model->awayUser);
    EXPECT_EQ(model->homeFranchise->id, row.home);
    EXPECT_EQ(model->awayUser->id, 2);
    EXPECT_EQ(model->week, 0);
    EXPECT_EQ(model->homeStanding, nullptr);
  }
}

TEST_F(MatchMapping, ManyLooksTheSidesUpAndFailsWithoutThem) {
  const std::vector<Account::UserPtr> users{UserOf(1), UserOf(2)};
  // Listed in the opposite order to the users. A side is found by franchise id and its user
  // through userId: home franchise 8 leads to user 1, and 42 to user 2.
  const std::vector<Account::FranchisePtr> franchises{FranchiseOf(42, 2), FranchiseOf(8, 1)};
  auto models = mapper.MapMany(42, {MatchOf(8, 42, 24, 17), MatchOf(42, 8, 3, 0)}, users, franchises);
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0]->homeUser->id, 1);
  EXPECT_EQ(models[0]->awayFranchise->id, 42);
  EXPECT_FALSE(models[0]->hasWonMatch);
  EXPECT_TRUE(models[1]->hasWonMatch);
  EXPECT_TRUE(mapper.MapMany(42, {}, users, franchises).empty());
  EXPECT_THROW(mapper.MapMany(42, {MatchOf(8, 43, 1, 0)}, users, franchises), Engine::InvalidOperationException) << "franchise 43 missing";
  // Both franchises are present, but 42 belongs to user 2, who is not in the list. A missing side
  // fails the whole call instead of leaving a gap in the result.
  EXPECT_THROW(mapper.MapMany(42, {MatchOf(8, 42, 1, 0)}, {UserOf(1)}, franchises), Engine::InvalidOperationException) << "user 2 missing";
}

}  // namespace
}  // namespace VNT::Modes
