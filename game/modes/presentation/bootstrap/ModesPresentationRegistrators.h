#pragma once
// The season modes' presentation registrators: the tactical approach presenter, the match, season,
// settings, tactical approach and reward track mappers (one per resolve, in that order) and the
// session's `UserSeasons` (a singleton); and the three bus callbacks that
// keep `UserSeasons` on the season of each mode as SeasonUpdatedMessage, SeasonJoinedMessage and
// SeasonClaimedMessage (its new season) announce it. Each callback resolves the seasons and the
// mapper when its message arrives; a message without season or settings is passed over.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Modes {

class VNTModesCorePresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesCorePresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
