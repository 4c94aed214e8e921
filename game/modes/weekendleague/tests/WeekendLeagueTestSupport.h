/*
 * Places the league's screens between scripted server answers and a log of their navigation.
 * WeekendLeagueTest puts its own objects and the mappers into the dependency container once the
 * base fixture is up, then Script supplies the season, its pending fixture and the recent matches.
 * A test reaches another state by changing those objects or calling HoldTokens and Script again,
 * and code resolved from the container sees the change because it shares the objects. Routing
 * requests on the default message bus run against RouteLog. Time has two separate handles: the
 * server clock, and the ticks sent to HeldTicker's listeners.
 */
#pragma once
// What the weekend league's tests share: the modes fixture (franchise 42 signed in at the stand-in)
// with the modes presentation's mappers, a limit of 10 fixtures, the league tokens (currency 17,
// refilling every 10800 s up to 3) in the session's balances, a ticker the test drives, a router
// that writes down the routes the screens ask for, and the scripted weekend-league season of 42
// (4 played, the next refill 7200 s away at the test's second) with 16 as the pending opponent.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/VersionDataSource.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes::Testing {

// Nothing ticks by itself: a test calls Tick on an entry of `listeners` with the second it wants,
// so a time-driven change happens at a known point. The update mode given on adding is ignored,
// and listeners of every mode share the one list.
class HeldTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // remove moves the kept entries forward and erase cuts off the tail, so a listener added twice
    // goes in one call and an unknown one changes nothing.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
  }
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
};

// "IMatchReportView match=61 replay=true", "IFranchiseLeagueCompareView franchiseId=42
// otherFranchiseId=16 matchType=4".
class RouteLog : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  // One line per RouteToViewType call, in call order. Nothing here clears it, so a test that
  // checks several taps has to do so between them.
  Strings routes;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The request carries its route as a function on the router; running it at once leads back
    // into the methods below. A message without a builder leaves no line.
    if (m.builder) m.builder(*this);
  }
  // Returning this router keeps a chain such as Force().RouteToViewType(...) ending in the log,
  // while a route given as a string or a deep link leaves no line.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // Appends the parameters in a fixed order, whatever the dictionary's own, so tests can compare
  // whole strings. An absent key adds nothing, and keys other than these five are not written.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion completion) override {
    std::string line = type->ShortName();
    Orvex::Core::Value value;
    if (parameters) {
      for (const char* key : {"franchiseId", "otherFranchiseId"})
        if (parameters->TryGetValue(key, value)) line += std::string(" ") + key + "=" + std::to_string(value.As<std::int64_t>());
      if (parameters->TryGetValue("matchType", value)) line += " matchType=" + std::to_string(static_cast<int>(value.As<MatchMode>()));
      if (parameters->TryGetValue("match", value)) {
        auto match = value.As<VNT::Match::MatchViewModelPtr>();
        // A match key that holds null is written as match=0, which keeps it apart from a missing
        // key.
        line += " match=" + std::to_string(match ? match->id : 0);
      }
      if (parameters->TryGetValue("replay", value)) line += std::string(" replay=") + (value.As<bool>() ? "true" : "false");
    }
    // The completion is noted but not run, so whatever a screen does after its route stays out of
    // the test.
    if (completion) line += " with a completion";
    routes.push_back(line);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Overlay requests finish at once, here with 0 and below with an empty list, so a caller that
  // awaits them goes straight on.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The currency purchase as far as the server: the buy request through the real product source.
class ServerCurrencyPurchase final
    : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::ProductVirtualPurchaseInput, Orvex::Content::UserEntityReferenceList>,
      public Orvex::Economy::IProductVirtualPurchaseAction {
 public:
  // Both data sources get the same client, so the requests of either reach the server that the
  // test scripts.
  explicit ServerCurrencyPurchase(std::shared_ptr<Orvex::Core::IApiClient> client)
      : _products(std::make_shared<Orvex::Economy::ProductDataSource>(client, std::make_shared<Orvex::Content::VersionDataSource>(client))) {}

 protected:
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(Orvex::Economy::ProductVirtualPurchaseInput input) override {
    // Of the input just the price id is passed on, and the references come back as the product
    // source yields them.
    return _products->BuyVirtualAsync(input.priceId);
  }

 private:
  std::shared_ptr<Orvex::Economy::IProductDataSource> _products;
};

