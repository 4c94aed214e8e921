/*
 * Reads an image address from an asset and stops the load with an exception when its form is
 * wrong.
 */
#include "startup/liveops/RemoteImageAddress.h"

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"

namespace VNT::LiveOps::internal {

std::string ReadImageAddressSetting(const Engine::AssetReader& fields, const std::string& field, std::string fallback) {
  std::string address = fields.GetString(field, std::move(fallback));
  constexpr std::string_view kScheme = "https://";
  if (!address.empty() && (address.size() <= kScheme.size() || address.compare(0, kScheme.size(), kScheme) != 0))
    throw Engine::FormatException("Asset " + fields.Origin() + ": field '" + field + "' is no https address.");
  return address;
}

}  // namespace VNT::LiveOps::internal
