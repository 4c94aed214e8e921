// The view's kept storage: the set of shown paths and the reuse queues must answer as the maps and
// deques they replace, across growth, clearing and the queue's reuse of its room.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "framework/collection-view/engine/IndexPath.h"
#include "framework/collection-view/engine/IndexPathSet.h"
#include "framework/collection-view/engine/ReuseQueue.h"

namespace Orvex::CollectionView {
namespace {

using Type = UICollectionViewCellType;

IndexPath Path(int section, int row, Type type = Type::Cell, int index = 0) {
  return IndexPath{.section = section, .row = row, .index = index, .type = type};
}

TEST(IndexPathSetTest, HoldsWhatWasInsertedThroughGrowthAndClearsWithoutLeftovers) {
  IndexPathSet set;
  EXPECT_FALSE(set.Contains(Path(0, 0)));
  for (int row = 0; row < 5000; ++row) set.Insert(Path(row % 3, row));  // many growths
  set.Insert(Path(1, 1));                                                 // again: no second entry
  EXPECT_EQ(set.size(), 5000u);
  for (int row = 0; row < 5000; ++row) ASSERT_TRUE(set.Contains(Path(row % 3, row))) << row;
  EXPECT_FALSE(set.Contains(Path(0, 1)));                     // row 1 is in section 1
  EXPECT_FALSE(set.Contains(Path(1, 1, Type::Header)));      // the type counts
  EXPECT_TRUE(set.Contains(Path(1, 1, Type::Cell, 42)));      // the running index does not
  EXPECT_FALSE(set.Contains(Path(0, 5000)));

  set.Clear();
  EXPECT_EQ(set.size(), 0u);
  for (int row = 0; row < 5000; ++row) ASSERT_FALSE(set.Contains(Path(row % 3, row))) << row;
  // Refilled after clearing: only the new paths are there, however the old slots lay.
  for (int row = 0; row < 100; ++row) set.Insert(Path(7, row));
  EXPECT_EQ(set.size(), 100u);
  EXPECT_TRUE(set.Contains(Path(7, 99)));
  EXPECT_FALSE(set.Contains(Path(0, 3)));
  for (int row = 100; row < 3000; ++row) set.Insert(Path(7, row));  // grows over old-stamped slots
  EXPECT_EQ(set.size(), 3000u);
  EXPECT_TRUE(set.Contains(Path(7, 2999)));
  EXPECT_FALSE(set.Contains(Path(1, 4)));
}

TEST(ReuseQueueTest, IsFirstInFirstOutWhileItsRoomIsReused) {
  ReuseQueue<std::shared_ptr<int>> queue;
  std::vector<std::weak_ptr<int>> made;
  int next = 0;
  auto push = [&] {
    auto item = std::make_shared<int>(next++);
    made.push_back(item);
    queue.push_back(item);
  };
  for (int i = 0; i < 5; ++i) push();
  int expected = 0;
  // A scroll's cycle: take one from the front, give one back, many times over the same room.
  for (int step = 0; step < 200; ++step) {
    ASSERT_EQ(queue.size(), 5u);
    ASSERT_EQ(*queue.front(), expected);
    queue.pop_front();
    EXPECT_TRUE(made[static_cast<size_t>(expected)].expired()) << "a taken item is let go";
    ++expected;
    push();
    EXPECT_EQ(*queue.back(), next - 1);
    std::vector<int> seen;
    for (const auto& item : queue) seen.push_back(*item);
    ASSERT_EQ(seen.size(), 5u);
    for (size_t k = 0; k < seen.size(); ++k) ASSERT_EQ(seen[k], expected + static_cast<int>(k));
  }
  while (!queue.empty()) {
    EXPECT_EQ(*queue.front(), expected++);
    queue.pop_front();
  }
  EXPECT_EQ(queue.size(), 0u);
  push();
  EXPECT_EQ(*queue.front(), next - 1);
}

}  // namespace
}  // namespace Orvex::CollectionView
