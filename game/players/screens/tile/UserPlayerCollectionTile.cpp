/*
 * Loads the owned players once the tile's view has loaded, then gives the view the list's size, or
 * the failure, if a view is still attached.
 */
#include "game/players/screens/tile/UserPlayerCollectionTile.h"

namespace VNT::Players {

Engine::Task<void> UserPlayerCollectionTilePresenter::LoadDataAsync() {
  // Both callbacks capture a bare this, so the coroutine holds the presenter until the awaited
  // load has ended.
  auto keepAlive = Self();
  auto load = _userPlayerGetAllAction->ProcessAsync();
  auto onLoaded = [this](const UserPlayerList& players) {
    if (auto view = _view()) view->DidLoadData(static_cast<std::int32_t>(players.size()));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(load, onLoaded, onFailed);
}

void UserPlayerCollectionTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Players
