#pragma once
// The market's screen templates, made in code as the editor's prefabs would be: each wires the
// objects and components its screen's code reads (lists with their cell templates and layouts,
// cards and listings with their bindings, buttons, texts), laid out for touch. Registered by key
// with the main router's links to them (RegisterMarketTemplates, from the module entry):
//
//   "MainTabMarket"     the Market tab's page: the market grid with the search tile (the
//                       players-on-market count, four showcase cards; a tap opens "MarketList")
//                       and the status tile (sellable, active/maximum, expired, sold; a tap opens
//                       "MarketStatusTab")
//   "MarketList"        the search results (IMarketListView): a list of listings (card, price,
//                       time left) with the empty state; a tapped listing opens "MarketPlayerBuy"
//   "MarketPlayerBuy"   the buy screen (IMarketPlayerBuyView): the card, buy (titled with the
//                       price in coins), information and close
//   "MarketStatusTab"   the own market area (IMarketStatusTabView): its tabs Active, Expired,
//                       Sell and Sold ("MarketStatusActive", "MarketStatusExpired",
//                       "MarketStatusSell", "MarketStatusSold"), each a list with its count
//   "MarketPriceCompare" listing a card (IMarketPriceCompareView): the card, the price input, the
//                       list, relist, delist and quick-sell buttons, the comparable listings
//   "PlayerStatusDialog" where an owned card goes (IPlayerStatusDialogView, the market's presenter):
//                       the card, into the roster, swap, quick sell, onto the market (price,
//                       list, relist, delist, compare) and close or keep in the collection
//   "PlayerMarketTile"  the listing tile (PlayerMarketTileView): the transfer fee, the price input
//                       and add to market; no screen of the client places it yet
//   "MarketPlayerFilter" the search's filter (the players' filter grid): the price tile, search
//                       (hands the filter back to the list and closes) and clear
//   "MarketPlayerFilterPrice" the price bounds: minimum, maximum, apply and clear
//   "MarketPlayerFilterName", "...Position", "...Rarity", "...Rating", "...SubRating", "...Age",
//   "...Height", "...Weight", "...City"  the other properties' screens, each opened by its tile of the filter
//                       grid: the name search with its found cards, the position buttons with the
//                       platoon toggles, the offered rarities with select all, the ranged sliders
//                       with their presets, the cities; apply and clear on each
// Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Market {

std::shared_ptr<Engine::GameObject> MakeMarketTabPageTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketListTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerBuyTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketStatusTabTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketStatusActiveTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketStatusExpiredTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketStatusSellTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketStatusSoldTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPriceCompareTemplate();
std::shared_ptr<Engine::GameObject> MakePlayerStatusDialogTemplate();
std::shared_ptr<Engine::GameObject> MakePlayerMarketTileTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterPriceTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterNameTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterPositionTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterRarityTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterRatingTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterSubRatingTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterAgeTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterHeightTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterWeightTemplate();
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterCityTemplate();

// Every template above by its key, and the main router's links to the routed ones.
void RegisterMarketTemplates();

}  // namespace VNT::Market
