#pragma once
// The tier-point stacks' and the tiers' registrators, listed in vnt at their places:
//
//   VNTTierPointStacksDependencyRegistrator              the assignment and its grant step (singletons)
//   VNTTierPointStacksPresentationDependencyRegistrator  the mapper, the get-all action and the
//                                                        view-model collection (singletons)
//   VNTTierPointStacksScriptableActionHandlerRegistrator on the assignment: drop leaderboard 1's
//                                                        two cache entries, then TierPointsChangedMessage
//   VNTTiersPresentationDependencyRegistrator            the tier-up claim presenter, per resolve
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Progression {

class VNTTierPointStacksDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTTierPointStacksPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTTierPointStacksScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

class VNTTiersPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Progression
