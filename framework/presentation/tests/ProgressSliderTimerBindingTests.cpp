/*
 * Checks how range lists choose and blend a colour, how fills, sliders and bars take their values
 * from a bound model, and how countdown texts are rewritten once per server second. The colour
 * tests call the lookups directly, while the binding tests place wrappers in a view's list and
 * bind a model through that view. The countdown tests move a controlled clock and run frames, so
 * that a ticker component reaches the registered countdowns, which bind their last model again.
 * For this their fixture fills the shared container before a countdown wakes and clears it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SlicedFilledImageBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SliderBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TimerTextBindingWrapper.h"
#include "framework/services/localization/TimeSpanFormatter.h"
#include "framework/services/localization/TimeSpanFormatterSettings.h"

namespace Orvex::Presentation {
namespace {

using Engine::Color;
using Localization::TimeSpanFormatOptions;

struct ProgressViewModel : IBindable {
  float current = 0;
  // FillBinding divides by this, so the default of 1 gives an untouched model a fill of 0 / 1 = 0.
  float target = 1;
  // In Unix seconds, the unit of the fixture's kNow.
  std::int64_t endsAt = 0;
  std::string name;
};

// ---- Colour ranges ------------------------------------------------------------------------------

class RangeSlider : public SliderBinding<ProgressViewModel> {
 public:
  using SliderBinding::GetColor;
};

// White doubles as the expected answer for a value that lies in no range.
constexpr Color kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

// A NaN channel fails the check, because each comparison with NaN is false.
void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_TRUE(std::abs(actual.r - expected.r) < 1e-5f && std::abs(actual.g - expected.g) < 1e-5f &&
              std::abs(actual.b - expected.b) < 1e-5f && std::abs(actual.a - expected.a) < 1e-5f)
      << what << ": (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

// Both bounds belong to a range, and the blend is the value's share of the way through it: 25 in 0
// to 50 gives 0.5, so green rises to 0.5, and 49.5 gives 0.99. Values beyond the last end are not
// clamped but get white, as does NaN, which matches no bounds.
TEST(SliderColorRanges, BlendAtRangeEndsInsideAndOutside) {
  RangeSlider slider;
  slider._ranges = {{.startColor = kRed, .endColor = kYellow, .start = 0, .end = 50},
                    {.startColor = kYellow, .endColor = kGreen, .start = 50, .end = 100}};
  struct Case {
    float value;
    Color expected;
  };
  const Case cases[] = {
      {.value = 0, .expected = kRed},
      {.value = 25, .expected = {1, 0.5f, 0, 1}},
      {.value = 50, .expected = kYellow},  // shared bound: the range with the higher end, its start colour
      {.value = 75, .expected = {0.5f, 1, 0, 1}},
      {.value = 100, .expected = kGreen},
      {.value = 49.5f, .expected = {1, 0.99f, 0, 1}},
      {.value = -1, .expected = kWhite},
      {.value = 101, .expected = kWhite},
      {.value = 100.5f, .expected = kWhite},
      {.value = std::numeric_limits<float>::quiet_NaN(), .expected = kWhite},
  };
  for (const auto& c : cases) ExpectColor(slider.GetColor(c.value), c.expected, std::to_string(c.value));

  RangeSlider none;
  ExpectColor(none.GetColor(10), kWhite, "no ranges");
}

TEST(SliderColorRanges, EqualEndsKeepListOrderAndDegenerateRangesHaveADefinedColour) {
  RangeSlider slider;
  // The value 7 lies in both ranges and both end at 10, so the preference for the higher end
  // cannot decide and the list order does.
  slider._ranges = {{.startColor = kRed, .endColor = kRed, .start = 0, .end = 10},
                    {.startColor = kGreen, .endColor = kGreen, .start = 5, .end = 10}};
  ExpectColor(slider.GetColor(7), kRed, "the earlier of two ranges with the same end");

  // A one-value range would blend by 0 / 0: it gives its start colour instead of no colour at all.
  RangeSlider single;
  single._ranges = {{.startColor = kRed, .endColor = kGreen, .start = 10, .end = 10}};
  const Color atBound = single.GetColor(10);
  EXPECT_FALSE(std::isnan(atBound.r) || std::isnan(atBound.g) || std::isnan(atBound.b) || std::isnan(atBound.a));
  ExpectColor(atBound, kRed, "a range whose end equals its start");
  ExpectColor(single.GetColor(10.5f), kWhite, "outside it");

  // Bounds spanning the whole 32-bit range: their difference does not overflow.
  RangeSlider wide;
  // The span is 4294967295, above the signed 32-bit maximum of 2147483647, so the subtraction has
  // to be done in a wider type. At 0 the share is 2147483648 / 4294967295, about 0.5.
  wide._ranges = {{.startColor = kRed, .endColor = kGreen, .start = std::numeric_limits<std::int32_t>::min(),
                   .end = std::numeric_limits<std::int32_t>::max()}};
  ExpectColor(wide.GetColor(0), {0.5f, 0.5f, 0, 1}, "the middle of the whole range");
}

TEST(TrainingColorRanges, ForecastColourAndTruncatedLookupWithTheUnroundedBlend) {
  // This lookup depends on the application's playing state, as the end of the test shows, so it
  // runs inside an engine, unlike the slider lookups above.
  Engine::Testing::EngineHarness engine;
  View::Elements::PlayerTrainingStackedProgressBarColorRanges asset;
  // The ranges leave a gap between 49 and 50. Truncating the value for the lookup closes it: 49.7
  // becomes 49 and hits the first range, while the blend uses 49.7 / 49, about 1.014, and is
  // clamped to 1.
  asset._ranges = {{.startColor = kRed, .endColor = kYellow, .start = 0, .end = 49},
                   {.startColor = kYellow, .endColor = kGreen, .start = 50, .end = 100}};
  asset._forecastColor = {0.2f, 0.3f, 0.4f, 0.5f};
  ExpectColor(asset.GetForecastColor(), {0.2f, 0.3f, 0.4f, 0.5f}, "forecast");
  ExpectColor(asset.GetColor(49.7f), kYellow, "49.7 falls in 0..49 and its blend clamps to the end colour");
  ExpectColor(asset.GetColor(100.9f), kGreen, "100.9 truncates into the range ending at 100");
  View::Elements::PlayerTrainingStackedProgressBarColorRanges wide;
  wide._ranges = {{.startColor = kRed, .endColor = kGreen, .start = std::numeric_limits<std::int32_t>::min(),
                   .end = std::numeric_limits<std::int32_t>::max()}};
  ExpectColor(wide.GetColor(0), {0.5f, 0.5f, 0, 1}, "bounds spanning the 32-bit range do not overflow");
  Engine::Application::SetPlaying(false);
  // The range is still looked up, the first one for 49.7, but its start colour comes back where
  // playing mode gave yellow.
  ExpectColor(asset.GetColor(49.7f), kRed, "in the editor: the start colour unblended");
  Engine::Application::SetPlaying(true);
}

// ---- Bound fills, sliders and bars --------------------------------------------------------------

class FillBinding : public SlicedFilledImageBinding<ProgressViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UISlicedFilledImageView> image, std::shared_ptr<ProgressViewModel> model) override {
    image->SetFillAmount(model->current / model->target);
  }
};
class FocusSliderBinding : public SliderBinding<ProgressViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UISlider> slider, std::shared_ptr<ProgressViewModel> model) override {
    // Bounds first, then the value: a slider that limits its value to its bounds would cut down a
    // new value if the previous maximum were still in place.
    slider->SetMinValue(0);
    slider->SetMaxValue(model->target);
    slider->SetValueWithoutNotify(model->current);
  }
};
class PointsBarBinding : public ProgressBarBinding<ProgressViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIProgressBar> bar, std::shared_ptr<ProgressViewModel> model) override {
    // The base binding runs first, then the range, then the value. The bar keeps its value as a
    // share of the range, so 30 in 0 to 120 reads back as 0.25.
    ProgressBarBinding::Bind(bar, model);
    bar->SetRange(0, model->target);
    bar->SetValue(model->current, false);
  }
};
// These add nothing to their templates; they give AddComponent concrete types, and the behaviour
// comes from the binding object assigned to each.
class FillWrapper : public SlicedFilledImageBindingWrapper<ProgressViewModel> {};
class SliderWrapper : public SliderBindingWrapper<ProgressViewModel> {};
class BarWrapper : public ProgressBarBindingWrapper<ProgressViewModel> {};

class ProgressView : public BaseBindableView<ProgressViewModel> {
 public:
  using BaseBindableView::_bindings;
};

// A null parent makes a root object. The object gets a rectangle of 100 by 20, so the UI
// components have a size to work with.
std::shared_ptr<Engine::GameObject> UiObject(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({100, 20});
  return object;
}

std::shared_ptr<ProgressViewModel> Progress(float current, float target) {
  auto model = std::make_shared<ProgressViewModel>();
  model->current = current;
  model->target = target;
  return model;
}

TEST(ProgressBindings, FilledImagesSlidersAndBarsFollowTheBoundValues) {
  Engine::Testing::EngineHarness engine;
  auto root = UiObject("View", nullptr);
  // The root stays inactive for the whole test and no frame is run, so the values checked below
  // come from Bind alone.
  root->SetActive(false);
  auto view = root->AddComponent<ProgressView>();

  auto fillObject = UiObject("Fill", root.get());
  auto fill = fillObject->AddComponent<FillWrapper>();
  fill->component = fillObject->AddComponent<UI::UISlicedFilledImageView>();
  fill->binding = std::make_shared<FillBinding>();

  auto sliderObject = UiObject("Slider", root.get());
  auto slider = sliderObject->AddComponent<SliderWrapper>();
  slider->component = sliderObject->AddComponent<UI::UISlider>();
  slider->binding = std::make_shared<FocusSliderBinding>();

  auto barObject = UiObject("Bar", root.get());
  auto bar = barObject->AddComponent<BarWrapper>();
  bar->component = barObject->AddComponent<UI::UIProgressBar>();
  auto barFill = UiObject("BarFill", barObject.get())->AddComponent<UI::UISlicedFilledImageView>();
  // The bar is given a raw pointer to its fill, which the bar's object hierarchy and the local
  // variable keep alive. Through it the bar's share reaches the image, as the barFill checks show.
  bar->component->fill = barFill.get();
  bar->binding = std::make_shared<PointsBarBinding>();

  view->_bindings = {fill, slider, bar};
  view->Bind(Progress(30, 120));
  EXPECT_FLOAT_EQ(fill->component->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(slider->component->maxValue(), 120);
  EXPECT_FLOAT_EQ(slider->component->value(), 30);
  EXPECT_FLOAT_EQ(bar->component->value, 0.25f);
  EXPECT_FLOAT_EQ(barFill->fillAmount(), 0.25f);

  // A different target as well as a different current value: 90 / 100 is 0.9, while a maximum left
  // over from the first model would give 90 / 120 = 0.75.
  view->Bind(Progress(90, 100));
  EXPECT_FLOAT_EQ(fill->component->fillAmount(), 0.9f);
  EXPECT_FLOAT_EQ(slider->component->value(), 90);
  EXPECT_FLOAT_EQ(bar->component->value, 0.9f);
}

// ---- Countdowns -----------------------------------------------------------------------------------

// The per-second ticker as the application runs it: a scene component ticking its listeners in its
// late update once per new server second.
class SceneTicker : public Engine::Component, public Core::ITimestampTicker {
 public:
  // Only listeners in mode Always are ticked by LateUpdate; those of another mode are just kept in
  // the second list.
  void AddListener(Core::TimestampTickerUpdateMode mode, std::shared_ptr<Core::ITimestampTickListener> l) override {
    (mode == Core::TimestampTickerUpdateMode::Always ? always : mainMenu).push_back(std::move(l));
  }
  void RemoveListener(const std::shared_ptr<Core::ITimestampTickListener>& listener) override {
    // The caller does not say which mode it registered with, so both lists are searched.
    for (auto* list : {&always, &mainMenu}) std::erase(*list, listener);
  }
  std::vector<std::shared_ptr<Core::ITimestampTickListener>> always, mainMenu;

 protected:
  void LateUpdate() override {
    const int64_t now = Core::ServerDateTime::CurrentTimestamp();
    // Several frames usually fall within one second; this keeps them to a single tick.
    if (now == last_) return;
    last_ = now;
    // Loops over a copy, because a listener may add or remove listeners from within Tick, which
    // would invalidate the iteration. The copy also keeps the listeners alive until the loop ends;
    // one removed meanwhile still gets this tick.
    for (auto listener : std::vector(always)) listener->Tick(now);
  }

 private:
  int64_t last_ = 0;
};

// Lets the binding report to the running fixture, to which it has no other path. It is null
// outside a countdown test, so the binding checks it first.
std::vector<std::string>* gBinds = nullptr;

// Writes the remaining time to the model's end with the designer's options, and records the bind.
class EndsInTextBinding : public TimerTextBinding<ProgressViewModel> {
 public:
  using TimerTextBinding::_timeSpanFormatter;
  using TimerTextBinding::FormatTimer;
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProgressViewModel> model) override {
    // Recorded before the text is written, so the list counts binding calls whether or not the
    // text changes.
    if (gBinds) gBinds->push_back(model->name);
    text->SetText(FormatTimeRemaining(model->endsAt).first);
  }
};
class EndsInWrapper : public TimerTextBindingWrapper<ProgressViewModel> {};

class CountdownTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1'700'000'000;

  // The members are built by now, so the engine runs and the ticker exists. Locale, ticker, server
  // time and formatter all have to be in place before MakeCountdown, since a countdown picks them
  // up when its view wakes.
  CountdownTest() {
    gBinds = &binds;
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Core::IServerDateTime>(Core::ServerDateTime::Instance());
    Core::ConfigAssetRegistry::RegisterType<Localization::TimeSpanFormatterSettings>();
    Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, Core::ConfigAssetRegistry::Load("TimeSpanFormatterSettings"));
    container.Register<Localization::ITimeSpanFormatter, Localization::TimeSpanFormatter>(Core::DependencyScope::PerResolve);
    // Runs a frame while there is no countdown yet. The ticker's last second starts at 0, so its
    // first late update counts kNow as new; that tick should reach nobody.
    engine.RunFrames(1);
  }
  ~CountdownTest() override {
    // The list is a member and goes away with the fixture, so the global pointer is cleared before
    // the members are destroyed.
    gBinds = nullptr;
    Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  static Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options;
    options.contentPath = VNT_CONFIG_DIR;
    return options;
  }

  // A countdown component in a bindable view on an active object; the view initializes it.
  std::shared_ptr<EndsInWrapper> MakeCountdown(const std::string& name, std::shared_ptr<EndsInTextBinding> asset) {
    auto root = UiObject(name, nullptr);
    // Kept inactive while the parts are joined. Activation is what wakes the view and its
    // countdown, and by then the component, the binding and the view's list have to be set.
    root->SetActive(false);
    auto view = root->AddComponent<ProgressView>();
    auto wrapper = root->AddComponent<EndsInWrapper>();
    wrapper->component = root->AddComponent<UI::UITextView>();
    wrapper->binding = std::move(asset);
    view->_bindings = {wrapper};
    root->SetActive(true);
    // Keeps the views in order of creation; the tests address them by that index.
    views.push_back(view);
    return wrapper;
  }
  static std::shared_ptr<ProgressViewModel> EndsAt(std::string name, std::int64_t timestamp) {
    auto model = std::make_shared<ProgressViewModel>();
    model->name = std::move(name);
    model->endsAt = timestamp;
    return model;
  }
  void NextSecond() {
    clock.AdvanceSeconds(1);
    // More than one frame per second on purpose of the checks: a countdown that bound on each
    // frame would leave three entries instead of one.
    engine.RunFrames(3);
  }

  // The order of these members matters, as they are built from top to bottom: the clock is fixed
  // before the engine starts, and the ticker's object needs the engine. Destruction runs the other
  // way round.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine{Options()};
  std::shared_ptr<SceneTicker> ticker = Engine::GameObject::Create("Ticker")->AddComponent<SceneTicker>();
  std::vector<std::shared_ptr<ProgressView>> views;
  std::vector<std::string> binds;
};

TEST_F(CountdownTest, ReBindsTheLastModelOncePerNewServerSecondUntilDestroyed) {
  auto asset = std::make_shared<EndsInTextBinding>();
  auto countdown = MakeCountdown("Countdown", asset);
  ASSERT_TRUE(asset->_timeSpanFormatter) << "the view's wake initialized the asset";
  EXPECT_EQ(ticker->always.size(), 1u) << "registered in mode Always when it woke";

  NextSecond();
  EXPECT_TRUE(binds.empty()) << "no model yet: ticks do nothing";

  // The clock stands at kNow + 1 after the earlier NextSecond, so 92 seconds remain: 1 minute 32.
  views[0]->Bind(EndsAt("m", kNow + 93));
  EXPECT_EQ(binds, std::vector<std::string>{"m"});
  EXPECT_EQ(countdown->component->text(), "01m 32s") << "one second has passed since the start";
  engine.RunFrames(5);
  EXPECT_EQ(binds.size(), 1u) << "frames within the same second bind nothing";

  NextSecond();
  EXPECT_EQ(binds, (std::vector<std::string>{"m", "m"}));
  EXPECT_EQ(countdown->component->text(), "01m 31s");
  NextSecond();
  EXPECT_EQ(countdown->component->text(), "01m 30s");

  // Already over when bound at kNow + 3. The next tick shows the end text, not a negative time.
  views[0]->Bind(EndsAt("n", kNow + 2));
  NextSecond();
  EXPECT_EQ(binds.back(), "n") << "a later Bind replaces the model";
  EXPECT_EQ(countdown->component->text(), "Ended");

  // The pair form is forwarded once and leaves the remembered model.
  countdown->Bind(EndsAt("first", 0), EndsAt("other", 0));
  NextSecond();
  EXPECT_EQ(binds.back(), "n");

  const auto count = binds.size();
  // Destroying the object has to take the countdown off the ticker, which otherwise holds a shared
  // pointer to it and would go on ticking it.
  Engine::DestroyImmediate(views[0]->GetGameObject());
  EXPECT_TRUE(ticker->always.empty()) << "unregistered when destroyed";
  NextSecond();
  EXPECT_EQ(binds.size(), count);
}

TEST_F(CountdownTest, TicksFollowRegistrationOrderAndADestroyedTextIsNotWritten) {
  auto asset = std::make_shared<EndsInTextBinding>();
  auto first = MakeCountdown("First", asset);
  auto second = MakeCountdown("Second", asset);
  // Bound in the reverse order of creation, so the order expected below can only come from the
  // registration with the ticker.
  views[1]->Bind(EndsAt("second", kNow + 60));
  views[0]->Bind(EndsAt("first", kNow + 60));
  binds.clear();
  NextSecond();
  EXPECT_EQ(binds, (std::vector<std::string>{"first", "second"})) << "the one registered earlier first";

  // The text component goes while its countdown stays: the ticks reach the countdown but write nothing.
  Engine::DestroyImmediate(first->component.get());
  binds.clear();
  NextSecond();
  EXPECT_EQ(binds, std::vector<std::string>{"second"});
}

// 93784 seconds are 86400 + 2 * 3600 + 3 * 60 + 4, one day, 2 hours, 3 minutes and 4 seconds. The
// defaults shorten the units and stop after two. Custom options replace the defaults, so full
// words and all four units appear; additional options are joined to the defaults. With both flags
// set custom wins and no icon is shown.
TEST_F(CountdownTest, TimeFormatOptionChoice) {
  auto asset = std::make_shared<EndsInTextBinding>();
  MakeCountdown("Countdown", asset);
  struct Case {
    bool custom = false;
    bool additional = false;
    std::string expected;
  };
  // The settings' defaults are Abbreviate | LimitUnits; the designer's options: custom Truncate,
  // additional IncludeIcon.
  const Case cases[] = {
      {.expected = "1d 02h"},
      {.custom = true, .expected = "1 day 2 hours 3 minutes 4 seconds"},
      {.additional = true, .expected = "<sprite name=\"TI\"> 1d 02h"},
      {.custom = true, .additional = true, .expected = "1 day 2 hours 3 minutes 4 seconds"},
  };
  // Both option values stay set for all the cases; the two flags alone decide whether they count.
  asset->_timeFormatOptions = TimeSpanFormatOptions::Truncate;
  asset->_additionalTimeFormatOptions = TimeSpanFormatOptions::IncludeIcon;
  for (const auto& c : cases) {
    asset->_useCustomFormattingOptions = c.custom;
    asset->_useAdditionalFormattingOptions = c.additional;
    EXPECT_EQ(asset->FormatTimer(93784), c.expected) << c.custom << c.additional;
    // The clock has not moved in this test, so exactly 93784 seconds remain and the text must
    // equal the one from FormatTimer. The asset is bound directly here, without a wrapper or view.
    auto model = EndsAt("m", kNow + 93784);
    auto text = Engine::GameObject::Create("Text")->AddComponent<UI::UITextView>();
    asset->Bind(text, model);
    EXPECT_EQ(text->text(), c.expected) << "FormatTimeRemaining, " << c.custom << c.additional;
  }
  EXPECT_EQ(asset->FormatTimer(-3), "Ended");
}

// The container does hold a formatter, but the asset receives it only when a view wakes it. Until
// then formatting gives an empty text and does not throw.
TEST_F(CountdownTest, AnUninitializedTimerAssetFormatsNothing) {
  EndsInTextBinding asset;
  EXPECT_EQ(asset.FormatTimer(60), "");
}

}  // namespace
}  // namespace Orvex::Presentation
