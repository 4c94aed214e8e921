// The balance widget over a scripted presenter and ticker: the trail of increases that arrive in one
// frame, direct counts, the "origin" of a balance animation, the refill countdown and the amount
// text; and the refill presenter's one claim per currency at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/components/UISlider.h"
#include "game/shop/presentation/BalanceReplenishmentBarView.h"
#include "game/shop/presentation/BalanceView.h"

namespace VNT::Shop {
namespace {

using Orvex::Economy::BalanceViewModel;
using Orvex::Economy::BalanceViewModelPtr;
using Orvex::Economy::CurrencyViewModel;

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

// Keeps listeners but never ticks by itself. Tests pass a timestamp to Tick, so countdowns do not
// depend on real time, and read the list to see whether a widget has registered or left.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    std::erase(listeners, listener);
  }
};

// Writes seconds as a bare number in all its overloads and ignores the unit options, so the
// expected texts hold whichever overload a widget uses.
class TimeText final : public Orvex::UI::ITimeTextFormatter {
 public:
  std::string FormatSecondsToLocalizedText(int seconds, bool) override { return std::to_string(seconds) + "s"; }
  void UpdateLocalizedStrings() override {}
  std::string FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool, int) override { return std::to_string(seconds) + "s"; }
  std::string FormatSecondsToLocalizedDaysText(int seconds, std::string, bool) override { return std::to_string(seconds) + "s"; }
};

class BalanceViewTest : public Orvex::UI::Testing::UiComponentFixture {
 protected:
  // The presenter, ticker and currencies have member initialisers, so they already exist when this
  // body registers them.
  BalanceViewTest() {
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Economy", "en");
    // {0} takes the amount per cycle and {1} the time left, as in "+2 in 1200s".
    table->AddEntry("Refill", "+{0} in {1}");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IBalancePresenter>(presenter);
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<TimeText>());
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    currency->id = 30;
    currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    currencies->Add(30, currency);

    canvas = MakeCanvas();
    auto container2 = MakeUi("trail container", canvas.get());
    RT(*container2).SetSizeDelta({600, 400});
    auto templ = MakeUi("icon", container2.get());
    templ->AddComponent<Orvex::UI::UIImageView>();
    // The template is only a pattern for the trail's icons, so it stays inactive itself.
    templ->SetActive(false);
    auto host = MakeUi("trail", canvas.get());
    // The trail's host is inactive while its container, template and destination are assigned, so
    // the component first becomes active fully set up.
    host->SetActive(false);
    trail = host->AddComponent<Orvex::UI::TrailTween>();
    trail->_container = &RT(*container2);
    trail->_template = templ->GetComponent<Orvex::UI::UIImageView>().get();
    trail->_destination = &RT(*MakeUi("bar", container2.get()));
    // No start delay and a fixed seed make the trail run the same way each time.
    trail->SetStartDelayRange({0, 0});
    trail->SeedRandom(5);
    host->SetActive(true);
  }
  ~BalanceViewTest() override { Engine::LocalizationSettings::Reset(); }

  // Builds the widget inactive, fills in its references and then activates it, because activation
  // is when it binds its presenter and requests currency 30. Without a trail the reference stays
  // empty. The object, amount and refill members point to the latest widget, so a test that makes
  // several must destroy each before the next.
  std::shared_ptr<BalanceView> MakeView(bool withTrail) {
    object = MakeUi("Balance", canvas.get());
    object->SetActive(false);
    auto view = object->AddComponent<BalanceView>();
    amount = MakeUi("amount", object.get())->AddComponent<Orvex::UI::UITextView>();
    refill = MakeUi("refill", object.get());
    refillText = MakeUi("refill text", refill.get())->AddComponent<Orvex::UI::UITextView>();
    view->_amountTextView = amount.get();
    view->_replenishmentContainer = refill.get();
    view->_replenishmentDurationText = refillText.get();
    view->_localizationFormat = Engine::LocalizedString("Economy", "Refill");
    view->_currency.identifier = 30;
    if (withTrail) view->_trailTween = trail.get();
    object->SetActive(true);
    // Both events go into one list, so tests can check their order as well as their number.
    view->onAnimationStarted.Add([this] { events.push_back("started"); });
    view->onAnimationFinished.Add([this] { events.push_back("finished"); });
    return view;
  }

  // Uses the shared currency, so refill settings changed later in a test also apply to models made
  // earlier.
  BalanceViewModelPtr Balance(std::int64_t value) {
    auto balance = std::make_shared<BalanceViewModel>(1, currency);
    balance->amount = value;
    return balance;
  }

  std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<CurrencyViewModel> currency = std::make_shared<CurrencyViewModel>();
  std::shared_ptr<Engine::GameObject> canvas, object, refill;
  std::shared_ptr<Orvex::UI::TrailTween> trail;
  std::shared_ptr<Orvex::UI::UITextView> amount, refillText;
  std::vector<std::string> events, texts;
};

