/*
 * Asks overlay definitions whether they are due, and checks the parameters they prepare and the
 * marks they leave in the preferences. Scripted actions and mappers take the server's place: they
 * record what was asked and pass on little more than a match id or a currency, enough to trace
 * which entry reached the parameters. A definition gets its dependencies through Constructor
 * before ShouldShow is asked, and DidShow follows where showing is what sets the mark. The last
 * test runs definitions through a whole queue, one of which throws.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/packs/presentation/InventoryOverlayDefinitions.h"
#include "game/leagues/screens/presentation/LeagueOverlayDefinitions.h"
#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "game/shop/presentation/ProductTrackOverlayDefinition.h"
#include "shell/tests/OverlayTestSupport.h"
#include "engine/time/DeviceClock.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/OverlayCollection.h"

namespace VNT::Shell::Testing {
namespace {

using namespace Leagues;
using namespace Match;
using namespace Packs;
using namespace Shop;

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
namespace Content = Orvex::Content;

// Answers the query for one week's match with a scripted id, and keeps the arguments and the
// number of calls so a test can tell which week was asked for and whether the server was asked at
// all.
class Interactor final : public Leagues::IMatchInteractor {
 public:
  std::int64_t matchId = 0;
  int calls = 0;
  std::tuple<std::int64_t, std::int64_t, std::int32_t> asked{};
  Engine::Task<Leagues::LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                                              std::int32_t week) override {
    ++calls;
    asked = {leagueId, franchiseId, week};
    Leagues::LeagueMatchParticipants data;
    // The match object is present even when matchId is 0, so an unplayed week shows up as id 0 and
    // not as a null match.
    data.match = std::make_shared<Leagues::LeagueMatch>();
    data.match->matchId = matchId;
    co_return data;
  }
  // The overlays read only the match of a week.
  Engine::Task<Leagues::LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>,
                                                            std::optional<std::int32_t>) override {
    co_return nullptr;
  }
  Engine::Task<Leagues::LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                                        std::optional<std::int32_t>) override {
    co_return nullptr;
  }
  Engine::Task<Leagues::LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
    co_return Leagues::LeagueMatchParticipants{};
  }
  Engine::Task<Leagues::LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override { co_return nullptr; }
  Engine::Task<Leagues::LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override {
    co_return Leagues::LeagueMatchParticipants{};
  }
};

// Copies the match id, and for league matches the week, so a test can see which match and which
// week number the definition passed in. Both MapSingle overloads read data.match unchecked, so a
// definition has to rule out a missing match before mapping.
class PresentationMapper final : public Match::IMatchViewModelMapper {
 public:
  Match::MatchViewModelPtr MapSingle(const Modes::MatchWithParticipants& data, std::int64_t) override {
    auto model = std::make_shared<Match::MatchViewModel>();
    model->matchId = data.match->matchId;
    return model;
  }
  Match::MatchViewModelPtr MapSingle(const Leagues::LeagueMatchParticipants& data, std::int32_t week, std::int64_t) override {
    auto model = std::make_shared<Match::MatchViewModel>();
    model->matchId = data.match->matchId;
    model->week = week;
    return model;
  }
  std::vector<Match::MatchViewModelPtr> MapMany(const std::vector<Leagues::LeagueMatchParticipants>&, std::int32_t,
                                                std::int64_t) override {
    return {};
  }
  std::vector<Match::MatchViewModelPtr> MapMany(const std::vector<Modes::MatchWithParticipants>&, std::int64_t) override {
    return {};
  }
  Match::MatchViewModelPtr MapByByeWeek(std::int32_t, bool, std::int64_t, std::int32_t) override { return nullptr; }
  Match::MatchViewModelPtr MapFuturePlayOffMatch(std::int32_t, std::int32_t, std::int64_t, std::int32_t) override { return nullptr; }
};

// prefs, league, franchise and formats come from SessionTest; only the interactor is added here.
// Definitions built in one test share them, so a mark written by one is seen by the next.
class LeagueOverlays : public SessionTest {
 protected:
  std::shared_ptr<LeagueMatchExperienceOverlayDefinition> MatchExperience() {
    auto definition = std::make_shared<LeagueMatchExperienceOverlayDefinition>();
    definition->Constructor(interactor, prefs, std::make_shared<PresentationMapper>(), league, franchise);
    return definition;
  }
  // Serves the definitions that take these same four dependencies. Each call builds a new
  // definition, so whatever it remembers from an earlier one has to come from prefs.
  template <class T>
  std::shared_ptr<T> FormatReading() {
    auto definition = std::make_shared<T>();
    definition->Constructor(prefs, league, franchise, formats);
    return definition;
  }
  std::shared_ptr<Interactor> interactor = std::make_shared<Interactor>();
};

TEST_F(LeagueOverlays, TheLeagueMatchReplayIsOfferedOncePerResultWeekAndOnlyForAPlayedMatch) {
  InLeague(12, 8);
  // League id, result week and definition name. The result week is the one before the current
  // week: InLeague(12, 8) gives 7, which is also the week the interactor is asked for.
  const std::string key = "12_7_LeagueMatchExperienceOverlayDefinition";
  auto definition = MatchExperience();
  EXPECT_FALSE(definition->ShouldShow().Result());  // matchId 0: no replay
  EXPECT_EQ(interactor->asked, std::make_tuple(std::int64_t{12}, std::int64_t{77}, 7));
  EXPECT_FALSE(prefs->HasKey(key));

  interactor->matchId = 55;
  EXPECT_TRUE(definition->ShouldShow().Result());
  auto match = definition->parameters->At("match").As<std::shared_ptr<Match::MatchViewModel>>();
  EXPECT_EQ(match->matchId, 55);
  EXPECT_EQ(match->week, 8);  // mapped with the league's current week
  EXPECT_FALSE(prefs->HasKey(key));

  // ShouldShow alone left the key unset; it is DidShow that writes the mark. An overlay that was
  // due but never shown therefore stays due.
  definition->DidShow();
  EXPECT_EQ(Engine::PlayerPrefs::TryGetInt(key), 1);  // the integer 1, not a boolean text
  // The mark is looked up before the request is made, which the unchanged call count proves.
  const int asked = interactor->calls;
  EXPECT_FALSE(definition->ShouldShow().Result());
  EXPECT_EQ(interactor->calls, asked);  // no server call once marked

  league->SetCurrent(nullptr);
  EXPECT_FALSE(MatchExperience()->ShouldShow().Result());  // no league
  definition->DidShow();  // the league is gone when the screen closes: nothing to mark
  InLeague(12, 9);
  EXPECT_FALSE(prefs->HasKey("12_8_LeagueMatchExperienceOverlayDefinition"));
}

TEST_F(LeagueOverlays, TheWorldChampionShowsOnceInTheFirstPostSeasonWeekToAFranchiseStillIn) {
  struct Case {
    const char* name;
    std::int32_t week;
    Leagues::FranchiseFormatPtr format;
    bool due;
  };
  // Week and format are varied separately. The overlay is due only in current week 23, when the
  // result week is 22, the final, and only if a format entry exists and does not say eliminated. A
  // null format counts as not due.
  const Case cases[] = {
      {"week 23, still in", 23, Format(false), true},
      {"week 23, eliminated", 23, Format(true), false},
      {"week 23, no format entry", 23, nullptr, false},
      {"week 24, missed", 24, Format(false), false},
      {"week 22, the final itself", 22, Format(false), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs->DeleteAll();
    InLeague(12, c.week);
    // The format pointer is copied into the lambda, so the answer does not depend on the loop's
    // case variable.
    formats->answer = [format = c.format](const Leagues::LeagueFranchiseInput&) { return format; };
    EXPECT_EQ(FormatReading<LeagueWorldChampionOverlayDefinition>()->ShouldShow().Result(), c.due);
  }
  prefs->DeleteAll();
  InLeague(12, 23);
  formats->answer = [](const Leagues::LeagueFranchiseInput&) { return Format(false); };
  auto champion = FormatReading<LeagueWorldChampionOverlayDefinition>();
  ASSERT_TRUE(champion->ShouldShow().Result());
  champion->DidShow();
  // This key holds the league id without a week, unlike the match replay's, so the mark stands for
  // the league as a whole.
  EXPECT_TRUE(prefs->GetBool("12_LeagueWorldChampionOverlayDefinition"));
  EXPECT_FALSE(champion->ShouldShow().Result());
}

TEST_F(LeagueOverlays, PlayOffProgressionIsMarkedPerResultWeekAndAsksNothingOutsideThePlayOffs) {
  formats->answer = [](const Leagues::LeagueFranchiseInput&) { return Format(false); };
  InLeague(12, 18);
  EXPECT_FALSE(FormatReading<MatchPlayOffProgressionOverlayDefinition>()->ShouldShow().Result());
  // In week 18 the week check alone turns the overlay down; the format action is not called.
  EXPECT_EQ(formats->calls, 0);

  InLeague(12, 22);
  auto progression = FormatReading<MatchPlayOffProgressionOverlayDefinition>();
  ASSERT_TRUE(progression->ShouldShow().Result());
  EXPECT_EQ(formats->input, std::make_tuple(std::int64_t{12}, std::int64_t{77}));
  progression->DidShow();
  // Current week 22 gives result week 21 in the key.
  EXPECT_TRUE(prefs->GetBool("12_21_MatchPlayOffProgressionOverlayDefinition"));
  EXPECT_FALSE(progression->ShouldShow().Result());

  // Going back to week 20 makes the result week 19. Its key, with 19 in place of 21, has not been
  // written, so the same definition is due again.
  InLeague(12, 20);
  EXPECT_TRUE(progression->ShouldShow().Result());  // another result week
  // The format is asked for again on each of these calls. Week 20 is still unmarked, so it is the
  // eliminated franchise that turns the answer to false.
  formats->answer = [](const Leagues::LeagueFranchiseInput&) { return Format(true); };
  EXPECT_FALSE(progression->ShouldShow().Result());
}

TEST_F(LeagueOverlays, TheInviteIsMarkedWhenQueuedAndShowsAgainForEveryChangeOfLeague) {
  auto invite = std::make_shared<LeagueInviteOverlayDefinition>();
  invite->Constructor(franchise, league, prefs);
  EXPECT_FALSE(invite->ShouldShow().Result());  // no league
  InLeague(12, 3);
  // ShouldShow stores the league id itself, without waiting for DidShow, so asking is not free of
  // side effects: the second call for league 12 is already refused.
  EXPECT_TRUE(invite->ShouldShow().Result());
  EXPECT_EQ(prefs->GetLong(LeagueInviteOverlayDefinition::kCurrentLeagueIdKey, -1), 12);
  EXPECT_FALSE(invite->ShouldShow().Result());
  InLeague(13, 3);
  EXPECT_TRUE(invite->ShouldShow().Result());
  // One key holds just the last league id. Going 12, 13, 12 overwrites it each time, so the return
  // to 12 counts as a change and the invite is due a third time.
  InLeague(12, 3);
  EXPECT_TRUE(invite->ShouldShow().Result());
  // League 14 differs from the stored 12 and would be due by itself; the zero tier points are what
  // hold the invite back.
  franchise->current()->tierPoints = 0;
  InLeague(14, 3);
  EXPECT_FALSE(invite->ShouldShow().Result());
}

// --- draft, reward, quick match ---

template <class TInterface, class TOutput>
class OutputAction final : public TInterface {
 public:
  // The product track fixture leaves this value-initialised, which is enough because its mapper
  // ignores the balances and replenishments.
  TOutput output{};
  Engine::Task<TOutput> ProcessAsync() override { co_return output; }
};

// Returns the scripted matches and keeps the input, so a test can check the franchise, the modes
// and the number of matches asked for.
class RecentAction final : public Modes::IMatchGetRecentAction {
 public:
  Modes::RecentMatches output;
  Modes::MatchGetRecentInput input;
  Engine::Task<bool> ValidateAsync(Modes::MatchGetRecentInput) override { co_return true; }
  Engine::Task<Modes::RecentMatches> ProcessAsync(Modes::MatchGetRecentInput value) override {
    input = value;
    co_return output;
  }
};

// Implements the Modes mapper interface, which is separate from the Match interface of the same
// name used by the league and duel replays. The quick match replay and the match report take this
// one, and their "match" parameter is therefore a Modes view model.
class ModesMapper final : public Modes::IMatchViewModelMapper {
 public:
  Modes::MatchViewModelPtr MapSingle(std::int64_t, const Modes::MatchPtr& match, const Account::UserPtr&,
                                     const Account::FranchisePtr&, const Account::UserPtr&,
                                     const Account::FranchisePtr&) override {
    auto model = std::make_shared<Modes::MatchViewModel>();
    model->matchId = match->matchId;
    return model;
  }
  std::vector<Modes::MatchViewModelPtr> MapMany(std::int64_t id, const std::vector<Modes::MatchPtr>& matches,
                                                const std::vector<Account::UserPtr>&,
                                                const std::vector<Account::FranchisePtr>&) override {
    std::vector<Modes::MatchViewModelPtr> out;
    // The null users and franchises do no harm here because MapSingle reads nothing but the match.
    for (const auto& match : matches) out.push_back(MapSingle(id, match, nullptr, nullptr, nullptr, nullptr));
    return out;
  }
};

TEST_F(LeagueOverlays, TheQuickMatchReplayCarriesTheSkipSettingAndStillShows) {
  auto recent = std::make_shared<RecentAction>();
  auto quick = std::make_shared<QuickMatchExperienceOverlayDefinition>();
  quick->Constructor(recent, std::make_shared<ModesMapper>(), franchise, prefs);
  EXPECT_FALSE(quick->ShouldShow().Result());
  // Asks for a single quick game of franchise 77. The input is recorded although the call had no
  // match to return and the overlay was not due.
  EXPECT_EQ(recent->input, (Modes::MatchGetRecentInput{77, {Modes::MatchMode::QuickGame}, 1}));
  auto match = std::make_shared<Modes::Match>();
  match->matchId = 5;
  recent->output.matches = {match};
  // The skip setting does not make the overlay any less due. It travels along as the
  // "skipMatchExperience" parameter beside the match.
  prefs->SetBool(QuickMatchExperienceOverlayDefinition::kSkipMatchExperienceKey, true);
  ASSERT_TRUE(quick->ShouldShow().Result());
  EXPECT_EQ(quick->parameters->At("match").As<Modes::MatchViewModelPtr>()->matchId, 5);
  EXPECT_TRUE(quick->parameters->At("skipMatchExperience").As<bool>());
}

class DuelAction final : public Modes::IDuelMatchGetAllAction {
 public:
  // A null pointer until a test sets it, so "no result" and "an empty list" can be told apart; the
  // overlay must cope with both.
  Modes::MatchWithParticipantsList output;
  Modes::DuelMatchGetAllInput input{};
  Engine::Task<bool> ValidateAsync(Modes::DuelMatchGetAllInput) override { co_return true; }
  Engine::Task<Modes::MatchWithParticipantsList> ProcessAsync(Modes::DuelMatchGetAllInput value) override {
    input = value;
    co_return output;
  }
};

class FirstRecentAction final : public Modes::IMatchGetFirstRecentAction {
 public:
  Modes::MatchWithParticipants output;
  Modes::MatchGetFirstRecentInput input{};
  Engine::Task<bool> ValidateAsync(Modes::MatchGetFirstRecentInput) override { co_return true; }
  Engine::Task<Modes::MatchWithParticipants> ProcessAsync(Modes::MatchGetFirstRecentInput value) override {
    input = value;
    co_return output;
  }
};

TEST_F(LeagueOverlays, TheDuelReplayTakesTheFirstHomeDuelThroughTheMatchPresentationsMapper) {
  auto duels = std::make_shared<DuelAction>();
  auto overlay = std::make_shared<DuelMatchExperienceOverlayDefinition>();
  // The duel type is set on the definition before it is asked and comes back as the middle part of
  // the recorded input, between franchise 77 and the home side.
  overlay->_type = Modes::DuelMatch::Type::Friendly;
  overlay->Constructor(duels, std::make_shared<PresentationMapper>(), franchise);
  EXPECT_FALSE(overlay->ShouldShow().Result());  // no result
  EXPECT_EQ(duels->input,
            std::make_tuple(std::int64_t{77}, Modes::DuelMatch::Type::Friendly, Modes::DuelMatch::Side::Home));
  auto Duel = [](std::int64_t matchId) {
    Modes::MatchWithParticipants entry;
    auto duel = std::make_shared<Modes::DuelMatch>();
    duel->matchId = matchId;
    entry.match = duel;
    return entry;
  };
  duels->output = std::make_shared<std::vector<Modes::MatchWithParticipants>>();
  EXPECT_FALSE(overlay->ShouldShow().Result());  // empty
  // Only the front entry decides. With ids 0 and 8 the overlay is not due although the second duel
  // has a match; once the front becomes 9 it is due, and 9 is the match it carries.
  duels->output->push_back(Duel(0));
  duels->output->push_back(Duel(8));
  EXPECT_FALSE(overlay->ShouldShow().Result());  // the first has no match
  (*duels->output)[0] = Duel(9);
  ASSERT_TRUE(overlay->ShouldShow().Result());
  EXPECT_EQ(overlay->parameters->At("match").As<Match::MatchViewModelPtr>()->matchId, 9);
}

TEST_F(LeagueOverlays, TheMatchReportAsksForItsModeAndOpensAsAReplay) {
  auto newest = std::make_shared<FirstRecentAction>();
  auto report = std::make_shared<MatchReportOverlayDefinition>();
  // The mode belongs to the definition's own settings, and the query has to carry exactly that
  // one. The first call finds no match in the output and so is not due.
  report->_matchMode = Modes::MatchMode::WeekendLeague;
  report->Constructor(std::make_shared<ModesMapper>(), newest, franchise);
  EXPECT_FALSE(report->ShouldShow().Result());
  EXPECT_EQ(newest->input, (Modes::MatchGetFirstRecentInput{77, {Modes::MatchMode::WeekendLeague}}));
  newest->output.match = std::make_shared<Modes::Match>();
  newest->output.match->matchId = 4;
  ASSERT_TRUE(report->ShouldShow().Result());
  EXPECT_EQ(report->parameters->At("match").As<Modes::MatchViewModelPtr>()->matchId, 4);
  EXPECT_TRUE(report->parameters->At("replay").As<bool>());
}

// --- product track ---

class RemoteTracks final : public Orvex::Core::IRemoteConfigCollection {
 public:
  // Tests fill or replace entries in this dictionary between calls, and the definition sees the
  // change the next time it asks.
  std::shared_ptr<Dictionary> tracks = std::make_shared<Dictionary>();
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Gives out the address of the shared_ptr, not of the dictionary. The type is compared first
    // because the result is an untyped pointer, which must be read back as the type it really is.
    return name == "ProductTrack" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &tracks : nullptr;
  }
};

// A day the player can take now, or one that is not current.
std::shared_ptr<Shop::ProductTrackViewModel::ProductTrackProductViewModel> Offer(bool can) {
  auto day = std::make_shared<Shop::ProductTrackViewModel::ProductTrackProductViewModel>();
  day->isCurrent = can;
  // Both kinds of day carry a balance, so isCurrent is the one thing that tells them apart.
  day->balance = std::make_shared<Orvex::Economy::BalanceViewModel>();
  return day;
}

// Records the currency of every config it maps, in order. That shows which tracks the definition
// looked at and where it stopped.
class TrackMapper final : public Shop::IProductTrackViewModelMapper {
 public:
  bool purchasable = false;
  std::vector<std::int64_t> mapped;  // the configs' "currency"
  Shop::ProductTrackViewModelPtr MapSingle(const std::shared_ptr<Dictionary>& config, const Orvex::Economy::BalanceList&,
                                           const Orvex::Economy::BalanceReplenishmentList&) override {
    mapped.push_back(config->At("currency").As<std::int64_t>());
    auto track = std::make_shared<Shop::ProductTrackViewModel>();
    // The first day is never current, so a definition has to look past it to find the purchasable
    // one.
    track->productTrackProducts.push_back(Offer(false));
    track->productTrackProducts.push_back(Offer(purchasable));
    return track;
  }
};

// Builds one "ProductTrack" entry in the nested form the definition reads. The mode is passed as a
// Value because it may be a number or a name such as "UnlockByTime". Passing nullopt for enabled
// leaves the "isEnabled" key out altogether, which is not the same as storing false.
Value Track(std::int64_t currency, Value mode, std::int64_t start, std::int64_t end, std::optional<bool> enabled = true) {
  auto config = std::make_shared<Dictionary>();
  config->Set("currency", Value(currency));
  if (enabled) config->Set("isEnabled", Value(*enabled));
  config->Set("Mode", mode);
  config->Set("startTimestamp", Value(start));
  config->Set("endTimestamp", Value(end));
  auto entry = std::make_shared<Dictionary>();
  entry->Set("ProductTrack", Value(config));
  return Value(entry);
}

class ProductTrackOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    auto current = std::make_shared<Account::UserViewModel>();
    // Login tracks are shifted by this: a start of 1000 becomes 101000.
    current->createdTimestamp = 100000;
    user->SetCurrent(current);
    // With no offset, server time equals the device clock that DueAt sets, so the tests can use
    // plain seconds.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    definition->Constructor(user, remote, Orvex::Core::ServerDateTime::Instance(),
                            std::make_shared<OutputAction<Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::BalanceList>>(),
                            std::make_shared<OutputAction<Orvex::Economy::IBalanceReplenishmentGetAllAction,
                                                          Orvex::Economy::BalanceReplenishmentList>>(),
                            mapper);
  }
  // Asks at a fixed moment. The result has to be taken inside this scope, since the clock override
  // ends with it.
  bool DueAt(std::int64_t now) {
    Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc)};
    return definition->ShouldShow().Result();
  }

  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<RemoteTracks> remote = std::make_shared<RemoteTracks>();
  std::shared_ptr<TrackMapper> mapper = std::make_shared<TrackMapper>();
  std::shared_ptr<ProductTrackOverlayDefinition> definition = std::make_shared<ProductTrackOverlayDefinition>();
};

TEST_F(ProductTrackOverlay, OnlyIncludedDecimalKeysAreReadAndTheWindowIsStartInclusiveEndExclusive) {
  // The excluded key 14 and the non-decimal key both have windows that cover every time asked
  // below. If either were read, the overlay would be due at 999 and at 5000 as well.
  remote->tracks->Set("14", Track(140, Value(1), 0, 999999));
  remote->tracks->Set("not-a-currency", Track(1, Value(0), 0, 999999));
  remote->tracks->Set("21", Track(3, Value("UnlockByTime"), 1000, 5000));
  Orvex::Economy::CurrencyIdentifier excluded;
  excluded.identifier = 14;
  definition->_excludedCurrencyIdentifiers = {excluded};
  EXPECT_EQ(definition->GetKeysAsCurrencyIdentifiers(*remote->tracks), (std::vector<std::int64_t>{21}));
  struct Case {
    std::int64_t now;
    bool due;
  };
  for (const Case c : {Case{999, false}, Case{1000, true}, Case{4999, true}, Case{5000, false}}) {
    SCOPED_TRACE(c.now);
    // One definition answers all four cases, so the parameter set at 4999 has to be removed again
    // at 5000.
    EXPECT_EQ(DueAt(c.now), c.due);
    // The config's currency, not the key 21; cleared when not due.
    EXPECT_EQ(definition->parameters->ContainsKey("CurrencyIdentifier"), c.due);
    if (c.due) { EXPECT_EQ(definition->parameters->At("CurrencyIdentifier").As<std::int64_t>(), 3); }
  }
}

TEST_F(ProductTrackOverlay, ALoginTrackCountsFromTheAccountsCreationAndADisabledOneNeverRuns) {
  remote->tracks->Set("21", Track(3, Value(2), 1000, 5000));
  // 4999 lies inside the window as written but before the shifted one, which runs from 101000 up
  // to but not including 105000.
  EXPECT_FALSE(DueAt(4999));
  EXPECT_TRUE(DueAt(101000));
  EXPECT_TRUE(DueAt(104999));
  EXPECT_FALSE(DueAt(105000));
  // At 2000 this window of 1000 to 5000 is open, so the absent switch alone keeps the track from
  // running.
  remote->tracks->Set("21", Track(3, Value(1), 1000, 5000, std::nullopt));
  EXPECT_FALSE(DueAt(2000));  // no "isEnabled"
  remote->tracks->Set("21", Track(3, Value(0), 0, 0));
  EXPECT_FALSE(DueAt(0));  // start and end 0: never active
  const std::int64_t last = std::numeric_limits<std::int64_t>::max();
  // Adding 100000 to the largest 64-bit value cannot be represented. The period then collapses to
  // the pair 0, 0, the same one that means never active, and does not wrap round. Without that,
  // 200000 would lie after the shifted start of 100000.
  remote->tracks->Set("21", Track(3, Value("UnlockByLogin"), 0, last));
  EXPECT_FALSE(DueAt(200000));  // the end shifted past 64 bits: never active
  EXPECT_EQ(ProductTrackOverlayDefinition::GetTimePeriod(
                *remote->tracks->At("21").As<std::shared_ptr<Dictionary>>()->At("ProductTrack").As<std::shared_ptr<Dictionary>>(),
                100000),
            std::make_pair(std::int64_t{0}, std::int64_t{0}));
}

TEST_F(ProductTrackOverlay, PurchasabilityIsAskedForEveryActiveTrackAndARequiredOneFallsThrough) {
  remote->tracks->Set("7", Track(7, Value(0), 0, 999999));
  remote->tracks->Set("8", Track(8, Value(0), 0, 999999));
  EXPECT_TRUE(DueAt(10));
  // Track 7 is accepted straight away, so the search ends there and 8 is not mapped.
  EXPECT_EQ(mapper->mapped, (std::vector<std::int64_t>{7}));  // asked although not required
  definition->_requirePurchasableProduct = true;
  mapper->mapped.clear();
  EXPECT_FALSE(DueAt(10));
  // Now that a purchasable product is required and none is offered, 7 is turned down and the
  // search goes on to 8 before giving up.
  EXPECT_EQ(mapper->mapped, (std::vector<std::int64_t>{7, 8}));
  mapper->purchasable = true;
  EXPECT_TRUE(DueAt(10));
  // Both tracks are purchasable now, and the first one in the dictionary is taken.
  EXPECT_EQ(definition->parameters->At("CurrencyIdentifier").As<std::int64_t>(), 7);
}

// --- the queue ---

class Failing final : public Orvex::Presentation::OverlayDefinition {
 public:
  Engine::Task<bool> ShouldShow() override {
    throw Engine::InvalidOperationException("server down");
    // Not reached, but it makes the function a coroutine, so the exception is raised within the
    // task's body and not by an ordinary function call.
    co_return true;
  }
};

TEST_F(LeagueOverlays, AMainQueueWithAFailingDefinitionStillCompletes) {
  auto collection = std::make_shared<Orvex::Presentation::OverlayCollection>();
  collection->identifier = "main";
  auto handler = std::make_shared<Orvex::Presentation::ContentRestrictionHandler>();
  auto failing = std::make_shared<Failing>();
  auto invite = std::make_shared<LeagueInviteOverlayDefinition>();
  invite->Constructor(franchise, league, prefs);  // no league: not due
  for (const std::shared_ptr<Orvex::Presentation::OverlayDefinition>& definition :
       std::vector<std::shared_ptr<Orvex::Presentation::OverlayDefinition>>{invite, failing}) {
    // Called through the base pointer, so this is the base's Constructor taking the handler. The
    // invite has already had its own three-argument one above.
    definition->Constructor(handler);
    collection->GetAll().push_back(definition);
  }
  bool completed = false;
  // The callback captures completed by reference, so the variable has to outlive the run; Result()
  // finishes it within this scope.
  auto run = collection->GenerateAndProcessOverlaysAsync(nullptr, [] {}, [&] { completed = true; });
  EXPECT_EQ(run.Result(), 0);
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace VNT::Shell::Testing
