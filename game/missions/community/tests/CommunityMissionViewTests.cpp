// The community mission list, its cells' sizes and taps, the tile's slot and deep link, and the
// decisions of the goal, status and progress texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "game/missions/community/presentation/CommunityMissionViews.h"

namespace VNT::Missions::Community {
namespace {

using Goal = CommunityMissionGoalText;
using State = CommunityMissionState;

// The default index 1 means "not the first tier"; a case about the first tier has to set index 0
// itself.
struct Flags {
  bool current = false, reward = false, claimable = false, claimed = false;
  std::int32_t index = 1;
};

// Builds a tier with goal 150 and product 1470. Without a price the list is still there but empty,
// so that case tests an empty list and not a null one.
CommunityMissionProductViewModelPtr Tier(Flags flags, bool priced = true) {
  auto tier = std::make_shared<CommunityMissionProductViewModel>();
  tier->isCurrent = flags.current;
  tier->isCurrentReward = flags.reward;
  tier->isClaimable = flags.claimable;
  tier->isClaimed = flags.claimed;
  tier->index = flags.index;
  tier->max = 150;
  tier->product = std::make_shared<Orvex::Economy::ProductViewModel>();
  tier->product->id = 1470;
  tier->product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
  if (priced) {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = 1;
    // Two prices that differ in every member, the second without a currency, so that taking the
    // wrong one shows in the id.
    tier->product->prices->push_back({71470, 0, currency});
    tier->product->prices->push_back({71999, 5, nullptr});
  }
  return tier;
}

// Makes an object with a rectangle, which the views under test lay out and report; without a
// parent it is a root. The caller holds the returned pointer for as long as the object is needed.
std::shared_ptr<Engine::GameObject> Object(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The highlighted tier is the current one before the claim period and the current reward during
// it, so being current no longer counts once the tier is claimable.
TEST(CommunityMissionListTest, TheHighlightedCellIsAsTallAsTheListAndTheOthersScaled) {
  struct Case {
    const char* name;
    Flags flags;
    float width, height;
  };
  // With a list height of 600 a highlighted cell is 600 high and 600 * 0.9 = 540 wide. Any other
  // cell is first scaled to 600 * 0.9 = 540 high, which makes it 540 * 0.9 = 486 wide.
  const Case cases[] = {
      {"current, before the claim period", {.current = true}, 540, 600},
      {"not current, before the claim period", {}, 486, 540},
      {"current reward during the claim period", {.reward = true, .claimable = true}, 540, 600},
      {"current but not the reward during the claim period", {.current = true, .claimable = true}, 486, 540},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tier = Tier(c.flags);
    const auto size = CommunityMissionCellSize(600, tier.get(), 0.9f, 0.9f);
    // Compared as floats with a small tolerance, since 0.9f has no exact binary value.
    EXPECT_FLOAT_EQ(size.x, c.width);
    EXPECT_FLOAT_EQ(size.y, c.height);
  }
}

// The first case meets all the conditions and each later one breaks a single condition, apart from
// the second, which is current instead of being the reward. A failure therefore points at the
// condition concerned.
TEST(CommunityMissionListTest, OnlyTheClaimableUnclaimedCurrentRewardWithAPriceCanBeClaimed) {
  struct Case {
    const char* name;
    Flags flags;
    bool priced;
    bool claims;
  };
  const Case cases[] = {
      {"claimable current reward", {.reward = true, .claimable = true}, true, true},
      {"not the current reward", {.current = true, .claimable = true}, true, false},
      {"before the claim period", {.reward = true}, true, false},
      {"already claimed", {.reward = true, .claimable = true, .claimed = true}, true, false},
      {"without a price", {.reward = true, .claimable = true}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto price = ClaimPriceOf(Tier(c.flags, c.priced).get());
    EXPECT_EQ(price.has_value(), c.claims);
    if (price) {
      EXPECT_EQ(price->id, 71470);  // the first price
    }
  }
  // No tier at all is valid input and means there is nothing to claim.
  EXPECT_FALSE(ClaimPriceOf(nullptr).has_value());
}

// Checks the way from a selected path to the purchase event: the row picks the tier, the tier
// yields its claim price, and the event carries the product, price and currency ids with the
// cell's rectangle.
TEST(CommunityMissionListTest, ATapOnTheClaimableCellStartsTheClaimWithItsRectangle) {
  Engine::Testing::EngineHarness engine;
  auto root = Object("List");
  auto list = root->AddComponent<CommunityMissionCollectionView>();
  auto claimable = Tier({.reward = true, .claimable = true, .index = 0});
  auto other = Tier({.current = true, .claimable = true});
  // The order in this list gives the rows: row 0 is the claimable reward, row 1 the current tier
  // that is not the reward.
  list->SetDataSource(std::make_shared<std::vector<CommunityMissionProductViewModelPtr>>(
      std::vector<CommunityMissionProductViewModelPtr>{claimable, other}));
  auto cellObject = Object("Cell", root.get());
  auto cell = cellObject->AddComponent<CommunityMissionCollectionViewCell>();
  std::vector<std::string> raised;
  list->onProductVirtualPurchase.Add([&](Orvex::Economy::ProductViewModelPtr product, std::int64_t price, std::int64_t currency,
                                         Engine::RectTransform* origin) {
    // All four arguments go into one string, so a single comparison checks them together with the
    // number of events. The origin is compared by address, as it has to be this very cell's
    // rectangle.
    raised.push_back(std::to_string(product->id) + " " + std::to_string(price) + " " + std::to_string(currency) +
                     (origin == &cell->rectTransform() ? " from the cell" : " elsewhere"));
  });
  using Orvex::CollectionView::IndexPath;
  using Orvex::CollectionView::UICollectionViewCellType;
  // Both taps pass the same cell object, so the path alone decides which tier is meant. The row
  // that can't be claimed goes first, to show that it raises nothing.
  list->Select(*cell, IndexPath{.section = 0, .row = 1, .index = 1, .type = UICollectionViewCellType::Cell});
  EXPECT_TRUE(raised.empty());
  list->Select(*cell, IndexPath{.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell});
  EXPECT_EQ(raised, (std::vector<std::string>{"1470 71470 1 from the cell"}));
}

TEST(CommunityMissionTextTest, TheGoalTextFollowsTheFirstMatchingRule) {
  struct Case {
    const char* name;
    Flags flags;
    Goal goal;
  };
  // The order of the rules matters where flags overlap. For a reward, claimable wins over claimed,
  // claimed over current, and current counts only at index 0. For any other tier claimed comes
  // first, then current outside the claim period, and what is left shows the plain goal.
  const Case cases[] = {
      {"reward and claimable, even when claimed", {.reward = true, .claimable = true, .claimed = true}, Goal::Claim},
      {"reward and claimed", {.reward = true, .claimed = true}, Goal::Claimed},
      {"reward, first and current", {.current = true, .reward = true, .index = 0}, Goal::Current},
      {"reward, current but not first", {.current = true, .reward = true}, Goal::CurrentReward},
      {"reward only", {.reward = true, .index = 0}, Goal::CurrentReward},
      {"claimed only", {.current = true, .claimed = true}, Goal::Claimed},
      {"current outside the claim period", {.current = true}, Goal::Current},
      {"current during the claim period", {.current = true, .claimable = true}, Goal::Goal},
      {"any other tier", {}, Goal::Goal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GoalTextOf(*Tier(c.flags)), c.goal);
  }
}

// Also covers the progress text, which takes its bound from the current tier.
TEST(CommunityMissionTextTest, TheStatusIsEmptyOutsideTheMissionAndElseItsState) {
  CommunityMissionViewModel mission;
  mission.startTimestamp = 1'000;
  mission.claimTimestamp = 2'000;
  mission.endTimestamp = 5'000;
  mission.progress = 120;
  mission.products = {Tier({.current = true})};
  // Both ends are exclusive: 1000 and 5000 themselves give None. Between them the claim time 2000
  // divides the states, so 1500 is InProgress and 3000 is Claimable.
  const std::pair<std::int64_t, State> cases[] = {
      {900, State::None}, {1'000, State::None}, {1'500, State::InProgress}, {3'000, State::Claimable}, {5'000, State::None},
      {6'000, State::None}};
  for (const auto& [t, state] : cases) {
    SCOPED_TRACE(t);
    EXPECT_EQ(StatusOf(mission, t), state);
  }
  // The tier is shared, so it is changed in place. At the same time 1500, which gave InProgress
  // above, a claimed current tier now gives Completed.
  mission.products[0]->isClaimed = true;
  EXPECT_EQ(StatusOf(mission, 1'500), State::Completed);
  EXPECT_EQ(ProgressText(mission), "120 / 150");
  mission.products.clear();
  EXPECT_EQ(ProgressText(mission), "120 / 0");  // no current tier: no bound, and no failure
}

// The tile switches its parent, not just itself, so that a hidden tile leaves no empty slot
// behind.
TEST(CommunityMissionTileTest, TheTileShowsOrHidesItsWholeSlotAndLinksToItsMission) {
  Engine::Testing::EngineHarness engine;
  auto slot = Object("Slot");
  auto tileObject = Object("Tile", slot.get());
  auto tile = tileObject->AddComponent<CommunityMissionTileView>();
  tile->SetActive(false);
  EXPECT_FALSE(slot->ActiveSelf());
  tile->SetActive(true);
  EXPECT_TRUE(slot->ActiveSelf());

  auto mission = std::make_shared<CommunityMissionViewModel>();
  mission->id = 12;
  // The link takes its id from the loaded mission, so the data has to be given before the
  // parameters are asked for.
  tile->DidLoadData(mission);
  const auto parameters = tile->GetDeeplinkParameters();
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->Count(), 1u);
  // The fallback 0 differs from the expected 12, so a missing "id" can't pass for a right one.
  EXPECT_EQ(Orvex::Core::Extensions::GetLongValue(*parameters, "id", 0), 12);
}

}  // namespace
}  // namespace VNT::Missions::Community
