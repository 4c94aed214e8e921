// The match view model from a league match, a duel, a bye week and an open play-off slot, seen from
// a viewing franchise, over the real account and standing mappers; and the league's week dropdown
// over the English "Match" table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/match/bootstrap/VNTMatchPresentationDependencyRegistrator.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchStatisticsViewModel.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/match/tests/MatchTestSupport.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"

namespace VNT::Match {
namespace {

using Modes::MatchMode;

// Every test gets a new fixture, so the session franchise and the mapper never carry over from one
// test to the next. The mappers are the real ones, which means a failure here can come from the
// account or standing mapping as well as from the match mapper.
class MatchViewModelTest : public ::testing::Test {
 protected:
  // Default member initialisers run before this body, so the mappers already hold the session
  // variable when the own franchise, id 1, is put into it. They see it because they share the
  // pointer.
  MatchViewModelTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = 1;
    franchise->SetCurrent(own);
  }

  // Builds a record that holds nothing but the match, with id 100 plus the week, so week 19 gives
  // id 119. A franchise id of 0 stands for a side that is still open. Both scores default to 0.
  static Leagues::LeagueMatchParticipants Match(std::int32_t week, std::int64_t home, std::int64_t away, std::int32_t homeScore = 0,
                                                std::int32_t awayScore = 0) {
    auto match = std::make_shared<Leagues::LeagueMatch>();
    match->id = 100 + week;
    match->week = week;
    match->homeFranchiseId = home;
    match->awayFranchiseId = away;
    match->homeScore = homeScore;
    match->awayScore = awayScore;
    // The order is positional: the match comes first, then six empty participant pointers. A test
    // that needs a franchise or standing sets it on the returned record.
    return {match, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  }

  // Declaration order matters from here on: franchises is built from this pointer, and mapper from
  // all three members above it. Moving one below its user would pass on an unconstructed pointer.
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::FranchiseViewModelMapper> franchises = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
  std::shared_ptr<Account::UserViewModelMapper> users =
      std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
  MatchViewModelMapper mapper{franchise, franchises, users, std::make_shared<Leagues::StandingViewModelMapper>(franchises, users)};
};

TEST_F(MatchViewModelTest, CalendarStatesFollowTheWeeksAndTheOpenSides) {
  struct Case {
    std::int32_t current, week;
    std::int64_t home, away;
    MatchState state;
    bool played;
  };
  // The same week 19 gives different states. Seen from week 17 with one side open it is
  // FuturePlayOff. In week 19 itself, two open sides give ByeWeekCurrent but one open side is
  // still Current. From week 20, one open side makes it a past ByeWeek. The last two rows have
  // both sides filled and depend on the week alone: 3 before 5 is Past, 6 after 5 is Future.
  const std::vector<Case> cases{
      {17, 19, 0, 12, MatchState::FuturePlayOff, false}, {19, 19, 0, 0, MatchState::ByeWeekCurrent, false},
      {19, 19, 0, 12, MatchState::Current, false},       {20, 19, 5, 0, MatchState::ByeWeek, true},
      {5, 3, 1, 2, MatchState::Past, true},              {5, 6, 1, 2, MatchState::Future, false},
  };
  for (const auto& c : cases) {
    const auto model = mapper.MapSingle(Match(c.week, c.home, c.away), c.current, 1);
    EXPECT_EQ(model->matchState, c.state) << "week " << c.week << " in " << c.current;
    EXPECT_EQ(model->hasBeenPlayed, c.played) << "week " << c.week << " in " << c.current;
    EXPECT_EQ(model->matchMode, MatchMode::League);
  }
  // Both sides are filled here, so the flag does not come from an open side: week 7 seen from week
  // 5 has it, week 6 does not.
  EXPECT_TRUE(mapper.MapSingle(Match(7, 1, 2), 5, 1)->isByeWeek);
  EXPECT_FALSE(mapper.MapSingle(Match(6, 1, 2), 5, 1)->isByeWeek);
}

TEST_F(MatchViewModelTest, TheViewersSideDecidesWinAndRival) {
  // Away wins 30 to 10, and the two rival flags differ, so a mapper that read the wrong side's
  // score or flag would fail below.
  auto data = Match(3, 7, 8, 10, 30);
  data.match->isHomeRival = true;
  data.match->isAwayRival = false;
  const auto neutral = mapper.MapSingle(data, 5, 99);  // on neither side: counts as the away side
  EXPECT_TRUE(neutral->hasWonMatch);
  EXPECT_FALSE(neutral->isOwnMatch);
  const auto away = mapper.MapSingle(data, 5, 8);
  EXPECT_TRUE(away->hasWonMatch);
  EXPECT_TRUE(away->isRivalLeagueMatch);  // the home side's flag
  // The home viewer has lost 10 to 30 and reads the away side's rival flag, which is false: the
  // mirror of the away case.
  const auto home = mapper.MapSingle(data, 5, 7);
  EXPECT_FALSE(home->hasWonMatch);
  EXPECT_FALSE(home->isRivalLeagueMatch);
  // A draw is not a win: 21 to 21 leaves hasWonMatch false. Franchise 1 plays at home here, so the
  // match is its own.
  const auto tie = mapper.MapSingle(Match(3, 1, 8, 21, 21), 5, 1);
  EXPECT_FALSE(tie->hasWonMatch);
  EXPECT_TRUE(tie->isOwnMatch);
}

TEST_F(MatchViewModelTest, PresentParticipantsAreMappedAndAbsentOnesStayEmpty) {
  // The home side gets a franchise and a standing but no user, and the away side gets nothing, so
  // one call covers both paths.
  auto data = Match(3, 7, 8);
  data.homeFranchise = std::make_shared<Account::Franchise>();
  data.homeFranchise->id = 7;
  data.homeFranchise->name = "Harriers";
  data.homeStanding = std::make_shared<Leagues::Standing>();
  data.homeStanding->franchiseId = 7;
  data.homeStanding->conferenceId = 2;
  const auto model = mapper.MapSingle(data, 5, 7);
  // ASSERT stops the test at a null pointer, where EXPECT would go on and dereference it in the
  // next line.
  ASSERT_TRUE(model->homeFranchise);
  EXPECT_EQ(model->homeFranchise->name, "Harriers");
  ASSERT_TRUE(model->homeStanding);
  EXPECT_EQ(model->homeStanding->conferenceId, 2);
  EXPECT_FALSE(model->awayFranchise);
  EXPECT_FALSE(model->awayStanding);
  EXPECT_FALSE(model->homeUser);
}

TEST_F(MatchViewModelTest, ByeWeeksAndOpenPlayOffSlots) {
  // Week 21 lies ahead of the current week 19, which gives FuturePlayOff. With no match record to
  // read, the mode stays Unknown.
  const auto bye = mapper.MapByByeWeek(21, false, 1, 19);
  EXPECT_EQ(bye->matchState, MatchState::FuturePlayOff);
  EXPECT_EQ(bye->matchMode, MatchMode::Unknown);
  const auto past = mapper.MapByByeWeek(4, false, 1, 6);
  EXPECT_EQ(past->matchState, MatchState::ByeWeek);
  EXPECT_TRUE(past->hasBeenPlayed);  // from the weeks, not the flag

  // Nobody is known for this slot, yet both franchises and the home standing are filled, so a
  // screen can draw them without null checks. The 2 passed in comes back as the home standing's
  // conference.
  const auto slot = mapper.MapFuturePlayOffMatch(20, 2, 1, 18);
  EXPECT_EQ(slot->matchState, MatchState::FuturePlayOff);
  EXPECT_EQ(slot->matchMode, MatchMode::League);
  ASSERT_TRUE(slot->homeFranchise);
  ASSERT_TRUE(slot->awayFranchise);
  ASSERT_TRUE(slot->homeStanding);
  EXPECT_EQ(slot->homeStanding->conferenceId, 2);
}

// A duel belongs to no calendar: the call takes a viewer but no current week, the state is Past
// and the week stays 0. Viewer 1 is at home and wins 14 to 10.
TEST_F(MatchViewModelTest, DuelsArePlayedPastMatches) {
  auto duel = std::make_shared<Modes::DuelMatch>();
  duel->id = 5;
  duel->homeFranchiseId = 1;
  duel->awayFranchiseId = 2;
  duel->homeScore = 14;
  duel->awayScore = 10;
  const auto models = mapper.MapMany(std::vector<Modes::MatchWithParticipants>{{duel, nullptr, nullptr, nullptr, nullptr}}, 1);
  ASSERT_EQ(models.size(), 1u);
  EXPECT_TRUE(models[0]->hasBeenPlayed);
  EXPECT_TRUE(models[0]->hasWonMatch);
  EXPECT_EQ(models[0]->matchMode, MatchMode::DuelMatch);
  EXPECT_EQ(models[0]->matchState, MatchState::Past);
  EXPECT_EQ(models[0]->week, 0);
}

TEST_F(MatchViewModelTest, AnEmptyRecordIsRefused) {
  // A default-made record has a null match, and both overloads throw for it instead of returning
  // an empty model.
  EXPECT_THROW(mapper.MapSingle(Leagues::LeagueMatchParticipants{}, 5, 1), Engine::ArgumentNullException);
  EXPECT_THROW(mapper.MapSingle(Modes::MatchWithParticipants{}, 1), Engine::ArgumentNullException);
}

class MatchDropdownTest : public ::testing::Test {
 protected:
  // The localization settings are static and outlive a test, so what an earlier test loaded is
  // dropped before the tables are read from the directory set at build time.
  MatchDropdownTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
  }
  // Leaves no loaded texts behind for the tests that run afterwards.
  ~MatchDropdownTest() override { Engine::LocalizationSettings::Reset(); }
};

TEST_F(MatchDropdownTest, OneEntryPerWeekInOrderWithThePlayOffNames) {
  std::vector<Leagues::LeagueMatchPtr> matches;
  // Out of order and with week 18 twice, so five matches must come out as four sorted entries.
  for (std::int32_t week : {22, 18, 19, 18, 17}) {
    auto match = std::make_shared<Leagues::LeagueMatch>();
    match->week = week;
    matches.push_back(match);
  }
  const auto entries = MatchDropdownViewModelMapper().MapMany(matches, 19);
  // Has to be an ASSERT, since the loop below indexes entries by the length of expected.
  ASSERT_EQ(entries.size(), 4u);
  // With current week 19, week 18 is marked previous and 19 current, while 17 and 22 get no
  // suffix. Weeks 19 and 22 show the name of their round in place of a number.
  const std::vector<std::pair<std::int64_t, std::string>> expected{
      {17, "Week 17"}, {18, "Week 18 (previous)"}, {19, "Wild Card (current)"}, {22, "Final"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].value, expected[i].first);
    EXPECT_EQ(entries[i].title, expected[i].second);
  }
  EXPECT_TRUE(MatchDropdownViewModelMapper().MapMany({}, 3).empty());
}

