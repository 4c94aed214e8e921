/*
 * Builds fresh view models from behaviour, entity and owned-entity records. The mappers are
 * layered: the owned mapper calls the entity mapper, which calls the behaviour mapper, and a null
 * record gives a null view model at each level. The list forms for entities and owned entities
 * drop elements the validator does not know, while the behaviour list keeps its input's length.
 */
#include "framework/content/presentation/entities/EntityViewModelMappers.h"

#include <algorithm>

namespace Orvex::Content {

BehaviourViewModelPtr BehaviourViewModelMapper::MapSingle(const BehaviourPtr& behaviour) {
  if (!behaviour) return nullptr;
  auto viewModel = std::make_shared<BehaviourViewModel>();
  viewModel->id = behaviour->id;
  viewModel->name = behaviour->name;
  // Created even when the record has no property list, so a mapped behaviour carries an empty list
  // instead of null.
  viewModel->properties = std::make_shared<std::vector<BehaviourViewModel::PropertyViewModel>>();
  if (behaviour->properties) {
    viewModel->properties->reserve(behaviour->properties->size());
    for (const auto& property : *behaviour->properties)
      viewModel->properties->push_back({property.propertyId, property.name, property.value});
  }
  return viewModel;
}

std::vector<BehaviourViewModelPtr> BehaviourViewModelMapper::MapMany(const std::vector<BehaviourPtr>& behaviours) {
  std::vector<BehaviourViewModelPtr> out;
  out.reserve(behaviours.size());
  // A null behaviour stays in the output as null, so output index i matches input index i.
  for (const auto& behaviour : behaviours) out.push_back(MapSingle(behaviour));
  return out;
}

EntityReferenceViewModelPtr EntityReferenceViewModelMapper::MapSingle(const EntityReferencePtr& reference) {
  if (!reference) return nullptr;
  return MapSingle(reference, reference->behaviour);
}

EntityReferenceViewModelPtr EntityReferenceViewModelMapper::MapSingle(const EntityReferencePtr& reference,
                                                                      const BehaviourPtr& behaviour) {
  if (!reference) return nullptr;
  auto viewModel = std::make_shared<EntityReferenceViewModel>();
  viewModel->id = reference->id;
  viewModel->typeId = reference->typeId;
  viewModel->name = reference->name;
  if (behaviour) viewModel->behaviour = _behaviourMapper->MapSingle(behaviour);
  // A single reference counts as one; a grouping EntityReferencesBindableView later overwrites
  // this with the size of the group.
  viewModel->amount = 1;
  return viewModel;
}

EntityReferenceViewModelList EntityReferenceViewModelMapper::MapMany(const std::vector<EntityReferencePtr>* references) {
  if (!references) return nullptr;
  // Keeps the sort order beside the view model, so the sorter is asked once per element and not
  // again in each comparison.
  struct Entry {
    std::int32_t order;
    EntityReferenceViewModelPtr viewModel;
  };
  std::vector<Entry> entries;
  entries.reserve(references->size());
  for (const auto& reference : *references) {
    // A null element of a decoded list names no type: nothing to show.
    if (!reference || !_validator->Exists(reference->typeId)) continue;
    entries.push_back({_sorter->GetSortOrder(reference->typeId), MapSingle(reference)});
  }
  // Stability keeps input order among equal sort orders: A, B, C with orders 2, 1, 2 come out as
  // B, A, C.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  auto out = std::make_shared<std::vector<EntityReferenceViewModelPtr>>();
  out->reserve(entries.size());
  for (auto& entry : entries) out->push_back(std::move(entry.viewModel));
  return out;
}

UserEntityReferenceViewModelPtr UserEntityReferenceViewModelMapper::MapSingle(const UserEntityReferencePtr& reference) {
  if (!reference) return nullptr;
  auto viewModel = std::make_shared<UserEntityReferenceViewModel>();
  viewModel->id = reference->id;
  // The two-argument form is needed here: the one-argument form would show the entity's own
  // behaviour instead of the owned instance's. A null entity yields a view model that has an id
  // but no entity.
  viewModel->entity = _entityMapper->MapSingle(reference->entity, reference->behaviour);
  return viewModel;
}

UserEntityReferenceViewModelList UserEntityReferenceViewModelMapper::MapMany(const UserEntityReferenceList& references) {
  if (!references) return nullptr;
  auto out = std::make_shared<std::vector<UserEntityReferenceViewModelPtr>>();
  out->reserve(references->size());
  for (const auto& reference : *references) {
    // The null tests must come first, since the type id is read through both pointers. Owned
    // references without an entity are dropped here, although MapSingle would accept them.
    if (!reference || !reference->entity || !_validator->Exists(reference->entity->typeId)) continue;
    out->push_back(MapSingle(reference));
  }
  return out;
}

}  // namespace Orvex::Content
