/*
 * Fills two market tiles with loaded data. Each controller starts its presenter's load when its
 * view has loaded, and the views' DidLoad methods turn the results into texts or pass them to
 * bindable views. View references are tested before use, so a tile with one left unset still shows
 * the rest.
 */
#include "game/market/screens/tile/MarketTiles.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/core/foundation/Value.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"

namespace VNT::Market {

void MarketStatusTileView::DidLoadData(std::int32_t sellableCount, std::int32_t marketCount, std::int32_t expiredCount,
                                       std::int32_t soldCount, std::int32_t maxPlayersOnMarketCount) {
  FadeInContent(true);
  if (auto* text = _sellablesCountTextView.get()) text->SetText(std::to_string(sellableCount));
  // With 3 listings and a maximum of 6 this reads "3/6".
  if (auto* text = _marketCountTextView.get()) text->SetText(std::to_string(marketCount) + "/" + std::to_string(maxPlayersOnMarketCount));
  if (auto* text = _expiredCountTextView.get()) text->SetText(std::to_string(expiredCount));
  if (auto* text = _soldCountTextView.get()) text->SetText(std::to_string(soldCount));
}

void MarketStatusTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Forget leaves the load running unawaited, so this method returns without waiting for the data.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void MarketListTileView::DidLoadData(MarketStatisticsViewModelPtr model) {
  if (auto* bindable = _marketStatisticsBindable.get()) bindable->Bind(std::move(model));
}

void MarketListTileView::DidLoadPlayers(std::vector<Players::PlayerViewModelPtr> players) {
  // With 4 cards and 2 players only the first two are bound; the other cards keep what they showed
  // before.
  const std::size_t bound = std::min(players.size(), _playerBindableViews.size());
  for (std::size_t i = 0; i < bound; ++i)
    if (auto* view = _playerBindableViews[i].get()) view->Bind(players[i]);
}

std::shared_ptr<Orvex::Core::Dictionary> MarketListTileView::GetDeeplinkParameters() {
  // A new filter on each call, so no two openings share one.
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  filter->isPriceAvailable = true;
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set(UI::PlayerFilterKeys::kFilter, Orvex::Core::Value(filter));
  return parameters;
}

void MarketListTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Market
