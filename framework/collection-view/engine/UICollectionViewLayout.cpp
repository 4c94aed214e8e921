/*
 * Computes the size and place of each collection view element for vertical and horizontal flow.
 * GetDesiredItemSize picks a size from the calculators or from the space across the flow;
 * CalculateCellBounds then limits it, works out how many items share a line, places the element
 * after the previous rect and shifts it for alignment. No running position is kept here, so
 * elements must be computed in layout order, each call receiving the rect before it. In these
 * rects x and y locate the element's pivot, not a corner.
 */
#include "framework/collection-view/engine/UICollectionViewLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"

namespace Orvex::CollectionView {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

std::int32_t internal::ClampedCount(float value) {
  // Rounds down, so 4.2 gives 4. NaN and infinity, as from a zero divisor, give 1, which keeps
  // later divisions by the count valid; 2^31 and above is capped because casting it to int32 would
  // be undefined.
  const float whole = std::floor(value);
  if (!std::isfinite(whole) || whole < 1) return 1;
  if (whole >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

namespace {
std::string FlowModeText(UICollectionViewFlowMode mode) { return std::to_string(static_cast<std::int32_t>(mode)); }
}  // namespace

// Length left across the flow once content and section insets are taken off: a 400 wide vertical
// content with insets of 10 and 5 on each side leaves 370.
float UICollectionViewLayout::GetDesiredInsetSize(const RectTransform& content) const {
  const Rect rect = content.rect();
  switch (flowMode()) {
    case UICollectionViewFlowMode::Vertical:
      return rect.width - (contentInsets.right + contentInsets.left + sectionInsets.left + sectionInsets.right);
    case UICollectionViewFlowMode::Horizontal:
      return rect.height - (contentInsets.bottom + contentInsets.top + sectionInsets.top + sectionInsets.bottom);
  }
  throw Engine::ArgumentOutOfRangeException("flowMode", FlowModeText(flowMode()));
}

Vector2 UICollectionViewLayout::GetDesiredItemSize(const RectTransform& content, const IndexPath& indexPath,
                                                   ItemSizeCalculator itemSizeCalculator,
                                                   ItemAspectRatioCalculator itemAspectRatioCalculator) const {
  // The engine's vector-equality tolerance: 1e-5 squared in single precision.
  constexpr float kZeroSquaredLength = 9.9999994e-11f;
  // Headers and footers ask the calculator whatever the driven type is, and without the null test,
  // so they need a callable one.
  if ((drivenType == UICollectionViewDrivenType::Custom && itemSizeCalculator) ||
      indexPath.type != UICollectionViewCellType::Cell) {
    const Vector2 size = itemSizeCalculator();
    // A size of practically zero counts as no answer and falls through to the driven type's rule,
    // so under ElementCount or Size a zero-sized header gets an item's size.
    if (!(size.sqrMagnitude() < kZeroSquaredLength)) return size;
  }
  const float inset = GetDesiredInsetSize(content);
  const float ratio = isAspectRatioConstant ? desiredAspectRatio : itemAspectRatioCalculator();
  RectTransform::Axis cross;
  switch (flowMode()) {
    case UICollectionViewFlowMode::Vertical: cross = RectTransform::Axis::Horizontal; break;
    case UICollectionViewFlowMode::Horizontal: cross = RectTransform::Axis::Vertical; break;
    default: throw Engine::InvalidOperationException("Unhandled flow mode value: " + FlowModeText(flowMode()));
  }
  const float sp = itemSpacing;
  // minSize applies along `axis`. When that is not the cross axis, ratio converts it: minSize 100
  // with ratio 2 needs 200 across, and `other` below divides by ratio to get back.
  const float minCross = minSize * (axis == cross ? 1.0f : ratio);
  // n items need n * minCross + (n - 1) * sp, hence sp on both sides of the division. With inset
  // 370, sp 10 and minCross 80, 380 / 90 gives 4 items, each stretched to (370 - 30) / 4 = 85. If
  // not even one fits, the count is still 1 and the item shrinks to the inset.
  const auto count = static_cast<float>(internal::ClampedCount((inset + sp) / (minCross + sp)));
  const float len = (inset - sp * (count - 1)) / count;
  const float other = axis == cross ? len * ratio : len / ratio;
  const bool vertical = flowMode() == UICollectionViewFlowMode::Vertical;
  switch (drivenType) {
    // Here ratio is always length along the flow over length across it, and `axis` plays no part.
    // Inset 370, sp 10, two per row and ratio 0.5 give 180 by 90 in vertical flow.
    case UICollectionViewDrivenType::ElementCount: {
      const auto n = static_cast<float>(std::max(1, desiredElementsPerRow));
      const float e = (inset - sp * std::max(0.0f, n - 1)) / n;
      return vertical ? Vector2{e, ratio * e} : Vector2{ratio * e, e};
    }
    case UICollectionViewDrivenType::Size:
      return vertical ? Vector2{len, other} : Vector2{other, len};
    default:
      return itemSizeCalculator();
  }
}

// ---- Vertical ------------------------------------------------------------------------------------

void UICollectionViewVerticalLayout::Bind(UIScrollView& scrollView) {
  scrollView.horizontal = false;
  scrollView.vertical = true;
  // Pinned to the top edge and stretched across the width, so positions further down have a more
  // negative y. Without content only the scroll flags are set.
  if (auto* content = scrollView.content.get()) {
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
  }
}

float UICollectionViewVerticalLayout::CalculateOffset(UICollectionViewCellAlignment cellAlignment, float coordinate,
                                                      float remainder) {
  switch (cellAlignment) {
    case UICollectionViewCellAlignment::Middle: return coordinate + remainder * 0.5f;
    // Bottom means the far end across the flow, which is the right side here.
    case UICollectionViewCellAlignment::Bottom: return coordinate + remainder;
    default: return coordinate;
  }
}

Rect UICollectionViewVerticalLayout::CalculateCellBounds(const IndexPath& indexPath,
                                                         ItemSizeCalculator itemSizeCalculator,
                                                         ItemAspectRatioCalculator itemAspectRatioCalculator,
                                                         const Rect& previousRect, const RectTransform& content) {
  const auto& ci = contentInsets;
  const auto& si = sectionInsets;
  const float sp = itemSpacing;
  const float pX = pivot.x;
  const float pY = pivot.y;
  const float py = previousRect.y;
  const float ph = previousRect.height;
  const float contentWidth = content.rect().width;

  Vector2 size = GetDesiredItemSize(content, indexPath, itemSizeCalculator, itemAspectRatioCalculator);
  float W = size.x;
  float H = size.y;
  // Comparing with the rounded-up width tolerates an excess of less than one unit when the content
  // width is fractional. Only the width is cut; H stays.
  if (W + si.left + si.right + ci.left + ci.right > std::ceil(contentWidth))
    W = std::fabs(contentWidth - si.left - si.right - ci.left - ci.right);

  std::int32_t n;
  if (drivenType == UICollectionViewDrivenType::Size) {
    const float inset = GetDesiredInsetSize(content);
    // Refits the width so n columns fill the inset, and scales H alike to keep the proportions.
    // Headers and footers pass through too: one 350 wide in an inset of 370 becomes 370.
    n = internal::ClampedCount((inset + sp) / (W + sp));
    const float widened = (inset - sp * static_cast<float>(n - 1)) / static_cast<float>(n);
    H = H * (widened / W);
    W = widened;
  } else {
    n = std::max(1, desiredElementsPerRow);
  }

  // Gap before headers, footers and single-column items; items in several columns use t instead.
  const float g = indexPath.index >= 1 ? sp : 0;
  float x = 0;
  float y = 0;
  switch (indexPath.type) {
    case UICollectionViewCellType::Header:
      x = ci.left + si.left + W * pX;
      // fabs turns the negative y into a distance from the top. With pivot 0.5, a previous y of
      // -50 and height 100 end at 100; a 40 high header with top inset 8 and gap 10 lands at -138,
      // its upper edge at 118.
      y = -(std::fabs(py) + ph * pY + si.top + H * pY) - g;
      break;
    case UICollectionViewCellType::Footer:
    case UICollectionViewCellType::Cell:
      if (indexPath.type == UICollectionViewCellType::Footer || n < 2) {
        x = ci.left + si.left + W * pX;
        y = -(std::fabs(py) + ph * pY + H * pY) - g;
      } else {
        const std::int32_t line = indexPath.row / n;
        const std::int32_t column = indexPath.row % n;
        x = ci.left + si.left + W * pX + W * static_cast<float>(column);
        if (column >= 1) x += sp * static_cast<float>(column);
        if (column != 0) {
          // Later columns copy y from the previous rect, which must therefore be the neighbour in
          // the same line.
          y = py;
        } else {
          const float t = (line >= 1 || alwaysApplyItemSpacing) ? sp : 0;
          y = -(std::fabs(py) + ph * pY + t + H * pY);
        }
      }
      break;
    default:
      break;
  }

  // Items are aligned as a full line of n, even when the last line is short, so columns stay lined
  // up. With 370 available, three items of 100 and sp 10 use 320, and Middle shifts each by 25.
  const float used = indexPath.type == UICollectionViewCellType::Cell
                         ? W * static_cast<float>(n) + sp * static_cast<float>(n - 1)
                         : W;
  const float remainder = contentWidth - ci.left - si.left - ci.right - si.right - used;
  x = CalculateOffset(cellAlignment, x, remainder);
  return {x, y, W, H};
}

// ---- Horizontal ----------------------------------------------------------------------------------

void UICollectionViewHorizontalLayout::Bind(UIScrollView& scrollView) {
  scrollView.horizontal = true;
  scrollView.vertical = false;
  if (auto* content = scrollView.content.get()) {
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
  }
}

float UICollectionViewHorizontalLayout::CalculateOffset(UICollectionViewCellAlignment cellAlignment, float coordinate,
                                                        float remainder) {
  switch (cellAlignment) {
    // Signs are opposite to the vertical version because y falls towards the bottom edge.
    case UICollectionViewCellAlignment::Middle: return coordinate + remainder * -0.5f;
    case UICollectionViewCellAlignment::Bottom: return coordinate - remainder;
    default: return coordinate;
  }
}

Rect UICollectionViewHorizontalLayout::CalculateCellBounds(const IndexPath& indexPath,
                                                           ItemSizeCalculator itemSizeCalculator,
                                                           ItemAspectRatioCalculator itemAspectRatioCalculator,
                                                           const Rect& previousRect, const RectTransform& content) {
  const auto& ci = contentInsets;
  const auto& si = sectionInsets;
  const float sp = itemSpacing;
  const float pX = pivot.x;
  const float pY = pivot.y;
  const float px = previousRect.x;
  const float pw = previousRect.width;
  const float contentHeight = content.rect().height;

  Vector2 size = GetDesiredItemSize(content, indexPath, itemSizeCalculator, itemAspectRatioCalculator);
  const float W = size.x;
  float H = size.y;
  // Inside this branch the overflow is positive, so H becomes the content height less the insets:
  // 290 in a height of 300 with insets of 20 becomes 280. W is not rescaled.
  if (H + si.top + si.bottom + ci.top + ci.bottom > contentHeight)
    H = H - std::fabs(H - contentHeight + si.top + si.bottom + ci.top + ci.bottom);

  std::int32_t c;
  switch (drivenType) {
    case UICollectionViewDrivenType::ElementCount:
    case UICollectionViewDrivenType::Custom: c = std::max(1, desiredElementsPerRow); break;
    // Counts from the limited H, so c matches the height actually placed; unlike vertical flow,
    // the item is not stretched again.
    case UICollectionViewDrivenType::Size: c = internal::ClampedCount((GetDesiredInsetSize(content) + sp) / (H + sp)); break;
    default:
      throw Engine::InvalidOperationException("Unhandled driven type value: " +
                                              std::to_string(static_cast<std::int32_t>(drivenType)));
  }

  const float g = indexPath.index >= 1 ? sp : 0;
  float x = 0;
  float y = 0;
  switch (indexPath.type) {
    case UICollectionViewCellType::Header:
      x = std::fabs(px) + pw * pX + si.left + W * pX + g;
      y = -ci.top - si.top - H * pY;
      break;
    case UICollectionViewCellType::Footer:
    case UICollectionViewCellType::Cell:
      if (indexPath.type == UICollectionViewCellType::Footer || c <= 1) {
        x = std::fabs(px) + pw * pX + W * pX + g;
        y = -ci.top - si.top - H * pY;
      } else {
        // Items fill a column downwards first: with c = 3, row 7 is position 1 in column 2.
        // Positions after the first take x from the previous rect, so rows must arrive in order.
        const std::int32_t pos = indexPath.row % c;
        const std::int32_t column = indexPath.row / c;
        x = pos != 0 ? std::fabs(px) : std::fabs(px) + pw * pX + W * pX + (column >= 1 ? sp : 0) + sp;
        const auto p = static_cast<float>(pos);
        // Measured from the top insets, not from the previous rect: top inset 10, H 50, sp 5,
        // position 2 and pivot 0.5 give -145.
        y = -(ci.top + si.top + H * p + (pos >= 1 ? sp * p : 0) + H * pY);
      }
      break;
    default:
      break;
  }

  // A full column of c items is aligned as one block; a header or footer is aligned by its own
  // height.
  const float used = indexPath.type == UICollectionViewCellType::Cell
                         ? H * static_cast<float>(c) + sp * static_cast<float>(c - 1)
                         : H;
  const float remainder = contentHeight - ci.top - si.top - ci.bottom - si.bottom - used;
  y = CalculateOffset(cellAlignment, y, remainder);
  return {x, y, W, H};
}

}  // namespace Orvex::CollectionView
