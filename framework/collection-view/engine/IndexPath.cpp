#include "framework/collection-view/engine/IndexPath.h"

namespace Orvex::CollectionView {

bool IndexPath::Equals(const std::any& obj) const noexcept {
  const auto* other = std::any_cast<IndexPath>(&obj);
  return other != nullptr && *this == *other;
}

std::int32_t IndexPath::GetHashCode() const noexcept {
  // Unsigned arithmetic wraps by definition; the conversion back to signed is modular (C++20).
  const auto s = static_cast<std::uint32_t>(section);
  const auto r = static_cast<std::uint32_t>(row);
  const auto t = static_cast<std::uint32_t>(static_cast<std::int32_t>(type));
  return static_cast<std::int32_t>(((s * 397u) ^ r) * 397u ^ t);
}

std::string IndexPath::ToString() const {
  return "row: " + std::to_string(row) + " in section " + std::to_string(section);
}

}  // namespace Orvex::CollectionView
