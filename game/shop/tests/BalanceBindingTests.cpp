// The balance bindings, the refill presenter's one claim per currency, the behaviour canvas-group
// binding and the entity list's scroll-to-end indicator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/services/localization/ITimeSpanFormatter.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/components/UITextView.h"
#include "game/shop/presentation/BalanceBindings.h"
#include "game/shop/presentation/BalancePresenters.h"
#include "game/shop/presentation/EntityPresentationViews.h"

namespace VNT::Shop {
namespace {

using Orvex::Economy::BalanceViewModelPtr;

BalanceViewModelPtr Balance(std::int64_t amount, std::int32_t maxAmount, std::int64_t maximum = 0) {
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = 30;
  currency->settings.maxAmount = maxAmount;
  currency->settings.replenishmentMaximum = maximum;
  currency->settings.replenishmentCycleDuration = 1800;
  currency->settings.replenishmentPerCycle = maximum > 0 ? 1 : 0;
  auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(1, currency);
  balance->amount = amount;
  return balance;
}

// Formats whole seconds as a bare number, so a test can read the computed time straight from the
// text: 1200 becomes "1200s". The TimeSpan and time-remaining overloads return empty results, so a
// binding that switched to one of them would fail the text checks.
class Seconds final : public Orvex::Localization::ITimeSpanFormatter {
 public:
  using Options = Orvex::Localization::TimeSpanFormatOptions;
  void SetDefaultFormatOptions(Options) override {}
  std::string Format(std::int64_t s) override { return std::to_string(s) + "s"; }
  std::string Format(std::int64_t s, Options) override { return Format(s); }
  std::string FormatWithAdditionalOptions(std::int64_t s, Options) override { return Format(s); }
  std::string Format(Engine::TimeSpan) override { return {}; }
  std::string Format(Engine::TimeSpan, Options) override { return {}; }
  std::string FormatWithAdditionalOptions(Engine::TimeSpan, Options) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t, Options) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemainingWithAdditionalOptions(std::int64_t, Options) override { return {}; }
};

class BalanceBindingTest : public ::testing::Test {
 protected:
  // Creates a named object with a RectTransform and returns the requested component on it. The
  // fixture keeps the object itself, so a test may hold just the component.
  template <class T>
  std::shared_ptr<T> Make(const std::string& name) {
    auto object = Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*object);
    objects.push_back(object);
    return object->AddComponent<T>();
  }
  Engine::Testing::EngineHarness engine;
  // Declared after the engine, so it is destroyed first and the objects are released while the
  // harness still exists.
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// One text view serves all three bindings and all cases, so each Bind has to replace what the
// previous one wrote.
TEST_F(BalanceBindingTest, AmountTextsWriteGroupedAmountsAndClampToTheCap) {
  auto text = Make<Orvex::UI::UITextView>("Text");
  struct Case {
    std::int64_t amount;
    std::int32_t cap;
    std::string plain, withCap, cap_;
  };
  // The plain binding shows the amount as it is, even below zero. The capped one limits it to the
  // range 0 to cap first: 64 of 50 gives "50/50" and -3 gives "0/50". A cap of 0 or less means no
  // cap there, while the cap-only binding still prints the number.
  const std::vector<Case> cases{
      {64, 50, "64", "50/50", "50"},
      {1234, 0, "1,234", "1,234", "0"},
      {-3, 50, "-3", "0/50", "50"},
      {7, -5, "7", "7", "-5"},  // a negative cap: the amount alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    const auto balance = Balance(c.amount, c.cap);
    BalanceAmountTextBinding().Bind(text, balance);
    EXPECT_EQ(text->text(), c.plain);
    BalanceAmountWithMaxAmountTextBinding().Bind(text, balance);
    EXPECT_EQ(text->text(), c.withCap);
    BalanceMaxAmountTextBinding().Bind(text, balance);
    EXPECT_EQ(text->text(), c.cap_);
  }
}

TEST_F(BalanceBindingTest, TheSliderTakesTheCapAsItsRangeAndTellsListenersOnlyWhenAsked) {
  auto slider = Make<Orvex::UI::UISlider>("Slider");
  // The starting maximum of 10 lies below the 30 bound next, so the checks pass only if the
  // binding raises the range as well as setting the value.
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  int told = 0;
  slider->onValueChanged.Add([&](float) { ++told; });
  BalanceAmountSliderBinding binding;
  binding.Bind(slider, Balance(30, 50));
  EXPECT_EQ(slider->maxValue(), 50);
  EXPECT_EQ(slider->value(), 30);
  EXPECT_EQ(told, 0);
  // The flag is off by default, which is why the first Bind told nobody. With it on, one Bind must
  // raise exactly one change.
  binding._sendCallback = true;
  binding.Bind(slider, Balance(8, 0));
  EXPECT_EQ(slider->maxValue(), 50) << "without a cap the range stays";
  EXPECT_EQ(slider->value(), 8);
  EXPECT_EQ(told, 1);
}

TEST_F(BalanceBindingTest, TheRefillTimerIsEmptyAtTheCeilingAndFormatsTheTimeLeftBelowIt) {
  // The cycle below starts at 10,000 and lasts 1800 seconds, so it ends at 11,800. With the clock
  // held at 10,600 the time left is 1200 seconds, however long the test takes to run.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(10'600, Engine::DateTimeKind::Utc)};
  // The locale and string tables are reached through static calls and outlive a test, so they are
  // reset before use and again at the end to keep "Next" out of other tests.
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Economy", "en");
  table->AddEntry("Next", "next in {0}");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);

