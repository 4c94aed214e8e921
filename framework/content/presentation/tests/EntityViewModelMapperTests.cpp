/*
 * Tests the mappers that turn behaviours, entity references and owned entity references into view
 * models. The fixture chains them: the owned mapper uses the entity mapper, which uses the
 * behaviour mapper, with a small sorter and type validator standing in for the game's own. Mapping
 * a list of entities drops nulls and unknown types and then sorts, while mapping a list of owned
 * ones drops but does not sort. The last test covers how view models compare, since equality goes
 * through some pointers and stops at others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/content/presentation/entities/EntityViewModelMappers.h"

namespace Orvex::Content {
namespace {

// Orders by type id itself and accepts every type but 13 (enough to show the mapper keeps order
// among equals, drops and sorts; the game's own table is tested with the game).
class OrderByType final : public IEntityReferenceSorter {
 public:
  // Types 2 and 8 both get order 3, which creates the tie that the stable-sort test needs.
  std::int32_t GetSortOrder(std::int64_t typeId) const override { return typeId == 2 || typeId == 8 ? 3 : static_cast<std::int32_t>(typeId); }
};
class AllBut13 final : public IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t typeId) const override { return typeId != 13; }
};

// The property list is allocated even when no properties are given, so a behaviour made here has
// an empty list and not a null one.
BehaviourPtr MakeBehaviour(std::int64_t id, std::string name, std::vector<Behaviour::Property> properties = {}) {
  auto behaviour = std::make_shared<Behaviour>();
  behaviour->id = id;
  behaviour->name = std::move(name);
  behaviour->properties = std::make_shared<std::vector<Behaviour::Property>>(std::move(properties));
  return behaviour;
}
EntityReferencePtr MakeReference(std::int64_t id, std::int32_t typeId, std::string name = "", BehaviourPtr behaviour = nullptr) {
  auto reference = std::make_shared<EntityReference>();
  reference->id = id;
  reference->typeId = typeId;
  reference->name = std::move(name);
  reference->behaviour = std::move(behaviour);
  return reference;
}

class EntityViewModelMapperTest : public ::testing::Test {
 protected:
  // Members are initialized in declaration order, and entities is built from behaviours and owned
  // from entities, so these three must keep this order.
  std::shared_ptr<BehaviourViewModelMapper> behaviours = std::make_shared<BehaviourViewModelMapper>();
  std::shared_ptr<EntityReferenceViewModelMapper> entities = std::make_shared<EntityReferenceViewModelMapper>(
      behaviours, std::make_shared<OrderByType>(), std::make_shared<AllBut13>());
  UserEntityReferenceViewModelMapper owned{entities, std::make_shared<AllBut13>()};
};

TEST_F(EntityViewModelMapperTest, BehaviourPropertiesMapOneToOneInOrder) {
  // Id 12 comes before id 3 on purpose: the properties must keep the given order and not be sorted
  // by id.
  auto viewModel = behaviours->MapSingle(MakeBehaviour(4, "Gold", {{12, "Stacksize", "500"}, {3, "Rarity", "2"}}));
  EXPECT_EQ(viewModel->id, 4);
  EXPECT_EQ(viewModel->name, "Gold");
  ASSERT_EQ(viewModel->properties->size(), 2u);
  EXPECT_EQ((*viewModel->properties)[0], (BehaviourViewModel::PropertyViewModel{12, "Stacksize", "500"}));
  EXPECT_EQ((*viewModel->properties)[1], (BehaviourViewModel::PropertyViewModel{3, "Rarity", "2"}));
  EXPECT_EQ(BehaviourViewModel::none()->id, 0);
  // The "none" behaviour has a null property list, so code that walks the properties has to check
  // for null first.
  EXPECT_EQ(BehaviourViewModel::none()->properties, nullptr);
}

TEST_F(EntityViewModelMapperTest, MapManyFiltersThenSortsStablyAndMapSingleDoesNot) {
  // The null and type 13 are dropped, leaving ids 1, 2, 4, 5 with orders 3, 3, 1, 0. Sorting gives
  // 5, 4, 1, 2; sorting by type id would put id 2 (type 2) ahead of id 1 (type 8).
  auto list = std::make_shared<std::vector<EntityReferencePtr>>(std::vector<EntityReferencePtr>{
      MakeReference(1, 8), MakeReference(2, 2), nullptr, MakeReference(3, 13), MakeReference(4, 1), MakeReference(5, 0)});
  auto mapped = entities->MapMany(list);
  ASSERT_TRUE(mapped);
  std::vector<std::int64_t> ids;
  for (const auto& viewModel : *mapped) ids.push_back(viewModel->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 4, 1, 2}));  // 0, 1, then the two of order 3 in server order

  // MapSingle does not consult the validator, so a type that MapMany drops still comes through.
  EXPECT_EQ(entities->MapSingle(MakeReference(3, 13))->typeId, 13);
  // A null list maps to null and an empty list to an empty list, so callers can tell the two
  // apart.
  EXPECT_EQ(entities->MapMany(nullptr), nullptr);
  auto empty = entities->MapMany(std::make_shared<std::vector<EntityReferencePtr>>());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST_F(EntityViewModelMapperTest, BehaviourOfTheReferenceOrTheGivenOne) {
  auto own = MakeBehaviour(7, "Own");
  auto viewModel = entities->MapSingle(MakeReference(21, 2, "Coins", own));
  ASSERT_TRUE(viewModel->behaviour);
  EXPECT_EQ(viewModel->behaviour->id, 7);
  EXPECT_EQ(viewModel->amount, 1);
  // The behaviour passed as second argument replaces the reference's own, even when it is null.
  // Null here means no behaviour, not a request to use the default.
  EXPECT_EQ(entities->MapSingle(MakeReference(21, 2, "Coins", own), nullptr)->behaviour, nullptr);
  // A missing behaviour prints as nothing between the equals sign and the comma.
  EXPECT_EQ(entities->MapSingle(MakeReference(21, 2, "Coins"))->ToString(),
            "EntityReferenceViewModel { id = 21, typeId = 2, name = Coins, behaviour = , amount = 1 }");
}

TEST_F(EntityViewModelMapperTest, OwnedReferencesTakeTheInstanceBehaviourAndKeepTheirOrder) {
  auto make = [](std::int64_t id, EntityReferencePtr entity, BehaviourPtr behaviour) {
    auto reference = std::make_shared<UserEntityReference>();
    reference->id = id;
    reference->entity = std::move(entity);
    reference->behaviour = std::move(behaviour);
    return reference;
  };
  // Content and instance carry different behaviour ids, 7 and 8, so the result shows which one was
  // taken.
  auto withOwn = make(90, MakeReference(4, 8, "Gems", MakeBehaviour(7, "Content's")), MakeBehaviour(8, "Instance's"));
  auto withoutOwn = make(91, MakeReference(5, 1, "Pack", MakeBehaviour(7, "Content's")), nullptr);
  // Of five elements, three are dropped: one of type 13, one without an entity, and one null. Only
  // 90 and 91 remain.
  auto list = std::make_shared<std::vector<UserEntityReferencePtr>>(std::vector<UserEntityReferencePtr>{
      withOwn, make(92, MakeReference(6, 13), nullptr), withoutOwn, make(93, nullptr, nullptr), nullptr});

  auto mapped = owned.MapMany(list);
  ASSERT_TRUE(mapped);
  ASSERT_EQ(mapped->size(), 2u);
  EXPECT_EQ((*mapped)[0]->id, 90);  // type 8 before type 1: not sorted
  EXPECT_EQ((*mapped)[0]->entity->behaviour->id, 8);
  EXPECT_EQ((*mapped)[1]->id, 91);
  // With no behaviour on the instance the result has none; the content's behaviour 7 is not used
  // in its place.
  EXPECT_EQ((*mapped)[1]->entity->behaviour, nullptr);
  // None in, none out, where a missing list would otherwise be read.
  EXPECT_EQ(owned.MapMany(nullptr), nullptr);
  EXPECT_EQ(owned.MapSingle(nullptr), nullptr);
}

TEST(EntityViewModelEqualityTest, AmountAndEveryMemberTakePart) {
  EntityReferenceViewModel a;
  a.id = 3;
  a.typeId = 2;
  a.name = "Coins";
  EntityReferenceViewModel b = a;
  EXPECT_EQ(a, b);
  b.amount = 2;
  EXPECT_NE(a, b);
  b = a;
  // A null behaviour and a default one are different, although the default one holds no data.
  b.behaviour = std::make_shared<BehaviourViewModel>();
  EXPECT_NE(a, b);
  a.behaviour = std::make_shared<BehaviourViewModel>();
  EXPECT_EQ(a, b);  // pointees compared
  // Both lists are empty but are separate objects, which is enough to make the two view models
  // unequal.
  a.behaviour->properties = std::make_shared<std::vector<BehaviourViewModel::PropertyViewModel>>();
  b.behaviour->properties = std::make_shared<std::vector<BehaviourViewModel::PropertyViewModel>>();
  EXPECT_NE(a, b);  // arrays by identity
}

}  // namespace
}  // namespace Orvex::Content
