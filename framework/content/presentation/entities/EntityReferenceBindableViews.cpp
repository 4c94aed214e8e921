/*
 * Hands entity reference view models down a tree of views: the row spreads its list over its
 * slots, a slot passes its reference to its kind and behaviour views, and the owned view forwards
 * its entity to one slot. Null travels the same path and hides a slot, so rebinding with less data
 * clears what was shown before.
 */
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"

#include <cstdint>
#include <unordered_map>

namespace Orvex::Content {

void EntityReferenceBindableView::Bind(std::shared_ptr<EntityReferenceViewModel> viewModel) {
  BaseBindableView::Bind(viewModel);
  auto* object = GetGameObject();
  if (!viewModel) {
    if (object) object->SetActive(false);
    return;
  }
  if (object) object->SetActive(true);
  for (const auto& view : _bindableViews)
    if (auto* entityView = dynamic_cast<IEntityBindableView*>(view.get()); entityView && !Engine::IsNullOrDestroyed(view))
      entityView->Bind(viewModel);
  for (const auto& behaviourView : _behaviourBindableViews)
    if (!Engine::IsNullOrDestroyed(behaviourView)) behaviourView->Bind(viewModel->behaviour);
}

void EntityReferencesBindableView::Bind(EntityReferenceViewModelList viewModels) {
  model = viewModels;
  std::vector<EntityReferenceViewModelPtr> shown;
  if (viewModels) {
    if (_shouldGroupEntities) {
      // Maps an id to its index in `shown`; `sizes` runs parallel to `shown`. Ids 5, 8, 5 give two
      // entries with sizes 2 and 1.
      std::unordered_map<std::int64_t, std::size_t> groupOf;
      std::vector<std::int64_t> sizes;
      for (const auto& viewModel : *viewModels) {
        if (!viewModel) continue;
        // `shown.size()` is the index a new group is about to take; for a known id the stored
        // index is kept.
        auto [entry, added] = groupOf.try_emplace(viewModel->id, shown.size());
        if (added) {
          shown.push_back(viewModel);
          sizes.push_back(1);
        } else {
          ++sizes[entry->second];
        }
      }
      // Written, not added: binding the same array again gives the same amounts.
      for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->amount = sizes[i];
    } else {
      // Ungrouped, null elements keep their place and hide the slot at that index, and amounts
      // stay untouched.
      shown = *viewModels;
    }
  }
  for (std::size_t i = 0; i < _bindableViews.size(); ++i) {
    const auto& slot = _bindableViews[i];
    // A destroyed slot still uses up its index: its element is skipped, not moved to the next
    // slot.
    if (Engine::IsNullOrDestroyed(slot)) continue;
    slot->Bind(i < shown.size() ? shown[i] : nullptr);
  }
}

void UserEntityReferenceBindableView::Bind(std::shared_ptr<UserEntityReferenceViewModel> viewModel) {
  BaseBindableView::Bind(viewModel);
  if (Engine::IsNullOrDestroyed(_entityReferenceBindableView)) return;
  _entityReferenceBindableView->Bind(viewModel ? viewModel->entity : nullptr);
}

}  // namespace Orvex::Content
