/*
 * Binds products to store cells, plays the cells' appear and disappear sequences, and lets a
 * section container drive its visible cells. Both animation directions go through Run, which keeps
 * the sequence it generated last. The container picks cells by position for animation but by
 * product id for updates.
 */
#include "framework/economy/presentation/StoreProductViews.h"

#include "engine/base/Exceptions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::Economy {

void StoreProductView::Awake() {
  UI::BaseComponent::Awake();
  if (auto* root = _rootCanvasGroup.get()) UI::CanvasGroupExtensions::DisableCanvasGroup(*root, false);
}

void StoreProductView::Bind(ProductViewModelPtr viewModel, OrvexProductPurchaseActionsView::VirtualPurchaseCallback onVirtualPurchase,
                            OrvexProductPurchaseActionsView::InAppPurchaseCallback onInAppPurchase) {
  if (_bindableView) _bindableView->Bind(viewModel);
  if (auto* actions = actionsView.get()) actions->Bind(viewModel, std::move(onVirtualPurchase), std::move(onInAppPurchase));
}

void StoreProductView::UpdateProduct(ProductViewModelPtr viewModel) {
  if (_bindableView) _bindableView->Bind(std::move(viewModel));
}

void StoreProductView::Run(Engine::AnimationSequenceController* controller, bool animated, float delay) {
  // Without a controller nothing plays, and _lastSequence still holds the sequence of an earlier
  // run.
  if (!controller) return;
  _lastSequence = controller->GenerateSequence();
  _lastSequence.SetDelay(delay);
  _lastSequence.Play();
  if (animated) _lastSequence.Complete();
}

void StoreProductView::Appear(bool animated, float delay) { Run(_appearSequence.get(), animated, delay); }
void StoreProductView::Disappear(bool animated, float delay) { Run(_disappearSequence.get(), animated, delay); }

void BaseStoreContainerView::Appear(bool animated, float delay) {
  // An empty slot still uses up its index: with a delay of 0.2, the cell at index 2 starts at 0.3
  // even if slot 1 is empty.
  for (std::size_t i = 0; i < _visibleCells.size(); ++i)
    if (_visibleCells[i]) _visibleCells[i]->Appear(animated, delay + kAppearStagger * static_cast<float>(i));
}

// A negative index becomes a huge size_t, so at() throws std::out_of_range for it as for an index
// past the end.
void BaseStoreContainerView::Appear(std::int32_t index, bool animated) { _visibleCells.at(static_cast<std::size_t>(index))->Appear(animated, 0); }
void BaseStoreContainerView::Disappear(std::int32_t index, bool animated) {
  _visibleCells.at(static_cast<std::size_t>(index))->Disappear(animated, 0);
}

void BaseStoreContainerView::UpdateProduct(ProductViewModelPtr product) {
  for (const auto& cell : _visibleCells) {
    if (!cell) continue;
    const ProductViewModelPtr shown = cell->product();
    // Matching by id lets a newly built view model replace the one shown.
    if (shown && product && shown->id == product->id) {
      cell->UpdateProduct(product);
      return;
    }
  }
  // A null product matches no cell, so it ends here too, reported as id 0.
  throw Engine::InvalidOperationException("No visible cell shows product " + std::to_string(product ? product->id : 0) + ".");
}

}  // namespace Orvex::Economy
