/*
 * Checks how packs enter and leave the cached list of owned packs, using the actions the container
 * supplies and the test server. A granted reference is dispatched by its type id to the pack step,
 * which adds to the list; claiming a reward adds a pack, and opening it turns it into consumables.
 */
#include <gtest/gtest.h>

#include "framework/content/rewards/RewardActions.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"
#include "game/packs/bootstrap/VNTPacksRegistrators.h"
#include "game/shop/GrantedEntitySteps.h"
#include "game/shop/VNTShopRegistrators.h"

namespace VNT::Packs {
namespace {

using namespace Orvex::Content;
using namespace Orvex::Content::Testing;

class PackStepTest : public InventoryServerTest {
 protected:
  void SetUp() override {
    // The base must be set up first. The registrators then have to run before the table is filled,
    // because Get resolves the actions they register.
    InventoryServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    VNTPacksDependencyRegistrator().Register(container);
    Shop::VNTConsumablesDependencyRegistrator().Register(container);
    Get<UserEntityReferenceAssignTable>()
        ->AddAction(15, Get<Shop::IConsumableAssignFromUserEntityReferenceAction>())
        .AddAction(1, Get<IPackAssignFromUserEntityReferenceAction>());
  }
  // Reads the cache anew on each call, so a test sees the list as the last action left it.
  UserPackList Owned() { return cache->Get<UserPackList>("UserPack"); }
};

TEST_F(PackStepTest, AGrantedPackJoinsTheOwnedPacksWithItsContentsType) {
  Await(Get<IUserPackGetAllAction>()->ProcessAsync());
  auto run = Await(Get<IUserEntityReferencesAssignAction>()->ProcessAsync(
      {std::make_shared<std::vector<UserEntityReferencePtr>>(1, Reference(501, 1, 78)), 35}));

  ASSERT_TRUE(run.IsCompletedSuccessfully());
  ASSERT_EQ(Owned()->size(), 4u);  // the data set's three packs and the granted one
  // Reference(501, 1, 78) becomes owned pack 501 of content 78; the reference carries no pack
  // type, so Pick comes from the content. Content 5 cannot be resolved, and that run fails without
  // touching the list.
  EXPECT_EQ(*Owned()->back(), (UserPack{501, 78, Pack::Type::Pick}));

  auto unknown = Await(Get<IUserEntityReferencesAssignAction>()->ProcessAsync(
      {std::make_shared<std::vector<UserEntityReferencePtr>>(1, Reference(502, 1, 5)), 35}));
  EXPECT_THROW(Rethrow(unknown), Engine::InvalidOperationException);
  EXPECT_EQ(Owned()->size(), 4u);
}

// Reward 11 yields a pack of content 79, and opening it adds two consumables of content 11 beside
// the existing 301. They keep separate ids instead of being merged, and the server's inventory
// holds the same three.
TEST_F(PackStepTest, ARewardedPackIsOwnedThenOpenedIntoTickets) {
  server.SetInventory("coach", R"({"rewards": [{"id": 5, "rewardId": 11}], "packs": [],
                                  "consumables": [{"id": 301, "baseId": 11, "type": 6, "value": 1}]})");
  Await(Get<IUserPackGetAllAction>()->ProcessAsync());
  Await(Get<IUserConsumableGetAllAction>()->ProcessAsync());
  auto claim = Await(Get<IUserRewardClaimAction>()->ProcessAsync({35, {5}}));
  ASSERT_TRUE(claim.IsCompletedSuccessfully());
  ASSERT_EQ(Owned()->size(), 1u);
  const std::int64_t pack = Owned()->at(0)->id;
  EXPECT_EQ(Owned()->at(0)->baseId, 79);

  auto opened = Await(Get<IUserPackOpenAction>()->ProcessAsync({35, pack}));
  ASSERT_TRUE(opened.IsCompletedSuccessfully());
  EXPECT_TRUE(Owned()->empty());
  auto tickets = cache->Get<UserConsumableList>("UserConsumable");
  ASSERT_EQ(tickets->size(), 3u);  // two entries of one content both granted
  EXPECT_EQ(tickets->at(1)->baseId, 11);
  EXPECT_EQ(tickets->at(2)->baseId, 11);
  EXPECT_NE(tickets->at(1)->id, tickets->at(2)->id);
  EXPECT_EQ(nlohmann::json::parse(server.Inventory("coach"))["consumables"].size(), 3u);
}

}  // namespace
}  // namespace VNT::Packs
