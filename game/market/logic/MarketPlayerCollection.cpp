/*
 * Splits market listings into active and expired ones and writes a location onto their cards. Both
 * queries take one clock reading and hand their test to the same filter, so for a given second a
 * listing lands in exactly one result.
 */
#include "game/market/logic/MarketPlayerCollection.h"

#include "engine/time/DeviceClock.h"

namespace VNT::Market {

namespace {

std::int64_t DeviceNowSeconds() {
  const std::int64_t micros = Engine::DeviceClock::UtcNow().UnixMicroseconds();
  // Whole seconds with the fraction cut off (towards the earlier second also before 1970).
  std::int64_t seconds = micros / Engine::DateTime::kMicrosecondsPerSecond;
  // Division truncates towards zero, so a negative remainder needs one more step down: -1,500,000
  // microseconds gives -1, then -2.
  if (micros % Engine::DateTime::kMicrosecondsPerSecond < 0) --seconds;
  return seconds;
}

// Copies the pointers, not the listings: the result shares its objects with the input.
template <class Keep>
std::vector<MarketPlayerPtr> Filter(const std::vector<MarketPlayerPtr>& listings, Keep keep) {
  std::vector<MarketPlayerPtr> kept;
  for (const auto& listing : listings)
    if (listing && keep(*listing)) kept.push_back(listing);
  return kept;
}

}  // namespace

std::vector<MarketPlayerPtr> MarketPlayerCollection::GetActive(const std::vector<MarketPlayerPtr>& listings) {
  const std::int64_t now = DeviceNowSeconds();
  return Filter(listings, [now](const MarketPlayer& l) { return l.expirationTimestamp > now; });
}

std::vector<MarketPlayerPtr> MarketPlayerCollection::GetExpired(const std::vector<MarketPlayerPtr>& listings) {
  const std::int64_t now = DeviceNowSeconds();
  return Filter(listings, [now](const MarketPlayer& l) { return l.expirationTimestamp <= now; });
}

std::vector<MarketPlayerPtr>& MarketPlayerCollection::SetLocation(std::vector<MarketPlayerPtr>& listings,
                                                                  Players::UserPlayer::Location location) {
  // Writes through the card pointer, so other holders of that card see the new location too.
  for (const auto& listing : listings)
    if (listing && listing->player) listing->player->location = location;
  return listings;
}

}  // namespace VNT::Market
