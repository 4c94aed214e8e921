/*
 * Finds the active ids of one content key, giving null alike for a missing result, an absent key
 * and an empty list.
 */
#include "framework/content/segmentation/BaseSegmentedGetAllAction.h"

namespace Orvex::Content {

const std::vector<std::int64_t>* ActiveIdsFor(const SegmentationResult* result, const std::string& segmentationKey) {
  if (!result || result->activeIds.empty()) return nullptr;
  auto found = result->activeIds.find(segmentationKey);
  if (found == result->activeIds.end() || found->second.empty()) return nullptr;
  // Points into the result's own map, so the caller must keep the result alive while it reads the
  // ids.
  return &found->second;
}

}  // namespace Orvex::Content
