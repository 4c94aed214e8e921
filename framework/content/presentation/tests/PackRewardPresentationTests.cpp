/*
 * Checks how packs and rewards are mapped to view models and how views show them. Mapper tests
 * build records by hand, map them and compare the resulting pointers, so they check that objects
 * are shared rather than merely equal. View tests build inactive scene objects, wire the view's
 * parts, activate the root and then bind. The pack view finds its model in a collection registered
 * in the dependency container, and its button requests are observed through the shared message
 * bus.
 */
#include <gtest/gtest.h>

#include "framework/content/presentation/packs/PackBindings.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/content/presentation/tests/PresentationTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

PackPtr MakePack(std::int64_t id, std::vector<Pack::Odds> odds = {}) {
  auto pack = std::make_shared<Pack>();
  pack->id = id;
  pack->type = Pack::Type::Default;
  pack->odds = std::move(odds);
  pack->tags = {"Pack:Starter"};
  return pack;
}

// Holds one listed definition, id 77, plus a fallback, so an id such as 5 exercises the path for a
// pack with no definition.
std::shared_ptr<PackDefinitionCollection> PackDefinitions() {
  auto definitions = std::make_shared<PackDefinitionCollection>();
  auto starter = std::make_shared<PackDefinition>();
  starter->id = 77;
  definitions->definitions() = {starter};
  definitions->_fallbackDefinition = std::make_shared<PackDefinition>();
  return definitions;
}

// Properties 4, 2 and 4 are given in that order. Asking for 4 must return the entry with 70 at
// 100.0, not the later one with 80 at 35.5, and asking for 30 finds nothing.
TEST(PackPresentation, OddsAreTheContentsOwnMapsAndTheFirstOfAPropertyIsFound) {
  auto definitions = PackDefinitions();
  PackViewModelMapper mapper(definitions);
  auto pack = MakePack(77, {{.propertyId = 4, .probabilities = {{70, 100.0}}},
                            {.propertyId = 2, .contents = {{3, 1}}},
                            {.propertyId = 4, .probabilities = {{80, 35.5}}}});
  auto viewModel = mapper.MapSingle(pack);

  auto rating = viewModel->GetOddsForProperty(4);
  ASSERT_TRUE(rating);
  EXPECT_EQ(rating->probabilities.get(), &pack->odds[0].probabilities);  // shared, not copied
  EXPECT_EQ(viewModel->GetOddsForProperty(2)->contents.get(), &pack->odds[1].contents);
  EXPECT_FALSE(viewModel->GetOddsForProperty(30));
  EXPECT_EQ(viewModel->definition, definitions->GetById(77));
  EXPECT_EQ(viewModel->tags, pack->tags);
  EXPECT_EQ(mapper.MapSingle(MakePack(5))->definition, definitions->GetFallback());
  EXPECT_TRUE(mapper.MapSingle(MakePack(5))->odds.empty());

  // Owned packs are resolved through this collection of mapped packs, keyed by pack id.
  // UserPack::baseId is the lookup key, while UserPack::id (900, 901) only identifies the owned
  // copy.
  auto collection = std::make_shared<PackViewModelCollection>();
  collection->Add(77, viewModel);
  auto fallback = std::make_shared<PackViewModel>();
  collection->SetFallback(fallback);
  UserPackViewModelMapper owned(collection);
  auto known = std::make_shared<UserPack>(UserPack{.id = 900, .baseId = 77});
  auto unknown = std::make_shared<UserPack>(UserPack{.id = 901, .baseId = 12345});
  auto mapped = owned.MapMany({known, unknown});
  ASSERT_EQ(mapped.size(), 2u);
  EXPECT_EQ(mapped[0]->id, 900);
  EXPECT_EQ(mapped[0]->content, viewModel);
  EXPECT_EQ(mapped[1]->content, fallback);  // a pack the catalogue does not list
}

