#pragma once
// The direction of an indicator row.
#include <cstdint>

namespace Orvex::CollectionView {

enum class UIIndicatorAxis : std::int32_t { Horizontal = 0, Vertical = 1 };

}  // namespace Orvex::CollectionView
