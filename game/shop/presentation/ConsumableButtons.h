#pragma once
// The consumable buttons other screens place.
//
// BaseConsumableApplyButton applies an owned consumable of `consumableIdentifier` (the owner runs
// the apply on click). From start to destruction it is bound to its IConsumablePresenter, which
// counts the owned units (and reloads on created or deleted units of that base). A count of at
// least one makes it interactable only when it is interactable already or applicable
// (SetApplicability only records the flag); no units, no data or a failure switch it off. A failed
// load tells the button nothing, so it keeps what it had.
//
// BaseConsumableBuyButton: a currency button whose currency `_currency` is set in the editor; its
// owner gives price and click action through ConfigureAsCurrency.
//
// Its rewarded-video twin is ShopButtons.h's BaseVideoButton. Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/shop/presentation/ConsumablePresenter.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop {

class BaseConsumableApplyButton : public UI::BaseButton, public IConsumableView {
 public:
  void Constructor(std::shared_ptr<IConsumablePresenter> presenter) { _presenter = std::move(presenter); }
  void SetApplicability(bool value) { _isApplicable = value; }
  bool isApplicable() const noexcept { return _isApplicable; }

  void DidLoadItems(std::int32_t count) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Content::ConsumableIdentifier consumableIdentifier;

 protected:
  void Start() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    BaseButton::CollectInjectionMethods(methods);
    methods.Add(&BaseConsumableApplyButton::Constructor);
  }

 private:
  std::shared_ptr<IConsumablePresenter> _presenter;
  bool _isApplicable = true;
};

class BaseConsumableBuyButton : public UI::BaseButton {
 public:
  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Economy::CurrencyIdentifier _currency;

 protected:
  void Awake() override;
};

}  // namespace VNT::Shop
