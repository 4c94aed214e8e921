// The quick game presenter against the stand-in: the season, pending fixtures, formation check,
// ticket and video plays and the match read back are the real actions over scripted answers for
// franchise 42 (the formation check reads the ready player's own presets, answered for 42, or a
// second account's short ones). The router is a recording one that holds the overlay queues'
// steps, so a test decides when a queue generates, completes or ends; the match-played
// announcement is recorded (its reads are its own tests').
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/quickgame/QuickGamePresenter.h"
#include "game/modes/quickgame/QuickGameScreen.h"
#include "game/modes/quickgame/bootstrap/QuickGameRegistrators.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/playbook/logic/TacticsActions.h"
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Modes {
namespace {

using Orvex::Presentation::IAlertView;
using Orvex::Presentation::IRouter;
using Testing::Strings;

// Time moves here only when a test calls Tick: the update mode is dropped and the listeners are
// just kept, so a season transition driven by the ticker happens at a chosen point and not in the
// middle of another check.
class HeldTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // remove gathers every entry equal to the listener, so one removal also ends a listener that
    // was added twice. Removing one that was not added changes nothing.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
  }
  void Tick(std::int64_t timestamp) {
    // Walks a copy because a listener may add or remove listeners while it is ticked, which would
    // invalidate the iterators of the live vector. The copied shared pointers also keep each
    // listener alive through its own call, and one removed during the tick still gets that tick.
    for (auto listener : std::vector(listeners)) listener->Tick(timestamp);
  }
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
};

// Remote variables come from a service that cannot run here.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  bool videoEnabled = true;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Hands out the address of the member and not a copy, so a test that flips videoEnabled changes
  // what the next lookup reads. Name and type must both match; anything else is answered with
  // nullptr, as a variable that is not defined.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == QuickGameConstants::videoEnabledVariable && type == Engine::TypeOf<bool>() ? &videoEnabled : nullptr;
  }
};

// Turns each view call into one string in a single list, so a test can check the order of calls as
// well as their values.
class RecordingView final : public IQuickGameView {
 public:
  Strings calls;
  void SetPlayMatchByVideoInteractable(bool on) override { calls.push_back(std::string("video ") + (on ? "on" : "off")); }
  void SetPlayMatchByVideoAllowed(bool on) override { calls.push_back(std::string("video allowed ") + (on ? "yes" : "no")); }
  void SetPlayMatchInteractable(bool on) override { calls.push_back(std::string("ticket ") + (on ? "on" : "off")); }
  // A null season is written as "loaded 0", which keeps it distinct from the scripted season's
  // "loaded 311".
  void DidLoadData(const SeasonViewModelPtr& season) override { calls.push_back("loaded " + std::to_string(season ? season->id : 0)); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed to load"); }
  void WillPlayMatch() override { calls.push_back("will play"); }
  void DidPlayMatch() override { calls.push_back("played"); }
  void DidFailToPlayMatch() override { calls.push_back("failed to play"); }
  void WillRefreshOpponent() override { calls.push_back("will refresh"); }
  void DidRefreshOpponent() override { calls.push_back("refreshed"); }
  void DidFailToRefreshOpponent() override { calls.push_back("failed to refresh"); }
  void DidFailToOpenPickOpponent() override { calls.push_back("failed to open the choice"); }
  void DidFailToOpenRewardTrack() override { calls.push_back("failed to open the track"); }
  // The calls but the play-button rule's (a season update during a play runs it too).
  Strings PlayState() const {
    Strings out;
    // The prefix test drops "video allowed yes" along with "video on" and "ticket off", which
    // leaves the load, play and refresh steps in their order.
    for (const auto& c : calls)
      if (c.rfind("video", 0) != 0 && c.rfind("ticket", 0) != 0) out.push_back(c);
    return out;
  }
  // The last value a setter took, "" when never called.
  std::string Last(const std::string& prefix) const {
    // Searches from the end, so the newest call wins: after "ticket on" and "ticket off",
    // Last("ticket") gives "off". The "allowed" test is needed because "video allowed yes" also
    // starts with "video " and would otherwise come back as "allowed yes".
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->rfind(prefix + " ", 0) == 0 && it->find("allowed") == std::string::npos) return it->substr(prefix.size() + 1);
    return "";
  }
};

// Records the routing requests; holds each overlay queue's steps and ends its task when told.
class RecordingRouter final : public IRouter {
 public:
  // One overlay request as the presenter made it. It is shared, so a test can keep the queue and
  // run its steps after the play's own task has finished.
  struct Queue {
    std::string identifier;
    bool forced = false, animated = false;
    // Neither step runs by itself. A test calls them directly, in the order and as often as it
    // wants, and an empty one shows that the presenter passed no step.
    Completion onGenerated, onQueueCompleted;
    Engine::CancellationToken token;
    // The task the presenter received stays pending until a test sets a result or cancels it here.
    // That end is separate from onQueueCompleted, so a queue can end without having run its steps.
    Engine::TaskCompletionSource<std::int32_t> done;
  };
  Strings routes;
  std::vector<std::shared_ptr<Queue>> queues;

