/*
 * Buys a match ticket, applies it to a fixture and brings the cached data in line with the match
 * that was played. Both simulate actions go through BuyAndPlay, which picks the granted consumable
 * and passes it to ApplyConsumableForMatch; the ticket handler starts at the refresh, since its
 * ticket is already applied. The two paths share RefreshRecent, StoreRecent and PublishUpdated,
 * and meet in the cache under keys built from the same franchise and mode. Publishing comes last,
 * so subscribers run after the caches have been refreshed.
 */
#include "game/modes/logic/FixturePlayActions.h"

#include <algorithm>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/content/rewards/RewardDataSources.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/logic/ModesMessages.h"

namespace VNT::Modes {

namespace {

constexpr std::int32_t kConsumableEntityType = 15;
// Limits the old list only. When 30 matches come back and the newest is not among them, the list
// grows to 31.
constexpr std::int32_t kCachedRecentAmount = 30;

// L before the refresh, M the newest match after it (at L's front unless L holds its id).
struct RefreshedRecent {
  // Holds no null entries, which the id comparison in RefreshRecent relies on.
  std::vector<MatchPtr> recent;
  // Not null in a returned result, because RefreshRecent throws when it finds no match.
  MatchPtr played;
};

// Steps shared by the play and the ticket handler: L read, the four keys deleted, M read anew.
Engine::Task<RefreshedRecent> RefreshRecent(FixturePlayCollaborators with, std::int64_t franchiseId, MatchMode matchMode) {
  std::vector<MatchMode> modes{matchMode};
  // Must come before the deletes, while the known matches may still be cached. The entries are
  // copied into a new vector, so the later insert leaves the shared cached list untouched.
  MatchList cached = co_await with.matchDataSource->GetRecentAsync(franchiseId, modes, kCachedRecentAmount);
  RefreshedRecent out;
  if (cached)
    for (const MatchPtr& match : *cached)
      if (match) out.recent.push_back(match);

  // The key is built without an amount, so a list left under it could answer the request for one
  // match below with an old one.
  with.cache->Delete(MatchCachedDataSource::GetCacheKey(franchiseId, modes));
  with.cache->Delete(SeasonCachedDataSource::GetCacheKey(matchMode));
  // This key takes neither franchise nor mode. Rewards are not read again here; the next reader
  // fetches them.
  with.cache->Delete(Orvex::Content::UserRewardCachedDataSource::GetCacheKey());
  with.cache->Delete(FixtureCachedDataSource::GetCacheKey(franchiseId, matchMode));

  MatchList newest = co_await with.matchDataSource->GetRecentAsync(franchiseId, modes, 1);
  if (!newest || newest->empty() || !newest->front())
    throw Engine::InvalidOperationException("The server lists no " + MatchModeName(matchMode) + " match of franchise " +
                                            std::to_string(franchiseId) + " after it was played.");
  out.played = newest->front();
  const std::int64_t playedId = out.played->id;
  // Keeps a match from being listed twice, as when the ticket handler stored it during the apply.
  // With L as 12, 11, a newest match 13 gives 13, 12, 11, while 12 leaves L as it is.
  const bool known = std::any_of(out.recent.begin(), out.recent.end(), [playedId](const MatchPtr& m) { return m->id == playedId; });
  if (!known) out.recent.insert(out.recent.begin(), out.played);
  co_return out;
}

void StoreRecent(const FixturePlayCollaborators& with, std::int64_t franchiseId, MatchMode matchMode, std::vector<MatchPtr> recent) {
  std::vector<MatchMode> modes{matchMode};
  MatchList stored = std::make_shared<std::vector<MatchPtr>>(std::move(recent));
  // Replaces whatever the read of a single match may have left under this key, so the full list is
  // what later readers find.
  with.cache->AddOrUpdate(MatchCachedDataSource::GetCacheKey(franchiseId, modes), stored, SeasonModeCacheLifetimes::kYear);
}

// Sends the season as it was read, without a check. The play path calls it only when there is a
// season; the ticket handler calls it in either case, so subscribers must expect a null season.
void PublishUpdated(const FixturePlayCollaborators& with, const SeasonWithSettings& current) {
  SeasonUpdatedMessage message;
  message.season = current.season;
  message.settings = current.settings;
  with.messageBus->Publish(message);
}

Engine::Task<void> HandleFixtureTicket(FixturePlayCollaborators with, std::int64_t franchiseId, MatchMode matchMode) {
  RefreshedRecent refreshed = co_await RefreshRecent(with, franchiseId, matchMode);
  StoreRecent(with, franchiseId, matchMode, std::move(refreshed.recent));
  SeasonGetInput seasonInput(franchiseId, matchMode);
  SeasonWithSettings current = co_await with.seasonGetAction->ProcessAsync(seasonInput);
  FixtureGetPendingInput pendingInput(franchiseId, matchMode);
  // Awaited for its effect, not its result: the pending list was deleted above, and this read lets
  // it be filled again before the message goes out. If it fails, nothing is published.
  FixtureList pending = co_await with.fixtureGetPendingAction->ProcessAsync(pendingInput);
  (void)pending;
  PublishUpdated(with, current);
}

// Works for any purchase action whose ProcessAsync takes TInput and yields the grants, so the
// currency and video paths differ only in the input they build.
template <class TPurchase, class TInput>
Engine::Task<MatchPtr> BuyAndPlay(FixturePlayCollaborators with, std::shared_ptr<TPurchase> purchaseAction, TInput purchase,
                                  std::int64_t franchiseId, MatchMode matchMode, std::int64_t fixtureId) {
  Orvex::Content::UserEntityReferenceList grants = co_await purchaseAction->ProcessAsync(purchase);
  const std::int64_t consumableId = internal::FirstGrantedConsumableId(grants);
  MatchPtr played = co_await internal::ApplyConsumableForMatch(std::move(with), consumableId, franchiseId, matchMode, fixtureId);
  co_return played;
}

}  // namespace

namespace internal {

// Passes over null grants and grants without an entity; a null list ends in the same exception as
// one without a match.
std::int64_t FirstGrantedConsumableId(const Orvex::Content::UserEntityReferenceList& grants) {
  if (grants)
    for (const auto& grant : *grants)
      if (grant && grant->entity && grant->entity->typeId == kConsumableEntityType) return grant->id;
  throw Engine::InvalidOperationException("The match ticket product granted no consumable to apply.");
}

Engine::Task<MatchPtr> ApplyConsumableForMatch(FixturePlayCollaborators with, std::int64_t consumableId, std::int64_t franchiseId,
                                               MatchMode matchMode, std::int64_t fixtureId) {
  Orvex::Content::UserConsumableApplyByIdInput apply;
  apply.ownerId = franchiseId;
  apply.userConsumableId = consumableId;
  apply.subjectId = fixtureId;
  // The number returned is not looked at; a failure shows only as an exception, which leaves
  // before the refresh starts.
  const std::int64_t applied = co_await with.userConsumableApplyByIdAction->ProcessAsync(apply);
  (void)applied;

  RefreshedRecent refreshed = co_await RefreshRecent(with, franchiseId, matchMode);
  SeasonGetInput seasonInput(franchiseId, matchMode);
  SeasonWithSettings current = co_await with.seasonGetAction->ProcessAsync(seasonInput);
  // A season is expected once a match of the mode was played; without one (none, or the empty id
  // 0) the list stays whole and there is no season to announce.
  const bool hasSeason = current.season && !current.season->IsEmpty();
  std::vector<MatchPtr> recent = std::move(refreshed.recent);
  if (hasSeason) {
    // A negative count is raised to 0, since the cast to size_t would turn it into a huge size.
    const std::int64_t played = std::max<std::int64_t>(current.season->MatchesPlayed(), 0);
    // Cuts from the back, so the newest matches stay: 31 entries with 5 played keep the first 5,
    // and 0 played stores an empty list. The size check matters because resize would otherwise pad
    // a shorter list with null matches.
    if (static_cast<std::int64_t>(recent.size()) > played) recent.resize(static_cast<std::size_t>(played));
  }
  StoreRecent(with, franchiseId, matchMode, std::move(recent));
  FixtureGetPendingInput pendingInput(franchiseId, matchMode);
  FixtureList pending = co_await with.fixtureGetPendingAction->ProcessAsync(pendingInput);
  (void)pending;
  if (hasSeason) PublishUpdated(with, current);
  // Only the list was moved out of refreshed, so the match is still there, even when the cut
  // removed it from the stored list.
  co_return refreshed.played;
}

}  // namespace internal

Engine::Task<MatchPtr> FixtureSimulateByCurrencyAction::GenerateOutputAsync(FixtureSimulateByCurrencyInput input) {
  Orvex::Economy::ProductVirtualPurchaseInput purchase;
  purchase.ownerId = input.franchiseId;
  purchase.productId = input.productId;
  purchase.priceId = input.priceId;
  return BuyAndPlay(_play, _productVirtualPurchaseAction, purchase, input.franchiseId, input.matchMode, input.fixtureId);
}

Engine::Task<MatchPtr> FixtureSimulateByVideoAction::GenerateOutputAsync(FixtureSimulateByVideoInput input) {
  Orvex::Economy::ProductVideoPurchaseInput purchase;
  purchase.ownerId = input.franchiseId;
  purchase.productId = input.productId;
  purchase.priceId = input.priceId;
  purchase.placement = input.placement;
  return BuyAndPlay(_play, _productVideoPurchaseAction, std::move(purchase), input.franchiseId, input.matchMode, input.fixtureId);
}

// The handler's collaborators hold a null apply action, so nothing on this path may use it. The
// mode is cast from the consumable's value, which therefore has to be a MatchMode number.
Engine::Task<void> FixtureTicketUserConsumableApplyHandler::GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) {
  if (!input.consumable) return Engine::CompletedTask();
  return HandleFixtureTicket(_with, input.ownerId, static_cast<MatchMode>(input.consumable->value));
}

}  // namespace VNT::Modes
