/*
 * Fills the replenishment dropdown when it wakes, with one section holding two titled entries, and
 * then selects the first and shows the root. The other dropdown adds no code of its own here.
 */
#include "game/training/presentation/PlayerTrainingDropdowns.h"

#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Training {

using Orvex::CollectionView::UIDropdownEntry;

void PlayerTrainingReplenishmentDropdown::Awake() {
  Base::Awake();
  auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
  auto title = [](const Engine::LocalizedString& text) { return text.IsEmpty() ? std::string() : text.GetLocalizedString(); };
  entries->push_back(UIDropdownEntry{.icon = nullptr, .title = title(_allLocalizedString), .value = 0});
  entries->push_back(UIDropdownEntry{.icon = nullptr, .title = title(_startersLocalizedString), .value = 1});
  auto data = std::make_shared<DataSource>();
  data->Add(kSectionKey, std::move(entries));
  SetDataSource(std::move(data));
  // Section 0, item 0 is the whole roster; the data source must already be set for these indices
  // to point at it.
  SetSelectedItem(0, 0);
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*root, true);
}

}  // namespace VNT::Training
