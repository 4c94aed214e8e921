/*
 * Turns market records into view models and supplies the clock, fee and random helpers around
 * them. The listing and status mappers first check the record and its card, then copy the figures
 * and leave the card to the owned-player mapper. Each MapMany runs MapSingle per entry, so one bad
 * entry throws and no partial list comes back. A status model's state is fixed at mapping time,
 * whereas a listing's remaining time is computed anew on each call.
 */
#include "game/market/presentation/MarketViewModels.h"

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/settings/BaseSettingNames.h"

namespace VNT::Market {

// The countdown and the expiry state both read the time here, so they work with the same
// whole-second steps.
std::int64_t MarketNowSeconds() {
  return Engine::DeviceClock::UtcNow().UnixMicroseconds() / Engine::DateTime::kMicrosecondsPerSecond;
}

std::int32_t MarketPlayerViewModel::GetTimeRemaining() const {
  // Unsigned subtraction wraps without undefined behaviour, and the signed reading below restores
  // the sign. Expiry 1060 at time 1000 gives 60; expiry 1000 at time 1060 wraps to 4294967236,
  // reads as -60 and returns 0. This holds for gaps that fit a signed 32-bit number, about 68
  // years.
  const auto difference = static_cast<std::uint32_t>(expirationTimestamp) - static_cast<std::uint32_t>(MarketNowSeconds());
  const auto remaining = static_cast<std::int32_t>(difference);
  return remaining > 0 ? remaining : 0;
}

namespace {

// Equality counts as expired, which agrees with GetTimeRemaining returning 0 in that same second.
// The comparison itself is done in 64 bits.
MarketStatusViewModel::State StateAt(std::int64_t expirationTimestamp) {
  return expirationTimestamp <= MarketNowSeconds() ? MarketStatusViewModel::State::Expired : MarketStatusViewModel::State::Active;
}

}  // namespace

MarketPlayerViewModelMapper::MarketPlayerViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper)
    : _mapper(std::move(mapper)) {}

MarketPlayerViewModelPtr MarketPlayerViewModelMapper::MapSingle(const MarketPlayerPtr& marketPlayer,
                                                                const Players::UserPlayersByPosition* allPlayers) {
  if (!marketPlayer) throw Engine::ArgumentNullException("marketPlayer");
  // Has to follow the check above, since it dereferences the listing. Both run before anything is
  // allocated or mapped.
  if (!marketPlayer->player) throw Engine::ArgumentNullException("UserPlayer");
  auto model = std::make_shared<MarketPlayerViewModel>();
  model->id = marketPlayer->id;
  model->price = marketPlayer->price;
  model->acquiredPrice = marketPlayer->acquiredPrice;
  model->createdTimestamp = marketPlayer->createdTimestamp;
  model->expirationTimestamp = marketPlayer->expirationTimestamp;
  // The caller's squad table is handed through here, while the status mapper below passes nullptr
  // in its place.
  model->userPlayer = _mapper->MapSingle(marketPlayer->player, allPlayers);
  return model;
}

std::vector<MarketPlayerViewModelPtr> MarketPlayerViewModelMapper::MapMany(const std::vector<MarketPlayerPtr>& players,
                                                                           const Players::UserPlayersByPosition* allPlayers) {
  std::vector<MarketPlayerViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players) models.push_back(MapSingle(player, allPlayers));
  return models;
}

MarketStatusViewModelMapper::MarketStatusViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                                                         std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings)
    : _mapper(std::move(mapper)), _settings(std::move(settings)) {}

std::int64_t MarketStatusViewModelMapper::NetPrice(std::int32_t price, std::int64_t feePercentage) {
  const std::int64_t wide = price;
  // Multiplying before dividing keeps the precision: price 1050 at 5 percent gives 5250 / 100 = 52
  // and a net of 998, whereas dividing first would take only 50. The fraction is cut from the fee,
  // so a price of 19 at 5 percent pays no fee and stays 19.
  return wide - (feePercentage * wide) / 100;
}

