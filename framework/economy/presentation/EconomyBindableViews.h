#pragma once
// The bindable views through which a screen shows a currency, a balance, a product or a store
// definition. Each binds through the framework (its binding components in order), then:
//
//   BalanceBindableView         its currency view binds the balance's currency (none for none)
//   ProductBindableView         none: nothing; else the grants view binds `entities` first, then
//                               the framework's bind, then (with `_canVisualizeVariants` and a
//                               main product) `_originalBindableView` binds the main product
//   StoreDefinitionBindableView with `hasPrimaryCurrency`, its currency view binds that currency
// Main thread.
#include <memory>

#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "engine/core/SharedCloneRemap.h"

namespace Orvex::Economy {

class CurrencyBindableView : public Presentation::BaseBindableView<CurrencyViewModel> {};

class BalanceBindableView : public Presentation::BaseBindableView<BalanceViewModel> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<BalanceViewModel> balance) override;
  std::shared_ptr<CurrencyBindableView> _currencyBindableView;
};

class ProductBindableView : public Presentation::BaseBindableView<ProductViewModel> {
 public:
  using BaseBindableView::Bind;
  ProductBindableView() = default;
  // A copy made by Instantiate (a cell from its template) shows the entities and the main product
  // in the copy's own views.
  ProductBindableView(const ProductBindableView& other)
      : BaseBindableView(other), _entityReferencesBindableView(other._entityReferencesBindableView),
        _canVisualizeVariants(other._canVisualizeVariants), _originalBindableView(other._originalBindableView) {
    Engine::RepointSharedOnCopy(_entityReferencesBindableView);
    Engine::RepointSharedOnCopy(_originalBindableView);
  }
  void Bind(std::shared_ptr<ProductViewModel> product) override;
  std::shared_ptr<Content::EntityReferencesBindableView> _entityReferencesBindableView;
  bool _canVisualizeVariants = false;
  std::shared_ptr<ProductBindableView> _originalBindableView;
};

class StoreDefinitionBindableView : public Presentation::BaseBindableView<StoreDefinition> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<StoreDefinition> definition) override;
  std::shared_ptr<CurrencyBindableView> _currencyBindableView;
};

}  // namespace Orvex::Economy
