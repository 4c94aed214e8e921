#pragma once
// What the analytics session layer asks its caller to report; the caller builds and queues the
// matching records ("init"; "client_init" and "client_init_extended"; "match"; "session").
#include <cstdint>
#include <string>

namespace Orvex::Analytics {

class IPharloBusinessLayerDelegate {
 public:
  virtual ~IPharloBusinessLayerDelegate() = default;
  virtual void ReportInitEvent() = 0;
  virtual void ReportClientInitEvent() = 0;
  // `matchId` is a GUID text.
  virtual void ReportMatchEvent(std::string matchId, std::int64_t durationInSeconds,
                                double durationInSecondsWithDecimals) = 0;
  virtual void ReportSessionEvent(std::int64_t durationInSeconds) = 0;
};

}  // namespace Orvex::Analytics
