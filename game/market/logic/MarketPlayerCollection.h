#pragma once
// Fixed values of the market and the operations over lists of listings.
//
// Active and expired are decided on the device's UTC clock in whole seconds (the fraction cut off),
// read once per call, whatever the server clock says: a listing is active while now is before its
// expiry and expired from that second on. Both keep the input order; missing listings are left out.
#include <array>
#include <cstdint>
#include <vector>

#include "game/market/data/MarketRecords.h"

namespace VNT::Market {

struct VNTMarketConstants {
  // The content cards the market list tile shows, in this order.
  static constexpr std::array<std::int64_t, 4> TileDisplayedPlayerIds = {40242, 40660, 40000, 44922};
};

class MarketPlayerCollection {
 public:
  MarketPlayerCollection() = delete;

  static std::vector<MarketPlayerPtr> GetActive(const std::vector<MarketPlayerPtr>& listings);
  static std::vector<MarketPlayerPtr> GetExpired(const std::vector<MarketPlayerPtr>& listings);
  // Sets the location of every listing's card in place (listings without one are passed over) and
  // returns the same list.
  static std::vector<MarketPlayerPtr>& SetLocation(std::vector<MarketPlayerPtr>& listings, Players::UserPlayer::Location location);
};

}  // namespace VNT::Market
