// The season notification types: what each run and handler puts on the bus, quick-game season.
#include <set>

#include "engine/base/Exceptions.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/notifications/local/SeasonNotifications.h"
#include "game/notifications/tests/LocalTypesTestSupport.h"

namespace VNT::Notifications::Testing {
namespace {

using Modes::MatchMode;
using SeasonStub = InputStub<Modes::ISeasonGetAction, Modes::SeasonGetInput, Modes::SeasonWithSettings>;
using BalancesStub = OutputStub<Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::BalanceList>;

// Zero as a season id stands for a franchise that has not registered, so the cases switch
// registration by passing this or 0.
constexpr std::int64_t kRegistered = 77;

// By default the previous season ended at kNow - 100,000 + 50,000, so no season runs now and the
// next one starts in 50,000 s.
Modes::SeasonSettingsPtr SettingsOf(MatchMode mode, std::int64_t nextStart = kNow + 50'000) {
  auto settings = std::make_shared<Modes::SeasonSettings>();
  settings->id = 3;
  settings->matchMode = mode;
  settings->previousStartTimestamp = kNow - 100'000;
  settings->previousDuration = 50'000;  // ended 50,000 s ago
  settings->nextStartTimestamp = nextStart;
  return settings;
}

Modes::SeasonPtr SeasonOf(std::int64_t id, std::int64_t start, std::int64_t end, std::int32_t wins = 0, MatchMode mode = MatchMode::QuickGame) {
  auto season = std::make_shared<Modes::Season>();
  season->id = id;
  season->franchiseId = kFranchiseId;
  season->wins = wins;
  season->startTimestamp = start;
  season->endTimestamp = end;
  season->matchMode = mode;
  return season;
}

Orvex::Economy::BalanceList BalanceOf(std::int64_t currency, std::int64_t amount) {
  auto balance = std::make_shared<Orvex::Economy::Balance>(30, currency);
  balance->amount = amount;
  return std::make_shared<std::vector<Orvex::Economy::BalancePtr>>(1, balance);
}

// Publishes M with settings and season in the same mode. A null season becomes a registered one
// with no wins that ends in 1000 s. Tests expecting a schedule call Settle() afterwards, while the
// cancels are read from the log straight away.
template <class M>
void Announce(MatchMode mode, Modes::SeasonPtr season = nullptr) {
  M message;
  message.settings = SettingsOf(mode);
  message.season = season ? season : SeasonOf(kRegistered, kNow - 10, kNow + 1000, 0, mode);
  Orvex::Core::MessageBus::Default()->Publish(message);
}

class SeasonTypes : public LocalTypesTest {
 protected:
  void SetUp() override {
    LocalTypesTest::SetUp();
    // The stubs read the fixture's fields when they are called, so a test can change `read` or
    // `balanceList` between runs without setting the answer again.
    seasons->answer = [this](const Modes::SeasonGetInput&) { return read; };
    balances->answer = [this] { return balanceList; };
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Modes::ISeasonViewModelMapper>(std::make_shared<Modes::SeasonViewModelMapper>(settingsMapper));
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);
    container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
  }
  // Sets what the season stub answers next. Start and end are absolute timestamps, whereas most
  // case tables below hold offsets that are added to kNow at the call.
  void Reads(std::int64_t id, std::int64_t start, std::int64_t end, std::int32_t wins = 0) {
    read = {SettingsOf(MatchMode::QuickGame), SeasonOf(id, start, end, wins)};
  }
  // The cases of a test share one log and compare all of it, so lines left by an earlier case
  // would fail the next one.
  void Fresh() {
    log->lines.clear();
    log->schedules.clear();
  }

