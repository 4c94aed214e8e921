#pragma once
// The records that cross the ads client's bridge to the platform's ads SDK, and the parameters of
// its start and of a show. Values not given to a builder stay unset (none, false).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>


namespace Orvex::AdsClient {

// Passed to the SDK as these numbers.
enum class AdFormat : std::int32_t { Banners = 1, Interstitials = 2, RewardedVideos = 4 };
enum class ContentRating : std::int32_t { G = 0, PG = 1, T = 2, MA = 3 };
enum class BannerPosition : std::int32_t {
  TOP_LEFT = 0, TOP_CENTER = 1, TOP_RIGHT = 2, CENTERED = 3, BOTTOM_LEFT = 4, BOTTOM_CENTER = 5, BOTTOM_RIGHT = 6,
};

struct BannerLayout {
  float maxWidth = 0;
  float maxHeight = 0;
  BannerPosition position = BannerPosition::BOTTOM_CENTER;
};

// One ad's identity as the SDK reports it. `MediationName` is the configurator's mediator name when
// the record is made (none before the SDK reported a successful start).
struct ZadexAdInfo {
  ZadexAdInfo(std::string adUnitId, std::string requestId, std::string networkName, std::string placementId,
              std::string entryPointId, double postBidFloorPercentage);
  std::string AdUnitId;
  std::string RequestId;
  std::optional<std::string> MediationName;
  std::string NetworkName;
  std::string PlacementId;
  std::string EntryPointId;
  double PostBidFloorPercentage = 0;
};

struct ImpressionData {
  ImpressionData(std::optional<double> revenueAmount, std::string revenueCurrency, std::string adUnit);
  std::optional<double> RevenueAmount;
  std::string RevenueCurrency;
  std::string AdUnit;
  std::optional<std::string> MediationName;
};

class IDataProtection {
 public:
  virtual ~IDataProtection() = default;
};
class NoDataProtection final : public IDataProtection {};
class GDPRDataProtection final : public IDataProtection {
 public:
  explicit GDPRDataProtection(bool consent) : Consent(consent) {}
  bool Consent;
};
class DoNotSellDataProtection final : public IDataProtection {
 public:
  explicit DoNotSellDataProtection(bool consent) : Consent(consent) {}
  bool Consent;
};

struct Segmentation {
  std::map<std::string, std::string> Segments;
  // The map as JSON text.
  std::string ToJson() const;
};

struct InitParameters {
  std::string ZadexAppKey;
  std::shared_ptr<IDataProtection> Policy;
  std::optional<bool> IsChildrenPrivacyProtectionEnabled;
  std::optional<AdsClient::ContentRating> ContentRating;
  std::optional<std::string> SegmentName;
  // A value of none is left out before the map reaches the SDK.
  std::map<std::string, std::optional<std::string>> MediationSegments;
  bool DebugLogsEnabled = false;
  bool TestModeEnabled = false;
  std::string AdvertisingId;
  std::optional<std::string> AndroidId;
  std::shared_ptr<AdsClient::Segmentation> Segmentation;

  class Builder;
};

class InitParameters::Builder {
 public:
  // A missing policy becomes a new NoDataProtection.
  Builder(std::string zadexAppKey, std::shared_ptr<IDataProtection> policy);
  Builder& SetAdvertisingId(std::string advertisingId);
  InitParameters Build() const;

 private:
  InitParameters _parameters;
};

struct ShowParams {
  std::string EntryPoint;
  std::optional<std::map<std::string, std::optional<std::string>>> RewardToken;
  AdsClient::BannerLayout BannerLayout;

  class Builder {
   public:
    Builder& SetEntryPoint(std::string entryPointId);
    ShowParams Build() const;

   private:
    std::string _entryPoint;
  };
};

}  // namespace Orvex::AdsClient
