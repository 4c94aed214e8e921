#pragma once
// The playbook module's two registrators, both listed by vnt at their places.
//
// VNTPlaybookDependencyRegistrator: the five cached sources, each over a new API source on the
// resolved client and cache (the formations with a content-version source of their own on the same
// cache), as singletons: line-up, formations, defense, offense, active pair; then the actions as
// singletons in this order: active ids, has-required-formation, defense and offense activation,
// formations, offense and defense formation lists, defense create, update, by franchise, by match,
// the offense four, the three starting limits (active, defense, offense), line-up get, in-match and
// position update. `IActiveTacticsGetAction` is the game-level registrator's (PlaybookModule.h).
//
// VNTPlaybookScriptableActionHandlerRegistrator: after a successful run, a new message published:
// both activations → ActiveTacticsChangedMessage; each create → the side's created message with
// `tactics` = the output (also when it is none).
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Playbook {

class VNTPlaybookDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTPlaybookScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Playbook
