/*
 * Checks how the game's sort order and its list of known entity types act on mapped entity
 * references. The first test goes through the container: it registers the game's rules and the
 * framework's mapper, maps a mixed list, and looks at the resulting type order. The second asks
 * the sorter and the validator directly, type by type. The container is shared by the whole
 * process, so the first test has to empty it when it is done.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/VNTShopRegistrators.h"

namespace VNT::Shop {
namespace {

using namespace Orvex::Content;

EntityReferencePtr Reference(std::int64_t id, std::int32_t typeId) {
  auto reference = std::make_shared<EntityReference>();
  reference->id = id;
  reference->typeId = typeId;
  return reference;
}

TEST(EntityPresentation, TheGamesOrderAndTypesShapeAMappedList) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  VNTEntitiesPresentationDependencyRegistrator().Register(container);
  OrvexEntitiesPresentationDependencyRegistrator().Register(container);
  auto mapper = container.Resolve<IEntityReferenceViewModelMapper>();

  // The sort numbers are 3 for types 8 and 2, 2 for type 3, 1 for type 1 and the maximum for type
  // 0. Ties therefore occur in the input and test that the sort is stable.
  auto list = std::make_shared<std::vector<EntityReferencePtr>>(std::vector<EntityReferencePtr>{
      Reference(80, 8), Reference(20, 2), Reference(30, 3), Reference(10, 1), Reference(140, 14), Reference(0, 0)});
  auto mapped = mapper->MapMany(list);
  ASSERT_TRUE(mapped);
  std::vector<std::int32_t> types;
  for (const auto& viewModel : *mapped) types.push_back(viewModel->typeId);
  // 8 before 2: the same order, the server's order kept; 0 is known and sorts last; 14 dropped.
  EXPECT_EQ(types, (std::vector<std::int32_t>{1, 3, 8, 2, 0}));
  EXPECT_EQ(mapper->MapSingle(Reference(140, 14))->typeId, 14);  // MapSingle does not filter
  // The container outlives the test; without this the registrations would still be there for the
  // next one.
  container.ClearAll();
}

TEST(EntityPresentation, SortOrdersAndKnownTypes) {
  VNTEntityReferenceSorter sorter;
  VNTEntityReferenceTypeValidator validator;
  // Types without a place of their own sort after all others. Being known is a separate question:
  // 4 and 13 both get this order, but only 4 is known.
  const std::int32_t last = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int64_t type;
    std::int32_t order;
    bool known;
  };
  // The last case is 2^32 + 1, which would become 1 if it were cut to 32 bits. It must be unknown
  // and sort last, so both classes have to compare the full 64-bit value.
  for (const Case& c : {Case{0, last, true}, Case{1, 1, true}, Case{2, 3, true}, Case{3, 2, true}, Case{4, last, true},
                        Case{5, 3, true}, Case{7, 3, true}, Case{8, 3, true}, Case{12, last, true}, Case{13, last, false},
                        Case{14, last, false}, Case{15, last, true}, Case{18, last, true}, Case{19, last, false},
                        Case{-1, last, false}, Case{(std::int64_t{1} << 32) + 1, last, false}}) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(sorter.GetSortOrder(c.type), c.order);
    EXPECT_EQ(validator.Exists(c.type), c.known);
  }
}

}  // namespace
}  // namespace VNT::Shop
