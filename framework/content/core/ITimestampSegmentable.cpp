/*
 * Decides on plain numbers whether a moment lies in a content window; the header's template for
 * records and interfaces ends here.
 */
#include "framework/content/core/ITimestampSegmentable.h"

namespace Orvex::Content::ITimestampSegmentableExtensions {

bool IsActive(std::int64_t startTimestamp, std::int64_t endTimestamp, std::int64_t currentTimestamp) {
  if (startTimestamp == 0 && endTimestamp == 0) return true;
  return currentTimestamp >= startTimestamp && currentTimestamp <= endTimestamp;
}

}  // namespace Orvex::Content::ITimestampSegmentableExtensions
