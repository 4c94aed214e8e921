#pragma once
// The dropdown button's view of the current entry: always its title, and its icon only when
// `_changeIconForItem` is set (otherwise the button keeps its own icon). The name is spelled as the
// designers' data names it.
#include <memory>
#include <string>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::CollectionView {

class UIDropdownCurrenItem : public UI::UIView {
 public:
  virtual void Configure(std::shared_ptr<Engine::Sprite> icon, const std::string& title) {
    if (_changeIconForItem) {
      if (UI::UIImageView* image = _icon.get()) image->SetSprite(std::move(icon));
    }
    if (UI::UITextView* text = _title.get()) text->SetText(title);
  }

  // Editor data: "Views", then "Settings".
  Engine::ComponentRef<UI::UIImageView> _icon;
  Engine::ComponentRef<UI::UITextView> _title;
  bool _changeIconForItem = false;
};

}  // namespace Orvex::CollectionView
