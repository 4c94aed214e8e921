/*
 * Decides when each of four league overlays is due and remembers which were already seen. The
 * services arrive through Constructor, which CollectInjectionMethods registers, and must be set
 * before the other methods run, since these use them directly. ShouldShow tests the current league
 * and the stored mark; three of the definitions also await a league service for the final answer.
 * Those three write their mark in DidShow, with a key from the same GetPlayerPrefKey, so an
 * overlay that was due but never displayed stays unmarked. The invitation marks itself inside
 * ShouldShow.
 */
#include "game/leagues/screens/presentation/LeagueOverlayDefinitions.h"

#include <tuple>

namespace VNT::Leagues {

using Leagues::LeagueState;
using Leagues::LeagueViewModelExtensions;

namespace {
// Without a current franchise the id is 0, and the league requests still go out with it.
std::int64_t FranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& current = franchise->current();
  return current ? current->id : 0;
}
}  // namespace

// --- league invite ---

void LeagueInviteOverlayDefinition::Constructor(std::shared_ptr<Account::IFranchise> franchise,
                                                std::shared_ptr<Leagues::ILeague> league,
                                                std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
  _franchise = std::move(franchise);
  _league = std::move(league);
  _playerPrefWrapper = std::move(playerPrefWrapper);
}

void LeagueInviteOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  // The override replaces the base's version, so the base's own entries are collected only through
  // this call.
  OverlayDefinition::CollectInjectionMethods(methods);
  // The cast selects Constructor by its exact parameter list; when Constructor's parameters
  // change, this list must change with them.
  methods.Add(static_cast<void (LeagueInviteOverlayDefinition::*)(
                  std::shared_ptr<Account::IFranchise>, std::shared_ptr<Leagues::ILeague>,
                  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper>)>(&LeagueInviteOverlayDefinition::Constructor));
}

Engine::Task<bool> LeagueInviteOverlayDefinition::ShouldShow() {
  const auto& franchise = _franchise->current();
  // Zero tier points count like having no franchise. No mark is written on this path, so the
  // invitation can still come later.
  if (!franchise || franchise->tierPoints == 0) co_return false;
  // Only the last league id is kept. With 41 stored, league 41 gives no invitation, while league
  // 42 gives one and replaces the mark; a return to 41 would then be offered again.
  const std::int64_t stored = _playerPrefWrapper->GetLong(kCurrentLeagueIdKey, -1);
  const auto& league = _league->current();
  if (!league || league->id == stored) co_return false;
  // Marked when queued: the invitation is not offered again for this league, closed or not.
  _playerPrefWrapper->SetLong(kCurrentLeagueIdKey, league->id);
  co_return true;
}

// --- league match experience ---

void LeagueMatchExperienceOverlayDefinition::Constructor(std::shared_ptr<Leagues::IMatchInteractor> matchInteractor,
                                                         std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                                                         std::shared_ptr<Match::IMatchViewModelMapper> viewModelMapper,
                                                         std::shared_ptr<Leagues::ILeague> league,
                                                         std::shared_ptr<Account::IFranchise> franchise) {
  _matchInteractor = std::move(matchInteractor);
  _playerPrefWrapper = std::move(playerPrefWrapper);
  _viewModelMapper = std::move(viewModelMapper);
  _league = std::move(league);
  _franchise = std::move(franchise);
}

void LeagueMatchExperienceOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (LeagueMatchExperienceOverlayDefinition::*)(
                  std::shared_ptr<Leagues::IMatchInteractor>, std::shared_ptr<Orvex::Core::IPlayerPrefWrapper>,
                  std::shared_ptr<Match::IMatchViewModelMapper>, std::shared_ptr<Leagues::ILeague>,
                  std::shared_ptr<Account::IFranchise>)>(&LeagueMatchExperienceOverlayDefinition::Constructor));
}

// Needs a current league, so callers test for one first. League week 6 gives 5.
std::int32_t LeagueMatchExperienceOverlayDefinition::GetWeekForResult() const { return _league->current()->week - 1; }

// League 41 in week 6 gives "41_5_LeagueMatchExperienceOverlayDefinition", so a new week or a new
// league starts unmarked.
std::string LeagueMatchExperienceOverlayDefinition::GetPlayerPrefKey() const {
  return std::to_string(_league->current()->id) + "_" + std::to_string(GetWeekForResult()) +
         "_LeagueMatchExperienceOverlayDefinition";
}

