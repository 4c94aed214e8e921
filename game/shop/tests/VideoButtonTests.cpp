// The video button over the session's balances: the ticket rule with its toasts, the unavailable
// video until the next balance update, the timer reduction's title, SetProduct and the remote pick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "game/shop/presentation/ShopButtons.h"

namespace VNT::Shop {
namespace {

using namespace Orvex::Economy;

// Only the first formatter appends "s". A toast reading "500s" therefore shows which method was
// called, since the limited-units and days versions would give a bare "500".
class TimeText final : public Orvex::UI::ITimeTextFormatter {
 public:
  std::string FormatSecondsToLocalizedText(int seconds, bool) override { return std::to_string(seconds) + "s"; }
  void UpdateLocalizedStrings() override {}
  std::string FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool, int) override { return std::to_string(seconds); }
  std::string FormatSecondsToLocalizedDaysText(int seconds, std::string, bool) override { return std::to_string(seconds); }
};

// Keeps whole messages, including the builder that writes the toast's text. The builder runs only
// when TapToast applies it to a view.
class ToastRecorder : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  std::vector<Orvex::Presentation::DisplayToastMessage> toasts;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override { toasts.push_back(message); }
};

// The toast's text key and its first argument.
struct ToastText : Orvex::Presentation::IToastView {
  std::string text;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
    // An argument follows the key after a space, so "capped" with "500s" becomes "capped 500s",
    // while a key without arguments stands alone, as "novideo" does. The invariant culture keeps
    // the result independent of the machine's locale.
    text = s.TableEntryReference() + (args.empty() ? "" : " " + Engine::Format("{0}", args, Engine::Culture::Invariant()));
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::int32_t product = 0;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Both the name and the requested type must match; any other lookup gets null. The pointer leads
  // to the member itself, so a test changes the configured product by assigning `product`, and the
  // pointer is good only while this object lives.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Video.Product" && type == Engine::TypeOf<std::int32_t>() ? &product : nullptr;
  }
};

class VideoButtonTest : public Orvex::UI::Testing::UiComponentFixture {
 protected:
  static constexpr std::int64_t kTickets = 3;

