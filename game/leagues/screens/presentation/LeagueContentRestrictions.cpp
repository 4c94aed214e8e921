/*
 * Answers whether a piece of shell content is available, from the current league, the franchise's
 * entries in it, or a view model in the caller's context. The base classes receive the session
 * objects and server actions through injected Constructor methods, which must have run before a
 * restriction is asked. The concrete classes settle what they can from the league's state and
 * week, and await a server entry only when that is not enough. Nothing is cached, so each question
 * reads the current league afresh.
 */
#include "game/leagues/screens/presentation/LeagueContentRestrictions.h"

#include "startup/overlays/ContentRestrictionContext.h"
#include "engine/content/AssetReader.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Leagues {

using Leagues::LeagueState;
using Leagues::LeagueViewModelExtensions;
using Orvex::Core::Dictionary;
using Location = Players::UserPlayer::Location;

namespace {
// The championship counts as part of the play-offs for the restrictions that use this.
bool InPlayOffs(LeagueState state) { return state == LeagueState::PlayOffs || state == LeagueState::WorldChampionship; }
// Gives 0 when no franchise is current; the callers still send their request with that id. The
// session object itself must have been injected.
std::int64_t FranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& current = franchise->current();
  return current ? current->id : 0;
}
}  // namespace

// Registers the league setter. Derived classes must call this, or `_league` stays null and the
// restrictions that read it dereference null.
void LeagueSessionContentRestrictionBase::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ContentRestrictionBase::CollectInjectionMethods(methods);
  // The cast spells out the exact signature, so a changed parameter list fails to compile here.
  methods.Add(static_cast<void (LeagueSessionContentRestrictionBase::*)(std::shared_ptr<Leagues::ILeague>)>(
      &LeagueSessionContentRestrictionBase::Constructor));
}

// An ordinary method run by injection, not a C++ constructor. It hides the base's method of the
// same name, which is why both are registered separately.
void LeagueFormatContentRestrictionBase::Constructor(
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction> action) {
  _franchise = std::move(franchise);
  _franchiseFormatGetAllInLeagueByFranchiseAction = std::move(action);
}

void LeagueFormatContentRestrictionBase::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  LeagueSessionContentRestrictionBase::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (LeagueFormatContentRestrictionBase::*)(
                  std::shared_ptr<Account::IFranchise>, std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction>)>(
      &LeagueFormatContentRestrictionBase::Constructor));
}

// The league must not be null, since its id is read at once. It is taken by value so that the
// coroutine keeps it alive across the await.
Engine::Task<bool> LeagueFormatContentRestrictionBase::IsEliminatedAsync(Leagues::LeagueViewModelPtr league) {
  Leagues::LeagueFranchiseInput input{league->id, FranchiseId(_franchise)};
  const Leagues::FranchiseFormatPtr format = co_await _franchiseFormatGetAllInLeagueByFranchiseAction->ProcessAsync(input);
  // A missing entry gives false, so such a franchise passes NotEliminated and, while the season
  // runs, LeagueCompeting.
  co_return format && format->isEliminated;
}

void LeagueStandingContentRestrictionBase::Constructor(
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Leagues::IStandingGetAllInLeagueByFranchiseAction> action) {
  _franchise = std::move(franchise);
  _standingGetAllInLeagueByFranchiseAction = std::move(action);
}

// Same chain as the format base: the league setter first, then this class's own pair.
void LeagueStandingContentRestrictionBase::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  LeagueSessionContentRestrictionBase::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (LeagueStandingContentRestrictionBase::*)(
                  std::shared_ptr<Account::IFranchise>, std::shared_ptr<Leagues::IStandingGetAllInLeagueByFranchiseAction>)>(
      &LeagueStandingContentRestrictionBase::Constructor));
}

Engine::Task<std::int32_t> LeagueStandingContentRestrictionBase::GetSeedAsync(Leagues::LeagueViewModelPtr league) {
  Leagues::LeagueFranchiseInput input{league->id, FranchiseId(_franchise)};
  const Leagues::StandingPtr standing = co_await _standingGetAllInLeagueByFranchiseAction->ProcessAsync(input);
  // Seed 0 stands for no entry. In week 19 it counts as "not the first seed", so InPlayOff answers
  // true and InPlayOffSeedOne false.
  co_return standing ? standing->seed : 0;
}

Engine::Task<bool> InLeagueContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  co_return _league->current() != nullptr;
}

Engine::Task<bool> NotInLeagueContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  co_return _league->current() == nullptr;
}