  IRouter& Force() override {
    // Marks the next request. The flag is used up by the next RouteToViewType or
    // GenerateAndProcessOverlaysAsync call, which then records the "forced " prefix.
    _forced = true;
    return *this;
  }
  IRouter& Route(std::string_view) override { return *this; }
  // Routes by text or by deep link leave no trace in routes and do not use up a pending Force.
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    // The view type's short name is what the tests compare, as in "forced route
    // IQuickGamePickOpponentView". The completion is dropped, so nothing that waits for the route
    // to finish will run.
    routes.push_back(std::string(Take() ? "forced " : "") + "route " + type->ShortName());
    return *this;
  }
  // The view test is not evaluated, so the record tells that a removal was asked for and whether
  // it was animated, but not which view it would have matched.
  IRouter& RemoveViewType(ViewTest, bool animated, Completion) override {
    routes.push_back(std::string("remove") + (animated ? " animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated, Completion onGenerated,
                                                             Completion onQueueCompleted, Engine::CancellationToken token) override {
    // Stores everything the presenter passed and returns at once with the pending task. No overlay
    // is made, so whatever follows in the presenter depends on the steps and the end that the test
    // triggers.
    auto queue = std::make_shared<Queue>();
    queue->identifier = std::string(identifier);
    queue->forced = Take();
    queue->animated = animated;
    queue->onGenerated = std::move(onGenerated);
    queue->onQueueCompleted = std::move(onQueueCompleted);
    queue->token = token;
    queues.push_back(queue);
    routes.push_back(std::string(queue->forced ? "forced " : "") + "overlays " + queue->identifier);
    return queue->done.Task();
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    // An already completed, empty list, so a caller that awaits it goes on without any overlay.
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }

 private:
  // Reads and clears the flag in one step. Without the clearing, one Force would mark all later
  // requests as forced too.
  bool Take() { return std::exchange(_forced, false); }
  bool _forced = false;
};

// The bus as the shell would carry it: routing requests to the router, the rest written down.
class BusLog final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                     public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuPausedMessage>,
                     public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuResumedMessage>,
                     public Orvex::Core::ISubscriber<MatchShowResultMessage>,
                     public Orvex::Core::ISubscriber<MatchExperienceEnabledMessage> {
 public:
  RecordingRouter router;
  Strings heard;
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The builder is run on the recording router while the message is being delivered, so the
    // routes are written down by the time this handler returns. A message without a builder is
    // ignored.
    if (m.builder) m.builder(router);
  }
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& m) override {
    heard.push_back("alert");
    // The whole message is kept next to its "alert" entry, because its builder holds the title,
    // text and buttons. A test can run that builder later on an alert view of its own.
    alerts.push_back(m);
  }
  void OnMessage(const Startup::ApplicationMainMenuPausedMessage&) override { heard.push_back("paused"); }
  void OnMessage(const Startup::ApplicationMainMenuResumedMessage&) override { heard.push_back("resumed"); }
  // The match mode is written as its number, so a result for the scripted match reads "result 2".
  void OnMessage(const MatchShowResultMessage& m) override { heard.push_back("result " + std::to_string(static_cast<int>(m.matchMode))); }
  void OnMessage(const MatchExperienceEnabledMessage& m) override { heard.push_back(std::string("skip ") + (m.isEnabled ? "on" : "off")); }
  // Counts whole entries: "result 2" does not match a result of another mode.
  long Count(const std::string& what) const { return std::count(heard.begin(), heard.end(), what); }
};

// The announcement of a played match, recorded; it fails when told to.
class RecordingMatchPlayed final : public Orvex::Actions::ScriptableActionInputVoid<MatchPlayedInput>, public IMatchPlayedAction {
 public:
  Strings asked;
  bool fail = false;

 protected:
  Engine::Task<void> GenerateOutputAsync(MatchPlayedInput input) override {
    // Franchise 42, match 61, mode 2 without a replay becomes "42 61 2 no replay". The entry is
    // made before the failure check, so a failing announcement still shows that it was asked for.
    const auto& [franchise, match, mode, replay] = input;
    asked.push_back(std::to_string(franchise) + " " + std::to_string(match) + " " + std::to_string(static_cast<int>(mode)) +
                    (replay ? " replay" : " no replay"));
    // The failure comes as a faulted task and not as a thrown exception, so the caller meets it
    // where it awaits the announcement.
    if (fail) return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("the announcement failed")));
    return Engine::CompletedTask();
  }
};

// The currency purchase as far as the server: the buy request through the real product source.
class ServerCurrencyPurchase final
    : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::ProductVirtualPurchaseInput, Orvex::Content::UserEntityReferenceList>,
      public Orvex::Economy::IProductVirtualPurchaseAction {
 public:
  explicit ServerCurrencyPurchase(std::shared_ptr<Orvex::Economy::IProductDataSource> products) : _products(std::move(products)) {}

 protected:
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(Orvex::Economy::ProductVirtualPurchaseInput input) override {
    // Only the price id goes on to the data source. The request that results is the "payment/buy"
    // call which the tests count.
    return _products->BuyVirtualAsync(input.priceId);
  }

 private:
  std::shared_ptr<Orvex::Economy::IProductDataSource> _products;
};

constexpr std::int64_t kStart = 1736121600;  // the server's season start; the view model's is one later
// 432000 seconds, or five days, after kStart. That agrees with the scripted schedules, which run
// from midnight on Monday to midnight on Saturday.
constexpr std::int64_t kEnd = 1736553600;
// A moment 1000 seconds into the season, so neither the start nor the view model's one second
// shift can affect a test that needs a running season.
constexpr std::int64_t kActive = kStart + 1000;

std::string PendingJson(int count) {
  std::string list = "[";
  // Ids count up from 960: a count of 0 gives "[]", and 3 gives 960, 961 and 962. The comma goes
  // before each entry but the first. Fixture 960 is thus the first pending one for any count above
  // 0, and the play test relies on that id.
  for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + R"({"id": )" + std::to_string(960 + i) + R"(, "matchMode": 2})";
  return list + "]";
}

class QuickGamePresenterTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because the client, the cache and the server used below come
    // from it. The registrations then have to be in place before Make, which resolves its actions
    // from the container.
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(std::make_shared<Orvex::Content::SettingViewModelCollection>());
    auto version = std::make_shared<Orvex::Content::VersionDataSource>(client);
    container.RegisterSingleton<Orvex::Economy::IProductVirtualPurchaseAction>(
        std::make_shared<ServerCurrencyPurchase>(std::make_shared<Orvex::Economy::ProductDataSource>(client, version)));
    VNTModesCorePresentationDependencyRegistrator().Register(container);
    Playbook::VNTPlaybookDependencyRegistrator().Register(container);
    container.Register<Playbook::IActiveTacticsGetAction, Playbook::ActiveTacticsGetAction>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<Orvex::Economy::IUserBalances>(balances);
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
    // Removes a stored choice that an earlier run may have left, so a test starts on the watch
    // path unless it sets the preference itself.
    prefs->DeleteKey(QuickGameConstants::skipMatchExperiencePreference);

    // Reads the presets through the client and stores them in the order of this list. Rescript
    // pairs them by position with the same three names, so both lists must keep one order and this
    // loop must run before the first Rescript.
    for (const char* kind : {"activetactics", "offensetactics", "defensetactics"})
      ownPresets.push_back(Result(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(OwnFranchiseId()) + "/" + kind)).dump());
    Rescript(1);
    Orvex::Core::MessageBus::Default()->Subscribe(bus);
    // The clock is set inside the season before any presenter exists, so a plain Bind and Load
    // finds an active season.
    SetServerNow(kActive);
  }
  void TearDown() override {
    // A test that makes no presenter leaves this null. Others have already unbound theirs, so
    // Unbind has to bear a second call. It comes before the bus and the base fixture are taken
    // down, while the objects it detaches from still exist.
    if (presenter) presenter->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(bus);
    prefs->DeleteKey(QuickGameConstants::skipMatchExperiencePreference);
    ModesTest::TearDown();
  }

  // The franchise is part of the path, so an answer scripted for 42 does not serve a second
  // account, which needs its own.
  static std::string PendingPath(std::int64_t franchise) { return "api/v2/franchises/" + std::to_string(franchise) + "/fixtures/2/pending"; }
  void ScriptSeason(std::int64_t franchise) {
    Answer("GET", "api/v1/franchises/" + std::to_string(franchise) + "/seasons/2",
           R"({"id": 311, "wins": 1, "franchiseId": )" + std::to_string(franchise) + R"(, "startTimestamp": )" + std::to_string(kStart) +
               R"(, "endTimestamp": )" + std::to_string(kEnd) + R"(, "matchMode": 2})");
  }
  // Scripted answers are taken first come first served, so a test that changes one starts over:
  // `failing` first, then the ready player's own presets and active pair (as the stand-in holds
  // them) for 42, the settings, 42's season and `pending` fixtures of it.
  void Rescript(int pending, const std::function<void()>& failing = {}) {
    // Drops all earlier answers, among them any that a test added itself. Extra answers therefore
    // have to come after this call or be passed in as `failing`.
    server.ClearScripts();
    if (failing) failing();
    const char* kinds[] = {"activetactics", "offensetactics", "defensetactics"};
    for (std::size_t i = 0; i < 3; ++i) Answer("GET", "api/v1/franchises/42/" + std::string(kinds[i]), ownPresets[i]);
    Answer("GET", "api/v1/configuration/season/settings",
           R"([{"id": 20, "matchMode": 2, "startSchedule": "0 0 * * 1", "endSchedule": "0 0 * * 6"}])");
    ScriptSeason(kFranchise);
    Answer("GET", PendingPath(kFranchise), PendingJson(pending));
  }
  // The play's server side: the ticket bought (currency) or granted (video), applied, match 61 read back.
  void ScriptPlay(int applyStatus = 200) {
    // Has to come first, since it clears the scripts and would wipe the answers below. It also
    // leaves exactly one pending fixture, 960, for the ticket to be applied to.
    Rescript(1);
    Answer("POST", "api/v2/user/payment/buy", R"([{"id": 5001, "entity": {"id": 16, "typeId": 15}}])");
    // Grants the same id 5001 that the buy answer above returns. Purchase or video, the
    // consumables list and the apply path must all name that id, or the ticket could not be
    // followed from one request to the next.
    video->grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(1, Testing::Grant(5001, 15, 16));
    Answer("GET", "api/v2/user/consumables", R"([{"id": 5001, "baseId": 16, "type": 3, "value": 2}])");
    // A test passes another status, such as 400, to have the play refused after the ticket has
    // been granted.
    Answer("PUT", "api/v2/user/consumables/5001/apply", "1", applyStatus);
    // Franchise 42 is the away side and 8 the home side. The two answers below supply both
    // franchises and their users, 142 and 108, for the match read back.
    Answer("GET", "api/v1/matches/recent", R"([{"id": 61, "matchMode": 2, "homeFranchiseId": 8, "awayFranchiseId": 42, "homeScore": 17, "awayScore": 24}])");
    Answer("GET", "api/v1/franchises/filter", R"([{"id": 42, "userId": 142}, {"id": 8, "userId": 108}])");
    Answer("GET", "api/v1/users/filter", R"([{"id": 142}, {"id": 108}])");
  }
  void SetBalance(std::optional<std::int64_t> amount) {
    // No value means that no balance is stored at all, which is a different case from a stored
    // balance of 0.
    if (!amount) return;
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = QuickGameConstants::ticketCurrencyId;
    auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(30, currency);
    balance->amount = *amount;
    balances->AddOrUpdateBalance(balance);
  }
  // The screen's collaborators from the container; the announcement recorded.
  std::shared_ptr<QuickGamePresenter> Make(std::shared_ptr<Orvex::Presentation::UINavigationController> stack = nullptr) {
    // Takes the actions from the container but the recorded announcement in place of the real one.
    // Without a stack the presenter has no navigation to look into; the screen fixture below
    // passes a real one.
    return std::make_shared<QuickGamePresenter>(
        Orvex::Core::MessageBus::Default(), ticker, serverClock, Get<Account::IUser>(), franchise, Get<ISeasonGetAction>(),
        Get<ISeasonViewModelMapper>(), Get<IFixtureGetPendingAction>(), Get<IFixtureSimulateByCurrencyAction>(),
        Get<IFixtureSimulateByVideoAction>(), Get<IFixtureRefreshByVideoAction>(), Get<Playbook::IActiveTacticsHasRequiredFormationAction>(),
        remote, balances, prefs, Get<IMatchGetFirstRecentAction>(), played, std::move(stack));
  }
  // Makes a new presenter and an empty recording view each time. The old presenter is replaced and
  // not unbound here, so the tests that loop call Unbind at the end of each case.
  void Bind() {
    presenter = Make();
    view = std::make_shared<RecordingView>();
    presenter->Bind(view);
  }
  void Load() { Result(presenter->LoadDataAsync()); }
  // A video product: price 701 in currency 3, price 702 in a video currency placed at "rv_qg".
  static Orvex::Economy::ProductViewModelPtr VideoProduct() {
    // Two prices make the choice by id matter: 702 has to lead to the placement "rv_qg" and not to
    // the first price in the list, while 799 matches neither and serves as the unknown price.
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = 1108;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    for (auto [id, currencyId, placement] : {std::tuple{701, 3, ""}, std::tuple{702, 9, "rv_qg"}}) {
      Orvex::Economy::ProductViewModel::PriceViewModel price;
      price.id = id;
      price.currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
      price.currency->id = currencyId;
      price.currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
      price.currency->definition->placement = placement;
      product->prices->push_back(price);
    }
    return product;
  }
  std::shared_ptr<UI::UILoadingScreenSingleton> LoadingScreen() {
    auto loading = UI::UILoadingScreenSingleton::Instance();
    // Supplies the two animation controllers used to show and hide the loading screen. The check
    // keeps a second call on the singleton from adding them again.
    if (!loading->_appearAnimationController) {
      loading->_appearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
      loading->_disappearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
    }
    return loading;
  }
  long CallsTo(const std::string& part) const {
    // One local copy, so begin and end belong to the same vector. The part is searched for
    // anywhere in a recorded call, so "payment/buy" matches whatever the method or body.
    const Strings calls = Calls();
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.find(part) != std::string::npos; });
  }
  bool PumpUntil(const std::function<bool()>& condition) { return engine.PumpUntil(condition); }

  Strings ownPresets;
  // The members from here to the bus are made with the fixture object, before SetUp runs, because
  // SetUp registers most of them in the container. The presenter and the view stay null until
  // Bind.
  std::shared_ptr<HeldTicker> ticker = std::make_shared<HeldTicker>();
  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::shared_ptr<Orvex::Economy::UserBalances> balances = std::make_shared<Orvex::Economy::UserBalances>();
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<RecordingMatchPlayed> played = std::make_shared<RecordingMatchPlayed>();
  std::shared_ptr<BusLog> bus = std::make_shared<BusLog>();
  std::shared_ptr<QuickGamePresenter> presenter;
  std::shared_ptr<RecordingView> view;
};

