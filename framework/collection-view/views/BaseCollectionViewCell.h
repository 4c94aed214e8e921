#pragma once
// The styled cell that list and grid screens derive their item, header and footer cells from. On
// top of the typed cell it adds:
//   - a staggered pop-in on first display (Configure with shouldAnimateAppear);
//   - a press and release dip (Press from the view's WillSelectItem, Release from DidSelectItem
//     and DidUnselectItem), relative to the cell's size against the screen;
//   - odd and even backgrounds by the parity of the running layout index (IndexPath::index), which
//     counts headers and footers and runs on across sections;
//   - ApplyStyles, which puts the whole cell into one of the style states.
//
//   class RewardCell : public BaseCollectionViewCell<std::shared_ptr<RewardViewModel>> {
//    public:
//     void Configure(std::shared_ptr<RewardViewModel> model, IndexPath path, bool animate) override {
//       BaseCollectionViewCell::Configure(model, path, animate);   // first
//       ...
//     }
//   };
//
// Order of Configure: model and index path stored, then the appear tween (scale 0 at once, 1.05 to
// 1 after index × 0.03 s), then the background. Press and Release each first complete the other's
// tween, so a quick tap still shows the whole dip; PrepareForReuse (release to the pool, and once
// at wake) runs the base's reset, then completes a press or release still under way. The appear
// tween is not stored and runs on after reuse. Main thread only.
#include <memory>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/UICollectionViewCell.h"
#include "framework/collection-view/views/UICollectionViewExtensions.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/ui/tweening/QVTweenExtensions.h"

namespace Orvex::CollectionView {

template <class TModel>
class BaseCollectionViewCell : public UICollectionViewCell<TModel> {
 public:
  using UICollectionViewCell<TModel>::Configure;

  BaseCollectionViewCell() { _cellScaleDuration = 0.2f; }

  void PrepareForReuse() override {
    UICollectionViewCell<TModel>::PrepareForReuse();
    CompleteActiveTween();
  }

  virtual void Configure(TModel model, IndexPath indexPath, bool shouldAnimateAppear) {
    UICollectionViewCell<TModel>::Configure(std::move(model), indexPath);  // not through the virtual slot
    if (shouldAnimateAppear)
      UICollectionViewExtensions::AnimateInitialAppear(*this, indexPath.index, kAppearStartScale, kAppearDelayPerIndex,
                                                       kAppearDuration);
    if (_hasOddEvenBackground) {
      const std::shared_ptr<UI::SpriteStyleDefinition>& style =
          (indexPath.index & 1) != 0 ? _oddSpriteStyleDefinition : _evenSpriteStyleDefinition;
      // Both definitions are editor data; a missing one leaves the background as it is.
      if (style) style->ApplyStyle(_backgroundImageView.get());
    }
  }

  virtual void Press() {
    CompleteActiveTween();
    _visibilityTween = UI::QVTweenExtensions::DORelativeScale(this->rectTransform(), kPressScale, _cellScaleDuration);
  }

  virtual void Release() {
    CompleteActiveTween();
    _visibilityTween = UI::QVTweenExtensions::DOScale(this->rectTransform(), {1, 1, 1}, _cellScaleDuration);
  }

  void ApplyStyles(UI::StyleBootstrap::State state) {
    if (UI::StyleBootstrap* bootstrap = _styleBootstrap.get()) bootstrap->ApplyStyles(state);
  }

  // ---- Editor data ("Animations") --------------------------------------------------------------
  float _cellScaleDuration = 0.2f;
  // ---- Editor data ("Style") -------------------------------------------------------------------
  Engine::ComponentRef<UI::StyleBootstrap> _styleBootstrap;
  bool _hasOddEvenBackground = false;
  Engine::ComponentRef<UI::UIImageView> _backgroundImageView;
  std::shared_ptr<UI::SpriteStyleDefinition> _oddSpriteStyleDefinition;
  std::shared_ptr<UI::SpriteStyleDefinition> _evenSpriteStyleDefinition;

 protected:
  static constexpr float kAppearStartScale = 1.05f;
  static constexpr float kAppearDelayPerIndex = 0.03f;
  static constexpr float kAppearDuration = 0.2f;
  static constexpr float kPressScale = 0.95f;

 private:
  void CompleteActiveTween() {
    if (_visibilityTween && _visibilityTween.IsActive()) _visibilityTween.Complete();
  }

  Engine::Tween _visibilityTween;  // the last press or release tween
};

}  // namespace Orvex::CollectionView
