#include "game/leagues/presentation/LeagueViewModel.h"

namespace VNT::Leagues {

LeagueState LeagueViewModelExtensions::GetState(const LeagueViewModel& league) {
  if (league.franchiseCount < 32) return LeagueState::PreSeason;
  if (league.week < 19) return LeagueState::RegularSeason;
  if (league.week <= 21) return LeagueState::PlayOffs;
  if (league.week == 22) return LeagueState::WorldChampionship;
  return LeagueState::PostSeason;
}

}  // namespace VNT::Leagues