  VideoButtonTest() {
    // With no offset the server time follows the fixture's device clock, so the refill times in
    // the tests can be worked out from that clock.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IUserBalances>(balances);
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<TimeText>());
    container.RegisterSingleton<ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<IProductViewModelCollection>(products);
    container.RegisterSingleton<Orvex::Content::IConsumableViewModelCollection>(consumables);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    // The default bus outlives the fixture, so the destructor has to take this subscriber off
    // again or it would collect the next test's toasts too.
    Orvex::Core::MessageBus::Default()->Subscribe(toasts);
    tickets->id = kTickets;
    tickets->settings.replenishmentCycleDuration = 600;
    tickets->definition = std::make_shared<CurrencyDefinition>();
    // The brackets make it visible in a title that the text went through the currency's number
    // format.
    tickets->definition->numberFormat = "[{0}]";
    currencies->Add(kTickets, tickets);
    // Ids are derived from the product's id. Product 611 refers to consumable 1611, worth 1800
    // seconds, and has price 6110 without a currency and price 6111 in tickets. The ticket price
    // comes second, so code that simply took the first price would be caught.
    for (auto [id, seconds] : {std::pair<std::int64_t, std::int32_t>{611, 1800}, {612, 3599}}) {
      auto consumable = std::make_shared<Orvex::Content::ConsumableViewModel>();
      consumable->id = id + 1000;
      consumable->value = seconds;
      consumables->Add(consumable->id, consumable);
      auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
      entity->id = consumable->id;
      entity->typeId = 15;
      AddProduct(id, {{id * 10, 1, nullptr}, {id * 10 + 1, 1, tickets}}, {entity});
    }
    // Product 613 has neither a ticket price nor an entity, for the test of the unconfigured
    // button.
    AddProduct(613, {{6130, 1, nullptr}}, {});
  }
  ~VideoButtonTest() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(toasts);
    // The button is switched off while the balances and collections it works with are still alive;
    // the members are destroyed only after this body.
    if (object) object->SetActive(false);
  }

  // Null is never stored for the two lists: a product without entities gets an empty vector, so
  // the tests cover the empty list and not a missing one.
  void AddProduct(std::int64_t id, std::vector<ProductViewModel::PriceViewModel> prices,
                  std::vector<Orvex::Content::EntityReferenceViewModelPtr> entities) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>(std::move(prices));
    product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(std::move(entities));
    products->Add(id, product);
  }

  // The object stays inactive until every field is set, so the button first becomes active with
  // its product, currency and toasts in place. A second call replaces `object` and `title`, so
  // `title` belongs to the button made last.
  std::shared_ptr<BaseVideoButton> Make(std::int64_t productId, bool timerReduction = true) {
    object = MakeUi("Video");
    object->SetActive(false);
    auto button = object->AddComponent<BaseVideoButton>();
    title = MakeUi("Title", object.get())->AddComponent<Orvex::UI::UITextView>();
    button->_titleTextView = title.get();
    button->_hasTitle = true;
    button->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}, {UI::BaseButton::ButtonColor::Green, nullptr}};
    button->_product.identifier = productId;
    button->_currency.identifier = kTickets;
    button->_isTimerReduction = timerReduction;
    button->_cappedToastLocalization = Engine::LocalizedString("Shop", "capped");
    button->_noVideoAvailableToastLocalization = Engine::LocalizedString("Shop", "novideo");
    object->SetActive(true);
    return button;
  }

  // Each call puts a new balance object into the shared collection, and this counts as the balance
  // update the button reacts to. Without `cycling` the replenishment stays unset, so there is no
  // cycle to compute a refill time from.
  void SetTickets(std::int64_t amount, bool cycling = true) {
    auto balance = std::make_shared<BalanceViewModel>(1, tickets);
    balance->amount = amount;
    if (cycling) {
      balance->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>();
      balance->replenishment->cycleStartTimestamp = 1000;
    }
    balances->AddOrUpdateBalance(balance);
  }

  // Earlier toasts are cleared first, so the result belongs to this tap alone. The last toast's
  // builder is run against a ToastText, and "none" means the tap raised no toast.
  std::string TapToast(BaseVideoButton& button) {
    toasts->toasts.clear();
    Engine::PointerEventData tap;
    button.OnPointerClick(tap);
    if (toasts->toasts.empty()) return "none";
    ToastText view;
    toasts->toasts.back().builder(view);
    return view.text;
  }

  // The refill time follows from this clock: a cycle that starts at 1000 and lasts 600 seconds
  // ends at 1600, which leaves 500 seconds at 1100.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1100, Engine::DateTimeKind::Utc)};
  std::shared_ptr<UserBalances> balances = std::make_shared<UserBalances>();
  std::shared_ptr<CurrencyViewModelCollection> currencies = std::make_shared<CurrencyViewModelCollection>();
  std::shared_ptr<ProductViewModelCollection> products = std::make_shared<ProductViewModelCollection>();
  std::shared_ptr<Orvex::Content::ConsumableViewModelCollection> consumables =
      std::make_shared<Orvex::Content::ConsumableViewModelCollection>();
  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::shared_ptr<ToastRecorder> toasts = std::make_shared<ToastRecorder>();
  std::shared_ptr<CurrencyViewModel> tickets = std::make_shared<CurrencyViewModel>();
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Orvex::UI::UITextView> title;
};

TEST_F(VideoButtonTest, TicketsDecideInteractabilityAndAnEmptyBalanceExplainsTheRefillAtTheTap) {
  auto button = Make(611);
  struct Case {
    std::int64_t tickets;
    bool interactable;
  };
  // The order matters: the same button goes from tickets to none and back, so the last case shows
  // that it recovers after an empty balance.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(c.tickets);
    SetTickets(c.tickets);
    EXPECT_EQ(button->interactable(), c.interactable);
  }
  SetTickets(0);
  EXPECT_EQ(TapToast(*button), "capped 500s");
  // The clock now stands at 1300, and 1600 - 1300 leaves 300 seconds. No balance update happens in
  // between, so a time stored with the balance would still read 500.
  clock.AdvanceSeconds(200);
  EXPECT_EQ(TapToast(*button), "capped 300s") << "the time is computed at the tap";
  // The balance is still zero here, so asking for true must leave the button off.
  button->SetInteractable(true);
  EXPECT_FALSE(button->interactable()) << "every write goes through the ticket rule";
}

