// The season assets: the two restrictions and the progression overlay against the stand-in's
// scripted weekend-league season of franchise 42, and the threshold overlays on the economy's
// balances with the qualification's schedule on the server clock (Saturday to Monday windows).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/modes/presentation/SeasonDefinitions.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWednesdayNoon = 1736337600;  // 2025-01-08 12:00 UTC
constexpr std::int64_t kNextMonday = 1736726400;     // the next end of the weekend-league schedule
// Sunday 2025-01-12 10:00 UTC, 14 hours before kNextMonday. Adding seven days lands at the same
// point of the following window.
constexpr std::int64_t kSundayMorning = 1736676000;  // inside the window that started at 1736553601
constexpr std::int64_t kQualificationPoints = 18;

// Fixture for the restriction and overlay assets. A test first calls Script for the server's
// answers, then Limit or Hold for the client-side settings and balances, and then builds an asset
// and asks it. Assets receive the fixture's own clock, preferences and franchise, so a test moves
// time or reads a mark through the same objects the asset uses.
class SeasonDefinitionTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container gets the fixture's own collections, so what Limit and Hold add later is
    // visible to everything resolved from it.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    VNTModesCorePresentationDependencyRegistrator().Register(container);
    // Overlays remember being shown through preferences, so a leftover mark would silence one
    // before the test begins.
    prefs->DeleteAll();
    SetServerNow(kWednesdayNoon);
  }

  // The weekend-league settings, and the season `seasonJson` of franchise 42; caches dropped.
  void Script(const std::string& seasonJson, bool withSettings = true) {
    // Both steps are needed: without dropping the cache, a season read for an earlier case could
    // answer in place of the new script.
    server.ClearScripts();
    cache->DeleteAll();
    // The schedules are cron expressions, Saturday 00:00 to Monday 00:00. With `withSettings`
    // false the request still succeeds, but its list is empty.
    Answer("GET", "api/v1/configuration/season/settings",
           withSettings ? R"([{"id": 21, "matchMode": 4, "startSchedule": "0 0 * * 6", "endSchedule": "0 0 * * 1"}])" : "[]");
    Answer("GET", "api/v1/franchises/42/seasons/4", seasonJson);
  }
  // Builds the server's JSON for one season, with times in Unix seconds. Points are passed
  // separately and not worked out from the results, so a test can give 6 points with no wins.
  static std::string Season(std::int64_t id, std::int64_t start, std::int64_t end, int wins = 0, int losses = 0, int draws = 0,
                            int points = 0) {
    return R"({"id": )" + std::to_string(id) + R"(, "franchiseId": 42, "wins": )" + std::to_string(wins) + R"(, "losses": )" +
           std::to_string(losses) + R"(, "draws": )" + std::to_string(draws) + R"(, "points": )" + std::to_string(points) +
           R"(, "startTimestamp": )" + std::to_string(start) + R"(, "endTimestamp": )" + std::to_string(end) + R"(, "matchMode": 4})";
  }
  // The fixture limit is looked up by name, and the suffix 4 is the same mode number as in the
  // season's path. The name is fixed, so callers clear the collection before setting another
  // limit.
  void Limit(std::int32_t value) {
    auto limit = std::make_shared<Orvex::Content::SettingViewModel>();
    limit->name = "MaxFixturesInSeason_4";
    limit->value = value;
    settings->Add(limit->name, limit);
  }
  // Currency 18 with cap `maxAmount`, held at `amount` (no balance for a negative amount).
  void Hold(std::int32_t maxAmount, std::int64_t amount) {
    // `balances` is replaced by a new object here, while `currencies` is refilled in place because
    // the container holds it. An overlay is handed the balances when it is built, so Hold has to
    // run before Qualification.
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = kQualificationPoints;
    currency->settings.maxAmount = maxAmount;
    currencies->Clear();
    currencies->Add(kQualificationPoints, currency);
    balances = std::make_shared<Orvex::Economy::UserBalances>();
    // The currency stays registered and the balances stay empty, which separates "nothing held"
    // from "zero held".
    if (amount < 0) return;
    auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(7, currency);
    balance->amount = amount;
    balances->AddOrUpdateBalance(balance);
  }
  // The serialized fields are filled in before either Constructor runs, as they would be on a
  // loaded asset. `useMax` picks the currency's cap over `target` as the threshold.
  std::shared_ptr<ModeQualificationThresholdReachedOverlayDefinition> Qualification(bool useMax = false, std::int32_t target = 15) {
    auto overlay = std::make_shared<ModeQualificationThresholdReachedOverlayDefinition>();
    overlay->_currency.identifier = kQualificationPoints;
    overlay->_useBalanceMaxAsThreshold = useMax;
    overlay->_targetThreshold = target;
    overlay->_matchMode = MatchMode::WeekendLeague;
    // The base has its own Constructor taking the balances. It must be named with its class
    // because the derived Constructor hides it.
    overlay->CurrencyThresholdReachedOverlayDefinition::Constructor(balances);
    overlay->Constructor(franchise, Get<ISeasonGetAction>(), serverClock, prefs);
    return overlay;
  }
  // No clock is passed in: this overlay decides by the season's points against the mark in the
  // preferences.
  std::shared_ptr<SeasonProgressionOverlayDefinition> Progression() {
    auto overlay = std::make_shared<SeasonProgressionOverlayDefinition>();
    overlay->_matchMode = MatchMode::WeekendLeague;
    overlay->Constructor(prefs, franchise, Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>());
    return overlay;
  }

  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  // Empty until Hold puts another object in its place.
  std::shared_ptr<Orvex::Economy::UserBalances> balances = std::make_shared<Orvex::Economy::UserBalances>();
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
};