TEST_F(QuickGamePresenterTest, ThePlayButtonsFollowTheSeasonStateAndTheTicketBalance) {
  struct Case {
    const char* name;
    std::int64_t now;
    std::optional<std::int64_t> balance;
    const char* video;
    const char* ticket;
  };
  // The active cases show that a video play needs no ticket, while the ticket button needs a
  // balance above 0. The last case keeps the balance of 2 and moves the clock 100 seconds before
  // the start, so the season alone turns both buttons off.
  const Case cases[] = {
      {"active, no balance known", kActive, std::nullopt, "on", "off"},
      {"active, balance 0", kActive, 0, "on", "off"},
      {"active, balance 2", kActive, 2, "on", "on"},
      {"pre-season, balance 2", kStart - 100, 2, "off", "off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the balance and the cached data of the one before. The new balance
    // and time are then set before Bind and Load, so the load itself runs the rule on them.
    balances->RetainBalances({});
    cache->DeleteAll();
    SetBalance(c.balance);
    SetServerNow(c.now);
    Bind();
    Load();
    EXPECT_EQ(view->Last("video"), c.video);
    EXPECT_EQ(view->Last("ticket"), c.ticket);
    ASSERT_FALSE(view->calls.empty());
    EXPECT_EQ(view->calls.back(), "loaded 311") << "the view ends its loading state after the rule";
    presenter->Unbind();
  }
}

TEST_F(QuickGamePresenterTest, ABalanceUpdateOfTheTicketCurrencyRunsTheRuleUntilUnbound) {
  Bind();
  Load();
  SetBalance(3);
  EXPECT_EQ(view->Last("ticket"), "on");
  // Looks up the balance that SetBalance stored. The same object is changed and handed back, so
  // the update has to reach the presenter although the pointer is not new.
  auto emptied = balances->GetBalanceByCurrency(3);
  emptied->amount = 0;
  balances->AddOrUpdateBalance(emptied);
  EXPECT_EQ(view->Last("ticket"), "off");
  presenter->Unbind();
  // Cleared after unbinding, so a call caused by Unbind itself is not mistaken for one caused by
  // the update that follows.
  view->calls.clear();
  balances->AddOrUpdateBalance(emptied);
  EXPECT_TRUE(view->calls.empty()) << "no listener after unbinding";
}

TEST_F(QuickGamePresenterTest, AnythingButExactlyOnePendingFixtureOpensTheOpponentChoice) {
  struct Case {
    int pending;
    bool opens;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.pending);
    // Without this the pending fixtures of the previous case could be served from the cache, and
    // the count scripted for this case would not be seen.
    cache->DeleteAll();
    bus->router.routes.clear();
    Rescript(c.pending);
    Bind();
    Load();
    const Strings expected = c.opens ? Strings{"forced route IQuickGamePickOpponentView"} : Strings{};
    EXPECT_EQ(bus->router.routes, expected) << "after the load";
    // The route made by the load is removed, so the second expectation can be met only by the
    // reaction to the message. The message is published with its default values, which leaves the
    // presenter to find the pending count itself.
    bus->router.routes.clear();
    FixtureUpdatedMessage updated;
    Orvex::Core::MessageBus::Default()->Publish(updated);
    EXPECT_TRUE(PumpUntil([&] { return !c.opens || !bus->router.routes.empty(); }));
    EXPECT_EQ(bus->router.routes, expected) << "after a fixture update, whatever it carries";
    presenter->Unbind();
  }
}

TEST_F(QuickGamePresenterTest, AFailedSeasonLoadStillChecksTheOpponents) {
  // Both failures are passed as `failing`, so they stand before the good answers for the same
  // paths and are the ones taken.
  Rescript(1, [&] {
    Answer("GET", "api/v1/franchises/42/seasons/2", "", 500);
    Answer("GET", PendingPath(kFranchise), "", 500);
  });
  Bind();
  Load();
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "failed to load"), view->calls.end());
  // The second failure comes last: the failed season load is reported, the check of the pending
  // fixtures still runs, and its own failure is then reported through another view call.
  EXPECT_EQ(view->calls.back(), "failed to open the choice");
}

