#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/presentation/ApiStatusManager.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Driver {

namespace {

using Overlay = VNT::Progression::ApiStatusManager;

// The overlay's switch to maintenance as it happens: the bus delivers the maintenance message in
// subscription order, and the overlay subscribed when the session scene started, so by the time
// this watch (subscribed once the main menu started) gets the message, the overlay has switched and
// set its retry time in the same second. The seconds to the retry counted then are what the
// overlay's countdown started from. Counted a frame later instead, a slow machine may have passed
// a second boundary already and the count would be one short: what the run prints must not depend
// on the machine's speed.
class MaintenanceWatch final : public Orvex::Core::ISubscriber<Orvex::Core::ApiMaintenanceModeMessage> {
 public:
  void OnMessage(const Orvex::Core::ApiMaintenanceModeMessage&) override {
    if (retryInAtSwitch) return;
    auto overlay = Engine::FindObjectOfType<Overlay>();
    if (!overlay || overlay->state() != Overlay::State::Maintenance) return;
    retryInAtSwitch = overlay->retryTimestamp() - Orvex::Core::ServerDateTime::CurrentTimestamp();
  }
  std::optional<std::int64_t> retryInAtSwitch;
};

// One server call during the maintenance: the rewards read anew, which the stand-in answers 503.
Engine::Task<void> AskTheServer() {
  try {
    auto action = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Content::IUserRewardRefreshAllAction>();
    auto read = action->ProcessAsync();
    (void)co_await read;
    Print("maintenance: the server answered the rewards");
  } catch (...) {
    Print("maintenance: the rewards call failed");
  }
}

}  // namespace

bool DriveMaintenance(Session& session, bool inMainMenu) {
  auto overlay = Engine::FindObjectOfType<Overlay>();
  switch (session.maintenanceStep) {
    case 0:
      if (!inMainMenu || !session.standIn) return false;
      {
        auto watch = std::make_shared<MaintenanceWatch>();
        Orvex::Core::MessageBus::Default()->Subscribe(watch);
        session.maintenanceWatch = watch;
      }
      session.standIn->SetMaintenance(true);
      Print("stand-in: maintenance on");
      AskTheServer().Forget();
      session.maintenanceStep = 1;
      return false;
    case 1: {
      if (!overlay || overlay->state() != Overlay::State::Maintenance) return false;
      // The count at the switch (see MaintenanceWatch); a switch the watch did not see (none
      // should be) is counted now and says so.
      const auto& seen = std::static_pointer_cast<MaintenanceWatch>(session.maintenanceWatch)->retryInAtSwitch;
      const std::int64_t retryIn =
          seen ? *seen : overlay->retryTimestamp() - Orvex::Core::ServerDateTime::CurrentTimestamp();
      Print("server status: maintenance, retry in " + std::to_string(retryIn) + " s" +
            (seen ? "" : " (counted after the switch)"));
      session.standIn->SetMaintenance(false);
      Print("stand-in: maintenance off");
      session.maintenanceStep = 2;
      return false;
    }
    case 2: {
      auto* retry = overlay ? overlay->_retryButton.get() : nullptr;
      if (!retry || !retry->GetGameObject()->ActiveSelf()) return false;
      Print("server status: retry shown");
      session.mainMenuStartsBeforeRetry = session.mainMenuStarts;
      retry->onClick.Raise();
      Print(std::string("server status: retry pressed, ") + (overlay->state() == Overlay::State::Online ? "online" : "not online"));
      session.maintenanceStep = 3;
      return false;
    }
    default:
      if (!inMainMenu || session.mainMenuStarts <= session.mainMenuStartsBeforeRetry) return false;
      Print("maintenance: the main menu started again after the retry");
      return true;
  }
}

}  // namespace VNT::Driver
