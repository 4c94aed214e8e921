#pragma once
// What the economy's tests share: the content and inventory fixture (stand-in server with its
// default data set, one signed-in account "coach", the shared cache, the default bus and the grant
// assignment) plus the economy's data sources and actions in the container, wired as the module
// registration wires them: the balance actions announce their results on the bus.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/economy/logic/StorePaymentActions.h"

namespace Orvex::Economy::Testing {

using Content::Testing::Rethrow;

// Remote variables as a test sets them (each holds values of one type: a text, or a number to show
// a variable of another type); counts the reads.
class FixedRemoteConfig : public Core::IRemoteConfigCollection {
 public:
  std::map<std::string, std::variant<std::string, std::int32_t>> variables;
  // Dictionary variables (none: the variable is absent).
  std::map<std::string, std::shared_ptr<Core::Dictionary>> dictionaries;
  // Goes up on each lookup, including those that find nothing, so an unchanged count proves that
  // the code under test did not consult the configuration.
  int reads = 0;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Returns a pointer into this object's own maps, so it holds only until the test changes or
  // removes that variable. A name that is absent, or present with another type than the one asked
  // for, gives nullptr: a variable set to the number 5 and asked for as a text counts as absent.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    ++reads;
    // Dictionaries are looked up first and decide alone: a name found here is not looked for in
    // `variables`, even when its type does not match. The result points to the shared_ptr, because
    // that is the type the caller asked for.
    if (auto dictionary = dictionaries.find(name); dictionary != dictionaries.end())
      return dictionary->second && type == Engine::TypeOf<std::shared_ptr<Core::Dictionary>>() ? &dictionary->second : nullptr;
    auto it = variables.find(name);
    if (it == variables.end()) return nullptr;
    if (const auto* text = std::get_if<std::string>(&it->second)) return type == Engine::TypeOf<std::string>() ? text : nullptr;
    // The variant has just two alternatives, so once the text is ruled out this pointer is not
    // null.
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return type == Engine::TypeOf<std::int32_t>() ? number : nullptr;
  }
};

// The handlers the module registration attaches to the balance actions.
class BalanceMessageWiring : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer&) override {
    // Both snapshots are copied from the action's output, so a listener can work out the change
    // from the message alone, for example 5000 before and 5350 after a sale for 350.
    Actions::AddHandlers<IBalanceAssignAction, BalanceAssignAction, BalanceAssignInput, BalanceAssignResult>(this)
        .AddPublishMessageHandler<BalanceChangedMessage>([](BalanceChangedMessage& message, const BalanceAssignResult& output) {
          message.before = output.before;
          message.after = output.after;
        });
    // The refresh may end with no replenishment. The condition keeps a null from being published,
    // which matters because listeners such as ListenToBalances dereference the pointer without
    // checking it.
    Actions::AddHandlers<IBalanceReplenishmentRefreshByBalanceAction, BalanceReplenishmentRefreshByBalanceAction, std::int64_t,
                         BalanceReplenishmentPtr>(this)
        .AddConditionalPublishMessageHandler<BalanceReplenishmentUpdatedMessage>(
            [](const BalanceReplenishmentPtr& output) { return output != nullptr; },
            [](BalanceReplenishmentUpdatedMessage& message, const BalanceReplenishmentPtr& output) {
              message.balanceReplenishment = output;
            });
    // The action's output is itself the balance id, so the message needs nothing looked up after
    // the deletion.
    Actions::AddHandlers<IBalanceReplenishmentDeleteByBalanceAction, BalanceReplenishmentDeleteByBalanceAction, std::int64_t,
                         std::int64_t>(this)
        .AddPublishMessageHandler<BalanceReplenishmentDeletedMessage>(
            [](BalanceReplenishmentDeletedMessage& message, const std::int64_t& output) { message.balanceId = output; });
  }
};

