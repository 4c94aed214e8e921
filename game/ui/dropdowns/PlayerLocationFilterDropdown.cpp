/*
 * Builds the location filter's fixed rows once, when the dropdown wakes, and passes them to the
 * base dropdown as a single keyed section.
 */
#include "game/ui/dropdowns/PlayerLocationFilterDropdown.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::UI {

using Orvex::CollectionView::UIDropdownEntry;

void PlayerLocationFilterDropdown::Awake() {
  Base::Awake();
  // The order here is the order on screen, and the values need not ascend: Market comes third with
  // 3. Code that reacts to the choice must tell a row's value from its position.
  const std::array<std::pair<const Engine::LocalizedString*, std::int64_t>, 4> rows{{
      {&_allLocalizedString, 0},
      {&_rosterLocalizedString, 1},
      {&_marketLocalizedString, 3},
      {&_collectionLocalizedString, 2},
  }};
  auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
  // An unset title becomes an empty string and its row stays, so the positions of the later rows
  // don't shift.
  for (const auto& [title, value] : rows)
    entries->push_back(UIDropdownEntry{.icon = nullptr,
                                       .title = title->IsEmpty() ? std::string() : title->GetLocalizedString(),
                                       .value = value});
  auto data = std::make_shared<DataSource>();
  data->Add(kSectionKey, std::move(entries));
  SetDataSource(std::move(data));
  // Picks by position, not by value, so the data source has to be set first.
  SetSelectedItem(0, 0);
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*root, true);
}

}  // namespace VNT::UI
