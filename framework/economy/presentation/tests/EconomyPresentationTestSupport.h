#pragma once
// What the economy presentation's tests share: the economy fixture (stand-in, account "coach",
// the economy's sources and actions in the container, the balance messages announced) plus the
// presentation side wired as the start-up will wire it: definition collections, the entity mapper,
// the currency and product collections with their mappers and map handlers, the balance store fed
// by the three forwarding listeners, the refill claim with its two handlers, and the limited
// purchases. The server clock and the stand-in's clock are fixed at one moment (`Fix`).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/economy/logic/BalanceReplenishmentReplenishAction.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/economy/tests/EconomyTestSupport.h"

namespace Orvex::Economy::Testing {

class EveryTypeInOrder final : public Content::IEntityReferenceSorter {
 public:
  std::int32_t GetSortOrder(std::int64_t typeId) const override { return static_cast<std::int32_t>(typeId); }
};
class EveryType final : public Content::IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t) const override { return true; }
};

// A ticker as the start-up has one: it holds its listeners by mode; tests tick them.
class RecordingTicker final : public Core::ITimestampTicker {
 public:
  void AddListener(Core::TimestampTickerUpdateMode mode, std::shared_ptr<Core::ITimestampTickListener> listener) override {
    listeners.push_back({mode, std::move(listener)});
  }
  void RemoveListener(const std::shared_ptr<Core::ITimestampTickListener>& listener) override {
    std::erase_if(listeners, [&](const auto& entry) { return entry.second == listener; });
  }
  std::vector<std::pair<Core::TimestampTickerUpdateMode, std::shared_ptr<Core::ITimestampTickListener>>> listeners;
};

template <class T>
std::shared_ptr<T> DefinitionCollectionWithFallback() {
  auto collection = std::make_shared<T>();
  collection->_fallbackDefinition = std::make_shared<typename T::DefinitionPtr::element_type>();
  return collection;
}

