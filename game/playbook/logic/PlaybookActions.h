#pragma once
// The playbook's actions as other features run them (implementations: TacticsActions.h,
// LineupActions.h, StartingLimitsActions.h). Offense and defense actions are twins over the side's
// types. Lists of presets and formations are the cached instances; nothing here copies them.
//
//   IActiveTacticsIdsGetAction              franchise id → the active pair (none without one)
//   IActiveTacticsGetAction                 franchise id → the two active presets; fails without a pair
//                                           or when a list lacks the active id
//   IActiveTacticsHasRequiredFormationAction (franchise id, match mode) → both active presets hold at
//                                           least four formations; the mode plays no part
//   I…TacticsGetAllByFranchiseAction        franchise id → the side's presets
//   I…TacticsGetAllByMatchAction            match id → the side's presets of the match
//   I…TacticsCreateAction                   (franchise id, preset) → the created preset; its handler
//                                           publishes the created message
//   I…TacticsUpdateAction                   (franchise id, preset) → the updated preset; publishes the
//                                           updated message itself, with the preset cached before
//   I…TacticsUpdateActiveAction             (franchise id, preset id) → the new active pair, the other
//                                           side's preset sent unchanged; its handler publishes
//                                           ActiveTacticsChangedMessage
//   IFormationsGetAction                    → the formation content
//   IFormationGetAll{Offense,Defense}Action → the content's list of the side
//   ILineupGetAction                        franchise id → its line-up
//   ILineupGetAllInMatchAction              match id → a new array of the match's line-ups (none stays none)
//   ILineupUpdatePositionAction             (franchise id, position, player ids) → the new line-up;
//                                           publishes LineupPositionChangedMessage when there is one
//   IStartingLimits…Action                  franchise id → starting limits (StartingLimitsActions.h)
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "game/modes/data/MatchMode.h"
#include "game/playbook/data/Tactics.h"

namespace VNT::Playbook {

using Orvex::Actions::IScriptableActionInputOutput;
using Orvex::Actions::IScriptableActionOutput;

struct ActiveTacticsPair {
  DefenseTacticsPtr activeDefensiveTactics;
  OffenseTacticsPtr activeOffensiveTactics;
};

struct ActiveTacticsHasRequiredFormationInput {
  std::int64_t franchiseId = 0;
  Modes::MatchMode matchMode = Modes::MatchMode::Unknown;
};

template <class T>
struct TacticsInput {
  std::int64_t franchiseId = 0;
  std::shared_ptr<T> tactics;
};
struct OffenseTacticsUpdateActiveInput {
  std::int64_t franchiseId = 0;
  std::int64_t offensiveTacticsId = 0;
};
struct DefenseTacticsUpdateActiveInput {
  std::int64_t franchiseId = 0;
  std::int64_t defensiveTacticsId = 0;
};

struct LineupUpdatePositionInput {
  std::int64_t franchiseId = 0;
  Position position = Position::Unknown;
  std::vector<std::int64_t> playerIds;
};

// Position → how many of its depth chart start, in the order the positions were first added; an
// absent position has no starters.
using StartingLimits = PositionCounts;
// Preset id → its starting limits, in the presets' list order.
using StartingLimitsByPreset = Orvex::Core::InsertionOrderedMap<std::int64_t, StartingLimits>;

class IActiveTacticsIdsGetAction : public virtual IScriptableActionInputOutput<std::int64_t, ActiveTacticsPtr> {};
class IActiveTacticsGetAction : public virtual IScriptableActionInputOutput<std::int64_t, ActiveTacticsPair> {};
class IActiveTacticsHasRequiredFormationAction
    : public virtual IScriptableActionInputOutput<ActiveTacticsHasRequiredFormationInput, bool> {};

class IOffenseTacticsGetAllByFranchiseAction : public virtual IScriptableActionInputOutput<std::int64_t, TacticsList<OffenseTactics>> {};
class IDefenseTacticsGetAllByFranchiseAction : public virtual IScriptableActionInputOutput<std::int64_t, TacticsList<DefenseTactics>> {};
class IOffenseTacticsGetAllByMatchAction : public virtual IScriptableActionInputOutput<std::int64_t, TacticsList<OffenseTactics>> {};
class IDefenseTacticsGetAllByMatchAction : public virtual IScriptableActionInputOutput<std::int64_t, TacticsList<DefenseTactics>> {};
class IOffenseTacticsCreateAction : public virtual IScriptableActionInputOutput<TacticsInput<OffenseTactics>, OffenseTacticsPtr> {};
class IDefenseTacticsCreateAction : public virtual IScriptableActionInputOutput<TacticsInput<DefenseTactics>, DefenseTacticsPtr> {};
class IOffenseTacticsUpdateAction : public virtual IScriptableActionInputOutput<TacticsInput<OffenseTactics>, OffenseTacticsPtr> {};
class IDefenseTacticsUpdateAction : public virtual IScriptableActionInputOutput<TacticsInput<DefenseTactics>, DefenseTacticsPtr> {};
class IOffenseTacticsUpdateActiveAction : public virtual IScriptableActionInputOutput<OffenseTacticsUpdateActiveInput, ActiveTacticsPtr> {};
class IDefenseTacticsUpdateActiveAction : public virtual IScriptableActionInputOutput<DefenseTacticsUpdateActiveInput, ActiveTacticsPtr> {};

class IFormationsGetAction : public virtual IScriptableActionOutput<FormationsPtr> {};
class IFormationGetAllOffenseAction : public virtual IScriptableActionOutput<FormationList> {};
class IFormationGetAllDefenseAction : public virtual IScriptableActionOutput<FormationList> {};

class ILineupGetAction : public virtual IScriptableActionInputOutput<std::int64_t, LineupPtr> {};
class ILineupGetAllInMatchAction : public virtual IScriptableActionInputOutput<std::int64_t, LineupList> {};
class ILineupUpdatePositionAction : public virtual IScriptableActionInputOutput<LineupUpdatePositionInput, LineupPtr> {};

class IStartingLimitsGetByActiveFormationsAction : public virtual IScriptableActionInputOutput<std::int64_t, StartingLimits> {};
class IStartingLimitsGetAllOffenseAction : public virtual IScriptableActionInputOutput<std::int64_t, StartingLimitsByPreset> {};
class IStartingLimitsGetAllDefenseAction : public virtual IScriptableActionInputOutput<std::int64_t, StartingLimitsByPreset> {};

}  // namespace VNT::Playbook
