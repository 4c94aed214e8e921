#include "game/shop/presentation/ConsumableButtons.h"

#include "engine/async/WeakGuard.h"

namespace VNT::Shop {

void BaseConsumableApplyButton::Start() {
  BaseButton::Start();
  LoadOwnedCountAsync().Forget();
}

Engine::Task<void> BaseConsumableApplyButton::LoadOwnedCountAsync() {
  Refresh();
  if (!_consumableGetAllAction) co_return;
  Engine::WeakGuard guard(this);
  auto owned = co_await _consumableGetAllAction->ProcessAsync();
  auto self = guard.Lock();
  if (!self) co_return;
  std::int32_t count = 0;
  if (owned)
    for (const auto& unit : *owned)
      if (unit && unit->baseId == consumableIdentifier.identifier) ++count;
  _ownedCount = count;
  Refresh();
}

void BaseConsumableApplyButton::OnMessage(const Orvex::Content::UserConsumableCreatedMessage& message) {
  if (!message.consumable || message.consumable->baseId != consumableIdentifier.identifier) return;
  ++_ownedCount;
  Refresh();
}

void BaseConsumableApplyButton::OnMessage(const Orvex::Content::UserConsumableDeletedMessage& message) {
  if (!message.consumable || message.consumable->baseId != consumableIdentifier.identifier) return;
  if (_ownedCount > 0) --_ownedCount;
  Refresh();
}

void BaseConsumableApplyButton::SetApplicability(bool value) {
  _isApplicable = value;
  Refresh();
}

void BaseConsumableApplyButton::Refresh() { SetInteractable(_ownedCount > 0 && _isApplicable); }

}  // namespace VNT::Shop
