#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/presentation/ApiStatusManager.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Driver {

namespace {

using Overlay = VNT::Progression::ApiStatusManager;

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
      session.standIn->SetMaintenance(true);
      Print("stand-in: maintenance on");
      AskTheServer().Forget();
      session.maintenanceStep = 1;
      return false;
    case 1:
      if (!overlay || overlay->state() != Overlay::State::Maintenance) return false;
      Print("server status: maintenance, retry in " +
            std::to_string(overlay->retryTimestamp() - Orvex::Core::ServerDateTime::CurrentTimestamp()) + " s");
      session.standIn->SetMaintenance(false);
      Print("stand-in: maintenance off");
      session.maintenanceStep = 2;
      return false;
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