Engine::Task<bool> LeagueMatchExperienceOverlayDefinition::ShouldShow() {
  // Copied, not referenced: the current league may be replaced during the co_await below, and the
  // week mapped afterwards must belong to the league that was requested.
  const auto league = _league->current();
  if (!league) co_return false;
  if (_playerPrefWrapper->GetInt(GetPlayerPrefKey()) == 1) co_return false;
  // Read once, so the request and the mapper get the same franchise even if the current one
  // changes during the wait.
  const std::int64_t franchiseId = FranchiseId(_franchise);
  const Leagues::LeagueMatchParticipants data =
      co_await _matchInteractor->GetMatchWithParticipantsAsync(league->id, franchiseId, league->week - 1);
  // A missing match and a match id of 0 both mean there is nothing to replay. The mark stays
  // unset, so a later check asks the service again.
  if (!data.match || data.match->matchId == 0) co_return false;
  // Drops what an earlier check left behind; the parameters are touched only once the overlay is
  // known to be due.
  parameters->Clear();
  // The mapper gets the league's current week, not the result week: in week 6 the match of week 5
  // is fetched and 6 is passed here.
  parameters->Set("match", Orvex::Core::Value(_viewModelMapper->MapSingle(data, league->week, franchiseId)));
  co_return true;
}

void LeagueMatchExperienceOverlayDefinition::DidShow() {
  if (!_league->current()) return;
  // Must be the 1 that ShouldShow compares with; any other number would leave the overlay due.
  _playerPrefWrapper->SetInt(GetPlayerPrefKey(), 1);
}

// --- format-reading definitions ---

void LeagueFormatOverlayDefinitionBase::Constructor(
    std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper, std::shared_ptr<Leagues::ILeague> league,
    std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction> franchiseFormatGetAllInLeagueByFranchiseAction) {
  _playerPrefWrapper = std::move(playerPrefWrapper);
  _league = std::move(league);
  _franchise = std::move(franchise);
  _franchiseFormatGetAllInLeagueByFranchiseAction = std::move(franchiseFormatGetAllInLeagueByFranchiseAction);
}

// Both derived definitions inherit this registration and add no services of their own.
void LeagueFormatOverlayDefinitionBase::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (LeagueFormatOverlayDefinitionBase::*)(
                  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper>, std::shared_ptr<Leagues::ILeague>,
                  std::shared_ptr<Account::IFranchise>,
                  std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction>)>(
      &LeagueFormatOverlayDefinitionBase::Constructor));
}

std::int32_t LeagueFormatOverlayDefinitionBase::GetWeekForResult() const { return _league->current()->week - 1; }

// No week in the key, unlike the other two: the celebration is marked once for the whole league.
std::string LeagueWorldChampionOverlayDefinition::GetPlayerPrefKey() const {
  return std::to_string(_league->current()->id) + "_LeagueWorldChampionOverlayDefinition";
}

Engine::Task<bool> LeagueWorldChampionOverlayDefinition::ShouldShow() {
  const auto league = _league->current();
  // State and mark are tested before the request, so no service call is made outside the
  // post-season or after the celebration was shown.
  if (!league || LeagueViewModelExtensions::GetState(*league) != LeagueState::PostSeason) co_return false;
  if (_playerPrefWrapper->GetBool(GetPlayerPrefKey())) co_return false;
  const Leagues::LeagueFranchiseInput input{league->id, FranchiseId(_franchise)};
  const Leagues::FranchiseFormatPtr format = co_await _franchiseFormatGetAllInLeagueByFranchiseAction->ProcessAsync(input);
  // Only the first post-season week celebrates: a missed week 23 is not made up later.
  if (league->week - 1 != 22) co_return false;
  // Reached in league week 23 alone (23 − 1 = 22). A franchise still not eliminated by then counts
  // as champion; no entry gives false.
  co_return format && !format->isEliminated;
}

void LeagueWorldChampionOverlayDefinition::DidShow() {
  if (!_league->current()) return;
  _playerPrefWrapper->SetBool(GetPlayerPrefKey(), true);
}

// The result week is part of the key, so surviving another week makes the overlay due again: weeks
// 20 and 21 of league 41 use "41_19_…" and "41_20_…".
std::string MatchPlayOffProgressionOverlayDefinition::GetPlayerPrefKey() const {
  return std::to_string(_league->current()->id) + "_" + std::to_string(GetWeekForResult()) +
         "_MatchPlayOffProgressionOverlayDefinition";
}

Engine::Task<bool> MatchPlayOffProgressionOverlayDefinition::ShouldShow() {
  const auto league = _league->current();
  if (!league) co_return false;
  const LeagueState state = LeagueViewModelExtensions::GetState(*league);
  // PostSeason is left out here; the world-champion definition covers it.
  if (state != LeagueState::PlayOffs && state != LeagueState::WorldChampionship) co_return false;
  if (_playerPrefWrapper->GetBool(GetPlayerPrefKey())) co_return false;
  const Leagues::LeagueFranchiseInput input{league->id, FranchiseId(_franchise)};
  const Leagues::FranchiseFormatPtr format = co_await _franchiseFormatGetAllInLeagueByFranchiseAction->ProcessAsync(input);
  // An eliminated franchise gets false and no mark, so each further check in these states repeats
  // the request.
  co_return format && !format->isEliminated;
}

void MatchPlayOffProgressionOverlayDefinition::DidShow() {
  if (!_league->current()) return;
  _playerPrefWrapper->SetBool(GetPlayerPrefKey(), true);
}

}  // namespace VNT::Leagues
