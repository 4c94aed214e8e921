#pragma once
// The player's segmentation: per content key ("settings", "rewards", "currencysettings",
// "playertrainings") the content ids active for this player. Decoded from "api/v1/contentids/active"
// ({"activeIds": {"rewards": [5, 9]}}).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/Adapter.h"

namespace Orvex::Content {

struct SegmentationResult {
  // Absent and empty read alike; so do a key without a list and a key with an empty one.
  std::unordered_map<std::string, std::vector<std::int64_t>> activeIds;
};
using SegmentationResultPtr = std::shared_ptr<SegmentationResult>;

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<Orvex::Content::SegmentationResult> {
  static void Read(ObjectReader& object, Orvex::Content::SegmentationResult& out) { object.Read("activeIds", out.activeIds); }
};
