#include <gtest/gtest.h>

#include "engine/content/AssetReader.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/content/collectibles/OrvexCollectiblesRegistrators.h"
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/collectibles/OrvexCollectiblesPresentationRegistrators.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/consumables/OrvexConsumablesPresentationDependencyRegistrator.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/presentation/packs/OrvexPacksPresentationDependencyRegistrator.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/OrvexRewardsPresentationRegistrators.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/OrvexRewardsRegistrators.h"
#include "framework/content/tests/ContentTestSupport.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "game/content/presentation/GameContentPresentationAssetTypes.h"
#include "game/content/presentation/ItemDefinitions.h"
#include "game/content/presentation/Tiers.h"

namespace Orvex::Content::Testing {
namespace {

// Uses the type id itself as the sort key, so type 4 ranks before type 15. The cast narrows to 32
// bits, which is enough for the small type ids in this content.
class AllTypesInOrder final : public IEntityReferenceSorter {
 public:
  std::int32_t GetSortOrder(std::int64_t typeId) const override { return static_cast<std::int32_t>(typeId); }
};
class AllTypes final : public IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t) const override { return true; }
};

// The project's own definition data (data/config) against the stand-in's default content: every
// collection loads with a fallback, and the preload group's map handlers give every content item
// its own definition.
class DefinitionDataTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    // Saved before it is overwritten, because TearDown has to put the old path back for later
    // tests.
    previousContentPath = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
    // The reset drops what an earlier test loaded. The locale is chosen after the load, from the
    // locales then available, and the English titles asserted below depend on it.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // Comes before the loop, since the registry builds assets by type name and has to know the
    // game's types by then.
    VNT::Content::RegisterGameContentPresentationAssetTypes();
    auto& container = RegisterContent();
    for (const char* key : {"ConsumableDefinitionCollection", "CollectibleDefinitionCollection", "PackDefinitionCollection",
                            "RewardDefinitionCollection", "FranchiseStyleCollection", "ItemDefinitionCollection",
                            "TierDefinitionCollection"}) {
      auto asset = Core::ConfigAssetRegistry::Load(key);
      // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
      // collection missing. TearDown still runs and restores the path.
      ASSERT_NE(asset, nullptr) << key;
      // Registered under the interfaces because the tests, like the mappers, ask for the
      // collection interface and not for the concrete asset type.
      Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
    }
    container.RegisterSingleton<Core::IMessageBus>(std::make_shared<Core::MessageBus>());
    container.RegisterSingleton<IEntityReferenceSorter>(std::make_shared<AllTypesInOrder>());
    container.RegisterSingleton<IEntityReferenceTypeValidator>(std::make_shared<AllTypes>());
    OrvexEntitiesDependencyRegistrator().Register(container);
    OrvexConsumablesDependencyRegistrator().Register(container);
    OrvexCollectiblesDependencyRegistrator().Register(container);
    OrvexPacksDependencyRegistrator().Register(container);
    OrvexRewardsDependencyRegistrator().Register(container);
    OrvexEntitiesPresentationDependencyRegistrator().Register(container);
    OrvexCollectiblesPresentationDependencyRegistrator().Register(container);
    OrvexConsumablesPresentationDependencyRegistrator().Register(container);
    OrvexPacksPresentationDependencyRegistrator().Register(container);
    OrvexRewardsPresentationDependencyRegistrator().Register(container);
  }
  // Undoes the static engine state first and leaves the base fixture's own cleanup for last.
  void TearDown() override {
    Engine::ConfigAssetFiles::SetContentPath(previousContentPath);
    Engine::LocalizationSettings::Reset();
    ContentServerTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return Core::DependencyContainer::Instance().Resolve<T>();
  }
  // Builds the handler directly from the container's collection, getter and mapper, passed in the
  // order of its constructor. Because the collection is the shared one, the test can read the
  // handler's output through Get.
  template <class THandler, class TCollection, class TGetAll, class TMapper>
  std::shared_ptr<THandler> Handler() {
    return std::make_shared<THandler>(Get<TCollection>(), Get<TGetAll>(), Get<TMapper>());
  }

  std::string previousContentPath;
};

