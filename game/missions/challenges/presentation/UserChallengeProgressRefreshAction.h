#pragma once
// Drops from a challenge's stored squad the slots whose cards the franchise no longer holds in its
// collection (sold, listed, moved to the roster), before the solve screen shows them. Input the
// challenge id; output the progress after the refresh. With nothing missing the progress is
// answered as read and nothing is saved or announced; otherwise the remove action saves (and
// announces) the squad without those cards. A failing read or removal fails the refresh.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/players/logic/UserPlayerActions.h"

namespace VNT::Missions {

class IUserChallengeProgressRefreshAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserChallengeProgressPtr> {};

class UserChallengeProgressRefreshAction final
    : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserChallengeProgressPtr>,
      public IUserChallengeProgressRefreshAction {
 public:
  using Dependencies =
      Orvex::Core::Deps<Players::IUserPlayerGetAllByLocationAction, IUserChallengeProgressGetAction, IUserChallengeProgressRemoveAction>;
  UserChallengeProgressRefreshAction(std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> userPlayerGetAllByLocationAction,
                                     std::shared_ptr<IUserChallengeProgressGetAction> challengeProgressGetAction,
                                     std::shared_ptr<IUserChallengeProgressRemoveAction> challengeRemoveProgressAction)
      : _userPlayerGetAllByLocationAction(std::move(userPlayerGetAllByLocationAction)),
        _challengeProgressGetAction(std::move(challengeProgressGetAction)),
        _challengeRemoveProgressAction(std::move(challengeRemoveProgressAction)) {}

 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(std::int64_t challengeId) override;

 private:
  std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> _userPlayerGetAllByLocationAction;
  std::shared_ptr<IUserChallengeProgressGetAction> _challengeProgressGetAction;
  std::shared_ptr<IUserChallengeProgressRemoveAction> _challengeRemoveProgressAction;
};

}  // namespace VNT::Missions
