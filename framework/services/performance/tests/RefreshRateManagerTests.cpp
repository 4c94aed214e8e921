/*
 * Checks how boost requests, the player's stored choice, the display and the device facts end up
 * as the engine's target frame rate and render interval, or as profiles of a scaling service. The
 * manager counts the boost down frame by frame and switches its platform between active and idle;
 * the platform notes changes and writes them out in a frame. Tests set up the display, the
 * configuration and the services before they create a manager, because it reads them while being
 * created. Table rows destroy their manager at the end, so that the next row starts with a new
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FakePerformanceScaling.h"
#include "engine/platform/FakeVariableRefreshRate.h"
#include "framework/services/performance/BaseRefreshRatePlatform.h"
#include "framework/services/performance/IRefreshRatePlatformFactory.h"
#include "framework/services/performance/OrvexPerformanceConstants.h"
#include "framework/services/performance/RefreshRatePlatformAndroid.h"
#include "framework/services/performance/ScreenHelper.h"
#include "framework/services/performance/tests/PerformanceTestSupport.h"

namespace Orvex::Performance {
namespace {

using Testing::PerformanceFixture;

constexpr const char* kPreference = OrvexPerformanceConstants::highRefreshRateEnabled;

class RefreshRateManagerTest : public PerformanceFixture {
 protected:
  // The cast to a reference throws if the platform is of another kind. The result shares no
  // ownership, so use it only while the manager exists.
  static BaseRefreshRatePlatform& PlatformOf(const RefreshRateManager& manager) {
    return dynamic_cast<BaseRefreshRatePlatform&>(*manager.platform());
  }
  // Target rate first, then the interval: {90, 3} means processing 90 times a second but drawing
  // every third frame, which is 30 drawn frames.
  static std::pair<int, int> EngineRate() {
    return {Engine::Application::targetFrameRate(), Engine::Application::renderFrameInterval()};
  }
  // A second way into the same stored preferences, so the tests see what was really stored and not
  // just what the manager remembers.
  Core::PlayerPrefWrapper prefs;
};

TEST(ScreenHelperTest, TheIdleDivisorIsTheWholeQuotientFromTwoOn) {
  struct Case {
    float base;
    int min;
    int divisor;
  };
  // Rounding down keeps the idle rate at or above the minimum: 144 / 50 is 2.88 and gives 2, so 72
  // Hz, where 3 would give 48. A quotient below two, as in 45 / 30, leaves the rate as it is. A
  // zero or negative minimum and a base that is not a number also give 1, so callers can divide by
  // the result.
  for (const auto& c : std::vector<Case>{{90, 30, 3}, {60, 24, 2}, {144, 50, 2}, {45, 30, 1}, {120, 30, 4},
                                         {90, 60, 1}, {60, 0, 1}, {0, 0, 1}, {60, -30, 1},
                                         {std::numeric_limits<float>::quiet_NaN(), 30, 1}}) {
    SCOPED_TRACE(std::to_string(c.base) + " / " + std::to_string(c.min));
    EXPECT_EQ(ScreenHelper::GetIdleRefreshRateDivisor(c.base, c.min), c.divisor);
  }
}

TEST_F(RefreshRateManagerTest, TheMaximumRateComesFromTheRateServiceElseTheDisplayModes) {
  struct Case {
    const char* name;
    std::vector<Engine::Resolution> modes;
    Engine::RefreshRate current;
    bool hasService;
    std::vector<std::int32_t> serviceRates;
    std::int32_t serviceCurrent;
    std::int32_t expected;
  };
  // A rate service wins over the display modes: with an empty list at 90 the mode at 144 is
  // ignored. With a service the argument 60 is a lower bound, so a current rate of 30 gives 60.
  // Without one the highest mode counts, or else the current rate, rounded: 60000 / 1001 is 59.94
  // and gives 60. That path has no lower bound, so a rate with denominator 0 gives 0.
  const std::vector<Case> cases{
      {"modes at 60 and 90", {{1080, 2400, {60, 1}}, {1080, 2400, {90, 1}}}, {60, 1}, false, {}, 0, 90},
      {"no modes: the current rate in whole hertz", {}, {60000, 1001}, false, {}, 0, 60},
      {"no modes, a rate without denominator", {}, {60, 0}, false, {}, 0, 0},
      {"service listing 60 and 120 at 90", {{1080, 2400, {60, 1}}}, {60, 1}, true, {60, 120}, 90, 120},
      {"service listing nothing at 90", {{1080, 2400, {144, 1}}}, {60, 1}, true, {}, 90, 90},
      {"service listing nothing at 30", {}, {60, 1}, true, {}, 30, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All three sources are set in each row, even to nothing, because they are static and would
    // keep the values of the row before.
    Engine::Screen::SetResolutions(c.modes);
    Engine::Screen::SetRefreshRate(c.current);
    Engine::VariableRefreshRate::SetInstance(
        c.hasService ? std::make_shared<Engine::FakeVariableRefreshRate>(c.serviceCurrent, c.serviceRates) : nullptr);
    EXPECT_EQ(ScreenHelper::GetMaxRefreshRate(60), c.expected);
  }
}

TEST_F(RefreshRateManagerTest, ModeIdleAndHighRefreshSetTheEngineRateAndRenderInterval) {
  struct Case {
    const char* name;
    bool highRefresh;
    std::uint32_t displayHertz;
    int minRate;
    RefreshRateMode mode;
    std::pair<int, int> active, idle;
  };
  // With 90 Hz and a minimum of 30 the divisor is 3. Mode "both" lowers the target to 90 / 3 = 30,
  // "rendering" keeps 90 and draws every third frame, and "none" leaves both alone. From 60 with a
  // minimum of 24 the divisor is 2, so idle runs at 30 and not at 24.
  const std::vector<Case> cases{
      {"high, 90 Hz, both", true, 90, 30, RefreshRateMode::RenderingAndProcessing, {90, 1}, {30, 1}},
      {"high, 90 Hz, rendering", true, 90, 30, RefreshRateMode::Rendering, {90, 1}, {90, 3}},
      {"high, 90 Hz, none", true, 90, 30, RefreshRateMode::None, {90, 1}, {90, 1}},
      {"default 60, minimum 24, both", false, 90, 24, RefreshRateMode::RenderingAndProcessing, {60, 1}, {30, 1}},
      {"default 60, minimum 60: idle changes nothing", false, 90, 60, RefreshRateMode::RenderingAndProcessing,
       {60, 1}, {60, 1}},
      {"high on a display reporting no rate: the default rate", true, 0, 30, RefreshRateMode::RenderingAndProcessing,
       {60, 1}, {30, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the manager is created, since the highest rate is not read again by
    // itself.
    SetDisplayRate(c.displayHertz);
    Config().minRefreshRate = c.minRate;
    Config().defaultRefreshRateMode = c.mode;
    auto manager = CreateManager();
    manager->SetHighRefreshRateEnabled(c.highRefresh);
    // One second lasts for four frames of 0.25 s: the first check sees 0.75 s left, and three more
    // frames use up the rest.
    manager->SetBoostDuration(1);
    engine.RunFrames(1, 0.25);
    EXPECT_EQ(EngineRate(), c.active);
    engine.RunFrames(3, 0.25);
    ASSERT_TRUE(PlatformOf(*manager).isIdle());
    EXPECT_EQ(EngineRate(), c.idle);
    // A manager left alive would go on writing the same engine settings during the next row.
    Engine::DestroyImmediate(manager->GetGameObject());
  }
}

TEST_F(RefreshRateManagerTest, BoostsRunDownWithTheFramesAndTheLongestRequestWins) {
  auto manager = CreateManager();
  auto& platform = PlatformOf(*manager);
  // No request at all: idle from the first frame.
  engine.RunFrames(1, 0.25);
  EXPECT_TRUE(platform.isIdle());

  // Quarter seconds are exact, so the fourth frame reaches 0 precisely. Nothing left already means
  // idle; the time does not have to fall below 0.
  manager->SetBoostDuration(1);
  std::vector<bool> idle;
  for (int frame = 0; frame < 4; ++frame) {
    engine.RunFrames(1, 0.25);
    idle.push_back(platform.isIdle());
  }
  EXPECT_EQ(idle, (std::vector<bool>{false, false, false, true}));

  manager->SetBoostDuration(3);
  // A shorter request must not cut a longer one that is still running.
  manager->SetBoostDuration(1);
  EXPECT_FLOAT_EQ(manager->boostRefreshRateDuration(), 3);
  // A value that is not a number has to be dropped: once stored, it would stay through every
  // subtraction and no comparison with it would hold.
  manager->SetBoostDuration(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(manager->boostRefreshRateDuration(), 3);
  engine.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(manager->boostRefreshRateDuration(), 2.75f);
}

TEST_F(RefreshRateManagerTest, AContinuousBoostLastsOneMaximumStepAfterItIsCleared) {
  Engine::Time::SetMaximumDeltaTime(0.1f);
  auto manager = CreateManager();
  auto& platform = PlatformOf(*manager);
  manager->SetContinuousBoostEnabled(true);
  // While the continuous boost is on, the time left is held at the maximum step of 0.1 s, so it
  // does not run down however many frames pass.
  engine.RunFrames(5, 0.05);
  EXPECT_FALSE(platform.isIdle());
  EXPECT_FLOAT_EQ(manager->boostRefreshRateDuration(), 0.1f);
  // From here the held 0.1 s runs out normally: one frame of 0.05 s leaves 0.05 and stays active,
  // the second leaves nothing.
  manager->SetContinuousBoostEnabled(false);
  engine.RunFrames(1, 0.05);
  EXPECT_FALSE(platform.isIdle());
  engine.RunFrames(1, 0.05);
  EXPECT_TRUE(platform.isIdle());
}

TEST_F(RefreshRateManagerTest, AnEndlessBoostStaysActiveWithoutTurningIntoNoNumber) {
  auto manager = CreateManager();
  manager->SetBoostDuration(std::numeric_limits<float>::infinity());
  // Infinity less a frame's time is still infinity. The last check matters on its own, because a
  // value that is not a number would not pass as infinite.
  engine.RunFrames(50, 0.25);
  EXPECT_FALSE(PlatformOf(*manager).isIdle());
  EXPECT_TRUE(std::isinf(manager->boostRefreshRateDuration()));
}

TEST_F(RefreshRateManagerTest, EngineSettingsAreWrittenOnlyInFramesInWhichSomethingChanged) {
  auto manager = CreateManager();
  auto& platform = PlatformOf(*manager);
  engine.RunFrames(1);
  ASSERT_TRUE(platform.isIdle());
  // A marker that the platform would not write itself, since its rates here are 60 and 30. As long
  // as it can be read back, nothing has been written.
  Engine::Application::SetTargetFrameRate(-7);
  engine.RunFrames(3);  // idle every frame, nothing new
  // Setting the value already held marks nothing, so the apply after it leaves the engine alone.
  platform.SetIdle(true);
  platform.ApplyChanges();
  EXPECT_EQ(Engine::Application::targetFrameRate(), -7);
  // Each real change sets the mark and changing back does not clear it, so the apply writes even
  // though the state is the same as before. The result is the idle rate, 60 / 2 = 30.
  platform.SetIdle(false);
  platform.SetIdle(true);  // back to the stored value, but marked
  platform.ApplyChanges();
  EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
}

TEST_F(RefreshRateManagerTest, TheFirstRunTurnsHighRefreshOnOnlyOnAFasterDisplay) {
  struct Case {
    const char* name;
    bool flag;
    std::uint32_t displayHertz;
    // An empty value means that the key does not exist, which is what makes a run the first one.
    std::optional<bool> stored;
    std::optional<bool> storedAfter;
    bool applied;
  };
  // The first run decides only if the flag is set and the display is faster than the default 60.
  // Otherwise the key stays absent instead of being stored as false, so no choice is recorded for
  // the player. An existing choice wins over the display, but without the flag even a stored true
  // is not applied at start.
  const std::vector<Case> cases{
      {"90 Hz, first run", true, 90, std::nullopt, true, true},
      {"60 Hz, first run", true, 60, std::nullopt, std::nullopt, false},
      {"a display reading 0 Hz", true, 0, std::nullopt, std::nullopt, false},
      {"90 Hz, the player turned it off", true, 90, false, false, false},
      {"60 Hz, the player turned it on", true, 60, true, true, true},
      {"flag unset: nothing applied", false, 90, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored preferences outlive the manager, so the key left by the row before has to go first.
    prefs.DeleteKey(kPreference);
    if (c.stored) prefs.SetBool(kPreference, *c.stored);
    SetDisplayRate(c.displayHertz);
    // Must be set before the manager is created: the checks follow without a frame in between, so
    // the decision falls during creation.
    Config().defaultHighRefreshRateModeEnabled = c.flag;
    auto manager = CreateManager();
    EXPECT_EQ(prefs.HasKey(kPreference), c.storedAfter.has_value());
    if (c.storedAfter) { EXPECT_EQ(prefs.GetBool(kPreference), *c.storedAfter); }
    EXPECT_EQ(PlatformOf(*manager).highRefreshRateEnabled(), c.applied);
    Engine::DestroyImmediate(manager->GetGameObject());
  }
}

TEST_F(RefreshRateManagerTest, ThePlayersChoiceIsStoredAndApplied) {
  SetDisplayRate(120);
  auto manager = CreateManager();
  EXPECT_FALSE(manager->GetHighRefreshRateEnabled());
  manager->SetHighRefreshRateEnabled(true);
  // The choice is stored at once, before any frame has run.
  EXPECT_TRUE(prefs.GetBool(kPreference));
  EXPECT_TRUE(manager->GetHighRefreshRateEnabled());
  // Without a boost the manager would go idle and the target would show the lowered rate. One
  // second is enough for the few frames up to the end of the test.
  manager->SetBoostDuration(1);
  engine.RunFrames(1);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 120);
  manager->SetHighRefreshRateEnabled(false);
  engine.RunFrames(1);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
  // The fallback is true, so reading false proves that false was stored and the key is not just
  // missing.
  EXPECT_FALSE(prefs.GetBool(kPreference, true));

  // The maximum is read again only when asked.
  manager->SetHighRefreshRateEnabled(true);
  // The display is slower now, but the manager still uses the 120 it read earlier; its next frame
  // does not look at the display again.
  SetDisplayRate(90);
  engine.RunFrames(1);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 120);
  manager->RefreshMaxRefreshRate();
  engine.RunFrames(1);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 90);
}

TEST_F(RefreshRateManagerTest, ALowEndDeviceDrawsFewerFramesWhateverTheConfiguredMode) {
  struct Case {
    const char* name;
    int cores, memory, frequency, graphics;
    RefreshRateMode mode;
  };
  // Each of the first four rows puts a single fact just below its limit, which is enough to
  // replace the fixture's configured mode with drawing fewer frames. The last row sits exactly on
  // all four limits and keeps the configured mode.
  const std::vector<Case> cases{
      {"3 cores", 3, 8000, 2400, 2048, RefreshRateMode::Rendering},
      {"3,999 MB", 8, 3999, 2400, 2048, RefreshRateMode::Rendering},
      {"1,499 MHz", 8, 8000, 1499, 2048, RefreshRateMode::Rendering},
      {"1,499 MB of graphics memory", 8, 8000, 2400, 1499, RefreshRateMode::Rendering},
      {"at every limit", 4, 4000, 1500, 1500, RefreshRateMode::RenderingAndProcessing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::DeviceFacts::SetProcessorCount(c.cores);
    Engine::DeviceFacts::SetSystemMemorySize(c.memory);
    Engine::DeviceFacts::SetProcessorFrequency(c.frequency);
    Engine::DeviceFacts::SetGraphicsMemorySize(c.graphics);
    // Created after the facts are set, as the mode is already settled when the check reads it
    // without running a frame.
    auto manager = CreateManager();
    EXPECT_EQ(PlatformOf(*manager).refreshRateMode(), c.mode);
    Engine::DestroyImmediate(manager->GetGameObject());
  }
}

TEST_F(RefreshRateManagerTest, AnActiveScalingServiceLoadsProfilesInsteadOfFrameRates) {
  auto scaling = std::make_shared<Engine::FakePerformanceScaling>();
  // Put in place before the manager is created, so that the profiles are in use from its start.
  Engine::PerformanceScaling::SetInstance(scaling);
  SetDisplayRate(120);
  Engine::Application::SetTargetFrameRate(-7);
  auto manager = CreateManager();
  manager->SetHighRefreshRateEnabled(true);
  manager->SetBoostDuration(1);
  engine.RunFrames(1, 0.25);  // start: active with high refresh; the frame changes nothing more
  engine.RunFrames(3, 0.25);  // idle in the last
  engine.RunFrames(2, 0.25);
  manager->SetHighRefreshRateEnabled(false);  // while idle: the idle profile stays
  engine.RunFrames(1, 0.25);
  // Of the 0.5 s the first frame leaves 0.25, so the platform is active; the second leaves
  // nothing. The change made while idle shows only now, as the default profile in place of the
  // high one.
  manager->SetBoostDuration(0.5f);
  engine.RunFrames(2, 0.25);  // one active frame at the default profile, then idle
  // The list has no repeats: frames that stay in the same state load nothing again, and turning
  // high refresh off while idle adds no entry.
  EXPECT_EQ(scaling->LoadedProfiles(), (std::vector<std::string>{"HighRefreshRate", "Idle", "Default", "Idle"}));
  // The marker set at the start is still there, so the frame rate was left to the scaling service
  // throughout.
  EXPECT_EQ(Engine::Application::targetFrameRate(), -7);
}

TEST_F(RefreshRateManagerTest, WithoutAnActiveProviderTheFrameRateTableApplies) {
  // Two ways for a scaling service to be present without being in use; both must lead to the same
  // result as having none.
  for (auto scaling : {std::make_shared<Engine::FakePerformanceScaling>(false),
                       std::make_shared<Engine::FakePerformanceScaling>(true, false)}) {
    Engine::PerformanceScaling::SetInstance(scaling);
    Engine::Application::SetTargetFrameRate(-7);
    auto manager = CreateManager();
    engine.RunFrames(1);
    EXPECT_TRUE(scaling->LoadedProfiles().empty());
    // No boost was asked for, so the first frame is idle and the default 60 is halved for the
    // minimum of 30.
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    Engine::DestroyImmediate(manager->GetGameObject());
  }
}

TEST_F(RefreshRateManagerTest, ARateChangeNoticeOnlyMarksTheNewMaximumForTheNextFrame) {
  auto vrr = std::make_shared<Engine::FakeVariableRefreshRate>(90, std::vector<std::int32_t>{60, 90});
  Engine::VariableRefreshRate::SetInstance(vrr);
  auto manager = CreateManager();
  manager->SetHighRefreshRateEnabled(true);
  // Keeps the platform active, so the target shows the full maximum and not an idle rate.
  manager->SetContinuousBoostEnabled(true);
  engine.RunFrames(1);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 90);

  // The new list has to be there before the switch, because the notice makes the manager look up
  // the maximum again.
  vrr->SetSupportedRefreshRates({60, 120});
  vrr->SwitchTo(120);
  // The notice updates the stored maximum at once, while the engine still runs at 90. The write
  // waits for the next frame, like other changes.
  EXPECT_EQ(PlatformOf(*manager).maxRefreshRate(), 120);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 90);
  engine.RunFrames(1);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 120);

  EXPECT_EQ(vrr->listenerCount(), 1u);
  // Destroying the manager has to remove its listener from the service, which lives longer; the
  // switch below would otherwise call into a destroyed object.
  Engine::DestroyImmediate(manager->GetGameObject());
  EXPECT_EQ(vrr->listenerCount(), 0u);
  vrr->SwitchTo(60);  // nobody left to hear it
}

TEST_F(RefreshRateManagerTest, TheRegistratorFindsTheManagerInTheSceneAndMakesFactoriesPerResolve) {
  ASSERT_NE(OrvexPerformanceConfiguration::instance(), nullptr) << "the shipped settings load by their type's name";
  auto manager = CreateManager();
  auto& container = Core::DependencyContainer::Instance();
  // Compared as interface pointers, because the interface part of an object may have a different
  // address from the object itself.
  EXPECT_EQ(container.Resolve<IRefreshRateManager>().get(), static_cast<IRefreshRateManager*>(manager.get()));
  // Both results live until the end of the statement, so two separate factories cannot happen to
  // share one address.
  EXPECT_NE(container.Resolve<IRefreshRatePlatformFactory>(), container.Resolve<IRefreshRatePlatformFactory>());
  EXPECT_NE(std::dynamic_pointer_cast<RefreshRatePlatformAndroid>(manager->platform()), nullptr);
  // The platform is a component on the manager's own object, so destroying that object takes both
  // away.
  EXPECT_EQ(manager->GetGameObject()->GetComponent<RefreshRatePlatformAndroid>(), manager->platform());
}

}  // namespace
}  // namespace Orvex::Performance
