#pragma once
// Elements flow downwards in rows: the scroll view scrolls vertically, the content is pinned to the
// top and stretched across the viewport's width. Rows hold `desiredElementsPerRow` items (`Size`
// mode: as many as fit). See UICollectionViewLayout.h for the geometry.
#include "framework/collection-view/engine/UICollectionViewLayout.h"

namespace Orvex::CollectionView {

class UICollectionViewVerticalLayout : public UICollectionViewLayout {
 public:
  UICollectionViewFlowMode flowMode() const override { return UICollectionViewFlowMode::Vertical; }
  void Bind(UIScrollView& scrollView) override;
  Engine::Rect CalculateCellBounds(const IndexPath& indexPath, ItemSizeCalculator itemSizeCalculator,
                                   ItemAspectRatioCalculator itemAspectRatioCalculator,
                                   const Engine::Rect& previousRect, const Engine::RectTransform& content) override;

 private:
  static float CalculateOffset(UICollectionViewCellAlignment cellAlignment, float coordinate, float remainder);
};

}  // namespace Orvex::CollectionView
