#pragma once
// The generic views of entity references: one slot (EntityReferenceBindableView), a fixed row of
// slots (EntityReferencesBindableView) and an owned reference's view (UserEntityReferenceBindableView).
//
// A slot holds one kind view per entity kind; binding the slot hands the reference to each of them
// (IEntityBindableView, in array order) and each shows itself only for its own type. The row binds
// its slots in order and hides those left over.
//
// Main thread.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SharedCloneRemap.h"
#include "framework/content/presentation/entities/EntityBindingElements.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::Content {

// One slot.
//   Bind(reference)  through the base (stores it, reaches the slot's own bindings); none
//                    deactivates the slot's object and ends there; otherwise activates it, hands
//                    the reference to every entry of `_bindableViews` that is an
//                    IEntityBindableView (others skipped), then its behaviour (possibly none) to
//                    every BehaviourBindableView of `_behaviourBindableViews`, both in list order
class EntityReferenceBindableView : public Presentation::BaseBindableView<EntityReferenceViewModel> {
 public:
  using Presentation::BaseBindableView<EntityReferenceViewModel>::Bind;

  EntityReferenceBindableView() = default;
  // A copy made by Instantiate (a cell from its template) shows the reference in the copy's own
  // kind views, not the template's.
  EntityReferenceBindableView(const EntityReferenceBindableView& other)
      : Presentation::BaseBindableView<EntityReferenceViewModel>(other), _bindableViews(other._bindableViews),
        _behaviourBindableViews(other._behaviourBindableViews) {
    for (auto& view : _bindableViews) Engine::RepointSharedOnCopy(view);
    for (auto& view : _behaviourBindableViews) Engine::RepointSharedOnCopy(view);
  }

  std::vector<std::shared_ptr<UI::UIView>> _bindableViews;
  std::vector<std::shared_ptr<BehaviourBindableView>> _behaviourBindableViews;

  void Bind(std::shared_ptr<EntityReferenceViewModel> viewModel) override;
};

// A fixed row of slots.
//   Bind(viewModels)  remembers the array as `model`; with `_shouldGroupEntities`, the view models
//                     are grouped by `id` alone (not by type), groups in order of first
//                     occurrence, and each group's first view model gets the group's size written
//                     into its `amount` (the shared view model itself changes) and stands for it;
//                     slot i then binds element i, or none (it hides) past the end. Elements
//                     beyond the slots are not shown. A none array binds none into every slot;
//                     empty elements are passed over by the grouping.
class EntityReferencesBindableView : public Engine::Component {
 public:
  EntityReferencesBindableView() = default;
  // A copy made by Instantiate binds the copy's own slots.
  EntityReferencesBindableView(const EntityReferencesBindableView& other)
      : Engine::Component(other), _bindableViews(other._bindableViews), _shouldGroupEntities(other._shouldGroupEntities),
        model(other.model) {
    for (auto& slot : _bindableViews) Engine::RepointSharedOnCopy(slot);
  }

  std::vector<std::shared_ptr<EntityReferenceBindableView>> _bindableViews;
  bool _shouldGroupEntities = false;
  // The array last bound.
  EntityReferenceViewModelList model;

  void Bind(EntityReferenceViewModelList viewModels);
};

// An owned reference: binds through the base, then its `entity` into `_entityReferenceBindableView`
// (none when there is no view model, so an unbound owned view hides its slot).
class UserEntityReferenceBindableView : public Presentation::BaseBindableView<UserEntityReferenceViewModel> {
 public:
  using Presentation::BaseBindableView<UserEntityReferenceViewModel>::Bind;

  std::shared_ptr<EntityReferenceBindableView> _entityReferenceBindableView;

  void Bind(std::shared_ptr<UserEntityReferenceViewModel> viewModel) override;
};

class UserEntityReferenceCanvasGroupBindingWrapper
    : public Presentation::CanvasGroupBindingWrapper<UserEntityReferenceViewModel> {};

}  // namespace Orvex::Content
