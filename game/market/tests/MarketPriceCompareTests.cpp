// The price-compare presenter over the market's real actions at the stand-in, with a recording
// view, router, alert queue and toast queue: the load and its figures, listing and relisting,
// withdrawing, the quick sell, the questions before them, the refusals and the messages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/content/GameContentActions.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"
#include "game/market/presentation/PlayerStatusDialogPresenter.h"
#include "game/market/tests/MarketTestSupport.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {
namespace {

using namespace Testing;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Players::UserPlayerViewModelPtr;
using Rarity = Orvex::Content::Rarity;
using Quality = Orvex::Content::Quality;

// Stands in for the price-compare screen. Each presenter call becomes one short string in `calls`,
// so a test can compare both the content and the order of what the presenter reported. Ticks are
// counted apart, so the clock can't disturb those exact comparisons.
class CompareView final : public UIViewController::View, public IMarketPriceCompareView {
 public:
  Strings calls;
  // Holds the expiry times of the latest data load, in the order the presenter passed them, which
  // lets a test check the sorting. Each load replaces them.
  std::vector<std::int64_t> expiries;
  // A null player is recorded as "player 0", so a call without a player still shows up in the log.
  void SetPlayer(UserPlayerViewModelPtr p) override { calls.push_back("player " + std::to_string(p ? p->id : 0)); }
  void DidLoadData(std::vector<MarketPlayerViewModelPtr> players) override {
    calls.push_back("data " + std::to_string(players.size()));
    expiries.clear();
    for (const auto& p : players) expiries.push_back(p->expirationTimestamp);
  }
  void DidLoadQuickSellPrice(std::int64_t price) override { calls.push_back("quick sell " + std::to_string(price)); }
  void DidLoadMinMaxPrice(std::int32_t low, std::int32_t high) override {
    calls.push_back("min/max " + std::to_string(low) + " " + std::to_string(high));
  }
  void DidFailToChangePlayerStatus() override { calls.push_back("failed"); }
  void SetMarketStatus(Players::MarketStatusViewModelPtr status) override {
    // A missing status is written "status none", which is how a test sees that the presenter has
    // told the screen the listing no longer exists.
    calls.push_back(status ? "status " + std::to_string(status->marketPlayerId) : "status none");
  }
  void UpdateMarketPlayersCount(std::int32_t count) override { calls.push_back("count " + std::to_string(count)); }
  void Tick(std::int64_t) override { ++ticks; }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
  int ticks = 0;
};

// An empty status dialog view. It is there for its type: `Shell` puts it on the `dialog` screen so
// that a view test passed to `RemoveViewType` can tell that screen from the compare screen.
class DialogView final : public UIViewController::View, public Players::IPlayerStatusDialogView {
 public:
  void SetPlayer(UserPlayerViewModelPtr) override {}
  void DidLoadRosterData(UserPlayerViewModelPtr) override {}
  void DidLoadSubstituteData(UserPlayerViewModelPtr) override {}
  void DidLoadMarketData(UserPlayerViewModelPtr, Players::MarketStatusViewModelPtr, std::int32_t, std::int32_t) override {}
  void DidLoadQuickSellData(UserPlayerViewModelPtr, std::int64_t) override {}
  void DidLoadMinMaxValue(std::int32_t, std::int32_t) override {}
  void DidChangePlayerStatus() override {}
  void DidFailToChangePlayerStatus() override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// A screen whose base view the fixture picks. The dialog and compare screens are both of this
// class and differ in `shown`, so a view test has to look at `baseView()` to tell them apart.
class Screen final : public UIViewController {
 public:
  std::shared_ptr<View> shown;
  std::shared_ptr<View> baseView() const override { return shown; }
};

// Records how the presenter builds an alert and lets a test press its buttons later. Localized
// titles, texts and buttons go into `steps` in build order; the raw-string overloads and the
// styling setters are accepted and leave no trace.
class Alert final : public IAlertView {
 public:
  Strings steps;
  // Button completions in the order they were added, so index 0 is the first button. The overload
  // with a localized title fills this list; the raw-title one doesn't, and so takes up no index.
  std::vector<ButtonCompletion> buttons;
  // `onComplete` is set while the alert is built and runs during the dismissal. `afterDismiss`
  // holds the completion given to `Dismiss` until `Tap` runs it.
  std::function<void()> onComplete, afterDismiss;
  static std::string Key(const Engine::LocalizedString& text) { return text.TableReference() + "/" + text.TableEntryReference(); }
  static std::string Args(const std::vector<Engine::FormatArg>& args) {
    std::string text;
    // Each argument is printed through a bare "{0}" in the invariant culture, so the expected
    // strings don't depend on the machine's locale. Separators or units in the log, as in "{4,000
    // SC}", were therefore already in the argument.
    for (const auto& arg : args) text += " {" + Engine::Format("{0}", {arg}, Engine::Culture::Invariant()) + "}";
    return text;
  }
  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>& args) override {
    steps.push_back("title " + Key(title) + Args(args));
    return *this;
  }
  IAlertView& SetTitle(const std::string&) override { return *this; }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    // The size is cut to a whole number, so 36.0 is logged as "at 36" and not with the six
    // decimals `std::to_string` gives a float.
    steps.push_back("text " + Key(text) + " at " + std::to_string(static_cast<int>(size)) + Args(args));
    return *this;
  }
  IAlertView& AddText(const std::string&, float) override { return *this; }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t, int32_t,
                            bool) override {
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title, ButtonCompletion completion) override {
    steps.push_back(std::string("button ") + (color == AlertViewButtonColor::DarkBlue ? "dark blue " : color == AlertViewButtonColor::Green ? "green " : "other ") +
                    Key(title));
    buttons.push_back(std::move(completion));
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor, const std::string&, ButtonCompletion) override { return *this; }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  // As the alert screen: the on-complete action first, then the removal, then the dismissal's completion.
  void Dismiss(std::function<void()> completion) override {
    // The order matters for the view's log: whatever `onComplete` reports is recorded before
    // anything the dismissal's completion starts, since that completion is merely stored here.
    if (onComplete) onComplete();
    afterDismiss = std::move(completion);
  }
  void SetOnComplete(std::function<void()> completion) override { onComplete = std::move(completion); }
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  void Tap(std::size_t index) {
    // Presses a button by index; `at` throws if the alert has no such button. The completion gets
    // no button object, so it must cope with a null second argument.
    buttons.at(index)(*this, nullptr);
    // Plays the end of the dismissal, once the button's own completion has returned.
    // `std::exchange` empties the slot before the call, so the completion runs once, and a button
    // that doesn't dismiss leaves nothing to run.
    if (auto completion = std::exchange(afterDismiss, nullptr)) completion();
  }
};

