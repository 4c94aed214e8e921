/*
 * Drives a product button through taps, balance changes and rebinding, and checks what it shows
 * and what it sends out. A tap ends in a toast, a shortfall message, a confirmation alert or a
 * purchase; the message bus carries the first three to recorders, and the purchase arrives through
 * onBuyProduct. Toasts and alerts carry builders, which the tests run against recording views to
 * read the text they would write. The fixture needs currencies first, then products and balances
 * that refer to them, and the button last, since it reads them when its object is activated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/text/TextFormat.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/OrvexProductButton.h"
#include "framework/economy/presentation/OrvexProductPurchaseActionsView.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IAlertView.h"
#include "framework/ui/contracts/IToastView.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using Presentation::AlertViewButtonColor;
using Presentation::DisplayAlertMessage;
using Presentation::DisplayToastMessage;
constexpr std::int64_t kNow = 1'800'000'000;
// The ids differ from one another, so a product, price or currency id used in the wrong place
// shows up in a comparison. A coin purchase is recorded as "500:71", product id before price id.
constexpr std::int64_t kCoins = 1, kVideo = 4, kProduct = 500, kCoinPrice = 71, kVideoPrice = 72;

// Compares localized strings by reference, as "table/entry", so the expected texts do not need an
// entry in the string table.
std::string Key(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }
// Renders each argument through the engine's own formatter and joins them with "|". An empty
// argument list gives an empty string, which is why a title without arguments is logged with "()".
std::string Texts(const std::vector<Engine::FormatArg>& args) {
  std::string out;
  for (const auto& arg : args) out += (out.empty() ? "" : "|") + Engine::Format("{0}", {arg});
  return out;
}

// What a toast's builder writes, as "title:<key>" and "text:<key>(<arguments>)".
class RecordingToastView : public Presentation::IToastView {
 public:
  std::vector<std::string> calls;
  IToastView& SetRawTitle(const std::string& text) override { return Record("rawtitle:" + text); }
  IToastView& SetRawText(const std::string& text) override { return Record("rawtext:" + text); }
  IToastView& SetTitle(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& a) override {
    return Record("title:" + Key(s) + "(" + Texts(a) + ")");
  }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& a) override {
    return Record("text:" + Key(s) + "(" + Texts(a) + ")");
  }
  // Icons are logged by the fact of the call alone, without saying which texture or sprite was
  // passed.
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return Record("icon"); }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return Record("icon"); }
  IToastView& SetAutoDismissAfter(float) override { return Record("dismiss"); }

 private:
  // Returns the view itself, so a builder that chains its calls keeps writing to the same log.
  IToastView& Record(std::string call) {
    calls.push_back(std::move(call));
    return *this;
  }
};

// What an alert's builder writes; its buttons can be pressed and a dismissal finished later.
class RecordingAlertView : public Presentation::IAlertView {
 public:
  std::vector<std::string> calls;
  // Kept in the order the builder adds them, which is the index Press takes: in the spend
  // confirmation, 0 is Cancel and 1 confirms.
  std::vector<ButtonCompletion> buttons;
  std::function<void()> dismissed;  // the completion of the last Dismiss, run when the test says so

  IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>& a) override {
    return Record("title:" + Key(t) + "(" + Texts(a) + ")");
  }
  IAlertView& SetTitle(const std::string& t) override { return Record("title:" + t); }
  IAlertView& SetTapToClose(bool) override { return Record("taptoclose"); }
  // The size is cut to a whole number, so 36.0 is logged as "@36".
  IAlertView& AddText(const Engine::LocalizedString& t, float size, const std::vector<Engine::FormatArg>& a) override {
    return Record("text:" + Key(t) + "@" + std::to_string(static_cast<int>(size)) + "(" + Texts(a) + ")");
  }
  IAlertView& AddText(const std::string& t, float size) override { return Record("text:" + t + "@" + std::to_string(static_cast<int>(size))); }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return Record("image"); }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t,
                            int32_t, bool) override {
    return Record("input");
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title, ButtonCompletion completion) override {
    buttons.push_back(std::move(completion));
    return Record("button:" + std::to_string(static_cast<int>(color)) + ":" + Key(title));
  }
  IAlertView& AddButton(AlertViewButtonColor color, const std::string& title, ButtonCompletion completion) override {
    buttons.push_back(std::move(completion));
    return Record("button:" + std::to_string(static_cast<int>(color)) + ":" + title);
  }
  IAlertView& SetHideCloseButton(bool) override { return Record("hideclose"); }
  IAlertView& SetBackgroundDismissComponent(bool) override { return Record("background"); }
  // Stores the completion instead of running it, which lets a test look at the state between the
  // press and the end of the dismissal.
  void Dismiss(std::function<void()> completion) override {
    calls.push_back("dismiss");
    dismissed = std::move(completion);
  }
  // The calls from here to SetButtonLoading leave no trace in the log, so a comparison of calls
  // says nothing about them.
  void SetOnComplete(std::function<void()>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<UI::UIButton>) override {}
  // An index without a button throws from at(), which fails the test instead of reading past the
  // end. The completion receives a null button, so it has to work from the view alone.
  void Press(std::size_t index) { buttons.at(index)(*this, nullptr); }

 private:
  IAlertView& Record(std::string call) {
    calls.push_back(std::move(call));
    return *this;
  }
};

// Keeps a copy of each message, so its builder can still be run after the tap that sent it has
// returned, and more than once.
template <class TMessage>
struct Recorder : Core::ISubscriber<TMessage> {
  std::vector<TMessage> received;
  void OnMessage(const TMessage& message) override { received.push_back(message); }
};

// With the defaults a currency can be neither bought nor refilled and asks for no confirmation or
// video. Tests name just the rules that differ.
struct CurrencyRules {
  bool isPurchasable = false;
  bool requiresConfirmation = false;
  bool requiresVideo = false;
  std::int64_t replenishmentPerCycle = 0;
  std::int32_t replenishmentCycleDuration = 0;
};

class ProductButtonTest : public UI::Testing::UiComponentFixture {
 protected:
  // The members with initialisers, such as the collections and recorders, already exist when this
  // body runs, so they can be registered and subscribed here.
  ProductButtonTest() {
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    // Only the texts drawn on the button need real entries. Toast and alert texts are compared by
    // their keys and are left out of the table.
    auto currencies = std::make_shared<Engine::StringTable>("Currencies", "en");
    currencies->AddEntry("Watch_Video_Generic", "Watch video");
    currencies->AddEntry("Buy_For", "Buy for {0}");
    Engine::LocalizationSettings::StringDatabase().AddTable(currencies);

    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<ICurrencyViewModelCollection>(currencyCollection);
    container.RegisterSingleton<IProductViewModelCollection>(productCollection);
    container.RegisterSingleton<IUserBalances>(balances);
    // With an offset of zero the server time follows the scoped device clock, so advancing that
    // clock also moves the refill countdowns.
    Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Core::IServerDateTime>(Core::ServerDateTime::Instance());
    auto bus = Core::MessageBus::Default();
    bus->Subscribe(toasts);
    bus->Subscribe(alerts);
    bus->Subscribe(shortfalls);
    canvas = MakeCanvas();
  }
  // The localization settings are global, so they are reset again here to keep this locale and
  // table out of later tests.
  ~ProductButtonTest() override { Engine::LocalizationSettings::Reset(); }

  // Has to run before Price or AddBalance for the same currency, since both look it up in the
  // collection by id. The purchase rules go on the definition and the refill rules on the
  // settings. The format turns 1500 into "1,500 coins".
  void AddCurrency(std::int64_t id, CurrencyRules rules) {
    auto definition = std::make_shared<CurrencyDefinition>();
    definition->id = id;
    definition->format = "{0:N0} coins";
    definition->isPurchasable = rules.isPurchasable;
    definition->requiresConfirmation = rules.requiresConfirmation;
    definition->requiresVideo = rules.requiresVideo;
    definition->repleneshInLocalizedString = Engine::LocalizedString("Currencies", "refill_in");
    auto currency = std::make_shared<CurrencyViewModel>();
    currency->id = id;
    currency->definition = definition;
    currency->settings.replenishmentPerCycle = rules.replenishmentPerCycle;
    currency->settings.replenishmentCycleDuration = rules.replenishmentCycleDuration;
    currencyCollection->Add(id, currency);
  }
  // The product id is fixed, so a test that needs another set of prices clears the product
  // collection first.
  void AddProduct(std::vector<ProductViewModel::PriceViewModel> prices) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = kProduct;
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>(std::move(prices));
    productCollection->Add(kProduct, product);
  }
  // The parameters are id, currency, amount, while the record is filled as id, amount, currency;
  // mind the order when adding a field.
  ProductViewModel::PriceViewModel Price(std::int64_t id, std::int64_t currencyId, std::int64_t amount) {
    return {id, amount, currencyCollection->GetByIdentifier(currencyId)};
  }
  // Without a cycle start the balance has no replenishment record. With one, the cycle ends at the
  // start plus the currency's replenishmentCycleDuration.
  BalanceViewModelPtr AddBalance(std::int64_t currencyId, std::int64_t amount, std::optional<std::int64_t> cycleStart = {}) {
    auto balance = std::make_shared<BalanceViewModel>(100 + currencyId, currencyCollection->GetByIdentifier(currencyId));
    balance->amount = amount;
    if (cycleStart) balance->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>(
                        BalanceViewModel::ReplenishmentViewModel{7, *cycleStart});
    balances->AddOrUpdateBalance(balance);
    return balance;
  }
  std::shared_ptr<OrvexProductButton> MakeButton(std::int64_t currencyId, bool customTitle = false) {
    object = MakeUi("buy", canvas.get());
    // The object stays inactive until the fields are filled in, so the button first wakes with its
    // product, currency, title and toast publisher in place. Activating it earlier would let it
    // read an unset binding.
    object->SetActive(false);
    auto button = object->AddComponent<OrvexProductButton>();
    title = MakeUi("title", object.get())->AddComponent<UI::UITextView>();
    publisher = object->AddComponent<UI::OrvexButtonNonInteractableToastPublisher>();
    button->_hasTitle = true;
    // The button gets raw pointers to the title and the publisher; the fixture's members keep both
    // alive. A second call replaces those members, so only the latest button can be inspected
    // through them.
    button->_titleTextView = title.get();
    button->nonInteractableToastPublisher = publisher.get();
    button->product.identifier = kProduct;
    button->currency.identifier = currencyId;
    button->_notEnoughLocalizedString = Engine::LocalizedString("Currencies", "button_notenough");
    button->_hasCustomTitleFormat = customTitle;
    button->_titleFormatLocalizedString = Engine::LocalizedString("Currencies", "Buy_For");
    // A purchase without a product is logged with id 0 instead of dereferencing null.
    button->onBuyProduct.Add([this](OrvexProductButton::ProductPurchase purchase) {
      bought.push_back(std::to_string(purchase.first ? purchase.first->id : 0) + ":" + std::to_string(purchase.second));
    });
    object->SetActive(true);
    return button;
  }
  // The toast's builder run now (the shell runs it when it shows the toast).
  std::vector<std::string> Shown(const DisplayToastMessage& toast) {
    // A new view for each run keeps the results of two runs apart. A toast without a builder gives
    // an empty list.
    RecordingToastView view;
    if (toast.builder) toast.builder(view);
    return view.calls;
  }
  std::string TitleText() const { return title->text(); }

  // Declared ahead of the other members, so the fixed time is in force while they are built and
  // until they have been destroyed.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<CurrencyViewModelCollection> currencyCollection = std::make_shared<CurrencyViewModelCollection>();
  std::shared_ptr<ProductViewModelCollection> productCollection = std::make_shared<ProductViewModelCollection>();
  std::shared_ptr<UserBalances> balances = std::make_shared<UserBalances>();
  std::shared_ptr<Recorder<DisplayToastMessage>> toasts = std::make_shared<Recorder<DisplayToastMessage>>();
  std::shared_ptr<Recorder<DisplayAlertMessage>> alerts = std::make_shared<Recorder<DisplayAlertMessage>>();
  std::shared_ptr<Recorder<NotEnoughCurrencyMessage>> shortfalls = std::make_shared<Recorder<NotEnoughCurrencyMessage>>();
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UI::UITextView> title;
  std::shared_ptr<UI::OrvexButtonNonInteractableToastPublisher> publisher;
  std::vector<std::string> bought;
};

TEST_F(ProductButtonTest, ATapDecidesBetweenShortfallToastAndPurchase) {
  struct Case {
    const char* name;
    bool purchasable;
    std::int64_t balance;
    std::vector<std::string> toast;  // empty: no toast
    bool shortfall;
    bool buys;
  };
  // The toast names what is missing, not the price: 1500 less 320 leaves "1,180 coins". A
  // purchasable currency sends the shortfall message in place of the toast. A balance equal to the
  // price is enough, and being purchasable makes no difference once the player can pay.
  const std::vector<Case> cases = {
      {"short, neither purchasable nor refilling", false, 320,
       {"title:Currencies/toast_notenough_title()", "text:Currencies/toast_notenough_text(1,180 coins)"}, false, false},
      {"short, purchasable", true, 320, {}, true, false},
      {"exactly the price", false, 1500, {}, false, true},
      {"more than the price, purchasable", true, 1501, {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Currency and product are built anew because the purchasable flag changes with the case, and
    // the recorders are emptied so the counts below belong to one tap.
    currencyCollection->Clear();
    productCollection->Clear();
    AddCurrency(kCoins, {.isPurchasable = c.purchasable});
    AddProduct({Price(kCoinPrice, kCoins, 1500)});
    AddBalance(kCoins, c.balance);
    toasts->received.clear();
    shortfalls->received.clear();
    bought.clear();
    auto button = MakeButton(kCoins);
    EXPECT_EQ(TitleText(), "1,500 coins");

    button->onClick.Raise();

    ASSERT_EQ(toasts->received.size(), c.toast.empty() ? 0u : 1u);
    if (!c.toast.empty()) {
      const auto& toast = toasts->received[0];
      EXPECT_EQ(toast.id, std::to_string(object->GetInstanceID()));
      EXPECT_EQ(toast.priority, Presentation::OverlayPriority::Low);
      EXPECT_EQ(Shown(toast), c.toast);
    }
    ASSERT_EQ(shortfalls->received.size(), c.shortfall ? 1u : 0u);
    if (c.shortfall) {
      EXPECT_EQ(shortfalls->received[0].currency.identifier, kCoins);
      EXPECT_EQ(shortfalls->received[0].product.identifier, kProduct);
    }
    EXPECT_EQ(bought, c.buys ? std::vector<std::string>{"500:71"} : std::vector<std::string>{});
    EXPECT_TRUE(alerts->received.empty());
    // Removes this case's button before the next case clears the collections and makes another
    // one.
    Engine::DestroyImmediate(object.get());
  }
}

// The alert's builder is run by hand, and the purchase is expected after the stored dismissal
// completion has run, not at the press.
TEST_F(ProductButtonTest, AConfirmedPurchaseHappensOnlyAfterTheAlertIsGone) {
  AddCurrency(kCoins, {.requiresConfirmation = true});
  AddProduct({Price(kCoinPrice, kCoins, 1500)});
  AddBalance(kCoins, 2000);
  auto button = MakeButton(kCoins);

  // The cancelled round comes first on purpose of the check: bought is not emptied between rounds,
  // and it stays empty only because cancelling buys nothing. The same button serves both rounds,
  // so a cancelled alert must not block the next tap.
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    alerts->received.clear();
    button->onClick.Raise();
    ASSERT_EQ(alerts->received.size(), 1u);
    const auto& alert = alerts->received[0];
    EXPECT_EQ(alert.id, std::to_string(object->GetInstanceID()));
    EXPECT_EQ(alert.priority, Presentation::OverlayPriority::Low);
    EXPECT_TRUE(alert.shouldRespondToBackButton);
    RecordingAlertView view;
    alert.builder(view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"title:Generic/alert_spendconfirm_title()",
                                                    "text:Generic/alert_spendconfirm_text@36(1,500 coins)",
                                                    "button:4:Buttons/Cancel", "button:1:1,500 coins"}));
    EXPECT_TRUE(bought.empty()) << "nothing before the player answers";
    view.Press(confirm ? 1 : 0);
    EXPECT_EQ(view.calls.back(), "dismiss");
    EXPECT_TRUE(bought.empty()) << "nothing while the alert is still leaving";
    // Cancelling may pass no completion at all, and calling an empty std::function would throw.
    if (view.dismissed) view.dismissed();
    EXPECT_EQ(bought, confirm ? std::vector<std::string>{"500:71"} : std::vector<std::string>{});
  }
  EXPECT_TRUE(toasts->received.empty());
}

TEST_F(ProductButtonTest, ARefillingCurrencyExplainsWhenItRefillsAsTheToastShows) {
  // The cycle ends 90,061 s from now: one day, one hour, one minute and one second.
  AddCurrency(kCoins, {.replenishmentPerCycle = 1, .replenishmentCycleDuration = 100000});
  AddProduct({Price(kCoinPrice, kCoins, 1500)});
  // The cycle started 9,939 s ago and lasts 100,000 s, which leaves 90,061 s. The countdown shows
  // hours within the day, so the full day does not appear and the text reads 01:01:01.
  AddBalance(kCoins, 320, kNow - 100000 + 90061);
  auto button = MakeButton(kCoins);

  button->onClick.Raise();
  ASSERT_EQ(toasts->received.size(), 1u);
  EXPECT_EQ(Shown(toasts->received[0]),
            std::vector<std::string>{"text:Currencies/refill_in(<sprite name=\"TIM\" tint=1>01:01:01)"});
  // The same stored toast is built a second time after 61 s: 90,000 s remain, shown as 01:00:00.
  // The text is therefore worked out when the builder runs, not when the message is sent.
  clock.AdvanceSeconds(61);
  EXPECT_EQ(Shown(toasts->received[0]),
            std::vector<std::string>{"text:Currencies/refill_in(<sprite name=\"TIM\" tint=1>01:00:00)"});
  // The inactive-button toast says the same.
  EXPECT_EQ(Key(publisher->_nonInteractableLocalizedString), "Currencies/refill_in");
  ASSERT_TRUE(publisher->_nonInteractableArguments);
  // The publisher holds a function for its arguments, so this call also reads the time as it is
  // now.
  EXPECT_EQ(Texts(publisher->_nonInteractableArguments()), "<sprite name=\"TIM\" tint=1>01:00:00");
  // 26 hours are one day and two hours, of which the countdown shows the two hours.
  EXPECT_EQ(ReplenishmentCountdownText(26 * 3600), "<sprite name=\"TIM\" tint=1>02:00:00");
}

TEST_F(ProductButtonTest, AVideoButtonIsInteractableExactlyWhileItsBalanceIsAboveZeroAndKeepsItsTitle) {
  AddCurrency(kCoins, {});
  AddCurrency(kVideo, {.requiresVideo = true, .replenishmentPerCycle = 1, .replenishmentCycleDuration = 3600});
  AddProduct({Price(kCoinPrice, kCoins, 1500), Price(kVideoPrice, kVideo, 1)});
  AddBalance(kCoins, 5000);
  // The cycle began 600 s ago and lasts 3,600 s, so 3,000 s remain, which is the 00:50:00 expected
  // below.
  AddBalance(kVideo, 0, kNow - 600);
  auto button = MakeButton(kVideo);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(TitleText(), "Watch video");
  EXPECT_EQ(Key(publisher->_nonInteractableLocalizedString), "Currencies/refill_in");
  EXPECT_EQ(Texts(publisher->_nonInteractableArguments()), "<sprite name=\"TIM\" tint=1>00:50:00");

  // The button hears balance changes itself: going from 0 to 1 enables it and going back disables
  // it, without another SetProduct.
  balances->AddAmount(kVideo, 1, 1);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(TitleText(), "Watch video");
  balances->AddAmount(kVideo, -1, 1);
  EXPECT_FALSE(button->interactable());
  button->onClick.Raise();  // short of a video too
  EXPECT_EQ(toasts->received.size(), 1u);
  EXPECT_TRUE(bought.empty());

  // Rebound to coins: the video balance no longer reaches it.
  button->SetProduct(kProduct, kCoins);
  // The video balance had left the button disabled. It is enabled here so that the video change
  // two lines on would be noticed if it still had an effect.
  button->SetInteractable(true);
  EXPECT_EQ(TitleText(), "1,500 coins");
  balances->AddAmount(kVideo, 0, 1);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(Key(publisher->_nonInteractableLocalizedString), "Currencies/button_notenough");
  // Coins do not refill, so there is no countdown to supply; the plain "not enough" text is used
  // and the argument function left by the video currency is gone.
  EXPECT_FALSE(publisher->_nonInteractableArguments);
  button->onClick.Raise();
  EXPECT_EQ(bought, std::vector<std::string>{"500:71"});
}

TEST_F(ProductButtonTest, ACustomTitleFormatsThePriceIntoItsString) {
  AddCurrency(kCoins, {});
  AddProduct({Price(kCoinPrice, kCoins, 1500)});
  AddBalance(kCoins, 10);
  // The formatted price, "1,500 coins", goes into the {0} of "Buy for {0}". The balance of 10 does
  // not cover it, and the title is the same regardless.
  MakeButton(kCoins, true);
  EXPECT_EQ(TitleText(), "Buy for 1,500 coins");
}

TEST_F(ProductButtonTest, WithoutABalanceOrAPriceInItsCurrencyTheButtonIsInactiveLoggedAndSilent) {
  struct Case {
    const char* name;
    bool balance;
    bool price;
  };
  // Each case takes away one of the two things the button needs. In the second the product has a
  // price, but in the video currency, and the 5000 coins show that the balance is not what is
  // missing.
  for (const Case& c : {Case{"no session balance", false, true}, Case{"no price in the currency", true, false}}) {
    SCOPED_TRACE(c.name);
    currencyCollection->Clear();
    productCollection->Clear();
    AddCurrency(kCoins, {});
    AddCurrency(kVideo, {});
    AddProduct({c.price ? Price(kCoinPrice, kCoins, 1500) : Price(kVideoPrice, kVideo, 1)});
    // An empty list of balances to retain drops those left by the previous case; without this the
    // first case would depend on the order of the table.
    balances->RetainBalances({});
    if (c.balance) AddBalance(kCoins, 5000);
    // The capture has to exist before the button, since the first warning is logged while the
    // button is being set up.
    Engine::ConsoleCapture console;
    auto button = MakeButton(kCoins);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 1u);
    button->onClick.Raise();
    // The count is cumulative: one warning from the setup and one more from the tap, which
    // otherwise does nothing.
    EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 2u);
    EXPECT_TRUE(toasts->received.empty());
    EXPECT_TRUE(alerts->received.empty());
    EXPECT_TRUE(shortfalls->received.empty());
    EXPECT_TRUE(bought.empty());
    Engine::DestroyImmediate(object.get());
  }
}

TEST_F(ProductButtonTest, TheActionsViewHidesItsButtonsAndForwardsTheTrackedProduct) {
  AddCurrency(kCoins, {});
  AddProduct({Price(kCoinPrice, kCoins, 1500)});
  AddBalance(kCoins, 5000);
  auto button = MakeButton(kCoins);
  auto storeObject = MakeUi("store", canvas.get());
  auto store = storeObject->AddComponent<UI::OrvexButton>();
  auto viewObject = MakeUi("actions", canvas.get());
  // The view is held inactive while its buttons are assigned, because activating it is what hides
  // them.
  viewObject->SetActive(false);
  auto actions = viewObject->AddComponent<OrvexProductPurchaseActionsView>();
  actions->currencyButtons.emplace_back();
  actions->currencyButtons.back() = button.get();
  actions->iapButton = store.get();
  viewObject->SetActive(true);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(storeObject->ActiveSelf());

  // The button itself is bound to product 500, yet the callbacks must receive the tracked product
  // 9. Only the price id, 71, comes from the button.
  auto tracked = std::make_shared<ProductViewModel>();
  tracked->id = 9;
  std::vector<std::string> calls;
  actions->Bind(
      tracked, [&](const ProductViewModelPtr& p, std::int64_t priceId) { calls.push_back("virtual:" + std::to_string(p->id) + ":" + std::to_string(priceId)); },
      [&](const ProductViewModelPtr& p) { calls.push_back("iap:" + std::to_string(p->id)); });
  // Brings the button back after the view has hidden it. The store button stays hidden, and its
  // raised click is forwarded all the same.
  object->SetActive(true);
  button->onClick.Raise();
  store->onClick.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"virtual:9:71", "iap:9"}));
}

}  // namespace
}  // namespace Orvex::Economy::Testing
