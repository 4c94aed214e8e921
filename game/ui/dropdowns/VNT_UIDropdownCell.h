#pragma once
// The kit's dropdown row: the framework row (title tint) plus a marker image that shows the
// selected or the unselected sprite. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/ui/components/UIImageView.h"

namespace VNT::UI {

class VNT_UIDropdownCell : public Orvex::CollectionView::UIDropdownCell {
 public:
  void SetSelected(bool isSelected) override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::Sprite> _selectedDropdownSprite;
  std::shared_ptr<Engine::Sprite> _unselectedDropdownSprite;
  Engine::ComponentRef<Orvex::UI::UIImageView> _selectedUIImageView;
};

}  // namespace VNT::UI