class Toast final : public Orvex::Presentation::IToastView {
 public:
  // Title and text are appended in call order, each with a leading space, so `Shell` can put the
  // whole line straight after "toast". A toast with a text and no title reads "toast text
  // Market/...".
  std::string line;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
    line += " title " + Alert::Key(s) + Alert::Args(args);
    return *this;
  }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
    line += " text " + Alert::Key(s) + Alert::Args(args);
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

// The bus's far side: the router (telling the status dialog from the price-compare screen), the
// alert and toast queues and the reward router, all in one event log.
class Shell final : public IRouter,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                    public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  // One log for routes, alerts, toasts and rewards, so a test can check the order between them,
  // for example that a toast comes before the screens close.
  Strings events;
  // Alerts are kept alive here after their message is handled, because the test taps them later.
  // `Clear` leaves both this list and `rewards` alone, so their sizes count over the whole test.
  std::vector<std::shared_ptr<Alert>> alerts;
  std::vector<Progression::RoutingRewardRequestMessage> rewards;
  std::shared_ptr<Screen> dialog = std::make_shared<Screen>(), compare = std::make_shared<Screen>();

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // "route" is logged before the builder runs, so the removals the builder asks for follow it.
    // One message that removes two screens gives one "route" and two removals.
    events.push_back("route");
    if (m.builder) m.builder(*this);
  }
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& m) override {
    auto alert = std::make_shared<Alert>();
    // The builder runs while the message is being delivered, so the alert's steps and buttons are
    // complete before "alert" appears in the log.
    m.builder(*alert);
    alerts.push_back(alert);
    events.push_back("alert");
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override {
    Toast toast;
    if (m.builder) m.builder(toast);
    std::string line = "toast";
    // Just these two ids are written out, because tests compare them. A toast with another id is
    // logged as plain "toast", so the expected strings for ordinary toasts carry no id.
    if (m.id == "InvalidPrice" || m.id == "IMarketPlayerCreateAction.MaximumPlayerAmountReached") line += " " + m.id;
    if (m.priority == Orvex::Presentation::OverlayPriority::High) line += " high";
    events.push_back(line + toast.line);
  }
  void OnMessage(const Progression::RoutingRewardRequestMessage& m) override {
    rewards.push_back(m);
    events.push_back("reward");
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    // Logged so that navigation to some other screen would show up as an extra event and break the
    // exact comparisons.
    events.push_back("route other");
    return *this;
  }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion completion) override {
    // The view test is tried on both screens. One that matches both, or neither, is logged as
    // "other", so a test that is too loose fails just as a wrong one does.
    const bool isDialog = isView(*dialog), isCompare = isView(*compare);
    // The leading space marks a removal as part of the "route" before it. A plain " remove
    // compare" means it was animated and had no completion; otherwise " at once" or " with
    // completion" is added.
    events.push_back(std::string(" remove ") + (isDialog && !isCompare ? "dialog" : isCompare && !isDialog ? "compare" : "other") +
                     (animated ? "" : " at once") + (completion ? " with completion" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

// A clock the test moves by hand: listeners are collected whatever update mode they ask for, and
// they hear a tick when `TickAll` is called.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    std::erase(listeners, listener);
  }
  void TickAll(std::int64_t timestamp) {
    // Each listener is copied out of the list for its turn, which keeps it alive until its own
    // `Tick` returns.
    for (auto listener : listeners) listener->Tick(timestamp);
  }
};

// Owned players are mapped as the card they are, with no content: enough to be set on the view.
class BareMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    if (!player) return nullptr;
    // The model carries the location, id and base id and no `content`. Tests that need names,
    // ratings or price limits use the fixture's `Model` instead.
    auto model = std::make_shared<Players::UserPlayerViewModel>(player->location, true);
    model->id = player->id;
    model->baseId = player->baseId;
    return model;
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players, const Players::UserPlayersByPosition* all) override {
    std::vector<UserPlayerViewModelPtr> models;
    for (const auto& p : players) models.push_back(MapSingle(p, all));
    return models;
  }
  UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
};

