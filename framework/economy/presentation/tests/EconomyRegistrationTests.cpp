/*
 * Runs the economy's four registrators against a test container and checks what they leave behind:
 * which interfaces are registered and in what order, which messages the actions publish, and how
 * those messages change the presentation stores. The order tests work from two step tables and
 * make the registrator stop at one step per pass. The other tests call RegisterEconomy once, then
 * run actions or publish messages, and read the outcome from the shared `log`, the cache or the
 * stores. Because `log` and the cache carry over within a test, helpers clear them before the part
 * being measured.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/foundation/Log.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "framework/economy/data/ProductTrack.h"
#include "framework/economy/logic/BalanceReplenishmentReplenishAction.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/ProductInAppPurchaseAction.h"
#include "framework/economy/logic/ProductTrackActions.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/economy/logic/StorePaymentActions.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/economy/presentation/BalanceAboveZeroTaskNotification.h"
#include "framework/economy/presentation/bootstrap/OrvexEconomyPresentationRegistrators.h"
#include "framework/economy/presentation/ProductTrackViewModels.h"
#include "framework/economy/presentation/UserProductTracks.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"

namespace Orvex::Economy::Testing {
namespace {

using Core::DependencyContainer;
using json = nlohmann::json;

// An interface in the order a registrator registers it, with a way to take it beforehand.
struct Step {
  // Has to equal the type name in the container's "already registered" message, which is compared
  // as a whole string.
  std::string name;
  Engine::TypeId type;
  // Occupies this step's slot so that the registrator's own registration of it is the one that
  // throws.
  std::function<void(DependencyContainer&)> preRegister;
};
// Builds a step from the interface type alone, so the name, the type id and the blocking
// registration cannot drift apart.
template <class I>
Step StepOf() {
  return {Engine::TypeName<I>(), Engine::TypeOf<I>(), [](DependencyContainer& c) {
            Core::ServiceInstance taken;
            // The object is an int, not an I: it only fills the slot. Nothing may resolve the
            // interface while this entry is in the container.
            taken.object = std::make_shared<int>(0);
            taken.type = Engine::TypeOf<I>();
            c.RegisterSingleton(Engine::TypeOf<I>(), taken);
          }};
}

// Nine data sources come first, then twenty-one entries; that second count includes
// EntityRemoveHandlerTable and IStoreProvider, which are not named as actions. The position in the
// list is what gets tested, so a new registration needs its entry at the matching place. A type
// missing here is not checked at all.
std::vector<Step> EconomySteps() {
  return {StepOf<IBalanceDataSource>(),
          StepOf<IBalanceReplenishmentDataSource>(),
          StepOf<ICurrencyDataSource>(),
          StepOf<ICurrencySettingsDataSource>(),
          StepOf<IProductDataSource>(),
          StepOf<IUserProductPurchaseDataSource>(),
          StepOf<IPaymentDataSource>(),
          StepOf<IStorePaymentDataSource>(),
          StepOf<IProductTrackDataSource>(),
          StepOf<IBalanceAssignAction>(),
          StepOf<IBalanceGetAllAction>(),
          StepOf<IBalanceReplenishmentReplenishAction>(),
          StepOf<IBalanceReplenishmentGetAllAction>(),
          StepOf<IBalanceReplenishmentRefreshByBalanceAction>(),
          StepOf<IBalanceReplenishmentDeleteByBalanceAction>(),
          StepOf<ICurrencyGetAllAction>(),
          StepOf<ICurrencySettingsGetAllAction>(),
          StepOf<ICurrencySettingsGetByCurrencyAction>(),
          StepOf<IEntitySellAction>(),
          StepOf<IProductGetAllAction>(),
          StepOf<IProductGetByIdAction>(),
          StepOf<IProductGetByStorePaymentIdAction>(),
          StepOf<IProductVirtualPurchaseAction>(),
          StepOf<IProductInAppPurchaseAction>(),
          StepOf<IUserProductPurchaseGetAllAction>(),
          StepOf<EntityRemoveHandlerTable>(),
          StepOf<IStorePaymentGetByIdAction>(),
          StepOf<IStorePaymentAllowedByCountryAction>(),
          StepOf<IProductTrackGetAllAction>(),
          StepOf<IStoreProvider>()};
}

// Six mappers, then three stores, then three collections. As above, the sequence is the
// expectation and has to change together with the registrator.
std::vector<Step> PresentationSteps() {
  return {StepOf<IBalanceViewModelMapper>(),
          StepOf<ICurrencyViewModelMapper>(),
          StepOf<IProductViewModelMapper>(),
          StepOf<IProductTrackViewModelMapper>(),
          StepOf<IUserProductTrackViewModelMapper>(),
          StepOf<IUserProductPurchaseViewModelMapper>(),
          StepOf<IUserBalances>(),
          StepOf<IUserProductPurchases>(),
          StepOf<IUserProductTracks>(),
          StepOf<ICurrencyViewModelCollection>(),
          StepOf<IProductViewModelCollection>(),
          StepOf<IProductTrackViewModelCollection>()};
}

// The registrations the economy finds before its own (core, API, content, entity presentation,
// definitions), then the economy's four registrators as the start-up runs them.
class EconomyRegistration : public Content::Testing::InventoryServerTest {
 protected:
  // The base set-up comes first because it supplies the server, client and cache the tests use.
  // ServerDateTime is one shared instance, so its offset is put back to 0; an offset left by an
  // earlier test would shift the times that Fix sets.
  void SetUp() override {
    InventoryServerTest::SetUp();
    auto& container = DependencyContainer::Instance();
    Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Core::IServerDateTime>(Core::ServerDateTime::Instance());
    container.RegisterSingleton<Actions::IScriptableEventListenerRegistry>(std::make_shared<Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<ICurrencyDefinitionCollection>(DefinitionCollectionWithFallback<CurrencyDefinitionCollection>());
    container.RegisterSingleton<IProductDefinitionCollection>(DefinitionCollectionWithFallback<ProductDefinitionCollection>());
    container.RegisterSingleton<IProductTrackDefinitionCollection>(std::make_shared<ProductTrackDefinitionCollection>());
    container.RegisterSingleton<Content::IEntityReferenceSorter>(std::make_shared<EveryTypeInOrder>());
    container.RegisterSingleton<Content::IEntityReferenceTypeValidator>(std::make_shared<EveryType>());
    Content::OrvexEntitiesPresentationDependencyRegistrator().Register(container);
  }
  // Both dependency registrators run before either handler registrator, so the handlers are
  // attached when the actions and stores of both layers are already known to the container. Call
  // it once per container: a second call would throw at the first interface that is already
  // registered.
  void RegisterEconomy() {
    auto& container = DependencyContainer::Instance();
    OrvexEconomyDependencyRegistrator().Register(container);
    OrvexEconomyPresentationDependencyRegistrator().Register(container);
    OrvexEconomyScriptableActionHandlerRegistrator().RegisterHandlers(container);
    OrvexEconomyPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
  }
  void Fix(std::int64_t timestamp) {
    // Without this reset, the assignment below would build the new scoped clock first and destroy
    // the old one afterwards, and the old one's restore would then undo the new time.
    clock.reset();
    clock = std::make_unique<Engine::ScopedDeviceClock>(Engine::DateTime::FromUnixSeconds(timestamp, Engine::DateTimeKind::Utc));
    server.SetServerTime(timestamp);
  }
  // Logs the balance messages as "changed:<currency>", "updated:<balance>", "deleted:<balance>".
  void ListenToBalances() {
    Listen<BalanceChangedMessage>("changed", [](const BalanceChangedMessage& m) { return std::to_string(m.currencyId()); });
    Listen<BalanceReplenishmentUpdatedMessage>(
        "updated", [](const BalanceReplenishmentUpdatedMessage& m) { return std::to_string(m.balanceReplenishment->balanceId); });
    Listen<BalanceReplenishmentDeletedMessage>("deleted",
                                               [](const BalanceReplenishmentDeletedMessage& m) { return std::to_string(m.balanceId); });
  }
  // The content preload group as the application wires it: its member actions, then the currency
  // and product collection handlers and the balance map action, in that order.
  void WireContentPreloadGroup() {
    DependencyContainer::Instance().Register<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(
        Core::DependencyScope::Singleton);
    // The three actions are resolved here, so RegisterEconomy has to run first. The balance
    // handler comes last because a balance view model points at the currency view model held by
    // the collection, which must be filled by then.
    Actions::CreateActionGroup<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(
        &wiring, {Get<ICurrencyGetAllAction>(), Get<IBalanceGetAllAction>(), Get<IProductGetAllAction>()})
        .AddHandler<CurrencyViewModelCollectionMapHandler>()
        .AddHandler<ProductViewModelCollectionMapHandler>()
        .AddHandler<UserBalanceMapAction>();
  }
  // Rethrow brings an exception from the awaited group into the test, so a failed load stops it
  // here and not at a later, less clear expectation.
  void LoadContent() { Rethrow(Await(Get<Content::IContentPreloadGroup>()->ProcessAsync())); }

  // Gives CreateActionGroup the registrator object it asks for. RegisterHandlers stays empty
  // because the group is wired directly in WireContentPreloadGroup.
  class Wiring : public Actions::IOrvexScriptableActionHandlerRegistrator {
   public:
    void RegisterHandlers(DependencyContainer&) override {}
  } wiring;
  std::unique_ptr<Engine::ScopedDeviceClock> clock;
};

// With steps A, B, C and B taken, the registrator adds A, throws at B and never reaches C, so the
// expected flags are true, true, false. Had it registered C before B, C's flag would be true and
// the check would fail. Had it registered A twice before reaching B, the exception would name A
// instead of B. One pass per step covers the whole list.
void ExpectRegisteredInOrder(const std::vector<Step>& steps, const std::function<void(DependencyContainer&)>& prerequisites,
                             const std::function<void(DependencyContainer&)>& registrator) {
  // Taking step i beforehand makes the registrator fail exactly there: the steps before it are
  // registered, the steps after it are not, so each step is registered once and in this order.
  for (std::size_t failing = 0; failing < steps.size(); ++failing) {
    SCOPED_TRACE(steps[failing].name);
    auto& container = DependencyContainer::Instance();
    // Each pass starts empty, because entries from the previous pass would make the registrator
    // fail too early. This also removes everything SetUp registered, so the prerequisites are put
    // back on every pass.
    container.ClearAll();
    prerequisites(container);
    steps[failing].preRegister(container);
    try {
      registrator(container);
      ADD_FAILURE() << "expected the second registration to fail";
    } catch (const Engine::ArgumentException& e) {
      // The name in the message shows that the failure came from the taken step and not from some
      // other duplicate.
      EXPECT_EQ(e.Message(), "Dependency " + steps[failing].name + " already registered.");
    }
    // The comparison includes the failing step itself, since its placeholder counts as registered.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(container.IsRegistered(steps[i].type), i <= failing) << steps[i].name;
  }
}

TEST_F(EconomyRegistration, TheModuleRegistersItsDataSourcesThenItsTwentyOneActionsInOrderEachOnce) {
  // Taken out before the first ClearAll, after which the container could no longer supply it. The
  // client and the cache are fixture members and need no such rescue.
  auto version = Get<Content::IVersionDataSource>();
  ExpectRegisteredInOrder(
      EconomySteps(),
      [&](DependencyContainer& c) {
        c.RegisterSingleton<Core::IApiClient>(client);
        c.RegisterSingleton<Core::ICache>(cache);
        c.RegisterSingleton<Content::IVersionDataSource>(version);
      },
      [](DependencyContainer& c) { OrvexEconomyDependencyRegistrator().Register(c); });
}

TEST_F(EconomyRegistration, ThePresentationRegistersItsMappersStoresAndCollectionsInOrderEachOnce) {
  // The prerequisites are empty: the presentation registrator has to get through its list with
  // nothing else in the container.
  ExpectRegisteredInOrder(PresentationSteps(), [](DependencyContainer&) {},
                          [](DependencyContainer& c) { OrvexEconomyPresentationDependencyRegistrator().Register(c); });
}

TEST_F(EconomyRegistration, DataSourcesAreBuiltAtRegistrationAndActionsAreSingletons) {
  RegisterEconomy();
  // The casts check which implementation stands behind each interface; for tracks and balances it
  // has to be the cached one.
  EXPECT_NE(std::dynamic_pointer_cast<ProductTrackCachedDataSource>(Get<IProductTrackDataSource>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<BalanceCachedDataSource>(Get<IBalanceDataSource>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<UserProductPurchaseDataSource>(Get<IUserProductPurchaseDataSource>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PaymentDataSource>(Get<IPaymentDataSource>()), nullptr);
  // Equal pointers from two resolves show singleton scope; a type built anew for each resolve
  // would give two different objects.
  EXPECT_EQ(Get<IProductTrackGetAllAction>(), Get<IProductTrackGetAllAction>());
  EXPECT_EQ(Get<IUserProductTracks>(), Get<IUserProductTracks>());
  EXPECT_EQ(Get<IProductTrackViewModelCollection>(), Get<IProductTrackViewModelCollection>());
  auto tracks = Await(Get<IProductTrackGetAllAction>()->ProcessAsync()).Result();
  ASSERT_TRUE(tracks);
  EXPECT_EQ(tracks->size(), 1u);
}

TEST_F(EconomyRegistration, TheBalanceActionsAnnounceTheirResultsAndAClaimExactlyOneOfUpdatedAndDeleted) {
  constexpr std::int64_t kNow = 1'800'000'000;
  RegisterEconomy();
  ListenToBalances();
  Fix(kNow);
  // Resets to one balance, 501, of currency 3 with one cycle, 61. The cache is emptied first so
  // that both reads fetch the new server state, and the log is cleared last so that it holds only
  // what the tested action publishes.
  auto startTickets = [&](std::int64_t amount) {
    cache->DeleteAll();
    server.SetEconomy("coach", json{{"balances", {{{"id", 501}, {"currencyId", 3}, {"amount", amount}, {"highestAmount", amount}}}},
                                    {"replenishments", {{{"id", 61}, {"balanceId", 501}, {"cycleStartTimestamp", kNow - 3700}}}}}
                                   .dump());
    Rethrow(Await(Get<IBalanceGetAllAction>()->ProcessAsync()));
    Rethrow(Await(Get<IBalanceReplenishmentGetAllAction>()->ProcessAsync()));
    log.clear();
  };

  struct Case {
    const char* name;
    // The JSON text "null" means there is no next cycle, which leads to the deleted message; an
    // object leads to the updated one.
    const char* next;  // the server's answer to the claim
    std::vector<std::string> messages;
  };
  // Kept as a named string because the case stores only the pointer from c_str(), which must stay
  // valid through the loop. This cycle starts 3600 seconds after the one being claimed: kNow - 100
  // against kNow - 3700.
  const std::string next = json{{"id", 62}, {"balanceId", 501}, {"cycleStartTimestamp", kNow - 100}}.dump();
  const Case claims[] = {
      {"a next cycle", next.c_str(), {"changed:3", "updated:501"}},
      {"at the ceiling", "null", {"changed:3", "deleted:501"}},
  };
  for (const Case& c : claims) {
    SCOPED_TRACE(c.name);
    startTickets(3);
    // Drops the answer scripted for the previous case, so each claim is answered by its own
    // script.
    server.ClearScripts();
    server.Script("PUT", "api/v2/user/balances/replenishments/61/claim", {.body = c.next});
    Rethrow(Await(Get<IBalanceReplenishmentReplenishAction>()->ProcessAsync(61)));
    // Comparing the whole log checks the order as well, with the balance change before the cycle
    // message, and rules out both cycle messages appearing for one claim.
    EXPECT_EQ(log, c.messages);
  }

  // A refresh that finds no cycle publishes nothing; one that finds one publishes updated.
  startTickets(3);
  // The server loses the cycle after startTickets has read cycle 61, so the empty log below shows
  // that the refresh went by the server's answer. The amount going from 3 to 5 is not announced by
  // this refresh either.
  server.SetEconomy("coach", json{{"balances", {{{"id", 501}, {"currencyId", 3}, {"amount", 5}, {"highestAmount", 5}}}},
                                  {"replenishments", json::array()}}
                                 .dump());
  Rethrow(Await(Get<IBalanceReplenishmentRefreshByBalanceAction>()->ProcessAsync(501)));
  EXPECT_TRUE(log.empty());
  // Deletion is announced with the balance id, 501, even though the server no longer has a cycle
  // for that balance.
  Rethrow(Await(Get<IBalanceReplenishmentDeleteByBalanceAction>()->ProcessAsync(501)));
  EXPECT_EQ(log, std::vector<std::string>{"deleted:501"});
}

TEST_F(EconomyRegistration, ThePreloadGroupFillsTheBalanceStoreAndTheListenersFollowTheMessages) {
  constexpr std::int64_t kNow = 1'800'000'000;
  RegisterEconomy();
  WireContentPreloadGroup();
  Fix(kNow);
  LoadContent();

  auto balances = Get<IUserBalances>();
  ASSERT_EQ(balances->current()->size(), 5u + 2u + 2u);  // the data set's five currencies, the daily track's, the event currency 21 and the weekend league's two
  EXPECT_EQ(balances->GetBalanceByCurrency(1)->amount, 5000);
  // Compares pointers: the balance shares the collection's currency view model and does not hold a
  // copy.
  EXPECT_EQ(balances->GetBalanceByCurrency(1)->currency, Get<ICurrencyViewModelCollection>()->GetByIdentifier(1));
  EXPECT_EQ(Get<IProductViewModelCollection>()->GetByIdentifier(1101)->id, 1101);
  EXPECT_TRUE(Get<IProductTrackViewModelCollection>()->ViewModels().empty());  // attached nowhere

  // BalanceChangedMessage reaches AddAmount as (currency, after − before, after's highest).
  BalanceChangedMessage changed;
  auto balance = [](std::int64_t amount, std::int64_t highest) {
    auto record = std::make_shared<Balance>();
    record->currencyId = 1;
    record->amount = amount;
    record->highestAmount = highest;
    return record;
  };
  changed.before = balance(250, 300);
  changed.after = balance(400, 400);
  Core::MessageBus::Default()->Publish(changed);
  // 5000 + (400 - 250) = 5150. The store adds the difference and does not take over 400 as the new
  // amount.
  EXPECT_EQ(balances->GetBalanceByCurrency(1)->amount, 5150);
  // The highest amount, in contrast, is taken from the message as it is, even though 400 lies
  // below the new amount.
  EXPECT_EQ(balances->GetBalanceByCurrency(1)->highestAmount, 400);

  // Both purchase messages record the product at the server time, limited or not.
  auto purchases = Get<IUserProductPurchases>();
  auto product = Get<IProductViewModelCollection>()->GetByIdentifier(1101);
  ProductVirtualPurchasedMessage virtualPurchase;
  virtualPurchase.productId = 1101;
  Core::MessageBus::Default()->Publish(virtualPurchase);
  // Five seconds pass between the two messages so that the timestamps tell the records apart and
  // show that they are kept in order of publication.
  Fix(kNow + 5);
  ProductIAPPurchasedMessage storePurchase;
  storePurchase.productId = 1101;
  Core::MessageBus::Default()->Publish(storePurchase);
  auto recorded = purchases->GetByProduct(*product);
  ASSERT_EQ(recorded->size(), 2u);
  EXPECT_EQ(recorded->at(0)->createdTimestamp, kNow);
  EXPECT_EQ(recorded->at(1)->createdTimestamp, kNow + 5);
  EXPECT_EQ(recorded->at(0)->product, product);

  // Cycle messages reach the store's view model.
  BalanceReplenishmentUpdatedMessage updated;
  updated.balanceReplenishment = std::make_shared<BalanceReplenishment>(BalanceReplenishment{.id = 70, .balanceId = 1, .cycleStartTimestamp = 9});
  // Cycle messages identify a balance by its own id, not by its currency, so the id is read from
  // the store and replaces the 1 set in the line above.
  const auto coinsBalanceId = balances->GetBalanceByCurrency(1)->id;
  updated.balanceReplenishment->balanceId = coinsBalanceId;
  Core::MessageBus::Default()->Publish(updated);
  ASSERT_NE(balances->GetBalanceByCurrency(1)->replenishment, nullptr);
  EXPECT_EQ(balances->GetBalanceByCurrency(1)->replenishment->id, 70);
  BalanceReplenishmentDeletedMessage deleted;
  deleted.balanceId = coinsBalanceId;
  Core::MessageBus::Default()->Publish(deleted);
  EXPECT_EQ(balances->GetBalanceByCurrency(1)->replenishment, nullptr);
}

TEST_F(EconomyRegistration, APurchaseOfAProductTheCollectionLacksIsLoggedNotRecordedAndThePurchaseStillDebits) {
  RegisterEconomy();
  Get<EntityRemoveHandlerTable>();
  RecordSteps({15, 8});
  // The product collection was never filled: the message names a product it does not hold.
  Rethrow(Await(Get<IBalanceGetAllAction>()->ProcessAsync()));
  // Reads the cached list, which is there only because the balances were fetched just before; the
  // debit is later measured against this value.
  const std::int64_t before = BalanceCollection::GetByCurrencyId(cache->Get<BalanceList>("Balance"), 1)->amount;
  // Has to exist before the purchase runs, or the warning would be written before anything
  // captures it.
  Engine::ConsoleCapture console;
  auto purchase = Await(Get<IProductVirtualPurchaseAction>()->ProcessAsync({.ownerId = 1, .productId = 1101, .priceId = 701}));
  Rethrow(purchase);
  // Price 701 takes 500 of currency 1. The debit stands although the presentation side could not
  // record the purchase.
  EXPECT_EQ(BalanceCollection::GetByCurrencyId(cache->Get<BalanceList>("Balance"), 1)->amount, before - 500);
  // rfind with position 0 matches only at the start of a line, so this counts the log lines that
  // begin with "step15:".
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.rfind("step15:", 0) == 0; }), 2)
      << "both grants were assigned";
  auto warnings = console.Texts(Engine::LogType::Warning);
  // Exactly one warning is expected, so a listener attached twice would also fail here.
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& text) {
                            return text.find("A purchase of product 1101, which the product collection does not hold, was not recorded.") !=
                                   std::string::npos;
                          }),
            1);
  EXPECT_TRUE(Get<IUserProductPurchases>()->GetByProduct(ProductViewModel{})->empty());
}

TEST_F(EconomyRegistration, TheBalanceBadgeFollowsTheTrackedCurrencyAndIgnoresOthers) {
  RegisterEconomy();
  Rethrow(Await(Get<IBalanceGetAllAction>()->ProcessAsync()));
  Listen<UI::TaskNotificationCreatedMessage>("created", [](const UI::TaskNotificationCreatedMessage& m) { return m.taskNotification.identifier; });
  Listen<UI::TaskNotificationDeletedMessage>("deleted", [](const UI::TaskNotificationDeletedMessage& m) { return m.taskNotification.identifier; });
  Listen<BalanceChangedMessage>("changed", [](const BalanceChangedMessage& m) { return std::to_string(m.currencyId()); });
  auto store = std::make_shared<UI::TaskNotificationCachedDataSource>(std::make_shared<UI::TaskNotificationDataSource>(), cache);
  // The identifier and the tracked currency are set before the two Constructor calls, which hand
  // over the store, the message bus and the balance action. The first call is qualified because
  // the derived class's own Constructor hides the base one.
  auto badge = std::make_shared<BalanceAboveZeroTaskNotification>();
  badge->identifier = std::make_shared<UI::UITaskNotificationIdentifier>("video");
  badge->_trackedCurrency.identifier = 4;  // the data set's video currency
  badge->UI::TaskNotificationDefinition::Constructor(std::make_shared<Presentation::ContentRestrictionHandler>(), store,
                                                    Core::MessageBus::Default());
  badge->Constructor(Get<IBalanceGetAllAction>());
  // The amount is a signed change, not a new total. The log is cleared first so that each call
  // leaves only its own messages.
  auto assign = [&](std::int64_t currency, std::int64_t amount) {
    log.clear();
    Rethrow(Await(Get<IBalanceAssignAction>()->ProcessAsync({.currencyId = currency, .amount = amount})));
    // The badge reacts to the message after the assignment has finished. The predicate is always
    // false, so the engine is pumped for the full 20 milliseconds; this also gives an unwanted
    // badge change time to show up in the case that expects none.
    engine.PumpUntil([] { return false; }, std::chrono::milliseconds(20));
  };
  auto badges = [&] { return store->GetAll()->size(); };
  // The data set's video currency starts at its ceiling: bring it to 0, which leaves no badge.
  const std::int64_t start = BalanceCollection::GetByCurrencyId(cache->Get<BalanceList>("Balance"), 4)->amount;
  // Subtracting the whole starting amount brings the balance to 0 whatever the data set holds; a
  // balance already at 0 needs no assignment.
  if (start != 0) assign(4, -start);
  ASSERT_EQ(badges(), 0u);

  struct Case {
    const char* name;
    std::int64_t currency, amount;
    std::vector<std::string> messages;
    // The number of badges in the store after the step, which shows whether a repeated
    // announcement replaced the badge or added a second one.
    std::size_t stored;
  };
  // The cases build on each other: the tracked balance goes 0 + 2 = 2, 2 - 1 = 1, stays at 1 while
  // currency 1 changes, then 1 - 1 = 0. Reordering or removing one changes what the later ones
  // start from.
  const Case cases[] = {
      {"0 to 2 creates", 4, 2, {"changed:4", "created:video"}, 1},
      {"2 to 1 keeps one badge, announced again", 4, -1, {"changed:4", "created:video"}, 1},
      {"another currency changes nothing", 1, -10, {"changed:1"}, 1},
      {"1 to 0 deletes", 4, -1, {"changed:4", "deleted:video"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    assign(c.currency, c.amount);
    EXPECT_EQ(log, c.messages);
    EXPECT_EQ(badges(), c.stored);
  }

  // Without a balance of the tracked currency the badge is deleted.
  store->Add({.identifier = "video"});
  badge->_trackedCurrency.identifier = 77;
  log.clear();
  // Called directly, because no balance change for currency 77 is published here that could set
  // off the update.
  Rethrow(Await(badge->ScheduleAsync()));
  EXPECT_EQ(log, std::vector<std::string>{"deleted:video"});
  EXPECT_EQ(badges(), 0u);
}

}  // namespace
}  // namespace Orvex::Economy::Testing
