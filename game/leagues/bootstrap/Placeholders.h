#pragma once
// The leagues module's placeholders of what the start-up wires, until their screens are built: the
// franchise dropdown's mapper, which maps nothing yet.
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"

namespace VNT::Leagues {

class IFranchiseDropdownViewModelMapper {
 public:
  virtual ~IFranchiseDropdownViewModelMapper() = default;
};
class FranchiseDropdownViewModelMapper final : public IFranchiseDropdownViewModelMapper {};

}  // namespace VNT::Leagues
