// The game kit's countdown text: its three formats over the real formatter and English string
// tables and its component re-binding on the real per-second ticker.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "startup/TimestampTickerApplicationStateListener.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::UI {
namespace {

// Drives countdown bindings against a device clock pinned to this second, so the seconds left are
// a plain subtraction from it. The fixture fills the string tables and the dependency container,
// then a view hands its model to a wrapper, which passes text and model to a binding asset. That
// asset formats the remaining seconds and logs the bind, and the ticker repeats the step when the
// clock moves on. The container and the localization settings are process-wide, so the fixture
// resets them around each test.
constexpr std::int64_t kNow = 1'700'000'000;

struct EndViewModel : Orvex::Presentation::IBindable {
  std::string name;
  // Unix seconds, the same scale as kNow.
  std::int64_t endTimestamp = 0;
};

// Writes the seconds to the model's end on the server clock, and records each bind.
class EndsInBinding final : public VNTTimerTextBinding<EndViewModel> {
 public:
  std::vector<std::string> binds;
  using VNTTimerTextFormat::_timeTextFormatter;
  // Reads the clock anew on each call, so binding the same model again is enough to move the
  // countdown. The model is dereferenced unchecked: the wrapper must not call this before it has
  // one.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<EndViewModel> model) override {
    binds.push_back(model->name);
    // The subtraction runs in 64 bits and only the small difference is narrowed to the formatter's
    // 32-bit seconds.
    FormatTimer(*text, static_cast<std::int32_t>(model->endTimestamp - Orvex::Core::ServerDateTime::CurrentTimestamp()));
  }
};
class EndsInWrapper final : public VNTTimerTextBindingWrapper<EndViewModel> {};
class EndsInView final : public Orvex::Presentation::BaseBindableView<EndViewModel> {
 public:
  using BaseBindableView::_bindings;
};

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class TimerTextTest : public ::testing::Test {
 protected:
  // The table must be loaded before the final-day entry can be added to it, and the formatter and
  // ticker must be registered before a test wakes a component that needs them.
  TimerTextTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    Engine::LocalizationSettings::StringDatabase().GetTable("Generic")->AddEntry("Timer_FinalDay", "Last day");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    ticker = Engine::GameObject::Create("Ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    // With an offset of zero the server clock reads the same as the device clock, so advancing the
    // device clock moves the countdown.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  }
  // This body runs before the members are destroyed, so the container is emptied while the engine
  // and the pinned clock still exist.
  ~TimerTextTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // A countdown text in a bindable view on an active object.
  std::shared_ptr<EndsInWrapper> MakeCountdown(std::shared_ptr<EndsInBinding> asset) {
    auto root = Ui("Countdown");
    // Kept inactive while it is wired, so that its wake hooks run only once the text, the asset
    // and the binding list are in place.
    root->SetActive(false);
    view = root->AddComponent<EndsInView>();
    auto wrapper = root->AddComponent<EndsInWrapper>();
    wrapper->component = Ui("Text", root.get())->AddComponent<Orvex::UI::UITextView>();
    wrapper->binding = std::move(asset);
    view->_bindings = {wrapper};
    root->SetActive(true);
    return wrapper;
  }
  static std::shared_ptr<EndViewModel> EndsAt(std::string name, std::int64_t timestamp) {
    auto model = std::make_shared<EndViewModel>();
    model->name = std::move(name);
    model->endTimestamp = timestamp;
    return model;
  }
  // The clock moves first so that the frames see the new second. Two frames run, yet the bind
  // counts in the tests require exactly one bind per call.
  void NextSecond() {
    clock.AdvanceSeconds(1);
    engine.RunFrames(2);
  }

  // Declared before the engine, so it is built first and destroyed last: the engine never runs on
  // the real time.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Startup::TimestampTickerApplicationStateListener> ticker;
  std::shared_ptr<EndsInView> view;
};

TEST_F(TimerTextTest, EachFormatTypeWritesItsFormOfTheSeconds) {
  const std::string icon = "<sprite name=\"TI\"> ";
  struct Case {
    TimerFormatType format;
    std::int32_t seconds;
    bool icon = true;
    std::int32_t units = 2;
    std::string expected;
  };
  // 93784 s is 86400 + 7200 + 180 + 4, one of each unit's share. 86700 s is a day plus 300 s: the
  // zero hours are skipped and the minutes take the second place. 90000 s is a day and an hour,
  // which rounds up to 2 days. At zero the ended text has no icon, although that case leaves the
  // icon on.
  const Case cases[] = {
      {.format = TimerFormatType::ShowAll, .seconds = 93784, .icon = false, .expected = "1d 02h 03m 04s"},
      {.format = TimerFormatType::ShowAll, .seconds = 3605, .expected = icon + "1h 00m 05s"},
      {.format = TimerFormatType::ShowAll, .seconds = 0, .expected = "Ended"},
      // the first two units that are not zero: the days and the hours
      {.format = TimerFormatType::ShowRelevant, .seconds = 93784, .icon = false, .expected = "1d 02h"},
      {.format = TimerFormatType::ShowRelevant, .seconds = 93784, .icon = false, .units = 3, .expected = "1d 02h 03m"},
      {.format = TimerFormatType::ShowRelevant, .seconds = 86700, .expected = icon + "1d 05m"},
      // whole days while more than one is left, else the final-day text
      {.format = TimerFormatType::ShowDaysOnly, .seconds = 90000, .icon = false, .expected = "2 days"},
      {.format = TimerFormatType::ShowDaysOnly, .seconds = 86400, .icon = false, .expected = "Last day"},
      {.format = TimerFormatType::ShowDaysOnly, .seconds = 10, .expected = icon + "Last day"},
  };
  EndsInBinding binding;
  binding._finalDayLocalizedString = Engine::LocalizedString("Generic", "Timer_FinalDay");
  auto text = Ui("Text")->AddComponent<Orvex::UI::UITextView>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(c.format) << ", " << c.seconds << " s");
    // One binding serves all cases, so each case sets all three fields; a value kept from the case
    // before would change the text.
    binding._formatType = c.format;
    binding._showTimerIcon = c.icon;
    binding._maxTimeUnits = c.units;
    EXPECT_EQ(binding.GetFormatTimer(c.seconds), c.expected);
    binding.FormatTimer(*text, c.seconds);
    EXPECT_EQ(text->text(), c.expected);
  }

  // The final-day text is looked up again on every call.
  Engine::LocalizationSettings::StringDatabase().GetTable("Generic")->AddEntry("Timer_FinalDay", "Final hours");
  binding._formatType = TimerFormatType::ShowDaysOnly;
  // The last case left the icon on, which would put the sprite tag before the text.
  binding._showTimerIcon = false;
  EXPECT_EQ(binding.GetFormatTimer(3600), "Final hours");
}

