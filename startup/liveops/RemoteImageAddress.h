#pragma once
// The image addresses the built-in dictionaries point at are settings of their assets, not code,
// and must be https addresses (or empty for none).
#include <string>

namespace Engine {
class AssetReader;
}

namespace VNT::LiveOps::internal {

// The field's text, `fallback` when missing. FormatException naming the asset when it is neither
// empty nor an "https://" address.
std::string ReadImageAddressSetting(const Engine::AssetReader& fields, const std::string& field, std::string fallback);

}  // namespace VNT::LiveOps::internal
