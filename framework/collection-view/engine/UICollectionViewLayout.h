#pragma once
// The layout settings asset a collection view asks where each element goes. It answers four
// questions: the direction of the flow (`flowMode`), how the scroll view and its content are set up
// for it (`Bind`), how large one element is (`GetDesiredItemSize`), and where the next element goes
// after the one laid out before it (`CalculateCellBounds`). The view's layout pass calls
// CalculateCellBounds once per index path in layout order, feeding each result back in as the next
// `previousRect`.
//
// Geometry: a laid-out rectangle is (x, y, width, height) with (x, y) the anchored position of the
// element's centre from the content's top-left corner, y negative downwards. Cells use the fixed
// `pivot` (0.5, 0.5), so a rectangle applies to a cell unchanged.
//
//   auto layout = std::make_shared<UICollectionViewVerticalLayout>();
//   layout->drivenType = UICollectionViewDrivenType::ElementCount;
//   layout->desiredElementsPerRow = 3;
//   view->SetLayoutEngine(layout);
//
// Counts that would be 0 (a minimum size longer than the usable length, 0 elements per row) are
// taken as 1, so no size is ever a division by zero. Main thread only.
#include <cstdint>

#include "engine/base/Exceptions.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/IndexPath.h"

namespace Orvex::CollectionView {

class UIScrollView;

enum class UICollectionViewFlowMode : std::int32_t { Horizontal = 0, Vertical = 1 };
enum class UICollectionViewCellAlignment : std::int32_t { Top = 0, Middle = 1, Bottom = 2 };
enum class UICollectionViewDrivenType : std::int32_t { Custom = 0, Size = 1, ElementCount = 2 };

struct UICollectionViewInset {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;
};

// A borrowed callback without arguments (the view binds one per element to an index path); it
// never allocates. Calling an empty one is an ArgumentNullException.
template <class R>
class LayoutCallback {
 public:
  LayoutCallback() = default;
  template <class F>
  LayoutCallback(const F& function)  // NOLINT: converts from any callable, as a lambda argument
      : object_(&function), call_([](const void* o) -> R { return (*static_cast<const F*>(o))(); }) {}

  explicit operator bool() const noexcept { return call_ != nullptr; }
  R operator()() const {
    if (call_ == nullptr) throw Engine::ArgumentNullException("callback");
    return call_(object_);
  }

 private:
  const void* object_ = nullptr;
  R (*call_)(const void*) = nullptr;
};

using ItemSizeCalculator = LayoutCallback<Engine::Vector2>;
using ItemAspectRatioCalculator = LayoutCallback<float>;

class UICollectionViewLayout : public Engine::Object {
 public:
  UICollectionViewDrivenType drivenType = UICollectionViewDrivenType::Custom;
  UICollectionViewCellAlignment cellAlignment = UICollectionViewCellAlignment::Top;
  bool isAspectRatioConstant = true;
  float desiredAspectRatio = 1;
  Engine::RectTransform::Axis axis = Engine::RectTransform::Axis::Horizontal;
  float minSize = 0;
  std::int32_t desiredElementsPerRow = 1;
  bool alwaysApplyItemSpacing = false;
  float itemSpacing = 0;
  UICollectionViewInset contentInsets;
  UICollectionViewInset sectionInsets;
  // The pivot of every cell; fixed.
  const Engine::Vector2 pivot{0.5f, 0.5f};

  virtual UICollectionViewFlowMode flowMode() const = 0;
  // Sets up the scroll view's axes and its content's anchors for the flow.
  virtual void Bind(UIScrollView& scrollView) = 0;
  // The rectangle of `indexPath`, placed after `previousRect`.
  virtual Engine::Rect CalculateCellBounds(const IndexPath& indexPath, ItemSizeCalculator itemSizeCalculator,
                                           ItemAspectRatioCalculator itemAspectRatioCalculator,
                                           const Engine::Rect& previousRect,
                                           const Engine::RectTransform& content) = 0;

  // The usable cross-axis length: the content's width (height) less the content and section insets
  // on that axis. ArgumentOutOfRangeException for a flow mode other than the two.
  float GetDesiredInsetSize(const Engine::RectTransform& content) const;

 protected:
  Engine::Vector2 GetDesiredItemSize(const Engine::RectTransform& content, const IndexPath& indexPath,
                                     ItemSizeCalculator itemSizeCalculator,
                                     ItemAspectRatioCalculator itemAspectRatioCalculator) const;
};

namespace internal {
// floor(value) as a count of at least 1: a count of 0, a negative one and one that is not finite
// (a zero divisor) all become 1, and nothing out of int range is ever converted.
std::int32_t ClampedCount(float value);
}  // namespace internal

}  // namespace Orvex::CollectionView
