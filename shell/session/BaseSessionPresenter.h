#pragma once
// The five routes every session presenter shares; each publishes on the bus and returns at once.
//   GoToApprove        the sign-in choice (ISessionApproveView), no parameters
//   GoToCreate         SessionCreateMessage, then account creation (ISessionCreateView)
//   GoToAuthenticate   SessionReauthenticateMessage
//   GoToRosterReveal   the roster reveal with {"showPlayerInspectSpeechBubble": true}
//   GoToComplete       SessionCompletedMessage
#include <memory>

#include "shell/session/SessionMessages.h"
#include "shell/session/SessionViews.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/presentation/RosterRevealView.h"

namespace VNT::Shell {

template <class TView>
class BaseSessionPresenter : public Orvex::Presentation::Presenter<TView> {
 public:
  using Orvex::Presentation::Presenter<TView>::Presenter;

  void GoToApprove() { RouteTo<ISessionApproveView>(std::make_shared<Orvex::Core::Dictionary>()); }
  void GoToCreate() {
    this->_messageBus->Publish(SessionCreateMessage{});
    RouteTo<ISessionCreateView>(std::make_shared<Orvex::Core::Dictionary>());
  }
  void GoToAuthenticate() { this->_messageBus->Publish(SessionReauthenticateMessage{}); }
  void GoToRosterReveal() {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set("showPlayerInspectSpeechBubble", Orvex::Core::Value(true));
    RouteTo<Players::IRosterRevealView>(std::move(parameters));
  }
  void GoToComplete() { this->_messageBus->Publish(SessionCompletedMessage{}); }

 private:
  template <class TRouteView>
  void RouteTo(std::shared_ptr<Orvex::Core::Dictionary> parameters) {
    Orvex::Presentation::RoutingRequestMessage message;
    message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<TRouteView>(parameters); };
    this->_messageBus->Publish(message);
  }
};

}  // namespace VNT::Shell
