/*
 * Rebuilds two presentation stores from fetched cards. Each HandleAsync copies its members into a
 * free coroutine: Refill empties the collection first and adds the cards one by one, while
 * RefreshLineup gathers everything and replaces the line-up in a single call at the end.
 */
#include "game/players/presentation/PlayerViewModelMapHandlers.h"

#include <exception>

#include "engine/async/MainThread.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Players {

namespace {

// Everything by value: a run does not depend on the handler outliving its waits.
Engine::Task<void> Refill(std::shared_ptr<IPlayerViewModelCollection> collection,
                          std::shared_ptr<IPlayerGetAllAction> getAllAction, std::shared_ptr<IPlayerViewModelMapper> mapper) {
  // Cleared before the fetch, so the collection is already empty while the cards load and gets
  // nothing from this run if the fetch fails.
  collection->Clear();
  const PlayerList cards = co_await getAllAction->ProcessAsync();
  co_await Engine::SwitchToWorker();
  // C++ does not allow co_await inside a catch block, so the exception is stored here and rethrown
  // after the switch back to the main thread.
  std::exception_ptr failure;
  try {
    for (const auto& card : cards)
      if (card) collection->Add(card->id, mapper->MapSingle(card));
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> RefreshLineup(std::shared_ptr<IUserLineup> lineup,
                                 std::shared_ptr<IUserPlayerGetAllWithContentAction> getAllAction,
                                 std::shared_ptr<IUserPlayerViewModelMapper> mapper) {
  const UserPlayerWithContentList pairs = co_await getAllAction->ProcessAsync();
  UserPlayerList roster;
  for (const auto& [owned, card] : pairs) {
    (void)card;
    if (owned && owned->location == UserPlayer::Location::Roster) roster.push_back(owned);
  }
  // Grouped from all pairs, not from the filtered roster, so the mapper also sees cards outside
  // the line-up.
  const auto byPosition = PlayerCollection::ToPositionDictionary(pairs);
  lineup->SetLineup(mapper->MapMany(roster, &byPosition));
}

}  // namespace

Engine::Task<void> PlayerViewModelCollectionMapAction::HandleAsync() { return Refill(_collection, _getAllAction, _mapper); }

Engine::Task<void> UserLineupMapHandler::HandleAsync() { return RefreshLineup(_lineup, _getAllAction, _mapper); }

}  // namespace VNT::Players
