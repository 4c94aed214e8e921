#pragma once
// The store's product cell and the abstract container of one store section.
//
//   StoreProductView::Appear(animated, delay)   builds the appear sequence, delays its start by
//       `delay` seconds and plays it; with `animated` the sequence is then completed at once (its
//       end state applied), without it plays over its duration. Disappear likewise.
//   BaseStoreContainerView::Appear(animated, delay)   every visible cell, in order, with
//       delay + 0.05 s × its index.
//
// A cell hides its root canvas group at once when it wakes. The container's layout operations are
// abstract: this framework has no container of its own. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/economy/presentation/OrvexProductPurchaseActionsView.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/ui/components/BaseComponent.h"

namespace Orvex::Economy {

class StoreProductView : public UI::BaseComponent {
 public:
  ProductViewModelPtr product() const { return _bindableView ? _bindableView->model : nullptr; }
  void Bind(ProductViewModelPtr viewModel, OrvexProductPurchaseActionsView::VirtualPurchaseCallback onVirtualPurchase,
            OrvexProductPurchaseActionsView::InAppPurchaseCallback onInAppPurchase);
  // Binds the product again; the purchase buttons are left as they are.
  void UpdateProduct(ProductViewModelPtr viewModel);
  void Appear(bool animated, float delay);
  void Disappear(bool animated, float delay);
  // The sequence the latest Appear or Disappear played (none before).
  const Engine::Sequence& lastSequence() const { return _lastSequence; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<ProductBindableView> _bindableView;
  Engine::ComponentRef<OrvexProductPurchaseActionsView> actionsView;
  float desiredAspectRatioBasedOnHeight = 0.6f;
  Engine::ComponentRef<Engine::LayoutElement> layoutElement;
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Engine::AnimationSequenceController> _appearSequence;
  Engine::ComponentRef<Engine::AnimationSequenceController> _disappearSequence;

 protected:
  void Awake() override;

 private:
  void Run(Engine::AnimationSequenceController* controller, bool animated, float delay);
  Engine::Sequence _lastSequence;
};

class BaseStoreContainerView : public UI::BaseComponent {
 public:
  static constexpr float kAppearStagger = 0.05f;

  virtual void InitializeSection(StoreSectionDefinitionPtr section, Engine::LayoutGroup* parentLayoutGroup) = 0;
  virtual void AddProduct(std::int32_t index, std::int32_t order, ProductViewModelPtr product,
                          OrvexProductPurchaseActionsView::VirtualPurchaseCallback onVirtualPurchase,
                          OrvexProductPurchaseActionsView::InAppPurchaseCallback onInAppPurchase) = 0;
  virtual void RemoveProduct(ProductViewModelPtr product) = 0;
  virtual void SetIndicatorsEnabled(bool isEnabled) = 0;
  virtual void CalculateLayoutConstraints() = 0;
  virtual bool IsScrollTarget(std::int64_t identifier) = 0;
  // The first visible cell showing a product of that id binds it; InvalidOperationException when none does.
  virtual void UpdateProduct(ProductViewModelPtr product);

  void Appear(bool animated, float delay);
  void Appear(std::int32_t index, bool animated);
  void Disappear(std::int32_t index, bool animated);

 protected:
  std::vector<std::shared_ptr<StoreProductView>> _visibleCells;
  Engine::ComponentRef<Engine::LayoutGroup> _parentLayoutGroup;
};

}  // namespace Orvex::Economy
