/*
 * Keeps a purchase button in step with a running timer. Awake resolves the products and subscribes
 * to the ticker that Constructor stored, so injection has to come first. Configure pairs the
 * products with their consumables, chooses by the time left and writes the price. Tick repeats
 * Configure with the same timer and click action once the reload moment has come.
 */
#include "game/training/presentation/TimerItemBuyButton.h"

#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"

namespace VNT::Training {

void TimerItemBuyButton::Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                                     std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                     std::shared_ptr<Orvex::Content::IConsumableViewModelCollection> consumableViewModelCollection) {
  _timestampTicker = std::move(timestampTicker);
  _serverDateTime = std::move(serverDateTime);
  _consumableViewModelCollection = std::move(consumableViewModelCollection);
}

void TimerItemBuyButton::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseButton::CollectInjectionMethods(methods);
  methods.Add(&TimerItemBuyButton::Constructor);
}

void TimerItemBuyButton::Awake() {
  BaseButton::Awake();
  _currencyId = _currency.identifier;
  _validation = OnClickValidation::Currency;
  _cachedProducts.clear();
  // Resolved once, here. Configure works from this cache, so before Awake it finds no pairs and
  // changes nothing.
  for (const auto& product : _products) _cachedProducts.push_back(product.GetData());
  if (_timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, SharedAs<TimerItemBuyButton>());
}

void TimerItemBuyButton::OnDestroy() {
  BaseButton::OnDestroy();
  if (_timestampTicker) _timestampTicker->RemoveListener(SharedAs<TimerItemBuyButton>());
}

namespace {
bool HasPrice(const Orvex::Economy::ProductViewModelPtr& product) {
  return product && product->prices && !product->prices->empty();
}
}  // namespace

void TimerItemBuyButton::Configure(TimerViewModelPtr viewModel, std::function<void()> onCurrencyClick) {
  if (_products.empty()) return;

  // A product without a price or a consumable could be neither shown nor bought: pass it over.
  std::vector<ProductConsumable> pairs;
  for (const auto& product : _cachedProducts) {
    if (!HasPrice(product) || !product->entities || product->entities->empty() || !product->entities->front()) continue;
    // The first entity alone decides what a product is worth; further entities are not looked at.
    auto consumable = _consumableViewModelCollection
                          ? _consumableViewModelCollection->GetByIdentifier(product->entities->front()->id)
                          : nullptr;
    if (consumable) pairs.emplace_back(product, std::move(consumable));
  }
  // Nothing to offer: left as it was, as with no products.
  if (pairs.empty() || !viewModel) return;
  // Tick passes the stored timer and click action back in. Both parameters are taken by value, so
  // the moves here empty copies, not the stored ones.
  _viewModel = std::move(viewModel);

  const std::int64_t now = _serverDateTime ? _serverDateTime->GetCurrentTimestamp() : 0;
  const std::int32_t remaining = _viewModel->GetTimeRemainingInSeconds(now);
  _nextReloadTimestamp = GetNextReloadTimestamp(remaining, pairs);

  // None covering the time left: the largest shortens it the most.
  _consumableViewModel = pairs.back();
  // The pairs keep the designers' rising order, so the first that covers the time is also the
  // smallest that does. With worths of 300, 900 and 3600 and 1000 s left, 3600 is chosen; at
  // exactly 900 s left, 900 is enough.
  for (const auto& pair : pairs) {
    if (pair.second->value >= remaining) {
      _consumableViewModel = pair;
      break;
    }
  }

  const auto& product = _consumableViewModel.first;
  // HasPrice let through products with at least one price, so front() is valid here.
  const auto& price = product->prices->front();
  _currentPriceData = {product, _currency.GetData(), price.id};
  // The title is the currency's own format of the amount, not the button's title format.
  ConfigureAsCurrency(_currency.identifier, price.amount, std::move(onCurrencyClick), false);
  const auto currency = _currentPriceData.currency;
  const std::string format = currency && currency->definition ? currency->definition->format : std::string("{0}");
  SetTitle(Engine::SmartFormat(format, {Engine::FormatArg(std::int64_t{price.amount})}, nullptr, Engine::Culture::Current()));
}

void TimerItemBuyButton::Tick(std::int64_t timestamp) {
  if (timestamp >= _nextReloadTimestamp) Configure(_viewModel, _onCurrencyClick);
}

std::int64_t TimerItemBuyButton::GetNextReloadTimestamp(std::int32_t remainingTime,
                                                        const std::vector<ProductConsumable>& pairs) const {
  const ProductConsumable* below = nullptr;
  // There is no early exit: the last smaller worth is kept, which is the nearest one below in a
  // rising list. With 1000 s left and worths of 300, 900 and 3600 that is 900, so the reload comes
  // 100 s from now, when Configure's `>=` first accepts 900. With 300 s or less left none is
  // smaller.
  for (const auto& pair : pairs)
    if (pair.second && pair.second->value < remainingTime) below = &pair;
  if (!below) return kNever;
  const std::int64_t now = _serverDateTime ? _serverDateTime->GetCurrentTimestamp() : 0;
  return now + (std::int64_t{remainingTime} - below->second->value);
}

}  // namespace VNT::Training
