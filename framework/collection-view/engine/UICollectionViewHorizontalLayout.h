#pragma once
// Elements flow rightwards in columns: the scroll view scrolls horizontally, the content is pinned
// to the left and stretched across the viewport's height. Columns hold `desiredElementsPerRow`
// items (`Size` mode: as many as fit). See UICollectionViewLayout.h for the geometry.
#include "framework/collection-view/engine/UICollectionViewLayout.h"

namespace Orvex::CollectionView {

class UICollectionViewHorizontalLayout : public UICollectionViewLayout {
 public:
  UICollectionViewFlowMode flowMode() const override { return UICollectionViewFlowMode::Horizontal; }
  void Bind(UIScrollView& scrollView) override;
  Engine::Rect CalculateCellBounds(const IndexPath& indexPath, ItemSizeCalculator itemSizeCalculator,
                                   ItemAspectRatioCalculator itemAspectRatioCalculator,
                                   const Engine::Rect& previousRect, const Engine::RectTransform& content) override;

 private:
  static float CalculateOffset(UICollectionViewCellAlignment cellAlignment, float coordinate, float remainder);
};

}  // namespace Orvex::CollectionView
