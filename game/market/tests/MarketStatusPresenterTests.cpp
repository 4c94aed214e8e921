// The expired and active listing presenters over the market's real actions at the stand-in, with a
// recording view and the bus's far side: the loads and their order, relist all and remove all with
// their toasts, the withdrawals, creations and relistings heard while bound, and the routes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HTTPRequest.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"
#include "game/market/presentation/MarketStatusPresenters.h"
#include "game/market/tests/MarketTestSupport.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {
namespace {

using namespace Testing;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Row = MarketStatusViewModelPtr;

// "[3019,3035]": the content cards of the rows, in order.
std::string Cards(const std::vector<Row>& rows) {
  std::string text;
  // A missing row or card prints as -1, so it shows up as a wrong string in the comparison instead
  // of a crash.
  for (const auto& row : rows) text += (text.empty() ? "" : ",") + std::to_string(row && row->userPlayer ? row->userPlayer->baseId : -1);
  return "[" + text + "]";
}
std::string Keys(const std::vector<MarketStatusRowKey>& keys) {
  std::string text;
  // A key prints as position:id, so position 6 with card 70 reads "[6:70]".
  for (const auto& [position, id] : keys) text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(position)) + ":" + std::to_string(id);
  return "[" + text + "]";
}

// Records the presenter's calls as text in the order they arrive, so that one comparison checks
// which calls came, their content and their order.
class ExpiredView final : public UIViewController::View, public IMarketStatusExpiredView {
 public:
  Strings calls;
  std::vector<Row> rows;
  void DidLoadData(std::vector<Row> models) override {
    // The text is made before the models are moved into rows; the other way round it would
    // describe an emptied vector.
    calls.push_back("data " + Cards(models));
    rows = std::move(models);
  }
  void RemovePlayers(std::vector<MarketStatusRowKey> data) override { calls.push_back("remove " + Keys(data)); }
  void DidFailToRelistPlayersOnMarket() override { calls.push_back("relist failed"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// Works like the expired view. Adding and removing are recorded but leave rows alone, so rows
// holds what the last load delivered, and the routing test can still take a row from it later.
class ActiveView final : public UIViewController::View, public IMarketStatusActiveView {
 public:
  Strings calls;
  std::vector<Row> rows;
  void DidLoadData(std::vector<Row> models) override {
    calls.push_back("data " + Cards(models));
    rows = std::move(models);
  }
  void RemovePlayerFromMarket(std::vector<MarketStatusRowKey> data) override { calls.push_back("remove " + Keys(data)); }
  void AddPlayersToMarket(std::vector<Row> models) override { calls.push_back("add " + Cards(models)); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// Collects what a toast builder sets. The setters return the toast itself, so a chained builder
// runs to its end, but only the localized text leaves a trace in line.
class Toast final : public Orvex::Presentation::IToastView {
 public:
  std::string line;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
    line += " " + s.TableReference() + "/" + s.TableEntryReference();
    // The arguments are formatted in the invariant culture, so the expected strings do not depend
    // on the machine's settings.
    for (const auto& arg : args) line += " {" + Engine::Format("{0}", {arg}, Engine::Culture::Invariant()) + "}";
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

// The bus's far side: toasts as "toast <id> <table/key> {args}", routes as "route <view> {keys}".
class Shell final : public IRouter,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  Strings events;
  std::shared_ptr<Orvex::Core::Dictionary> routed;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The builder is run at once with the shell as its router, so its call ends up in
    // RouteToViewType and is recorded there.
    if (m.builder) m.builder(*this);
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override {
    // The policy's error toasts are named by their error text; only the presenters' own ids count.
    if (m.id.rfind("MarketStatusExpiredPresenter.", 0) != 0) {
      events.push_back("error toast");
      return;
    }
    Toast toast;
    if (m.builder) m.builder(toast);
    // Low priority is the expected case and adds nothing, so a plain expected string also checks
    // the priority.
    events.push_back("toast " + m.id + toast.line + (m.priority == Orvex::Presentation::OverlayPriority::Low ? "" : " not low"));
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // Records whether the price-compare view was asked for, which of the two expected parameters are
  // present and whether a completion was passed. The parameters are kept so that a test can look
  // at the objects themselves.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion completion) override {
    std::string keys;
    if (parameters)
      for (const auto& key : {"player", "marketStatus"}) keys += parameters->ContainsKey(key) ? std::string(" ") + key : "";
    events.push_back(std::string("route ") + (type == Engine::TypeOf<IMarketPriceCompareView>() ? "compare" : "other") + keys +
                     (completion ? " with completion" : ""));
    routed = std::move(parameters);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

// Accepts listeners without calling them, so no tick reaches the active presenter and rows change
// only through loads and messages.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

Orvex::Core::Value Routed(const Orvex::Core::Dictionary& parameters, std::string_view key) {
  Orvex::Core::Value value;
  // The return value is not needed: a missing key leaves value as it was constructed.
  parameters.TryGetValue(key, value);
  return value;
}

// Builds both presenters on the container's real actions and puts recorders at their ends: the
// views for what is shown, the shell for toasts and routes, the server's record for requests. A
// test makes the presenters it needs, awaits one of their methods and then compares the recorders.
class ListingStatusTest : public MarketActionTest {
 protected:
  void SetUp() override {
    MarketActionTest::SetUp();
    Orvex::Content::VNTContentDependencyRegistrator().Register(Orvex::Core::DependencyContainer::Instance());
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(
        std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    // The content cards' view models, as the content load fills them: the rows' cards and positions.
    auto contentViewModels = Get<Players::IPlayerViewModelCollection>();
    Players::PlayerViewModelCollectionMapAction fill(contentViewModels, Get<Players::IPlayerGetAllAction>(),
                                                     Get<Players::IPlayerViewModelMapper>());
    // Awaited before any presenter loads, because the rows take their cards and positions from
    // this collection.
    Await(fill.HandleAsync());
    SetMaximum(8);
    Orvex::Core::MessageBus::Default()->Subscribe(shell);
    // Comes last, so that requests made during the set-up do not count in the tests.
    server.ClearRecord();
  }
  void TearDown() override {
    // The presenters listen on the shared default bus, so they are unbound before the base tears
    // down. Either may be null, as not every test makes both.
    if (expired) expired->Unbind();
    if (active) active->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(shell);
    MarketActionTest::TearDown();
  }

  // The server settings as the presenters and the mapper read them: the maximum alone, or none.
  void SetMaximum(std::optional<std::int64_t> maximum) {
    // The presenters hold this same collection, so it is emptied and refilled in place; replacing
    // the object would leave them with the old one.
    settings->Clear();
    if (maximum) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = "MaximumMarketPlayerAmount";
      setting->value = *maximum;
      settings->Add(setting->name, setting);
    }
  }
  void MakeExpired() {
    // A test may call this again for a new case. The earlier presenter is unbound first, or both
    // would answer the same message and the view would record it twice.
    if (expired) expired->Unbind();
    expired = std::make_shared<MarketStatusExpiredPresenter>(Orvex::Core::MessageBus::Default(), Get<Players::IPlayerViewModelCollection>(),
                                                             settings, Get<IMarketStatusViewModelMapper>(),
                                                             Get<IMarketPlayerGetAllByFranchiseAction>(), Get<IMarketPlayerRelistAllAction>(),
                                                             Get<IMarketPlayerDeleteAction>());
    expired->Bind(expiredView);
  }
  void MakeActive() {
    active = std::make_shared<MarketStatusActivePresenter>(Orvex::Core::MessageBus::Default(), ticker, Get<Orvex::Core::IServerDateTime>(),
                                                           Get<IMarketStatusViewModelMapper>(), Get<IMarketPlayerGetAllByFranchiseAction>(),
                                                           Get<Players::IPlayerViewModelCollection>());
    active->Bind(activeView);
  }

  // The own listings as the server has them now, in its order (the cache left as it was).
  MarketPlayerList ServerListings() { return Result(players->GetAllByFranchiseAsync()); }
  // Content card of each listing id the relist request named.
  std::vector<std::int64_t> RelistedCards(const MarketPlayerList& before) {
    // Turns the ids in the recorded relist requests back into content cards, in the order sent.
    // `before` has to be read ahead of the relist, since relisted listings get new ids; an id it
    // does not hold adds nothing.
    std::vector<std::int64_t> cards;
    for (const auto& request : server.Requests()) {
      if (request.method != "PUT" || request.path != "api/v3/market/players/relist") continue;
      const auto body = nlohmann::json::parse(request.body);
      for (const auto& id : body["marketPlayerIds"])
        for (const auto& listing : *before)
          if (listing->id == id.get<std::int64_t>()) cards.push_back(listing->player->baseId);
    }
    return cards;
  }
  std::size_t Count(const std::string& method, const std::string& path) const {
    const auto requests = server.Requests();
    // The path is compared without the query, so withdrawals of different listings count together.
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                  [&](const auto& r) { return r.method == method && r.path == path; }));
  }
  // The condition never holds, so the engine is pumped for the full 300 ms; messages and calls
  // that follow the awaited task get their turn before the checks.
  void Settle() { engine.PumpUntil([] { return false; }, std::chrono::milliseconds(300)); }
  // Starts a fresh read of the own listings: the next fetch asks the server.
  void Forget() {
    // The recorders are emptied too, so the next checks see only what follows. The views' rows are
    // kept, as are the presenters and the server's listings.
    cache->Delete(MarketPlayerCachedDataSource::GetCacheKey());
    expiredView->calls.clear();
    activeView->calls.clear();
    shell->events.clear();
    server.ClearRecord();
  }

  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<ExpiredView> expiredView = std::make_shared<ExpiredView>();
  std::shared_ptr<ActiveView> activeView = std::make_shared<ActiveView>();
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<Orvex::Core::ITimestampTicker> ticker = std::make_shared<Ticker>();
  std::shared_ptr<MarketStatusExpiredPresenter> expired;
  std::shared_ptr<MarketStatusActivePresenter> active;
};

// Signed in as the account with two active and nine expired listings over several positions.
class FullListingsTest : public ListingStatusTest {
 protected:
  std::string AccountName() const override { return "free-agent"; }
};

// A listing as the server writes it for the franchise list, `offset` seconds from now on the device.
nlohmann::json OwnListing(std::int64_t id, std::int64_t cardId, std::int64_t offset) {
  // Takes the device's clock because the presenters' split into active and expired is tested with
  // it. An offset of 0 already counts as expired, and 600 is active for another ten minutes.
  const std::int64_t now = MarketNowSeconds();
  return {{"id", id},
          {"player", {{"id", cardId}, {"baseId", 3001}, {"franchiseId", 42}, {"location", 3}}},
          {"price", 1000},
          {"createdTimestamp", now - 3600},
          {"expirationTimestamp", now + offset}};
}

TEST_F(FullListingsTest, TheExpiredTabShowsOnlyExpiredListingsSoonestFirstAndTheActiveTabOnlyActiveOnes) {
  MakeExpired();
  MakeActive();
  Await(expired->LoadDataAsync());
  Await(active->LoadDataAsync());
  // The rows are in order of expiry, not in the server's order; relisting all, tested further
  // down, goes by the server's order instead.
  EXPECT_EQ(expiredView->calls, (Strings{"data [3019,3035,3027,3014,3046,3017,3041,3004,3023]"}));
  EXPECT_EQ(activeView->calls, (Strings{"data [3008,3001]"}));
  for (const auto& row : expiredView->rows) EXPECT_EQ(row->state, MarketStatusViewModel::State::Expired);
  EXPECT_EQ(MarketCalls(), (Strings{"GET api/v3/market/franchise/players"})) << "one read, the second answered by the cache";

  // No listings at all, none of the wanted kind, a failure.
  struct Case {
    const char* name;
    std::string body;
    int status;
    Strings expiredCalls, activeCalls;
  };
  const std::vector<Case> cases = {
      {"no listings", "[]", 200, {"no data"}, {"no data"}},
      {"only active ones", nlohmann::json::array({OwnListing(1, 11, 600)}).dump(), 200, {"no data"}, {"data [3001]"}},
      {"only expired ones", nlohmann::json::array({OwnListing(1, 11, 0), OwnListing(2, 12, -5)}).dump(), 200, {"data [3001,3001]"},
       {"no data"}},
      {"a failure", R"({"error":"boom"})", 500, {"load failed"}, {"load failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // Two answers are scripted, one for each presenter. The cache is emptied between the two
    // loads, or the active one would be served from it without asking.
    server.Script("GET", "api/v3/market/franchise/players", ScriptedAnswer{.status = c.status, .body = c.body, .times = 2});
    Await(expired->LoadDataAsync());
    cache->Delete(MarketPlayerCachedDataSource::GetCacheKey());
    Await(active->LoadDataAsync());
    EXPECT_EQ(expiredView->calls, c.expiredCalls);
    EXPECT_EQ(activeView->calls, c.activeCalls);
  }
}

TEST_F(FullListingsTest, RelistAllSendsTheFirstExpiredListingsThatFitAndSaysTheMaximumWasExceeded) {
  MakeExpired();
  MakeActive();
  // Read before the relist, while the listings still have the ids that the request will name.
  const auto before = ServerListings();
  server.ClearRecord();
  Await(expired->RelistAllAsync());
  Settle();
  EXPECT_EQ(RelistedCards(before), (std::vector<std::int64_t>{3004, 3014, 3017, 3019, 3023, 3035}))
      << "8 places, 2 taken: the first six expired listings in the server's order";
  EXPECT_EQ(shell->events, (Strings{"toast MarketStatusExpiredPresenter.RelistAll Market/Market_RelistAll_Message_Maximum_Exceeded {6}"}));
  EXPECT_EQ(activeView->calls, (Strings{"add [3004,3014,3017,3019,3023,3035]"})) << "the active tab hears all six in one update";
  // Nine expired less the six relisted leaves three, shown by expiry again.
  EXPECT_EQ(expiredView->calls, (Strings{"data [3027,3046,3041]"})) << "the reload shows the three left";
}

TEST_F(ListingStatusTest, RelistAllCasesEachEndWithAReload) {
  MakeExpired();
  const auto before = ServerListings();  // 3058 and 3010 active, 3020 and 3030 expired
  struct Case {
    const char* name;
    std::optional<std::int64_t> maximum;
    std::optional<ScriptedAnswer> listings, relist;
    std::vector<std::int64_t> sent;
    Strings events, calls;
  };
  // Eight active listings fill the maximum of 8, so the one expired listing has no place: 8 - 8 =
  // 0.
  nlohmann::json full = nlohmann::json::array();
  for (int i = 0; i < 8; ++i) full.push_back(OwnListing(100 + i, 200 + i, 3600));
  full.push_back(OwnListing(199, 299, -60));
  const std::vector<Case> cases = {
      {"no place left", 8, ScriptedAnswer{.body = full.dump(), .times = 1}, std::nullopt, {},
       {"toast MarketStatusExpiredPresenter.RelistAll_NoExpired Market/Market_RelistAll_Message_NoExpired"}, {"data [3001]"}},
      {"no maximum setting", std::nullopt, std::nullopt, std::nullopt, {},
       {"toast MarketStatusExpiredPresenter.RelistAll_NoExpired Market/Market_RelistAll_Message_NoExpired"}, {"data [3030,3020]"}},
      // The cached relist replaces the sent listings by the answer's, so the reload finds none expired.
      {"an empty answer", 8, std::nullopt, ScriptedAnswer{.body = "[]", .times = 1}, {3020, 3030}, {}, {"no data"}},
      {"a failed relist", 8, std::nullopt, ScriptedAnswer{.status = 500, .body = R"({"error":"boom"})", .times = 1}, {3020, 3030},
       {"error toast"}, {"relist failed", "data [3030,3020]"}},
      {"all fit", 8, std::nullopt, std::nullopt, {3020, 3030},
       {"toast MarketStatusExpiredPresenter.RelistAll Market/Market_RelistAll_Message_Successful"}, {"no data"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // The presenter is made anew after the setting is in place, so a case does not depend on what
    // an earlier one read.
    SetMaximum(c.maximum);
    MakeExpired();
    if (c.listings) server.Script("GET", "api/v3/market/franchise/players", *c.listings);
    if (c.relist) server.Script("PUT", "api/v3/market/players/relist", *c.relist);
    Await(expired->RelistAllAsync());
    Settle();
    EXPECT_EQ(RelistedCards(before), c.sent);
    // The ids go out together, so two listings still make one request.
    EXPECT_EQ(Count("PUT", "api/v3/market/players/relist"), c.sent.empty() ? 0u : 1u);
    EXPECT_EQ(shell->events, c.events);
    EXPECT_EQ(expiredView->calls, c.calls);
  }
}

TEST_F(FullListingsTest, RemoveAllWithdrawsEachExpiredListingAloneAllInFlightTogetherThenReloads) {
  MakeExpired();
  // Atomic, because the handler can run for several requests at the same time.
  std::atomic<int> inFlight{0}, most{0};
  server.Script("DELETE", "api/v3/market/players", [&](const Tools::RecordedRequest&) {
    const int now = ++inFlight;
    int seen = most.load();
    // Raises the recorded peak without losing a higher one: when another thread changes `most`
    // first, the exchange fails and reloads `seen`. With now at 3 and a peak that has just become
    // 5, the loop ends and 5 stays.
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    // Held a moment, so that removals started together meet here.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    --inFlight;
    return ScriptedAnswer{};
  });
  Await(expired->RemoveAllExpiredAsync());
  Settle();

  Strings queries;
  for (const auto& r : server.Requests())
    if (r.method == "DELETE") queries.push_back(r.query);
  ASSERT_EQ(queries.size(), 9u);
  for (const auto& query : queries) EXPECT_EQ(query.find(','), std::string::npos) << query << ": one listing per request";
  // The client opens a limited number of connections to one host, so the peak is that limit or
  // nine, whichever is smaller. Withdrawing one after the other would give 1.
  EXPECT_EQ(most.load(), std::min<int>(9, static_cast<int>(Engine::HTTPManager::MaxConnectionsPerHost())))
      << "every removal is started before any is awaited";
  // Nine removals and one reload make ten calls.
  ASSERT_EQ(expiredView->calls.size(), 10u);
  EXPECT_EQ(expiredView->calls.back(), "no data") << "the reload comes after the last removal";
  // The removals finish in no fixed order, so only the kind of call is checked here, not the card.
  for (std::size_t i = 0; i + 1 < expiredView->calls.size(); ++i) EXPECT_EQ(expiredView->calls[i].rfind("remove [", 0), 0u);
}

TEST_F(ListingStatusTest, RemoveAllWithNothingExpiredSaysSoAndAFailedRemovalReportsAtOnce) {
  MakeExpired();
  const auto before = ServerListings();
  // The view is told of a removal by card id and the server by listing id, so one of each is
  // looked up for the two listings.
  std::int64_t card3020 = 0;
  for (const auto& listing : *before)
    if (listing->player->baseId == 3020) card3020 = listing->player->id;

  std::int64_t listing3030 = 0;
  for (const auto& listing : *before)
    if (listing->player->baseId == 3030) listing3030 = listing->id;

  // One of the two removals fails: the view hears it at once, the other still withdraws.
  server.Script("DELETE", "api/v3/market/players",
                ScriptedAnswer{.status = 400, .body = R"({"errorCode":"market-boom"})", .query = "ids=" + std::to_string(listing3030)});
  Await(expired->RemoveAllExpiredAsync());
  Settle();
  EXPECT_EQ(Count("DELETE", "api/v3/market/players"), 2u);
  // One removal, one failure and the reload. The first two can come in either order, so they are
  // searched for, while the reload must be last.
  ASSERT_EQ(expiredView->calls.size(), 3u);
  EXPECT_NE(std::find(expiredView->calls.begin(), expiredView->calls.end(), "load failed"), expiredView->calls.end());
  EXPECT_NE(std::find(expiredView->calls.begin(), expiredView->calls.end(), "remove [6:" + std::to_string(card3020) + "]"),
            expiredView->calls.end());
  EXPECT_EQ(expiredView->calls.back(), "data [3030]") << "the reload shows the listing that stayed";

  Forget();
  // One active listing and none expired: the presenter sends no withdrawal, shows its toast and
  // still reports that there is no data.
  server.Script("GET", "api/v3/market/franchise/players",
                ScriptedAnswer{.body = nlohmann::json::array({OwnListing(1, 11, 600)}).dump(), .times = 1});
  Await(expired->RemoveAllExpiredAsync());
  EXPECT_EQ(Count("DELETE", "api/v3/market/players"), 0u);
  EXPECT_EQ(shell->events, (Strings{"toast MarketStatusExpiredPresenter.RemoveAll_NoExpired Market/Market_RemoveAll_Message_NoExpired"}));
  EXPECT_EQ(expiredView->calls, (Strings{"no data"}));
}

TEST_F(ListingStatusTest, ListingsMadeOrWithdrawnElsewhereFollowWhileBoundAndATapRoutesThePriceCompareScreen) {
  MakeExpired();
  MakeActive();
  const auto before = ServerListings();
  Players::UserPlayerPtr expiredCard, activeCard;
  for (const auto& listing : *before) {
    if (listing->player->baseId == 3030) expiredCard = listing->player;
    if (listing->player->baseId == 3010) activeCard = listing->player;
  }
  // Both tabs are loaded first, so that the messages reach presenters with rows and the active
  // view has a row to tap later.
  Await(expired->LoadDataAsync());
  Await(active->LoadDataAsync());
  Forget();

  // Withdrawn elsewhere (the price-compare screen): both tabs name the card's position and id.
  const std::int64_t expiredId = [&] {
    // The card pointers were taken from this same list, so comparing them finds the listing
    // without going through ids.
    for (const auto& l : *before)
      if (l->player == expiredCard) return l->id;
    return std::int64_t{0};
  }();
  Await(Get<IMarketPlayerDeleteAction>()->ProcessAsync(MarketPlayerDeleteInput{{expiredId, expiredCard->id}}));
  const std::string removed = "remove [11:" + std::to_string(expiredCard->id) + "]";
  EXPECT_EQ(expiredView->calls, (Strings{removed}));
  // The active tab is told as well, although this listing had expired and was not among its rows;
  // the message does not say which tab the card was on.
  EXPECT_EQ(activeView->calls, (Strings{removed}));

  // Listed elsewhere: the active tab adds its one row.
  Forget();
  // The card withdrawn just above is free again, so it can be listed here.
  Await(Get<IMarketPlayerCreateAction>()->ProcessAsync(MarketPlayerCreateInput{expiredCard->id, 3000}));
  EXPECT_EQ(activeView->calls, (Strings{"add [3030]"}));
  EXPECT_TRUE(expiredView->calls.empty());

  // A tap on either tab routes the price-compare screen with the row and its card.
  Forget();
  // The handler works on the row it is given, so the same active row serves both tabs and the two
  // routes must be equal.
  expired->HandleOnPlayerSelected(activeView->rows.front());
  active->HandleOnPlayerSelected(activeView->rows.front());
  EXPECT_EQ(shell->events, (Strings{"route compare player marketStatus", "route compare player marketStatus"}));
  // Compares pointers: the compare screen gets the very row that was tapped, not a copy.
  EXPECT_EQ(Routed(*shell->routed, "marketStatus").As<Row>(), activeView->rows.front());
  EXPECT_EQ(Routed(*shell->routed, "player").As<Players::UserPlayerViewModelPtr>(), activeView->rows.front()->userPlayer);

  // Unbound, neither hears anything more.
  expired->Unbind();
  active->Unbind();
  // Clears the calls after unbinding, so anything recorded from here on would come from a
  // presenter that still listens.
  Forget();
  Await(Get<IMarketPlayerDeleteAction>()->ProcessAsync(MarketPlayerDeleteInput{{activeView->rows.front()->marketPlayerId, activeCard->id}}));
  EXPECT_TRUE(expiredView->calls.empty());
  EXPECT_TRUE(activeView->calls.empty());
}

}  // namespace
}  // namespace VNT::Market
