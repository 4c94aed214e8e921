/*
 * Passes the first product of a list to the views wired in the template; an empty list binds null,
 * and a reference that resolves to nothing is skipped.
 */
#include "game/shop/presentation/ProductViews.h"

#include <string>

namespace VNT::Shop {

void ProductEntityTypeView::Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) {
  if (auto* bindable = _bindableView.get()) bindable->Bind(First(products));
}

void ProductItemLogoView::Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) {
  if (auto* bindable = _bindableView.get()) bindable->Bind(First(products));
}

void ProductItemDefaultView::Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) {
  if (auto* bindable = _bindableView.get()) bindable->Bind(First(products));
  // Counts the whole list, not only the bound product; an empty list writes "0".
  if (auto* text = _amountTextView.get()) text->SetText(std::to_string(products.size()));
}

void ProductBundleView::Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) {
  const auto first = First(products);
  if (auto* bindable = _bindableView.get()) bindable->Bind(first);
  // Each entity list gets the same first product; later products in the list are ignored.
  for (const auto& entity : _entities)
    if (auto* list = entity.get()) list->Bind(first);
}

}  // namespace VNT::Shop