TEST_F(QuickGamePresenterTest, LackingFormationsRaiseTheAlertWhoseButtonsRouteOrPlayUnchecked) {
  // A second account whose active offense preset holds three formations.
  server.AddAccount("short-formations", "pw");
  auto second = SignedIn("short-formations", "pw");
  nlohmann::ordered_json name{{"name", "Short"}};
  ASSERT_TRUE(Await(second->PostAsync<nlohmann::ordered_json>("api/v1/user", &name)).IsCompletedSuccessfully());
  nlohmann::ordered_json team{{"name", "Short Side"}, {"logoId", 1}};
  auto made = Result(second->PostAsync<nlohmann::ordered_json>("api/v1/user/franchise", &team));
  const std::int64_t shortFranchise = made.value("id", std::int64_t{0});
  ASSERT_GT(shortFranchise, 0);
  // Set before Bind, so the presenter is made for the short franchise while the scripts for 42
  // stay in place.
  SetFranchise(shortFranchise);
  ScriptPlay();
  ScriptSeason(shortFranchise);
  Answer("GET", PendingPath(shortFranchise), PendingJson(1));
  Bind();
  Load();
  // Forgets the requests of the load, so the counts below cover the play alone.
  server.ClearRecord();

  Result(presenter->PlayMatchByProductAsync(1108, 709));
  ASSERT_EQ(bus->alerts.size(), 1u);
  EXPECT_EQ(bus->alerts[0].priority, Orvex::Presentation::OverlayPriority::High);
  EXPECT_EQ(CallsTo("payment/buy"), 0) << "nothing bought";
  // The check comes before the view is told about a play, so a refusal here leaves no waiting
  // state to end.
  EXPECT_EQ(std::count(view->calls.begin(), view->calls.end(), "will play"), 0);

  // An alert view that shows nothing. It writes down the localized title, text and buttons and the
  // dismissal, and keeps the button completions so that the test can press them. The other setters
  // return the view itself, since the builder may chain its calls.
  struct AlertLog final : IAlertView {
    Strings calls;
    std::vector<ButtonCompletion> buttons;
    IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>&) override {
      calls.push_back("title " + t.TableReference() + "/" + t.TableEntryReference());
      return *this;
    }
    IAlertView& SetTitle(const std::string&) override { return *this; }
    IAlertView& SetTapToClose(bool) override { return *this; }
    IAlertView& AddText(const Engine::LocalizedString& t, float size, const std::vector<Engine::FormatArg>&) override {
      // The size is cut to an integer to give "36", where to_string on the float would give
      // "36.000000".
      calls.push_back("text " + t.TableReference() + "/" + t.TableEntryReference() + " " + std::to_string(static_cast<int>(size)));
      return *this;
    }
    IAlertView& AddText(const std::string&, float) override { return *this; }
    IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
    IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t, int32_t,
                              bool) override {
      return *this;
    }
    IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor color, const Engine::LocalizedString& t, ButtonCompletion done) override {
      calls.push_back("button " + std::to_string(static_cast<int>(color)) + " " + t.TableReference() + "/" + t.TableEntryReference());
      buttons.push_back(std::move(done));
      return *this;
    }
    IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const std::string&, ButtonCompletion) override { return *this; }
    IAlertView& SetHideCloseButton(bool) override { return *this; }
    IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
    void Dismiss(std::function<void()>) override { calls.push_back("dismiss"); }
    void SetOnComplete(std::function<void()>) override {}
    void SetUserInteractionEnabled(bool) override {}
    void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
    void DidLoadNoData() override {}
    void DidFailToLoadData() override {}
  };
  AlertLog alert;
  // Runs the stored builder as the overlay would, so the texts and buttons are those the player
  // would be given.
  bus->alerts[0].builder(alert);
  EXPECT_EQ(alert.calls, (Strings{"title Formations/formation_offense_validation_title", "text Formations/formation_offense_validation_text 36",
                                  "button 3 Formations/formation_validation_button",
                                  "button 1 Formations/formation_validation_button_continue"}));
  ASSERT_EQ(alert.buttons.size(), 2u);

  // Pressing the first button leads to the offense presets and closes the alert. The play is given
  // up, as no purchase follows.
  alert.buttons[0](alert, nullptr);
  EXPECT_EQ(bus->router.routes.back(), "route IOffenseTacticsPresetSelectView") << "not forced";
  EXPECT_EQ(alert.calls.back(), "dismiss");
  EXPECT_EQ(CallsTo("payment/buy"), 0);

  server.ClearRecord();
  bus->heard.clear();
  // Chooses the skip path for the play below. The wait for the recorded announcement depends on
  // it, because on the watch path this action is not asked.
  presenter->SetMatchExperienceEnabled(true);
  alert.buttons[1](alert, nullptr);
  EXPECT_EQ(alert.calls.back(), "dismiss");
  // The button starts the play and returns without a task to await, so the test runs the engine
  // until the announcement, a late step of the play, has been recorded.
  ASSERT_TRUE(PumpUntil([&] { return !played->asked.empty(); }));
  EXPECT_EQ(CallsTo("activetactics"), 0) << "no second formation check";
  EXPECT_EQ(CallsTo("payment/buy"), 1) << "the same request, price 709";
  EXPECT_EQ(bus->alerts.size(), 1u);
}

