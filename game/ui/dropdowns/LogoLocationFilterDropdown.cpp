/*
 * Fills a dropdown with a fixed set of logo sections as it wakes, handing the finished rows to the
 * base before the base's own wake runs.
 */
#include "game/ui/dropdowns/LogoLocationFilterDropdown.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/content/presentation/FranchiseStyles.h"

namespace VNT::UI {

using Content::LogoSection;
using Orvex::CollectionView::UIDropdownEntry;

void LogoLocationFilterDropdown::Awake() {
  // Array order is display order. The size must match the rows: a larger size would leave a null
  // title pointer that the loop dereferences.
  const std::array<std::pair<const Engine::LocalizedString*, LogoSection>, 7> rows{{
      {&_allLocalizedString, LogoSection::All},
      {&_freeLocalizedString, LogoSection::Free},
      {&_franchiseLocalizedString, LogoSection::Franchise},
      {&_collectionBookLocalizedString, LogoSection::CollectionBook},
      {&_season2024LocalizedString, LogoSection::Season2024},
      {&_season2025LocalizedString, LogoSection::Season2025},
      {&_season2026LocalizedString, LogoSection::Season2026},
  }};
  auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
  // An unassigned title gives a blank row instead of a lookup. Titles are resolved once, here.
  for (const auto& [title, section] : rows)
    entries->push_back(UIDropdownEntry{.icon = nullptr,
                                       .title = title->IsEmpty() ? std::string() : title->GetLocalizedString(),
                                       .value = static_cast<std::int64_t>(section)});
  auto data = std::make_shared<DataSource>();
  data->Add(kSectionKey, std::move(entries));
  // The qualified call bypasses virtual dispatch and goes to the SetDataSource of the dropdown's
  // own base.
  Base::Base::SetDataSource(std::move(data));
  Base::Awake();
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*root, false);
}

}  // namespace VNT::UI
