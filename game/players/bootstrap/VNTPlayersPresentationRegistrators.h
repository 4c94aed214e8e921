#pragma once
// The players presentation's two registrators, both listed by vnt at their places (each right
// after its data and logic counterpart).
//
// VNTPlayersPresentationDependencyRegistrator, in this order: UserLineupMapHandler as itself, then
// the player list, substitute select, filter, filter name and substitute compare presenters, all
// per resolve; then the singletons: the owned-card view-model mapper, the content-card mapper, the
// content-card collection and the user line-up.
//
// VNTPlayerPresentationScriptableActionHandlerRegistrator: two listeners for the whole run, first
// UserPlayerLocationChangedMessage, then UserPlayerSubstitutedMessage; each message rebuilds the
// user line-up with a new UserLineupMapHandler. Nobody awaits it: a failure keeps the previous
// line-up and is logged.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Players {

class VNTPlayersPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTPlayerPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Players