// Keeps a copy of each message in arrival order, so a test can inspect both the number of requests
// and their contents after the presses.
class RecordingTooltip : public Core::ISubscriber<RequestProbabilityToolTipMessage> {
 public:
  void OnMessage(const RequestProbabilityToolTipMessage& message) override { received.push_back(message); }
  std::vector<RequestProbabilityToolTipMessage> received;
};

class PackViewTest : public SceneTest {
 protected:
  PackViewTest() {
    // Registered before a test creates its view, so the view can reach the collection. The members
    // are already built here because their initialisers run before the constructor body.
    Core::DependencyContainer::Instance().RegisterSingleton<IPackViewModelCollection>(collection);
    collection->Add(77, starter);
    bus->Subscribe(tooltip);
  }
  // Wires the canvas group, type id and optional button before SetActive, because the view wakes
  // on that first activation and must find its parts in place. Type id 1 matches the references
  // the tests bind.
  std::shared_ptr<PackBindableView> View(bool withButton) {
    auto* object = Object("Pack");
    auto view = object->AddComponent<PackBindableView>();
    view->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    view->_bindableType.typeId = 1;
    if (withButton) view->_informationButton = Object("Info", object)->AddComponent<UI::UIButton>();
    object->SetActive(true);
    return view;
  }
  // Needs a view made with View(true), since the button is dereferenced.
  void Press(const std::shared_ptr<PackBindableView>& view) { view->_informationButton->onClick.Raise(); }

  std::shared_ptr<PackViewModelCollection> collection = std::make_shared<PackViewModelCollection>();
  std::shared_ptr<PackViewModel> starter = std::make_shared<PackViewModel>();
  std::shared_ptr<RecordingTooltip> tooltip = std::make_shared<RecordingTooltip>();
};

TEST_F(PackViewTest, TheInformationButtonAsksForTheOddsOfTheBoundPackAtItsRectangle) {
  auto view = View(true);
  Press(view);  // unbound: asks with no pack
  view->Bind(Reference(77, 1));
  Press(view);

  // Two presses give exactly two messages, which also shows that binding between them did not
  // attach a second click listener.
  ASSERT_EQ(tooltip->received.size(), 2u);
  EXPECT_EQ(tooltip->received[0].pack, nullptr);
  EXPECT_EQ(tooltip->received[1].pack, starter);
  EXPECT_EQ(tooltip->received[1].targetRectTransform.get(), &view->_informationButton->rectTransform());
}

// The button is optional: binding must still find the model for 77 when there is none.
TEST_F(PackViewTest, WithoutAButtonNothingIsAsked) {
  auto view = View(false);
  view->Bind(Reference(77, 1));
  EXPECT_EQ(view->model, starter);
  EXPECT_TRUE(tooltip->received.empty());
}

// ---- rewards -------------------------------------------------------------------------------------

// The game's order of types, enough of it: pack 1, player 2, coin stack 3, the rest last.
class GameOrder final : public IEntityReferenceSorter {
 public:
  // Returns a rank, not a type id: type 3 ranks 2 and type 2 ranks 3, so type 3 comes before type
  // 2. Unlisted types get the largest 32-bit value.
  std::int32_t GetSortOrder(std::int64_t typeId) const override {
    return typeId == 1 ? 1 : typeId == 3 ? 2 : typeId == 2 ? 3 : 2147483647;
  }
};
class KnownTypes final : public IEntityReferenceTypeValidator {
 public:
  // Rejects 13 and 14 and accepts all other ids; the sorting test uses 14 to see an entity
  // dropped.
  bool Exists(std::int64_t typeId) const override { return typeId != 13 && typeId != 14; }
};

EntityReferencePtr Granted(std::int64_t id, std::int32_t typeId) {
  auto reference = std::make_shared<EntityReference>();
  reference->id = id;
  reference->typeId = typeId;
  return reference;
}

