#pragma once
// The collection book's registrators, each at its place in the application's lists:
//
//   VNTScrapbookDependencyRegistrator            the two data sources over a version source of its
//                                                own (the shared "Version" entry) and the two get-all
//                                                actions, singletons
//   VNTScrapbookPresentationDependencyRegistrator  the book's and the tile's presenters (per
//                                                resolve), the track and refresh actions, the two
//                                                view-model mappers, the index
//                                                (IUserScrapbookCollection) and its map handler
//   VNTScrapbookPresentationScriptableActionHandlerRegistrator  three listeners for the run:
//       UserPlayerCreatedMessage         track (Player, the card's content id), then the returned user
//                                        mapped into the IUser session variable
//       CollectionPointsUpdatedMessage   the refresh action with (previous, current)
//       CollectionGroupCompletedMessage  IUserRewardRefreshAllAction
//   Each resolves its action when its message arrives; a failure goes to the error log, results are
//   ignored.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Progression {

class VNTScrapbookDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTScrapbookPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTScrapbookPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Progression
