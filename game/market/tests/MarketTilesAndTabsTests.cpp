// The sold and sell tabs' presenters, the status and market tiles' presenters and the market
// presentation's registrators, over the market's real actions at the stand-in with recording views
// and the bus's far side; then one sale from the sell tab to the toast, end to end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/market/bootstrap/VNTMarketPresentationRegistrators.h"
#include "game/market/logic/MarketPlayerCollection.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"
#include "game/market/presentation/MarketStatusPresenters.h"
#include "game/market/presentation/MarketStatusSellPresenter.h"
#include "game/market/presentation/MarketTilePresenters.h"
#include "game/market/presentation/PlayerStatusDialogPresenter.h"
#include "game/market/tests/MarketTestSupport.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {
namespace {

using namespace Testing;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Position = Players::Player::Position;
using Players::UserPlayerViewModelPtr;

// Writes the content card number (baseId), not the owned card's id: an owned card 71 of content
// card 3045 reads 3045. A null row or a row without a player reads -1.
std::string Cards(const std::vector<MarketStatusViewModelPtr>& rows) {
  std::string text;
  for (const auto& row : rows) text += (text.empty() ? "" : ",") + std::to_string(row && row->userPlayer ? row->userPlayer->baseId : -1);
  return "[" + text + "]";
}
// Writes the owned card's id, unlike Cards. Inside the MarketScreensTest tests the name Owned
// means the fixture's static maker, because a class member hides this function there.
std::string Owned(const std::vector<UserPlayerViewModelPtr>& players) {
  std::string text;
  for (const auto& player : players) text += (text.empty() ? "" : ",") + std::to_string(player ? player->id : -1);
  return "[" + text + "]";
}

// One line per call, so comparing the whole list also shows that no second load and no extra "no
// data" took place.
class SoldView final : public UIViewController::View, public IMarketStatusSoldView {
 public:
  Strings calls;
  void DidLoadData(std::vector<MarketStatusViewModelPtr> models) override { calls.push_back("data " + Cards(models)); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

class TileView final : public UIViewController::View, public IMarketStatusTileView {
 public:
  Strings calls;
  // The text order differs from the parameter order: the maximum comes last as a parameter but
  // stands behind the slash. "4 3/8 2 4" is 4 sellable, 3 listed of 8, 2 expired, 4 sold. The
  // end-to-end test parses this text with sscanf, so both have to change together.
  void DidLoadData(std::int32_t sellable, std::int32_t market, std::int32_t expired, std::int32_t sold, std::int32_t maximum) override {
    calls.push_back(std::to_string(sellable) + " " + std::to_string(market) + "/" + std::to_string(maximum) + " " + std::to_string(expired) +
                    " " + std::to_string(sold));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

class ListTileView final : public UIViewController::View, public IMarketListTileView {
 public:
  Strings calls;
  // A full load of this tile makes two calls, first the count and then the cards, and so two
  // lines.
  void DidLoadData(MarketStatisticsViewModelPtr model) override {
    calls.push_back("count " + (model ? std::to_string(model->activePlayerCount) : std::string("none")));
  }
  void DidLoadPlayers(std::vector<Players::PlayerViewModelPtr> players) override {
    std::string text;
    for (const auto& card : players) text += (text.empty() ? "" : ",") + (card ? std::to_string(card->id) : std::string("none"));
    calls.push_back("cards [" + text + "]");
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

class SellView final : public UIViewController::View, public IMarketStatusSellView {
 public:
  Strings calls;
  // Groups read "position:cards" in the order they arrive, for example "1:3054,3002 7:3024". Cards
  // stand here by content number, whereas the add, update and remove lines below give owned ids.
  void DidLoadData(Players::PlayerListGroups<Position, UserPlayerViewModelPtr> groups) override {
    std::string text;
    for (const auto& [position, players] : groups) {
      text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(position)) + ":";
      for (std::size_t i = 0; i < players.size(); ++i) text += (i ? "," : "") + std::to_string(players[i]->baseId);
    }
    calls.push_back("groups " + text);
  }
  void AddPlayers(std::vector<UserPlayerViewModelPtr> players) override { calls.push_back("add " + Owned(players)); }
  void UpdatePlayers(std::vector<UserPlayerViewModelPtr> players) override { calls.push_back("update " + Owned(players)); }
  void RemovePlayers(std::vector<UserPlayerViewModelPtr> players) override { calls.push_back("remove " + Owned(players)); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// Keeps just what the localized SetText receives. The setters return the toast itself so that a
// builder can chain its calls.
class Toast final : public Orvex::Presentation::IToastView {
 public:
  std::string line;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  // Adds the table, the entry and each argument in braces, such as " Market/Market_Players_Sold
  // {2} {1900}". The invariant culture keeps the numbers the same whatever culture is active.
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
    line += " " + s.TableReference() + "/" + s.TableEntryReference();
    for (const auto& arg : args) line += " {" + Engine::Format("{0}", {arg}, Engine::Culture::Invariant()) + "}";
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

// The bus's far side: routes as "route compare {keys}", toasts into the shared log.
class Shell final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Strings events;
  std::shared_ptr<Orvex::Core::Dictionary> routed;

  // The message carries a function that wants a router, so running it against this object turns a
  // request into a recorded call.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    if (m.builder) m.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion completion) override {
    std::string keys;
    // Just these three keys are looked for, in this fixed order. "route compare player" thus says
    // that no status and no filter went along, but it would not show some other key.
    if (parameters)
      for (const auto& key : {"player", "marketStatus", "filter"}) keys += parameters->ContainsKey(key) ? std::string(" ") + key : "";
    events.push_back(std::string("route ") + (type == Engine::TypeOf<IMarketPriceCompareView>() ? "compare" : "other") + keys +
                     (completion ? " with completion" : ""));
    // Moved last, after the keys have been read from it. Tests take the routed values from here.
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

// Keeps no listener, so no tick arrives in a test and the views change just through loads and
// messages.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

// The market with its presentation as the application wires it (both handler registrators, the
// presentation's after the market's), the content cards' view models filled, the maximum at 8.
class MarketScreensTest : public MarketActionTest {
 protected:
  // The base has already wired the market and its presenters. Added here is what they need from
  // content, account and economy, and after that the presentation's handlers.
  void SetUp() override {
    MarketActionTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Orvex::Content::VNTContentDependencyRegistrator().Register(container);
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    // The same object SetMaximum edits, so a test can change the maximum after a presenter has
    // been resolved.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<Ticker>());
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(std::make_shared<Orvex::Economy::CurrencyViewModelCollection>());
    VNTMarketPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // The cards that tests put into the cache carry just ids, a location and a behaviour. Their
    // positions and persons come from the content view models filled here, and the sell tab groups
    // and sorts by those.
    Players::PlayerViewModelCollectionMapAction fill(Get<Players::IPlayerViewModelCollection>(), Get<Players::IPlayerGetAllAction>(),
                                                     Get<Players::IPlayerViewModelMapper>());
    Await(fill.HandleAsync());
    SetMaximum(8);
    Orvex::Core::MessageBus::Default()->Subscribe(shell);
    // Turns each toast into a log line by running its builder on a recording toast, so its place
    // after the sale's messages can be checked.
    Listen<Orvex::Presentation::DisplayToastMessage>([](const Orvex::Presentation::DisplayToastMessage& m) {
      Toast toast;
      if (m.builder) m.builder(toast);
      // No localized text was set, which is how the failure toast shows itself here. A toast with
      // raw text alone would read the same.
      if (toast.line.empty()) return std::string("error toast");
      // Just deviations are written: a bare "toast ..." line also states high priority and no
      // once-per-lifetime flag.
      return "toast" + toast.line + (m.priority == Orvex::Presentation::OverlayPriority::High ? "" : " not high") +
             (m.shouldShowOnceDuringLifetime ? " once" : "");
    });
    server.ClearRecord();
  }
  // Presenters are unbound first, while the container and the shell are still there. The shell has
  // to leave the default bus, which lives on after the test.
  void TearDown() override {
    for (const auto& unbind : unbinds) unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(shell);
    MarketActionTest::TearDown();
  }

  // Empties the whole collection first, so the maximum is the single setting presenters find, and
  // without a value they find none.
  void SetMaximum(std::optional<std::int64_t> maximum) {
    settings->Clear();
    if (!maximum) return;
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = "MaximumMarketPlayerAmount";
    setting->value = *maximum;
    settings->Add(setting->name, setting);
  }
  // A presenter from the container, bound to `view` until the test ends.
  template <class TPresenter, class TView>
  std::shared_ptr<TPresenter> Bound(const std::shared_ptr<TView>& view) {
    auto presenter = Get<TPresenter>();
    presenter->Bind(view);
    // The function holds the presenter, so it lives until the fixture is gone. A test that unbinds
    // by itself causes a second Unbind at the end, which presenters have to accept.
    unbinds.push_back([presenter] { presenter->Unbind(); });
    return presenter;
  }
  // The condition is false throughout, so the engine pumps until the 200 ms are over. Reloads set
  // off by a message return no task to await, and a check that nothing happens needs some time to
  // pass as well.
  void Settle() { engine.PumpUntil([] { return false; }, std::chrono::milliseconds(200)); }
  std::size_t Count(const std::string& method, const std::string& path) const {
    std::size_t n = 0;
    // The comparison is on the path without its query. The conditional binds weaker than &&, so a
    // request adds 1 when both method and path match.
    for (const auto& r : server.Requests()) n += r.method == method && r.path == path ? 1 : 0;
    return n;
  }
  // `{"id":…,"player":{…},"price":…,"netPrice":…}` as the server writes a sold result.
  static nlohmann::json ResultJson(std::int64_t id, std::int64_t cardId, std::int64_t baseId) {
    // The net price is the price less 5 %: 1000 - 50 = 950. The three ids differ in kind: the
    // result, the owned card and its content card.
    return {{"id", id},
            {"player", {{"id", cardId}, {"baseId", baseId}, {"franchiseId", 42}, {"location", 3}}},
            {"price", 1000},
            {"netPrice", 950}};
  }
  // In these tests a behaviour of 1 makes a card unsellable and the default 0 leaves it sellable.
  static Players::UserPlayerPtr Owned(std::int64_t id, std::int64_t baseId, Location location, std::int64_t behaviourId = 0) {
    auto card = Card(id, location);
    card->baseId = baseId;
    card->behaviourId = behaviourId;
    return card;
  }

  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::vector<std::function<void()>> unbinds;
};

// Both the reading and the clearing of the sold results use this path; the method tells them
// apart.
constexpr const char* kResults = "api/v2/market/franchise/players/results";

// ---- The sold tab -------------------------------------------------------------------------------

TEST_F(MarketScreensTest, TheSoldTabShowsTheResultsInTheServersOrderAndAClearEmptiesItAtOnceAndAnnouncesTheirPlayers) {
  auto view = std::make_shared<SoldView>();
  auto sold = Bound<IMarketStatusSoldPresenter>(view);
  // The server's order, not sorted by anything the client knows.
  Answer("GET", kResults, nlohmann::json::array({ResultJson(7, 71, 3045), ResultJson(5, 51, 3003), ResultJson(9, 91, 3040)}).dump());
  Await(sold->LoadDataAsync());
  // None of the orders is sorted: results 7, 5, 9, cards 71, 51, 91, content cards 3045, 3003,
  // 3040. Any sorting by the client would change the line.
  EXPECT_EQ(view->calls, Strings{"data [3045,3003,3040]"});

  view->calls.clear();
  log.clear();
  server.ClearRecord();
  auto clearing = sold->DismissAllAsync();
  Await(std::move(clearing));
  EXPECT_EQ(view->calls, Strings{"no data"}) << "empty at once, no reload";
  // The one market request is the DELETE. A reload after clearing would add a GET here and a
  // second line in the view.
  EXPECT_EQ(MarketCalls(), Strings{std::string("DELETE ") + kResults});
  // The message names owned cards (71, 51, 91), neither the result ids nor the content cards the
  // view showed.
  EXPECT_EQ(log, Strings{"deleted [71,51,91]"}) << "the dismissal announces the results' players";
}

TEST_F(MarketScreensTest, TheSoldTabWithoutResultsShowsNoDataAndAFailedLoadOrClearReportsAFailure) {
  auto view = std::make_shared<SoldView>();
  auto sold = Bound<IMarketStatusSoldPresenter>(view);
  struct Case {
    const char* name;
    const char* method;
    int status;
    std::string body;
    bool clear;
    Strings expected;
  };
  // An empty list and a 404 both mean that nothing was sold, so they show "no data". Just the 500
  // answers count as failures, for the load as for the clear.
  const std::vector<Case> cases = {
      {"no results", "GET", 200, "[]", false, {"no data"}},
      {"none at all", "GET", 404, "", false, {"no data"}},
      {"a failed load", "GET", 500, "", false, {"load failed"}},
      {"a failed clear", "DELETE", 500, "", true, {"load failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a load could be served from the entry an earlier case left, and the scripted
    // answer would stay unused.
    cache->Delete(MarketPlayerResultCachedDataSource::GetCacheKey());
    view->calls.clear();
    log.clear();
    Answer(c.method, kResults, c.body, c.status);
    Await(c.clear ? sold->DismissAllAsync() : sold->LoadDataAsync());
    EXPECT_EQ(view->calls, c.expected);
    // A real failure is told twice, in the view and as a toast. The 404 case falls in the other
    // branch and must leave the log empty.
    if (c.status >= 500) {
      EXPECT_EQ(log, Strings{"error toast"});
    } else {
      EXPECT_EQ(log, Strings{});
    }
  }
}

TEST_F(MarketScreensTest, ASecondClearWhileTheFirstRunsStartsASecondDismissal) {
  auto view = std::make_shared<SoldView>();
  auto sold = Bound<IMarketStatusSoldPresenter>(view);
  // Both calls start before either is awaited, so the second does not wait for the first one's
  // answer.
  auto first = sold->DismissAllAsync();
  auto second = sold->DismissAllAsync();
  Await(std::move(first));
  Await(std::move(second));
  // Two requests and two "no data" lines: the presenter neither joins nor drops the second call. A
  // guard against double clearing would have to change these numbers.
  EXPECT_EQ(Count("DELETE", kResults), 2u);
  EXPECT_EQ(view->calls, (Strings{"no data", "no data"}));
}

// ---- The status tile ----------------------------------------------------------------------------

class StatusTileTest : public MarketScreensTest {
 protected:
  // Five collection cards (one not sellable), a roster card, three active and two expired listings.
  void CacheFranchise(bool answerResults = true) {
    // Sellable are cards 1, 2, 3 and 5. Card 4 has a behaviour, card 6 is on the roster and 11 to
    // 15 are on the market, so the first number of the tile is 4.
    CacheCards({Owned(1, 3001, Location::Collection), Owned(2, 3002, Location::Collection), Owned(3, 3003, Location::Collection),
                Owned(4, 3004, Location::Collection, 1), Owned(5, 3005, Location::Collection), Owned(6, 3006, Location::Roster),
                Owned(11, 3011, Location::Market), Owned(12, 3012, Location::Market), Owned(13, 3013, Location::Market),
                Owned(14, 3014, Location::Market), Owned(15, 3015, Location::Market)});
    // Active are 21, 23 and 25, expired are 22 and 24, which gives 3 and 2. Listings 22 and 25 lie
    // one second on either side of now, so a shift in the comparison shows up.
    const std::int64_t now = MarketNowSeconds();
    CacheListings({Listing(21, Owned(11, 3011, Location::Market), now + 3600), Listing(22, Owned(12, 3012, Location::Market), now - 1),
                   Listing(23, Owned(13, 3013, Location::Market), now + 60), Listing(24, Owned(14, 3014, Location::Market), now - 3600),
                   Listing(25, Owned(15, 3015, Location::Market), now + 1)});
    cache->Delete(MarketPlayerResultCachedDataSource::GetCacheKey());
    // The answer holds four results, the tile's last number. A caller that wants its own answer
    // for this route passes false, otherwise two scripted answers would compete for one request.
    if (answerResults)
      Answer("GET", kResults,
             nlohmann::json::array({ResultJson(1, 81, 3040), ResultJson(2, 82, 3041), ResultJson(3, 83, 3042), ResultJson(4, 84, 3043)}).dump());
  }
};

TEST_F(StatusTileTest, TheTileCountsSellableCardsActiveListingsOfTheMaximumExpiredListingsAndResults) {
  CacheFranchise();
  auto view = std::make_shared<TileView>();
  auto tile = Bound<IMarketStatusTilePresenter>(view);
  Await(tile->LoadDataAsync());
  // 4 sellable cards, 3 active listings of at most 8, 2 expired listings, 4 results, as
  // CacheFranchise lays them out.
  EXPECT_EQ(view->calls, Strings{"4 3/8 2 4"});

  view->calls.clear();
  SetMaximum(std::nullopt);
  // The results were scripted for a single request, so the same 4 on this second load has to come
  // from the cache.
  Await(tile->LoadDataAsync());
  EXPECT_EQ(view->calls, Strings{"4 3/0 2 4"}) << "no maximum setting reads 0";
}

TEST_F(StatusTileTest, AnyFailedReadShowsZerosEverywhere) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // Each case breaks one read and leaves the rest intact, so the zeros can be traced to that read
  // alone.
  const std::vector<Case> cases = {
      {"results",
       [this] {
         CacheFranchise(false);
         Answer("GET", kResults, "", 500);
       }},
      {"own listings",
       [this] {
         CacheFranchise();
         // The cached listings have to go first; with them in place the load would not ask the
         // server and the 500 would not be met.
         cache->Delete(MarketPlayerCachedDataSource::GetCacheKey());
         Answer("GET", "api/v3/market/franchise/players", "", 500);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    auto view = std::make_shared<TileView>();
    auto tile = Bound<IMarketStatusTilePresenter>(view);
    Await(tile->LoadDataAsync());
    // The numbers that could be read turn to zero too, even the maximum, which is still set to 8.
    // The tile shows one full set of numbers or none, and it does not report a failed load.
    EXPECT_EQ(view->calls, Strings{"0 0/0 0 0"});
  }
}

TEST_F(StatusTileTest, EachOfTheNineMessagesReloadsOnceAndOnlyWhileBound) {
  CacheFranchise();
  auto view = std::make_shared<TileView>();
  auto tile = Bound<IMarketStatusTilePresenter>(view);
  Await(tile->LoadDataAsync());
  auto bus = Orvex::Core::MessageBus::Default();
  // The messages are empty, so they serve purely as signals: the numbers must come from reading
  // the cards, listings and results again.
  const std::vector<std::pair<const char*, std::function<void()>>> messages = {
      {"created card", [&] { bus->Publish(Players::UserPlayerCreatedMessage{}); }},
      {"moved card", [&] { bus->Publish(Players::UserPlayerLocationChangedMessage{}); }},
      {"substituted", [&] { bus->Publish(Players::UserPlayerSubstitutedMessage{}); }},
      {"sold", [&] { bus->Publish(PlayersSoldMessage{}); }},
      {"removed card", [&] { bus->Publish(Players::UserPlayerRemovedMessage{}); }},
      {"relisted", [&] { bus->Publish(MarketPlayersRelistedMessage{}); }},
      {"withdrawn", [&] { bus->Publish(MarketPlayerDeletedMessage{}); }},
      {"bought", [&] { bus->Publish(MarketPlayerBoughtMessage{}); }},
      {"listed", [&] { bus->Publish(MarketPlayerCreatedMessage{}); }},
  };
  for (const auto& [name, publish] : messages) {
    SCOPED_TRACE(name);
    view->calls.clear();
    publish();
    Settle();
    // One line means one reload; a message subscribed twice would give two. The numbers stay the
    // same because publishing changes nothing in the cache.
    EXPECT_EQ(view->calls, Strings{"4 3/8 2 4"});
  }
  // One of the nine messages stands for the rest here. TearDown unbinds this presenter a second
  // time.
  tile->Unbind();
  view->calls.clear();
  bus->Publish(PlayersSoldMessage{});
  Settle();
  EXPECT_EQ(view->calls, Strings{});
}

// ---- The market tile ----------------------------------------------------------------------------

class ListTileTest : public MarketScreensTest {
 protected:
  // The showcase cards as the content would hold them, all or all but `missing`.
  void AddShowcase(std::int64_t missing = 0) {
    auto collection = Get<Players::IPlayerViewModelCollection>();
    for (const std::int64_t id : VNTMarketConstants::TileDisplayedPlayerIds) {
      // The default 0 matches none of the showcase ids, so without an argument the whole set is
      // added.
      if (id == missing) continue;
      auto card = std::make_shared<Players::PlayerViewModel>();
      card->id = id;
      collection->Add(id, card);
    }
  }
};

TEST_F(ListTileTest, TheTileShowsTheMarketsCountAndTheFourShowcaseCardsInTheirOrder) {
  AddShowcase();
  // The local variable hides the fixture's member of the same name, even in its own initializer,
  // so this-> is needed to reach the source.
  const auto statistics = Result(this->statistics->GetAsync());
  ASSERT_TRUE(statistics);
  auto view = std::make_shared<ListTileView>();
  auto tile = Bound<IMarketListTilePresenter>(view);
  Await(tile->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"count " + std::to_string(statistics->activePlayerCount), "cards [40242,40660,40000,44922]"}));
}

TEST_F(ListTileTest, NoStatisticsShowZeroAndNoCardsAndAMissingShowcaseCardBindsNone) {
  struct Case {
    const char* name;
    int status;
    std::int64_t missing;
    Strings expected;
  };
  // With 404 the tile shows a count of 0 and makes no cards call, though the cards are there. With
  // 40000 left out the other three are not shown either: the cards line appears for the full set
  // or not at all.
  const std::vector<Case> cases = {
      {"no statistics", 404, 0, {"count 0"}},
      {"one card missing", 200, 40000, {"count 3"}},
      {"a failed read", 500, 0, {"load failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the fixture filled in and what the previous case added; otherwise card 40000
    // would still be there in the second case.
    Get<Players::IPlayerViewModelCollection>()->Clear();
    AddShowcase(c.missing);
    // The count has its own cache entry. If it stayed, the second and third case would read the
    // earlier value and not the scripted answer.
    cache->Delete(MarketStatisticsCachedDataSource::GetCacheKeyForMarketCount());
    Answer("GET", "api/v1/market/statistics", c.status == 200 ? R"({"activePlayerCount":3})" : "", c.status);
    auto view = std::make_shared<ListTileView>();
    auto tile = Bound<IMarketListTilePresenter>(view);
    Await(tile->LoadDataAsync());
    EXPECT_EQ(view->calls, c.expected);
  }
}

TEST_F(ListTileTest, APurchaseOrANewListingReloadsTheTileAndNothingElseDoes) {
  AddShowcase();
  auto view = std::make_shared<ListTileView>();
  auto tile = Bound<IMarketListTilePresenter>(view);
  Await(tile->LoadDataAsync());
  auto bus = Orvex::Core::MessageBus::Default();
  const std::vector<std::pair<const char*, std::function<void()>>> messages = {
      {"bought", [&] { bus->Publish(MarketPlayerBoughtMessage{}); }},
      {"listed", [&] { bus->Publish(MarketPlayerCreatedMessage{}); }},
      {"withdrawn", [&] { bus->Publish(MarketPlayerDeletedMessage{}); }},
      {"sold", [&] { bus->Publish(PlayersSoldMessage{}); }},
  };
  for (const auto& [name, publish] : messages) {
    SCOPED_TRACE(name);
    view->calls.clear();
    publish();
    Settle();
    // Turning the name into a string compares the text; comparing the two const char pointers
    // would compare addresses.
    const bool reloads = std::string(name) == "bought" || std::string(name) == "listed";
    // One reload gives two lines, the count and the cards, so 2 stands for a single reload and 0
    // for none.
    EXPECT_EQ(view->calls.size(), reloads ? 2u : 0u);
  }
}

// ---- The sell tab -------------------------------------------------------------------------------

TEST_F(MarketScreensTest, TheSellTabShowsSellableCollectionCardsByPersonWithinPositionsInPositionNumberOrder) {
  // (owned id, content card, location, behaviour): the content cards' positions and persons are
  // the stand-in's (3054 shares the person 9001 of 3001; DT cards come before LB in the content).
  CacheCards({Owned(101, 3002, Location::Collection), Owned(102, 3054, Location::Collection), Owned(103, 3001, Location::Collection, 1),
              Owned(104, 3028, Location::Collection), Owned(105, 3036, Location::Collection), Owned(106, 3052, Location::Collection),
              Owned(107, 3043, Location::Roster), Owned(108, 3045, Location::Market), Owned(109, 3046, Location::Unassigned),
              Owned(110, 3033, Location::Collection), Owned(111, 3024, Location::Collection), Owned(112, 3041, Location::Collection),
              Owned(113, 3047, Location::Collection)});
  auto view = std::make_shared<SellView>();
  auto sell = Bound<IMarketStatusSellPresenter>(view);
  // The predicate is the pre-filter that decides which cards the first load shows. The last
  // argument is the user's filter, here an empty one.
  Await(sell->LoadDataAsync(-1, &MarketStatusSellPresenter::IsPlayerAllowed, std::make_shared<Players::PlayerFilterViewModel>()));
  // Pumps on after the task is done, so that a late second call to the view would be caught as
  // well.
  Settle();
  // Out are 103 (behaviour 1), 107 (roster), 108 (market) and 109 (unassigned), which leaves nine
  // cards. 3054 stands before 3002 despite its higher number, since its person 9001 sorts first.
  // Positions without a card do not appear.
  EXPECT_EQ(view->calls, Strings{"groups 1:3054,3002 7:3024 8:3036 9:3041 10:3047 11:3028 12:3033 14:3052"});

  // Cards heard of later are passed on without the pre-filter: a roster card and an unsellable one too.
  view->calls.clear();
  auto bus = Orvex::Core::MessageBus::Default();
  Players::UserPlayerCreatedMessage created;
  // This card would not pass the first load's filter, as it is on the roster, and is still
  // expected as "add [120]".
  created.userPlayer = Owned(120, 3010, Location::Roster);
  bus->Publish(created);
  Players::UserPlayerRemovedMessage removed;
  removed.userPlayer = Owned(102, 3054, Location::Collection);
  bus->Publish(removed);
  Players::UserPlayerLocationChangedMessage moved;
  // The pair is the card as it is now and the location it came from.
  moved.players.emplace_back(Owned(103, 3001, Location::Collection, 1), Location::Market);
  bus->Publish(moved);
  Players::UserPlayerModifiedMessage modified;
  modified.userPlayer = Owned(107, 3043, Location::Roster);
  bus->Publish(modified);
  // Nothing pumps the engine after the publishing, so the four lines must be written while Publish
  // runs. Moved and modified cards both end as an update, and the ids are owned ids.
  EXPECT_EQ(view->calls, (Strings{"add [120]", "remove [102]", "update [103]", "update [107]"}));
}

TEST_F(MarketScreensTest, TheSellTabWithNothingSellableShowsNoDataAndATappedCardRoutesThePriceCompareWithThePlayerAlone) {
  // One card fails by its location and the other by its behaviour, so each rule is needed to reach
  // "no data".
  CacheCards({Owned(101, 3002, Location::Roster), Owned(103, 3001, Location::Collection, 1)});
  auto view = std::make_shared<SellView>();
  auto sell = Bound<IMarketStatusSellPresenter>(view);
  // A null filter is accepted and here behaves like one without conditions.
  Await(sell->LoadDataAsync(-1, &MarketStatusSellPresenter::IsPlayerAllowed, nullptr));
  Settle();
  EXPECT_EQ(view->calls, Strings{"no data"});

  auto card = std::make_shared<Players::UserPlayerViewModel>(Location::Collection, false);
  card->id = 101;
  sell->HandleOnPlayerSelected(card);
  // Checked right after the tap without pumping, so routing takes place inside the call. The line
  // would end in " with completion" if the presenter had passed one.
  EXPECT_EQ(shell->events, Strings{"route compare player"});
  ASSERT_TRUE(shell->routed);
  Orvex::Core::Value routed;
  ASSERT_TRUE(shell->routed->TryGetValue("player", routed));
  // Comparing shared pointers compares addresses: the screen receives the tapped view model itself
  // and not a copy.
  EXPECT_EQ(routed.As<UserPlayerViewModelPtr>(), card);
}

// ---- The registrators ---------------------------------------------------------------------------

TEST_F(MarketScreensTest, EveryPresenterIsNewPerResolveAndTheMappersAreShared) {
  // The type travels as an empty type_identity value, because the lambda can deduce it from an
  // argument and no presenter has to be built for the call.
  const auto twice = [this](auto tag) {
    using T = typename decltype(tag)::type;
    // Both are held until the comparison. If the first were released early, a new presenter could
    // get the same address and look like a shared one.
    auto a = Get<T>();
    auto b = Get<T>();
    return a && b && a != b;
  };
  EXPECT_TRUE(twice(std::type_identity<IMarketListPresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketListTilePresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketStatusActivePresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketPlayerBuyPresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketPriceComparePresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<Players::IPlayerStatusDialogPresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketStatusExpiredPresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketStatusSoldPresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketStatusTilePresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IMarketStatusSellPresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<IPlayerFilterMarketPresenter>{}));
  EXPECT_TRUE(twice(std::type_identity<Players::IPlayerFilterTilePresenter>{}));
  // A mapper is asked for twice and must be the same object, in contrast to the presenters above.
  EXPECT_EQ(Get<IMarketPlayerViewModelMapper>(), Get<IMarketPlayerViewModelMapper>());
  EXPECT_EQ(Get<IMarketStatusViewModelMapper>(), Get<IMarketStatusViewModelMapper>());
  EXPECT_EQ(Get<IMarketStatisticsViewModelMapper>(), Get<IMarketStatisticsViewModelMapper>());
}

// Expands one list of interfaces into type ids and into functions that take each interface's place
// in a container. Both lists keep the order of the pack, so index i means the same interface in
// both.
template <class... I>
struct Registrations {
  static std::vector<Engine::TypeId> Ids() { return {Engine::TypeOf<I>()...}; }
  static std::vector<std::function<void(Orvex::Core::DependencyContainer&)>> Occupiers() {
    // One lambda per interface. The factory returns null because it is not meant to be resolved;
    // it just has to occupy the registration.
    return {[](Orvex::Core::DependencyContainer& c) { c.RegisterFactory<I>([] { return std::shared_ptr<I>(); }); }...};
  }
};

// Works on the global container without a fixture, so it empties the container before each run and
// at the end by itself.
TEST(MarketPresentationRegistration, TheFifteenRegistrationsComeInTheirOrder) {
  using All = Registrations<IMarketListPresenter, IMarketListTilePresenter, IMarketStatusActivePresenter, IMarketPlayerBuyPresenter,
                            IMarketPriceComparePresenter, Players::IPlayerStatusDialogPresenter, IMarketStatusExpiredPresenter,
                            IMarketStatusSoldPresenter, IMarketStatusTilePresenter, IMarketStatusSellPresenter, IPlayerFilterMarketPresenter,
                            Players::IPlayerFilterTilePresenter, IMarketPlayerViewModelMapper, IMarketStatusViewModelMapper,
                            IMarketStatisticsViewModelMapper>;
  const auto ids = All::Ids();
  const auto occupiers = All::Occupiers();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // One interface taken beforehand stops the registrator there: exactly those before it are made.
  for (std::size_t taken = 0; taken < ids.size(); ++taken) {
    SCOPED_TRACE(taken);
    container.ClearAll();
    occupiers[taken](container);
    // The registrator throws at the interface that is already there and keeps what it registered
    // before. Letting each of the fifteen be the taken one in turn fixes the whole order.
    EXPECT_ANY_THROW(VNTMarketPresentationDependencyRegistrator().Register(container));
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // The taken interface is left out, as the occupier registered it. With taken = 2, indexes 0
      // and 1 must be there and 3 to 14 must not.
      if (i != taken) {
        EXPECT_EQ(container.IsRegistered(ids[i]), i < taken) << i;
      }
    }
  }
  container.ClearAll();
  VNTMarketPresentationDependencyRegistrator().Register(container);
  for (const auto id : ids) {
    EXPECT_TRUE(container.IsRegistered(id));
  }
  // What is left behind would make the next fixture's registration throw.
  container.ClearAll();
}

TEST(MarketPresentationRegistration, TheMarketsPlayerFilterPresenterFailsItsLoadAsNotImplemented) {
  PlayerFilterMarketPresenter presenter(std::make_shared<Orvex::Core::MessageBus>());
  // There is no engine to pump here, so the task has to be faulted by the time the call returns.
  // The ASSERT below keeps the result from being read off an unfinished task.
  auto load = presenter.LoadDataAsync();
  ASSERT_TRUE(load.IsFaulted());
  EXPECT_THROW(load.Result(), Engine::NotImplementedException);
}

class SoldToastTest : public MarketScreensTest {
 protected:
  MarketPlayerPtr Priced(std::int64_t id, std::int64_t cardId, std::int32_t price) {
    auto listing = Listing(id, Card(cardId, Location::Market));
    listing->price = price;
    return listing;
  }
};

TEST_F(SoldToastTest, SoldPlayersAreToastedOnceAfterTheirMessageAndNoSaleShowsNoToast) {
  // The balances must be in the cache before the sale, because the logged balance line is the
  // difference between the amount before and after.
  LoadBalances();
  struct Case {
    const char* name;
    Ids serverKeeps;
    Strings expected;
  };
  // The server returns just listing 13, so 11 and 12 count as sold: 1200 + 800 = 2000, less 5 % is
  // 1900, and the toast gets the count 2 and that amount. When nothing was sold the balance and
  // sold messages still come, with zero and an empty list, but no toast follows.
  const std::vector<Case> cases = {
      {"two sold for 1,900 net", {13}, {"balance 1 1900", "sold [511,512] 1900", "toast Market/Market_Players_Sold {2} {1900}"}},
      {"none sold", {11, 12, 13}, {"balance 1 0", "sold [] 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled anew per case, since the previous case has changed the cached listings and cards. The
    // sale is found by comparing these listings with the server's answer.
    CacheListings({Priced(11, 511, 1200), Priced(12, 512, 800), Priced(13, 513, 5000)});
    CacheCards({Card(511), Card(512), Card(513)});
    nlohmann::json answer = nlohmann::json::array();
    // Listing 11 carries card 511, 12 carries 512 and 13 carries 513, matching the cards cached
    // above.
    for (std::int64_t id : c.serverKeeps) answer.push_back(ListingJson(id, 500 + id, 3));
    Answer("GET", "api/v3/market/franchise/players", answer.dump());
    log.clear();
    (void)Result(Get<IMarketPlayerSoldAction>()->ProcessAsync({1, 5}));
    EXPECT_EQ(log, c.expected);
  }
}

// ---- One sale, end to end -----------------------------------------------------------------------

TEST_F(MarketScreensTest, ACardListedFromTheSellTabAndBoughtByAnotherAccountIsFoundSoldCreditedToastedAndCounted) {
  LoadBalances();
  const std::int64_t coins = CachedAmountOf(1);
  auto tileView = std::make_shared<TileView>();
  auto tile = Bound<IMarketStatusTilePresenter>(tileView);
  auto soldView = std::make_shared<SoldView>();
  auto sold = Bound<IMarketStatusSoldPresenter>(soldView);
  Await(tile->LoadDataAsync());
  ASSERT_EQ(tileView->calls.size(), 1u);
  // A copy, not a reference: later loads append to the list and may move its strings.
  const std::string before = tileView->calls.back();

  // The sell tab's first card, tapped: the price-compare screen gets it as "player".
  class Capture final : public UIViewController::View, public IMarketStatusSellView {
   public:
    UserPlayerViewModelPtr first;
    // Keeps the first card of the first group. Both checks are needed, since front() on an empty
    // list is undefined.
    void DidLoadData(Players::PlayerListGroups<Position, UserPlayerViewModelPtr> groups) override {
      if (!groups.empty() && !groups.front().second.empty()) first = groups.front().second.front();
    }
    void AddPlayers(std::vector<UserPlayerViewModelPtr>) override {}
    void UpdatePlayers(std::vector<UserPlayerViewModelPtr>) override {}
    void RemovePlayers(std::vector<UserPlayerViewModelPtr>) override {}
    void DidLoadNoData() override { outcome = "no data"; }
    void DidFailToLoadData() override { outcome = "failed"; }
    std::string outcome;
  };
  auto capture = std::make_shared<Capture>();
  auto sell = Bound<IMarketStatusSellPresenter>(capture);
  Await(sell->LoadDataAsync(-1, &MarketStatusSellPresenter::IsPlayerAllowed, nullptr));
  Settle();
  ASSERT_TRUE(capture->first) << "the ready player has a sellable card " << capture->outcome;
  sell->HandleOnPlayerSelected(capture->first);
  ASSERT_TRUE(shell->routed);
  Orvex::Core::Value routed;
  ASSERT_TRUE(shell->routed->TryGetValue("player", routed));
  const auto chosen = routed.As<UserPlayerViewModelPtr>();

  // Lists the card the route delivered, not the one the view captured, so the id comes through the
  // whole path from tab to screen.
  auto listing = Result(Get<IMarketPlayerCreateAction>()->ProcessAsync({chosen->id, 2000}));
  ASSERT_TRUE(listing);
  Settle();
  // Listing the card publishes a message the tile reloads on, which is why the engine is pumped
  // before this check.
  EXPECT_NE(tileView->calls.back(), before) << "one more active listing, one sellable card less";

  // The purchase happens at the server alone. The client's cache still holds the listing, and that
  // is the state the withdrawal below starts from.
  EXPECT_EQ(server.BuyMarketListing(listing->id), 200) << "the second account buys it";
  log.clear();
  // Withdrawing a listing that has been sold is answered with "not found", and this is how the
  // client learns of the sale. The action then has to book the sale and not just report the error.
  EXPECT_EQ(Outcome(Get<IMarketPlayerDeleteAction>()->ProcessAsync({{listing->id, chosen->id}})), "not found");
  Settle();
  // The fee is 100 of 2,000, so 1,900 is added to the amount read at the start.
  EXPECT_EQ(CachedAmountOf(1), coins + 1900) << "2,000 less the 5 % fee";
  // The order matters: the money first, then the sale, then the toast that reports it. No
  // "deleted" line may appear, since the card was sold and not withdrawn.
  EXPECT_EQ(log, (Strings{"balance 1 1900", "sold [" + std::to_string(chosen->id) + "] 1900", "toast Market/Market_Players_Sold {1} {1900}"}));
  int sellable = 0, market = 0, maximum = 0, expired = 0, results = 0;
  // Reads the numbers back out of the text TileView writes. The ASSERT stops the test if that
  // format no longer gives five numbers.
  ASSERT_EQ(std::sscanf(before.c_str(), "%d %d/%d %d %d", &sellable, &market, &maximum, &expired, &results), 5);
  // Compared with the state before listing: one sellable card less, one result more, and the
  // listing count unchanged because the listing came and went. "4 3/8 2 4" would become "3 3/8 2
  // 5".
  const std::string after = std::to_string(sellable - 1) + " " + std::to_string(market) + "/" + std::to_string(maximum) + " " +
                            std::to_string(expired) + " " + std::to_string(results + 1);
  EXPECT_EQ(tileView->calls.back(), after) << "the card gone, its listing gone, its result counted";

  Await(sold->LoadDataAsync());
  ASSERT_FALSE(soldView->calls.empty());
  // Looks for the content card's number inside the line, since the account may have other results
  // next to this one.
  EXPECT_NE(soldView->calls.back().find(std::to_string(chosen->baseId)), std::string::npos) << soldView->calls.back();
}

}  // namespace
}  // namespace VNT::Market
