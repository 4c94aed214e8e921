#pragma once
// The small views that product displays are assembled from (main thread; no presenters, configured
// by their owners or by bindings):
//
//   ProductPackView           a pack's tile with its "x{n}" badge, shown for more than one pack
//                             (never with _shouldShowAmount off)
//   ProductPackContainerView  binds a product and sets its pack tile's amount
//   ProductPackGroupView      a row of pack tiles: the products whose first entity is a pack, in
//                             order; the tiles past them hidden
//   ProductPromotionView      its button opens the promotion alert (table "Packs"): the window's
//                             UTC dates in the culture's month-and-day form; "Blue" opens the
//                             promotion's address in the system browser (https only) and dismisses
//   RewardViewList            a canvas group enabled exactly when a product is bound
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Shop {

class ProductPackView : public Orvex::UI::UIView, public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }
  void SetProduct(Orvex::Economy::ProductViewModelPtr value) { product = std::move(value); }
  void SetAmount(std::int64_t value);
  std::int64_t amount() const noexcept { return _amount; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _amountTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _amountContainerCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _informationButton;
  bool _shouldShowAmount = true;

  // The product shown (bindings set it directly).
  Orvex::Economy::ProductViewModelPtr product;

 protected:
  void Awake() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&ProductPackView::Constructor);
  }

 private:
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::int64_t _amount = 0;
};

class ProductPackContainerView : public Orvex::UI::UIView {
 public:
  void Configure(Orvex::Economy::ProductViewModelPtr model, std::int32_t amount);

  Engine::ComponentRef<ProductPackView> _productPackView;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _bindableView;
};

class ProductPackGroupView : public Orvex::UI::UIView {
 public:
  using PackAmount = std::pair<Orvex::Economy::ProductViewModelPtr, std::int32_t>;

  void Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& models);
  void Configure(const std::vector<PackAmount>& models);
  const std::vector<PackAmount>& packs() const noexcept { return _packs; }

  // ---- Editor data (_views and _bindableViews of one length) -----------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _canvas;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  std::vector<Engine::ComponentRef<ProductPackView>> _views;
  std::vector<Engine::ComponentRef<Orvex::Economy::ProductBindableView>> _bindableViews;

 protected:
  void Awake() override;

 private:
  std::vector<PackAmount> _packs;
};

class ProductPromotionView : public Orvex::UI::UIView, public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }
  void SetProduct(Orvex::Economy::ProductViewModelPtr value) { _product = std::move(value); }
  const Orvex::Economy::ProductViewModelPtr& product() const noexcept { return _product; }
  // The alert of the product's promotion; nothing without a product or its promotion metadata.
  void OpenAlert();

  Engine::ComponentRef<Orvex::UI::UIButton> _openAlertButton;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&ProductPromotionView::Constructor);
  }

 private:
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  Orvex::Economy::ProductViewModelPtr _product;
  Engine::Event<>::Token _clickToken = 0;
  Engine::ComponentRef<Orvex::UI::UIButton> _listenedButton;
};

class RewardViewList : public Orvex::UI::UIView {
 public:
  void Bind(const Orvex::Economy::ProductViewModelPtr& product);

  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace VNT::Shop
