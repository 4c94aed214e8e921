#pragma once
// What the market's screens show of the server's records, and their mappers (singletons):
//
//   MarketPlayerViewModel      a listing found by a search (search list, buy screen, compare list);
//                              its owned card is mapped against the user's squad (ownership and
//                              upgrade flags)
//   MarketStatusViewModel      one of the franchise's listings or finished listings (game/players,
//                              where the status dialog's view reads it); a listing's net price is
//                              its price less "TransferFeePercentage" percent (cut toward zero, no
//                              setting: none), a finished listing keeps the server's figures
//   MarketStatisticsViewModel  how many players the whole market lists
//
// Time is the device's own UTC clock in whole seconds, not the server-corrected one. A listing is
// Expired from its expiry second on. Plain view models: no equality, not changed after mapping.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/market/data/MarketRecords.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"

namespace VNT::Market {

using Players::MarketStatusViewModel;
using Players::MarketStatusViewModelPtr;

struct MarketPlayerViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;  // the listing's, the one a buy names
  std::int32_t price = 0;
  std::int64_t acquiredPrice = 0;
  std::int64_t createdTimestamp = 0;
  std::int64_t expirationTimestamp = 0;
  Players::UserPlayerViewModelPtr userPlayer{};

  // Seconds left on the device clock (32-bit arithmetic), never below 0.
  std::int32_t GetTimeRemaining() const;
};
using MarketPlayerViewModelPtr = std::shared_ptr<MarketPlayerViewModel>;

struct MarketStatisticsViewModel : Orvex::Presentation::IBindable {
  std::int64_t activePlayerCount = 0;
};
using MarketStatisticsViewModelPtr = std::shared_ptr<MarketStatisticsViewModel>;

// The device's UTC now in whole seconds, truncated toward zero.
std::int64_t MarketNowSeconds();

class IMarketPlayerViewModelMapper {
 public:
  virtual ~IMarketPlayerViewModelMapper() = default;
  // Throws ArgumentNullException "marketPlayer" without a listing, "UserPlayer" without its card.
  virtual MarketPlayerViewModelPtr MapSingle(const MarketPlayerPtr& marketPlayer, const Players::UserPlayersByPosition* allPlayers) = 0;
  virtual std::vector<MarketPlayerViewModelPtr> MapMany(const std::vector<MarketPlayerPtr>& players,
                                                        const Players::UserPlayersByPosition* allPlayers) = 0;
};

class MarketPlayerViewModelMapper final : public IMarketPlayerViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper>;
  explicit MarketPlayerViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper);
  MarketPlayerViewModelPtr MapSingle(const MarketPlayerPtr& marketPlayer, const Players::UserPlayersByPosition* allPlayers) override;
  std::vector<MarketPlayerViewModelPtr> MapMany(const std::vector<MarketPlayerPtr>& players,
                                                const Players::UserPlayersByPosition* allPlayers) override;

 private:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _mapper;
};

class IMarketStatusViewModelMapper {
 public:
  virtual ~IMarketStatusViewModelMapper() = default;
  // The same argument errors as the listing mapper's.
  virtual MarketStatusViewModelPtr MapSingle(const MarketPlayerPtr& marketPlayer) = 0;
  virtual std::vector<MarketStatusViewModelPtr> MapMany(const std::vector<MarketPlayerPtr>& players) = 0;
  virtual MarketStatusViewModelPtr MapSingle(const MarketPlayerResultPtr& result) = 0;
  virtual std::vector<MarketStatusViewModelPtr> MapMany(const std::vector<MarketPlayerResultPtr>& results) = 0;
};

class MarketStatusViewModelMapper final : public IMarketStatusViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper, Orvex::Content::ISettingViewModelCollection>;
  MarketStatusViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                              std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings);
  MarketStatusViewModelPtr MapSingle(const MarketPlayerPtr& marketPlayer) override;
  std::vector<MarketStatusViewModelPtr> MapMany(const std::vector<MarketPlayerPtr>& players) override;
  MarketStatusViewModelPtr MapSingle(const MarketPlayerResultPtr& result) override;
  std::vector<MarketStatusViewModelPtr> MapMany(const std::vector<MarketPlayerResultPtr>& results) override;

  // price − fee × price / 100 in 64 bits, the division cut toward zero.
  static std::int64_t NetPrice(std::int32_t price, std::int64_t feePercentage);

 private:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settings;
};

class IMarketStatisticsViewModelMapper {
 public:
  virtual ~IMarketStatisticsViewModelMapper() = default;
  virtual MarketStatisticsViewModelPtr MapSingle(const MarketStatisticsPtr& marketStatistics) = 0;
};

class MarketStatisticsViewModelMapper final : public IMarketStatisticsViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<>;
  MarketStatisticsViewModelPtr MapSingle(const MarketStatisticsPtr& marketStatistics) override;
};

// A uniform single-precision draw over a closed range; the statistics label's jitter. Injectable
// so tests seed it.
class IUniformRandomSource {
 public:
  virtual ~IUniformRandomSource() = default;
  virtual float Next(float minimum, float maximum) = 0;
};

class UniformRandomSource final : public IUniformRandomSource {
 public:
  UniformRandomSource();  // seeded from the device
  explicit UniformRandomSource(std::uint32_t seed);
  float Next(float minimum, float maximum) override;

 private:
  std::mt19937 _engine;
};

}  // namespace VNT::Market
