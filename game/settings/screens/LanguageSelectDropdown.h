#pragma once
// The settings screen's language picker: one section "languages", one row per offered locale in
// list order (its flag, its name in its own language, its position as the value).
//
//   Configure          keeps both, sets the rows, shows the root at once, selects the active locale
//   DidUpdateLanguage  the given locale becomes the selected row (none when it is not offered)
//   a row tap          the base's handling (select, value event, close); then, only when the row
//                      differs from the selected one, it becomes selected and onLanguageSelected
//                      carries its locale
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/Locale.h"
#include "framework/collection-view/controls/BaseDropdown.h"

namespace Engine {
class Sprite;
}

namespace VNT::Settings {

struct LanguageFlagSpriteMetaData : Engine::IMetadata {
  std::shared_ptr<Engine::Sprite> flag;
};
struct LanguageLocalizedNameMetaData : Engine::IMetadata {
  std::string localizedName;
};

class LanguageSelectDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell> {
 public:
  using LocalePtr = std::shared_ptr<Engine::Locale>;
  using Base = Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell>;
  inline static const std::string kSectionKey = "languages";

  Engine::Event<LocalePtr> onLanguageSelected;

  void Configure(std::vector<LocalePtr> availableLocales, LocalePtr activeLocal);
  void DidUpdateLanguage(LocalePtr activeLocal);

  std::int32_t selectedItem() const noexcept { return _selectedItem; }

 protected:
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

  std::int32_t _selectedItem = -1;
  std::vector<LocalePtr> _availableLocales;
  LocalePtr _activeLocale;

 private:
  std::int32_t PositionOf(const LocalePtr& locale) const;
  void SelectRow(std::int32_t position);
};

}  // namespace VNT::Settings
