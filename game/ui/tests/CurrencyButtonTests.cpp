/*
 * Checks what a tap leads to on a BaseButton configured with a currency price: the action at once,
 * a confirmation alert, a toast naming the shortfall, or a route to the not-enough view. The tap
 * reads the balance from the cache and the currency from the view model collection, and the button
 * publishes its answer on the message bus, where one recorder keeps it. Toasts and alerts arrive
 * as builders, which the cases run against small recording views to read their content. A balance
 * has to be cached before the tap, but not before the button is configured.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/buttons/INotEnoughCurrencyView.h"

namespace VNT::UI {
namespace {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::OverlayPriority;

// Shows the first argument only, in the invariant culture so that the machine's settings cannot
// change the result. An empty list gives "-", which keeps a missing argument apart from an empty
// text.
std::string Render(const std::vector<Engine::FormatArg>& args) {
  return args.empty() ? std::string("-") : Engine::Format("{0}", args, Engine::Culture::Invariant());
}
// Gives keys such as "Shop/toast_notenough_title". Comparing keys instead of texts spares these
// cases a locale and a string table.
std::string Key(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }

// Records a built toast: title and text keys and the text's argument.
struct ToastText : Orvex::Presentation::IToastView {
  std::string title, text, argument;
  // Raw texts are dropped, so a toast built from plain strings would leave the fields empty and
  // fail the key comparisons.
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    title = Key(s);
    return *this;
  }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
    text = Key(s);
    argument = Render(args);
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

// An alert whose dismissal completes only when the test says so, as the screen's removal would.
class PendingAlert final : public Engine::Object, public IAlertView {
 public:
  // Buttons stay in the order they were added, which the confirmation case relies on: cancel is at
  // 0 and confirm at 1.
  struct Button {
    AlertViewButtonColor color;
    std::string title;
    ButtonCompletion completion;
  };
  std::string title;
  std::vector<std::string> texts;  // "<key> <size> <argument>"
  std::vector<Button> buttons;
  // Empty until Dismiss is called, and still empty after it if the caller passed no completion, so
  // it is tested before it is run.
  std::function<void()> pendingDismissal;
  // Counts requests to dismiss, not finished dismissals: it is already 1 while the completion
  // still waits.
  int dismissed = 0;

  IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>&) override {
    title = Key(t);
    return *this;
  }
  // Plain strings are stored as they are, so a recorded "Shop/..." key shows that the localized
  // overload was called.
  IAlertView& SetTitle(const std::string& t) override {
    title = t;
    return *this;
  }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    // The cast keeps the size short: std::to_string on the float itself would print 36.000000
    // instead of 36.
    texts.push_back(Key(text) + " " + std::to_string(static_cast<int>(size)) + " " + Render(args));
    return *this;
  }
  IAlertView& AddText(const std::string& text, float) override {
    texts.push_back(text);
    return *this;
  }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t,
                            int32_t, bool) override {
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& t, ButtonCompletion completion) override {
    buttons.push_back({color, Key(t), std::move(completion)});
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const std::string& t, ButtonCompletion completion) override {
    buttons.push_back({color, t, std::move(completion)});
    return *this;
  }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  // Keeps the completion instead of running it, which lets a case look at the moment between the
  // request and its end. A second call would replace the completion kept from the first.
  void Dismiss(std::function<void()> completion) override {
    ++dismissed;
    pendingDismissal = std::move(completion);
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Subscribes to three message types and is also the router that routing requests are played
// against. Toasts and alerts are stored unbuilt.
class Recorder : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                 public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                 public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                 public Orvex::Presentation::IRouter {
 public:
  std::vector<Orvex::Presentation::DisplayToastMessage> toasts;
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  // Holds the view type and parameters of RouteToViewType calls only. The other routing methods
  // leave no trace here.
  std::vector<std::pair<Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>>> routed;

  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override { toasts.push_back(message); }
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override { alerts.push_back(message); }
  // A routing request carries a builder, not a destination, so the recorder passes itself in and
  // notes what the builder asks for. A message without a builder records nothing.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    routed.push_back({type, std::move(parameters)});
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // The task is already completed, so code awaiting it would go straight on.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

class CurrencyButtonTest : public ::testing::Test {
 protected:
  // The same number is the view model's id, its key in the collection, the currency of the cached
  // balance and the id given to ConfigureAsCurrency. They have to agree for a tap to find both
  // currency and balance.
  static constexpr std::int64_t kGold = 1;

  CurrencyButtonTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    // The services go in before the button is added, because its object is not deactivated first
    // as in the BaseButton fixture and the component may wake at once.
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    // The recorder has three ISubscriber bases, so each subscription names the one it means. The
    // cast pointers share ownership with the recorder.
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>>(recorder));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>>(recorder));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>>(recorder));
    gold->id = kGold;
    gold->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    // Amounts are shown through this format, so 20 becomes "20 Gold".
    gold->definition->format = "{0} Gold";
    currencies->Add(kGold, gold);
    object = Engine::GameObject::Create("Buy");
    Engine::RectTransform::GetOrAdd(*object);
    button = object->AddComponent<BaseButton>();
    // The looks are not checked here, so the definitions stay null. The entries are still needed,
    // because restyling to a colour without one throws.
    button->_styles = {{BaseButton::ButtonColor::Gray, nullptr}, {BaseButton::ButtonColor::Green, nullptr}};
    button->_defaultColor = BaseButton::ButtonColor::Green;
  }
  ~CurrencyButtonTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Calls the click handler directly, so no raycast or event system takes part.
  void Tap() {
    Engine::PointerEventData tap;
    button->OnPointerClick(tap);
  }

  // The whole list is stored under one key, so each call replaces the earlier balance instead of
  // adding a second. The lifetime of an hour keeps the entry from expiring during a case.
  void CacheBalance(std::int64_t amount) {
    auto balance = std::make_shared<Orvex::Economy::Balance>(10, kGold);
    balance->amount = amount;
    cache->AddOrUpdate("Balance",
                       std::make_shared<std::vector<Orvex::Economy::BalancePtr>>(std::vector<Orvex::Economy::BalancePtr>{balance}),
                       std::chrono::hours(1));
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies =
      std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModel> gold = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<BaseButton> button;
  // Counts runs of the configured action, raised through the fixture pointer the lambdas capture.
  int actions = 0;
};

// At a price of 120, a balance of 120 is enough and 119 is not. When the balance is short,
// isPurchasable chooses between route and toast and the confirmation flag plays no part. When it
// is enough, the flag chooses between alert and action.
TEST_F(CurrencyButtonTest, TheSpendCheckRoutesToastsConfirmsOrRunsByBalanceAndCurrency) {
  enum class Outcome { Route, Toast, Action, Alert };
  struct Case {
    const char* name;
    bool purchasable;
    bool confirmation;
    std::int64_t balance;
    Outcome outcome;
  };
  const Case cases[] = {
      {"short of a purchasable currency", true, false, 100, Outcome::Route},
      {"short of a plain currency", false, false, 100, Outcome::Toast},
      {"exactly the price", false, false, 120, Outcome::Action},
      {"enough of a confirmed currency", false, true, 150, Outcome::Alert},
      {"short of a confirmed currency", false, true, 100, Outcome::Toast},
      {"short of a purchasable confirmed currency", true, true, 119, Outcome::Route},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder lives through all rows, so without clearing it the counts would add up.
    recorder->toasts.clear();
    recorder->alerts.clear();
    recorder->routed.clear();
    actions = 0;
    // The view model in the collection points to this same definition, so the tap sees the change
    // without adding the currency again.
    gold->definition->isPurchasable = c.purchasable;
    gold->definition->requiresConfirmation = c.confirmation;
    CacheBalance(c.balance);
    // The third row expects one run after three configurations, so configuring again must replace
    // the earlier action, not add to it.
    button->ConfigureAsCurrency(kGold, 120, [this] { ++actions; }, false);
    Tap();

    // All four counts are checked in each row, so a tap that led to two outcomes would fail as
    // well.
    EXPECT_EQ(recorder->routed.size(), c.outcome == Outcome::Route ? 1u : 0u);
    EXPECT_EQ(recorder->toasts.size(), c.outcome == Outcome::Toast ? 1u : 0u);
    EXPECT_EQ(recorder->alerts.size(), c.outcome == Outcome::Alert ? 1u : 0u);
    EXPECT_EQ(actions, c.outcome == Outcome::Action ? 1 : 0);
    // A failed EXPECT does not stop the case, so the list is tested again before its first entry
    // is read.
    if (c.outcome == Outcome::Route && !recorder->routed.empty()) {
      EXPECT_EQ(recorder->routed[0].first, Engine::TypeOf<INotEnoughCurrencyView>());
      const auto& parameters = recorder->routed[0].second;
      ASSERT_TRUE(parameters);
      EXPECT_EQ(parameters->Count(), 1u);
      // Compared as pointers: the route has to pass on the very view model from the collection,
      // not a copy.
      EXPECT_EQ(parameters->At("currency").As<Orvex::Economy::CurrencyViewModelPtr>(), gold);
    }
    if (c.outcome == Outcome::Toast && !recorder->toasts.empty()) {
      const auto& toast = recorder->toasts[0];
      EXPECT_EQ(toast.id, std::to_string(object->GetInstanceID()));
      EXPECT_EQ(toast.priority, OverlayPriority::Low);
      ToastText view;
      toast.builder(view);
      EXPECT_EQ(view.title, "Shop/toast_notenough_title");
      EXPECT_EQ(view.text, "Shop/toast_notenough_text");
      // The price of 120 less the balance of 100 is 20, written through the currency's format.
      EXPECT_EQ(view.argument, "20 Gold") << "the shortfall, not the price";
    }
  }
}

// The first tap's alert is cancelled and the second tap's is confirmed, which also shows that a
// cancel does not keep the next tap from asking again.
TEST_F(CurrencyButtonTest, AConfirmedSpendRunsOnlyOnceTheAlertsDismissalCompletedAndNeverAfterCancel) {
  gold->definition->requiresConfirmation = true;
  CacheBalance(150);
  button->ConfigureAsCurrency(kGold, 120, [this] { ++actions; }, false);

  Tap();
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_EQ(recorder->alerts[0].id, std::to_string(object->GetInstanceID()));
  EXPECT_EQ(recorder->alerts[0].priority, OverlayPriority::High);
  PendingAlert cancelled;
  recorder->alerts[0].builder(cancelled);
  EXPECT_EQ(cancelled.title, "Shop/alert_spendconfirm_title");
  // The text gets size 36 and the formatted price as its argument.
  EXPECT_EQ(cancelled.texts, std::vector<std::string>{"Shop/alert_spendconfirm_text 36 120 Gold"});
  ASSERT_EQ(cancelled.buttons.size(), 2u);
  EXPECT_EQ(cancelled.buttons[0].color, AlertViewButtonColor::DarkBlue);
  EXPECT_EQ(cancelled.buttons[0].title, "Shop/alert_spendconfirm_cancel");
  EXPECT_EQ(cancelled.buttons[1].color, AlertViewButtonColor::Green);
  // The confirm button shows the price as a plain string, so there is no table key here.
  EXPECT_EQ(cancelled.buttons[1].title, "120 Gold");
  cancelled.buttons[0].completion(cancelled, nullptr);
  EXPECT_EQ(cancelled.dismissed, 1);
  // Cancel need not pass a completion. If it does, running it shows that even a finished dismissal
  // spends nothing.
  if (cancelled.pendingDismissal) cancelled.pendingDismissal();
  EXPECT_EQ(actions, 0) << "cancel only dismisses";

  Tap();
  ASSERT_EQ(recorder->alerts.size(), 2u);
  PendingAlert confirmed;
  recorder->alerts[1].builder(confirmed);
  // Confirming hands the action to Dismiss as part of the completion, so the count stays at 0
  // after this call and reaches 1 only when pendingDismissal is run.
  confirmed.buttons[1].completion(confirmed, nullptr);
  EXPECT_EQ(confirmed.dismissed, 1);
  EXPECT_EQ(actions, 0) << "not before the dismissal completed";
  ASSERT_TRUE(confirmed.pendingDismissal);
  confirmed.pendingDismissal();
  EXPECT_EQ(actions, 1);
}

// A missing balance is not a balance of 0: it gives no toast, whereas a cached 0 is short of the
// price and does. One configuration then meets 500 and runs, and meets 50 and shows the toast, so
// no balance may be kept between taps.
TEST_F(CurrencyButtonTest, TheBalanceIsReadAtEachClickAndAMissingOneRunsAndShowsNothing) {
  // Woken and configured before any balance was cached.
  button->ConfigureAsCurrency(kGold, 120, [this] { ++actions; }, false);
  Tap();
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(recorder->toasts.empty());
  EXPECT_TRUE(recorder->alerts.empty());
  EXPECT_TRUE(recorder->routed.empty());

  CacheBalance(500);
  Tap();
  EXPECT_EQ(actions, 1) << "the balances cached after the wake count";

  cache->DeleteAll();  // a restart
  CacheBalance(50);
  Tap();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(recorder->toasts.size(), 1u) << "the new balance, not the one read before";
}

// The check needs both the currency validation and an action. The first tap has neither and the
// second lacks the action, so a balance of 0 goes unnoticed until the third.
TEST_F(CurrencyButtonTest, WithoutActionOrCheckATapChecksNothingAndOtherListenersRun) {
  CacheBalance(0);  // would be short of anything
  int listener = 0;
  // An ordinary click listener counts every tap, and so reaches 3 although the last spend is
  // refused.
  button->onClick.Add([&listener] { ++listener; });

  Tap();  // never configured: validation None
  button->ConfigureAsCurrency(kGold, 120, nullptr, false);
  Tap();  // no action
  EXPECT_EQ(listener, 2);
  EXPECT_TRUE(recorder->toasts.empty());
  EXPECT_TRUE(recorder->routed.empty());

  button->ConfigureAsCurrency(kGold, 120, [this] { ++actions; }, false);
  Tap();
  EXPECT_EQ(listener, 3) << "the check gates only the currency action";
  EXPECT_EQ(recorder->toasts.size(), 1u);
  EXPECT_EQ(actions, 0);
}

TEST_F(CurrencyButtonTest, ConfiguringWithAFormattedAmountWritesThePriceThroughTheTitleFormat) {
  // The fixture's button has no title, so one is wired in before the price is written.
  auto title = Engine::GameObject::Create("Title", object.get());
  Engine::RectTransform::GetOrAdd(*title);
  auto text = title->AddComponent<Orvex::UI::UITextView>();
  button->_titleTextView = text.get();
  button->_hasTitle = true;
  button->ConfigureAsCurrency(kGold, 40, [] {}, true);
  EXPECT_EQ(text->text(), "40 Gold");
  EXPECT_EQ(button->validation(), BaseButton::OnClickValidation::Currency);
  // The amount moves to 75 while the title still reads 40, so a caller passing false has to write
  // the price itself.
  button->ConfigureAsCurrency(kGold, 75, [] {}, false);
  EXPECT_EQ(text->text(), "40 Gold") << "without formatAmount the title stays";
  EXPECT_EQ(button->amount(), 75);
}

}  // namespace
}  // namespace VNT::UI
