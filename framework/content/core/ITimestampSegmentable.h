#pragma once
// Content that is active in a window of server time: `startTimestamp` and `endTimestamp`, Unix
// seconds on the server clock. Records keep them as public fields (the TimestampSegmentable
// concept); a class that computes them implements ITimestampSegmentable.
//
// IsActive: start and end both 0 mean no window (always active); otherwise active exactly when
// start <= now <= end, both bounds inclusive. So start 0 with a later end is active until its end,
// and a positive start with end 0 is never active.
#include <concepts>
#include <cstdint>
#include <memory>

namespace Orvex::Content {

class ITimestampSegmentable {
 public:
  virtual ~ITimestampSegmentable() = default;
  virtual std::int64_t StartTimestamp() const = 0;
  virtual std::int64_t EndTimestamp() const = 0;
};

template <class T>
concept TimestampSegmentable = std::derived_from<T, ITimestampSegmentable> || requires(const T& item) {
  { item.startTimestamp } -> std::convertible_to<std::int64_t>;
  { item.endTimestamp } -> std::convertible_to<std::int64_t>;
};

namespace ITimestampSegmentableExtensions {

bool IsActive(std::int64_t startTimestamp, std::int64_t endTimestamp, std::int64_t currentTimestamp);

template <TimestampSegmentable T>
bool IsActive(const T& item, std::int64_t currentTimestamp) {
  if constexpr (std::derived_from<T, ITimestampSegmentable>)
    return IsActive(item.StartTimestamp(), item.EndTimestamp(), currentTimestamp);
  else
    return IsActive(item.startTimestamp, item.endTimestamp, currentTimestamp);
}

}  // namespace ITimestampSegmentableExtensions

}  // namespace Orvex::Content
