#pragma once
// The instant-finish button of a running training slot. Of the designers' products (each granting a
// time-reduction consumable as its first entity, listed by increasing worth) it offers the first
// whose consumable covers the time the timer has left, titled with the price in `_currency`'s
// format, and moves to a cheaper product by itself once the remaining time has fallen to that
// product's worth. A tap runs the base button's currency check, then the owner's click action.
//
// Products without a consumable or a price are passed over; when none covers the remaining time the
// largest is offered. Main thread only.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Training {

class TimerItemBuyButton : public UI::BaseButton, public Orvex::Core::ITimestampTickListener {
 public:
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  struct PriceData {
    Orvex::Economy::ProductViewModelPtr product;
    Orvex::Economy::CurrencyViewModelPtr currency;
    std::int64_t priceId = 0;
  };
  using ProductConsumable = std::pair<Orvex::Economy::ProductViewModelPtr, Orvex::Content::ConsumableViewModelPtr>;

  void Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                   std::shared_ptr<Orvex::Content::IConsumableViewModelCollection> consumableViewModelCollection);

  // Chooses the product for the timer's time left and shows its price; an empty product list
  // changes nothing.
  void Configure(TimerViewModelPtr viewModel, std::function<void()> onCurrencyClick);
  void Tick(std::int64_t timestamp) override;
  // The moment the remaining time falls to the worth of the last product below it; never without one.
  std::int64_t GetNextReloadTimestamp(std::int32_t remainingTime, const std::vector<ProductConsumable>& pairs) const;

  const PriceData& currentPriceData() const noexcept { return _currentPriceData; }
  std::int64_t nextReloadTimestamp() const noexcept { return _nextReloadTimestamp; }
  const ProductConsumable& chosen() const noexcept { return _consumableViewModel; }

  // ---- Template data ----------------------------------------------------------------------------
  std::vector<Orvex::Economy::ProductIdentifier> _products;
  Orvex::Economy::CurrencyIdentifier _currency;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Orvex::Content::IConsumableViewModelCollection> _consumableViewModelCollection;
  std::vector<Orvex::Economy::ProductViewModelPtr> _cachedProducts;
  std::int64_t _nextReloadTimestamp = kNever;
  TimerViewModelPtr _viewModel;
  ProductConsumable _consumableViewModel;
  PriceData _currentPriceData;
};

}  // namespace VNT::Training
