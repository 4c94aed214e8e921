/*
 * Checks the order of the registrator lists that VNTApplication builds, using only the entries'
 * type names; the tests themselves run no registrator. Each list is turned into short class names,
 * which are compared with the order tables of RegistratorOrder.h. One test checks the relative
 * order of whole lists, the other the exact neighbours of the training entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/VNTApplication.h"
#include "main/tests/RegistratorOrder.h"
#include "engine/base/TypeName.h"

namespace {

// Returns one text per misplaced or unknown entry, so an empty result means the order holds. Table
// entries missing from the built list are no problem: with the order A, B, C, a built A, C passes,
// while C, B reports B, since 1 <= 2. A repeated entry is reported too, as its index equals the
// last one.
template <class List, size_t N>
std::vector<std::string> PlacesIn(const List& built, const std::array<std::string_view, N>& order) {
  std::vector<std::string> problems;
  long last = -1;
  for (const auto& entry : built) {
    const std::string name = Engine::TypeOfDynamic(*entry)->ShortName();
    auto at = std::find(order.begin(), order.end(), name);
    if (at == order.end()) {
      problems.push_back(name + " is not in the order");
      continue;
    }
    const long index = at - order.begin();
    if (index <= last) problems.push_back(name + " comes too early");
    // Moves on even after a problem, so built C, A, B reports A alone.
    last = index;
  }
  return problems;
}

}  // namespace

TEST(VNTApplicationLists, TheBuiltRegistratorsKeepTheFullOrderAndThereIsNoInitializer) {
  VNT::VNTApplication application;
  EXPECT_TRUE(application.moduleInitializers().empty());
  // An empty list would pass the order check below, hence a minimum size.
  EXPECT_GE(application.moduleDependencyRegistrators().size(), 4u);
  EXPECT_EQ(PlacesIn(application.moduleDependencyRegistrators(), VNT::Testing::kDependencyRegistratorOrder),
            std::vector<std::string>{});
  EXPECT_EQ(PlacesIn(application.moduleScriptableActionRegistrators(), VNT::Testing::kHandlerRegistratorOrder),
            std::vector<std::string>{});
  // The order tables themselves name each registrator once.
  for (auto order : {std::vector<std::string_view>(VNT::Testing::kDependencyRegistratorOrder.begin(),
                                                   VNT::Testing::kDependencyRegistratorOrder.end()),
                     std::vector<std::string_view>(VNT::Testing::kHandlerRegistratorOrder.begin(),
                                                   VNT::Testing::kHandlerRegistratorOrder.end())}) {
    // Sorting the copy brings equal names together, which adjacent_find needs to see them.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
  }
}

namespace {

template <class List>
std::vector<std::string> NamesOf(const List& built) {
  std::vector<std::string> names;
  for (const auto& entry : built) names.push_back(Engine::TypeOfDynamic(*entry)->ShortName());
  return names;
}

// Gives the first position, or -1 when the name is absent.
long IndexIn(const std::vector<std::string>& names, const std::string& name) {
  auto at = std::find(names.begin(), names.end(), name);
  return at == names.end() ? -1 : at - names.begin();
}

}  // namespace

// PlacesIn accepts gaps, so direct adjacency is checked here.
TEST(VNTApplicationLists, TrainingFollowsThePlaybookInBothLists) {
  VNT::VNTApplication application;
  const auto registrators = NamesOf(application.moduleDependencyRegistrators());
  const long training = IndexIn(registrators, "VNTPlayerTrainingDependencyRegistrator");
  // Rules out an absent name and keeps both reads below within the list.
  ASSERT_GE(training, 2);
  EXPECT_EQ(registrators[training - 2], "VNTPlaybookDependencyRegistrator");
  EXPECT_EQ(registrators[training - 1], "VNTPlaybookPresentationDependencyRegistrator");
  EXPECT_EQ(IndexIn(registrators, "VNTPlayerTrainingPresentationDependencyRegistrator"), training + 1);
  // Its presentation's place, right behind it, in the full order.
  const auto& full = VNT::Testing::kDependencyRegistratorOrder;
  auto data = std::find(full.begin(), full.end(), "VNTPlayerTrainingDependencyRegistrator");
  ASSERT_NE(data, full.end());
  ASSERT_NE(data + 1, full.end());
  EXPECT_EQ(*(data + 1), "VNTPlayerTrainingPresentationDependencyRegistrator");

  const auto handlers = NamesOf(application.moduleScriptableActionRegistrators());
  const long wiring = IndexIn(handlers, "VNTPlayerTrainingScriptableActionHandlerRegistrator");
  ASSERT_GE(wiring, 0);
  EXPECT_LT(IndexIn(handlers, "VNTScriptableActionHandlerRegistrator"), wiring) << "the game-wide one runs earlier";
  EXPECT_EQ(IndexIn(handlers, "VNTPlaybookPresentationScriptableActionHandlerRegistrator"), wiring - 1);
  EXPECT_EQ(IndexIn(handlers, "VNTModesCoreScriptableActionHandlerRegistrator"), wiring + 1);
}
