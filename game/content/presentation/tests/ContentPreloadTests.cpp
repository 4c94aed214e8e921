#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/coinstacks/OrvexCoinStacksDependencyRegistrator.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/coinstacks/presentation/OrvexCoinStacksPresentationDependencyRegistrator.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/presentation/rewards/OrvexRewardsPresentationRegistrators.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/content/presentation/Events.h"
#include "game/content/presentation/Tiers.h"
#include "game/content/presentation/bootstrap/VNTContentPresentationDependencyRegistrator.h"

namespace Orvex::Content::Testing {
namespace {

// ---- The content preload group against the stand-in ---------------------------------------------------

class ContentPreloadTest : public Economy::Testing::EconomyPresentationTest {
 protected:
  // The base fixture goes first, then the listener registry and the definition collections, and
  // after those the registrators, whose types resolve these services through the container.
  void SetUp() override {
    EconomyPresentationTest::SetUp();
    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<Actions::IScriptableEventListenerRegistry>(std::make_shared<Actions::ScriptableEventListenerRegistry>());
    rewardDefinitions = Economy::Testing::DefinitionCollectionWithFallback<RewardDefinitionCollection>();
    container.RegisterSingleton<IRewardDefinitionCollection>(rewardDefinitions);
    coinStackDefinitions = Economy::Testing::DefinitionCollectionWithFallback<CoinStackDefinitionCollection>();
    container.RegisterSingleton<ICoinStackDefinitionCollection>(coinStackDefinitions);
    tierDefinitions = std::make_shared<TierDefinitionCollection>();
    // The tier collection holds nothing but this fallback, so tiers here have no definitions of
    // their own. That is enough, because the test looks at levels, points and rewards and not at
    // titles.
    tierDefinitions->_fallbackDefinition = std::make_shared<TierDefinition>();
    container.RegisterSingleton<ITierCollection>(tierDefinitions);
    VNTContentDependencyRegistrator().Register(container);
    OrvexCoinStacksDependencyRegistrator().Register(container);
    OrvexRewardsPresentationDependencyRegistrator().Register(container);
    OrvexCoinStacksPresentationDependencyRegistrator().Register(container);
    VNTContentPresentationDependencyRegistrator().Register(container);
    VNTContentScriptableActionHandlerRegistrator().RegisterHandlers(container);
  }
  // Lets the container supply the handler's constructor arguments, so SetUp must have registered
  // them. The result is returned as the handler interface, which lets unrelated handler types
  // share one list in the group.
  template <class THandler>
  std::shared_ptr<Actions::IScriptableActionHandler<>> Handler() {
    return Core::InjectionUtils::CreateInstance<THandler>();
  }

