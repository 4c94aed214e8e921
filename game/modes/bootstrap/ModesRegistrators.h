#pragma once
// The modes core's registrator: the six cached data sources (each over its server source, built on
// first resolve over the shared API client and cache; the season settings over the modes' own
// content-version pair), the match, statistics, season and fixture actions and the three apply
// handlers, singletons but the match-played action (one per resolve).
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Modes {

class VNTModesCoreDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

// The cache listener of SeasonJoinedMessage (the joined mode's "Season/{mode}" deleted) and the
// claim's SeasonClaimedMessage (the claimed season with its settings) after a successful claim.
class VNTModesCoreScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
