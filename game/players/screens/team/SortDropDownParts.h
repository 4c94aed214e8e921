#pragma once
// The sort drop-down above a card or listing list, the collection's and the market's alike: each
// caller brings its rules, their titles and what its list does with the choice.
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/controls/UIDropdownCurrenItem.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/dropdowns/VNT_UIDropdownCell.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

// A `TDropDown` on a new part "Sort" under `parent`: the button "Current" showing the chosen rule's
// title, the entries in their own scrolled rect (shown while open) and an entry cell; a rule per
// entry of `rules` with its title, the first the one it opens with.
template <class TDropDown, class TRule>
std::shared_ptr<TDropDown> SortDropDownParts(Engine::GameObject* parent,
                                             std::initializer_list<std::pair<std::shared_ptr<TRule>, Engine::LocalizedString>> rules) {
  using namespace VNT::UI::Templates;
  auto object = Part("Sort", parent);
  auto dropdown = object->template AddComponent<TDropDown>();
  dropdown->_rootCanvasGroup = object->template AddComponent<Engine::CanvasGroup>().get();
  auto* button = MakeButton("Current", object.get());
  dropdown->_dropDownButton = button;
  auto* current = button->GetGameObject()->template AddComponent<Orvex::CollectionView::UIDropdownCurrenItem>().get();
  current->_title = With<Orvex::UI::UITextView>("Title", button->_contentCanvasGroup->GetGameObject());
  dropdown->_selected = current;
  auto entries = Part("Entries", object.get());
  dropdown->_contentCanvasGroup = entries->template AddComponent<Engine::CanvasGroup>().get();
  auto scroll = entries->template AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", entries.get()));
  TopDown(*content);
  scroll->content = content;
  dropdown->scrollView = scroll.get();
  dropdown->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  auto templates = Part("CellTemplates", entries.get());
  templates->SetActive(false);
  auto cellObject = Part("EntryCell", templates.get());
  auto cell = cellObject->template AddComponent<UI::VNT_UIDropdownCell>();
  cell->_title = With<Orvex::UI::UITextView>("Title", cellObject.get());
  dropdown->template Register<UI::VNT_UIDropdownCell>(cell, 4);
  for (const auto& [rule, title] : rules) {
    dropdown->_descriptorDefinition.push_back(rule);
    dropdown->_sortableDropDownBaseSetting.push_back({.icon = nullptr, .name = title});
  }
  dropdown->_initialSortDescriptorDefinition = dropdown->_descriptorDefinition.front();
  return dropdown;
}

// After MakeTouchable: the drop-down as the band of its parent from `bottom` to `top`, its button
// the band of that from `buttonBottom` up, its entries the band below up to `entriesTop`, running
// down from their top, each entry cell taking the touches.
template <class TDropDown>
void SortDropDownBands(TDropDown& sort, float bottom, float top, float buttonBottom, float entriesTop) {
  using namespace VNT::UI::Templates;
  Band(*Engine::RectTransform::Of(sort.GetGameObject()), bottom, top);
  Band(*Engine::RectTransform::Of(sort._dropDownButton->GetGameObject()), buttonBottom, 1);
  auto* entries = sort.scrollView->GetGameObject();
  Band(*Engine::RectTransform::Of(entries), 0, entriesTop);
  TopDown(*sort.scrollView->content.get());
  for (const auto& part : entries->Children())
    if (part->Name() == "CellTemplates")
      for (const auto& cell : part->Children()) TakeTouches(*cell);
}

}  // namespace VNT::Players
