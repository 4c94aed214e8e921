#pragma once
// The header row of a dropdown section: shows the section's title. Dropdowns with one section have
// no header rows.
#include <string>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/UICollectionViewCell.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::CollectionView {

class UIDropdownHeader : public UICollectionViewCell<> {
 public:
  void Configure(const std::string& title) {
    if (UI::UITextView* text = _title.get()) text->SetText(title);
  }

  // Editor data ("Views").
  Engine::ComponentRef<UI::UITextView> _title;
};

}  // namespace Orvex::CollectionView
