#pragma once
// The shop's buttons that other screens place.
//
// ProductButton: a BaseButton fixed in the template to one product and one currency. When it wakes
// it becomes a currency button over the product's first price in that currency (the title is the
// price in the currency's format); a tap that passes the spend check raises
// onCurrencyClick(product id, price id), and the owner runs the purchase. A product that does not
// resolve, or has no price in the currency, is logged and leaves the button unconfigured.
//
// BaseVideoButton: a BaseButton for a product paid with a refilling video-ticket currency. It is
// interactable only while the ticket balance is above 0 (and no VideoAdUnavailableMessage came since
// the last balance update); tapped otherwise it explains why: the time to the next refill, computed
// at the tap, or that no video is available. `currentPriceData` (product, currency, price id) is what
// the owner's ad-priced purchase uses. With `_isTimerReduction` the title shows the minutes the
// product's consumable saves ("-30M" in the currency's number format). A product or currency that
// does not resolve leaves the button unconfigured and `interactable` writes through unchanged; a
// product without a price in the currency, or a timer reduction without entities, is logged and
// leaves it unconfigured too. The balances, time texts and consumables are looked up when the
// button wakes; the balance rule treats missing balances as none.
//
// BaseVideoButtonRemoteConfigComponent: points its button at the product whose id is the remote
// variable `_remoteConfigKey` (a 32-bit integer) when it starts.
//
// Main thread only.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/ui/time/ITimeTextFormatter.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop {

class ProductButton : public UI::BaseButton {
 public:
  // ---- Template data --------------------------------------------------------------------------
  Orvex::Economy::ProductIdentifier _product;
  Orvex::Economy::CurrencyIdentifier _currency;

  Engine::Event<std::int64_t, std::int64_t> onCurrencyClick;  // (product id, price id)

 protected:
  void Awake() override;
};

class BaseVideoButton : public UI::BaseButton,
                        public Orvex::Core::ISubscriber<Orvex::Ads::VideoAdUnavailableMessage>,
                        public Orvex::Economy::IBalanceUpdateListener,
                        public Orvex::Economy::IBalanceReplenishmentUpdateListener {
 public:
  struct PriceData {
    Orvex::Economy::ProductViewModelPtr product;
    Orvex::Economy::CurrencyViewModelPtr currency;
    std::int64_t priceId = 0;
  };
  PriceData currentPriceData;

  // ---- Template data --------------------------------------------------------------------------
  Orvex::Economy::ProductIdentifier _product;
  Orvex::Economy::CurrencyIdentifier _currency;
  Engine::LocalizedString _cappedToastLocalization;
  Engine::LocalizedString _noVideoAvailableToastLocalization;
  bool _isTimerReduction = true;

  // Points the button at another ad-priced product and configures it.
  void SetProduct(const Orvex::Economy::ProductViewModelPtr& product);
  // Writes through the balance rule: true only with a ticket balance above 0.
  void SetInteractable(bool value) override;

  void OnMessage(const Orvex::Ads::VideoAdUnavailableMessage& message) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t amount) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Configure();
  void ApplyBalance(const Orvex::Economy::BalanceViewModelPtr& balance);
  bool GetInteractableBasedOnBalance(bool requested) const;
  Engine::Task<void> DisableAtEndOfFrameAsync();

  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  std::shared_ptr<Orvex::UI::ITimeTextFormatter> _timeTextFormatter;
  std::shared_ptr<Orvex::Content::IConsumableViewModelCollection> _consumableViewModelCollection;
  std::int64_t _listenedCurrency = 0;
  bool _listening = false;
};

class BaseVideoButtonRemoteConfigComponent : public Engine::Component {
 public:
  BaseVideoButton* _button = nullptr;
  std::string _remoteConfigKey;

 protected:
  void Start() override;
};

}  // namespace VNT::Shop