TEST_F(QuickGamePresenterTest, TheSkipPathShowsTheResultOnlyWhenItsQueueCompletes) {
  prefs->SetBool(QuickGameConstants::skipMatchExperiencePreference, true);
  ScriptPlay();
  Bind();
  Load();
  ASSERT_TRUE(presenter->skipMatchExperience());
  view->calls.clear();
  bus->router.routes.clear();
  server.ClearRecord();

  // The play's task finishes here although the queue's task is still pending, so the play does not
  // wait for the overlays to end.
  Result(presenter->PlayMatchByVideoAsync(VideoProduct(), 702));
  const Strings calls = Calls();
  // Gives the position of a recorded call, or the size of the list when it is missing. That is why
  // a position is also compared with the size: two missing calls could otherwise not be told from
  // found ones.
  const auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
  const auto apply = at(R"(PUT api/v2/user/consumables/5001/apply {"subjectId":960})");
  const auto newest = at("GET api/v1/matches/recent?franchiseId=42&amount=1&matchModes=2");
  EXPECT_LT(apply, static_cast<long>(calls.size())) << "the ticket applied to the first pending fixture, 960";
  // The ticket has to be applied before the newest match is read. In the other order the read
  // could return a match from before this play.
  EXPECT_LT(apply, newest) << ::testing::PrintToString(calls);
  EXPECT_LT(newest, static_cast<long>(calls.size()));
  ASSERT_EQ(video->asked.size(), 1u);
  EXPECT_EQ(video->asked[0].placement, "rv_qg") << "the placement of price 702";
  EXPECT_EQ(video->asked[0].priceId, 702);
  EXPECT_EQ(bus->router.routes, Strings{"forced overlays quickmatch_skip"});
  ASSERT_EQ(bus->router.queues.size(), 1u);
  const auto queue = bus->router.queues[0];
  EXPECT_TRUE(queue->animated);
  EXPECT_FALSE(queue->onGenerated) << "no generated step";
  EXPECT_FALSE(queue->token.CanBeCanceled()) << "no cancellation";
  EXPECT_EQ(played->asked, Strings{"42 61 2 no replay"});
  EXPECT_EQ(view->PlayState(), (Strings{"will play", "played"}));
  EXPECT_EQ(bus->Count("result 2"), 0) << "not before the queue completes";
  EXPECT_EQ(bus->Count("paused"), 0) << "never paused";

  // The test plays the part of the router here. The result is announced at this point and not when
  // the play's task finished.
  queue->onQueueCompleted();
  EXPECT_EQ(bus->Count("result 2"), 1);
  presenter->SetMatchExperienceEnabled(false);
  // Runs the step once more after the setting was switched off. The count stays at 1, so the step
  // reads the setting when it runs and not when it was made.
  queue->onQueueCompleted();
  EXPECT_EQ(bus->Count("result 2"), 1) << "only while replays are still skipped";
  EXPECT_EQ(bus->Count("paused") + bus->Count("resumed"), 0);
}

TEST_F(QuickGamePresenterTest, AFailingAnnouncementOnTheSkipPathIsLoggedAndTheViewReturnsToIdle) {
  prefs->SetBool(QuickGameConstants::skipMatchExperiencePreference, true);
  ScriptPlay();
  // Lets the purchase, the apply and the match read succeed, so the announcement is the one step
  // that fails.
  played->fail = true;
  Bind();
  Load();
  view->calls.clear();
  Result(presenter->PlayMatchByVideoAsync(VideoProduct(), 702));
  EXPECT_EQ(played->asked.size(), 1u);
  // The play itself had succeeded, so the view ends with "played" and not with "failed to play".
  EXPECT_EQ(view->PlayState(), (Strings{"will play", "played"}));
}

TEST_F(QuickGamePresenterTest, TheWatchPathPausesTheMenuUntilItsQueueEnds) {
  ScriptPlay();
  Bind();
  Load();
  // The controllers must be in place before the play, which shows this loading screen and waits
  // for it to appear.
  auto loading = LoadingScreen();
  view->calls.clear();
  bus->heard.clear();

  Result(presenter->PlayMatchByVideoAsync(VideoProduct(), 702));
  EXPECT_EQ(bus->heard.front(), "paused");
  EXPECT_EQ(loading->state(), UI::UILoadingScreenSingleton::State::Visible);
  EXPECT_EQ(loading->styleIdentifier(), "quickgame");
  EXPECT_EQ(bus->router.routes, Strings{"overlays quickmatch"}) << "not forced";
  ASSERT_EQ(bus->router.queues.size(), 1u);
  const auto queue = bus->router.queues[0];
  EXPECT_FALSE(queue->animated);
  EXPECT_TRUE(played->asked.empty()) << "the replay announces the match itself";
  // The result message follows the loading screen's appearance, which takes engine frames, so it
  // is waited for and not expected at once.
  EXPECT_TRUE(PumpUntil([&] { return bus->Count("result 2") == 1; })) << "once the loading screen has appeared";

  // The overlays exist now, so the loading screen may go. The menu stays paused, because the
  // replay is still running until the queue ends.
  queue->onGenerated();
  EXPECT_EQ(view->PlayState(), (Strings{"will play", "played"}));
  EXPECT_TRUE(PumpUntil([&] { return loading->state() == UI::UILoadingScreenSingleton::State::Hidden; }));
  EXPECT_EQ(bus->Count("resumed"), 0);
  queue->onQueueCompleted();
  // The completed step and the end of the task both report the queue's end, and the menu must be
  // resumed once for the two together.
  queue->done.TrySetResult(1);
  EXPECT_EQ(bus->Count("resumed"), 1);
  EXPECT_EQ(bus->Count("result 2"), 1);

  // The token is the presenter's: unbinding cancels it.
  EXPECT_FALSE(queue->token.IsCancellationRequested());
  presenter->Unbind();
  EXPECT_TRUE(queue->token.IsCancellationRequested());
}

TEST_F(QuickGamePresenterTest, ARefusedPlayOnTheWatchPathResumesTheMenu) {
  // The video is granted as usual and the apply request is then refused with status 400, so the
  // failure falls after the menu was paused.
  ScriptPlay(400);
  Bind();
  Load();
  auto loading = LoadingScreen();
  view->calls.clear();
  bus->heard.clear();
  Result(presenter->PlayMatchByVideoAsync(VideoProduct(), 702));
  EXPECT_EQ(bus->heard, (Strings{"paused", "resumed"}));
  EXPECT_EQ(view->PlayState(), (Strings{"will play", "failed to play"}));
  EXPECT_TRUE(bus->router.queues.empty());
  // Checked as "not visible" and not as "hidden", since the loading screen may still be playing
  // its disappearance at this point.
  EXPECT_NE(loading->state(), UI::UILoadingScreenSingleton::State::Visible);
}

