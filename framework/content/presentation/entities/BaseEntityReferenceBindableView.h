#pragma once
// BaseEntityReferenceBindableView<TBindable, TViewModelCollection>: one kind's view inside an entity
// slot (a pack view, a coin-stack view, ...). The slot hands every kind view the same reference;
// each shows itself only for references of its own entity type.
//
//   Bind(reference)  none, or another type than `_bindableType`: the canvas group goes to alpha 0
//                    with raycasts and interactivity off, and the view keeps its previous model.
//                    Its type: alpha 1, input on; the kind's view model for the reference's
//                    content id (the collection's fallback for an id it does not hold) is bound
//                    through the base; then (amount, view model) reaches every binding component
//                    that is amount-aware (IEntityAmountBindable<TBindable>), in list order
//   Bind(id)         binds the kind's view model for a content id; the canvas group is untouched
//
// `_viewModelCollection` arrives by injection when the view wakes (the kind's registered collection
// interface); without one, nothing is looked up and none is bound. Main thread.
#include <cstdint>
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "framework/content/presentation/entities/EntityBindingElements.h"

namespace Orvex::Content {

// The one entity type a kind view shows.
struct EntityType {
  std::int32_t typeId = 0;
};

template <Presentation::Bindable TBindable, class TViewModelCollection>
class BaseEntityReferenceBindableView : public Presentation::BaseBindableView<TBindable>, public IEntityBindableView {
 public:
  using Presentation::BaseBindableView<TBindable>::Bind;

  std::shared_ptr<Engine::CanvasGroup> _canvasGroup;
  EntityType _bindableType;
  std::shared_ptr<TViewModelCollection> _viewModelCollection;

  void Constructor(std::shared_ptr<TViewModelCollection> viewModelCollection) {
    _viewModelCollection = std::move(viewModelCollection);
  }

  void Bind(std::shared_ptr<EntityReferenceViewModel> reference) override {
    if (!reference || reference->typeId != _bindableType.typeId) {
      SetShown(false);
      return;
    }
    SetShown(true);
    auto viewModel = Lookup(reference->id);
    this->Bind(viewModel);
    for (const auto& binding : this->_bindings)
      if (auto* amountAware = dynamic_cast<IEntityAmountBindable<TBindable>*>(binding.get()))
        amountAware->Bind(reference->amount, viewModel);
  }

  void Bind(std::int64_t id) { this->Bind(Lookup(id)); }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Presentation::BaseBindableView<TBindable>::CollectInjectionMethods(methods);
    methods.Add(&BaseEntityReferenceBindableView::Constructor);
  }

 private:
  std::shared_ptr<TBindable> Lookup(std::int64_t id) const {
    return _viewModelCollection ? _viewModelCollection->GetByIdentifier(id) : nullptr;
  }
  void SetShown(bool shown) {
    if (Engine::IsNullOrDestroyed(_canvasGroup)) return;
    _canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    _canvasGroup->SetBlocksRaycasts(shown);
    _canvasGroup->SetInteractable(shown);
  }
};

}  // namespace Orvex::Content