class EconomyPresentationTest : public EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    using Core::DependencyScope;
    auto& container = Core::DependencyContainer::Instance();
    Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Core::IServerDateTime>(Core::ServerDateTime::Instance());
    currencyDefinitions = DefinitionCollectionWithFallback<CurrencyDefinitionCollection>();
    productDefinitions = DefinitionCollectionWithFallback<ProductDefinitionCollection>();
    container.RegisterSingleton<ICurrencyDefinitionCollection>(currencyDefinitions);
    container.RegisterSingleton<IProductDefinitionCollection>(productDefinitions);
    container.RegisterSingleton<Content::IEntityReferenceSorter>(std::make_shared<EveryTypeInOrder>());
    container.RegisterSingleton<Content::IEntityReferenceTypeValidator>(std::make_shared<EveryType>());
    Content::OrvexEntitiesPresentationDependencyRegistrator().Register(container);
    container.RegisterSingleton<IUserProductPurchaseDataSource>(std::make_shared<UserProductPurchaseDataSource>(client));
    container.Register<IUserProductPurchaseGetAllAction, UserProductPurchaseGetAllAction>(DependencyScope::Singleton);
    container.Register<IBalanceReplenishmentReplenishAction, BalanceReplenishmentReplenishAction>(DependencyScope::Singleton);
    container.Register<ICurrencyViewModelCollection, CurrencyViewModelCollection>(DependencyScope::Singleton);
    container.Register<IProductViewModelCollection, ProductViewModelCollection>(DependencyScope::Singleton);
    container.Register<ICurrencyViewModelMapper, CurrencyViewModelMapper>(DependencyScope::Singleton);
    container.Register<IProductViewModelMapper, ProductViewModelMapper>(DependencyScope::Singleton);
    container.Register<IBalanceViewModelMapper, BalanceViewModelMapper>(DependencyScope::Singleton);
    container.Register<IUserBalances, UserBalances>(DependencyScope::Singleton);
    container.Register<IUserProductPurchaseViewModelMapper, UserProductPurchaseViewModelMapper>(DependencyScope::Singleton);
    container.Register<IUserProductPurchases, UserProductPurchases>(DependencyScope::Singleton);
    container.RegisterSingleton<Core::ITimestampTicker>(ticker);
    ClaimWiring().RegisterHandlers(container);
    ForwardBalanceMessages();
  }

  // The claim's two handlers, as the module registration attaches them.
  class ClaimWiring : public Actions::IOrvexScriptableActionHandlerRegistrator {
   public:
    void RegisterHandlers(Core::DependencyContainer&) override {
      using Result = BalanceReplenishmentReplenishResult;
      Actions::AddHandlers<IBalanceReplenishmentReplenishAction, BalanceReplenishmentReplenishAction, std::int64_t, Result>(this)
          .AddConditionalPublishMessageHandler<BalanceReplenishmentUpdatedMessage>(
              [](const Result& output) { return output.replenishment != nullptr; },
              [](BalanceReplenishmentUpdatedMessage& message, const Result& output) {
                message.balanceReplenishment = output.replenishment;
              })
          .AddConditionalPublishMessageHandler<BalanceReplenishmentDeletedMessage>(
              [](const Result& output) { return output.replenishment == nullptr; },
              [](BalanceReplenishmentDeletedMessage& message, const Result& output) {
                message.balanceId = output.balance ? output.balance->id : 0;
              });
    }
  };

  // The presentation registration's three listeners that keep the balance store in step.
  void ForwardBalanceMessages() {
    auto store = [] { return Core::DependencyContainer::Instance().Resolve<IUserBalances>(); };
    Listen<BalanceChangedMessage>("", [store](const BalanceChangedMessage& m) {
      store()->AddAmount(m.currencyId(), m.after->amount - m.before->amount, m.after->highestAmount);
      return std::string();
    });
    Listen<BalanceReplenishmentUpdatedMessage>("", [store](const BalanceReplenishmentUpdatedMessage& m) {
      store()->AddOrUpdateBalanceReplenishment(m.balanceReplenishment->id, m.balanceReplenishment->balanceId,
                                               m.balanceReplenishment->cycleStartTimestamp);
      return std::string();
    });
    Listen<BalanceReplenishmentDeletedMessage>("", [store](const BalanceReplenishmentDeletedMessage& m) {
      store()->DeleteBalanceReplenishment(m.balanceId);
      return std::string();
    });
  }

  // The log without the forwarding listeners' lines.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line != ":") out.push_back(line);
    return out;
  }

  // Both clocks at `timestamp`: the server-corrected clock (through the device clock) and the stand-in.
  void Fix(std::int64_t timestamp) {
    clock.reset();  // scoped clocks nest: the old one restores before the new one reads
    clock = std::make_unique<Engine::ScopedDeviceClock>(Engine::DateTime::FromUnixSeconds(timestamp, Engine::DateTimeKind::Utc));
    server.SetServerTime(timestamp);
  }

  // The content preload group's economy handlers in their order: currencies, products, balances.
  void LoadViewModels() {
    auto& c = Core::DependencyContainer::Instance();
    CurrencyViewModelCollectionMapHandler currencies(c.Resolve<ICurrencyViewModelCollection>(), c.Resolve<ICurrencyGetAllAction>(),
                                                     c.Resolve<ICurrencySettingsGetAllAction>(), c.Resolve<ICurrencyViewModelMapper>());
    Rethrow(Await(currencies.HandleAsync()));
    ProductViewModelCollectionMapHandler products(c.Resolve<IProductViewModelCollection>(), c.Resolve<IProductGetAllAction>(),
                                                  c.Resolve<IProductViewModelMapper>());
    Rethrow(Await(products.HandleAsync()));
    UserBalanceMapAction balances(c.Resolve<IUserBalances>(), c.Resolve<IBalanceGetAllAction>(),
                                  c.Resolve<IBalanceReplenishmentGetAllAction>(), c.Resolve<IBalanceViewModelMapper>());
    Rethrow(Await(balances.HandleAsync()));
  }

  std::shared_ptr<IUserBalances> Balances() { return Get<IUserBalances>(); }
  std::int64_t StoreAmountOf(std::int64_t currencyId) {
    auto viewModel = Balances()->GetBalanceByCurrency(currencyId);
    return viewModel ? viewModel->amount : -1;
  }

  std::shared_ptr<CurrencyDefinitionCollection> currencyDefinitions;
  std::shared_ptr<ProductDefinitionCollection> productDefinitions;
  std::shared_ptr<RecordingTicker> ticker = std::make_shared<RecordingTicker>();
  std::unique_ptr<Engine::ScopedDeviceClock> clock;
};

}  // namespace Orvex::Economy::Testing