TEST_F(BalanceViewTest, IncreasesInOneFrameFlyAsOneTrailCountingFromTheFirstPreviousAmount) {
  auto view = MakeView(true);
  EXPECT_EQ(presenter->loads, (std::vector<std::int64_t>{30}));
  EXPECT_EQ(presenter->bound.get(), static_cast<IBalanceView*>(view.get()));
  // The first balance is written directly, without an animation, and becomes the amount that later
  // increases are measured from.
  view->DidLoadBalance(Balance(200));
  EXPECT_EQ(amount->text(), "200");
  // No frame runs between the two updates, so they join in one queue entry. The steps are 40 (200
  // to 240) and 60 (240 to 300), 100 in all, and the start stays at 200, the amount before the
  // first of them.
  view->DidUpdateBalance(Balance(240), nullptr);
  view->DidUpdateBalance(Balance(300), nullptr);
  EXPECT_EQ(view->queue().amount, 100);
  EXPECT_EQ(view->queue().startAmount, 200);
  EXPECT_TRUE(view->isQueued());
  // The condition below also samples the text each time it is checked. It does so before testing
  // for the end, so the last sample is the text at the moment the animation finished.
  texts.clear();
  ASSERT_TRUE(engine.RunUntil([&] {
    texts.push_back(amount->text());
    return events.size() >= 3 && events.back() == "finished";
  }, 2000));
  EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "finished"})) << "the trail's start, the count's start, the end";
  EXPECT_FALSE(view->isQueued());
  EXPECT_EQ(view->queue().amount, 0);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "300");
  // A count that restarted from 0, or from the size of the increase, would show a number below 200
  // on the way.
  for (const auto& text : texts) EXPECT_GE(std::stoll(text), 200) << "counted up from 200";
}

