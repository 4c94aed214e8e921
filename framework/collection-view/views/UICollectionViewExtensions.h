#pragma once
// The three scale tweens of a collection view cell, as free operations:
//
//   AnimateInitialAppear  the staggered pop-in: invisible for index × delayPerItem seconds, then
//                         from startValue to 1 with ease-out back (the styled cell's appear)
//   AnimatePress          a relative scale to startValue (large cells shrink less)
//   AnimateRelease        a relative scale back to 1
//
//   UICollectionViewExtensions::AnimateInitialAppear(*cell, path.index, 1.05f, 0.03f, 0.2f);
//
// Every tween targets the cell's rect transform and is tied to the cell's object, so it dies with
// it; none is stored anywhere, so reusing the cell does not stop one. Main thread only.
#include <cstdint>

#include "engine/anim/Tween.h"
#include "framework/collection-view/engine/UICollectionViewCell.h"

namespace Orvex::CollectionView::UICollectionViewExtensions {

// Makes the tween, then sets the cell's scale to 0 at once; the start value is applied only when
// the tween starts, after its delay.
Engine::Tween AnimateInitialAppear(UICollectionViewCell<>& cell, std::int32_t index, float startValue, float delayPerItem,
                                   float duration);
Engine::Tween AnimatePress(UICollectionViewCell<>& cell, float startValue, float duration);
Engine::Tween AnimateRelease(UICollectionViewCell<>& cell, float duration);

}  // namespace Orvex::CollectionView::UICollectionViewExtensions
