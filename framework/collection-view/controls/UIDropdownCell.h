#pragma once
// The row of one dropdown entry: an icon and a title. The dropdown configures it with the entry and
// marks the current entry selected (a yellow title); Press and Release are empty here, for
// subclasses that add press feedback. Main thread only.
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewCell.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::CollectionView {

class UIDropdownCell : public UICollectionViewCell<> {
 public:
  // The title colour of the current entry: (255, 235, 4, 255).
  static constexpr Engine::Color kSelectedTitleColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  virtual void Press() {}
  virtual void Release() {}
  virtual void SetSelected(bool isSelected);

  // No icon makes the icon image fully transparent; the sprite assignment is announced to the
  // image's listeners either way.
  void Configure(std::shared_ptr<Engine::Sprite> icon, const std::string& title);

  // Editor data ("Views").
  Engine::ComponentRef<UI::UIImageView> _icon;
  Engine::ComponentRef<UI::UITextView> _title;
};

}  // namespace Orvex::CollectionView
