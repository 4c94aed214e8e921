#pragma once
// The league module's registrators:
//   VNTModesLeagueDependencyRegistrator       the six cached league sources over the resolved
//       IApiClient and ICache (the league's franchises, schedule, league, results, run timer, the
//       league's users), then the nine league actions, singletons, in that order
//   (the presentation registrators are the screens': screens/bootstrap/LeaguePresentationRegistrators.h)
//   VNTModesLeagueScriptableActionHandlerRegistrator  LeagueJoinedMessage after either join; the
//       league list handlers after the user's and franchise's renames; after a logo change the
//       user handler, then UserUpdatedMessage
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Leagues {

class VNTModesLeagueDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesLeagueScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& registrator) override;
};

}  // namespace VNT::Leagues