TEST_F(BalanceViewTest, DecreasesZeroAndViewsWithoutATrailCountDirectlyAndRaiseBothEvents) {
  struct Case {
    const char* name;
    bool withTrail;
    std::int64_t next;
  };
  // Only an increase with a trail at hand is queued. The other three situations count at once and
  // raise "started" a single time, since there is no trail start before it. An unchanged amount
  // still raises both events, so code waiting for the end is not left hanging.
  for (const Case& c : {Case{"decrease", true, 150}, Case{"no change", true, 200}, Case{"no trail", false, 260}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    auto view = MakeView(c.withTrail);
    view->DidLoadBalance(Balance(200));
    view->DidUpdateBalance(Balance(c.next), nullptr);
    EXPECT_FALSE(view->isQueued());
    ASSERT_TRUE(engine.RunUntil([&] { return !events.empty() && events.back() == "finished"; }, 2000));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(amount->text(), std::to_string(c.next));
    // The widget is removed and a frame run before the next case, so an old view cannot add events
    // to the new case's list.
    Engine::DestroyImmediate(object.get());
    engine.RunFrames(1);
  }
}

TEST_F(BalanceViewTest, AnOriginRectangleMovesTheTrailsStart) {
  auto view = MakeView(true);
  view->DidLoadBalance(Balance(10));
  auto origin = MakeUi("origin", canvas.get());
  RT(*origin).SetAnchoredPosition({-120, 80});
  view->DidUpdateBalance(Balance(20), nullptr);
  // Without an origin the trail starts from this default point. The message is sent while the
  // increase is still queued, before any frame runs, so it can still move the start.
  EXPECT_EQ(view->queue().startPosition.x, 540);
  EXPECT_EQ(view->queue().startPosition.y, 960);
  BalanceAnimateMessage message;
  message.context = std::make_shared<Orvex::Core::Dictionary>();
  // The entry holds a shared pointer to the RectTransform itself, not a position; the view works
  // out the screen point from it.
  message.context->Add("origin", Orvex::Core::Value(std::shared_ptr<Engine::RectTransform>(Engine::RectTransform::Of(origin.get())->SharedAs<Engine::RectTransform>())));
  Orvex::Core::MessageBus::Default()->Publish(message);
  // The expected point comes from the trail's own conversion, so the check does not depend on the
  // canvas layout.
  const auto expected = trail->ConvertTransformToAbsoluteScreenCoordinate(RT(*origin));
  EXPECT_EQ(view->queue().startPosition.x, expected.x);
  EXPECT_EQ(view->queue().startPosition.y, expected.y);
}

TEST_F(BalanceViewTest, TheRefillCountdownAndTheAmountTextFollowTheCycleAndCeiling) {
  // The refill settings are in place before the view is made, so it finds a refilling currency and
  // registers with the ticker.
  currency->settings.replenishmentCycleDuration = 1800;
  currency->settings.replenishmentPerCycle = 2;
  currency->settings.replenishmentMaximum = 5;
  auto view = MakeView(false);
  auto balance = Balance(2);
  balance->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>(BalanceViewModel::ReplenishmentViewModel{8, 10'000});
  view->DidLoadBalance(balance);
  // The 5 is the refill ceiling; no cap has been set on this currency.
  EXPECT_EQ(amount->text(), "2/5");
  ASSERT_EQ(ticker->listeners.size(), 1u) << "a refilling currency ticks";

  struct Case {
    std::int64_t amount, tick;
    bool shown;
    std::string text;
  };
  // The cycle runs from 10,000 to 11,800. At 10,600 there are 1200 seconds left. At 12,000 it is
  // over, so a dash replaces the time instead of a negative number. With 5 of 5 nothing refills
  // and the container is hidden, though the cycle is still set.
  for (const Case& c : {Case{2, 10'600, true, "+2 in 1200s"}, Case{2, 12'000, true, "+2 in -"}, Case{5, 10'600, false, ""}}) {
    SCOPED_TRACE(c.tick);
    // The view already holds this model, so the new amount is picked up by the next Tick without
    // another load.
    balance->amount = c.amount;
    // Clears the text so that a case cannot pass on what the previous one wrote.
    refillText->SetText("");
    view->Tick(c.tick);
    EXPECT_EQ(refill->ActiveSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(refillText->text(), c.text);
    }
  }

  // Without a running cycle the refill text is "-"; without a ceiling the amount stands alone.
  balance->replenishment = nullptr;
  // The last case left the amount at the ceiling, where the refill part is hidden, so it goes back
  // below it.
  balance->amount = 2;
  // The update refreshes the refill text by itself; no tick is needed.
  view->DidUpdateBalance(balance, nullptr);
  EXPECT_EQ(refillText->text(), "-");
  currency->settings.replenishmentMaximum = 0;
  view->DidLoadBalance(Balance(2));
  EXPECT_EQ(amount->text(), "2");
  // Destroying the widget must remove its tick listener and unbind its presenter, or both would
  // keep a dead view.
  Engine::DestroyImmediate(object.get());
  engine.RunFrames(1);
  EXPECT_TRUE(ticker->listeners.empty());
  EXPECT_FALSE(presenter->bound);
}

TEST_F(BalanceViewTest, TheRefillBarRunsItsSliderOverTheCycleAndShowsFullAtTheCeiling) {
  currency->settings.replenishmentCycleDuration = 1800;
  currency->settings.replenishmentPerCycle = 2;
  currency->settings.replenishmentMaximum = 5;
  auto balances = std::make_shared<Orvex::Economy::UserBalances>();
  // The bar reads its balance from this collection rather than from a presenter, so the collection
  // is registered and filled before the bar is activated.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Economy::IUserBalances>(balances);
  auto balance = Balance(2);
  balance->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>(BalanceViewModel::ReplenishmentViewModel{8, 10'000});
  balances->AddOrUpdateBalance(balance);

  auto barObject = MakeUi("Bar", canvas.get());
  barObject->SetActive(false);
  auto bar = barObject->AddComponent<BalanceReplenishmentBarView>();
  auto group = barObject->AddComponent<Engine::CanvasGroup>();
  auto slider = MakeUi("Slider", barObject.get())->AddComponent<Orvex::UI::UISlider>();
  auto timer = MakeUi("Timer", barObject.get())->AddComponent<Orvex::UI::UITextView>();
  bar->_currencyDefinition.identifier = 30;
  bar->_canvasGroup = group.get();
  bar->_timerSliderView = slider.get();
  bar->_timerInformationTextView = timer.get();
  barObject->SetActive(true);
  EXPECT_EQ(group->alpha(), 0.0f) << "hidden until it ticks";
  engine.RunFrames(1);
  ASSERT_EQ(ticker->listeners.size(), 1u);

  // The slider works in timestamps: it runs from the cycle's start, 10,000, to its end, 11,800,
  // and the tick is its value. At 10,600 a third of the cycle has passed.
  ticker->listeners[0]->Tick(10'600);
  EXPECT_EQ(slider->minValue(), 10'000);
  EXPECT_EQ(slider->maxValue(), 11'800);
  EXPECT_EQ(slider->value(), 10'600);
  EXPECT_TRUE(group->interactable());

  // A marker text, so the empty text expected below has to be written by the bar.
  timer->SetText("x");
  auto full = Balance(5);
  full->replenishment = balance->replenishment;
  // The change in the collection reaches the bar without a tick. The full balance keeps its
  // running cycle, so the 0 to 1 range with value 1 comes from reaching the ceiling of 5.
  balances->AddOrUpdateBalance(full);
  EXPECT_EQ(slider->minValue(), 0);
  EXPECT_EQ(slider->maxValue(), 1);
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(timer->text(), "");
  // A later tick must not bring back the timestamp range, even though 10,700 still lies inside the
  // cycle.
  ticker->listeners[0]->Tick(10'700);
  EXPECT_EQ(slider->value(), 1) << "the ceiling keeps the bar full";
  Engine::DestroyImmediate(barObject.get());
  // Checked without running a frame, so the bar has to leave the ticker during its destruction.
  EXPECT_TRUE(ticker->listeners.empty());
}

}  // namespace
}  // namespace VNT::Shop
