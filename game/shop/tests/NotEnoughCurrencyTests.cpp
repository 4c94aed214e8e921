// The not-enough-currency screen over a scripted balance presenter and ticker, the server clock
// fixed by the device clock: the body with and without a running refill cycle, its rewrite on
// ticks only, and the store button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "game/shop/presentation/NotEnoughCurrencyView.h"
#include "game/shop/presentation/ShopNavigation.h"

namespace VNT::Shop {
namespace {

using Orvex::Economy::BalanceViewModel;

// Completes each load at once and delivers nothing, so a test decides when a balance arrives by
// calling DidLoadBalance on `bound`. Holding the view also shows later whether the screen has
// unbound itself.
class ScriptedPresenter final : public IBalancePresenter {
 public:
  std::vector<std::int64_t> loads;
  std::shared_ptr<IBalanceView> bound;
  void Bind(std::shared_ptr<IBalanceView> view) override { bound = std::move(view); }
  void Unbind() override { bound.reset(); }
  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override {
    loads.push_back(currencyId);
    return Engine::CompletedTask();
  }
};

// Holds its listeners strongly, so a screen registered here stays alive until it is removed from
// the list.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<Orvex::Core::TimestampTickerUpdateMode> modes;
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode,
                   std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    modes.push_back(mode);
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    std::erase(listeners, listener);
  }
  void Tick(std::int64_t timestamp) {
    // Iterates over a copy, so a listener may remove itself inside its own Tick without
    // invalidating the loop.
    for (auto listener : std::vector(listeners)) listener->Tick(timestamp);
  }
};

// Writes plain seconds so that the expected strings show the time arithmetic directly. The "+icon"
// suffix proves that the caller asked for the icon variant.
class TimeText final : public Orvex::UI::ITimeTextFormatter {
 public:
  std::string FormatSecondsToLocalizedText(int seconds, bool icon) override {
    return std::to_string(seconds) + (icon ? "s+icon" : "s");
  }
  void UpdateLocalizedStrings() override {}
  std::string FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool, int) override { return std::to_string(seconds); }
  std::string FormatSecondsToLocalizedDaysText(int seconds, std::string, bool) override { return std::to_string(seconds); }
};

class StoreRecorder : public Orvex::Core::ISubscriber<DeepLinkToStoreMessage> {
 public:
  std::vector<ShopLocation> locations;
  void OnMessage(const DeepLinkToStoreMessage& message) override { locations.push_back(message.location); }
};

