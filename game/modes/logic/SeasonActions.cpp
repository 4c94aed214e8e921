/*
 * Reads season settings and seasons, and claims a season's rewards. The reads are layered: all
 * settings, the settings of one mode, one season paired with its settings, then the pairs of all
 * season modes. The claim uses the same single-season read before and after its request, and
 * between the two it clears cache entries and starts handing out the grants. The order of those
 * steps matters, because the later reads are there to refill what was cleared.
 */
#include "game/modes/logic/SeasonActions.h"

#include <exception>
#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "game/modes/data/ModesConstants.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/logic/FixtureActions.h"

namespace VNT::Modes {

namespace {

// Only the vector is new; the settings records stay shared. A caller may reorder or trim its list
// without touching the source's, but a change to a record is seen by every holder.
SeasonSettingsList CopyOf(const SeasonSettingsList& list) {
  if (!list) return nullptr;
  return std::make_shared<std::vector<SeasonSettingsPtr>>(*list);
}

Engine::Task<SeasonSettingsList> ReadAll(std::shared_ptr<ISeasonSettingsDataSource> dataSource) {
  SeasonSettingsList list = co_await dataSource->GetAllAsync();
  co_return CopyOf(list);
}

Engine::Task<SeasonSettingsPtr> FirstOfMode(std::shared_ptr<ISeasonSettingsGetAllAction> getAll, MatchMode matchMode) {
  SeasonSettingsList all = co_await getAll->ProcessAsync();
  if (!all) co_return nullptr;
  // Absent entries are skipped, and if two settings share a mode the earlier one wins.
  for (const SeasonSettingsPtr& settings : *all)
    if (settings && settings->matchMode == matchMode) co_return settings;
  co_return nullptr;
}

Engine::Task<SeasonWithSettings> ReadSeason(std::shared_ptr<ISeasonDataSource> dataSource,
                                            std::shared_ptr<ISeasonSettingsGetByMatchModeAction> settingsOfMode, SeasonGetInput input) {
  const std::int64_t franchiseId = std::get<0>(input);
  const MatchMode matchMode = std::get<1>(input);
  // Both reads start before either is awaited.
  Engine::Task<SeasonSettingsPtr> settingsRead = settingsOfMode->ProcessAsync(matchMode);
  Engine::Task<SeasonPtr> seasonRead = dataSource->GetAsync(franchiseId, matchMode);
  SeasonWithSettings answer;
  answer.settings = co_await settingsRead;
  answer.season = co_await seasonRead;
  co_return answer;
}

Engine::Task<std::vector<SeasonWithSettings>> ReadAllSeasons(std::shared_ptr<ISeasonGetAction> seasonGet, std::int64_t franchiseId) {
  // All modes' reads are begun before the wait, and their order in this vector is the order of the
  // modes in the constant.
  std::vector<Engine::Task<SeasonWithSettings>> reads;
  for (MatchMode matchMode : VNTModesConstants::seasonBasedMatchModes) {
    SeasonGetInput input(franchiseId, matchMode);
    reads.push_back(seasonGet->ProcessAsync(input));
  }
  std::vector<SeasonWithSettings> all = co_await Engine::WhenAll(std::move(reads));
  co_return all;
}

// The grants are handed out while the claim goes on; their failure is logged and not the claim's.
Engine::Task<void> AssignUnawaited(Engine::Task<void> assignment) {
  try {
    co_await assignment;
  } catch (const std::exception& failure) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::Logic,
                            std::string("Season claim: handing out the granted items failed: ") + failure.what());
  }
}

Engine::Task<SeasonClaimOutput> Claim(SeasonClaimAction::Collaborators with, SeasonClaimInput input) {
  const std::int64_t franchiseId = std::get<1>(input);
  const MatchMode matchMode = std::get<2>(input);
  SeasonGetInput seasonInput(franchiseId, matchMode);
  // This pair is kept untouched to the end, as it becomes the output; the later read goes into a
  // separate variable.
  SeasonWithSettings claimed = co_await with.seasonGetAction->ProcessAsync(seasonInput);
  if (!claimed.season || claimed.season->IsEmpty()) {
    throw Engine::InvalidOperationException("There is no season of " + MatchModeName(matchMode) + " to claim.");
  }
  // The id to claim comes from the season just read, as the input carries only the mode.
  const std::int64_t seasonId = claimed.season->id;
  Orvex::Content::UserEntityReferenceList grants = co_await with.seasonDataSource->ClaimAsync(seasonId, franchiseId, matchMode);

  const std::vector<MatchMode> singleMode{matchMode};
  // Both deletes must come before the rereads, or the pending fixtures below could be answered
  // from the old entry. The key is built from a list of just this mode, as the recent matches are
  // cached per list of modes.
  with.cache->Delete(MatchCachedDataSource::GetCacheKey(franchiseId, singleMode));
  with.cache->Delete(FixtureCachedDataSource::GetCacheKey(franchiseId, matchMode));

  Orvex::Content::UserEntityReferencesAssignInput assignInput;
  // Copied, not moved, because the same grants are returned in the output.
  assignInput.references = grants;
  // The owner of the granted items is the franchise, not the user.
  assignInput.ownerId = franchiseId;
  AssignUnawaited(with.userEntityReferencesAssignAction->ProcessAsync(assignInput)).Forget();

  // Run for its effect on the cache; the value is dropped.
  SeasonWithSettings reread = co_await with.seasonGetAction->ProcessAsync(seasonInput);
  (void)reread;
  FixtureGetPendingInput pendingInput(franchiseId, matchMode);
  FixtureList pending = co_await with.fixtureGetPendingAction->ProcessAsync(pendingInput);
  (void)pending;

  SeasonClaimOutput output;
  output.grants = std::move(grants);
  output.claimed = std::move(claimed);
  co_return output;
}

}  // namespace

// The source is passed as a shared pointer, so the coroutine keeps it alive without referring back
// to the action.
Engine::Task<SeasonSettingsList> SeasonSettingsGetAllAction::GenerateOutputAsync() { return ReadAll(_dataSource); }

Engine::Task<SeasonSettingsPtr> SeasonSettingsGetByMatchModeAction::GenerateOutputAsync(MatchMode matchMode) {
  return FirstOfMode(_seasonSettingsGetAllAction, matchMode);
}

Engine::Task<SeasonWithSettings> SeasonGetAction::GenerateOutputAsync(SeasonGetInput input) {
  return ReadSeason(_dataSource, _seasonSettingsGetByMatchModeAction, input);
}

Engine::Task<std::vector<SeasonWithSettings>> SeasonGetAllAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return ReadAllSeasons(_seasonGetAction, franchiseId);
}

Engine::Task<SeasonClaimOutput> SeasonClaimAction::GenerateOutputAsync(SeasonClaimInput input) { return Claim(_with, input); }

}  // namespace VNT::Modes
