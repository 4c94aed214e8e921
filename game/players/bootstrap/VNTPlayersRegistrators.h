#pragma once
// The players module's two registrators.
//
// VNTPlayersDependencyRegistrator: the content-card and owned-card sources, each its API source
// wrapped in its cached source over the shared cache and registered as the singleton behind its
// interface (the content cards through a content-version source of their own), then every action,
// as singletons: IAssignPlayerAction, IUserPlayerGetAllAction, IUserPlayerGetAllByLocationAction,
// IUserPlayerGetAllByFranchiseAction, IUserPlayerWithContentGetAllByFranchiseAction,
// IUserPlayerGetAllWithContentAction, IUserPlayerGetAllInMatchAction, IUserPlayerSetLocationAction,
// IUserPlayerSubstituteAction, IPlayerGetAllAction, IPlayerGetAction, IRemovePlayerAction,
// IQuickSellPlayerAction, IPlayerAssignFromUserEntityReferenceAction, IUserPlayerRemoveHandler. The
// view-model mappers and stores are the presentation registrator's (VNTPlayersPresentationRegistrators.h).
//
// VNTPlayersScriptableActionHandlerRegistrator: the four message handlers, in this order:
// substitute → UserPlayerSubstitutedMessage, set location → UserPlayerLocationChangedMessage,
// assign → UserPlayerCreatedMessage, quick sell → UserPlayerRemovedMessage. The game-level
// registrators attach the rest (the grant step and the sale's remove step of type 3, the training
// session of a sold card, the user strength after a substitution).
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Players {

class VNTPlayersDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTPlayersScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Players
