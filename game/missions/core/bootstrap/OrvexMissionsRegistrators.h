#pragma once
// The mission module in the start-up.
//
// OrvexMissionsDependencyRegistrator (after the core, API and entity registrators, whose client and
// cache it resolves): one version source shared by the two content sources; the mission, collection
// and user-mission sources, each in its cached source, as singletons; then the ten actions as
// singletons, in the order IMissionCollectionGetAllAction, IMissionGetAllAction,
// IMissionGetByIdAction, IUserMissionGetAllAction, IUserMissionGetByIdAction,
// IUserMissionClaimAction, IUserMissionGetAllWithContentAction,
// IUserMissionGetAllByCollectionTypeAction and the two assign steps (types 17 and 18).
//
// OrvexMissionsScriptableActionHandlerRegistrator: UserMissionsLoadedMessage after every read with
// content (its pairs), then UserMissionClaimedMessage after every claim (the claimed pair).
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions {

class OrvexMissionsDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class OrvexMissionsScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
