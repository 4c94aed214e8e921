// The status dialog's presenter over scripted actions, a recording view, router, alert and toasts:
// the load order and its figures, the quick sell with and without the question, listing (refused
// prices, the maximum reached), the swap and its failures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/market/presentation/PlayerStatusDialogPresenter.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {
namespace {

using Lines = std::vector<std::string>;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::IRouter;
using Players::UserPlayerViewModelPtr;
using Rarity = Orvex::Content::Rarity;

// Builds the card the tests hand to the presenter, and its figures come back in the expectations:
// rating 81 in the price query, 820 and 8200 in the "min/max" line, and the full name "Player 640"
// as a toast's raw title. The defaults matter too: a Normal Gold card is quick sold without a
// question, while the Legend card in the alert test is asked about first.
UserPlayerViewModelPtr Card(std::int64_t id, Rarity rarity = Rarity::Normal, Orvex::Content::Quality quality = Orvex::Content::Quality::Gold) {
  auto model = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Collection, true);
  model->id = id;
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->fullName = "Player " + std::to_string(id);
  content->rarity = rarity;
  content->quality = quality;
  content->ratings = {81, 0, 0, 0};
  content->sellMinValue = 820;
  content->sellMaxValue = 8200;
  model->content = content;
  return model;
}

// Makes the server-side form of a player with nothing but its id set, enough wherever the tests
// compare players by id.
Players::UserPlayerPtr Owned(std::int64_t id) {
  auto owned = std::make_shared<Players::UserPlayer>();
  owned->id = id;
  return owned;
}

// Scriptable action behind the action fakes below: it records what it was asked and answers
// through a replaceable function. The virtual base lets a derived fake share one interface
// subobject with the action interface it also names, so these overrides serve both.
template <class TInput, class TOutput>
class Scripted : public virtual Orvex::Actions::IScriptableActionInputOutput<TInput, TOutput> {
 public:
  std::vector<TInput> inputs;
  // Until a test replaces it, the answer is a default-constructed output, which is a null pointer
  // for the pointer results. The last market tests rely on this: an unscripted create returns
  // null, and the presenter reports that as the maximum reached.
  std::function<TOutput(const TInput&)> answer = [](const TInput&) { return TOutput{}; };
  // Validation passes whatever the input, so a price of 0 or -5 turned down in the listing test is
  // turned down by the presenter, not by the action.
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<TOutput> ProcessAsync(TInput input) override {
    // Recorded before the answer runs, so a call that ends in an exception still counts as sent.
    inputs.push_back(input);
    try {
      return Engine::Task<TOutput>::FromResult(answer(input));
    } catch (...) {
      // A throwing answer becomes a failed task instead of escaping from the call, so the
      // presenter meets the failure where it awaits the result, as with a real asynchronous
      // action.
      return Engine::Task<TOutput>::FromException(std::current_exception());
    }
  }
};

class QuickSell final : public Scripted<Players::QuickSellPlayerInput, Players::QuickSellPlayerResult>, public Players::IQuickSellPlayerAction {};
class Create final : public Scripted<MarketPlayerCreateInput, MarketPlayerPtr>, public IMarketPlayerCreateAction {};
class Delete final : public Scripted<MarketPlayerDeleteInput, MarketPlayerList>, public IMarketPlayerDeleteAction {};
class Price final : public Scripted<Orvex::Content::BaseQuickSellPriceQuery, Orvex::Content::BaseQuickSellPricePtr>,
                    public Orvex::Content::IBaseQuickSellPriceGetAction {};
class Swap final : public Scripted<Players::UserPlayerSubstituteInput, Players::UserPlayerSubstituteOutput>,
                   public Players::IUserPlayerSubstituteAction {};
class Listings final : public IMarketPlayerGetAllByFranchiseAction {
 public:
  // Null until a test assigns it, so a test that loads data sets it first. The list is a shared
  // pointer, so the caller receives the same vector the test holds.
  MarketPlayerList list;
  Engine::Task<MarketPlayerList> ProcessAsync() override { return Engine::Task<MarketPlayerList>::FromResult(list); }
};

class Mapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // The id is all that survives the mapping: the rest is the standard card. That is how a
  // published player 52 turns into the "roster 52" line after a reload.
  UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    return Card(player->id);
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
  UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
};

// Writes each notification as one line of text, so a single comparison of the list checks which
// calls came, in what order and with which figures.
class View final : public Players::IPlayerStatusDialogView {
 public:
  Lines calls;
  // A null player is written as "none" instead of being dereferenced, so an unexpected null shows
  // up as a readable mismatch and not as a crash.
  static std::string Id(const UserPlayerViewModelPtr& p) { return p ? std::to_string(p->id) : "none"; }
  void SetPlayer(UserPlayerViewModelPtr p) override { calls.push_back("player " + Id(p)); }
  void DidLoadRosterData(UserPlayerViewModelPtr p) override { calls.push_back("roster " + Id(p)); }
  void DidLoadSubstituteData(UserPlayerViewModelPtr p) override { calls.push_back("substitute " + Id(p)); }
  void DidLoadMarketData(UserPlayerViewModelPtr p, Players::MarketStatusViewModelPtr status, std::int32_t price, std::int32_t count) override {
    // A missing status is "none" and a state other than Active reads as "expired". For example, an
    // active listing at 12500 among two of the franchise's listings gives "market 11 active 12500
    // 2".
    const std::string state = !status ? "none" : status->state == Players::MarketStatusViewModel::State::Active ? "active" : "expired";
    calls.push_back("market " + Id(p) + " " + state + " " + std::to_string(price) + " " + std::to_string(count));
  }
  void DidLoadQuickSellData(UserPlayerViewModelPtr p, std::int64_t value) override {
    calls.push_back("quick sell " + Id(p) + " " + std::to_string(value));
  }
  void DidLoadMinMaxValue(std::int32_t low, std::int32_t high) override {
    calls.push_back("min/max " + std::to_string(low) + " " + std::to_string(high));
  }
  void DidChangePlayerStatus() override { calls.push_back("changed"); }
  void DidFailToChangePlayerStatus() override { calls.push_back("failed"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// Records the title, texts and buttons the presenter adds and keeps the button callbacks, so a
// test can inspect the question first and then answer it. Setters that record nothing just return
// the alert to keep the call chain going.
class Alert final : public IAlertView {
 public:
  Lines steps;
  std::vector<ButtonCompletion> buttons;
  std::function<void()> onComplete, afterDismiss;
  static std::string Key(const Engine::LocalizedString& text) { return text.TableReference() + "/" + text.TableEntryReference(); }
  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>& args) override {
    // The number of format arguments is noted, not their values; the text lines do the same.
    steps.push_back("title " + Key(title) + " " + std::to_string(args.size()));
    return *this;
  }
  IAlertView& SetTitle(const std::string&) override { return *this; }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    // The size is cut to a whole number, which keeps the line free of decimals: 36.0 is written as
    // "at 36".
    steps.push_back("text " + Key(text) + " at " + std::to_string(static_cast<int>(size)) + " " + std::to_string(args.size()));
    return *this;
  }
  IAlertView& AddText(const std::string&, float) override { return *this; }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t, int32_t,
                            bool) override {
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title, ButtonCompletion completion) override {
    steps.push_back("button " + Key(title) + " " + std::to_string(static_cast<int>(color)));
    // Callbacks are stored in the order the buttons are added, and Tap uses that index: in the
    // quick sell question 0 is cancel and 1 is sell.
    buttons.push_back(std::move(completion));
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor, const std::string&, ButtonCompletion) override { return *this; }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  // As the alert screen: the completion first, then the removal, then its own completion.
  void Dismiss(std::function<void()> completion) override {
    // The ending callback runs inside the button's handler, while the dismissal's own completion
    // is held back until Tap sees the handler return. Running both here would lose the order the
    // presenter meets on screen.
    if (onComplete) onComplete();
    afterDismiss = std::move(completion);
  }
  void SetOnComplete(std::function<void()> completion) override { onComplete = std::move(completion); }
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  void Tap(std::size_t index) {
    buttons.at(index)(*this, nullptr);
    // The stored completion is taken out before it is called, so it runs once and a new Dismiss
    // made from within it is not overwritten. If the handler did not dismiss the alert, there is
    // nothing to run.
    if (auto completion = std::exchange(afterDismiss, nullptr)) completion();
  }
};

