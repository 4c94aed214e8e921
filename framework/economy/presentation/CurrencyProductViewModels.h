#pragma once
// What nearly every screen shows of the economy's content: `CurrencyViewModel` (a currency with its
// rules and its designers' definition) and `ProductViewModel` (a product with its prices, grants,
// limit and window, and definition), the two keyed collections the rest of the client reads, the
// identifiers designers point at one with, the mappers and the two handlers of the content preload
// group that refill the collections.
//
// Records compare by value, field by field in declaration order: nested view models by value,
// lists as the same list object (so mapping one product twice gives two unequal view models, while
// a shallow copy equals its source), definitions as the same asset. Computed members take no part.
//
// Map handlers, each a handler of the content preload group (currencies first, products after):
//   1. Clear() the collection on the main thread;
//   2. await the get-all actions (currencies and settings together);
//   3. on a worker: map each record in list order and Add it under its id (the first of an id stays;
//      a currency without settings gets every rule 0, one with several the first in server order);
//      products then get their main product in a second pass (each product naming a main sets it on
//      the view model kept under its own id, so with two products of one id the last one decides);
//   4. back on the main thread; a mapping failure is carried back and fails the group there.
// The worker step reads the collections and the definition collections only; nothing else reads
// them while the load screen awaits the group. No fallback is set: an unknown id gives none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Economy {

struct CurrencyViewModel : Presentation::IBindable {
  struct CurrencySettingsViewModel {
    std::int64_t startAmount = 0;
    std::int32_t replenishmentCycleDuration = 0;
    std::int64_t replenishmentPerCycle = 0;
    std::int64_t replenishmentMaximum = 0;
    std::int32_t maxAmount = 0;
    std::int32_t scheduleOffset = 0;

    bool canReplenish() const { return replenishmentPerCycle > 0; }
    bool hasMaxAmount() const { return maxAmount > 0; }
    bool operator==(const CurrencySettingsViewModel&) const = default;
  };

  std::int64_t id = 0;
  TagList tags;
  CurrencySettingsViewModel settings;  // never absent: every rule 0 without server settings
  CurrencyDefinitionPtr definition;

  bool operator==(const CurrencyViewModel& other) const;
};
using CurrencyViewModelPtr = std::shared_ptr<CurrencyViewModel>;

struct ProductViewModel : Presentation::IBindable {
  struct PriceViewModel {
    std::int64_t id = 0;
    std::int64_t amount = 0;
    CurrencyViewModelPtr currency{};  // none when the currency collection does not hold it
    bool operator==(const PriceViewModel& other) const;
  };
  using PriceList = std::shared_ptr<std::vector<PriceViewModel>>;

  struct ProductSettingsViewModel {
    std::optional<std::int32_t> limit;  // absent: no limit
    std::string startSchedule;
    std::string endSchedule;

    bool hasSchedule() const { return !startSchedule.empty() || !endSchedule.empty(); }
    // Without a schedule, true without reading the clock; with both, whether the server's now lies
    // in the window of the two (both ends included, a malformed expression is the cron error). With
    // only one, true: a window needs both ends, and a binding asking must not fail.
    bool IsActive(const Core::IServerDateTime& serverDateTime) const;
    bool operator==(const ProductSettingsViewModel&) const = default;
  };

  std::int64_t id = 0;
  std::int64_t mainId = 0;  // 0 or the own id: none
  PriceList prices;          // in server order; none or empty: sold through the app store
  Content::EntityReferenceViewModelList entities;
  ProductSettingsViewModel settings;
  TagList tags;
  ProductDefinitionPtr definition;
  std::shared_ptr<ProductViewModel> main;  // linked after all products are mapped
  std::string webSku;                      // the outside web shop's; nothing here sets it
  bool hasExternalAppPurchase = false;

  // The first price of that id; InvalidOperationException when there is none.
  const PriceViewModel& GetPriceById(std::int64_t priceId) const;
  // The first price in that currency, passing over prices without a currency view model;
  // InvalidOperationException when there is none.
  const PriceViewModel& GetPriceByCurrency(std::int64_t currencyId) const;
  void SetMain(std::shared_ptr<ProductViewModel> product) { main = std::move(product); }

  bool operator==(const ProductViewModel& other) const;
};
using ProductViewModelPtr = std::shared_ptr<ProductViewModel>;

class ICurrencyViewModelCollection : public virtual Content::IViewModelCollection<std::int64_t, CurrencyViewModel> {};
class CurrencyViewModelCollection final : public Content::OrvexViewModelCollection<std::int64_t, CurrencyViewModel>,
                                          public ICurrencyViewModelCollection {};
class IProductViewModelCollection : public virtual Content::IViewModelCollection<std::int64_t, ProductViewModel> {};
class ProductViewModelCollection final : public Content::OrvexViewModelCollection<std::int64_t, ProductViewModel>,
                                         public IProductViewModelCollection {};

class CurrencyIdentifier
    : public Content::BaseSerializableIdentifier<std::int64_t, CurrencyViewModel, ICurrencyViewModelCollection> {};
class ProductIdentifier
    : public Content::BaseSerializableIdentifier<std::int64_t, ProductViewModel, IProductViewModelCollection> {};

