// The server status overlay as vnt places it: its texts from the "ServerStatus" table, read by a
// played session above every screen, covering the game while shown, its retry button tapped.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FakeInternetReachability.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/tests/InputTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/presentation/ApiStatusManager.h"
#include "game/progression/presentation/templates/ServerStatusOverlayTemplate.h"
#include "startup/script/ScriptRunner.h"

namespace VNT::Progression::Testing {
namespace {

using namespace Engine;
using namespace Engine::UiTest;
using State = ApiStatusManager::State;

// The second at which each test's device clock starts. The tests use it as a fixed origin, and the
// retry countdown is moved by advancing the clock from here.
constexpr int64_t kNow = 1'700'000'000;

// Scripted frames; the screens are what the client's overlay sources give, above a game screen
// with one full-screen button.
class Host final : public VNT::Script::ScriptHost {
 public:
  explicit Host(Engine::Testing::EngineHarness& engine) : engine_(engine) {}
  void RunFrame() override { engine_.RunFrames(1); }
  double Now() override { return Time::unscaledTimeAsDouble(); }
  std::vector<Reader::ScreenRoot> Screens() override {
    auto screens = ScriptHost::Screens();
    // The game root is added after the base class's screens, and left out once a test has reset
    // the pointer.
    if (game) screens.push_back({.name = "", .root = game});
    return screens;
  }
  void Print(const std::string& line) override { printed += line + "\n"; }
  // Errors are collected apart from the printed lines, so a test can count them, search their text
  // and clear them between two scripts.
  void Error(const std::string& line) override { errors.push_back(line); }

  std::shared_ptr<GameObject> game;
  std::string printed;
  std::vector<std::string> errors;

 private:
  Engine::Testing::EngineHarness& engine_;
};

class ServerStatusOverlayTemplate : public InputFixture {
 protected:
  // The order matters: the container, server time, reachability and texts are process-wide and
  // have to be in place before the overlay is made, because it may read them from its first frame
  // on.
  ServerStatusOverlayTemplate() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Engine::InternetReachability().Install(reachability);
    LocalizationSettings::Reset();
    LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("en"));
    // Both scenes named in the overlay's settings must be known before a load is asked for. Each
    // builder makes one object that carries the scene's name.
    for (const char* name : {"Session", "Other"})
      SceneManager::RegisterScene(name, [name](Scene& scene) { GameObject::CreateInScene(name, scene); });
    // The button fills the game screen, so a touch that gets past the overlay raises gameTaps
    // wherever it lands.
    host.game = PlaceGraphic(*canvas, "Game", 0, 0, 1000, 2000);
    host.game->AddComponent<Button>()->onClick.Add([this] { ++gameTaps; });
    // The delay of 3 seconds is what the maintenance test later reads as "Retry in 00:03".
    overlay = PlaceServerStatusOverlay(SceneManager::GetActiveScene(), {.sessionScene = "Session", .forceUpdateScene = "Other", .retryDelaySeconds = 3});
    engine.RunFrames(1);
  }
  ~ServerStatusOverlayTemplate() override {
    // The overlay survives scene loads, so it would reach the next test if it were not destroyed
    // here. Destroy takes effect with a frame, hence the frame that follows, and the fake
    // reachability is removed after that.
    if (overlay && overlay->GetGameObject()) Destroy(overlay->GetGameObject());
    engine.RunFrames(1);
    Engine::InternetReachability().Install(nullptr);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  // Feeds the text to the runner as if it were a script file. The result is 0 when the steps pass
  // and 1 when a step fails, and the messages are then in host.errors.
  int Run(const std::string& script) {
    std::istringstream in(script);
    return runner.Run(in, VNT::Script::ScriptRunner::Mode::Script);
  }

  ScopedDeviceClock clock{DateTime::FromUnixSeconds(kNow, DateTimeKind::Utc)};
  std::shared_ptr<FakeInternetReachability> reachability = std::make_shared<FakeInternetReachability>();
  // Member order counts here: the host refers to the engine of the base fixture and the runner
  // refers to the host, so each is built after the one it uses and destroyed before it.
  Host host{engine};
  VNT::Script::ScriptRunner runner{host};
  std::shared_ptr<ApiStatusManager> overlay;
  int gameTaps = 0;
};

TEST_F(ServerStatusOverlayTemplate, MaintenanceIsReadAboveTheGameCoversItAndItsRetryStartsTheSessionAnew) {
  ASSERT_TRUE(overlay);
  // Online: the overlay is not read and lets the touch through.
  ASSERT_EQ(Run("expect-not ServerStatus\ntap Game\n"), 0) << ::testing::PrintToString(host.errors);
  EXPECT_EQ(gameTaps, 1);

  // Maintenance is announced over the default message bus, the way the overlay hears of it; the
  // test does not set the state directly.
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Core::ApiMaintenanceModeMessage{});
  ASSERT_EQ(Run("wait-for \"Server maintenance\" 5\n"
                "wait\n"
                "expect \"The game servers are being updated. Please come back in a moment.\"\n"
                "expect \"Retry in 00:03\"\n"
                "expect-not ServerStatus/Maintenance/RetryButton\n"
                "expect-not ServerStatus/NoConnection\n"
                "expect-not ServerStatus/TokenSuspension\n"),
            0)
      << ::testing::PrintToString(host.errors) << host.printed;
  // A covered tap is a failing step, so 1 is the wanted result. The one error must name both the
  // target and the screen lying over it.
  EXPECT_EQ(Run("tap Game\n"), 1);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("Game is covered"), std::string::npos) << host.errors[0];
  EXPECT_NE(host.errors[0].find("ServerStatus"), std::string::npos) << host.errors[0];
  // Still the single tap from before maintenance: the refused tap did not reach the button.
  EXPECT_EQ(gameTaps, 1);

  // Moves the device clock by the full retry delay, so the countdown runs out without the test
  // waiting three real seconds.
  clock.AdvanceSeconds(3);
  // Drops the expected error of the covered tap, so a failure below prints its own messages alone.
  host.errors.clear();
  ASSERT_EQ(Run("wait-for ServerStatus/Maintenance/RetryButton 5\n"
                "expect-not \"Retry in 00:01\"\n"
                "tap \"Retry\"\n"
                "wait\n"
                "expect-not ServerStatus\n"),
            0)
      << ::testing::PrintToString(host.errors) << host.printed;
  EXPECT_EQ(overlay->state(), State::Online);
  // The retry tap only starts the load, and the scene becomes active some frames later, so the
  // test runs frames until it does.
  ASSERT_TRUE(engine.RunUntil([] { return SceneManager::GetActiveScene().Name() == "Session"; }));
  EXPECT_EQ(ApiStatusManager::Instance(), overlay) << "the overlay outlives the load";
}

