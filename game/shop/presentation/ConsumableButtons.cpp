/*
 * Switches the apply button on or off by the owned count its presenter reports, and sets up the
 * buy button for currency validation when it wakes.
 */
#include "game/shop/presentation/ConsumableButtons.h"

namespace VNT::Shop {

void BaseConsumableApplyButton::Start() {
  BaseButton::Start();
  if (!_presenter) return;
  _presenter->Bind(SharedAs<BaseConsumableApplyButton>());
  _presenter->LoadDataAsync({consumableIdentifier.identifier}).Forget();
}

void BaseConsumableApplyButton::OnDestroy() {
  BaseButton::OnDestroy();
  if (_presenter) _presenter->Unbind();
}

void BaseConsumableApplyButton::DidLoadItems(std::int32_t count) {
  // After a count of 0 has switched the button off, a later count of 2 switches it on again only
  // if _isApplicable is set.
  SetInteractable(count >= 1 && (interactable() || _isApplicable));
}

void BaseConsumableApplyButton::DidLoadNoData() { SetInteractable(false); }

void BaseConsumableApplyButton::DidFailToLoadData() { SetInteractable(false); }

void BaseConsumableBuyButton::Awake() {
  BaseButton::Awake();
  _validation = OnClickValidation::Currency;
  _currencyId = _currency.identifier;
}

}  // namespace VNT::Shop
