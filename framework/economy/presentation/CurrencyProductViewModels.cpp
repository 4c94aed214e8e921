/*
 * Turns currencies and products into view models and refills the two keyed collections with them.
 * Each Refill clears its collection, awaits its lists, maps on a worker and returns to the main
 * thread before a mapping failure is thrown. Product mapping looks up the currency of each price
 * in the currency collection, so currencies have to be refilled before products. The comparisons
 * and price lookups then work on the finished view models.
 */
#include "framework/economy/presentation/CurrencyProductViewModels.h"

#include <exception>
#include <string>

#include "engine/async/MainThread.h"
#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"

namespace Orvex::Economy {

namespace {
// Nested view models compare by value; none equals none only.
template <class T>
bool SameValue(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  // Covers the same object and two nulls; after this, a single null makes the next test false
  // before either pointer is dereferenced.
  if (a == b) return true;
  return a && b && *a == *b;
}
}  // namespace

bool CurrencyViewModel::operator==(const CurrencyViewModel& other) const {
  return id == other.id && tags == other.tags && settings == other.settings && definition == other.definition;
}

bool ProductViewModel::PriceViewModel::operator==(const PriceViewModel& other) const {
  return id == other.id && amount == other.amount && SameValue(currency, other.currency);
}

bool ProductViewModel::ProductSettingsViewModel::IsActive(const Core::IServerDateTime& serverDateTime) const {
  if (!hasSchedule()) return true;
  if (startSchedule.empty() || endSchedule.empty()) return true;
  return serverDateTime.IsScheduleActive(startSchedule, endSchedule, 0);
}

// Returns a reference into the price list, valid only while that list lives and is not modified. A
// null list goes straight to the throw.
const ProductViewModel::PriceViewModel& ProductViewModel::GetPriceById(std::int64_t priceId) const {
  if (prices)
    for (const auto& price : *prices)
      if (price.id == priceId) return price;
  throw Engine::InvalidOperationException("Product " + std::to_string(id) + " has no price " + std::to_string(priceId) + ".");
}

// Matches the id of the currency, not of the price: a price with id 7 in currency 3 is found here
// with 3 and by GetPriceById with 7.
const ProductViewModel::PriceViewModel& ProductViewModel::GetPriceByCurrency(std::int64_t currencyId) const {
  if (prices)
    for (const auto& price : *prices)
      if (price.currency && price.currency->id == currencyId) return price;
  throw Engine::InvalidOperationException("Product " + std::to_string(id) + " has no price in currency " +
                                          std::to_string(currencyId) + ".");
}

bool ProductViewModel::operator==(const ProductViewModel& other) const {
  return id == other.id && mainId == other.mainId && prices == other.prices && entities == other.entities &&
         settings == other.settings && tags == other.tags && definition == other.definition && SameValue(main, other.main) &&
         webSku == other.webSku && hasExternalAppPurchase == other.hasExternalAppPurchase;
}

CurrencyViewModelPtr CurrencyViewModelMapper::MapSingle(const std::shared_ptr<CurrencyAndSettings>& input) {
  if (!input || !input->currency) return nullptr;
  const CurrencySettings& settings = input->settings ? *input->settings : *CurrencySettings::empty();
  auto viewModel = std::make_shared<CurrencyViewModel>();
  viewModel->id = input->currency->id;
  viewModel->tags = input->currency->tags;
  // Filled by position, so the order must match the field declarations of
  // CurrencySettingsViewModel; swapping two fields of one type, such as replenishmentPerCycle and
  // replenishmentMaximum, would still compile and exchange the two rules.
  viewModel->settings = {settings.startAmount,          settings.replenishmentCycleDuration, settings.replenishmentPerCycle,
                         settings.replenishmentMaximum, settings.maxAmount,                  settings.scheduleOffset};
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(viewModel->id) : nullptr;
  return viewModel;
}

// Gives one result per input at the same index, so a null in the middle of three inputs is a null
// in the middle of three results.
std::vector<CurrencyViewModelPtr> CurrencyViewModelMapper::MapMany(const std::vector<std::shared_ptr<CurrencyAndSettings>>& inputs) {
  std::vector<CurrencyViewModelPtr> out;
  out.reserve(inputs.size());
  for (const auto& input : inputs) out.push_back(MapSingle(input));
  return out;
}

ProductViewModelPtr ProductViewModelMapper::MapSingle(const ProductPtr& input) {
  if (!input) return nullptr;
  auto viewModel = std::make_shared<ProductViewModel>();
  viewModel->id = input->id;
  viewModel->mainId = input->mainId;
  // Allocated even when the product has no prices, so a mapped product carries an empty list, not
  // null.
  viewModel->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
  viewModel->prices->reserve(input->prices.size());
  for (const auto& price : input->prices)
    viewModel->prices->push_back({price.id, price.amount, _currencies ? _currencies->GetByIdentifier(price.currencyId) : nullptr});
  viewModel->entities = _entityMapper ? _entityMapper->MapMany(input->entities)
                                      : std::make_shared<std::vector<Content::EntityReferenceViewModelPtr>>();
  viewModel->settings = {input->limit, input->startSchedule, input->endSchedule};
  viewModel->tags = input->tags;
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(input->id) : nullptr;
  return viewModel;
}

std::vector<ProductViewModelPtr> ProductViewModelMapper::MapMany(const std::vector<ProductPtr>& inputs) {
  std::vector<ProductViewModelPtr> out;
  out.reserve(inputs.size());
  for (const auto& input : inputs) out.push_back(MapSingle(input));
  return out;
}

Engine::Task<void> CurrencyViewModelCollectionMapHandler::HandleAsync() {
  return Refill(_collection, _currencyGetAllAction, _currencySettingsGetAllAction, _mapper);
}

// Static, with its dependencies passed by value: the coroutine frame holds its own shared
// pointers, so a suspended refill does not depend on the handler staying alive.
Engine::Task<void> CurrencyViewModelCollectionMapHandler::Refill(std::shared_ptr<ICurrencyViewModelCollection> collection,
                                                                 std::shared_ptr<ICurrencyGetAllAction> currencies,
                                                                 std::shared_ptr<ICurrencySettingsGetAllAction> settings,
                                                                 std::shared_ptr<ICurrencyViewModelMapper> mapper) {
  // Emptied before the await, so a null currency list leaves the collection empty instead of
  // keeping the previous entries.
  collection->Clear();
  auto currenciesTask = currencies->ProcessAsync();
  auto settingsTask = settings->ProcessAsync();
  auto [currencyList, settingsList] = co_await Engine::WhenAll(currenciesTask, settingsTask);
  if (!currencyList) co_return;
  co_await Engine::SwitchToWorker();
  std::exception_ptr failure;
  try {
    for (const auto& currency : *currencyList) {
      if (!currency) continue;
      // The empty settings stay when the settings list is null or has no matching record; only the
      // currency list is required.
      auto pair = std::make_shared<CurrencyAndSettings>(CurrencyAndSettings{currency, CurrencySettings::empty()});
      if (settingsList)
        for (const auto& record : *settingsList)
          if (record && record->currencyId == currency->id) {
            pair->settings = record;
            break;
          }
      collection->Add(currency->id, mapper->MapSingle(pair));
    }
  } catch (...) {
    // C++ does not allow co_await inside a catch block, so the exception is stored and thrown
    // again after the switch to the main thread.
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> ProductViewModelCollectionMapHandler::HandleAsync() { return Refill(_collection, _productGetAllAction, _mapper); }

Engine::Task<void> ProductViewModelCollectionMapHandler::Refill(std::shared_ptr<IProductViewModelCollection> collection,
                                                                std::shared_ptr<IProductGetAllAction> products,
                                                                std::shared_ptr<IProductViewModelMapper> mapper) {
  collection->Clear();
  ProductList productList = co_await products->ProcessAsync();
  if (!productList) co_return;
  co_await Engine::SwitchToWorker();
  std::exception_ptr failure;
  try {
    for (const auto& product : *productList)
      if (product) collection->Add(product->id, mapper->MapSingle(product));
    // A main product may come later in the list than the product naming it: if 5 names 9 and the
    // order is 5, 9, a single pass would look up 9 before it was added.
    for (const auto& product : *productList) {
      if (!product || !product->HasMainProduct()) continue;
      if (auto viewModel = collection->GetByIdentifier(product->id)) viewModel->SetMain(collection->GetByIdentifier(product->mainId));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  // Nothing is rolled back: products added before the failure stay in the collection.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Orvex::Economy
