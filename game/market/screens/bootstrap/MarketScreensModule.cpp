#include "game/market/screens/bootstrap/MarketScreensModule.h"

#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/market/screens/buy/MarketPlayerBuyScreen.h"
#include "game/market/screens/list/MarketListScreen.h"

namespace VNT::Market {

void MarketScreensModule::RegisterPresentation(Container&) {
  Orvex::Presentation::ViewTypeRegistry::Register<MarketPlayerBuyView, IMarketPlayerBuyView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MarketListView, IMarketListView>();
}

}  // namespace VNT::Market
