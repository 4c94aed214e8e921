#pragma once
// The common base of the challenge presenters: every challenge the user is offered, shaped into
// UserChallengeViewModel records, and what a tap on a challenge does.
//
//   LoadAllChallengesAsync  the user missions of the challenge collections (type 2), their view
//                           models, the saved squads, then the challenge records in the order the
//                           missions came (groups hold their members, which are listed on their own
//                           too); any failure fails the task
//   DidSelectChallenge      first match: a group (even locked) routes to IChallengeGroupView; a lock
//                           condition that holds shows "Mission_Locked_{content id}" with the
//                           condition's text; an unclaimed locking mission shows the same id with
//                           its title (no title: an empty argument); repeatable or unclaimed routes
//                           to IChallengeSolveView; else "challenge_already_complete_{user mission
//                           id}". Routes carry {"challenge": model}.
// Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/missions/core/logic/MissionActions.h"
#include "game/missions/presentation/MissionViewModelCollections.h"

namespace VNT::Missions {

// The group screen: one group challenge with its members.
class IChallengeGroupView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(UserChallengeViewModelPtr model) = 0;
  virtual void DidUpdateChallenge(UserChallengeViewModelPtr model) = 0;
  virtual void DidClaimGroupChallenge() = 0;
  virtual void DidFailToClaimGroupChallenge() = 0;
};

class IBaseChallengePresenter {
 public:
  virtual ~IBaseChallengePresenter() = default;
  virtual void DidSelectChallenge(UserChallengeViewModelPtr model) = 0;
};

// The base's work apart from the view type (coroutine bodies live in the source).
Engine::Task<std::vector<UserChallengeViewModelPtr>> LoadAllChallenges(
    std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
    std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
    std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
    std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper);
void SelectChallenge(Orvex::Core::IMessageBus& messageBus, const UserChallengeViewModelPtr& model);

template <class TView>
class BaseChallengePresenter : public Orvex::Presentation::Presenter<TView>, public virtual IBaseChallengePresenter {
 public:
  BaseChallengePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                         std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
                         std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
                         std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
                         std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper)
      : Orvex::Presentation::Presenter<TView>(std::move(messageBus)),
        userMissionGetAllAction(std::move(userMissionGetAllAction)),
        _challengeProgressGetAllAction(std::move(challengeProgressGetAllAction)),
        _missionViewModelMapper(std::move(missionViewModelMapper)),
        _userChallengeViewModelMapper(std::move(userChallengeViewModelMapper)) {}

  void DidSelectChallenge(UserChallengeViewModelPtr model) override { SelectChallenge(*this->_messageBus, model); }

 protected:
  Engine::Task<std::vector<UserChallengeViewModelPtr>> LoadAllChallengesAsync() {
    return LoadAllChallenges(userMissionGetAllAction, _challengeProgressGetAllAction, _missionViewModelMapper,
                             _userChallengeViewModelMapper);
  }

  const std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction;
  const std::shared_ptr<IUserChallengeProgressGetAllAction> _challengeProgressGetAllAction;
  const std::shared_ptr<IUserMissionViewModelMapper> _missionViewModelMapper;
  const std::shared_ptr<IUserChallengeViewModelMapper> _userChallengeViewModelMapper;
};

}  // namespace VNT::Missions
