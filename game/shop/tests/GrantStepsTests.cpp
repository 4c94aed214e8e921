/*
 * Runs granted entities through the client's assignment steps and checks what ends up in the cache
 * and which messages go out. Each reference carries an entity type, and the assign table maps that
 * type to a step: 2 for coin stacks, 15 for consumables, 16 for collectibles. The setups register
 * the services first and then fill the table, since the steps are fetched from the container. The
 * tests read the outcome from the shared log, the cached lists and balances, and the returned
 * task, which also carries a failure.
 */
#include <gtest/gtest.h>

#include "framework/content/coinstacks/OrvexCoinStacksDependencyRegistrator.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/economy/logic/ProductInAppPurchaseAction.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "game/shop/GrantedEntitySteps.h"
#include "game/shop/VNTShopRegistrators.h"

namespace VNT::Shop {
namespace {

using namespace Orvex::Content;
using namespace Orvex::Content::Testing;

// Covers consumables and collectibles with their real steps, while type 2 is just recorded, so a
// test can see whether a run got as far as a later reference.
class GrantStepsTest : public InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    VNTCollectiblesDependencyRegistrator().Register(container);
    VNTConsumablesDependencyRegistrator().Register(container);
    VNTConsumablesScriptableActionHandlerRegistrator().RegisterHandlers(container);
    auto table = Get<UserEntityReferenceAssignTable>();
    table->AddAction(16, Get<ICollectibleAssignFromUserEntityReferenceAction>())
        .AddAction(15, Get<IConsumableAssignFromUserEntityReferenceAction>());
    RecordSteps({2});  // coins, which the economy records
    // Logged as id/base id/type/value: "900/13/1/3600" is the owned consumable 900 made from
    // consumable 13, of type 1 with value 3600.
    Listen<UserConsumableCreatedMessage>("consumable", [](const auto& m) {
      const auto& c = *m.consumable;
      return std::to_string(c.id) + "/" + std::to_string(c.baseId) + "/" + std::to_string(c.type) + "/" + std::to_string(c.value);
    });
    Listen<UserCollectibleAddedMessage>("collectible", [](const auto& m) {
      const auto& c = *m.collectible;
      return std::to_string(c.id) + "/" + std::to_string(c.baseId) + "/" + std::to_string(c.type);
    });
  }
  // Returns the finished task instead of throwing, so a test can check for success or rethrow the
  // failure. 35 is the user's id. A reference is built from its own id, its entity type and the id
  // of the content it grants.
  Engine::Task<void> Grant(std::vector<UserEntityReferencePtr> references) {
    return Await(Get<IUserEntityReferencesAssignAction>()->ProcessAsync(
        {std::make_shared<std::vector<UserEntityReferencePtr>>(std::move(references)), 35}));
  }
};

TEST_F(GrantStepsTest, GrantedConsumablesAndCollectiblesJoinTheCachedOwnedLists) {
  // Both lists have to be in the cache first, because this test is about new entries joining lists
  // that are already loaded.
  Await(Get<IUserConsumableGetAllAction>()->ProcessAsync());
  Await(Get<IUserCollectibleGetAllAction>()->ProcessAsync());
  auto run = Grant({Reference(900, 15, 13), Reference(901, 16, 43)});

  ASSERT_TRUE(run.IsCompletedSuccessfully());
  // The messages follow the order of the references, and each new entry stands at the end of its
  // list below.
  EXPECT_EQ(log, (std::vector<std::string>{"consumable:900/13/1/3600", "collectible:901/43/4"}));
  EXPECT_EQ(IdsOf(cache->Get<UserConsumableList>("UserConsumable")), (std::vector<std::int64_t>{301, 302, 303, 801, 802, 900}));
  EXPECT_EQ(IdsOf(cache->Get<UserCollectibleList>("UserCollectible")), (std::vector<std::int64_t>{501, 502, 901}));
}

TEST_F(GrantStepsTest, AnUnknownConsumableDropsBothOwnedListsAndAddsNothing) {
  Await(Get<IUserConsumableGetAllAction>()->ProcessAsync());
  Await(Get<IUserCollectibleGetAllAction>()->ProcessAsync());
  // Consumable 99 is not in the content. The run still succeeds, but both lists are dropped, the
  // collectibles too, although no collectible was granted.
  auto run = Grant({Reference(900, 15, 99)});

  ASSERT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_FALSE(cache->TryGet<UserConsumableList>("UserConsumable"));
  EXPECT_FALSE(cache->TryGet<UserCollectibleList>("UserCollectible"));
  EXPECT_TRUE(log.empty());
}

TEST_F(GrantStepsTest, AGrantAfterTheOwnedListsWereDroppedStillReachesItsLastStep) {
  Await(Get<IUserConsumableGetAllAction>()->ProcessAsync());
  // The first reference drops the cached list, the second is a known consumable without a list to
  // join, and the third shows that the run goes on to the end.
  auto run = Grant({Reference(900, 15, 99), Reference(901, 15, 11), Reference(902, 2, 5)});

  ASSERT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log, (std::vector<std::string>{"consumable:901/11/6/1", "step2:902"}));
  // Consumable 901 is announced but starts no new list. A list holding just that entry would pass
  // for the complete one and keep the real one from being loaded.
  EXPECT_FALSE(cache->TryGet<UserConsumableList>("UserConsumable"));
  EXPECT_EQ(IdsOf(Await(Get<IUserConsumableGetAllAction>()->ProcessAsync()).Result()),
            (std::vector<std::int64_t>{301, 302, 303, 801, 802}));  // the server's list
}

