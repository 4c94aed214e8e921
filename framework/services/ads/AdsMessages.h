#pragma once
// The messages around a rewarded video, all on the main thread's bus. Between VideoAdOpenedMessage
// and VideoAdClosedMessage (one each per request) the start-up module holds restarts, mutes the
// audio and stops safe-area recalculation.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Ads {

struct VideoAdOpenedMessage : Core::IMessage {};
struct VideoAdClosedMessage : Core::IMessage {};

struct VideoAdImpressionMessage : Core::IMessage {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string placement;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCPM;
  std::optional<std::int32_t> conversionValue;
  std::string allData;
};

// Published by the ad-priced purchase after a watched video.
struct VideoAdWatchedMessage : Core::IMessage {
  std::string placement;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
};

// No video could be shown for the placement (a failed show, or no ad loaded in time).
struct VideoAdUnavailableMessage : Core::IMessage {
  std::string placement;
};

// The error of a video purchase, carrying the message of the failure it replaces.
class VideoAdException : public Engine::Exception {
 public:
  explicit VideoAdException(std::string message) : Engine::Exception(std::move(message)) {}
};

}  // namespace Orvex::Ads
