#pragma once
// The shop's fixed product ids that other modules single out: the starter packs (the marketing
// profile remembers whether each was bought) and the one-time offers (their promotion start is
// reported when bought).
#include <array>
#include <cstdint>

namespace VNT::Shop {

struct VNTShopConstants {
  static constexpr std::array<std::int64_t, 3> starterProductIds{465, 466, 467};
  static constexpr std::array<std::int64_t, 3> oneTimeProductIds{761, 784, 785};
};

}  // namespace VNT::Shop
