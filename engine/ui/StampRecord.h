#pragma once
// The transforms stamped lately (RectTransform::geometryStamp), for caches over many graphics: after
// one card moved they renew that card's entries rather than read every transform's stamp.
// Main thread only, as the transforms are.
#include <cstdint>
#include <vector>

namespace Engine {

class RectTransform;

namespace internal {

// Appends every transform stamped after `version` (a value of RectTransform::geometryVersion(); a
// transform may come more than once) and answers true. False, with nothing appended, when the
// record no longer holds all of them: more were stamped since than it keeps.
bool TransformsStampedSince(std::uint64_t version, std::vector<const RectTransform*>& out);

}  // namespace internal
}  // namespace Engine