TEST_F(GrantStepsTest, ACollectibleTheContentDoesNotKnowFailsTheGrant) {
  // Unlike an unknown consumable, an unknown collectible fails the whole run, so the coin step
  // behind it is not reached and the log has no "step2:902".
  auto run = Grant({Reference(900, 16, 99), Reference(902, 2, 5)});
  EXPECT_THROW(Rethrow(run), Engine::InvalidOperationException);
  EXPECT_TRUE(log.empty());
}

TEST_F(GrantStepsTest, SettingAnActiveCollectibleIsAnnouncedToTheShop) {
  Listen<ConsumableSetActiveMessage>("shop", [](const auto& m) { return std::to_string(m.collectible->collectibleId); });
  Await(Get<IUserActiveCollectibleSetByIdAction>()->ProcessAsync({35, 501}));
  // The second call is answered once with status 204, which carries no body. It leads to no
  // message, so just collectible 501 is announced.
  server.Script("POST", "api/v2/user/activecollectibles", {.status = 204, .times = 1});
  Await(Get<IUserActiveCollectibleSetByIdAction>()->ProcessAsync({35, 502}));
  EXPECT_EQ(log, std::vector<std::string>{"shop:501"});
}

// ---- coin stacks ------------------------------------------------------------------------------------

class CoinStackGrantTest : public Orvex::Economy::Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    OrvexCoinStacksDependencyRegistrator().Register(container);
    VNTCoinStacksDependencyRegistrator().Register(container);
    VNTCoinStacksScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Here type 2 gets the real coin stack step in place of the recorder used above.
    Get<UserEntityReferenceAssignTable>()->AddAction(2, Get<ICoinStackAssignFromUserEntityReferenceAction>());
    Listen<Orvex::Economy::BalanceChangedMessage>("changed", [](const Orvex::Economy::BalanceChangedMessage& m) {
      // Logged as currency:difference, so a stack of 500 in currency 3 reads "changed:3:500".
      return std::to_string(m.currencyId()) + ":" + std::to_string(m.after->amount - m.before->amount);
    });
    // Loads the balances into the cache, so the tests have amounts to compare with and a grant has
    // a balance to add to.
    Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync());
  }
  Engine::Task<void> Grant(std::vector<UserEntityReferencePtr> references) {
    return Await(Get<IUserEntityReferencesAssignAction>()->ProcessAsync(
        {std::make_shared<std::vector<UserEntityReferencePtr>>(std::move(references)), 35}));
  }
};

TEST_F(CoinStackGrantTest, AGrantedStackAddsExactlyItsSizeToItsCurrency) {
  // All three amounts are taken before the grant, so the test also notices a stack credited to the
  // wrong currency.
  const std::int64_t coins = CachedAmountOf(1), gems = CachedAmountOf(2), tickets = CachedAmountOf(3);
  auto run = Grant({Reference(900, 2, 7)});  // stack 7: 500 of currency 3

  ASSERT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log, std::vector<std::string>{"changed:3:500"});
  EXPECT_EQ(CachedAmountOf(3), tickets + 500);
  EXPECT_EQ(CachedAmountOf(1), coins);
  EXPECT_EQ(CachedAmountOf(2), gems);
  // The reference holds just the stack's id; its size and currency come from the content, fetched
  // with a single request.
  EXPECT_EQ(RequestCount("api/v1/content/coinstacks"), 1u);
}

TEST_F(CoinStackGrantTest, AStackTheContentDoesNotKnowFailsTheStepAndChangesNoBalance) {
  const std::int64_t coins = CachedAmountOf(1);
  // Stack 77 is unknown and comes first, so the valid stack 5 behind it is not credited either.
  auto run = Grant({Reference(900, 2, 77), Reference(901, 2, 5)});

  EXPECT_THROW(Rethrow(run), Engine::InvalidOperationException);
  EXPECT_TRUE(log.empty());  // the run stops at the first failing step
  EXPECT_EQ(CachedAmountOf(1), coins);
}

// What the client mirrors of a store purchase is what the grant assignment credits: the data set's
// gold bars must grant coin stacks (a currency grant is skipped), so the gems shown match the server's.
TEST_F(CoinStackGrantTest, GoldBarsValidatedAtTheServerAddTheirStackToTheCachedGems) {
  // Built with the real assign action, so the entities returned by the validation pass through the
  // same table and coin stack step as in the tests above.
  Orvex::Economy::ProductInAppPurchaseAction validation(Get<Orvex::Economy::IProductDataSource>(),
                                                        Get<IUserEntityReferencesAssignAction>(),
                                                        Orvex::Core::MessageBus::Default(), cache,
                                                        Get<Orvex::Economy::IBalanceGetAllAction>());
  // Cached and server amounts are read separately before the purchase; each has to grow by the
  // same 100.
  const std::int64_t gems = CachedAmountOf(2), serverGems = ServerAmountOf(2);
  Orvex::Economy::ProductInAppPurchaseInput input;
  input.userId = 35;
  input.productId = 250;
  input.receipt = R"({"purchaseToken":"tok-gold","orderId":"GPA.7"})";
  input.transactionId = "GPA.7-tx";
  auto run = Await(validation.ProcessAsync(input));

  ASSERT_TRUE(run.IsCompletedSuccessfully());
  // A single change of 100 in currency 2, so the stack is not counted twice on the client.
  EXPECT_EQ(log, std::vector<std::string>{"changed:2:100"});
  EXPECT_EQ(CachedAmountOf(2), gems + 100);
  EXPECT_EQ(ServerAmountOf(2), serverGems + 100);
}

}  // namespace
}  // namespace VNT::Shop
