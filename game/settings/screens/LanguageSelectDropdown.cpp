/*
 * Fills the dropdown with the offered languages and keeps its selected row in step with the active
 * locale. Configure has to come first, because rows are addressed by their position in the list it
 * stores. A locale given from outside is turned into a position and selected; a row tap goes the
 * other way, from position to locale, and raises the event.
 */
#include "game/settings/screens/LanguageSelectDropdown.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Settings {

using Orvex::CollectionView::UIDropdownEntry;

void LanguageSelectDropdown::Configure(std::vector<LocalePtr> availableLocales, LocalePtr activeLocal) {
  _availableLocales = std::move(availableLocales);
  _activeLocale = std::move(activeLocal);
  auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
  for (std::size_t i = 0; i < _availableLocales.size(); ++i) {
    const auto& locale = _availableLocales[i];
    UIDropdownEntry entry;
    // A null entry still gets a row, without flag or name, so row numbers and list positions stay
    // equal.
    if (locale) {
      if (auto flag = locale->Metadata().GetMetadata<LanguageFlagSpriteMetaData>()) entry.icon = flag->flag;
      if (auto name = locale->Metadata().GetMetadata<LanguageLocalizedNameMetaData>()) entry.title = name->localizedName;
      // The locales data file keeps its metadata by type name: the name there, else no row had one.
      else if (const auto* named = locale->Metadata().GetNamed("LanguageLocalizedNameMetaData"))
        if (auto field = named->fields.find("localizedName"); field != named->fields.end()) entry.title = field->second;
    }
    entry.value = static_cast<std::int64_t>(i);
    entries->push_back(std::move(entry));
  }
  auto data = std::make_shared<DataSource>();
  data->Add(kSectionKey, std::move(entries));
  SetDataSource(std::move(data));
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*root, true);
  DidUpdateLanguage(_activeLocale);
}

void LanguageSelectDropdown::DidUpdateLanguage(LocalePtr activeLocal) {
  _activeLocale = std::move(activeLocal);
  // Set before the row is selected: should the base report that as a selection, DidSelectItem
  // finds the same position and raises nothing.
  _selectedItem = PositionOf(_activeLocale);
  SelectRow(_selectedItem);
}

void LanguageSelectDropdown::DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  // A header's row number does not stand for a locale.
  if (indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Header) return;
  const std::int32_t position = indexPath.row;
  if (position == _selectedItem || position < 0 || static_cast<std::size_t>(position) >= _availableLocales.size()) return;
  _selectedItem = position;
  onLanguageSelected.Raise(_availableLocales[static_cast<std::size_t>(position)]);
}

// Equal codes match too, so another object for the same language still finds its row.
std::int32_t LanguageSelectDropdown::PositionOf(const LocalePtr& locale) const {
  if (!locale) return -1;
  for (std::size_t i = 0; i < _availableLocales.size(); ++i)
    if (_availableLocales[i] == locale ||
        (_availableLocales[i] && _availableLocales[i]->Identifier().Code() == locale->Identifier().Code()))
      return static_cast<std::int32_t>(i);
  return -1;
}

void LanguageSelectDropdown::SelectRow(std::int32_t position) {
  if (position < 0 || static_cast<std::size_t>(position) >= _availableLocales.size()) return;
  Base::SetSelectedItem(0, position);
}

}  // namespace VNT::Settings
