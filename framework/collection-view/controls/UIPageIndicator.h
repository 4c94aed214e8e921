#pragma once
// A page dot: an indicator with an image. It shows its state only through the colour its view
// gives it (SetActive only stores the flag). Main thread only.
#include <memory>

#include "engine/base/Color.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/controls/UIIndicator.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::CollectionView {

class UIPageIndicator : public UIIndicator {
 public:
  Engine::ComponentRef<UI::UIImageView> ImageView;

  // Through the image's sprite setter, which raises its sprite-changed event.
  virtual void SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (UI::UIImageView* image = ImageView.get()) image->SetSprite(std::move(sprite));
  }
  virtual void SetColor(Engine::Color color) {
    if (UI::UIImageView* image = ImageView.get()) image->SetColor(color);
  }
};

}  // namespace Orvex::CollectionView
