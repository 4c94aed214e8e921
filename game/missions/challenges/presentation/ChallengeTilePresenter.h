#pragma once
// The challenges' entry tile: whether anything is open, claimable or time-limited, and the rewards
// of the group challenges running now.
//
//   Open challenges  no group member, not repeatable, not claimed, not locked
//   DidLoadData      (some open one ends at a time above 0, some open one or one of its members is
//                    claimable, none is open)
//   DidLoadPlayers   the groups active at the server's second, stably: those whose first reward is a
//                    player (type 3), then another first reward, then none; within each, the later
//                    start first; every reward entity of each, in that order
// Every load is whole (the four challenge and mission messages reload); a failure: the toast and
// DidFailToLoadData. Main thread.
#include <memory>

#include "framework/core/time/ServerDateTime.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/presentation/BaseChallengePresenter.h"
#include "game/missions/core/logic/MissionMessages.h"

namespace VNT::Missions {

class IChallengeTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(bool hasTemporaryChallenges, bool isClaimable, bool isEmpty) = 0;
  virtual void DidLoadPlayers(const std::vector<Orvex::Content::EntityReferenceViewModelPtr>& players) = 0;
};

class IChallengeTilePresenter : public virtual IBaseChallengePresenter, public virtual Orvex::Presentation::IPresenter<IChallengeTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class ChallengeTilePresenter final : public BaseChallengePresenter<IChallengeTileView>,
                                     public IChallengeTilePresenter,
                                     public Orvex::Core::ISubscriber<UserChallengeCompletedMessage>,
                                     public Orvex::Core::ISubscriber<UserMissionClaimedMessage>,
                                     public Orvex::Core::ISubscriber<UserChallengeProgressUpdatedMessage>,
                                     public Orvex::Core::ISubscriber<UserMissionUpdatedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::IServerDateTime, IUserMissionGetAllByCollectionTypeAction,
                        IUserChallengeProgressGetAllAction, IUserMissionViewModelMapper, IUserChallengeViewModelMapper>;
  ChallengeTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                         std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
                         std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
                         std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
                         std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper);

  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const UserChallengeCompletedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const UserMissionClaimedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const UserChallengeProgressUpdatedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const UserMissionUpdatedMessage&) override { LoadDataAsync().Forget(); }

 private:
  void Show(const std::vector<UserChallengeViewModelPtr>& challenges);

  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

}  // namespace VNT::Missions
