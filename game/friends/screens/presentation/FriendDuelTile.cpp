/*
 * Fills the friend duel tile from two separate reads, the away duels and the friends. Each half
 * has its own success and failure handlers and reports to the view itself, so one failing does not
 * undo what the other has shown. Both friend messages run the whole load again.
 */
#include "game/friends/screens/presentation/FriendDuelTile.h"

#include <algorithm>

namespace VNT::Friends {

using Modes::DuelMatch;

FriendPtr FriendDuelSuggestedOpponent(const std::vector<FriendPtr>& friends) {
  const auto points = [](const FriendPtr& friend_) { return friend_ && friend_->franchise ? friend_->franchise->tierPoints : 0; };
  std::vector<FriendPtr> ordered = friends;
  // The sort is stable and works on a copy, so equal friends keep the caller's order: points 50,
  // 80, 80 put the second friend in front. A friend without a franchise counts as 0.
  std::stable_sort(ordered.begin(), ordered.end(), [&](const FriendPtr& a, const FriendPtr& b) { return points(a) > points(b); });
  return ordered.empty() ? nullptr : ordered.front();
}

Engine::Task<void> FriendDuelTilePresenter::LoadRecentMatchAsync() {
  // The handlers capture a bare this, so keepAlive holds the presenter until the read has ended.
  auto keepAlive = Self();
  const auto& current = _franchise ? _franchise->current() : nullptr;
  const std::int64_t franchiseId = current ? current->id : 0;
  const Modes::DuelMatchGetAllInput input(franchiseId, DuelMatch::Type::Friendly, DuelMatch::Side::Away);
  auto reading = _duelMatchGetAllAction->ProcessAsync(input);
  co_await ExecuteAsync(
      reading,
      [this, franchiseId](const Modes::MatchWithParticipantsList& duels) {
        // The view is looked up after the read, since it may have gone meanwhile; the result is
        // then dropped.
        auto view = _view();
        if (!view) return;
        if (!duels || duels->empty()) {
          view->DidLoadNoRecentMatch();
          return;
        }
        // The first entry is the newest only because the list arrives newest first.
        view->DidLoadRecentMatch(_matchViewModelMapper->MapSingle(duels->front(), franchiseId));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidLoadNoRecentMatch();
      });
}

Engine::Task<void> FriendDuelTilePresenter::LoadSuggestedOpponentAsync() {
  auto keepAlive = Self();
  const auto& current = _user ? _user->current() : nullptr;
  auto reading = _friendGetAllAction->ProcessAsync(current ? current->id : 0);
  co_await ExecuteAsync(
      reading,
      [this](const FriendList& friends) {
        auto view = _view();
        if (!view) return;
        const FriendPtr suggested = friends ? FriendDuelSuggestedOpponent(*friends) : nullptr;
        if (!suggested) {
          view->DidLoadNoSuggestedOpponent();
          return;
        }
        view->DidLoadSuggestedOpponent(_friendViewModelMapper->MapSingle(0, suggested));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidLoadNoSuggestedOpponent();
      });
}

Engine::Task<void> FriendDuelTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  // Both halves are created before either is awaited, so the second does not wait for the first.
  auto recent = LoadRecentMatchAsync();
  auto suggested = LoadSuggestedOpponentAsync();
  co_await recent;
  co_await suggested;
}

void FriendDuelTilePresenter::OnMessage(const FriendCreatedMessage&) { LoadDataAsync().Forget(); }
void FriendDuelTilePresenter::OnMessage(const FriendDeletedMessage&) { LoadDataAsync().Forget(); }

}  // namespace VNT::Friends