MarketStatusViewModelPtr MarketStatusViewModelMapper::MapSingle(const MarketPlayerPtr& marketPlayer) {
  if (!marketPlayer) throw Engine::ArgumentNullException("marketPlayer");
  if (!marketPlayer->player) throw Engine::ArgumentNullException("UserPlayer");
  // Stays 0 without a settings collection or without the setting, which makes the net price equal
  // the price. The setting is looked up for each listing, so a changed value applies from the next
  // mapping on.
  std::int64_t fee = 0;
  if (_settings) {
    const auto setting = _settings->GetByIdentifier(Orvex::Content::BaseSettingNames::TransferFeePercentage);
    if (setting) fee = setting->value;
  }
  auto model = std::make_shared<MarketStatusViewModel>();
  model->expirationTimestamp = marketPlayer->expirationTimestamp;
  model->price = marketPlayer->price;
  model->acquiredPrice = marketPlayer->acquiredPrice;
  model->netPrice = NetPrice(marketPlayer->price, fee);
  model->state = StateAt(marketPlayer->expirationTimestamp);
  model->userPlayer = _mapper->MapSingle(marketPlayer->player, nullptr);
  model->marketPlayerId = marketPlayer->id;
  return model;
}

std::vector<MarketStatusViewModelPtr> MarketStatusViewModelMapper::MapMany(const std::vector<MarketPlayerPtr>& players) {
  std::vector<MarketStatusViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players) models.push_back(MapSingle(player));
  return models;
}

// Takes the net price from the record, so a later change of the fee setting does not alter a
// finished listing. The state follows the timestamp alone: a result whose expiry still lies ahead
// is mapped as Active.
MarketStatusViewModelPtr MarketStatusViewModelMapper::MapSingle(const MarketPlayerResultPtr& result) {
  if (!result) throw Engine::ArgumentNullException("marketPlayer");
  if (!result->player) throw Engine::ArgumentNullException("UserPlayer");
  auto model = std::make_shared<MarketStatusViewModel>();
  model->expirationTimestamp = result->expirationTimestamp;
  model->price = result->price;
  model->acquiredPrice = result->acquiredPrice;
  model->netPrice = result->netPrice;
  model->state = StateAt(result->expirationTimestamp);
  model->userPlayer = _mapper->MapSingle(result->player, nullptr);
  model->marketPlayerId = result->id;
  return model;
}

std::vector<MarketStatusViewModelPtr> MarketStatusViewModelMapper::MapMany(const std::vector<MarketPlayerResultPtr>& results) {
  std::vector<MarketStatusViewModelPtr> models;
  models.reserve(results.size());
  for (const auto& result : results) models.push_back(MapSingle(result));
  return models;
}

MarketStatisticsViewModelPtr MarketStatisticsViewModelMapper::MapSingle(const MarketStatisticsPtr& marketStatistics) {
  // MarketListTilePresenter tests for missing statistics itself and does not reach this throw.
  if (!marketStatistics) throw Engine::ArgumentNullException("marketStatistics");
  auto model = std::make_shared<MarketStatisticsViewModel>();
  model->activePlayerCount = marketStatistics->activePlayerCount;
  return model;
}

// The device seed is drawn once, at construction; later draws only advance the engine. With the
// seeded constructor, the same seed and the same calls repeat the same values on one standard
// library, as the distribution's algorithm is left to the implementation.
UniformRandomSource::UniformRandomSource() : _engine(std::random_device{}()) {}
UniformRandomSource::UniformRandomSource(std::uint32_t seed) : _engine(seed) {}

float UniformRandomSource::Next(float minimum, float maximum) {
  // Closed range: the largest float of the draw is the maximum itself.
  std::uniform_real_distribution<float> distribution(minimum, std::nextafter(maximum, maximum + 1.0f));
  // The distribution excludes its upper bound, hence the bound one float above the maximum.
  // Rounding inside some implementations can still return that bound, and the clamp below brings
  // it back to the maximum. The minimum must not exceed the maximum.
  const float value = distribution(_engine);
  return value > maximum ? maximum : value;
}

}  // namespace VNT::Market
