/*
 * Fills a dropdown with the tiers of a level range and preselects the current one. Waking runs the
 * base dropdown's wake first, then builds the rows from two sources: the injected tier model says
 * which levels exist, and the collection set in the editor supplies badge and title. Either may be
 * null, which leaves an empty list or rows without badge and title.
 */
#include "game/navigation/TierDropdown.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Startup {

using Orvex::CollectionView::UIDropdownEntry;

void TierDropdown::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseDropdown::CollectInjectionMethods(methods);
  methods.Add(&TierDropdown::Constructor);
}

void TierDropdown::Awake() {
  BaseDropdown::Awake();
  Configure(10, 0);
}

void TierDropdown::Configure(std::int32_t begin, std::int32_t end) {
  std::vector<Orvex::Content::TierViewModelPtr> tiers;
  if (_tier)
    for (const auto& tier : _tier->allTiers())
      if (tier && end <= tier->level && tier->level <= begin) tiers.push_back(tier);
  std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a->level > b->level; });

  auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
  for (const auto& tier : tiers) {
    const auto definition = _tierCollection ? _tierCollection->GetByLevelOrDefault(tier->level) : nullptr;
    entries->push_back(UIDropdownEntry{.icon = definition ? definition->smallTierSprite : nullptr,
                                       .title = definition ? definition->title.GetLocalizedString() : std::string(),
                                       .value = tier->level});
  }
  auto dataSource = std::make_shared<DataSource>();
  dataSource->Add(kSection, entries);
  SetDataSource(dataSource);

  if (!entries->empty()) {
    const auto& current = _tier ? _tier->current() : nullptr;
    // The row is counted down from begin, which fits a list without gaps: with begin 10 and
    // current level 7, row 3 holds level 7, after 10, 9 and 8.
    const std::int32_t row = current ? std::max(begin - current->level, 0) : 0;
    SetSelectedItem(std::min(row, static_cast<std::int32_t>(entries->size()) - 1));
  }
  if (auto* object = GetGameObject())
    if (auto group = object->GetComponent<Engine::CanvasGroup>())
      Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine, 0);
}

}  // namespace VNT::Startup