TEST_F(QuickGamePresenterTest, AQuickmatchQueueEndingBeforeItGeneratedHidesTheLoadingScreenAndResumesOnce) {
  ScriptPlay();
  Bind();
  Load();
  auto loading = LoadingScreen();
  bus->heard.clear();
  Result(presenter->PlayMatchByVideoAsync(VideoProduct(), 702));
  ASSERT_EQ(bus->router.queues.size(), 1u);
  const auto queue = bus->router.queues[0];
  // Waits until the loading screen has appeared and the result is out, so the cancellation below
  // meets a screen that really has to be hidden.
  ASSERT_TRUE(PumpUntil([&] { return bus->Count("result 2") == 1; }));

  presenter->Unbind();  // the screen closes while the overlays are being made
  // Ends the task without onGenerated or onQueueCompleted having run. Resuming the menu and hiding
  // the loading screen therefore have to hang on the task's end as well, and still work after
  // Unbind.
  queue->done.TrySetCanceled();
  EXPECT_EQ(bus->Count("resumed"), 1);
  EXPECT_TRUE(PumpUntil([&] { return loading->state() == UI::UILoadingScreenSingleton::State::Hidden; }));
  // A router that still runs the steps of a cancelled queue resumes nothing twice.
  queue->onGenerated();
  queue->onQueueCompleted();
  EXPECT_EQ(bus->Count("resumed"), 1);
}

TEST_F(QuickGamePresenterTest, AnOpponentRefreshNeedsOnePendingFixtureAndAPriceOfTheProduct) {
  struct Case {
    const char* name;
    int pending;
    std::int64_t priceId;
    Strings view;
    long refreshes;
  };
  // Two pending fixtures leave nothing to refresh, so the view is not even told. With none, or
  // with an unknown price, the attempt begins and ends as failed before a video is asked for.
  const Case cases[] = {
      {"two pending: nothing", 2, 702, {}, 0},
      {"no pending fixture: failed, the server not asked", 0, 702, {"will refresh", "failed to refresh"}, 0},
      {"a price the product lacks: failed, nothing bought", 1, 799, {"will refresh", "failed to refresh"}, 0},
      {"one pending: refreshed", 1, 702, {"will refresh", "refreshed"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    video->asked.clear();
    // The grant names entity 20, matching the consumable with baseId 20 in the answer below. The
    // ticket of a play is entity 16, so the refresh uses a consumable of its own.
    video->grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(1, Testing::Grant(5001, 15, 20));
    Rescript(c.pending);
    Answer("PUT", "api/v2/user/consumables/5001/apply", "1");
    Answer("GET", "api/v2/user/consumables", R"([{"id": 5001, "baseId": 20, "type": 4, "value": 2}])");
    Bind();
    Load();
    view->calls.clear();
    // With 0 or 2 pending fixtures the load has already opened the opponent choice by a forced
    // route. Clearing it leaves just the route that the refresh makes.
    bus->router.routes.clear();
    Result(presenter->RefreshOpponentAsync(VideoProduct(), c.priceId));
    EXPECT_EQ(view->PlayState(), c.view);
    EXPECT_EQ(static_cast<long>(video->asked.size()), c.refreshes);
    if (c.refreshes) {
      EXPECT_EQ(video->asked[0].placement, "rv_qg");
      EXPECT_EQ(bus->router.routes, Strings{"route IQuickGamePickOpponentView"}) << "not forced";
    }
    presenter->Unbind();
  }
}

TEST_F(QuickGamePresenterTest, AVideoPlayWithAPriceTheProductLacksBuysNothing) {
  ScriptPlay();
  Bind();
  Load();
  view->calls.clear();
  // Neither an unknown price nor a null product gets as far as "will play". An opponent refresh
  // with an unknown price differs: it reports "will refresh" and then a failure.
  Result(presenter->PlayMatchByVideoAsync(VideoProduct(), 799));
  Result(presenter->PlayMatchByVideoAsync(nullptr, 702));
  EXPECT_TRUE(video->asked.empty());
  EXPECT_TRUE(view->PlayState().empty());
}

TEST_F(QuickGamePresenterTest, TheToggleAnnouncesItsValueAndChoosesThePath) {
  Bind();
  Load();
  EXPECT_FALSE(presenter->skipMatchExperience()) << "the stored preference defaults to false";
  presenter->SetMatchExperienceEnabled(true);
  presenter->SetMatchExperienceEnabled(false);
  EXPECT_EQ(bus->heard, (Strings{"skip on", "skip off"}));
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "video allowed yes"), view->calls.end());
  // The second load reads the variable again, so a remote change takes effect without a new
  // presenter.
  remote->videoEnabled = false;
  Load();
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "video allowed no"), view->calls.end());
}

TEST_F(QuickGamePresenterTest, TheRegistratorMakesANewPresenterForEachScreen) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  auto object = Engine::GameObject::Create("Navigation");
  object->SetActive(false);
  container.RegisterSingleton<Orvex::Presentation::UINavigationController>(
      object->AddComponent<Orvex::Presentation::UINavigationController>());
  // The container needs this data source and the action below for the module's types, and the base
  // fixture's registrations above do not include them.
  container.RegisterSingleton<Players::IUserPlayerDataSource>(
      std::make_shared<Players::UserPlayerCachedDataSource>(std::make_shared<Players::UserPlayerDataSource>(client), cache));
  container.Register<Players::IUserPlayerGetAllInMatchAction, Players::UserPlayerGetAllInMatchAction>(Orvex::Core::DependencyScope::Singleton);
  VNTModesQuickGamePresentationDependencyRegistrator().Register(container);
  auto first = container.Resolve<IQuickGamePresenter>();
  auto second = container.Resolve<IQuickGamePresenter>();
  EXPECT_TRUE(std::dynamic_pointer_cast<QuickGamePresenter>(first));
  // Two resolves must give two objects. A shared presenter would carry the bound view and the
  // state of one screen over to the next.
  EXPECT_NE(first, second);
}