// Lives just for the building of one toast message: the Shell lets the message's builder fill it
// in, then copies out the parts the tests compare.
class Toast final : public Orvex::Presentation::IToastView {
 public:
  std::string title, text;
  std::size_t arguments = 0;
  std::string rawTitle;
  IToastView& SetRawTitle(const std::string& t) override {
    rawTitle = t;
    return *this;
  }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    title = s.TableReference() + "/" + s.TableEntryReference();
    return *this;
  }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
    text = s.TableReference() + "/" + s.TableEntryReference();
    arguments = args.size();
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

// The bus's far side: the router, the alert and toast queues and the reward router.
class Shell final : public IRouter,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                    public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  // One shared log for alerts, toasts, rewards and routing, so the tests can check the order
  // between them, such as the reward coming before the dialog closes.
  Lines events;
  std::vector<std::shared_ptr<Alert>> alerts;
  std::vector<Progression::RoutingRewardRequestMessage> rewards;
  std::shared_ptr<Orvex::Core::Dictionary> routed;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The routing message carries a function to run against a router. Running it at once on this
    // object turns the requested routes and closes into events at the moment they are published.
    if (m.builder) m.builder(*this);
  }
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& m) override {
    auto alert = std::make_shared<Alert>();
    m.builder(*alert);
    // The alert is kept and left unanswered, which lets a test verify that nothing was sold while
    // the question is still open.
    alerts.push_back(alert);
    events.push_back("alert");
  }
  // Kept beside the event log because the event line names just two known ids and leaves the raw
  // title out. Both lists gain one entry per toast, so their last entries belong to the same
  // toast.
  Lines toastIds, rawTitles;
  // Flattens a toast to "toast", then a known id, "high", the localized title if there is one, the
  // text and its argument count. The swap gives "toast PlayerStatus/Substitute_Toast_Title
  // PlayerStatus/Substitute_Toast_Text 2": no listed id, normal title and text, two arguments.
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override {
    Toast toast;
    if (m.builder) m.builder(toast);
    toastIds.push_back(m.id);
    rawTitles.push_back(toast.rawTitle);
    std::string line = "toast";
    if (m.id == "InvalidPrice" || m.id == "IMarketPlayerCreateAction.MaximumPlayerAmountReached") line += " " + m.id;
    if (m.priority == Orvex::Presentation::OverlayPriority::High) line += " high";
    if (!toast.title.empty()) line += " " + toast.title;
    line += " " + toast.text + " " + std::to_string(toast.arguments);
    events.push_back(line);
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
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    // Compares type ids, so the log tells whether the substitute selection was the target; the
    // parameters are kept so the test can look at the card passed along.
    events.push_back(type == Engine::TypeOf<Players::IPlayerSubstituteSelectView>() ? "route substitute selection" : "route other");
    routed = std::move(parameters);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool animated, Completion) override {
    // The log holds the fact of the close and whether it was animated. The predicate that picks
    // the view is not run here.
    events.push_back(animated ? "close animated" : "close");
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                        Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// Wires a real presenter and a real message bus to the fakes. GoogleTest builds a new fixture for
// each test, but rows looped over inside one test share the presenter and its state, which is why
// the loops clear the logs themselves.
class StatusPresenterTest : public ::testing::Test {
 protected:
  StatusPresenterTest() {
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // This id has to reach the substitute request: the swap test expects franchise 77 there.
    current->id = 77;
    franchise->SetCurrent(current);
    // The default price row gives the "quick sell 11 350" line; the load test later swaps it for a
    // null row and for an exception.
    price->answer = [](const Orvex::Content::BaseQuickSellPriceQuery&) {
      auto row = std::make_shared<Orvex::Content::BaseQuickSellPrice>();
      row->amount = 350;
      row->currencyId = 1;
      return row;
    };
    presenter = std::make_shared<PlayerStatusDialogPresenter>(bus, quickSell, mapper, listings, create, remove, price, swap, franchise,
                                                              nullptr);
    presenter->Bind(view);
    bus->Subscribe(shell);
  }
  // Unbinding happens while the view, bus and fakes still exist, since members are destroyed after
  // this body has run.
  ~StatusPresenterTest() override { presenter->Unbind(); }

  // The player id ties a listing to the shown card, and the listing's own id is what a withdrawal
  // sends. Expiry is in Unix seconds, so 1000 is long past and 4102444800 lies far ahead.
  static MarketPlayerPtr Listing(std::int64_t id, std::int64_t playerId, std::int32_t at, std::int64_t expiry) {
    auto listing = std::make_shared<MarketPlayer>();
    listing->id = id;
    listing->player = Owned(playerId);
    listing->price = at;
    listing->expirationTimestamp = expiry;
    return listing;
  }

  // Declared first, so it is built before the presenter and destroyed after it; moving it lower
  // would change that order.
  Engine::Testing::EngineHarness engine;  // failures are logged through it
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<QuickSell> quickSell = std::make_shared<QuickSell>();
  std::shared_ptr<Mapper> mapper = std::make_shared<Mapper>();
  std::shared_ptr<Listings> listings = std::make_shared<Listings>();
  std::shared_ptr<Create> create = std::make_shared<Create>();
  std::shared_ptr<Delete> remove = std::make_shared<Delete>();
  std::shared_ptr<Price> price = std::make_shared<Price>();
  std::shared_ptr<Swap> swap = std::make_shared<Swap>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<View> view = std::make_shared<View>();
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  // Declared last, so it goes first at teardown, before this fixture's references to the objects
  // it was given. It is created in the constructor body, once the franchise is set.
  std::shared_ptr<PlayerStatusDialogPresenter> presenter;
};

TEST_F(StatusPresenterTest, TheLoadConfiguresEveryActionInOrderWithTheMarketDataLast) {
  constexpr std::int64_t kFuture = 4102444800;  // 2100
  struct Row {
    const char* name;
    std::vector<MarketPlayerPtr> own;
    // The final line expected from the view. Its price is -1 when no listing belongs to the card,
    // and its count covers all the franchise's listings, not just those of this card.
    const char* market;
  };
  const std::vector<Row> rows = {
      {"no listing of the player", {Listing(1, 500, 900, kFuture), Listing(2, 501, 900, kFuture)}, "market 11 none -1 2"},
      {"an active listing", {Listing(1, 500, 900, kFuture), Listing(3, 11, 12500, kFuture)}, "market 11 active 12500 2"},
      {"an expired listing", {Listing(3, 11, 700, 1000)}, "market 11 expired 700 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    view->calls.clear();
    listings->list = std::make_shared<std::vector<MarketPlayerPtr>>(row.own);
    // The fakes return finished tasks, so the whole load has run when this statement ends and the
    // checks can follow without waiting. The same holds for the other presenter calls in these
    // tests.
    presenter->LoadDataAsync(Card(11, Rarity::Rookie)).Forget();
    EXPECT_EQ(view->calls, (Lines{"roster 11", "substitute 11", "quick sell 11 350", "min/max 820 8200", row.market}));
    // The price query is derived from the card: its rarity, and the first of its four ratings, 81.
    const auto& asked = price->inputs.back();
    EXPECT_EQ(asked.entityType, Orvex::Content::VNTEntityType::Player);
    EXPECT_EQ(asked.rarity, Rarity::Rookie);
    EXPECT_EQ(asked.rating, 81);
  }
  view->calls.clear();
  // A missing price row is not an error: the load carries on and shows a value of 0. Index 2 is
  // the quick sell line, after roster and substitute.
  price->answer = [](const Orvex::Content::BaseQuickSellPriceQuery&) { return Orvex::Content::BaseQuickSellPricePtr{}; };
  presenter->LoadDataAsync(Card(11)).Forget();
  EXPECT_EQ(view->calls.at(2), "quick sell 11 0") << "no price row";
  view->calls.clear();
  price->answer = [](const Orvex::Content::BaseQuickSellPriceQuery&) -> Orvex::Content::BaseQuickSellPricePtr {
    throw Engine::InvalidOperationException("down");
  };
  presenter->LoadDataAsync(Card(11)).Forget();
  // The failure stands alone, with no "roster 11" before it: the price has to be fetched before
  // the view is told anything, or a failed load would leave the dialog half filled.
  EXPECT_EQ(view->calls, (Lines{"load failed"}));
}

TEST_F(StatusPresenterTest, ARareCardAsksBeforeItSellsAndEveryWayOutButSellFails) {
  quickSell->answer = [](const Players::QuickSellPlayerInput& input) {
    Players::QuickSellPlayerResult result;
    result.userPlayer = Owned(input.userPlayerId);
    // The entity sold for is given id 1 so that it can be recognised again inside the reward
    // message.
    result.entity = std::make_shared<Orvex::Content::EntityReference>();
    result.entity->id = 1;
    return result;
  };
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("origin", Orvex::Core::Value(std::int64_t{5}));
  struct Row {
    const char* name;
    std::function<void(Alert&)> answer;
    bool sold;
    // Cancel gives two failures, one from the alert's ending and one from the button's own path.
    // Selling gives just the ending's, and the successful sale adds no call to the view.
    Lines calls;  // the alert's ending always fails, so the busy buttons stop
  };
  const std::vector<Row> rows = {
      {"cancel", [](Alert& alert) { alert.Tap(0); }, false, {"failed", "failed"}},
      {"closed otherwise", [](Alert& alert) { alert.onComplete(); }, false, {"failed"}},
      {"sell", [](Alert& alert) { alert.Tap(1); }, true, {"failed"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    view->calls.clear();
    shell->events.clear();
    quickSell->inputs.clear();
    presenter->QuickSellPlayerAsync(Card(21, Rarity::Legend), context).Forget();
    ASSERT_EQ(shell->alerts.size() > 0, true);
    // Alerts pile up over the rows, so the current question is the last one.
    auto& alert = *shell->alerts.back();
    EXPECT_EQ(alert.steps, (Lines{"title PlayerStatus/QuickSellConfirm_Title 1", "text PlayerStatus/QuickSellConfirm_Message at 36 2",
                                  "button PlayerStatus/QuickSellConfirm_Cancel 4", "button PlayerStatus/QuickSellConfirm_Sell 1"}));
    EXPECT_TRUE(quickSell->inputs.empty()) << "nothing sold before the answer";
    row.answer(alert);
    EXPECT_EQ(view->calls, row.calls);
    if (!row.sold) {
      EXPECT_TRUE(quickSell->inputs.empty());
      continue;
    }
    ASSERT_EQ(quickSell->inputs.size(), 1u);
    EXPECT_EQ(quickSell->inputs[0].userPlayerId, 21);
    // Compares shared pointers, so the sale must receive the very dictionary passed in, not an
    // equal copy.
    EXPECT_EQ(quickSell->inputs[0].context, context);
    EXPECT_EQ(shell->events, (Lines{"alert", "reward", "close animated"}));
    const auto& reward = shell->rewards.back();
    ASSERT_TRUE(reward.entityReferences);
    ASSERT_EQ(reward.entityReferences->size(), 1u);
    const auto& reference = reward.entityReferences->front();
    // The reward wraps the entity from the sale in a new reference: the outer id stays 0 and the
    // entity with id 1 sits inside it.
    EXPECT_EQ(reference->id, 0);
    ASSERT_TRUE(reference->entity);
    EXPECT_EQ(reference->entity->id, 1);
    EXPECT_FALSE(reference->behaviour);
    EXPECT_FALSE(reward.context) << "the origin reaches only the sale";
  }
}

TEST_F(StatusPresenterTest, ANormalGoldCardSellsAtOnceAndAFailedSaleKeepsTheDialog) {
  quickSell->answer = [](const Players::QuickSellPlayerInput& input) {
    Players::QuickSellPlayerResult result;
    result.userPlayer = Owned(input.userPlayerId);
    return result;
  };
  presenter->QuickSellPlayerAsync(Card(22), nullptr).Forget();
  EXPECT_TRUE(shell->alerts.empty());
  EXPECT_EQ(quickSell->inputs.size(), 1u);
  // The sale result has no entity here, yet the reward request is still sent, and before the
  // close.
  EXPECT_EQ(shell->events, (Lines{"reward", "close animated"}));

  shell->events.clear();
  quickSell->answer = [](const Players::QuickSellPlayerInput&) -> Players::QuickSellPlayerResult {
    throw Engine::InvalidOperationException("refused");
  };
  presenter->QuickSellPlayerAsync(Card(22), nullptr).Forget();
  // The view log was not cleared after the first sale, so a single "failed" also proves that the
  // successful sale reported nothing to the view.
  EXPECT_EQ(view->calls, (Lines{"failed"}));
  EXPECT_EQ(shell->events, Lines{}) << "no reward, the dialog stays";
}

TEST_F(StatusPresenterTest, ListingRefusesPricesBelowOneAndReportsTheMaximum) {
  struct Row {
    const char* name;
    std::int64_t price;
    // Decides whether the create action answers with a listing or with null. It has no effect in
    // the rows with prices 0 and -5, where the action is not reached.
    bool listed;
    Lines view, events;
  };
  const std::vector<Row> rows = {
      {"price 0", 0, true, {"failed"}, {"toast InvalidPrice Market/Market_Add_Player_Invalid_Price 0"}},
      {"price -5", -5, true, {"failed"}, {"toast InvalidPrice Market/Market_Add_Player_Invalid_Price 0"}},
      {"price 1500", 1500, true, {"changed"}, {"toast Market/Player_Market_Add_Toast 2", "close animated"}},
      {"maximum reached", 1500, false, {"failed"},
       {"toast IMarketPlayerCreateAction.MaximumPlayerAmountReached high Market/Maximum_Player_Amount_Reached 0"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    view->calls.clear();
    shell->events.clear();
    create->inputs.clear();
    create->answer = [listed = row.listed](const MarketPlayerCreateInput& input) {
      // Null stands for the maximum being reached: the action does not throw, so the presenter has
      // to tell this case from the empty result.
      return listed ? Listing(9, input.playerId, static_cast<std::int32_t>(input.price), 0) : MarketPlayerPtr{};
    };
    // The card is in the collection and no data was loaded, so there is no listing to withdraw and
    // the create is the first request sent.
    presenter->ReListOnTransferMarketAsync(Card(31), row.price, 1).Forget();
    EXPECT_EQ(view->calls, row.view);
    EXPECT_EQ(shell->events, row.events);
    // The limit is 1: prices 0 and -5 must stop before the action, while 1500 must be sent once,
    // unchanged, even in the row that ends in a refusal.
    if (row.price < 1) {
      EXPECT_TRUE(create->inputs.empty());
    } else {
      ASSERT_EQ(create->inputs.size(), 1u);
      EXPECT_EQ(create->inputs[0].playerId, 31);
      EXPECT_EQ(create->inputs[0].price, 1500);
    }
  }
}

TEST_F(StatusPresenterTest, ASwapPostsThePairInTheFranchiseAndFailuresKeepTheDialog) {
  auto player = Card(41);
  // The substitute travels on the card itself. The shown player becomes A (41) and the substitute
  // B (42), and swapping the two would fail the checks on the request.
  player->substituteUserPlayer = Card(42);
  struct Row {
    const char* name;
    std::function<Players::UserPlayerSubstituteOutput(const Players::UserPlayerSubstituteInput&)> answer;
    Lines view, events;
  };
  const std::vector<Row> rows = {
      {"swapped", [](const Players::UserPlayerSubstituteInput& in) { return Players::UserPlayerSubstituteOutput{Owned(in.playerAId), Owned(in.playerBId)}; },
       {"changed"}, {"toast PlayerStatus/Substitute_Toast_Title PlayerStatus/Substitute_Toast_Text 2", "close animated"}},
      {"neither back", [](const Players::UserPlayerSubstituteInput&) { return Players::UserPlayerSubstituteOutput{}; }, {"failed"}, {}},
      {"refused",
       [](const Players::UserPlayerSubstituteInput&) -> Players::UserPlayerSubstituteOutput { throw Engine::InvalidOperationException("no"); },
       {"failed"}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    view->calls.clear();
    shell->events.clear();
    swap->answer = row.answer;
    presenter->SubstituteAsync(player).Forget();
    // The inputs are not cleared between rows, so the last entry is this row's request; it is
    // recorded even where the answer throws.
    const auto& posted = swap->inputs.back();
    EXPECT_EQ(posted.franchiseId, 77);
    EXPECT_EQ(posted.playerAId, 41);
    EXPECT_EQ(posted.playerBId, 42);
    EXPECT_EQ(view->calls, row.view);
    EXPECT_EQ(shell->events, row.events);
  }

  shell->events.clear();
  // A different operation from the swap above: it opens the selection screen with the same card
  // object under "player" and then closes the dialog. The route comes first in the log.
  presenter->SubstitutePlayerAsync(player).Forget();
  EXPECT_EQ(shell->events, (Lines{"route substitute selection", "close animated"}));
  ASSERT_TRUE(shell->routed);
  EXPECT_EQ(shell->routed->At("player").As<UserPlayerViewModelPtr>(), player);
}

TEST_F(StatusPresenterTest, AListingIsWithdrawnOnlyOnTheMarketKeptOnceWithdrawnAndAnyFailureClosesTheDialog) {
  constexpr std::int64_t kFuture = 4102444800;
  const std::string toast = "toast PlayerStatus/ToCollection_Toast_Title PlayerStatus/ToCollection_Toast_Text 1";
  listings->list = std::make_shared<std::vector<MarketPlayerPtr>>(std::vector<MarketPlayerPtr>{Listing(3, 51, 900, kFuture)});
  auto listed = Card(51);
  // Being on the market is read from the card's location as well as from the loaded listings; the
  // second row has the listing but a card still in the collection, and nothing is withdrawn.
  listed->location = Players::UserPlayer::Location::Market;
  remove->answer = [](const MarketPlayerDeleteInput& input) {
    // Rebuilds a listing from the request's first pair, which holds the listing id and then the
    // player id: {3, 51}.
    return std::make_shared<std::vector<MarketPlayerPtr>>(1, Listing(input.at(0).first, input.at(0).second, 900, kFuture));
  };
  // The rows depend on their order, because the presenter keeps what earlier rows loaded. The
  // first must run before any load, and the last reuses the listing the third one loaded and
  // withdrew.
  struct Row {
    const char* name;
    UserPlayerViewModelPtr player;
    bool loaded;
    std::size_t deletes;
  };
  // Nothing loaded, or the card not on the market: there is nothing to withdraw, which succeeds.
  const std::vector<Row> rows = {
      {"nothing loaded", listed, false, 0},
      {"in the collection", Card(51), true, 0},
      {"on the market", listed, true, 1},
      {"again: the withdrawn listing is kept", listed, false, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.loaded) presenter->LoadDataAsync(row.player).Forget();
    // Cleared after the load and before the withdrawal, so the lines written by loading do not mix
    // with the result being checked.
    view->calls.clear();
    shell->events.clear();
    remove->inputs.clear();
    presenter->RemoveFromTransferMarketAsync(row.player).Forget();
    ASSERT_EQ(remove->inputs.size(), row.deletes);
    if (row.deletes) { EXPECT_EQ(remove->inputs[0], (MarketPlayerDeleteInput{{3, 51}})); }
    EXPECT_EQ(view->calls, (Lines{"changed"}));
    EXPECT_EQ(shell->events, (Lines{toast, "close animated"}));
  }

  // A refusal (with its toast) or any other failure of the withdrawal closes the dialog and ends
  // the operation: nothing listed.
  const std::vector<std::function<MarketPlayerList(const MarketPlayerDeleteInput&)>> failures = {
      [](const MarketPlayerDeleteInput&) -> MarketPlayerList { throw Orvex::Core::ApiValidationException("market-notfound"); },
      [](const MarketPlayerDeleteInput&) -> MarketPlayerList { throw Orvex::Core::NotFoundException(); },
  };
  for (const auto& failure : failures) {
    remove->answer = failure;
    view->calls.clear();
    shell->events.clear();
    // The presenter still holds listing 3 from the rows above, so listing again starts with a
    // withdrawal. When that throws, the create must not be sent, or the card would be listed
    // without the old listing being gone.
    presenter->ReListOnTransferMarketAsync(listed, 5000, 1).Forget();
    EXPECT_TRUE(create->inputs.empty());
    ASSERT_FALSE(shell->events.empty());
    // Just the last event is compared, because the validation refusal also shows a toast before
    // the close.
    EXPECT_EQ(shell->events.back(), "close animated");
    EXPECT_EQ(view->calls, (Lines{"failed"}));
  }
}

TEST_F(StatusPresenterTest, ARefusedCreateAfterTheWithdrawalKeepsTheDialogAndTheListingAndAnyModifiedPlayerReloads) {
  constexpr std::int64_t kFuture = 4102444800;
  listings->list = std::make_shared<std::vector<MarketPlayerPtr>>(std::vector<MarketPlayerPtr>{Listing(31, 51, 900, kFuture)});
  auto listed = Card(51);
  listed->location = Players::UserPlayer::Location::Market;
  presenter->LoadDataAsync(listed).Forget();
  // An empty list back from the withdrawal still counts as success, so the create follows. That
  // create is left unscripted and answers null, the maximum reached.
  remove->answer = [](const MarketPlayerDeleteInput&) { return std::make_shared<std::vector<MarketPlayerPtr>>(); };
  view->calls.clear();
  presenter->ReListOnTransferMarketAsync(listed, 5500, 1).Forget();
  ASSERT_EQ(remove->inputs.size(), 1u);
  ASSERT_EQ(create->inputs.size(), 1u);
  EXPECT_EQ(create->inputs[0].price, 5500);
  EXPECT_EQ(view->calls, (Lines{"failed"}));
  // The last event is the toast and not a close, so the dialog stays open when the create is
  // refused, unlike when the withdrawal itself fails.
  EXPECT_EQ(shell->events.back(), "toast IMarketPlayerCreateAction.MaximumPlayerAmountReached high Market/Maximum_Player_Amount_Reached 0");
  presenter->RemoveFromTransferMarketAsync(listed).Forget();
  ASSERT_EQ(remove->inputs.size(), 2u) << "the dialog still holds the withdrawn listing";
  // The second request repeats the pair {31, 51} without a new load, so the presenter did not drop
  // the listing after the first withdrawal.
  EXPECT_EQ(remove->inputs[1], (MarketPlayerDeleteInput{{31, 51}}));

  view->calls.clear();
  Players::UserPlayerModifiedMessage other;
  other.userPlayer = Owned(52);
  bus->Publish(other);
  // Six calls are the five of a full load, from roster to market, followed by the new player being
  // set. The message is not filtered by player id: 52 replaces 51.
  ASSERT_EQ(view->calls.size(), 6u) << "another player's change replaces the one shown too";
  EXPECT_EQ(view->calls.front(), "roster 52");
  EXPECT_EQ(view->calls.back(), "player 52");
}

TEST_F(StatusPresenterTest, MovingToTheCollectionToastsUnderThePlayersIdAndASwapWithoutSubstituteSendsNothing) {
  presenter->MoveToCollectionAsync(Card(640)).Forget();
  EXPECT_EQ(shell->events, (Lines{"toast Market/Player_Market_Remove_Toast 1", "close animated"}));
  // The toast's id is the card's id as text, unlike the fixed ids of the price toasts; it has to
  // be read from this list because the event line omits it.
  EXPECT_EQ(shell->toastIds.back(), "640");
  EXPECT_EQ(shell->rawTitles.back(), "Player 640");
  EXPECT_TRUE(view->calls.empty()) << "no status change reported";

  shell->events.clear();
  // This card has no substitute, so the presenter must stop before the action: the view is told of
  // the failure, and there is neither a toast nor a close.
  presenter->SubstituteAsync(Card(640)).Forget();
  EXPECT_TRUE(swap->inputs.empty());
  EXPECT_EQ(view->calls, (Lines{"failed"}));
  EXPECT_TRUE(shell->events.empty());
}

}  // namespace
}  // namespace VNT::Market
