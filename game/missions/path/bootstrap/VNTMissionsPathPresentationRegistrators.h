#pragma once
// The mission path's registrators: the path presenter, a new one per screen, and the node mapper,
// one for the game; it also makes the path metadata readable and the path screen routable by its
// view contract. The handler registrator registers nothing.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions::Path {

class VNTMissionsPathPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTMissionsPathPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
};

}  // namespace VNT::Missions::Path
