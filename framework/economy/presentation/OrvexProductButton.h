#pragma once
// The framework's purchase button for one product in one currency. It shows the price (or the
// watch-video title of a video currency), follows the player's balance of that currency and, on a
// tap, decides; it never buys anything itself:
//
//   balance < price, purchasable currency  → NotEnoughCurrencyMessage (a shop may offer more)
//   balance < price, otherwise             → a Low toast (id: the button object's instance id) saying
//                                            how much is missing, or when the currency refills next
//   enough, confirmation required          → a Low alert (title, price text at 36, DarkBlue "Cancel",
//                                            Green price button); the purchase event follows the
//                                            alert's dismissal, never a cancel
//   enough                                 → onBuyProduct(product view model, price id)
//
// The price is the product's first price in the button's currency. A video currency's button is
// interactable exactly while its balance is above 0 (balance updates change that, never the
// title). The inactive-button toast explains a non-refilling currency with `_notEnoughLocalizedString`
// and a refilling one with the currency's refill text and the countdown, built when the toast shows.
//
// Without a session balance of the currency, a price in it or the product, the button is made
// inactive and the situation logged; a tap then publishes nothing.
//
// Wakes (injection: `Constructor`), listens to its own tap, and configures itself when its currency
// id is above 0: listener of its currency's balance and refills, balance state, title. SetProduct
// rebinds; destruction unregisters. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/ui/buttons/OrvexButton.h"
#include "framework/ui/buttons/OrvexButtonNonInteractableToastPublisher.h"

namespace Orvex::Economy {

// A shortfall of a purchasable currency; no listener in the framework. Compares by the two ids.
struct NotEnoughCurrencyMessage : Core::IMessage {
  CurrencyIdentifier currency;
  ProductIdentifier product;
  bool operator==(const NotEnoughCurrencyMessage& other) const {
    return currency.identifier == other.currency.identifier && product.identifier == other.product.identifier;
  }
};

// The refill countdown argument: the clock sprite and the span as "hh\:mm\:ss" (whole days not shown).
std::string ReplenishmentCountdownText(std::int64_t secondsUntilReplenishment);

class OrvexProductButton : public UI::OrvexButton,
                           public Core::IInjectable,
                           public IBalanceUpdateListener,
                           public IBalanceReplenishmentUpdateListener {
 public:
  using ProductPurchase = std::pair<ProductViewModelPtr, std::int64_t>;  // (product, price id)
  using ProductPurchaseEvent = Engine::Event<ProductPurchase>;

  // The session's IServerDateTime joins the two documented collaborators: the refill countdown
  // reads the server clock.
  void Constructor(std::shared_ptr<IUserBalances> userBalances, std::shared_ptr<Core::IMessageBus> messageBus,
                   std::shared_ptr<Core::IServerDateTime> serverDateTime);

  void SetProduct(std::int64_t productId, std::int64_t currencyId);
  void OnUpdated(const BalanceViewModelPtr& balance, std::int64_t amount) override;
  void OnUpdated(const BalanceViewModelPtr& balance) override;

  // ---- Editor data ----------------------------------------------------------------------------
  ProductIdentifier product;
  Engine::ComponentRef<UI::OrvexButtonNonInteractableToastPublisher> nonInteractableToastPublisher;
  CurrencyIdentifier currency;  // 0: not configured yet
  Engine::LocalizedString _notEnoughLocalizedString;
  bool _hasCustomTitleFormat = false;
  Engine::LocalizedString _titleFormatLocalizedString;
  ProductPurchaseEvent onBuyProduct;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  struct Priced {
    ProductViewModelPtr product;
    CurrencyViewModelPtr currency;
    BalanceViewModelPtr balance;
    const ProductViewModel::PriceViewModel* price = nullptr;
  };
  // What a tap and the title need, or none (logged) when something is missing.
  std::optional<Priced> Resolve(const char* purpose);
  void Configure();
  void Unregister();
  void ApplyBalanceState(const BalanceViewModelPtr& balance);
  void SetTitleFromPrice();
  void OnClick();
  std::string ToastId() const;
  std::shared_ptr<IBalanceUpdateListener> AsBalanceListener();
  std::shared_ptr<IBalanceReplenishmentUpdateListener> AsReplenishmentListener();

  std::shared_ptr<IUserBalances> _userBalances;
  std::shared_ptr<Core::IMessageBus> _messageBus;
  std::shared_ptr<Core::IServerDateTime> _serverDateTime;
  std::int64_t _registeredCurrencyId = 0;  // the currency whose listeners hold the button; 0: none
};

}  // namespace Orvex::Economy