  auto text = Make<Orvex::UI::UITextView>("Timer");
  BalanceReplenishTimerTextBinding binding;
  // The formatter is handed over by hand here, so no container has to be set up.
  binding.Constructor(std::make_shared<Seconds>());
  auto balance = Balance(2, 0, 5);
  balance->replenishment = std::make_shared<Orvex::Economy::BalanceViewModel::ReplenishmentViewModel>(
      Orvex::Economy::BalanceViewModel::ReplenishmentViewModel{8, 10'000});
  binding.Bind(text, balance);
  EXPECT_EQ(text->text(), "1200s");
  // The first Bind had no custom format and wrote the bare time. From here the formatted time
  // fills {0} of the table's entry.
  binding._customFormatLocalizedString = Engine::LocalizedString("Economy", "Next");
  binding.Bind(text, balance);
  EXPECT_EQ(text->text(), "next in 1200s");
  // Amount 5 reaches the ceiling of 5. The cycle and the custom format are still set, so an empty
  // text shows that the ceiling wins over both.
  balance->amount = 5;
  binding.Bind(text, balance);
  EXPECT_EQ(text->text(), "");
  Engine::LocalizationSettings::Reset();
}

// The same view model is given a new id and bound again, so the group has to follow the id at each
// Bind. The matching id 7 comes first, and the later cases prove that the alpha also drops back to
// 0, for the id 0 as well as for another behaviour.
TEST_F(BalanceBindingTest, ABehaviourCanvasGroupShowsOnlyItsBehaviour) {
  auto group = Make<Engine::CanvasGroup>("Group");
  BehaviourCanvasGroupBinding binding;
  binding._behaviour = 7;
  auto behaviour = std::make_shared<Orvex::Content::BehaviourViewModel>();
  for (const auto& [id, alpha] : std::vector<std::pair<std::int64_t, float>>{{7, 1.0f}, {0, 0.0f}, {8, 0.0f}}) {
    behaviour->id = id;
    binding.Bind(group, behaviour);
    EXPECT_EQ(group->alpha(), alpha) << id;
  }
}

TEST_F(BalanceBindingTest, TheScrollIndicatorShowsWhileMoreThanTheThresholdLiesBeyondTheViewport) {
  auto scrollObject = Engine::GameObject::Create("Scroll");
  objects.push_back(scrollObject);
  Engine::RectTransform::GetOrAdd(*scrollObject).SetSizeDelta({800, 200});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto content = Engine::GameObject::Create("Content", scrollObject.get());
  auto* contentRect = &Engine::RectTransform::GetOrAdd(*content);
  // The content is 1200 units wider than the 800-unit scroll area. Taking the part still beyond
  // the viewport as 1200 + x, the cases below leave 1200, 500, 400, 0 and 900 units.
  contentRect->SetSizeDelta({2000, 200});
  scroll->content = contentRect;
  scroll->viewport = Engine::RectTransform::Of(scrollObject.get());

  auto indicatorObject = Engine::GameObject::Create("Indicator");
  objects.push_back(indicatorObject);
  Engine::RectTransform::GetOrAdd(*indicatorObject);
  // The object stays inactive until _scrollView is set, so the indicator never becomes active
  // without its scroll view.
  indicatorObject->SetActive(false);
  auto indicator = indicatorObject->AddComponent<EntityReferenceScrollIndicatorView>();
  indicator->_scrollView = scroll.get();
  indicatorObject->SetActive(true);

  struct Case {
    float x;
    bool shown;
  };
  // The switch lies between 500 units left (shown) and 400 left (hidden), so a changed threshold
  // outside that gap breaks a case. The last position scrolls back, which proves that a hidden
  // indicator returns.
  for (const Case& c : {Case{0, true}, Case{-700, true}, Case{-800, false}, Case{-1200, false}, Case{-300, true}}) {
    SCOPED_TRACE(c.x);
    contentRect->SetAnchoredPosition({c.x, 0});
    // The indicator is given a frame to notice the new position before it is read.
    engine.RunFrames(1);
    EXPECT_EQ(indicator->shouldShowScrollToEndButton(), c.shown);
  }
}

// An action whose result the test decides. Validation passes at once, while processing records its
// input and returns the task of answer, which stays pending until the test completes it. That
// pending state is what makes overlapping calls possible to test.
template <class TInput, class TOutput>
class Scripted : public virtual Orvex::Actions::IScriptableActionInputOutput<TInput, TOutput> {
 public:
  std::vector<TInput> inputs;
  // Calls share this source until it is replaced, so once it has a result a further call would get
  // that old result immediately.
  Engine::TaskCompletionSource<TOutput> answer;
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<TOutput> ProcessAsync(TInput input) override {
    inputs.push_back(input);
    return answer.Task();
  }
};
class Claim final : public Scripted<std::int64_t, Orvex::Economy::BalanceReplenishmentReplenishResult>,
                    public Orvex::Economy::IBalanceReplenishmentReplenishAction {};

// Maps the amount alone and ignores the replenishment, giving 0 for a null balance. A number in
// RefillView's log therefore comes from the balance in the claim's answer.
class Mapper final : public Orvex::Economy::IBalanceViewModelMapper {
 public:
  BalanceViewModelPtr MapSingle(const Orvex::Economy::BalancePtr& balance, const Orvex::Economy::BalanceReplenishmentPtr&) override {
    auto mapped = Balance(balance ? balance->amount : 0, 0);
    return mapped;
  }
  std::vector<BalanceViewModelPtr> MapMany(const Orvex::Economy::BalanceList&, const Orvex::Economy::BalanceReplenishmentList&) override {
    return {};
  }
};

class RefillView final : public IBalanceReplenishmentView {
 public:
  // Outcomes in the order they arrive. A refill carries its amount, so a test can tell the new
  // balance from the old one.
  std::vector<std::string> calls;
  void DidLoadData(std::vector<BalanceViewModelPtr>) override { calls.push_back("loaded"); }
  void DidReplenishBalance(BalanceViewModelPtr balance) override { calls.push_back("refilled " + std::to_string(balance->amount)); }
  void DidFailToReplenishBalance() override { calls.push_back("refill failed"); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

TEST_F(BalanceBindingTest, ClaimsOfOneCurrencyDoNotOverlapAndAFailedOneClearsTheCycle) {
  auto claim = std::make_shared<Claim>();
  auto presenter = std::make_shared<BalanceReplenishmentPresenter>(std::make_shared<Orvex::Core::MessageBus>(), claim, nullptr,
                                                                   nullptr, std::make_shared<Mapper>());
  auto view = std::make_shared<RefillView>();
  presenter->Bind(view);
  auto balance = Balance(2, 0, 5);
  balance->replenishment = std::make_shared<Orvex::Economy::BalanceViewModel::ReplenishmentViewModel>(
      Orvex::Economy::BalanceViewModel::ReplenishmentViewModel{8, 10'000});
  // The claim is still unanswered when the second call comes in. That call must finish at once
  // without reaching the action or the view.
  auto first = presenter->ReplenishBalanceAsync(balance);
  auto second = presenter->ReplenishBalanceAsync(balance);
  EXPECT_TRUE(second.IsCompleted());
  // The input is 8, the first value of the replenishment, and not the currency's 30.
  EXPECT_EQ(claim->inputs, (std::vector<std::int64_t>{8})) << "one claim for the currency";
  auto after = std::make_shared<Orvex::Economy::Balance>(1, 30);
  after->amount = 3;
  // Completing the claim lets the first call go on. The mapped amount 3 must be reported once,
  // with no entry for the call that was turned away.
  claim->answer.TrySetResult(Orvex::Economy::BalanceReplenishmentReplenishResult{nullptr, after});
  ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted(); }));
  EXPECT_EQ(view->calls, (std::vector<std::string>{"refilled 3"}));

  // A completed source cannot be answered again, so the third call needs a fresh one before it
  // starts.
  claim->answer = {};
  auto third = presenter->ReplenishBalanceAsync(balance);
  EXPECT_EQ(claim->inputs.size(), 2u) << "the finished claim no longer blocks";
  // The exception must end as a report to the view and a completed task. The balance passed in
  // also loses its replenishment, so it no longer offers the cycle whose claim failed.
  claim->answer.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("refused")));
  ASSERT_TRUE(engine.RunUntil([&] { return third.IsCompleted(); }));
  EXPECT_EQ(view->calls.back(), "refill failed");
  EXPECT_FALSE(balance->replenishment);
  presenter->Unbind();
}

}  // namespace
}  // namespace VNT::Shop
