#pragma once
// A record of which rect-transform properties a layout component drives (so editors and
// diagnostics know they are computed). State only: recording changes no value.
#include <cstdint>
#include <vector>

namespace Engine {

class Object;
class RectTransform;

enum class DrivenTransformProperties : std::uint32_t {
  None = 0,
  AnchoredPositionX = 1 << 1,
  AnchoredPositionY = 1 << 2,
  AnchorMinX = 1 << 8,
  AnchorMinY = 1 << 9,
  AnchorMaxX = 1 << 10,
  AnchorMaxY = 1 << 11,
  SizeDeltaX = 1 << 12,
  SizeDeltaY = 1 << 13,
  PivotX = 1 << 14,
  PivotY = 1 << 15,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
  SizeDelta = SizeDeltaX | SizeDeltaY,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(DrivenTransformProperties set, DrivenTransformProperties p) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(p)) != 0;
}

class DrivenRectTransformTracker {
 public:
  struct Entry {
    const Object* driver;
    const RectTransform* rect;
    DrivenTransformProperties properties;
  };
  void Add(const Object* driver, const RectTransform* rect, DrivenTransformProperties properties) {
    entries_.push_back({driver, rect, properties});
  }
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const noexcept { return entries_; }
  // The properties recorded for `rect` (all entries combined).
  DrivenTransformProperties DrivenOn(const RectTransform* rect) const {
    auto out = DrivenTransformProperties::None;
    for (const auto& e : entries_)
      if (e.rect == rect) out = out | e.properties;
    return out;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Engine
