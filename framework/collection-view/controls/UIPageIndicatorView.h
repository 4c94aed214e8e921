#pragma once
// Page dots: an indicator view whose dots are made in code ("UIPageIndicator" objects with an
// image keeping its sprite's aspect) and coloured by state: a new dot is inactive-coloured until
// the next SetActiveIndicator or SetColor. SetSprite gives the existing dots a sprite; dots made
// later still get the editor's `_sprite`. Main thread only.
#include <memory>

#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/controls/UIIndicatorView.h"
#include "framework/collection-view/controls/UIPageIndicator.h"

namespace Orvex::CollectionView {

class UIPageIndicatorView : public UIIndicatorView<UIPageIndicator> {
 public:
  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::Sprite> _sprite;
  Engine::Color _activeColor{0, 1, 1, 1};
  Engine::Color _inactiveColor{0, 0, 1, 1};

  // The index is not used.
  std::shared_ptr<UIPageIndicator> Create(std::int32_t index) override;
  // As the base, then the previous dot inactive-coloured and the current one active-coloured.
  void SetActiveIndicator(std::int32_t from, std::int32_t to) override;
  virtual void SetColor();
  void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace Orvex::CollectionView