// Runs the presenter with the real market actions from the container, while the view, ticker,
// mapper, currencies and the far side of the message bus are test objects. A typical test picks a
// card with `Model`, loads it if a listing has to be known, calls `Clear`, runs one flow and
// compares the view calls, shell events and server requests.
class PriceCompareTest : public MarketActionTest {
 protected:
  void SetUp() override {
    MarketActionTest::SetUp();
    Orvex::Content::VNTContentDependencyRegistrator().Register(Orvex::Core::DependencyContainer::Instance());
    auto coins = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    coins->id = 1;
    coins->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    // This format decides how prices read in the toasts: with "{0:N0} SC" a price of 4000 becomes
    // "4,000 SC".
    coins->definition->format = "{0:N0} SC";
    currencies->Add(1, coins);
    shell->dialog->shown = std::make_shared<DialogView>();
    // The compare screen shows the very view the presenter is bound to, so a view test finds it
    // whether it goes by type or by object.
    shell->compare->shown = view;
    presenter = std::make_shared<MarketPriceComparePresenter>(
        Orvex::Core::MessageBus::Default(), ticker, Get<Orvex::Core::IServerDateTime>(), Get<IMarketPlayerGetAllByFranchiseAction>(),
        Get<IMarketPlayerGetAllByFilterAction>(), Get<IMarketPlayerCreateAction>(), Get<IMarketPlayerDeleteAction>(),
        Get<Orvex::Content::IBaseQuickSellPriceGetAction>(), Get<Players::IQuickSellPlayerAction>(), mapper, currencies,
        std::make_shared<MarketPlayerViewModelMapper>(mapper));
    presenter->Bind(view);
    Orvex::Core::MessageBus::Default()->Subscribe(shell);
    // Reads the owned cards with their content once, up front, so `Model` can search them without
    // sending requests in the middle of a test.
    for (const auto& pair : Result(Get<Players::IUserPlayerGetAllWithContentAction>()->ProcessAsync())) cards.push_back(pair);
    // Drops the requests made by the setup, so the first recorded call in a test is its own.
    server.ClearRecord();
  }
  void TearDown() override {
    // The presenter and the shell are both subscribed to the default bus, so they are taken off it
    // before the base fixture tears down. The guard covers a setup that ended before the presenter
    // was built.
    if (presenter) presenter->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(shell);
    MarketActionTest::TearDown();
  }

  // The owned card as the screen gets it: the first one (at `location`, when given) whose content
  // card passes `pick`.
  UserPlayerViewModelPtr Model(std::optional<Location> location, std::function<bool(const Players::Player&)> pick = nullptr) {
    for (const auto& [owned, card] : cards) {
      // A card is passed over if its owned or content half is missing, if it is elsewhere than the
      // given location, or if `pick` rejects it. With no match the result is null, which is why
      // the tests assert on the model first.
      if (!owned || !card || (location && owned->location != *location) || (pick && !pick(*card))) continue;
      auto model = std::make_shared<Players::UserPlayerViewModel>(owned->location, true);
      model->id = owned->id;
      model->baseId = owned->baseId;
      auto content = std::make_shared<Players::PlayerViewModel>();
      content->id = card->id;
      content->fullName = card->fullName;
      content->rarity = card->rarity;
      content->quality = card->quality;
      content->ratings = card->ratings;
      content->sellMinValue = card->sellMinValue;
      content->sellMaxValue = card->sellMaxValue;
      model->content = content;
      return model;
    }
    return nullptr;
  }
  // A plain card is listed or sold without a question. Both conditions must hold: a card of
  // another rarity asks even at low quality, and a normal card asks once its quality is above
  // gold. The comparison relies on the order of the `Quality` values.
  static bool Plain(const Players::Player& card) { return card.rarity == Rarity::Normal && card.quality <= Quality::Gold; }
  // The exact opposite of `Plain`, so each card falls into one of the two groups.
  static bool Asks(const Players::Player& card) { return !Plain(card); }