TEST(MatchPresentationRegistration, TheFiveMappersResolveAsSingletons) {
  Orvex::Core::DependencyContainer container;
  Account::VNTAccountPresentationDependencyRegistrator().Register(container);
  Leagues::VNTModesLeagueStandingsPresentationDependencyRegistrator().Register(container);
  // The test's own card mapper fills the player interface, which lets the match registrator run
  // without the players module.
  container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(std::make_shared<Testing::CardMapper>());
  VNTMatchPresentationDependencyRegistrator().Register(container);
  // The cast gives null both for a missing object and for another implementation, so each line
  // checks the binding and its concrete type.
  EXPECT_TRUE(std::dynamic_pointer_cast<MatchViewModelMapper>(container.Resolve<IMatchViewModelMapper>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<MatchDriveViewModelMapper>(container.Resolve<IMatchDriveViewModelMapper>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<MatchPlayViewModelMapper>(container.Resolve<IMatchPlayViewModelMapper>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<MatchStatisticsViewModelMapper>(container.Resolve<IMatchStatisticsViewModelMapper>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<MatchDropdownViewModelMapper>(container.Resolve<IMatchDropdownViewModelMapper>()));
  // Equal pointers from two resolves show one shared instance; a per-resolve scope would give two.
  EXPECT_EQ(container.Resolve<IMatchViewModelMapper>(), container.Resolve<IMatchViewModelMapper>());
  EXPECT_EQ(container.Resolve<IMatchDriveViewModelMapper>(), container.Resolve<IMatchDriveViewModelMapper>());
}

}  // namespace
}  // namespace VNT::Match
