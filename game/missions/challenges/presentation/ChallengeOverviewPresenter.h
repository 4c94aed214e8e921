#pragma once
// The challenge overview (sections by grouping) and the group screen (one group challenge).
//
//   Overview LoadDataAsync  every challenge (the base's load); none: DidLoadNoData; else the
//                           challenge collections (type 2) ordered stably by their position in
//                           "PTC.Order" (collections it does not name first), the challenges stably
//                           by their collection's position (-1 when not a challenge collection), then
//                           unclaimed before claimed; grouped by their collection's grouping index,
//                           the groups by index, largest first (Event, Tier, Career, Repeatable,
//                           Weekly, Daily, None); members of group challenges left out (a group may
//                           end up empty); DidLoadData(groups, collections); failure:
//                           DidFailToLoadData. Progress-updated and mission-updated reload always,
//                           mission-claimed only for a mission of a challenge collection. Reloads do
//                           not wait for each other: the last to finish is what the view shows.
//   Group LoadDataAsync     the group tracked, DidLoadData
//   Group ClaimAsync        the claim of (franchise, mission); grants: the reward request, the forced
//                           removal of every group screen, DidClaimGroupChallenge; no grants or a
//                           failure: DidFailToClaimGroupChallenge
//   Group refresh           on progress-updated, challenge-completed, mission-claimed and
//                           mission-updated: every challenge loaded again, DidUpdateChallenge with
//                           the one of the tracked mission (none: nothing; a failure: the toast only)
// Main thread.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/config/IRemoteConfigCollection.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/presentation/BaseChallengePresenter.h"
#include "game/missions/core/logic/MissionMessages.h"
#include "game/missions/screens/MissionBindings.h"

namespace VNT::Account {
class IFranchise;
}

namespace VNT::Missions {

// The overview's sections in their order: grouping index and its challenges.
using ChallengeGroups = std::vector<std::pair<ChallengeGroupingIndex, std::vector<UserChallengeViewModelPtr>>>;

class IChallengeOverViewView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const ChallengeGroups& viewModels, const std::vector<MissionCollectionViewModelPtr>& collectionViewModels) = 0;
};

class IChallengeOverviewPresenter : public virtual IBaseChallengePresenter, public virtual Orvex::Presentation::IPresenter<IChallengeOverViewView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class IChallengeGroupPresenter : public virtual IBaseChallengePresenter, public virtual Orvex::Presentation::IPresenter<IChallengeGroupView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) = 0;
  virtual Engine::Task<void> ClaimAsync(UserChallengeViewModelPtr model) = 0;
};

// The collection ids of "PTC.Order": the text split at ",", each piece a 64-bit number with blanks
// around it allowed. A piece that is empty or no number is skipped; one warning per text names the
// skipped pieces.
std::vector<std::int64_t> ParseChallengeCollectionOrder(std::string_view text);

class ChallengeOverviewPresenter final : public BaseChallengePresenter<IChallengeOverViewView>,
                                         public IChallengeOverviewPresenter,
                                         public Orvex::Core::ISubscriber<UserChallengeProgressUpdatedMessage>,
                                         public Orvex::Core::ISubscriber<UserMissionClaimedMessage>,
                                         public Orvex::Core::ISubscriber<UserMissionUpdatedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IMissionCollectionViewModelCollection, Orvex::Core::IRemoteConfigCollection,
                        IUserMissionGetAllByCollectionTypeAction, IUserChallengeProgressGetAllAction, IUserMissionViewModelMapper,
                        IUserChallengeViewModelMapper>;
  ChallengeOverviewPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                             std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionDefinitionCollection,
                             std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                             std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
                             std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
                             std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
                             std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper);

  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const UserChallengeProgressUpdatedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const UserMissionClaimedMessage& message) override;
  void OnMessage(const UserMissionUpdatedMessage&) override { LoadDataAsync().Forget(); }

 private:
  void Show(const std::vector<UserChallengeViewModelPtr>& challenges);

  std::shared_ptr<IMissionCollectionViewModelCollection> _missionCollectionDefinitionCollection;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

class ChallengeGroupPresenter final : public BaseChallengePresenter<IChallengeGroupView>,
                                      public IChallengeGroupPresenter,
                                      public Orvex::Core::ISubscriber<UserChallengeProgressUpdatedMessage>,
                                      public Orvex::Core::ISubscriber<UserChallengeCompletedMessage>,
                                      public Orvex::Core::ISubscriber<UserMissionClaimedMessage>,
                                      public Orvex::Core::ISubscriber<UserMissionUpdatedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserMissionClaimAction, Account::IFranchise, IUserMissionGetAllByCollectionTypeAction,
                        IUserChallengeProgressGetAllAction, IUserMissionViewModelMapper, IUserChallengeViewModelMapper>;
  ChallengeGroupPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserMissionClaimAction> userMissionClaimAction,
                          std::shared_ptr<Account::IFranchise> franchise,
                          std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
                          std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
                          std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
                          std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper);

  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) override;
  Engine::Task<void> ClaimAsync(UserChallengeViewModelPtr model) override;
  void OnMessage(const UserChallengeProgressUpdatedMessage&) override { RefreshAsync().Forget(); }
  void OnMessage(const UserChallengeCompletedMessage&) override { RefreshAsync().Forget(); }
  void OnMessage(const UserMissionClaimedMessage&) override { RefreshAsync().Forget(); }
  void OnMessage(const UserMissionUpdatedMessage&) override { RefreshAsync().Forget(); }

 private:
  Engine::Task<void> RefreshAsync();

  std::shared_ptr<IUserMissionClaimAction> _userMissionClaimAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  UserChallengeViewModelPtr _trackedChallenge;
};

}  // namespace VNT::Missions