  // The own listing of `model`, as the screen receives it under "marketStatus".
  Players::MarketStatusViewModelPtr StatusOf(const UserPlayerViewModelPtr& model) {
    // Goes through the real franchise action, so it can add a request to the record. Call it
    // before `Clear`, or after the requests have been compared.
    const auto listings = Result(Get<IMarketPlayerGetAllByFranchiseAction>()->ProcessAsync());
    if (!listings) return nullptr;
    for (const auto& listing : *listings)
      if (listing->player && listing->player->id == model->id) {
        auto status = std::make_shared<Players::MarketStatusViewModel>();
        status->marketPlayerId = listing->id;
        status->price = listing->price;
        return status;
      }
    return nullptr;
  }
  // The condition is never true, so this pumps for the full 300 milliseconds. It gives work that
  // no test holds a task for, such as what a bus message or an alert button starts, time to
  // finish.
  void Settle() { engine.PumpUntil([] { return false; }, std::chrono::milliseconds(300)); }
  template <class T>
  void Run(Engine::Task<T> task) {
    // Waiting for the task alone isn't enough, as follow-up work may still be queued. A flow that
    // asks a question has to end its task with the alert open, because the tests tap only after
    // `Run` has returned.
    Await(std::move(task));
    Settle();
  }
  void Clear() {
    // Empties the logs and nothing else: the presenter keeps its loaded listing, and the shell its
    // alerts and rewards. This is what lets a test load first and then check a flow by itself.
    view->calls.clear();
    shell->events.clear();
    server.ClearRecord();
  }

  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  // Shared by the presenter and the listing mapper built in `SetUp`, so owned cards and listed
  // cards are mapped the same way.
  std::shared_ptr<BareMapper> mapper = std::make_shared<BareMapper>();
  std::shared_ptr<CompareView> view = std::make_shared<CompareView>();
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<MarketPriceComparePresenter> presenter;
  Players::UserPlayerWithContentList cards;
};

// The normal end of a flow on this screen: one routing message that removes the status dialog and
// then the compare screen, both animated. The spaces come from the removal entries in `Shell`.
const std::string kClose = "route| remove dialog| remove compare";

std::string Joined(const Strings& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "|") + line;
  return text;
}

TEST_F(PriceCompareTest, TheLoadShowsTheRangeActiveCountAndPriceThenTheSameCardsListingsByExpiry) {
  auto listed = Model(Location::Market);
  ASSERT_TRUE(listed);
  // The ready player's 3001 has three listings of franchise 6901 to compare with.
  auto withComparables = Model(std::nullopt, [](const Players::Player& card) { return card.id == 3001; });
  ASSERT_TRUE(withComparables);
  Run(presenter->LoadDataAsync(withComparables, nullptr, 10));
  const auto& content = *withComparables->content;
  // Checked with an assertion because the lines below index the first four calls.
  ASSERT_GE(view->calls.size(), 4u);
  EXPECT_EQ(view->calls[0], "min/max " + std::to_string(content.sellMinValue) + " " + std::to_string(content.sellMaxValue));
  EXPECT_EQ(view->calls[1], "count 2") << "the two active own listings, not the expired ones";
  EXPECT_NE(view->calls[2], "quick sell 0") << "a price row applies to the card";
  EXPECT_EQ(view->calls[3], "data 3");
  EXPECT_TRUE(std::is_sorted(view->expiries.begin(), view->expiries.end())) << "soonest expiry first";
  const auto calls = MarketCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "POST api/v3/market/players/filter {\"baseId\":3001,\"limit\":10}");
  EXPECT_EQ(presenter->marketStatus(), nullptr);
  // The count is compared with its value just before, so ticks that came during the load don't
  // matter.
  const int before = view->ticks;
  ticker->TickAll(100);
  EXPECT_GT(view->ticks, before) << "the comparables count down once they arrived";

  struct Row {
    const char* name;
    std::function<void()> script;
    Strings calls;
  };
  // The two reads stand on their own. Failed comparables are reported like an empty list, as "no
  // data", and the active count still arrives; failed own listings give "load failed" with no
  // count, yet the three comparables are still shown.
  const std::vector<Row> rows = {
      {"no comparable listing", [&] { Answer("POST", "api/v3/market/players/filter", "[]"); }, {"count 2", "no data"}},
      {"the comparables fail", [&] { Answer("POST", "api/v3/market/players/filter", "{}", 500); }, {"count 2", "no data"}},
      {"the own listings fail", [&] { Answer("GET", "api/v3/market/franchise/players", "{}", 500); }, {"load failed", "data 3"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Nothing cached between the rows: each load asks the server again.
    cache->Delete(MarketPlayerCachedDataSource::GetCacheKey());
    Clear();
    row.script();
    Run(presenter->LoadDataAsync(withComparables, nullptr, 10));
    Strings shown;
    for (const auto& call : view->calls)
      if (call.rfind("min/max", 0) != 0 && call.rfind("quick sell", 0) != 0) shown.push_back(call);
    EXPECT_EQ(shown, row.calls);
  }
}

TEST_F(PriceCompareTest, ListingAPlayerNotListedPostsOnceToastsInCoinsAndClosesBothScreens) {
  auto model = Model(Location::Collection, Plain);
  ASSERT_TRUE(model);
  // No load comes first, so the presenter knows of no listing to withdraw and goes straight to
  // creating one.
  Run(presenter->ReListOnTransferMarketAsync(model, 4000, 7));
  EXPECT_EQ(MarketCalls(), (Strings{"GET api/v3/market/franchise/players",
                                    "POST api/v3/market/players {\"playerId\":" + std::to_string(model->id) + ",\"price\":4000}"}))
      << "the count check's read, then one create; no withdrawal";
  EXPECT_EQ(Joined(shell->events), "toast text Market/Player_Market_Add_Toast {" + model->content->fullName + "} {4,000 SC}|" + kClose);
  // Success is not reported to the view; the toast and the closing screens are the whole answer.
  EXPECT_TRUE(view->calls.empty());
}

TEST_F(PriceCompareTest, RelistingWithdrawsFirstAndAMaximumRefusalLeavesThePlayerUnlistedAndTheScreenOpen) {
  auto model = Model(Location::Market, Plain);
  ASSERT_TRUE(model);
  auto status = StatusOf(model);
  ASSERT_TRUE(status);
  // The relist call takes no listing, so the presenter withdraws the one handed to it in this
  // load. Without the load there would be no DELETE.
  Run(presenter->LoadDataAsync(model, status, 10));
  Clear();
  // Here the relist goes through: the old listing is withdrawn first, the new one is posted last,
  // and both screens close after a single toast. Just the first and last requests are pinned,
  // which leaves room for reads in between.
  Run(presenter->ReListOnTransferMarketAsync(model, 5500, 1));
  const auto calls = MarketCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.front(), "DELETE api/v3/market/players?ids=" + std::to_string(status->marketPlayerId));
  EXPECT_EQ(calls.back(), "POST api/v3/market/players {\"playerId\":" + std::to_string(model->id) + ",\"price\":5500}");
  EXPECT_EQ(Joined(shell->events), "toast text Market/Player_Market_Add_Toast {" + model->content->fullName + "} {5,500 SC}|" + kClose)
      << "one listing toast, no withdrawal toast";

}

