/*
 * Passes a model on to the nested views that show its parts, around the framework's own bind. A
 * null balance still reaches the currency view as null, while a null product returns early and
 * leaves what was shown.
 */
#include "framework/economy/presentation/EconomyBindableViews.h"

#include "engine/core/Object.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"  // compiled once here

namespace Orvex::Economy {

void BalanceBindableView::Bind(std::shared_ptr<BalanceViewModel> balance) {
  BaseBindableView::Bind(balance);
  if (_currencyBindableView) _currencyBindableView->Bind(balance ? balance->currency : nullptr);
}

void ProductBindableView::Bind(std::shared_ptr<ProductViewModel> product) {
  if (!product) return;
  if (_entityReferencesBindableView) _entityReferencesBindableView->Bind(product->entities);
  BaseBindableView::Bind(product);
  // The nested view is a ProductBindableView too, so its Bind repeats these steps for the main
  // product.
  if (_canVisualizeVariants && product->main && _originalBindableView) _originalBindableView->Bind(product->main);
}

void StoreDefinitionBindableView::Bind(std::shared_ptr<StoreDefinition> definition) {
  BaseBindableView::Bind(definition);
  if (definition && definition->hasPrimaryCurrency && _currencyBindableView)
    _currencyBindableView->Bind(definition->currency.GetData());
}

}  // namespace Orvex::Economy