TEST_F(VideoButtonTest, AnUnavailableVideoSwitchesItOffAtTheFramesEndUntilTheNextBalanceUpdate) {
  auto button = Make(611);
  SetTickets(3);
  ASSERT_TRUE(button->interactable());
  // The message alone changes nothing yet; the button has to stay on until the frame has run.
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Ads::VideoAdUnavailableMessage{});
  EXPECT_TRUE(button->interactable()) << "not before the end of the frame";
  engine.RunFrames(1);
  EXPECT_FALSE(button->interactable());
  // Three tickets are still held, so the tap must explain the missing video and not the refill.
  EXPECT_EQ(TapToast(*button), "novideo");
  // The amount drops from 3 to 2, which shows that any update with tickets left brings the button
  // back, not only a gain.
  SetTickets(2);
  EXPECT_TRUE(button->interactable());
}

// Minutes are cut, not rounded: 1800 seconds give 30, and 3599 seconds give 59 although only one
// second is missing from the hour. The minutes become "-59M" and the number format then makes
// "[-59M]".
TEST_F(VideoButtonTest, ATimerReductionTitlesTheWholeMinutesInTheNumberFormatAndPricesInTheTicketCurrency) {
  auto button = Make(611);
  EXPECT_EQ(title->text(), "[-30M]");
  EXPECT_EQ(button->currentPriceData.priceId, 6111) << "the first price in the ticket currency";
  EXPECT_EQ(button->currentPriceData.currency, tickets);
  // The new product is set on an active button, so title, product and price id must all change
  // without switching it off and on.
  button->SetProduct(products->GetByIdentifier(612));
  EXPECT_EQ(title->text(), "[-59M]");
  EXPECT_EQ(button->currentPriceData.product->id, 612);
  EXPECT_EQ(button->currentPriceData.priceId, 6121);
}

// Timer reduction is off for 613, so the missing ticket price is enough to leave it unconfigured.
// Product 614 does have a ticket price, but as a timer reduction it has no entity to take the time
// from.
TEST_F(VideoButtonTest, AProductWithoutATicketPriceOrEntitiesLeavesTheButtonUnconfigured) {
  auto noPrice = Make(613, false);
  EXPECT_FALSE(noPrice->currentPriceData.product);
  AddProduct(614, {{6140, 1, tickets}}, {});
  auto noEntities = Make(614, true);
  EXPECT_FALSE(noEntities->currentPriceData.product);
  EXPECT_EQ(title->text(), "");
  // Product 999 is in no collection and no balance was set, yet the requested value is kept: the
  // ticket rule applies only once a product is resolved.
  auto unknown = Make(999);
  unknown->SetInteractable(true);
  EXPECT_TRUE(unknown->interactable()) << "an unresolved product lets the value through";
}

TEST_F(VideoButtonTest, TheRemoteComponentPointsTheButtonAtTheConfiguredProduct) {
  auto button = Make(611);
  remote->product = 612;
  auto host = MakeUi("Remote");
  // The host is inactive while the button and key are assigned, so the component does not start
  // without them. The remote value is already 612 by then, and one frame runs before the button is
  // checked.
  host->SetActive(false);
  auto component = host->AddComponent<BaseVideoButtonRemoteConfigComponent>();
  component->_button = button.get();
  component->_remoteConfigKey = "Video.Product";
  host->SetActive(true);
  engine.RunFrames(1);
  ASSERT_TRUE(button->currentPriceData.product);
  EXPECT_EQ(button->currentPriceData.product->id, 612);
}

}  // namespace
}  // namespace VNT::Shop