TEST_F(TimerTextTest, AnUnknownFormatFailsAndTheEditorPreviewFormatsNothing) {
  EndsInBinding binding;
  // One past the last of the three formats used here; the cast gets it by the type system, so the
  // check must happen at run time.
  binding._formatType = static_cast<TimerFormatType>(3);
  EXPECT_THROW(binding.GetFormatTimer(60), Engine::ArgumentOutOfRangeException);

  binding._formatType = TimerFormatType::ShowAll;
  // Play mode is global. The checks below are EXPECT and not ASSERT, so a failed one still reaches
  // the line that turns it back on.
  Engine::Application::SetPlaying(false);
  EXPECT_EQ(binding.GetFormatTimer(60), "");
  EXPECT_EQ(binding.GetFormatter(), nullptr);
  // The call that threw ran in play mode, so this also requires that a rejected format leaves no
  // formatter behind.
  EXPECT_EQ(binding._timeTextFormatter, nullptr) << "nothing resolved outside play mode";
  Engine::Application::SetPlaying(true);

  EXPECT_EQ(binding.GetFormatter(), Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::UI::ITimeTextFormatter>());
  EXPECT_EQ(binding._timeTextFormatter, binding.GetFormatter()) << "kept after the first use";
}

TEST_F(TimerTextTest, TheComponentCountsDownEverySecondOutsideTheMainMenuUntilDestroyed) {
  auto asset = std::make_shared<EndsInBinding>();
  asset->_showTimerIcon = false;
  auto countdown = MakeCountdown(asset);
  engine.RunFrames(1);
  NextSecond();
  EXPECT_TRUE(asset->binds.empty()) << "no model yet: a tick binds nothing";

  // The clock has already moved one second, so 93 - 1 = 92 s remain.
  view->Bind(EndsAt("a", kNow + 93));
  EXPECT_EQ(countdown->component->text(), "1m 32s");
  engine.RunFrames(4);
  EXPECT_EQ(asset->binds.size(), 1u) << "frames within one second bind nothing";
  // A precondition: in the main menu the ticks below would not show that the mode ignores it.
  ASSERT_FALSE(ticker->IsInMainMenu());
  NextSecond();
  EXPECT_EQ(countdown->component->text(), "1m 31s") << "mode Always: ticked outside the main menu";
  NextSecond();
  EXPECT_EQ(countdown->component->text(), "1m 30s");

  // Three seconds have passed by now, so 5 - 3 = 2 s remain, and two more ticks reach zero.
  view->Bind(EndsAt("b", kNow + 5));
  EXPECT_EQ(countdown->component->text(), "02s") << "a new model shows at once";
  NextSecond();
  NextSecond();
  EXPECT_EQ(countdown->component->text(), "Ended");
  EXPECT_EQ(asset->binds, (std::vector<std::string>{"a", "a", "a", "b", "b", "b"})) << "nothing stops it at zero";

  const auto count = asset->binds.size();
  // The test still holds the wrapper and the asset, so the ticks must end through the destruction
  // of the object and not because memory was freed.
  Engine::DestroyImmediate(view->GetGameObject());
  NextSecond();
  EXPECT_EQ(asset->binds.size(), count) << "a destroyed component is no longer ticked";
}

TEST_F(TimerTextTest, AComponentWithoutAssetBindsNothingButStillTicks) {
  auto countdown = MakeCountdown(nullptr);
  view->Bind(EndsAt("a", kNow + 60));
  NextSecond();
  EXPECT_EQ(countdown->component->text(), "");
  auto asset = std::make_shared<EndsInBinding>();
  asset->_showTimerIcon = false;
  // The wrapper reads its asset at each tick, so one set after waking is picked up without binding
  // the view again. Two seconds have passed by then: 60 - 2 = 58.
  countdown->binding = asset;
  NextSecond();
  EXPECT_EQ(asset->binds, std::vector<std::string>{"a"}) << "the kept model, bound on the next tick";
  EXPECT_EQ(countdown->component->text(), "58s");
}

}  // namespace
}  // namespace VNT::UI