class EconomyServerTest : public Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    // Has to come first: the registrations below use the client and the cache that the base
    // fixture provides.
    InventoryServerTest::SetUp();
    using Core::DependencyScope;
    auto& container = Core::DependencyContainer::Instance();
    // One cached version source is shared by the currency, currency settings and product sources.
    // The balance, replenishment and payment sources belong to the account and take no version.
    std::shared_ptr<Content::IVersionDataSource> version =
        std::make_shared<Content::VersionCachedDataSource>(std::make_shared<Content::VersionDataSource>(client), cache);
    container.RegisterSingleton<ICurrencyDataSource>(
        std::make_shared<CurrencyCachedDataSource>(std::make_shared<CurrencyDataSource>(client, version), cache));
    container.RegisterSingleton<ICurrencySettingsDataSource>(
        std::make_shared<CurrencySettingsCachedDataSource>(std::make_shared<CurrencySettingsDataSource>(client, version), cache));
    container.RegisterSingleton<IBalanceDataSource>(
        std::make_shared<BalanceCachedDataSource>(std::make_shared<BalanceDataSource>(client), cache));
    container.RegisterSingleton<IBalanceReplenishmentDataSource>(
        std::make_shared<BalanceReplenishmentCachedDataSource>(std::make_shared<BalanceReplenishmentDataSource>(client), cache));
    container.RegisterSingleton<IProductDataSource>(
        std::make_shared<ProductCachedDataSource>(std::make_shared<ProductDataSource>(client, version), cache));
    // Registered without a caching wrapper, unlike its neighbours: a buy or a sale changes the
    // server's state, so each one has to be sent.
    container.RegisterSingleton<IPaymentDataSource>(std::make_shared<PaymentDataSource>(client));
    container.RegisterSingleton<IStorePaymentDataSource>(
        std::make_shared<StorePaymentCachedDataSource>(std::make_shared<StorePaymentDataSource>(client), cache));
    // The container gets the same object the test holds, so variables set later in a test body
    // take effect without registering again.
    container.RegisterSingleton<Core::IRemoteConfigCollection>(remoteConfig);

    container.Register<IBalanceGetAllAction, BalanceGetAllAction>(DependencyScope::Singleton);
    container.Register<IBalanceReplenishmentGetAllAction, BalanceReplenishmentGetAllAction>(DependencyScope::Singleton);
    container.Register<IBalanceReplenishmentRefreshByBalanceAction, BalanceReplenishmentRefreshByBalanceAction>(
        DependencyScope::Singleton);
    container.Register<IBalanceReplenishmentDeleteByBalanceAction, BalanceReplenishmentDeleteByBalanceAction>(
        DependencyScope::Singleton);
    container.Register<ICurrencyGetAllAction, CurrencyGetAllAction>(DependencyScope::Singleton);
    container.Register<ICurrencySettingsGetAllAction, CurrencySettingsGetAllAction>(DependencyScope::Singleton);
    container.Register<ICurrencySettingsGetByCurrencyAction, CurrencySettingsGetByCurrencyAction>(DependencyScope::Singleton);
    container.Register<IBalanceAssignAction, BalanceAssignAction>(DependencyScope::Singleton);
    container.Register<IProductGetAllAction, ProductGetAllAction>(DependencyScope::Singleton);
    container.Register<IProductGetByIdAction, ProductGetByIdAction>(DependencyScope::Singleton);
    container.Register<IProductVirtualPurchaseAction, ProductVirtualPurchaseAction>(DependencyScope::Singleton);
    // Starts without handlers; a test adds its own by entity type. It is a singleton so that a
    // handler added through Get is found by the sell action as well.
    container.Register<EntityRemoveHandlerTable, Actions::ActionFactory<IEntityRemoveHandler>>(DependencyScope::Singleton);
    container.Register<IEntitySellAction, EntitySellAction>(DependencyScope::Singleton);
    container.Register<IStorePaymentGetByIdAction, StorePaymentGetByIdAction>(DependencyScope::Singleton);
    container.Register<IProductGetByStorePaymentIdAction, ProductGetByStorePaymentIdAction>(DependencyScope::Singleton);
    container.Register<IStorePaymentAllowedByCountryAction, StorePaymentAllowedByCountryAction>(DependencyScope::Singleton);
    BalanceMessageWiring().RegisterHandlers(container);
  }

  // Logs the balance messages as "changed:<currency>:<amount>", "updated:<balance>", "deleted:<balance>".
  void ListenToBalances() {
    // Reads `after` without a check, so the message must carry the new balance. A credit of 350 on
    // 5000 of currency 1 gives "changed:1:5350".
    Listen<BalanceChangedMessage>("changed", [](const BalanceChangedMessage& m) {
      return std::to_string(m.currencyId()) + ":" + std::to_string(m.after->amount);
    });
    Listen<BalanceReplenishmentUpdatedMessage>(
        "updated", [](const BalanceReplenishmentUpdatedMessage& m) { return std::to_string(m.balanceReplenishment->balanceId); });
    Listen<BalanceReplenishmentDeletedMessage>(
        "deleted", [](const BalanceReplenishmentDeletedMessage& m) { return std::to_string(m.balanceId); });
  }

  // Parses a fresh snapshot on each call, so a result kept in a variable does not follow later
  // purchases.
  nlohmann::json Economy() { return nlohmann::json::parse(server.Economy("coach")); }
  std::int64_t ServerAmountOf(std::int64_t currencyId) {
    const nlohmann::json state = Economy();
    for (const auto& balance : state["balances"])
      if (balance["currencyId"] == currencyId) return balance["amount"];
    return -1;
  }
  // The client's cached amount of a currency, or -1 without a balance.
  std::int64_t CachedAmountOf(std::int64_t currencyId) {
    // Reads the cache entry directly and so triggers no load. "Balance" is the key tests delete to
    // act as if no balances had been loaded.
    auto balance = BalanceCollection::GetByCurrencyId(cache->Get<BalanceList>("Balance"), currencyId);
    return balance ? balance->amount : -1;
  }
  // Serves `json` as the currency settings, for any version.
  void ServeCurrencySettings(const std::string& json) {
    // The text is captured by value, because the route answers requests after this call has
    // returned.
    server.Route("GET", "api/v2/content/currencies/settings",
                 [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }

  // Created with the fixture, before SetUp registers it. Tests should change its maps rather than
  // replace the pointer, since the container would keep the former object.
  std::shared_ptr<FixedRemoteConfig> remoteConfig = std::make_shared<FixedRemoteConfig>();
};

}  // namespace Orvex::Economy::Testing
