#pragma once
// The franchise's roster grouped by card position, each group in depth-chart order with the
// position's starter limit by the content rule: the most players of the position that any formation
// of its platoon fields, chosen by a preset or not (so the roster reveal shows what could start);
// special teams 1. The preset rule lives in StartingLimitsActions.h.
//
//   ProcessAsync(franchise id)  every owned card (with its content card), the formation content and
//                               the line-up are read together; only Roster cards are kept; a group
//                               is ordered stably by the card's index in its position's chart (a
//                               card missing from the chart first, -1); a position the line-up has
//                               no chart for keeps the owned-card order
//
// A formation of the platoon that does not name the position fails with KeyNotFoundException, a
// content without formations of the platoon with InvalidOperationException; nothing is caught.
#include <cstdint>
#include <map>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/logic/PlayerGetAllActions.h"

namespace VNT::Playbook {

struct RosterPosition {
  Players::UserPlayerWithContentList players;  // depth-chart order
  std::int32_t starterLimit = 0;
};
using RosterWithLineup = std::map<Position, RosterPosition>;

class IRosterWithLineupGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, RosterWithLineup> {};

class RosterWithLineupGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, RosterWithLineup>,
                                        public IRosterWithLineupGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerGetAllWithContentAction, IFormationsGetAction, ILineupGetAction>;
  RosterWithLineupGetAction(std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                            std::shared_ptr<IFormationsGetAction> formationsGetAction, std::shared_ptr<ILineupGetAction> lineupGetAction)
      : _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
        _formationsGetAction(std::move(formationsGetAction)),
        _lineupGetAction(std::move(lineupGetAction)) {}

  // The content rule for one position (see above).
  static std::int32_t GetStarterLimits(const Formations& formations, Position position);

 protected:
  Engine::Task<RosterWithLineup> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
  std::shared_ptr<IFormationsGetAction> _formationsGetAction;
  std::shared_ptr<ILineupGetAction> _lineupGetAction;
};

// The platoon whose position list holds the position (Offense, Defense, Special); Unknown otherwise.
Players::Platoon PlatoonOf(Position position);

}  // namespace VNT::Playbook
