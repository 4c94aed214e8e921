/*
 * Looks up an announcement's custom pair in two steps, so mixed-case key constants find
 * lower-cased keys.
 */
#include "startup/liveops/data/Announcement.h"

#include "framework/core/text/StringEqualityComparer.h"

namespace VNT::LiveOps {

const Orvex::Core::Value* FindAnnouncementData(const Orvex::Core::Dictionary* data, std::string_view key) {
  if (!data) return nullptr;
  // "productId" misses here and is found below as "productid".
  if (const auto* value = data->Find(key)) return value;
  return data->Find(Orvex::Core::Collections::EqualityComparers::ToLowerInvariant(key));
}

}  // namespace VNT::LiveOps