  std::shared_ptr<RewardDefinitionCollection> rewardDefinitions;
  std::shared_ptr<CoinStackDefinitionCollection> coinStackDefinitions;
  std::shared_ptr<TierDefinitionCollection> tierDefinitions;
};

TEST_F(ContentPreloadTest, TheGroupFillsTheCatalogueInItsOrderCurrenciesBeforeCoinStacks) {
  constexpr std::int64_t now = 1'900'000'000;
  // The event windows asserted below are relative to this instant.
  Fix(now);
  ContentPreloadGroupAction group;
  // The currency getter stands at the head and again before the balances. Its path is not among
  // those whose request count is checked below.
  group.innerActions = {Get<Economy::ICurrencyGetAllAction>(),       Get<IBaseEventWithScheduleGetAllAction>(),
                        Get<IBehaviourGetAllAction>(),               Get<IBasePlayerTrainingGetAllAction>(),
                        Get<Economy::IProductGetAllAction>(),        Get<IBaseSettingGetAllAction>(),
                        Get<IBaseQuickSellPriceGetAllAction>(),      Get<IBaseTierGetAllAction>(),
                        Get<Economy::ICurrencyGetAllAction>(),       Get<Economy::IBalanceGetAllAction>(),
                        Get<ICoinStackGetAllAction>()};
  // Currencies come well ahead of coin stacks. A stack's view model takes up its currency's view
  // model, which has to be in its collection by then.
  group.handlers = {Handler<Economy::CurrencyViewModelCollectionMapHandler>(), Handler<BehaviourViewModelCollectionMapHandler>(),
                    Handler<Economy::ProductViewModelCollectionMapHandler>(),  Handler<RewardViewModelCollectionMapHandler>(),
                    Handler<SettingViewModelCollectionMapHandler>(),           Handler<EventViewModelCollectionMapHandler>(),
                    Handler<CoinStackViewModelCollectionMapHandler>(),         Handler<Economy::UserBalanceMapAction>()};
  auto run = Await(group.ProcessAsync());
  ASSERT_TRUE(run.IsCompletedSuccessfully());

  // Coin stacks carry their currencies' view models, not the fallback.
  std::vector<std::pair<std::int64_t, std::int64_t>> stacks;
  // A missing currency is written as -1, so it shows up as a failed comparison instead of a null
  // dereference.
  for (const auto& stack : *Get<ICoinStackViewModelCollection>()) stacks.push_back({stack->id, stack->currency ? stack->currency->id : -1});
  // Pairs of stack id and currency id. Stacks 6, 9 and 10 share currency 2, and comparing vectors
  // checks the order too.
  EXPECT_EQ(stacks, (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 2}, {10, 2}}));
  EXPECT_EQ(Get<ICoinStackViewModelCollection>()->GetByIdentifier(7)->stackSize, 500);

  // The stand-in's events: one open now, one later; their windows fetched once with the events.
  auto events = Get<IEventViewModelCollection>();
  ASSERT_EQ(events->ViewModels().size(), 2u);
  EXPECT_TRUE(events->GetByIdentifier(1)->HasActiveSchedule());
  EXPECT_FALSE(events->GetByIdentifier(2)->HasActiveSchedule());
  // An hour before the fixed time, at 1,899,996,400.
  EXPECT_EQ(events->GetByIdentifier(1)->schedules[0].startTimestamp, now - 3600);
  for (const char* path : {"api/v1/content/events", "api/v1/content/events/schedules", "api/v1/content/coinstacks",
                           "api/v1/content/tiers", "api/v1/content/sellprices", "api/v1/content/playertrainings"}) {
    SCOPED_TRACE(path);
    // Exactly one request per path means the handlers reused what the getters had fetched. The
    // check must stay ahead of the tier getter's second call below, so that this call cannot
    // affect the count.
    EXPECT_EQ(RequestCount(path), 1u);
  }

  // The ladder runs from 0 to the top, and every tier above the bottom has its reward.
  auto tiers = Get<ITierViewModelMapper>()->MapMany(Await(Get<IBaseTierGetAllAction>()->ProcessAsync()).Result(), 320, 320);
  // Fatal on a mismatch, since front() and back() need a filled vector.
  ASSERT_EQ(tiers.size(), 5u);
  EXPECT_EQ(tiers.front()->minPoints, 0);
  // The largest signed 32-bit value, which leaves the top tier without a practical upper limit.
  EXPECT_EQ(tiers.back()->maxPoints, 2147483647);
  std::vector<std::int64_t> rewardIds;
  // Writes 0 for a tier without a reward, which the expected list allows for the first tier alone.
  for (const auto& tier : tiers) rewardIds.push_back(tier->reward ? tier->reward->id : 0);
  EXPECT_EQ(rewardIds, (std::vector<std::int64_t>{0, 10, 13, 14, 15}));
  auto tier = Get<ITier>();
  tier->SetTiers(tiers, 320);
  // Level numbers fall as points rise, so 320 points out of five tiers give level 3 and not a low
  // number for a low score.
  EXPECT_EQ(tier->current()->level, 3);
}

}  // namespace
}  // namespace Orvex::Content::Testing
