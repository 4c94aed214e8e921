#pragma once
// Product ids the shop treats specially: the starter packs and the one-time products.
#include <array>
#include <cstdint>

namespace VNT::Shop {

struct VNTShopConstants {
  static constexpr std::array<std::int64_t, 3> starterProductIds{465, 466, 467};
  static constexpr std::array<std::int64_t, 3> oneTimeProductIds{761, 784, 785};
};

}  // namespace VNT::Shop
