/*
 * Builds each dot as a new object with its image wired in, then recolours just two dots per
 * selection change.
 */
#include "framework/collection-view/controls/UIPageIndicatorView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::CollectionView {

std::shared_ptr<UIPageIndicator> UIPageIndicatorView::Create(std::int32_t) {
  auto object = Engine::GameObject::Create("UIPageIndicator");
  Engine::RectTransform::GetOrAdd(*object);
  auto dot = object->AddComponent<UIPageIndicator>();
  auto image = object->AddComponent<UI::UIImageView>();
  image->SetPreserveAspect(true);
  dot->ImageView = image.get();
  image->SetSprite(_sprite);
  image->SetColor(_inactiveColor);
  return dot;
}

void UIPageIndicatorView::SetActiveIndicator(std::int32_t from, std::int32_t to) {
  // The base goes first because SetColor picks its dots by PreviousIndex and CurrentIndex, not by
  // `from` and `to`.
  UIIndicatorView::SetActiveIndicator(from, to);
  SetColor();
}

void UIPageIndicatorView::SetColor() {
  // Inactive is written before active, so a dot that is both previous and current ends up
  // active-coloured.
  At(PreviousIndex()).SetColor(_inactiveColor);
  At(CurrentIndex()).SetColor(_activeColor);
}

void UIPageIndicatorView::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
  for (const auto& dot : _indicators) dot->SetSprite(sprite);
}

}  // namespace Orvex::CollectionView
