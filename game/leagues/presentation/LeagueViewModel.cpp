/*
 * Works out a league's countdowns and phase from the fields of a LeagueViewModel at the moment of
 * the call; nothing is cached.
 */
#include "game/leagues/presentation/LeagueViewModel.h"

#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Leagues {

namespace {
std::int32_t SecondsFromDeviceNow(std::int64_t timestamp) {
  const std::int64_t now = Orvex::Core::DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  // The subtraction runs in 64 bits and only the difference is narrowed to 32.
  return static_cast<std::int32_t>(timestamp - now);
}
}  // namespace

std::int32_t LeagueViewModel::GetSecondsUntilLeagueStart() const { return SecondsFromDeviceNow(startPreparationTimestamp); }
std::int32_t LeagueViewModel::GetSecondsUntilFirstLeagueMatch() const { return SecondsFromDeviceNow(firstMatchTimeStamp); }

LeagueState LeagueViewModelExtensions::GetState(const LeagueViewModel& league) {
  // The count is tested before the week, so a model whose count is still 0 reads PreSeason even in
  // week 20.
  if (league.franchiseCount < 32) return LeagueState::PreSeason;
  if (league.week < 19) return LeagueState::RegularSeason;
  if (league.week <= 21) return LeagueState::PlayOffs;
  if (league.week == 22) return LeagueState::WorldChampionship;
  return LeagueState::PostSeason;
}

std::int32_t LeagueViewModelExtensions::GetTotalWeeks(const LeagueViewModel&) { return 22; }

}  // namespace VNT::Leagues