class NotEnoughCurrencyTest : public Orvex::UI::Testing::UiComponentFixture {
 protected:
  NotEnoughCurrencyTest() {
    // Localization settings are static state, so they are cleared here and again in the destructor
    // to keep locales and tables from reaching other tests.
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Shop", "en");
    table->AddEntry("short", "Not enough {0}");
    table->AddEntry("refill", "{0}/{1} back in {2}");
    table->AddEntry("gold", "Gold");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    // With an offset of 0 server time equals device time. The `clock` member is initialised before
    // this body runs, so that time is already pinned at 2000.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IBalancePresenter>(presenter);
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<TimeText>());
    // The bus is the process default, not one of the fixture's own, so the destructor has to
    // unsubscribe the recorder.
    bus->Subscribe(store);
    currency->id = 4;
    currency->settings.replenishmentCycleDuration = 3600;
    currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    // The refill text is expected to show this placement for both {0} and {1}, not the localized
    // name "Gold" that the short text uses.
    currency->definition->placement = "tickets";
    currency->definition->localizedName = Engine::LocalizedString("Shop", "gold");
  }
  ~NotEnoughCurrencyTest() override {
    if (screen) screen->HandleDestroy();  // as the stack does; the ticker lets go of the screen
    bus->Unsubscribe(store);
    Engine::LocalizationSettings::Reset();
  }

  // Builds the screen by hand and takes it through loading. When it returns, the presenter has
  // been bound and asked for the currency, and the screen is registered with the ticker. No
  // balance has been delivered yet, so a test must do that before it looks at the body.
  std::shared_ptr<NotEnoughCurrencyViewController> Open() {
    object = MakeUi("NotEnough");
    // Inactive until the view's fields and the controller's view are set, so that no component
    // wakes half wired.
    object->SetActive(false);
    screen = object->AddComponent<NotEnoughCurrencyViewController>();
    auto view = object->AddComponent<NotEnoughCurrencyView>();
    text = MakeUi("body", object.get())->AddComponent<Orvex::UI::UITextView>();
    storeButton = MakeUi("store", object.get())->AddComponent<Orvex::UI::UIButton>();
    view->_contentText = text.get();
    view->_goToStoreButton = storeButton.get();
    view->_contenWithOutBalanceReplenishmenttLocalizedString = Engine::LocalizedString("Shop", "short");
    view->_contenWithBalanceReplenishmenttLocalizedString = Engine::LocalizedString("Shop", "refill");
    screen->view = view;
    object->SetActive(true);
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("currency", Orvex::Core::Value(currency));
    // The context carries the currency and goes in before ViewDidLoad, so it is there when loading
    // begins.
    screen->SetContext(context);
    screen->ViewDidLoad();
    return screen;
  }

  // Only the presence of `replenishment` separates the two kinds of balance. A cycle that started
  // at 1000 and lasts 3600 seconds ends at 4600.
  std::shared_ptr<BalanceViewModel> Balance(bool cycling) {
    auto balance = std::make_shared<BalanceViewModel>(1, currency);
    if (cycling) {
      balance->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>();
      balance->replenishment->cycleStartTimestamp = 1000;
    }
    return balance;
  }

  // Time stands at 2000 until a test advances it, which keeps the remaining seconds exact.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(2000, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  std::shared_ptr<StoreRecorder> store = std::make_shared<StoreRecorder>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModel> currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<NotEnoughCurrencyViewController> screen;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Orvex::UI::UIButton> storeButton;
};

TEST_F(NotEnoughCurrencyTest, WithoutARunningCycleTheBodyNamesTheCurrencyAndTicksLeaveIt) {
  Open();
  EXPECT_EQ(presenter->loads, std::vector<std::int64_t>{4});
  ASSERT_TRUE(presenter->bound);
  EXPECT_EQ(ticker->modes, std::vector{Orvex::Core::TimestampTickerUpdateMode::MainMenu});
  presenter->bound->DidLoadBalance(Balance(false));
  EXPECT_EQ(text->text(), "Not enough Gold");
  // The balance has no cycle, so the tick must not replace the short text with the refill text.
  ticker->Tick(2001);
  EXPECT_EQ(text->text(), "Not enough Gold");
}

TEST_F(NotEnoughCurrencyTest, ARunningCycleShowsTheRefillTextRewrittenOnTicksOnly) {
  Open();
  presenter->bound->DidLoadBalance(Balance(true));
  // 1000 + 3600 - 2000 leaves 2600 seconds.
  EXPECT_EQ(text->text(), "tickets/tickets back in 2600s+icon");
  // Moves the clock to 2100 without a tick, which separates a rewrite on ticks from one that
  // merely follows the clock.
  clock.AdvanceSeconds(100);
  EXPECT_EQ(text->text(), "tickets/tickets back in 2600s+icon") << "not rewritten between ticks";
  // The tick carries the same 2100 the clock now reads: 1000 + 3600 - 2100 gives 2500.
  ticker->Tick(2100);
  EXPECT_EQ(text->text(), "tickets/tickets back in 2500s+icon");
}

TEST_F(NotEnoughCurrencyTest, TheStoreButtonAsksForGoldBarsAndTheScreenLetsGoOfTickerAndPresenter) {
  Open();
  storeButton->onClick.Raise();
  EXPECT_EQ(store->locations, std::vector{ShopLocation::GoldBars});
  // Destroying the screen must undo both registrations made while it opened. A listener left
  // behind would keep the screen alive through the ticker's strong reference.
  screen->HandleDestroy();
  EXPECT_TRUE(ticker->listeners.empty());
  EXPECT_FALSE(presenter->bound);
  // Clearing the member keeps the fixture's destructor from calling HandleDestroy a second time.
  screen.reset();
}

}  // namespace
}  // namespace VNT::Shop
