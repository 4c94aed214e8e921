#pragma once
// The playbook presentation's two registrators, both listed by vnt at their places.
//
// VNTPlaybookPresentationDependencyRegistrator: the formation picker's presenter, the two tactics
// mappers per resolve, the formation mapper as a singleton, then per resolve the presenters of both
// sides' editors, preset lists, buttons and tiles.
//
// VNTPlaybookPresentationScriptableActionHandlerRegistrator: one listener for the whole run; every
// LineupPositionChangedMessage rebuilds the session's user line-up (UserLineupMapHandler), whether
// a playbook screen is open or not. Nobody awaits it: a failure keeps the previous line-up and is
// logged.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Playbook {

class VNTPlaybookPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTPlaybookPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Playbook