TEST_F(PriceCompareTest, ACreateRefusedAtTheMaximumAfterTheWithdrawalLeavesThePlayerUnlistedAndTheScreenOpen) {
  // Four own listings; once one is withdrawn three remain, which is the maximum.
  ServeSettingsWith({{"MaximumMarketPlayerAmount", 3}});
  auto model = Model(Location::Market, Plain);
  ASSERT_TRUE(model);
  auto status = StatusOf(model);
  ASSERT_TRUE(status);
  Run(presenter->LoadDataAsync(model, status, 10));
  Clear();
  Run(presenter->ReListOnTransferMarketAsync(model, 6000, 1));
  ASSERT_FALSE(MarketCalls().empty());
  EXPECT_EQ(MarketCalls().front(), "DELETE api/v3/market/players?ids=" + std::to_string(status->marketPlayerId));
  // The filter address starts with the same text, so this also shows that the comparables were not
  // loaded again.
  for (const auto& call : MarketCalls()) EXPECT_NE(call.rfind("POST api/v3/market/players", 0), 0u) << "refused before it was sent";
  EXPECT_EQ(Joined(shell->events), "toast IMarketPlayerCreateAction.MaximumPlayerAmountReached high text Market/Maximum_Player_Amount_Reached");
  // The refusal comes after the withdrawal, so the view hears of both: the change failed, and the
  // card no longer has a listing. No route is logged, so the screen stays open.
  EXPECT_EQ(view->calls, (Strings{"failed", "status none"}));
  EXPECT_EQ(presenter->marketStatus(), nullptr) << "the old listing is gone";
}

