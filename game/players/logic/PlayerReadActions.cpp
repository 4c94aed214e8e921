/*
 * Answers the read actions with free helpers: each GenerateOutputAsync passes its data source, its
 * read task or its injected actions to a coroutine, which awaits the list and turns a shared,
 * possibly null one into a plain vector. The two reads with content await the owned and the
 * content cards together and send both through Pair. Nothing here keeps state between calls. A
 * missing list comes out as an empty vector, so the single card of FindCard is the one output that
 * can itself be null.
 */
#include "game/players/logic/PlayerReadActions.h"

#include "engine/async/WhenAll.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Players {

namespace {

template <class TRecord>
std::vector<std::shared_ptr<TRecord>> ArrayOf(const std::shared_ptr<std::vector<std::shared_ptr<TRecord>>>& list) {
  return list ? *list : std::vector<std::shared_ptr<TRecord>>{};
}

// Scans the whole content list, and the first card of the id wins. Null means either no list or no
// such card; the caller cannot tell which. The source is taken by value, so the coroutine frame
// holds it across the await.
Engine::Task<PlayerPtr> FindCard(std::shared_ptr<IPlayerDataSource> dataSource, std::int64_t id) {
  PlayerContentList cards = co_await dataSource->GetAllAsync();
  if (!cards) co_return nullptr;
  for (const auto& card : *cards)
    if (card && card->id == id) co_return card;
  co_return nullptr;
}

Engine::Task<PlayerList> AllCards(std::shared_ptr<IPlayerDataSource> dataSource) {
  PlayerContentList cards = co_await dataSource->GetAllAsync();
  co_return ArrayOf(cards);
}

// Takes the read as a task, so one helper serves the full, the franchise and the match reads,
// which differ just in the call that makes it.
Engine::Task<UserPlayerList> AllOf(Engine::Task<SharedUserPlayerList> read) {
  SharedUserPlayerList players = co_await read;
  co_return ArrayOf(players);
}

// Reads the full list and filters it afterwards; a null list is already an empty vector when it
// reaches the filter.
Engine::Task<UserPlayerList> AtLocation(std::shared_ptr<IUserPlayerDataSource> dataSource, UserPlayer::Location location) {
  SharedUserPlayerList players = co_await dataSource->GetAllAsync();
  co_return PlayerCollection::GetByLocation(ArrayOf(players), location);
}

UserPlayerWithContentList Pair(const SharedUserPlayerList& players, const PlayerList& cards) {
  // The raw pointer is null when no owned list was read. An empty result is turned into an empty
  // list, so callers need no null check.
  auto pairs = PlayerCollection::ToUserContentPlayer(players.get(), cards);
  return pairs ? std::move(*pairs) : UserPlayerWithContentList{};
}

Engine::Task<UserPlayerWithContentList> WithContent(std::shared_ptr<IPlayerGetAllAction> cards,
                                                    std::shared_ptr<IUserPlayerGetAllAction> owned) {
  // Results are bound in argument order: cards first here, owned players first in
  // FranchiseWithContent. Swapping the arguments means swapping the names too.
  auto [content, players] = co_await Engine::WhenAll(cards->ProcessAsync(), owned->ProcessAsync());
  co_return Pair(std::make_shared<UserPlayerList>(std::move(players)), content);
}

Engine::Task<UserPlayerWithContentList> FranchiseWithContent(std::shared_ptr<IUserPlayerDataSource> dataSource,
                                                             std::shared_ptr<IPlayerGetAllAction> cards, std::int64_t franchiseId) {
  auto [players, content] = co_await Engine::WhenAll(dataSource->GetAllAsync(franchiseId), cards->ProcessAsync());
  co_return Pair(players, content);
}

}  // namespace

Engine::Task<PlayerPtr> PlayerGetAction::GenerateOutputAsync(std::int64_t id) { return FindCard(_dataSource, id); }

Engine::Task<PlayerList> PlayerGetAllAction::GenerateOutputAsync() { return AllCards(_dataSource); }

Engine::Task<UserPlayerList> UserPlayerGetAllAction::GenerateOutputAsync() { return AllOf(_dataSource->GetAllAsync()); }

Engine::Task<UserPlayerList> UserPlayerGetAllByFranchiseAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return AllOf(_dataSource->GetAllAsync(franchiseId));
}

Engine::Task<UserPlayerList> UserPlayerGetAllByLocationAction::GenerateOutputAsync(UserPlayer::Location location) {
  return AtLocation(_dataSource, location);
}

Engine::Task<UserPlayerList> UserPlayerGetAllInMatchAction::GenerateOutputAsync(std::int64_t matchId) {
  return AllOf(_dataSource->GetAllInMatchAsync(matchId));
}

Engine::Task<UserPlayerWithContentList> UserPlayerGetAllWithContentAction::GenerateOutputAsync() {
  return WithContent(_playerGetAllAction, _userPlayerGetAllAction);
}

Engine::Task<UserPlayerWithContentList> UserPlayerWithContentGetAllByFranchiseAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return FranchiseWithContent(_dataSource, _playerGetAllAction, franchiseId);
}

}  // namespace VNT::Players