// The phone loses the internet: the no-connection panel with its spinner covers the game until
// the connection is back, then the game takes touches again; nothing restarts.
TEST_F(ServerStatusOverlayTemplate, NoConnectionCoversTheGameWithItsSpinnerUntilTheConnectionIsBack) {
  ASSERT_TRUE(overlay);
  ASSERT_EQ(Run("network off\n"
                "wait-for \"No internet connection\" 5\n"
                "wait\n"
                "expect ServerStatus/NoConnection/Description\n"
                "expect ServerStatus/NoConnection/Spinner/Wheel\n"
                "expect-not ServerStatus/Maintenance\n"
                "expect-not ServerStatus/TokenSuspension\n"),
            0)
      << ::testing::PrintToString(host.errors) << host.printed;
  // The panels checked by the script and the state reported by the manager have to agree.
  EXPECT_EQ(overlay->state(), State::NoConnection);
  EXPECT_EQ(Run("tap Game\n"), 1);
  // The overlay was up before the first tap on the game, so the count is still zero.
  EXPECT_EQ(gameTaps, 0);
  host.errors.clear();
  // The check runs every second: a finger kept on the overlay meanwhile taps nothing below it.
  ASSERT_EQ(Run("network on\nexpect ServerStatus\nhold ServerStatus/Blocker 2\nwait\nexpect-not ServerStatus\ntap Game\n"), 0)
      << ::testing::PrintToString(host.errors);
  EXPECT_EQ(overlay->state(), State::Online);
  // One tap in total: the two-second hold on the blocker counted for nothing, though the overlay
  // went away during it, and the tap after it got through.
  EXPECT_EQ(gameTaps, 1);
}

// Every session scene places the overlay: the kept one stays the one read, never beside a copy.
TEST_F(ServerStatusOverlayTemplate, APlacementWhileOneIsKeptPlacesNoCopy) {
  ASSERT_TRUE(overlay);
  // Replaces the active scene, so the second placement is made from a different scene than the
  // fixture's.
  SceneManager::LoadScene("Session");
  engine.RunFrames(1);
  // The same settings are passed again, and the result must be the very object that was placed
  // first, not an equal one.
  EXPECT_EQ(PlaceServerStatusOverlay(SceneManager::GetActiveScene(), {.sessionScene = "Session", .forceUpdateScene = "Other", .retryDelaySeconds = 3}), overlay);
  engine.RunFrames(1);
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Core::ApiMaintenanceModeMessage{});
  // Screens() then no longer adds the game root, so "show" prints what the client's own sources
  // give.
  host.game.reset();
  ASSERT_EQ(Run("wait-for \"Server maintenance\" 5\nshow\n"), 0) << ::testing::PrintToString(host.errors);
  std::size_t shown = 0;
  // Counts the overlay's heading in the printed output. Each search starts one character after the
  // last hit, so a heading is not counted twice and the loop ends.
  for (auto at = host.printed.find("screen ServerStatus"); at != std::string::npos; at = host.printed.find("screen ServerStatus", at + 1)) ++shown;
  EXPECT_EQ(shown, 1u) << host.printed;
}

}  // namespace
}  // namespace VNT::Progression::Testing