TEST_F(SeasonDefinitionTest, TheRestrictionsAnswerBySeasonStateAndFixtureLimit) {
  const std::int64_t now = kWednesdayNoon;
  // A registered season whose start is a day ahead. It has an id but must still count as inactive,
  // so the id alone can't decide the answer.
  const std::string notStarted = Season(311, now + kDay, now + 5 * kDay);
  const std::string running = Season(311, now - kDay, now + kDay);
  // Id 0 is how the server says that the franchise has no season.
  const std::string none = R"({"id": 0, "franchiseId": 42, "matchMode": 4})";
  struct Case {
    const char* what;
    std::string season;
    std::function<std::shared_ptr<Orvex::Presentation::ContentRestrictionBase>()> restriction;
    bool available;
  };
  // Returns a factory and not a restriction, so each case builds a new one after its script is in
  // place and nothing carries over from the case before.
  auto active = [](bool shouldBeActive) {
    return [shouldBeActive] {
      auto restriction = std::make_shared<SeasonActiveContentRestrictionDefinition>();
      restriction->_matchMode = MatchMode::WeekendLeague;
      restriction->_shouldBeActive = shouldBeActive;
      return std::static_pointer_cast<Orvex::Presentation::ContentRestrictionBase>(restriction);
    };
  };
  auto canPlay = [] {
    auto restriction = std::make_shared<SeasonCanPlayMatchesContentRestrictionDefinition>();
    restriction->_matchMode = MatchMode::WeekendLeague;
    return std::static_pointer_cast<Orvex::Presentation::ContentRestrictionBase>(restriction);
  };
  const Case cases[] = {
      {"registered, not started, active wanted", notStarted, active(true), false},
      {"registered, not started, inactive wanted", notStarted, active(false), true},
      {"running, active wanted", running, active(true), true},
      {"running, inactive wanted", running, active(false), false},
      {"no season, active wanted", none, active(true), false},
      {"no season, inactive wanted", none, active(false), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.season);
    EXPECT_EQ(Result(c.restriction()->IsContentAvailableAsync(nullptr)), c.available);
  }

  // The limit is compared with wins, losses and draws added together: 4 + 2 + 1 = 7 reaches a
  // limit of 7 and blocks play, 4 + 2 + 0 = 6 leaves one fixture. Without a setting even 40 + 20 +
  // 10 = 70 is allowed.
  struct LimitCase {
    const char* what;
    std::int32_t limit;  // 0: no setting
    int wins, losses, draws;
    bool available;
  };
  const LimitCase limits[] = {
      {"limit 7, 7 played", 7, 4, 2, 1, false},
      {"limit 7, 6 played", 7, 4, 2, 0, true},
      {"no limit", 0, 40, 20, 10, true},
  };
  for (const auto& c : limits) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's limit; otherwise the "no limit" case would still run with 7.
    settings->Clear();
    if (c.limit > 0) Limit(c.limit);
    Script(Season(311, now - kDay, now + kDay, c.wins, c.losses, c.draws));
    EXPECT_EQ(Result(canPlay()->IsContentAvailableAsync(nullptr)), c.available);
  }
  // Nothing is caught: a failing season read fails the answer.
  server.ClearScripts();
  // The last case left a good season in the cache, which could hide the failing answer scripted
  // next.
  cache->DeleteAll();
  Answer("GET", "api/v1/franchises/42/seasons/4", "", 500);
  Failure(active(true)()->IsContentAvailableAsync(nullptr));
}

