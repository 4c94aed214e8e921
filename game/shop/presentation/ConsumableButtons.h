#pragma once
// The shop's refill button that other screens place (least form): BaseConsumableApplyButton
// applies an owned consumable of `consumableIdentifier`. It counts the owned units when it starts
// (and follows the created and deleted messages); it is interactable while at least one is owned
// and it is applicable (SetApplicability). Its rewarded-video twin is ShopButtons.h's
// BaseVideoButton.
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/consumables/Consumable.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop {

class BaseConsumableApplyButton : public UI::BaseButton,
                                  public Orvex::Core::ISubscriber<Orvex::Content::UserConsumableCreatedMessage>,
                                  public Orvex::Core::ISubscriber<Orvex::Content::UserConsumableDeletedMessage> {
 public:
  void Constructor(std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> consumableGetAllAction) {
    _consumableGetAllAction = std::move(consumableGetAllAction);
  }
  void SetApplicability(bool value);
  bool isApplicable() const noexcept { return _isApplicable; }
  std::int32_t ownedCount() const noexcept { return _ownedCount; }
  // Counts the owned units anew.
  Engine::Task<void> LoadOwnedCountAsync();

  void OnMessage(const Orvex::Content::UserConsumableCreatedMessage& message) override;
  void OnMessage(const Orvex::Content::UserConsumableDeletedMessage& message) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Content::ConsumableIdentifier consumableIdentifier;

 protected:
  void Start() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    BaseButton::CollectInjectionMethods(methods);
    methods.Add(&BaseConsumableApplyButton::Constructor);
  }

 private:
  void Refresh();

  std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> _consumableGetAllAction;
  std::int32_t _ownedCount = 0;
  bool _isApplicable = true;
};

}  // namespace VNT::Shop