// Stand-ins for the opponent choice and the reward track, which are other screens' work.
class PickOpponentView final : public Orvex::Presentation::BaseViewControllerView, public virtual IQuickGamePickOpponentView {
 public:
  void DidLoadData(const std::vector<PickOpponentEntry>&) override {}
  void DidFailToChooseOpponent() override {}
  void SetLoading(bool) override {}
};
class RewardTrackView final : public Orvex::Presentation::BaseViewControllerView, public virtual IQuickGameRewardTrackView {
 public:
  void DidLoadData(const SeasonRewardTrackViewModelPtr&) override {}
  void WillClaim() override {}
  void DidClaim() override {}
  void DidFailToClaim() override {}
};
// These two types put the opponent choice and the reward track on the navigation stack, where the
// tests of the season's end need one of them to be open.
class PickOpponentScreen final : public Orvex::Presentation::ViewController<PickOpponentView> {};
class RewardTrackScreen final : public Orvex::Presentation::ViewController<RewardTrackView> {};

// Makes an object with a RectTransform, which the navigation stack and the pushed screens need for
// their layout. Without a parent it becomes a root object.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The quick game screen on a real navigation stack, its presenter given to it by the container.
class QuickGameScreenTest : public QuickGamePresenterTest {
 protected:
  void SetUp() override {
    QuickGamePresenterTest::SetUp();
    navigation = Ui("Navigation");
    // The object stays inactive until the stack has its template, so nothing that runs on
    // activation finds the stack half set up.
    navigation->SetActive(false);
    auto viewObject = Ui("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
    navigation->SetActive(true);
    presenter = Make(stack);
    // The pushed screen resolves its presenter from the container and gets this very object, so
    // the tests can read its state. They do not call Bind or Load, since the screen does that
    // itself.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IQuickGamePresenter>(presenter);
  }
  void TearDown() override {
    presenter->Unbind();
    // The navigation is destroyed and two frames are run while the base fixture's services still
    // exist, so the screens can finish closing with the engine in place. The references held here
    // are dropped after that.
    if (navigation) Engine::Destroy(navigation.get());
    engine.RunFrames(2);
    navigation.reset();
    stack.reset();
    QuickGamePresenterTest::TearDown();
    presenter.reset();
  }
  template <class TScreen, class TView>
  std::shared_ptr<TScreen> Push(const char* name) {
    auto object = Ui(name);
    // The view must be assigned before the object becomes active, because the screen may use it as
    // soon as it wakes. The three frames at the end let the stack bring the screen up.
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto shown = object->AddComponent<TView>();
    auto screen = object->AddComponent<TScreen>();
    screen->view = shown;
    object->SetActive(true);
    stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
    return screen;
  }
  void EndTheSeason() {
    // The server clock goes 5 seconds past the end before the tick, so a presenter that asks for
    // the time during the tick sees the season as over. The held ticker would not report the
    // change by itself.
    SetServerNow(kEnd + 5);
    ticker->Tick(kEnd + 5);
  }

  std::shared_ptr<Engine::GameObject> navigation;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
};

TEST_F(QuickGameScreenTest, TheSeasonsEndOnTopReloadsTheSeasonAndOpensTheRewardTrack) {
  Push<QuickGameViewController, QuickGameView>("QuickGame");
  ASSERT_TRUE(PumpUntil([&] { return presenter->seasonState() == SeasonState::ActiveSeason; })) << "the screen loaded";
  // The opponent check is the last part of the load. Waiting for its request keeps it from being
  // counted among the calls made after the season's end.
  ASSERT_TRUE(PumpUntil([&] { return CallsTo("fixtures/2/pending") >= 1; }));
  bus->router.routes.clear();
  // Without the cached season the reload has to go to the server, where it can be counted.
  cache->DeleteAll();
  server.ClearRecord();
  EndTheSeason();
  ASSERT_TRUE(PumpUntil([&] { return !bus->router.routes.empty(); }));
  EXPECT_EQ(bus->router.routes, Strings{"forced route IQuickGameRewardTrackView"});
  EXPECT_EQ(CallsTo("seasons/2"), 1) << "reloaded first";
}

TEST_F(QuickGameScreenTest, TheSeasonsEndOpensNothingOverAnOpenTrack) {
  // The track is pushed first and lies under the quick game screen, so the presenter has to look
  // through the stack and not just at its top.
  Push<RewardTrackScreen, RewardTrackView>("Track");
  Push<QuickGameViewController, QuickGameView>("QuickGame");
  ASSERT_TRUE(PumpUntil([&] { return presenter->seasonState() == SeasonState::ActiveSeason; }));
  ASSERT_TRUE(PumpUntil([&] { return CallsTo("fixtures/2/pending") >= 1; }));
  bus->router.routes.clear();
  server.ClearRecord();
  EndTheSeason();
  engine.RunFrames(3);
  // Shows that the tick was handled and the season has ended, so the empty route list is a
  // decision and not a tick that went missing.
  EXPECT_EQ(presenter->seasonState(), SeasonState::PostSeason);
  EXPECT_TRUE(bus->router.routes.empty()) << "a track is already open";
  EXPECT_EQ(CallsTo("seasons/2"), 0);
}

TEST_F(QuickGameScreenTest, TheSeasonsEndClosesAnOpenOpponentChoice) {
  Push<QuickGameViewController, QuickGameView>("QuickGame");
  ASSERT_TRUE(PumpUntil([&] { return presenter->seasonState() == SeasonState::ActiveSeason; }));
  ASSERT_TRUE(PumpUntil([&] { return CallsTo("fixtures/2/pending") >= 1; }));
  // Pushed last, so the choice covers the quick game screen when the season ends.
  Push<PickOpponentScreen, PickOpponentView>("PickOpponent");
  bus->router.routes.clear();
  server.ClearRecord();
  EndTheSeason();
  engine.RunFrames(3);
  // The removal is the single request: the choice is closed, and no reward track is opened while
  // the quick game screen is covered.
  EXPECT_EQ(bus->router.routes, Strings{"remove animated"});
  EXPECT_EQ(CallsTo("seasons/2"), 0) << "no reward track from under the choice";
}

}  // namespace
}  // namespace VNT::Modes