TEST_F(DefinitionDataTest, EveryCollectionHasAFallbackAndThePreloadGroupMapsEveryKind) {
  EXPECT_NE(Get<IConsumableDefinitionCollection>()->GetFallback(), nullptr);
  EXPECT_NE(Get<ICollectibleDefinitionCollection>()->GetFallback(), nullptr);
  EXPECT_NE(Get<IPackDefinitionCollection>()->GetFallback(), nullptr);
  EXPECT_NE(Get<IRewardDefinitionCollection>()->GetFallback(), nullptr);
  EXPECT_NE(Get<VNT::Content::IItemDefinitionCollection>()->GetFallback(), nullptr);
  auto styles = Get<VNT::Content::IFranchiseStyleCollection>();
  // No style has the id 12345, and the lookup answers with a style whose styleId is 0 instead of
  // null.
  EXPECT_EQ(styles->GetByFranchiseStyleId(12345)->styleId, 0);
  EXPECT_EQ(styles->GetAllDefaultItems().size(), 2u);  // 1 and 2; 86 is past the default range

  ContentPreloadGroupAction group;
  group.innerActions = {Get<IBehaviourGetAllAction>(), Get<ICollectibleGetAllAction>(), Get<IConsumableGetAllAction>(),
                        Get<IPackGetAllAction>(), Get<IRewardGetAllAction>()};
  group.handlers = {
      Handler<BehaviourViewModelCollectionMapHandler, IBehaviourViewModelCollection, IBehaviourGetAllAction, IBehaviourViewModelMapper>(),
      Handler<CollectibleViewModelCollectionMapHandler, ICollectibleViewModelCollection, ICollectibleGetAllAction,
              ICollectibleViewModelMapper>(),
      Handler<ConsumableViewModelCollectionMapHandler, IConsumableViewModelCollection, IConsumableGetAllAction,
              IConsumableViewModelMapper>(),
      Handler<PackViewModelCollectionMapHandler, IPackViewModelCollection, IPackGetAllAction, IPackViewModelMapper>(),
      Handler<RewardViewModelCollectionMapHandler, IRewardViewModelCollection, IRewardGetAllAction, IRewardViewModelMapper>()};
  auto run = Await(group.ProcessAsync());
  ASSERT_TRUE(run.IsCompletedSuccessfully());

  // Keeps the collection's own iteration order, so the comparisons below fail on a changed order
  // as well as on a missing id.
  auto ids = [](const auto& collection) {
    std::vector<std::int64_t> out;
    for (const auto& viewModel : *collection) out.push_back(viewModel->id);
    return out;
  };
  EXPECT_EQ(ids(Get<IBehaviourViewModelCollection>()), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(ids(Get<ICollectibleViewModelCollection>()), (std::vector<std::int64_t>{41, 42, 43}));
  // The expected order is not numeric: 61 follows 662, and 18 comes last.
  EXPECT_EQ(ids(Get<IConsumableViewModelCollection>()), (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16, 17, 60, 660, 661, 662, 61, 18}));
  // Ids are unique within one kind only. Here 13 is a pack, while the lists above and below hold a
  // consumable and a reward with the same id.
  EXPECT_EQ(ids(Get<IPackViewModelCollection>()), (std::vector<std::int64_t>{77, 78, 79, 13, 13612, 700}));
  EXPECT_EQ(ids(Get<IRewardViewModelCollection>()), (std::vector<std::int64_t>{10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 49, 50, 61, 62, 63, 64, 65, 66, 67}));  // 12 is hidden

  // Each item has its own definition, not the fallback.
  for (const auto& viewModel : *Get<ICollectibleViewModelCollection>()) EXPECT_EQ(viewModel->definition->id, viewModel->id);
  for (const auto& viewModel : *Get<IConsumableViewModelCollection>()) EXPECT_EQ(viewModel->definition->id, viewModel->id);
  for (const auto& viewModel : *Get<IPackViewModelCollection>()) EXPECT_EQ(viewModel->definition->id, viewModel->id);
  for (const auto& viewModel : *Get<IRewardViewModelCollection>()) EXPECT_EQ(viewModel->definition->id, viewModel->id);

  auto starter = Get<IPackViewModelCollection>()->GetByIdentifier(77);
  EXPECT_EQ(starter->definition->localizedName.GetLocalizedString(), "Starter Pack");
  // Plain equality works because 35.5 has an exact binary representation.
  EXPECT_EQ(starter->GetOddsForProperty(4)->probabilities->at(80), 35.5);
  auto bears = Get<ICollectibleViewModelCollection>()->GetByIdentifier(41);
  // The style hangs on the collectible's definition as metadata and is looked up by its C++ type.
  // A null result means there is none, hence the fatal check before it is used.
  auto style = bears->definition->metaData.GetMetadata<VNT::Content::CollectibleFranchiseStyleMetadata>();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->franchiseStyleDefinition->styleId, 1);
  auto tier = Get<IRewardViewModelCollection>()->GetByIdentifier(10);
  // Guards the access to element 0 in the next statement.
  ASSERT_EQ(tier->entities->size(), 1u);
  EXPECT_EQ((*tier->entities)[0]->typeId, 15);
}

// The text must stay well-formed JSON. Parse also runs inside EXPECT_THROW, so a syntax error
// could satisfy the test without the metadata type ever being looked at.
TEST_F(DefinitionDataTest, ADefinitionNamingAnUnknownMetadataTypeIsRefused) {
  EXPECT_THROW(Core::ConfigAssetRegistry::Create("CollectibleDefinition",
                                                 Engine::AssetReader::Parse(R"({"id": 1, "metaData": [{"type": "Nope"}]})", "test"),
                                                 "test"),
               Engine::FormatException);
}

TEST_F(DefinitionDataTest, TierDefinitionsCoverTheStandInLadderByLevelAndPoints) {
  auto tiers = Get<ITierCollection>();
  // Level 9 belongs to no tier, so its row expects the title of the fallback definition, while the
  // other five rows expect a tier of their own.
  const struct {
    std::int32_t level;
    const char* title;
  } levels[] = {{5, "Bronze"}, {4, "Silver"}, {3, "Gold"}, {2, "Platinum"}, {1, "Legend"}, {9, "Tier"}};
  for (const auto& l : levels) {
    SCOPED_TRACE(l.level);
    EXPECT_EQ(tiers->GetByLevelOrDefault(l.level)->title.GetLocalizedString(), l.title);
  }
  // Points are matched against ranges: 0 falls into the lowest tier, level 5, and 699 still lies
  // in level 3.
  EXPECT_EQ(tiers->GetByPoints(0)->level, 5);
  EXPECT_EQ(tiers->GetByPoints(699)->level, 3);
  EXPECT_EQ(tiers->GetByPoints(2147483647 - 1)->level, 1);
  // Unlike the lookup by level, the lookup by points has no fallback. A value below the ladder
  // gives null, so callers have to check.
  EXPECT_EQ(tiers->GetByPoints(-1), nullptr);
  EXPECT_EQ(tiers->GetByLevelOrDefault(2)->largeTierSprite->name(), "tier-2-large");
}

}  // namespace
}  // namespace Orvex::Content::Testing
