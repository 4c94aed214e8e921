/*
 * Fills in the ads client's records and writes a segment map as JSON. Both ad records copy the
 * mediation name from the configurator while they are constructed, so a record made earlier does
 * not change when the name becomes known.
 */
#include "framework/services/ads-client/AdsRecords.h"

#include <cstdio>

#include "framework/services/ads-client/Configurator.h"

namespace Orvex::AdsClient {

namespace {

std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

ZadexAdInfo::ZadexAdInfo(std::string adUnitId, std::string requestId, std::string networkName, std::string placementId,
                         std::string entryPointId, double postBidFloorPercentage)
    : AdUnitId(std::move(adUnitId)),
      RequestId(std::move(requestId)),
      MediationName(Configurator::MediatorName()),
      NetworkName(std::move(networkName)),
      PlacementId(std::move(placementId)),
      EntryPointId(std::move(entryPointId)),
      PostBidFloorPercentage(postBidFloorPercentage) {}

ImpressionData::ImpressionData(std::optional<double> revenueAmount, std::string revenueCurrency, std::string adUnit)
    : RevenueAmount(revenueAmount),
      RevenueCurrency(std::move(revenueCurrency)),
      AdUnit(std::move(adUnit)),
      MediationName(Configurator::MediatorName()) {}

std::string Segmentation::ToJson() const {
  std::string out = "{";
  // A length above 1 means a pair already follows the opening brace, so a comma is due. Segments
  // a=1 and b=2 give {"a":"1","b":"2"}, in key order; an empty map gives {}.
  for (const auto& [key, value] : Segments) out += (out.size() > 1 ? "," : "") + JsonText(key) + ":" + JsonText(value);
  return out + "}";
}

InitParameters::Builder::Builder(std::string zadexAppKey, std::shared_ptr<IDataProtection> policy) {
  _parameters.ZadexAppKey = std::move(zadexAppKey);
  _parameters.Policy = policy ? std::move(policy) : std::make_shared<NoDataProtection>();
}

InitParameters::Builder& InitParameters::Builder::SetAdvertisingId(std::string advertisingId) {
  _parameters.AdvertisingId = std::move(advertisingId);
  return *this;
}

InitParameters InitParameters::Builder::Build() const { return _parameters; }

ShowParams::Builder& ShowParams::Builder::SetEntryPoint(std::string entryPointId) {
  _entryPoint = std::move(entryPointId);
  return *this;
}

// Only the entry point is carried over; the reward token stays none and the banner layout keeps
// its defaults.
ShowParams ShowParams::Builder::Build() const {
  ShowParams parameters;
  parameters.EntryPoint = _entryPoint;
  return parameters;
}

}  // namespace Orvex::AdsClient