class WeekendLeagueTest : public ModesTest {
 protected:
  static constexpr std::int64_t kNow = 1736676000;  // Sunday 10:00 UTC, inside the weekend's window
  static constexpr std::int64_t kTokens = 17;
  static constexpr std::int64_t kQualificationPoints = 18;
  // Script's default pending list spells out the same 16, so the two have to change together.
  static constexpr std::int64_t kOpponent = 16;

  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto limit = std::make_shared<Orvex::Content::SettingViewModel>();
    limit->name = "MaxFixturesInSeason_4";
    limit->value = 10;
    // The key must equal the setting's name; it ends in the 4 that the scripted answers use as
    // matchMode. With 3 wins and 1 loss scripted, 4 of these 10 fixtures are used.
    settings->Add(limit->name, limit);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Orvex::Economy::IUserBalances>(balances);
    container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    VNTModesCorePresentationDependencyRegistrator().Register(container);
    SetServerNow(kNow);
    // The cycle began 3600 s before kNow, and 10800 - 3600 leaves the 7200 s to the next refill.
    // With 1 token held of at most 3 there is room for it.
    HoldTokens(1, 10800, 3, kNow - 3600);
    auto own = std::make_shared<Account::UserViewModel>();
    // 142 is 42 + 100, the user id Script gives franchise 42, so the signed-in user owns the home
    // side of the scripted matches.
    own->id = 142;
    user->SetCurrent(own);
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    Script();
  }
  void TearDown() override {
    // Undoes the subscription from SetUp on the same default bus; a router left there could still
    // receive messages of a later test.
    Orvex::Core::MessageBus::Default()->Unsubscribe(router);
    ModesTest::TearDown();
  }

  // The league tokens: `amount` held, a cycle of `cycle` seconds started at `cycleStart` (0: none).
  void HoldTokens(std::int64_t amount, std::int32_t cycle, std::int64_t maximum, std::int64_t cycleStart) {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = kTokens;
    currency->settings.replenishmentCycleDuration = cycle;
    currency->settings.replenishmentPerCycle = 1;
    currency->settings.replenishmentMaximum = maximum;
    auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(70, currency);
    balance->amount = amount;
    balances->AddOrUpdateBalance(balance);
    // Refill 700 belongs to balance 70. A start of 0 removes the refill by balance id, since
    // otherwise the cycle from SetUp would stay in force.
    if (cycleStart > 0) balances->AddOrUpdateBalanceReplenishment(700, 70, cycleStart);
    else balances->DeleteBalanceReplenishment(70);
  }

  // The weekend-league season of 42 ending `end` seconds after kNow with `played` of its matches
  // won, the recent weekend-league matches 61 (newest) down to 58 against 8, and `pending` as the
  // pending list. `first` runs before, so its scripts win.
  void Script(std::int64_t endIn = 54000, const std::string& pending = R"([{"id": 915, "matchMode": 4, "homeFranchiseId": 42, "awayFranchiseId": 16}])",
              const std::function<void()>& first = {}) {
    // Needed when a test calls Script a second time: earlier answers would win over the new ones,
    // and cached data could hide them.
    server.ClearScripts();
    cache->DeleteAll();
    if (first) first();
    Answer("GET", "api/v1/configuration/season/settings",
           R"([{"id": 21, "matchMode": 4, "startSchedule": "0 0 * * 6", "endSchedule": "0 0 * * 1"}])");
    // With the default endIn the season spans 104000 s and kNow lies 50000 s into it; a negative
    // endIn gives a season that is already over.
    Answer("GET", "api/v1/franchises/42/seasons/4",
           R"({"id": 311, "franchiseId": 42, "wins": 3, "losses": 1, "points": 9, "startTimestamp": )" + std::to_string(kNow - 50000) +
               R"(, "endTimestamp": )" + std::to_string(kNow + endIn) + R"(, "matchMode": 4})");
    Answer("GET", "api/v2/franchises/42/fixtures/4/pending", pending);
    // Each user id is the franchise id plus 100, so 16 leads to user 116 by the franchise, by its
    // user path and by the user's own path alike.
    for (int id : {42, 16, 8}) {
      const std::string path = "api/v1/franchises/" + std::to_string(id);
      Answer("GET", path, R"({"id": )" + std::to_string(id) + R"(, "userId": )" + std::to_string(id + 100) + "}");
      Answer("GET", path + "/user", R"({"id": )" + std::to_string(id + 100) + "}");
      Answer("GET", "api/v1/users/" + std::to_string(id + 100), R"({"id": )" + std::to_string(id + 100) + "}");
    }
    std::string matches = "[";
    // Counts down so that the newest comes first: 61, 60, 59, 58. The separator is left out before
    // 61 alone, which keeps the array valid JSON.
    for (int id = 61; id >= 58; --id)
      matches += std::string(id == 61 ? "" : ", ") + R"({"id": )" + std::to_string(id) +
                 R"(, "matchMode": 4, "homeFranchiseId": 42, "awayFranchiseId": 8, "homeScore": 21, "awayScore": 7})";
    Answer("GET", "api/v1/matches/recent", matches + "]");
    // The batch lookups list 42 and 8, the two sides of the recent matches; 16 is answered on its
    // single paths above.
    Answer("GET", "api/v1/franchises/filter", R"([{"id": 42, "userId": 142}, {"id": 8, "userId": 108}])");
    Answer("GET", "api/v1/users/filter", R"([{"id": 142}, {"id": 108}])");
  }

  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<HeldTicker> ticker = std::make_shared<HeldTicker>();
  std::shared_ptr<Orvex::Economy::UserBalances> balances = std::make_shared<Orvex::Economy::UserBalances>();
  std::shared_ptr<RouteLog> router = std::make_shared<RouteLog>();
};

}  // namespace VNT::Modes::Testing