TEST_F(PriceCompareTest, AZeroPriceIsRefusedBeforeAnyQuestionAndARareCardAsksBeforeItIsListed) {
  auto rare = Model(Location::Collection, Asks);
  ASSERT_TRUE(rare) << "the data set holds a card that asks first";
  // A card that would ask is used on purpose: with price 0 the log holds the toast and no alert,
  // so the price is checked before the question.
  Run(presenter->ReListOnTransferMarketAsync(rare, 0, 1));
  EXPECT_EQ(Joined(shell->events), "toast InvalidPrice text Market/Market_Add_Player_Invalid_Price");
  EXPECT_EQ(view->calls, (Strings{"failed"}));
  EXPECT_TRUE(MarketCalls().empty());

  struct Row {
    const char* name;
    std::size_t button;
    std::string events;
    Strings calls;
  };
  const std::string name = rare->content->fullName;
  // Cancelling gives "failed" twice, once from the alert's on-complete action and once from the
  // flow that was turned down. Listing still gives the first, then toasts and closes. Cancel runs
  // first because it leaves the card unlisted, so the second row starts from the same state.
  const std::vector<Row> rows = {
      {"cancel", 0, "alert", {"failed", "failed"}},
      {"list", 1, "alert|toast text Market/Player_Market_Add_Toast {" + name + "} {12,500 SC}|" + kClose, {"failed"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Clear();
    Run(presenter->ReListOnTransferMarketAsync(rare, 12500, 1));
    ASSERT_EQ(shell->alerts.size() > 0, true);
    // Alerts from earlier rows are still in the list, so the last one is this row's.
    auto alert = shell->alerts.back();
    EXPECT_EQ(alert->steps, (Strings{"title PlayerStatus/MarketListConfirm_Title {" + name + "}",
                                     "text PlayerStatus/MarketListConfirm_Message at 36 {" + name + "} {<sprite name=SC> 12,500}",
                                     "button dark blue PlayerStatus/MarketListConfirm_Button_Cancel",
                                     "button green PlayerStatus/MarketListConfirm_Button_List"}));
    EXPECT_TRUE(MarketCalls().empty()) << "nothing sent before the answer";
    alert->Tap(row.button);
    Settle();
    EXPECT_EQ(Joined(shell->events), row.events);
    EXPECT_EQ(view->calls, row.calls) << "the alert's own ending first, then the flow's outcome";
  }
}

TEST_F(PriceCompareTest, DelistToastsAndClosesAListingGoneRemovesOnlyThisScreenAndNotListedSendsNothing) {
  auto listed = Model(Location::Market, Plain);
  ASSERT_TRUE(listed);
  auto status = StatusOf(listed);
  ASSERT_TRUE(status);
  const std::string toast = "toast title PlayerStatus/ToCollection_Toast_Title text PlayerStatus/ToCollection_Toast_Text {" +
                            listed->content->fullName + "}";
  const std::string remove = "DELETE api/v3/market/players?ids=" + std::to_string(status->marketPlayerId);
  struct Row {
    const char* name;
    Players::MarketStatusViewModelPtr status;
    std::function<void()> script;
    Strings requests;
    std::string events;
    Strings calls;
  };
  // The order of the rows matters. The scripted 404 leaves the listing at the server, so the
  // second row can really withdraw it; the last row then loads with no listing, sends nothing, and
  // still toasts and closes. A listing that is gone gives no toast: the compare screen is removed
  // by itself, then the usual closing follows.
  const std::vector<Row> rows = {
      {"gone from the server", status, [&] { Answer("DELETE", "api/v3/market/players", "{}", 404); }, {remove},
       "route| remove compare|" + kClose, {"failed"}},
      {"withdrawn", status, [] {}, {remove}, toast + "|" + kClose, {}},
      {"not listed", nullptr, [] {}, {}, toast + "|" + kClose, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row loads again to set the presenter's stored listing, and null clears it. The removal
    // acts on that stored listing and not on the card's location.
    Run(presenter->LoadDataAsync(listed, row.status, 10));
    Clear();
    row.script();
    Run(presenter->RemoveFromTransferMarketAsync(listed));
    Strings requests;
    for (const auto& call : MarketCalls())
      if (call.rfind("DELETE", 0) == 0) requests.push_back(call);
    EXPECT_EQ(requests, row.requests);
    EXPECT_EQ(Joined(shell->events), row.events);
    // A listing gone is also checked for a sale, whose message recounts the listings: not this case's.
    Strings calls;
    for (const auto& call : view->calls)
      if (call.rfind("count", 0) != 0) calls.push_back(call);
    EXPECT_EQ(calls, row.calls);
  }
  EXPECT_EQ(presenter->marketStatus(), nullptr);
}

TEST_F(PriceCompareTest, AQuickSellWithdrawsFirstAndRoutesTheRewardWithTheOriginThenCloses) {
  auto rare = Model(Location::Market, Asks);
  auto plain = Model(Location::Market, Plain);
  ASSERT_TRUE(rare && plain) << "the data set lists a card that asks first and one that does not";
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // The value itself is not read here. The test checks later that this same dictionary object
  // comes out with the reward.
  context->Set("origin", Orvex::Core::Value(std::int64_t{5}));

  // Cancelled: the listing stays withdrawn, the screen open, nothing sold.
  auto rareStatus = StatusOf(rare);
  ASSERT_TRUE(rareStatus);
  Run(presenter->LoadDataAsync(rare, rareStatus, 10));
  Clear();
  // The withdrawal goes out before the question is asked, so cancelling can't bring the listing
  // back. That is why the DELETE is expected while the alert is still unanswered.
  Run(presenter->QuickSellPlayerAsync(rare, context));
  EXPECT_EQ(MarketCalls(), (Strings{"DELETE api/v3/market/players?ids=" + std::to_string(rareStatus->marketPlayerId)}));
  ASSERT_EQ(shell->alerts.size(), 1u);
  EXPECT_EQ(shell->alerts[0]->steps,
            (Strings{"title PlayerStatus/QuickSellConfirm_Title {" + rare->content->fullName + "}",
                     "text PlayerStatus/QuickSellConfirm_Message at 36 {" + rare->content->fullName + "} {" +
                         std::to_string(rare->primaryRating()) + "}",
                     "button dark blue PlayerStatus/QuickSellConfirm_Cancel", "button green PlayerStatus/QuickSellConfirm_Sell"}));
  shell->alerts[0]->Tap(0);
  Settle();
  EXPECT_EQ(Joined(shell->events), "alert");
  EXPECT_EQ(presenter->marketStatus(), nullptr);
  // Looks through all recorded requests and not just the market ones, since a sale could go to
  // another address.
  for (const auto& call : Calls()) EXPECT_EQ(call.find("sell"), std::string::npos) << call;

  // A plain card sells at once after its withdrawal.
  auto plainStatus = StatusOf(plain);
  ASSERT_TRUE(plainStatus);
  // The presenter is used again, and this load replaces its stored state with the plain card's
  // listing.
  Run(presenter->LoadDataAsync(plain, plainStatus, 10));
  Clear();
  Run(presenter->QuickSellPlayerAsync(plain, context));
  const auto calls = MarketCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "DELETE api/v3/market/players?ids=" + std::to_string(plainStatus->marketPlayerId));
  // The reward is routed before the screens are removed, and a sale shows no toast.
  EXPECT_EQ(Joined(shell->events), "reward|" + kClose);
  ASSERT_EQ(shell->rewards.size(), 1u);
  const auto& reward = shell->rewards[0];
  // Compares pointers, so the presenter has to pass on the same dictionary and not a copy.
  EXPECT_EQ(reward.context, context) << "the origin goes on to the balance animation";
  ASSERT_TRUE(reward.entityReferences && reward.entityReferences->size() == 1u);
  const auto& reference = reward.entityReferences->front();
  EXPECT_EQ(reference->id, 0);
  EXPECT_TRUE(reference->entity);
  EXPECT_FALSE(reference->behaviour);
  EXPECT_TRUE(view->calls.empty());
}

TEST_F(PriceCompareTest, WhileBoundASaleRecountsEveryListingAndAModifiedPlayerReloadsWithTheStoredListing) {
  auto listed = Model(Location::Market, Plain);
  ASSERT_TRUE(listed);
  auto status = StatusOf(listed);
  // The limit of 7 differs from the 10 used elsewhere, so the reload further down can be seen to
  // reuse it.
  Run(presenter->LoadDataAsync(listed, status, 7));
  Clear();
  Orvex::Core::MessageBus::Default()->Publish(PlayersSoldMessage{});
  Settle();
  // A recount after a sale takes in expired listings, unlike the load, which reports just the
  // active ones: 4 here against 2 there for the same data.
  EXPECT_EQ(view->calls, (Strings{"count 4"})) << "two active and two expired";
  Clear();
  Answer("GET", "api/v3/market/franchise/players", "{}", 500);
  // The cached listings have to go, or the recount could be answered from them and the scripted
  // error would not be reached.
  cache->Delete(MarketPlayerCachedDataSource::GetCacheKey());
  Orvex::Core::MessageBus::Default()->Publish(PlayersSoldMessage{});
  Settle();
  EXPECT_EQ(view->calls, (Strings{"count 0"}));

  Clear();
  Players::UserPlayerModifiedMessage modified;
  // Card 999 is not the one shown, and the mapper gives it no content. Its base id 3001 is enough
  // for the reload, as the filter request below shows.
  modified.userPlayer = Card(999, Location::Collection);
  modified.userPlayer->baseId = 3001;
  Orvex::Core::MessageBus::Default()->Publish(modified);
  Settle();
  ASSERT_FALSE(view->calls.empty());
  EXPECT_EQ(view->calls.front(), "player 999") << "any owned player replaces the one shown, then its load comes in";
  // The modified message carries no listing, so the reload passes on the one from the first load,
  // even though the card has changed.
  EXPECT_EQ(presenter->marketStatus(), status) << "the stored listing passed on";
  const auto calls = MarketCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "POST api/v3/market/players/filter {\"baseId\":3001,\"limit\":7}");

  // `TearDown` unbinds once more, so a second `Unbind` must do no harm.
  presenter->Unbind();
  Clear();
  Orvex::Core::MessageBus::Default()->Publish(PlayersSoldMessage{});
  Settle();
  EXPECT_TRUE(view->calls.empty());
  EXPECT_TRUE(MarketCalls().empty()) << "unbound: no longer subscribed";
}

// The status dialog's view as its presenter reports to it.
class DialogRecorder final : public UIViewController::View, public Players::IPlayerStatusDialogView {
 public:
  // Logs the market status and the outcome calls. The other view methods are left empty so they
  // can't disturb the exact comparisons.
  Strings calls;
  void SetPlayer(UserPlayerViewModelPtr) override {}
  void DidLoadRosterData(UserPlayerViewModelPtr) override {}
  void DidLoadSubstituteData(UserPlayerViewModelPtr) override {}
  void DidLoadMarketData(UserPlayerViewModelPtr, Players::MarketStatusViewModelPtr status, std::int32_t price, std::int32_t) override {
    // The price is logged when there is a listing; without one its value would mean nothing to a
    // test.
    calls.push_back(status ? "listed at " + std::to_string(price) : "not listed");
  }
  void DidLoadQuickSellData(UserPlayerViewModelPtr, std::int64_t) override {}
  void DidLoadMinMaxValue(std::int32_t, std::int32_t) override {}
  void DidChangePlayerStatus() override { calls.push_back("changed"); }
  void DidFailToChangePlayerStatus() override { calls.push_back("failed"); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// The same card moved through the status dialog over the real actions: listed, relisted, withdrawn
// and quick-sold at the stand-in, each closing only the dialog.
TEST_F(PriceCompareTest, TheStatusDialogListsRelistsWithdrawsAndSellsACardAtTheStandIn) {
  auto dialogView = std::make_shared<DialogRecorder>();
  auto dialog = std::make_shared<PlayerStatusDialogPresenter>(
      Orvex::Core::MessageBus::Default(), Get<Players::IQuickSellPlayerAction>(), mapper, Get<IMarketPlayerGetAllByFranchiseAction>(),
      Get<IMarketPlayerCreateAction>(), Get<IMarketPlayerDeleteAction>(), Get<Orvex::Content::IBaseQuickSellPriceGetAction>(),
      Get<Players::IUserPlayerSubstituteAction>(), std::make_shared<Account::FranchiseSessionVariable>(), currencies);
  // The bound view is not the one on the shell's dialog screen. The removals below are still
  // logged as " remove dialog", so the presenter finds the screen by the kind of view and not by
  // this object.
  dialog->Bind(dialogView);
  auto card = Model(Location::Collection, Plain);
  ASSERT_TRUE(card);
  const std::string post = "POST api/v3/market/players {\"playerId\":" + std::to_string(card->id) + ",\"price\":";
  // The dialog removes itself and leaves the compare screen alone, unlike `kClose`.
  const std::string closeDialog = "route| remove dialog";

  Run(dialog->ReListOnTransferMarketAsync(card, 4000, 1));
  EXPECT_EQ(MarketCalls(), (Strings{"GET api/v3/market/franchise/players", post + "4000}"})) << "nothing to withdraw";
  EXPECT_EQ(dialogView->calls, (Strings{"changed"}));
  EXPECT_EQ(Joined(shell->events), "toast text Market/Player_Market_Add_Toast {" + card->content->fullName + "} {4,000 SC}|" + closeDialog);

  // Opened again on the listed card: the relist withdraws the loaded listing, then lists anew.
  auto listed = std::make_shared<Players::UserPlayerViewModel>(Location::Market, true);
  listed->id = card->id;
  listed->baseId = card->baseId;
  listed->content = card->content;
  // Read before the relist, because it holds the id of the listing made at 4000, the one that has
  // to be withdrawn.
  const auto status = StatusOf(listed);
  ASSERT_TRUE(status);
  Run(dialog->LoadDataAsync(listed));
  EXPECT_EQ(dialogView->calls.back(), "listed at 4000");
  Clear();
  dialogView->calls.clear();
  Run(dialog->ReListOnTransferMarketAsync(listed, 5500, 1));
  auto calls = MarketCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.front(), "DELETE api/v3/market/players?ids=" + std::to_string(status->marketPlayerId));
  EXPECT_EQ(calls.back(), post + "5500}");
  EXPECT_EQ(dialogView->calls, (Strings{"changed"}));
  EXPECT_EQ(Joined(shell->events), "toast text Market/Player_Market_Add_Toast {" + card->content->fullName + "} {5,500 SC}|" + closeDialog);

  // Withdrawn from a dialog that loaded the new listing.
  const auto relisted = StatusOf(listed);
  ASSERT_TRUE(relisted);
  Run(dialog->LoadDataAsync(listed));
  Clear();
  dialogView->calls.clear();
  Run(dialog->RemoveFromTransferMarketAsync(listed));
  EXPECT_EQ(MarketCalls(), (Strings{"DELETE api/v3/market/players?ids=" + std::to_string(relisted->marketPlayerId)}));
  EXPECT_EQ(dialogView->calls, (Strings{"changed"}));
  EXPECT_EQ(Joined(shell->events),
            "toast title PlayerStatus/ToCollection_Toast_Title text PlayerStatus/ToCollection_Toast_Text {" + card->content->fullName + "}|" +
                closeDialog);
  // Comes after the requests have been compared, since this lookup may send one of its own.
  EXPECT_EQ(StatusOf(listed), nullptr) << "no listing left at the server";

  // Back in the collection, sold: the reward without a context, then the dialog closes.
  Clear();
  dialogView->calls.clear();
  // Uses the first model, whose location is the collection again in fact. The dialog is not
  // reloaded, so the missing DELETE also shows that it let go of the listing it withdrew.
  Run(dialog->QuickSellPlayerAsync(card, nullptr));
  for (const auto& line : MarketCalls()) EXPECT_NE(line.rfind("DELETE", 0), 0u) << "nothing left to withdraw";
  EXPECT_EQ(Joined(shell->events), "reward|" + closeDialog);
  // The whole test sold one card, so one reward is expected; the earlier listings and the
  // withdrawal routed none.
  ASSERT_EQ(shell->rewards.size(), 1u);
  EXPECT_EQ(shell->rewards[0].context, nullptr);
  // `TearDown` knows just the fixture's presenter, so this one has to be taken off the shared bus
  // here.
  dialog->Unbind();
}

}  // namespace
}  // namespace VNT::Market
