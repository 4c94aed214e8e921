#pragma once
// Announces a watched or skipped match once with MatchPlayedMessage. Input (franchise, match,
// mode, is replay): the franchise's newest match of the mode, the plays of the input match and the
// franchise's players in it are read together; any of them absent or empty publishes nothing. The
// match is own when the session's franchise is one of its sides; the scores are read from the input
// franchise's side (home when it is the home franchise, else away). A failing read fails the run.
// Registered per resolve. Main thread.
#include <cstdint>
#include <memory>
#include <tuple>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/modes/logic/MatchReadActions.h"

namespace VNT::Account {
class IFranchise;
}
namespace VNT::Players {
class IUserPlayerGetAllInMatchAction;
}

namespace VNT::Modes {

// (franchise id, match id, mode, is replay)
using MatchPlayedInput = std::tuple<std::int64_t, std::int64_t, MatchMode, bool>;

class IMatchPlayedAction : public virtual Orvex::Actions::IScriptableActionInputVoid<MatchPlayedInput> {};

class MatchPlayedAction final : public Orvex::Actions::ScriptableActionInputVoid<MatchPlayedInput>, public IMatchPlayedAction {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, IMatchGetFirstRecentAction, IMatchPlayGetAllAction,
                                         Players::IUserPlayerGetAllInMatchAction, Orvex::Core::IMessageBus>;
  MatchPlayedAction(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IMatchGetFirstRecentAction> matchGetFirstRecentAction,
                    std::shared_ptr<IMatchPlayGetAllAction> matchPlayGetAllAction,
                    std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
                    std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _with{std::move(franchise), std::move(matchGetFirstRecentAction), std::move(matchPlayGetAllAction),
              std::move(userPlayerGetAllInMatchAction), std::move(messageBus)} {}

  struct Collaborators {
    std::shared_ptr<Account::IFranchise> franchise;
    std::shared_ptr<IMatchGetFirstRecentAction> matchGetFirstRecentAction;
    std::shared_ptr<IMatchPlayGetAllAction> matchPlayGetAllAction;
    std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
  };

 protected:
  Engine::Task<void> GenerateOutputAsync(MatchPlayedInput input) override;

 private:
  Collaborators _with;
};

}  // namespace VNT::Modes
