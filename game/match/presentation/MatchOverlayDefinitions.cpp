/*
 * Decides whether an overlay about a played match is due and fills the `parameters` it opens with.
 * The container hands each definition its actions and mapper through `Constructor`, and
 * `Deserialize`, where a class has one, reads which matches it looks for. `ShouldShow` then asks
 * an action for matches of the current franchise, maps the first one to a view model and stores it
 * under "match". A false answer means there was nothing to show. Injection has to come before
 * `ShouldShow`, which uses the injected pointers unchecked.
 */
#include "game/match/presentation/MatchOverlayDefinitions.h"

#include <vector>

#include "engine/content/AssetReader.h"

namespace VNT::Match {

using Orvex::Core::Value;

namespace {
// Gives 0 when no franchise is current, so the callers still send their request, with 0 as the
// franchise id. The `franchise` pointer itself must be set.
std::int64_t FranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& current = franchise->current();
  return current ? current->id : 0;
}
}  // namespace

// --- duel match experience ---

void DuelMatchExperienceOverlayDefinition::Constructor(std::shared_ptr<Modes::IDuelMatchGetAllAction> duelGetAllAction,
                                                       std::shared_ptr<Match::IMatchViewModelMapper> viewModelMapper,
                                                       std::shared_ptr<Account::IFranchise> franchise) {
  _duelGetAllAction = std::move(duelGetAllAction);
  _viewModelMapper = std::move(viewModelMapper);
  _franchise = std::move(franchise);
}

void DuelMatchExperienceOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  // The base's injection methods are added first; without this call the overlay would register
  // only its own.
  OverlayDefinition::CollectInjectionMethods(methods);
  // The cast spells out the exact signature of `Constructor`, so the two have to change together.
  // The mapper here is the one from `Match`, while the other overlays take the interface of the
  // same name from `Modes`.
  methods.Add(static_cast<void (DuelMatchExperienceOverlayDefinition::*)(
                  std::shared_ptr<Modes::IDuelMatchGetAllAction>, std::shared_ptr<Match::IMatchViewModelMapper>,
                  std::shared_ptr<Account::IFranchise>)>(&DuelMatchExperienceOverlayDefinition::Constructor));
}

void DuelMatchExperienceOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  // The asset holds the enum's number, so renumbering `Type` changes what existing assets select.
  // The number is cast without a range check.
  _type = static_cast<Modes::DuelMatch::Type>(fields.GetInt("type"));
}

Engine::Task<bool> DuelMatchExperienceOverlayDefinition::ShouldShow() {
  // Clearing before the request means that a false answer leaves no "match" from an earlier run
  // behind.
  parameters->Clear();
  // The id is copied before the await, so the request and the mapping use the same franchise even
  // if the current one changes in between.
  const std::int64_t franchiseId = FranchiseId(_franchise);
  const Modes::DuelMatchGetAllInput input{franchiseId, _type, Modes::DuelMatch::Side::Home};
  const Modes::MatchWithParticipantsList duels = co_await _duelGetAllAction->ProcessAsync(input);
  // A null list and an empty one both mean that there is no duel.
  if (!duels || duels->empty()) co_return false;
  const Modes::MatchWithParticipants& first = duels->front();
  // An entry without a match, or with match id 0, counts as no duel as well.
  if (!first.match || first.match->matchId == 0) co_return false;
  parameters->Set("match", Value(_viewModelMapper->MapSingle(first, franchiseId)));
  co_return true;
}

// --- match report ---

void MatchReportOverlayDefinition::Constructor(std::shared_ptr<Modes::IMatchViewModelMapper> mapper,
                                               std::shared_ptr<Modes::IMatchGetFirstRecentAction> matchGetFirstRecentAction,
                                               std::shared_ptr<Account::IFranchise> franchise) {
  _mapper = std::move(mapper);
  _matchGetFirstRecentAction = std::move(matchGetFirstRecentAction);
  _franchise = std::move(franchise);
}

void MatchReportOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (MatchReportOverlayDefinition::*)(
                  std::shared_ptr<Modes::IMatchViewModelMapper>, std::shared_ptr<Modes::IMatchGetFirstRecentAction>,
                  std::shared_ptr<Account::IFranchise>)>(&MatchReportOverlayDefinition::Constructor));
}

void MatchReportOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  _matchMode = static_cast<Modes::MatchMode>(fields.GetInt("matchMode"));
}

Engine::Task<bool> MatchReportOverlayDefinition::ShouldShow() {
  const std::int64_t franchiseId = FranchiseId(_franchise);
  // The action takes a list of modes; this builds one with `_matchMode` as its single entry.
  Modes::MatchGetFirstRecentInput input{franchiseId, std::vector<Modes::MatchMode>(1, _matchMode)};
  const Modes::MatchWithParticipants newest = co_await _matchGetFirstRecentAction->ProcessAsync(std::move(input));
  // The result comes by value, so a null `match` inside it is the sign that nothing was found.
  if (!newest.match) co_return false;
  parameters->Set("match", Value(_mapper->MapSingle(franchiseId, newest.match, newest.homeUser, newest.homeFranchise,
                                                    newest.awayUser, newest.awayFranchise)));
  parameters->Set("replay", Value(true));
  co_return true;
}

// --- quick match experience ---

void QuickMatchExperienceOverlayDefinition::Constructor(std::shared_ptr<Modes::IMatchGetRecentAction> matchGetRecentAction,
                                                        std::shared_ptr<Modes::IMatchViewModelMapper> viewModelMapper,
                                                        std::shared_ptr<Account::IFranchise> franchise,
                                                        std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
  _matchGetRecentAction = std::move(matchGetRecentAction);
  _viewModelMapper = std::move(viewModelMapper);
  _franchise = std::move(franchise);
  _playerPrefWrapper = std::move(playerPrefWrapper);
}

void QuickMatchExperienceOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (QuickMatchExperienceOverlayDefinition::*)(
                  std::shared_ptr<Modes::IMatchGetRecentAction>, std::shared_ptr<Modes::IMatchViewModelMapper>,
                  std::shared_ptr<Account::IFranchise>, std::shared_ptr<Orvex::Core::IPlayerPrefWrapper>)>(
      &QuickMatchExperienceOverlayDefinition::Constructor));
}

Engine::Task<bool> QuickMatchExperienceOverlayDefinition::ShouldShow() {
  parameters->Clear();
  const std::int64_t franchiseId = FranchiseId(_franchise);
  Modes::MatchGetRecentInput input{franchiseId, std::vector<Modes::MatchMode>(1, Modes::MatchMode::QuickGame), 1};
  const Modes::RecentMatches recent = co_await _matchGetRecentAction->ProcessAsync(std::move(input));
  if (recent.matches.empty()) co_return false;
  const auto viewModels = _viewModelMapper->MapMany(franchiseId, recent.matches, recent.users, recent.franchises);
  // Checked apart from `recent.matches`, because `front()` on an empty mapper result would be
  // undefined.
  if (viewModels.empty()) co_return false;
  parameters->Set("match", Value(viewModels.front()));
  // The setting is read anew at each run, so a changed toggle counts from the next time the
  // overlay is due.
  parameters->Set("skipMatchExperience", Value(_playerPrefWrapper->GetBool(kSkipMatchExperienceKey)));
  co_return true;
}

}  // namespace VNT::Match
