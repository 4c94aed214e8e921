/*
 * Pairs each concrete market view with its interface in the static ViewTypeRegistry and passes
 * template registration on to RegisterMarketTemplates. The module itself keeps no state between
 * the two steps.
 */
#include "game/market/screens/bootstrap/MarketScreensModule.h"

#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/market/screens/buy/MarketPlayerBuyScreen.h"
#include "game/market/screens/compare/MarketPriceCompareScreen.h"
#include "game/market/screens/list/MarketListScreen.h"
#include "game/market/screens/status/MarketStatusScreens.h"
#include "game/market/screens/status/MarketStatusSellScreen.h"
#include "game/market/screens/templates/MarketTemplates.h"

namespace VNT::Market {

// The container is left untouched, since the registry is reached through static calls. A further
// market view needs its own pair here before a presenter can route to it by interface.
void MarketScreensModule::RegisterPresentation(Container&) {
  Orvex::Presentation::ViewTypeRegistry::Register<MarketPlayerBuyView, IMarketPlayerBuyView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketListView, IMarketListView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketPriceCompareView, IMarketPriceCompareView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketStatusTabTabView, IMarketStatusTabView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketStatusExpiredView, IMarketStatusExpiredView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketStatusActiveView, IMarketStatusActiveView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketStatusSoldView, IMarketStatusSoldView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketStatusSellView, IMarketStatusSellView>();
}

void MarketScreensModule::RegisterTemplates() { RegisterMarketTemplates(); }

}  // namespace VNT::Market