// A currency and the settings that apply to it (never none for a mapped pair).
struct CurrencyAndSettings {
  std::shared_ptr<Currency> currency;
  CurrencySettingsPtr settings;
};

class ICurrencyViewModelMapper : public Content::IContentViewModelMapper<CurrencyAndSettings, CurrencyViewModel> {};
// id and tags copied, the settings copied field by field (none: every rule 0), the definition of
// the id or the fallback; the name is not carried.
class CurrencyViewModelMapper final : public ICurrencyViewModelMapper {
 public:
  using Dependencies = Core::Deps<ICurrencyDefinitionCollection>;
  explicit CurrencyViewModelMapper(std::shared_ptr<ICurrencyDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}
  CurrencyViewModelPtr MapSingle(const std::shared_ptr<CurrencyAndSettings>& input) override;
  std::vector<CurrencyViewModelPtr> MapMany(const std::vector<std::shared_ptr<CurrencyAndSettings>>& inputs) override;

 private:
  std::shared_ptr<ICurrencyDefinitionCollection> _definitions;
};

class IProductViewModelMapper : public Content::IContentViewModelMapper<Product, ProductViewModel> {};
// Prices in order with their currency view models, the grants through the entity mapper (a new list
// each time), limit and schedules, id, mainId and tags copied, the definition of the id or the
// fallback; `main` none, `webSku` empty, no outside purchase; the name is not carried.
class ProductViewModelMapper final : public IProductViewModelMapper {
 public:
  using Dependencies = Core::Deps<ICurrencyViewModelCollection, Content::IEntityReferenceViewModelMapper, IProductDefinitionCollection>;
  ProductViewModelMapper(std::shared_ptr<ICurrencyViewModelCollection> currencies,
                         std::shared_ptr<Content::IEntityReferenceViewModelMapper> entityMapper,
                         std::shared_ptr<IProductDefinitionCollection> definitions)
      : _currencies(std::move(currencies)), _entityMapper(std::move(entityMapper)), _definitions(std::move(definitions)) {}
  ProductViewModelPtr MapSingle(const ProductPtr& input) override;
  std::vector<ProductViewModelPtr> MapMany(const std::vector<ProductPtr>& inputs) override;

 private:
  std::shared_ptr<ICurrencyViewModelCollection> _currencies;
  std::shared_ptr<Content::IEntityReferenceViewModelMapper> _entityMapper;
  std::shared_ptr<IProductDefinitionCollection> _definitions;
};

class CurrencyViewModelCollectionMapHandler final : public Actions::IScriptableActionHandler<> {
 public:
  using Dependencies = Core::Deps<ICurrencyViewModelCollection, ICurrencyGetAllAction, ICurrencySettingsGetAllAction,
                                  ICurrencyViewModelMapper>;
  CurrencyViewModelCollectionMapHandler(std::shared_ptr<ICurrencyViewModelCollection> collection,
                                        std::shared_ptr<ICurrencyGetAllAction> currencyGetAllAction,
                                        std::shared_ptr<ICurrencySettingsGetAllAction> currencySettingsGetAllAction,
                                        std::shared_ptr<ICurrencyViewModelMapper> mapper)
      : _collection(std::move(collection)),
        _currencyGetAllAction(std::move(currencyGetAllAction)),
        _currencySettingsGetAllAction(std::move(currencySettingsGetAllAction)),
        _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  static Engine::Task<void> Refill(std::shared_ptr<ICurrencyViewModelCollection> collection,
                                   std::shared_ptr<ICurrencyGetAllAction> currencies,
                                   std::shared_ptr<ICurrencySettingsGetAllAction> settings,
                                   std::shared_ptr<ICurrencyViewModelMapper> mapper);
  std::shared_ptr<ICurrencyViewModelCollection> _collection;
  std::shared_ptr<ICurrencyGetAllAction> _currencyGetAllAction;
  std::shared_ptr<ICurrencySettingsGetAllAction> _currencySettingsGetAllAction;
  std::shared_ptr<ICurrencyViewModelMapper> _mapper;
};

class ProductViewModelCollectionMapHandler final : public Actions::IScriptableActionHandler<> {
 public:
  using Dependencies = Core::Deps<IProductViewModelCollection, IProductGetAllAction, IProductViewModelMapper>;
  ProductViewModelCollectionMapHandler(std::shared_ptr<IProductViewModelCollection> collection,
                                       std::shared_ptr<IProductGetAllAction> productGetAllAction,
                                       std::shared_ptr<IProductViewModelMapper> mapper)
      : _collection(std::move(collection)), _productGetAllAction(std::move(productGetAllAction)), _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  static Engine::Task<void> Refill(std::shared_ptr<IProductViewModelCollection> collection,
                                   std::shared_ptr<IProductGetAllAction> products, std::shared_ptr<IProductViewModelMapper> mapper);
  std::shared_ptr<IProductViewModelCollection> _collection;
  std::shared_ptr<IProductGetAllAction> _productGetAllAction;
  std::shared_ptr<IProductViewModelMapper> _mapper;
};

}  // namespace Orvex::Economy