Engine::Task<bool> LeagueStateContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  // A reference into the session is enough because nothing is awaited before its last use. The
  // methods that await take a copy instead, so a league change in between cannot pull the object
  // away.
  const auto& league = _league->current();
  co_return league && LeagueViewModelExtensions::GetState(*league) == value;
}

void LeagueStateContentRestriction::Deserialize(const Engine::AssetReader& fields) {
  LeagueSessionContentRestrictionBase::Deserialize(fields);
  // Assets store the state as its number, so renumbering LeagueState would change what existing
  // assets mean.
  value = static_cast<LeagueState>(fields.GetInt("value"));
}

Engine::Task<bool> LeagueStateNotPreSeasonContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto& league = _league->current();
  // Without a league the answer is false too, so this is not the plain negation of a PreSeason
  // check.
  co_return league && LeagueViewModelExtensions::GetState(*league) != LeagueState::PreSeason;
}

Engine::Task<bool> LeagueStateNotPostSeasonContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto& league = _league->current();
  // A regular-season or pre-season league answers false here as well.
  co_return league && InPlayOffs(LeagueViewModelExtensions::GetState(*league));
}

Engine::Task<bool> LeagueStateInPlayOffContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto league = _league->current();
  if (!league) co_return false;
  // The first play-off week: the first seed has no match in it.
  if (league->week == 19) {
    // In this week the seed alone decides and the state is not looked at: seed 1 gives false, seed
    // 2 gives true.
    const std::int32_t seed = co_await GetSeedAsync(league);
    co_return seed != 1;
  }
  // In other weeks the seed no longer matters: in week 20 with state PlayOffs, the first seed gets
  // true as well.
  co_return InPlayOffs(LeagueViewModelExtensions::GetState(*league));
}

Engine::Task<bool> LeagueStateInPlayOffSeedOneContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto league = _league->current();
  // Leaves before the request in other weeks. In week 19 this is the counterpart of the
  // restriction above: for the same seed exactly one of them is true.
  if (!league || league->week != 19) co_return false;
  const std::int32_t seed = co_await GetSeedAsync(league);
  co_return seed == 1;
}

Engine::Task<bool> LeagueCompetingContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto league = _league->current();
  if (!league) co_return false;
  const LeagueState state = LeagueViewModelExtensions::GetState(*league);
  // Tested before the await so that these two states cost no request.
  if (state == LeagueState::PostSeason || state == LeagueState::PreSeason) co_return false;
  const bool eliminated = co_await IsEliminatedAsync(league);
  co_return !eliminated;
}

Engine::Task<bool> LeagueNotCompetingOrEndedContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto league = _league->current();
  if (!league) co_return false;
  // Not the exact opposite of LeagueCompeting: in PreSeason a franchise that is not eliminated
  // gets false from both, and so does one without a league.
  if (LeagueViewModelExtensions::GetState(*league) == LeagueState::PostSeason) co_return true;
  const bool eliminated = co_await IsEliminatedAsync(league);
  co_return eliminated;
}

Engine::Task<bool> EliminatedContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto league = _league->current();
  if (!league) co_return false;
  const bool eliminated = co_await IsEliminatedAsync(league);
  co_return eliminated;
}

Engine::Task<bool> NotEliminatedContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary>) {
  const auto league = _league->current();
  // No league gives false here and in Eliminated alike, so the two are opposites only inside a
  // league.
  if (!league) co_return false;
  const bool eliminated = co_await IsEliminatedAsync(league);
  co_return !eliminated;
}

Engine::Task<bool> OwnMatchContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary> context) {
  // The entry is looked up by key and may be null, which the next line turns into false; the
  // league is not consulted.
  const auto match = Startup::internal::ContextEntry<Match::MatchViewModel>(context, "match");
  co_return match && match->isOwnMatch;
}

Engine::Task<bool> PlayerInRosterAndLeagueContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary> context) {
  const auto player = Startup::internal::ContextEntry<Players::UserPlayerViewModel>(context, "player");
  // The league is tested last, so it is read only for a player at Roster.
  co_return player && player->location == Location::Roster && _league->current() != nullptr;
}

Engine::Task<bool> SellPlayerContentRestriction::IsContentAvailableAsync(std::shared_ptr<Dictionary> context) {
  const auto player = Startup::internal::ContextEntry<Players::UserPlayerViewModel>(context, "player");
  // Needs no league, although the base class still takes one.
  co_return player && player->location == Location::Collection && player->isOwn;
}

}  // namespace VNT::Leagues