TEST_F(SeasonDefinitionTest, TheProgressionOverlayShowsOnceForEveryChangeOfTheSeasonsPoints) {
  const std::string key = "season_WeekendLeague_311_SeasonProgressionOverlayDefinition";
  // One overlay serves all the steps, so whether it shows again depends on the stored mark and not
  // on a new object.
  auto overlay = Progression();
  struct Step {
    const char* what;
    std::int64_t season;
    int points;
    bool shown;
    bool didShow;
  };
  // The mark is the number of points last shown, and an absent mark behaves as 0. So 0 points stay
  // quiet, 6 differs from 0 and shows, and 6 against a stored 6 is quiet. 9 shows twice because
  // the fourth step skips DidShow and leaves the mark at 6.
  const Step steps[] = {
      {"0 points, nothing stored", 311, 0, false, false},
      {"a win: 6 points", 311, 6, true, true},
      {"the same points again", 311, 6, false, false},
      {"9 points", 311, 9, true, false},
      {"still 9, not marked as shown", 311, 9, true, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    Script(Season(s.season, kWednesdayNoon - kDay, kWednesdayNoon + kDay, 0, 0, 0, s.points));
    EXPECT_EQ(Result(overlay->ShouldShow()), s.shown);
    // Read after ShouldShow, because the key contains the id of the season that call loaded.
    EXPECT_EQ(overlay->GetPlayerPrefKey(), key);
    if (s.didShow) {
      overlay->DidShow();
      EXPECT_EQ(prefs->GetInt(key, -1), s.points);
    }
  }
  // A new season starts from an absent key; the old season's mark stays as it was.
  const std::string next = "season_WeekendLeague_312_SeasonProgressionOverlayDefinition";
  EXPECT_FALSE(prefs->HasKey(next));
  Script(Season(312, kWednesdayNoon - kDay, kWednesdayNoon + kDay, 0, 0, 0, 9));
  EXPECT_TRUE(Result(overlay->ShouldShow()));
  EXPECT_EQ(overlay->GetPlayerPrefKey(), next);
  // Season 312 at 0 points with no mark is quiet again: ShouldShow at 9 points stored nothing by
  // itself.
  Script(Season(312, kWednesdayNoon - kDay, kWednesdayNoon + kDay));
  EXPECT_FALSE(Result(overlay->ShouldShow()));
  EXPECT_EQ(prefs->GetInt(key, -1), 9);
}

TEST_F(SeasonDefinitionTest, TheThresholdIsTheTargetOrTheCurrencysCap) {
  struct Case {
    const char* what;
    bool useMax;
    std::int32_t maxAmount;
    std::int64_t amount;  // negative: no balance
    std::int32_t target;
    bool due;
  };
  // The threshold counts as reached when the amount equals it, so 15 of 15 is due and 14 is not. A
  // cap of 20 replaces the target, which makes 19 too little. A cap of 0 means no cap and falls
  // back to 15. With no balance the target is still 15, but nothing is due.
  const Case cases[] = {
      {"target 15 at 15", false, 0, 15, 15, true},
      {"target 15 at 14", false, 0, 14, 15, false},
      {"the cap 20 in place of 15, at 19", true, 20, 19, 20, false},
      {"the cap 20, at 20", true, 20, 20, 20, true},
      {"no cap: back to 15", true, 0, 15, 15, true},
      {"no balance of the currency", false, 0, -1, 15, false},
  };
  // No season between windows: the qualification's own rules allow it, so the threshold decides.
  Script(R"({"id": 0, "franchiseId": 42, "matchMode": 4})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Hold comes first because Qualification hands over the balances it has just created. DidShow
    // is not called in this loop, so no mark links one case to the next.
    Hold(c.maxAmount, c.amount);
    auto overlay = Qualification(c.useMax, 15);
    EXPECT_EQ(overlay->GetTargetBalanceAmount(), c.target);
    EXPECT_EQ(Result(overlay->ShouldShow()), c.due);
  }
}

TEST_F(SeasonDefinitionTest, TheQualificationOverlayShowsBetweenWindowsOnceUntilTheNextEnd) {
  // Built from the class name and the currency's id; the mode is not part of it.
  const std::string key = "ModeQualificationThresholdReachedOverlayDefinition_18";
  Hold(0, 15);
  auto overlay = Qualification();
  Script(R"({"id": 0, "franchiseId": 42, "matchMode": 4})");
  EXPECT_TRUE(Result(overlay->ShouldShow()));
  overlay->DidShow();
  // The mark is a point in time and not a flag. Shown on Wednesday, the overlay stores the coming
  // Monday 00:00 and stays quiet until then.
  EXPECT_EQ(prefs->GetLong(key, 0), kNextMonday);

  struct Case {
    const char* what;
    std::int64_t now;
    std::string season;
    bool withSettings;
    bool due;
  };
  const std::string empty = R"({"id": 0, "franchiseId": 42, "matchMode": 4})";
  // Each case fails on one condition. The first is a second before the mark runs out, the second
  // is exactly on it and passes. The third is past the mark but on a Sunday inside the next
  // window. In the fourth a season is registered though it starts five days later, and in the
  // fifth there is no schedule to judge by.
  const Case cases[] = {
      {"shown: quiet before the stored second", kNextMonday - 1, empty, true, false},
      {"allowed again at the stored second", kNextMonday, empty, true, true},
      {"inside a running window", kSundayMorning + 7 * kDay, empty, true, false},
      {"a joined season", kNextMonday, Season(312, kNextMonday + 5 * kDay, kNextMonday + 7 * kDay), true, false},
      {"no weekend-league settings from the server", kNextMonday, empty, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetServerNow(c.now);
    Script(c.season, c.withSettings);
    EXPECT_EQ(Result(overlay->ShouldShow()), c.due);
  }
  // Without settings nothing is stored by showing.
  overlay->DidShow();
  // The last case left the settings list empty, so DidShow had no window end to work from and the
  // Wednesday mark must survive.
  EXPECT_EQ(prefs->GetLong(key, 0), kNextMonday);

  // A fresh mark inside the window: no, even with every other condition met.
  prefs->DeleteAll();
  SetServerNow(kSundayMorning);
  // Brings back the settings that the last case had emptied, so the refusal comes from the running
  // window and not from a missing schedule.
  Script(empty);
  EXPECT_FALSE(Result(Qualification()->ShouldShow()));

  // Two assets watching the same currency share one mark, whatever their modes.
  prefs->DeleteAll();
  // Back outside the window, where the first overlay may show; on Sunday both would refuse and the
  // shared mark would prove nothing.
  SetServerNow(kWednesdayNoon);
  auto first = Qualification();
  auto second = Qualification();
  second->_matchMode = MatchMode::QuickGame;
  EXPECT_EQ(first->GetPlayerPrefKey(), second->GetPlayerPrefKey());
  EXPECT_TRUE(Result(first->ShouldShow()));
  first->DidShow();
  EXPECT_FALSE(Result(second->ShouldShow()));
}

}  // namespace
}  // namespace VNT::Modes