  // These initialisers run while the fixture is constructed, so both stubs are registered before
  // SetUp() gives them their answers.
  std::shared_ptr<SeasonStub> seasons = Register<Modes::ISeasonGetAction>(std::make_shared<SeasonStub>());
  std::shared_ptr<BalancesStub> balances = Register<Orvex::Economy::IBalanceGetAllAction>(std::make_shared<BalancesStub>());
  std::shared_ptr<SettingsMapper> settingsMapper = std::make_shared<SettingsMapper>();
  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  Modes::SeasonWithSettings read;
  // Enough for the starting reminder's threshold of 3, for tests that set no balance of their own.
  Orvex::Economy::BalanceList balanceList = BalanceOf(2, 3);
};

TEST_F(SeasonTypes, StartingRemindsABalancedUnregisteredFranchiseBeforeTheNextStart) {
  auto starting = Make<SeasonStartingReminderLocalMobileNotificationDefinition>();
  starting->_matchMode = MatchMode::QuickGame;
  starting->_currencyIdentifier.identifier = 2;
  // The threshold is inclusive: a balance of 3 schedules and 2 does not. An entry in another
  // currency does not count, even at 90.
  starting->_balanceAmountThreshold = 3;
  // The next start is 50,000 s away, so the reminder is due in 50,000 - 7200 = 42,800 s.
  starting->_amountOfSecondsBeforeSeasonStarts = 7200;
  Inject();
  struct Case {
    const char* name;
    Orvex::Economy::BalanceList balances;
    std::int64_t seasonId;
    Lines published;
  } cases[] = {
      {"at the threshold", BalanceOf(2, 3), 0, {"schedule 5 in 42800 Come back"}},
      {"below it", BalanceOf(2, 2), 0, {}},
      {"no balance of the currency", BalanceOf(1, 90), 0, {}},
      {"registered", BalanceOf(2, 9), kRegistered, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    balanceList = c.balances;
    Reads(c.seasonId, kNow - 100'000, kNow - 50'000);
    // Run() hands back the exception that ended the run, or null. Checking it first keeps an empty
    // log from hiding a run that failed.
    EXPECT_EQ(Run(starting->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
  }

  Fresh();
  Announce<Modes::SeasonJoinedMessage>(MatchMode::QuickGame);
  EXPECT_TRUE(log->lines.empty()) << "a join in its own mode leaves it pending";
  // The log is not cleared between the two joins, so the single cancel below belongs to this one
  // alone.
  Announce<Modes::SeasonJoinedMessage>(MatchMode::WeekendLeague);
  EXPECT_EQ(log->lines, (Lines{"cancel 5"}));

  Fresh();
  balanceList = BalanceOf(2, 3);
  Reads(0, kNow - 100'000, kNow - 50'000);
  Orvex::Economy::BalanceChangedMessage changed;
  changed.before = BalanceOf(2, 2)->front();
  // The message carries 2 on both sides, below the threshold, while the balance stub answers 3.
  // The schedule below therefore rests on the balances the run reads, not on the amounts in the
  // message.
  changed.after = changed.before;
  Orvex::Core::MessageBus::Default()->Publish(changed);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 42800 Come back"})) << "a change of its currency runs it";
}

TEST_F(SeasonTypes, StartedCountsToTheMappedStartOnTheDeviceClock) {
  auto started = Make<SeasonStartedLocalMobileNotificationDefinition>();
  started->_matchMode = MatchMode::QuickGame;
  Inject();
  // The server runs 300 s behind the device.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(-300);
  struct Case {
    const char* name;
    std::int64_t id;
    // Server now is device now - 300, so a start at -400 lies 100 s in the past and counts as
    // started. The start at 999 gives a delay of 1000 s, with no 300 s shift in it.
    std::int64_t start;  // after device now
    Lines published;
  } cases[] = {
      {"registered, starting", kRegistered, 999, {"schedule 5 in 1000 Come back"}},
      {"not registered", 0, 999, {}},
      {"started on the server clock", kRegistered, -400, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Reads(c.id, kNow + c.start, kNow + 90'000);
    EXPECT_EQ(Run(started->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
  }
  Fresh();
  Reads(kRegistered, kNow + 999, kNow + 90'000);
  Announce<Modes::SeasonJoinedMessage>(MatchMode::WeekendLeague);
  // Needed before a check for an empty log too, since a run started by the message could otherwise
  // publish after the check.
  Settle();
  EXPECT_TRUE(log->lines.empty());
  Announce<Modes::SeasonJoinedMessage>(MatchMode::QuickGame);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 1000 Come back"}));
}

TEST_F(SeasonTypes, EndingNamesTheWinsToTheCurrentTiersNextReward) {
  // Here `result` is the number of wins a reward asks for, and the tags tie it to a season type
  // and a tier.
  auto reward = [this](std::int64_t id, std::int32_t result, std::vector<std::string> tags) {
    auto model = std::make_shared<Orvex::Content::RewardViewModel>();
    model->id = id;
    model->result = result;
    model->tags = std::move(tags);
    rewards->Add(id, model);
  };
  // For tier 2 only the rewards at 4, 8 and 12 wins count. The one at 5 belongs to tier 3 and the
  // one at 6 lacks the season tag; either would change the results below. The order of the tags
  // does not matter, and the 8-win reward comes before the 4-win one to show that the lowest
  // fitting result is chosen, not the first added.
  reward(1, 8, {"QuickMatchSeasonWins", "Tier2"});
  reward(2, 4, {"Tier2", "QuickMatchSeasonWins"});
  reward(3, 5, {"QuickMatchSeasonWins", "Tier3"});
  reward(4, 12, {"QuickMatchSeasonWins", "Tier2"});
  reward(5, 6, {"Tier2"});
  auto current = std::make_shared<Orvex::Content::TierViewModel>();
  current->level = 2;
  tier->SetCurrent(current);
  // "One" gives a body with one placeholder, \"[{0}]\", which the run fills with the wins still
  // needed.
  auto ending = Make<SeasonEndingReminderLocalMobileNotificationDefinition>("One");
  ending->_matchMode = MatchMode::QuickGame;
  // A season that ends in 20,000 s is announced after 20,000 - 3600 = 16,400 s.
  ending->_amountOfSecondsBeforeSeasonEnds = 3600;
  ending->_hasNextRewardParameter = true;
  // With 20 fixtures at most, 20 wins leave no match to play, and the run then publishes nothing.
  settingsMapper->maxFixtures = 20;
  Inject();
  // Without wins the nearest tier 2 reward is the one at 4. With 4 wins that one is passed and the
  // next is 8 - 4 = 4 away.
  EXPECT_EQ(ending->GetWinsUntilNextReward(0), 4);
  EXPECT_EQ(ending->GetWinsUntilNextReward(4), 4) << "a reward asks for more than the wins so far";
  struct Case {
    const char* name;
    std::int64_t id;
    // An end of 0 is exactly now and already counts as ended.
    std::int64_t start, end;  // after now
    std::int32_t wins;
    Lines published;
    std::string body;
  } cases[] = {
      {"5 wins: 3 to the 8-win reward", kRegistered, -100, 20'000, 5, {"schedule 5 in 16400 Come back"}, "[3]"},
      {"12 wins: none left", kRegistered, -100, 20'000, 12, {"cancel 5"}, ""},
      {"not registered", 0, -100, 20'000, 5, {}, ""},
      {"not started", kRegistered, 100, 20'000, 5, {}, ""},
      {"ended", kRegistered, -100, 0, 5, {}, ""},
      {"no match left", kRegistered, -100, 20'000, 20, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Reads(c.id, kNow + c.start, kNow + c.end, c.wins);
    EXPECT_EQ(Run(ending->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
    // The cases that cancel or stay silent record no schedule, so there is no first element to
    // read.
    if (!log->schedules.empty()) {
      EXPECT_EQ(log->schedules[0].body, c.body);
    }
  }

  // Without a current tier no reward is found: the run cancels.
  Fresh();
  tier->SetCurrent(nullptr);
  Reads(kRegistered, kNow - 100, kNow + 20'000, 5);
  EXPECT_EQ(Run(ending->Create()), nullptr);
  EXPECT_EQ(log->lines, (Lines{"cancel 5"}));

  // Without the flag the run looks for no reward, so it schedules again although there is still no
  // current tier.
  ending->_hasNextRewardParameter = false;
  Fresh();
  EXPECT_EQ(Run(ending->Create()), nullptr);
  // Stops the test on a mismatch, because the next line reads the first schedule.
  ASSERT_EQ(log->lines, (Lines{"schedule 5 in 16400 Come back"}));
  EXPECT_EQ(log->schedules[0].body, "[{0}]") << "unformatted without the flag";
}

TEST_F(SeasonTypes, EndingFollowsTheSeasonUpdatesOfEveryMode) {
  auto ending = Make<SeasonEndingReminderLocalMobileNotificationDefinition>();
  ending->_matchMode = MatchMode::QuickGame;
  ending->_amountOfSecondsBeforeSeasonEnds = 3600;
  settingsMapper->maxFixtures = 20;
  Inject();
  // The quick game's season can still be played and stays so throughout. The cancel below
  // therefore comes from the weekend season carried by the message, whose 20 wins use up its 20
  // fixtures.
  Reads(kRegistered, kNow - 100, kNow + 20'000, 5);
  Announce<Modes::SeasonUpdatedMessage>(MatchMode::WeekendLeague, SeasonOf(kRegistered, kNow, kNow + 9, 20, MatchMode::WeekendLeague));
  EXPECT_EQ(log->lines, (Lines{"cancel 5"})) << "another mode with no match left cancels";
  Fresh();
  Announce<Modes::SeasonUpdatedMessage>(MatchMode::WeekendLeague);
  Settle();
  EXPECT_TRUE(log->lines.empty()) << "another mode that can still play starts no run";
  // The season in this message ends in 1000 s, yet the delay is 16,400 s: the run works from the
  // season it reads, which ends in 20,000 s.
  Announce<Modes::SeasonUpdatedMessage>(MatchMode::QuickGame);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 16400 Come back"}));
  Fresh();
  Announce<Modes::SeasonJoinedMessage>(MatchMode::QuickGame);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 16400 Come back"}));
}

TEST_F(SeasonTypes, ClaimableComesARandomDelayAfterTheEnd) {
  auto claimable = Make<SeasonClaimableLocalMobileNotificationDefinition>();
  claimable->_matchMode = MatchMode::QuickGame;
  // The maximum is exclusive, so 120 is the only possible draw and the expected delay is exact:
  // 3000 + 120 = 3120 s.
  claimable->_minRandomDelayInSeconds = 120;
  claimable->_maxRandomDelayInSeconds = 121;
  Inject();
  struct Case {
    const char* name;
    // Unlike the ending reminder, this type cancels when the franchise is not registered or the
    // season is over, instead of staying silent.
    std::int64_t id;
    std::int64_t end;  // after now
    Lines published;
  } cases[] = {
      {"registered, running", kRegistered, 3000, {"schedule 5 in 3120 Come back"}},
      {"not registered", 0, 3000, {"cancel 5"}},
      {"ended", kRegistered, 0, {"cancel 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Reads(c.id, kNow - 100, kNow + c.end);
    EXPECT_EQ(Run(claimable->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
  }
  Fresh();
  Modes::SeasonClaimedMessage claimed;
  claimed.settings = SettingsOf(MatchMode::WeekendLeague);
  Orvex::Core::MessageBus::Default()->Publish(claimed);
  EXPECT_EQ(log->lines, (Lines{"cancel 5"})) << "a claim in any mode";

  // The draw: whole seconds from the minimum up to, not including, the maximum.
  claimable->SeedRandom(162);
  claimable->_minRandomDelayInSeconds = 60;
  claimable->_maxRandomDelayInSeconds = 600;
  std::set<std::int32_t> drawn;
  // The range holds 540 values, from 60 to 599. The fixed seed makes the 2000 draws repeatable, so
  // finding both ends among them does not depend on luck. The set is sorted, so its first and last
  // elements are the lowest and highest draw.
  for (int i = 0; i < 2000; ++i) drawn.insert(claimable->NextDelay());
  EXPECT_EQ(*drawn.begin(), 60);
  EXPECT_EQ(*drawn.rbegin(), 599);
  claimable->_maxRandomDelayInSeconds = 60;
  EXPECT_EQ(claimable->NextDelay(), 60) << "equal bounds give that value";
}

class RegisterReminder : public SeasonTypes {
 protected:
  void SetUp() override {
    SeasonTypes::SetUp();
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = 55;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    // The cheaper price in currency 1 comes first, so a lookup by position instead of currency
    // would take 5 as the entry price and remind at a balance of 39.
    for (auto [currency, amount] : {std::pair{1, 5}, std::pair{2, 40}}) {
      Orvex::Economy::ProductViewModel::PriceViewModel price;
      price.amount = amount;
      price.currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
      price.currency->id = currency;
      product->prices->push_back(price);
    }
    products->Add(55, product);
    reminder = Make<SeasonRegisterReminderLocalMobileNotificationReminderDefinition>();
    reminder->_matchMode = MatchMode::QuickGame;
    reminder->_currency.identifier = 2;
    reminder->_product.identifier = 55;
    reminder->_delayBeforeSendingNotification = 1800;
    reminder->_canRescheduleAfterPeriod = 86400;
    Inject();
  }
  // Balance, the quick game's season and every mode's settings as the cache holds them.
  void Cache(std::int64_t amount, std::int64_t seasonId = 0, bool running = false) {
    // Each case starts from a complete cache and then removes at most the one entry it is about.
    cache->DeleteAll();
    cache->AddOrUpdate("Balance", BalanceOf(2, amount), std::chrono::hours(1));
    cache->AddOrUpdate("Season/QuickGame", SeasonOf(seasonId, kNow - 100'000, kNow - 50'000), std::chrono::hours(1));
    // When running, the previous season lasts until kNow - 100,000 + 200,000, which is 100,000 s
    // from now, and the next start moves behind that end. Otherwise it ended 50,000 s ago and the
    // next starts in 10,000 s.
    auto quick = SettingsOf(MatchMode::QuickGame, running ? kNow + 200'000 : kNow + 10'000);
    if (running) quick->previousDuration = 200'000;
    // The weekend league comes first and has no season running, so the running case stays silent
    // only if the settings are chosen by mode.
    auto list = std::make_shared<std::vector<Modes::SeasonSettingsPtr>>(std::vector{SettingsOf(MatchMode::WeekendLeague), quick});
    cache->AddOrUpdate("SeasonSettings", list, std::chrono::hours(1));
  }

  std::shared_ptr<SeasonRegisterReminderLocalMobileNotificationReminderDefinition> reminder;
};

TEST_F(RegisterReminder, RemindsFromTheCacheWhenTheBalanceCoversTheEntryPrice) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    Lines published;
  } cases[] = {
      {"balance equal to the price", [this] { Cache(40); }, {"schedule 5 in 1800 Come back"}},
      {"one below", [this] { Cache(39); }, {}},
      {"registered", [this] { Cache(90, kRegistered); }, {}},
      {"a season running", [this] { Cache(90, 0, true); }, {}},
      {"no cached balances", [this] { Cache(90); cache->Delete("Balance"); }, {}},
      {"no cached settings", [this] { Cache(90); cache->Delete("SeasonSettings"); }, {}},
      {"no cached season", [this] { Cache(90); cache->Delete("Season/QuickGame"); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Drops what an earlier case stored, so that the 86,400 s reminder period cannot be the reason
    // for an empty log here.
    prefs->DeleteKey("T");
    c.arrange();
    EXPECT_EQ(Run(reminder->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
  }
  EXPECT_EQ(seasons->inputs.size(), 0u) << "the server is never asked";

  Fresh();
  reminder->_currency.identifier = 3;
  Cache(0);
  // Replaces the balance with plenty of currency 3. The product has prices in currencies 1 and 2
  // only, so the missing price is what fails the run.
  cache->AddOrUpdate("Balance", BalanceOf(3, 900), std::chrono::hours(1));
  const auto failure = Run(reminder->Create());
  // Rethrowing a null exception pointer is undefined, so the test must stop here if the run did
  // not fail.
  ASSERT_NE(failure, nullptr) << "no price in its currency fails the run";
  EXPECT_THROW(std::rethrow_exception(failure), Engine::InvalidOperationException);
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(RegisterReminder, AnEndInAnyModeRunsItAndAJoinInAnyModeCancels) {
  Cache(40);
  Modes::SeasonEndedMessage ended;
  ended.matchMode = MatchMode::WeekendLeague;
  Orvex::Core::MessageBus::Default()->Publish(ended);
  // The first run has to finish before the second end is published; otherwise its schedule might
  // not yet be there to hold the second one back.
  Settle();
  Orvex::Core::MessageBus::Default()->Publish(ended);
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 1800 Come back"})) << "the second end falls in the reminder period";
  Fresh();
  Announce<Modes::SeasonJoinedMessage>(MatchMode::WeekendLeague);
  EXPECT_EQ(log->lines, (Lines{"cancel 5"}));
}

// Mended: without a current franchise the season types read nothing and publish nothing.
TEST_F(SeasonTypes, WithoutACurrentFranchiseNoTypeAsksOrPublishes) {
  auto starting = Make<SeasonStartingReminderLocalMobileNotificationDefinition>();
  starting->_currencyIdentifier.identifier = 2;
  auto started = Make<SeasonStartedLocalMobileNotificationDefinition>();
  auto ending = Make<SeasonEndingReminderLocalMobileNotificationDefinition>();
  auto claimable = Make<SeasonClaimableLocalMobileNotificationDefinition>();
  // The cast is not checked at run time, so everything in `keep` must really be a
  // LocalMobileNotificationDefinition.
  for (const auto& d : keep) std::static_pointer_cast<LocalMobileNotificationDefinition>(d)->name = "season type";
  starting->_matchMode = started->_matchMode = ending->_matchMode = claimable->_matchMode = MatchMode::QuickGame;
  Inject();
  // A registered, running season is ready to be read, so an unregistered franchise cannot explain
  // the empty log.
  Reads(kRegistered, kNow - 100, kNow + 20'000);
  franchise->SetCurrent(nullptr);
  RunAll(keep);
  EXPECT_TRUE(log->lines.empty());
  EXPECT_TRUE(seasons->inputs.empty());
}

}  // namespace
}  // namespace VNT::Notifications::Testing
