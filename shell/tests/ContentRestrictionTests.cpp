/*
 * Asks content restrictions, held in a map by name, whether their content is available, and
 * compares the answers with prepared league and screen situations. The fixture hands the league
 * session, and where the type needs them the format and standing sources, to the restrictions
 * before a test runs. Tests then set the league week or build a context dictionary and ask through
 * one synchronous helper. The sources count their calls, so the tests also pin down when the
 * server is consulted. Counters and answers are shared by all restrictions of a test, so they must
 * be reset between questions that check them.
 */
#include <gtest/gtest.h>

#include <map>

#include "shell/overlays/ContextContentRestrictions.h"
#include "game/leagues/screens/presentation/LeagueContentRestrictions.h"
#include "shell/tests/OverlayTestSupport.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Shell::Testing {
namespace {

using namespace Leagues;

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Presentation::ContentRestrictionBase;
using Location = Players::UserPlayer::Location;

class Restrictions : public SessionTest {
 protected:
  // The base set-up comes first because Put passes its session objects on to the restrictions.
  void SetUp() override {
    SessionTest::SetUp();
    Add<InLeagueContentRestriction>("in-league");
    Add<NotInLeagueContentRestriction>("not-in-league");
    Add<LeagueStateNotPreSeasonContentRestriction>("not-pre-season");
    Add<LeagueStateNotPostSeasonContentRestriction>("not-post-season");
    Add<LeagueStateInPlayOffContentRestriction>("in-play-off");
    Add<LeagueStateInPlayOffSeedOneContentRestriction>("seed-one");
    Add<LeagueCompetingContentRestriction>("competing");
    Add<LeagueNotCompetingOrEndedContentRestriction>("not-competing-or-ended");
    Add<EliminatedContentRestriction>("eliminated");
    Add<NotEliminatedContentRestriction>("not-eliminated");
    Add<OwnMatchContentRestriction>("own-match");
    Add<PlayerInRosterAndLeagueContentRestriction>("roster-and-league");
    Add<SellPlayerContentRestriction>("sell");
    // Built by hand because the state to compare with has to be filled in; Add offers no place for
    // that.
    auto championship = std::make_shared<LeagueStateContentRestriction>();
    championship->value = Leagues::LeagueState::WorldChampionship;
    Put("world-championship", championship);
    // These four go straight into the map, bypassing Put, so they are handed no league, format or
    // standing source.
    byName["always-unavailable"] = std::make_shared<AlwaysUnavailableContentRestriction>();
    byName["coming-soon"] = std::make_shared<ComingSoonContentRestriction>();
    byName["not-in-roster-reveal"] = std::make_shared<NotInRosterRevealContentRestriction>();
    byName["not-on-market"] = std::make_shared<PlayerNotOnMarketContentRestriction>();
  }
  template <class T>
  void Add(const std::string& name) {
    Put(name, std::make_shared<T>());
  }
  // Wires a restriction according to its base classes: all get the league, and the format or
  // standing source is added at compile time for types that derive from the matching base.
  template <class T>
  void Put(const std::string& name, std::shared_ptr<T> restriction) {
    // The qualified name is needed because a Constructor declared in a more derived class would
    // hide this one.
    restriction->LeagueSessionContentRestrictionBase::Constructor(league);
    if constexpr (std::is_base_of_v<LeagueFormatContentRestrictionBase, T>) restriction->Constructor(franchise, formats);
    if constexpr (std::is_base_of_v<LeagueStandingContentRestrictionBase, T>) restriction->Constructor(franchise, standings);
    byName[name] = restriction;
  }
  // A misspelt name throws from at() instead of passing as unavailable. Result() waits for the
  // answer and lets a failure through as an exception. The default null context matches what
  // overlays hand over.
  bool Available(const std::string& name, std::shared_ptr<Dictionary> context = nullptr) {
    return byName.at(name)->IsContentAvailableAsync(std::move(context)).Result();
  }
  static std::shared_ptr<Dictionary> With(const std::string& key, Value value) {
    auto context = std::make_shared<Dictionary>();
    context->Set(key, std::move(value));
    return context;
  }

