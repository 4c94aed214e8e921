#include "game/market/logic/MarketActions.h"

namespace VNT::Market {

MarketPreloadGroupAction::~MarketPreloadGroupAction() = default;

}  // namespace VNT::Market
