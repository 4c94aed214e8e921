#pragma once
// Starting limits: how many of a position's depth chart start. They are not stored anywhere; they
// follow from the formations a preset plays, each formation fielding a count per position.
//
// The calculation (formations: the side's content list in content order; selected: a preset's ids):
// the content formations whose id is selected are taken once each, in content order (an unknown id
// is ignored); with none taken every position of the list's first formation gets 0 (an empty list
// fails); otherwise each position met gets the largest count among the taken formations.
//
//   StartingLimitsGetByActiveFormationsAction  the active pair: offense, then defense, then K 1 and
//                                              P 1; a position met twice fails (a formation naming K)
//   StartingLimitsGetAll{Offense,Defense}Action every preset of the side by its id (a preset without
//                                              formations included); an id twice fails
// Every call computes afresh from the cached presets and content; the maps are new.
#include <memory>
#include <optional>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/playbook/logic/PlaybookActions.h"

namespace VNT::Playbook {

template <class TInput, class TOutput>
class StartingLimitsBaseScriptableAction : public Orvex::Actions::ScriptableActionInputOutput<TInput, TOutput> {
 public:
  static StartingLimits CalculateStartingLimitsGetByFormations(const FormationList& formations,
                                                               const std::optional<std::vector<std::int32_t>>& selectedFormations);
};

class StartingLimitsGetByActiveFormationsAction final : public StartingLimitsBaseScriptableAction<std::int64_t, StartingLimits>,
                                                        public IStartingLimitsGetByActiveFormationsAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationsGetAction, IActiveTacticsIdsGetAction, IOffenseTacticsGetAllByFranchiseAction,
                                         IDefenseTacticsGetAllByFranchiseAction>;
  StartingLimitsGetByActiveFormationsAction(std::shared_ptr<IFormationsGetAction> formations, std::shared_ptr<IActiveTacticsIdsGetAction> ids,
                                            std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> offense,
                                            std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> defense)
      : _formations(std::move(formations)), _ids(std::move(ids)), _offense(std::move(offense)), _defense(std::move(defense)) {}

 protected:
  Engine::Task<StartingLimits> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IFormationsGetAction> _formations;
  std::shared_ptr<IActiveTacticsIdsGetAction> _ids;
  std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> _offense;
  std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> _defense;
};

class StartingLimitsGetAllOffenseAction final : public StartingLimitsBaseScriptableAction<std::int64_t, StartingLimitsByPreset>,
                                                public IStartingLimitsGetAllOffenseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationsGetAction, IOffenseTacticsGetAllByFranchiseAction>;
  StartingLimitsGetAllOffenseAction(std::shared_ptr<IFormationsGetAction> formations, std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> presets)
      : _formations(std::move(formations)), _presets(std::move(presets)) {}

 protected:
  Engine::Task<StartingLimitsByPreset> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IFormationsGetAction> _formations;
  std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> _presets;
};

class StartingLimitsGetAllDefenseAction final : public StartingLimitsBaseScriptableAction<std::int64_t, StartingLimitsByPreset>,
                                                public IStartingLimitsGetAllDefenseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationsGetAction, IDefenseTacticsGetAllByFranchiseAction>;
  StartingLimitsGetAllDefenseAction(std::shared_ptr<IFormationsGetAction> formations, std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> presets)
      : _formations(std::move(formations)), _presets(std::move(presets)) {}

 protected:
  Engine::Task<StartingLimitsByPreset> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IFormationsGetAction> _formations;
  std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> _presets;
};

}  // namespace VNT::Playbook
