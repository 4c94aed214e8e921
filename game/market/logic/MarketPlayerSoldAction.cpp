/*
 * Finds sold listings by comparing the cached own listings with a fresh read, then credits their
 * prices less the fee. The old list must be captured before its key is cleared, because the read
 * fills that key again. Prices are summed, checked and turned into an amount before the owned
 * cards are touched, and the balance action runs last.
 */
#include "game/market/logic/MarketPlayerSoldAction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Exceptions.h"
#include "game/market/data/MarketCachedDataSources.h"
#include "game/players/data/PlayerDataSources.h"

namespace VNT::Market {

namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

bool Holds(const std::vector<std::int64_t>& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Ties go to the even neighbour under the default rounding mode: with a fee of 25, a sum of 10
// gives 7.5 and becomes 8, while a sum of 6 gives 4.5 and becomes 4.
std::int32_t MarketPlayerSoldAction::Amount(std::int64_t feePercentage, std::int64_t sum) {
  // Single precision throughout, as the server's figures are meant: 4.5 of a fee of 10 on 5 goes to 4.
  const float share = static_cast<float>(100 - feePercentage) / 100.0f;
  const float product = share * static_cast<float>(sum);
  const double rounded = std::nearbyint(static_cast<double>(product));
  // The negated test also refuses NaN. The upper bound can be met here even when the sum itself
  // fits: 2147483647 with no fee becomes 2147483648 in single precision and throws.
  if (!(rounded >= static_cast<double>(kInt32Min) && rounded <= static_cast<double>(kInt32Max)))
    throw Engine::OverflowException("The market credit of " + std::to_string(sum) + " less a fee of " + std::to_string(feePercentage) +
                                    " per cent is outside the 32-bit range.");
  return static_cast<std::int32_t>(rounded);
}

Engine::Task<MarketPlayerSoldOutput> MarketPlayerSoldAction::GenerateOutputAsync(MarketPlayerSoldInput input) {
  // Detect is static and takes the collaborators by value, so its coroutine frame owns its own
  // references and does not depend on this action staying alive across a suspension.
  return Detect(_with, input);
}

Engine::Task<MarketPlayerSoldOutput> MarketPlayerSoldAction::Detect(Collaborators with, MarketPlayerSoldInput input) {
  // A fee outside 0..100 per cent would credit more than the sale or take money: a bad setting,
  // refused before anything is looked at.
  if (input.feePercentage < 0 || input.feePercentage > 100)
    throw Engine::FormatException("The transfer fee of " + std::to_string(input.feePercentage) +
                                  " per cent is outside 0 to 100; no sale is booked.");
  Orvex::Core::ICache& cache = *with.cache;
  const std::string listingsKey = MarketPlayerCachedDataSource::GetCacheKey();
  const std::string ownedKey = Players::UserPlayerCachedDataSource::GetCacheKey();

  cache.Delete(MarketPlayerResultCachedDataSource::GetCacheKey());
  const MarketPlayerList cachedBefore = cache.Get<MarketPlayerList>(listingsKey);
  // The copy holds the listing pointers itself, so the snapshot stays intact whatever happens to
  // the cached list. With nothing cached it is empty and no sale can be found.
  const std::vector<MarketPlayerPtr> snapshot = cachedBefore ? *cachedBefore : std::vector<MarketPlayerPtr>{};
  cache.Delete(listingsKey);
  MarketPlayerList fresh = co_await with.dataSource->GetAllByFranchiseAsync();

  std::vector<MarketPlayerPtr> sold;
  // A null answer and an empty one differ: an empty list means every snapshot listing was sold.
  // With 1, 2 and 3 in the snapshot and 1, 3 and 4 in the answer, only 2 is sold; 4 is new and
  // plays no part.
  if (fresh) {
    std::vector<std::int64_t> listed;
    for (const auto& listing : *fresh)
      if (listing) listed.push_back(listing->id);
    for (const auto& listing : snapshot)
      if (listing && !Holds(listed, listing->id)) sold.push_back(listing);
  } else if (cachedBefore) {
    // No answer is no proof of a sale: keep what was known, so a later run can still find it.
    cache.AddOrUpdate(listingsKey, cachedBefore, kMarketPlayerCacheLifetime);
  }

  std::int64_t sum = 0;
  for (const auto& listing : sold) {
    if (listing->price < 0)
      throw Engine::FormatException("The sold market listing " + std::to_string(listing->id) + " has a negative price (" +
                                    std::to_string(listing->price) + "); nothing was credited.");
    sum += listing->price;
  }
  // The limit applies to the sum before the fee: 3,000,000,000 is refused even at a fee of 50,
  // although half of it would fit.
  if (sum < kInt32Min || sum > kInt32Max)
    throw Engine::OverflowException("The prices of the " + std::to_string(sold.size()) + " sold market listings add up to " +
                                    std::to_string(sum) + ", outside the 32-bit range; nothing was credited.");
  // Computed ahead of the edits below, so an overflow thrown here leaves the owned cards as they
  // were.
  const std::int32_t amount = Amount(input.feePercentage, sum);

  MarketPlayerSoldOutput output;
  if (!sold.empty()) {
    if (auto listings = cache.Get<MarketPlayerList>(listingsKey)) {
      // Compares listings by their contents, not by pointer, since the fresh read may hold
      // different objects. Null entries stay.
      std::erase_if(*listings, [&](const MarketPlayerPtr& held) {
        return held && std::any_of(sold.begin(), sold.end(), [&](const MarketPlayerPtr& s) { return *s == *held; });
      });
      cache.Update(listingsKey, listings);
    }
    std::vector<std::int64_t> soldCards;
    for (const auto& listing : sold)
      if (listing->player) soldCards.push_back(listing->player->id);
    if (auto owned = cache.Get<Players::SharedUserPlayerList>(ownedKey)) {
      // A new list replaces the cached one instead of being edited in place, so code still holding
      // the old list sees no change. Null entries are carried over.
      auto kept = std::make_shared<Players::UserPlayerList>();
      for (const auto& card : *owned) {
        if (card && Holds(soldCards, card->id)) output.players.push_back(card);
        else kept->push_back(card);
      }
      cache.Update(ownedKey, kept);
    }
  }

  Orvex::Economy::BalanceAssignInput credit;
  credit.currencyId = input.currencyId;
  credit.amount = amount;
  co_await with.balance->ProcessAsync(credit);
  output.amount = amount;
  co_return output;
}

}  // namespace VNT::Market