  std::map<std::string, std::shared_ptr<ContentRestrictionBase>> byName;
};

TEST_F(Restrictions, LeagueAnswersFollowStateWeekSeedAndFormatAskingTheServerOnlyWhereNeeded) {
  // The last two fields are the expected numbers of server questions, so an answer that is right
  // but asks needlessly still fails.
  struct Row {
    std::int32_t franchises, week, seed;
    bool eliminated;
    const char* restriction;
    bool available;
    int formatAsks, standingAsks;
  };
  // Week 19 of 32 shows the seed at work: seed 1 gives "seed-one" and not "in-play-off", seed 4
  // the reverse, at one standing question each. In week 21 the same seed 1 is in the play-off
  // without asking. "competing" asks for the format in week 22 but is refused in week 24 without a
  // question.
  const Row rows[] = {
      {32, 21, 1, false, "in-play-off", true, 0, 0},
      {32, 21, 1, false, "seed-one", false, 0, 0},
      {32, 19, 1, false, "in-play-off", false, 0, 1},
      {32, 19, 1, false, "seed-one", true, 0, 1},
      {32, 19, 4, false, "in-play-off", true, 0, 1},
      {32, 19, 4, false, "seed-one", false, 0, 1},
      {32, 22, 1, false, "not-post-season", true, 0, 0},
      {32, 22, 1, false, "world-championship", true, 0, 0},
      {32, 22, 1, false, "competing", true, 1, 0},
      {32, 22, 1, true, "competing", false, 1, 0},
      {32, 24, 1, false, "not-competing-or-ended", true, 0, 0},
      {32, 24, 1, false, "competing", false, 0, 0},
      {32, 24, 1, true, "eliminated", true, 1, 0},
      {32, 24, 1, false, "not-eliminated", true, 1, 0},
      {32, 20, 1, true, "not-competing-or-ended", true, 1, 0},
      {32, 18, 1, false, "not-post-season", false, 0, 0},
      {32, 23, 1, false, "not-post-season", false, 0, 0},
      {20, 30, 1, false, "not-post-season", false, 0, 0},
      {20, 30, 1, false, "not-pre-season", false, 0, 0},
      {20, 30, 1, false, "competing", false, 0, 0},
      {20, 30, 1, false, "in-league", true, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.restriction) + " in week " + std::to_string(row.week) + " of " +
                 std::to_string(row.franchises) + ", seed " + std::to_string(row.seed));
    InLeague(12, row.week, row.franchises);
    // Cleared for each row after the league is set, so the counts cover this row's question alone.
    formats->calls = standings->calls = 0;
    // The value is copied into the lambda, because the stored answer outlives the loop iteration.
    formats->answer = [eliminated = row.eliminated](const Leagues::LeagueFranchiseInput&) { return Format(eliminated); };
    standings->answer = [seed = row.seed](const Leagues::LeagueFranchiseInput&) {
      auto standing = std::make_shared<Leagues::Standing>();
      standing->seed = seed;
      return standing;
    };
    EXPECT_EQ(Available(row.restriction), row.available);
    EXPECT_EQ(formats->calls, row.formatAsks);
    EXPECT_EQ(standings->calls, row.standingAsks);
    // Checked only when a question was expected; otherwise input could still hold an earlier row's
    // values. 12 is the league given to InLeague.
    if (row.formatAsks) { EXPECT_EQ(formats->input, std::make_tuple(std::int64_t{12}, std::int64_t{77})); }
  }
}

TEST_F(Restrictions, WithoutALeagueOnlyNotInLeagueIsAvailableAndNothingIsAsked) {
  league->SetCurrent(nullptr);
  // An own roster player would satisfy "roster-and-league" inside a league, so its refusal here
  // comes from the missing league.
  auto player = std::make_shared<Players::UserPlayerViewModel>(Location::Roster, true);
  for (const auto& [name, restriction] : byName) {
    if (name == "not-in-roster-reveal" || name == "not-on-market") continue;  // read no league
    SCOPED_TRACE(name);
    EXPECT_EQ(Available(name, With("player", Value(player))), name == "not-in-league");
  }
  EXPECT_EQ(formats->calls + standings->calls, 0);
}

TEST_F(Restrictions, AFailingServerEndsTheAnswerWithItsError) {
  InLeague(12, 20);
  formats->answer = [](const Leagues::LeagueFranchiseInput&) -> Leagues::FranchiseFormatPtr {
    throw Engine::InvalidOperationException("connection lost");
  };
  // "competing" is used because it consults the format. The error must reach the caller and not
  // turn into a plain "unavailable".
  EXPECT_THROW(Available("competing"), Engine::InvalidOperationException);
}

TEST_F(Restrictions, ContextRestrictionsReadTheScreensEntriesAndAMissingEntryIsUnavailable) {
  InLeague(12, 5);
  auto At = [](Location location, bool own) {
    return With("player", Value(std::make_shared<Players::UserPlayerViewModel>(location, own)));
  };
  EXPECT_FALSE(Available("not-on-market", At(Location::Market, true)));
  EXPECT_TRUE(Available("not-on-market", At(Location::Roster, true)));
  // Selling needs both conditions: the next two lines each break one, first the ownership and then
  // the location.
  EXPECT_TRUE(Available("sell", At(Location::Collection, true)));
  EXPECT_FALSE(Available("sell", At(Location::Collection, false)));
  EXPECT_FALSE(Available("sell", At(Location::Roster, true)));
  EXPECT_TRUE(Available("roster-and-league", At(Location::Roster, true)));

  auto own = std::make_shared<Match::MatchViewModel>();
  own->isOwnMatch = true;
  EXPECT_TRUE(Available("own-match", With("match", Value(own))));
  // A view model left at its defaults does not count as an own match.
  EXPECT_FALSE(Available("own-match", With("match", Value(std::make_shared<Match::MatchViewModel>()))));

  // Overlays hand no context, and a screen may hand one without the entry.
  for (const char* name : {"own-match", "roster-and-league", "sell", "not-on-market"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Available(name));
    EXPECT_FALSE(Available(name, std::make_shared<Dictionary>()));
    // The third form of absence: the key exists but holds null. Of the four names only "own-match"
    // starts with 'o', so the first letter picks the key.
    EXPECT_FALSE(Available(name, With(name[0] == 'o' ? "match" : "player", Value(nullptr))));
  }

  // Here absence means the opposite: without the flag no reveal is assumed and the content stays
  // available. Only an explicit true blocks it.
  EXPECT_TRUE(Available("not-in-roster-reveal"));
  EXPECT_TRUE(Available("not-in-roster-reveal", With("isInRosterReveal", Value(false))));
  EXPECT_FALSE(Available("not-in-roster-reveal", With("isInRosterReveal", Value(true))));
  EXPECT_FALSE(Available("always-unavailable"));
  EXPECT_FALSE(Available("coming-soon"));
}

}  // namespace
}  // namespace VNT::Shell::Testing