class RewardPresentationTest : public SceneTest {
 protected:
  // Fills the definitions after the mapper has been constructed. This works because the mapper
  // reads the same shared collection when it maps.
  RewardPresentationTest() {
    auto title = std::make_shared<RewardDefinition>();
    title->id = 10;
    definitions->definitions() = {title};
    definitions->_fallbackDefinition = std::make_shared<RewardDefinition>();
  }
  std::shared_ptr<RewardDefinitionCollection> definitions = std::make_shared<RewardDefinitionCollection>();
  std::shared_ptr<EntityReferenceViewModelMapper> entities = std::make_shared<EntityReferenceViewModelMapper>(
      std::make_shared<BehaviourViewModelMapper>(), std::make_shared<GameOrder>(), std::make_shared<KnownTypes>());
  // Must stay declared after definitions and entities: members are initialised in declaration
  // order, and this one is built from both.
  RewardViewModelMapper mapper{definitions, entities};
};

TEST_F(RewardPresentationTest, ARewardsEntitiesAreSortedAndFilteredAndAHiddenRewardFallsBack) {
  auto reward = std::make_shared<Reward>();
  reward->id = 10;
  reward->result = 5;
  // Ranks are 3 for id 21, 2 for id 30 and 1 for id 7, while id 40 has the rejected type 14. The
  // expected order therefore differs from the input order.
  reward->entities = {Granted(21, 2), Granted(30, 3), Granted(40, 14), Granted(7, 1)};
  auto viewModel = mapper.MapSingle(reward);

  ASSERT_TRUE(viewModel->entities);
  std::vector<std::int64_t> ids;
  for (const auto& entity : *viewModel->entities) ids.push_back(entity->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{7, 30, 21}));  // pack, player, coins; 14 dropped
  EXPECT_EQ(viewModel->result, 5);
  EXPECT_EQ(viewModel->definition, definitions->GetById(10));
  auto untitled = std::make_shared<Reward>();
  untitled->id = 99;
  EXPECT_EQ(mapper.MapSingle(untitled)->definition, definitions->GetFallback());

  auto collection = std::make_shared<RewardViewModelCollection>();
  collection->Add(10, viewModel);
  auto fallback = std::make_shared<RewardViewModel>();
  collection->SetFallback(fallback);
  UserRewardViewModelMapper owned(collection);
  // Reward 12 is not in the collection, which holds only 10, so the content comes from the
  // fallback while the timestamps still come from the user reward.
  auto hidden = std::make_shared<UserReward>(UserReward{.id = 500, .rewardId = 12, .createdTimestamp = 1, .expirationTimestamp = 2});
  auto mapped = owned.MapSingle(hidden);
  EXPECT_EQ(mapped->content, fallback);  // hidden by segmentation
  EXPECT_EQ(mapped->expirationTimestamp, 2);
  EXPECT_TRUE(owned.MapMany({}).empty());
}

// The three views form a chain: user reward, reward, entity row. Each holds the next in a field,
// and all are wired before the root is activated.
TEST_F(RewardPresentationTest, RewardViewsBindTheirEntitiesAndNothingWhenUnbound) {
  auto* object = Object("Reward");
  auto userView = object->AddComponent<UserRewardBindableView>();
  auto rewardView = Object("Inner", object)->AddComponent<RewardBindableView>();
  auto row = Object("Row", rewardView->GetGameObject())->AddComponent<EntityReferencesBindableView>();
  userView->_rewardBindableView = rewardView;
  rewardView->_entityReferencesBindableView = row;
  object->SetActive(true);

  // Null models are accepted at both levels and leave the inner views without a model.
  rewardView->Bind(RewardViewModelPtr());
  userView->Bind(UserRewardViewModelPtr());
  EXPECT_EQ(row->model, nullptr);
  EXPECT_EQ(rewardView->model, nullptr);

  auto reward = std::make_shared<RewardViewModel>();
  reward->entities = References({Reference(7, 1)});
  auto waiting = std::make_shared<UserRewardViewModel>();
  waiting->content = reward;
  // Only the outer view is bound here. The reward must reach the inner view and its entity list
  // the row, as the same objects.
  userView->Bind(waiting);
  EXPECT_EQ(rewardView->model, reward);
  EXPECT_EQ(row->model, reward->entities);
}

}  // namespace
}  // namespace Orvex::Content::Testing
