/*
 * Each action's GenerateOutputAsync hands copies of its shared pointers to a free coroutine in the
 * unnamed namespace, which does the work; choosing a fixture goes straight to the data source
 * instead. ReadPending puts the season check in front of the pending list, and ReadAllPending runs
 * that action once per season mode. ReadOpponents and RefreshByVideo ask the data source directly,
 * so the season plays no part in their answers. No state is kept between calls here.
 */
#include "game/modes/logic/FixtureActions.h"

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "game/modes/data/ModesConstants.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

namespace {

// Compared with the entity's typeId of each grant. FixturePlayActions.cpp holds its own constant
// with the same value, so a change has to be made in both.
constexpr std::int32_t kConsumableEntityType = 15;

// Takes its collaborators by value because the coroutine can outlive the call that started it;
// references to the caller's parameters would dangle after the first suspension.
Engine::Task<FixtureList> ReadPending(std::shared_ptr<IFixtureDataSource> dataSource, std::shared_ptr<ISeasonGetAction> seasonGet,
                                      std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, FixtureGetPendingInput input) {
  const std::int64_t franchiseId = std::get<0>(input);
  const MatchMode matchMode = std::get<1>(input);
  SeasonGetInput seasonInput(franchiseId, matchMode);
  SeasonWithSettings current = co_await seasonGet->ProcessAsync(seasonInput);
  // A null list means there is nothing to ask for, which differs from an empty list the server
  // answered, so callers must test the pointer before reading it.
  if (!current.season) co_return nullptr;
  // The clock is read after the season has arrived, so time spent waiting counts. With a season
  // from 100 to 200, a now of 200 still asks for the list, while 201 answers null.
  const std::int64_t now = serverDateTime->GetCurrentTimestamp();
  // Both bounds count here, unlike Season::IsActive.
  if (now < current.season->startTimestamp || now > current.season->endTimestamp) co_return nullptr;
  FixtureList pending = co_await dataSource->GetPendingAsync(franchiseId, matchMode);
  co_return pending;
}

// The entries carry no mode, so a caller can tell them apart only by position, which follows
// seasonBasedMatchModes. Reordering that array changes what each index means.
Engine::Task<std::vector<FixtureList>> ReadAllPending(std::shared_ptr<IFixtureGetPendingAction> pendingGet, std::int64_t franchiseId) {
  std::vector<Engine::Task<FixtureList>> reads;
  for (MatchMode matchMode : VNTModesConstants::seasonBasedMatchModes) {
    FixtureGetPendingInput input(franchiseId, matchMode);
    reads.push_back(pendingGet->ProcessAsync(input));
  }
  std::vector<FixtureList> all = co_await Engine::WhenAll(std::move(reads));
  co_return all;
}

Engine::Task<PendingOpponent> LookUpOpponent(FixtureGetPendingOpponentAction::Collaborators with, std::int64_t fixtureId,
                                             std::int64_t opponentId) {
  // Both tasks are created before either is awaited, so the two reads can overlap; awaiting each
  // where it is created would run them one after the other.
  Engine::Task<Account::UserPtr> userRead = with.userGetByFranchiseAction->ProcessAsync(opponentId);
  Engine::Task<Account::FranchisePtr> franchiseRead = with.franchiseGetByIdAction->ProcessAsync(opponentId);
  PendingOpponent opponent;
  opponent.fixtureId = fixtureId;
  opponent.user = co_await userRead;
  opponent.franchise = co_await franchiseRead;
  co_return opponent;
}

Engine::Task<std::vector<PendingOpponent>> ReadOpponents(FixtureGetPendingOpponentAction::Collaborators with, FixtureGetPendingInput input) {
  FixtureList pending = co_await with.dataSource->GetPendingAsync(std::get<0>(input), std::get<1>(input));
  // No pending list (a 404) is no opponent, like an empty one.
  std::vector<PendingOpponent> none;
  if (!pending || pending->empty()) co_return none;
  // The session's franchise, not the input's, decides which side is the opponent.
  const auto& own = with.franchise->current();
  // Without a session franchise the id is 0, which matches no home side with a real id, so the
  // home franchise is then looked up.
  const std::int64_t ownId = own ? own->id : 0;
  std::vector<Engine::Task<PendingOpponent>> lookUps;
  for (const FixturePtr& fixture : *pending) {
    // A null fixture is skipped, so the result can be shorter than the pending list. Pair the
    // entries by fixtureId, not by index.
    if (!fixture) continue;
    // With own id 7, a fixture of 7 against 9 gives 9, and 4 against 7 gives 4.
    const std::int64_t opponentId = fixture->homeFranchiseId == ownId ? fixture->awayFranchiseId : fixture->homeFranchiseId;
    lookUps.push_back(LookUpOpponent(with, fixture->id, opponentId));
  }
  std::vector<PendingOpponent> opponents = co_await Engine::WhenAll(std::move(lookUps));
  co_return opponents;
}

// Runs strictly in the order purchase, apply, read. A failure in a later step does not take back
// an earlier one, so a failed apply leaves the purchase made.
Engine::Task<FixtureList> RefreshByVideo(FixtureRefreshByVideoAction::Collaborators with, FixtureRefreshByVideoInput input) {
  Orvex::Economy::ProductVideoPurchaseInput purchase;
  purchase.ownerId = input.franchiseId;
  purchase.productId = input.productId;
  purchase.priceId = input.priceId;
  purchase.placement = input.placement;
  Orvex::Content::UserEntityReferenceList grants = co_await with.productVideoPurchaseAction->ProcessAsync(purchase);

  Orvex::Content::UserEntityReferencePtr consumable;
  if (grants) {
    // The first match wins and later ones are ignored: grants of types 3, 15 and 15 select the
    // second.
    for (const auto& grant : *grants) {
      if (grant && grant->entity && grant->entity->typeId == kConsumableEntityType) {
        consumable = grant;
        break;
      }
    }
  }
  if (!consumable) throw Engine::InvalidOperationException("The opponent replacement granted no consumable to apply.");

  Orvex::Content::UserConsumableApplyByIdInput apply;
  apply.ownerId = input.franchiseId;
  // This is the id of the granted reference, not of the entity it points to.
  apply.userConsumableId = consumable->id;
  apply.subjectId = input.fixtureId;
  const std::int64_t applied = co_await with.userConsumableApplyByIdAction->ProcessAsync(apply);
  (void)applied;

  // Has to follow the apply, during which the cached list is dropped; an earlier read could still
  // answer the old opponents.
  FixtureList pending = co_await with.dataSource->GetPendingAsync(input.franchiseId, input.matchMode);
  co_return pending;
}

}  // namespace

Engine::Task<FixtureList> FixtureGetPendingAction::GenerateOutputAsync(FixtureGetPendingInput input) {
  return ReadPending(_dataSource, _seasonGetAction, _serverDateTime, input);
}

Engine::Task<std::vector<FixtureList>> FixtureGetAllPendingAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return ReadAllPending(_fixtureGetPendingAction, franchiseId);
}

Engine::Task<std::vector<PendingOpponent>> FixtureGetPendingOpponentAction::GenerateOutputAsync(FixtureGetPendingInput input) {
  return ReadOpponents(_with, input);
}

// Passes the tuple on by position as franchise, mode and fixture. The two ids share a type, so the
// compiler would not notice them swapped.
Engine::Task<FixturePtr> BaseFixtureChoosePendingAction::GenerateOutputAsync(FixtureChoosePendingInput input) {
  return _dataSource->ChooseFixtureAsync(std::get<0>(input), std::get<1>(input), std::get<2>(input));
}

Engine::Task<FixtureList> FixtureRefreshByVideoAction::GenerateOutputAsync(FixtureRefreshByVideoInput input) {
  return RefreshByVideo(_with, std::move(input));
}

}  // namespace VNT::Modes
