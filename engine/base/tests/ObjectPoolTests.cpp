/*
 * Checks which objects a pool hands out, keeps and destroys, and how it counts them. Logged builds
 * options whose callbacks write get, release and destroy events into a PoolLog, and tests compare
 * that list with the expected order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/ObjectPool.h"

using namespace Engine;

namespace {

struct Item {
  int id;
};

struct PoolLog {
  std::vector<std::string> calls;
  int made = 0;
};

// The callbacks hold log by reference and the pool calls onDestroy as it ends, so the log must be
// declared before the pool to outlive it.
ObjectPool<std::shared_ptr<Item>>::Options Logged(PoolLog& log, int maxSize = 10000) {
  // Ids count up from 1 in order of creation, so a log entry tells which object it concerns.
  return {.create = [&log] { return std::make_shared<Item>(Item{.id = ++log.made}); },
          .onGet = [&log](auto& i) { log.calls.push_back("get " + std::to_string(i->id)); },
          .onRelease = [&log](auto& i) { log.calls.push_back("release " + std::to_string(i->id)); },
          .onDestroy = [&log](auto& i) { log.calls.push_back("destroy " + std::to_string(i->id)); },
          .maxSize = maxSize};
}

TEST(ObjectPoolTest, ReusesReleasedObjectsAndCountsThem) {
  PoolLog log;
  ObjectPool<std::shared_ptr<Item>> pool(Logged(log));
  auto a = pool.Get();
  auto b = pool.Get();
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countActive(), 2);
  pool.Release(a);
  EXPECT_EQ(pool.countInactive(), 1);
  auto c = pool.Get();
  EXPECT_EQ(c, a);  // the released one, not a new one
  EXPECT_EQ(log.made, 2);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"get 1", "get 2", "release 1", "get 1"}));
}

TEST(ObjectPoolTest, ReleasingTwiceFails) {
  PoolLog log;
  ObjectPool<std::shared_ptr<Item>> pool(Logged(log));
  auto a = pool.Get();
  pool.Release(a);
  EXPECT_THROW(pool.Release(a), InvalidOperationException);
  EXPECT_EQ(pool.countInactive(), 1);
  // Without the check the caller answers for it.
  ObjectPool<int> unchecked({.create = [] { return 7; }, .collectionCheck = false});
  unchecked.Release(1);
  unchecked.Release(1);
  EXPECT_EQ(unchecked.countInactive(), 2);
}

TEST(ObjectPoolTest, KeepsAtMostMaxSizeAndDestroysTheRest) {
  PoolLog log;
  {
    ObjectPool<std::shared_ptr<Item>> pool(Logged(log, 1));
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);  // over the maximum: destroyed
    EXPECT_EQ(pool.countInactive(), 1);
    // Two were made; a is kept and b is no longer counted, so 2 falls to 1.
    EXPECT_EQ(pool.countAll(), 1);
    // Drops the entries so far, leaving only what the pool's destructor logs.
    log.calls.clear();
  }
  // The pool destroys what it still holds when it ends.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"destroy 1"}));
  EXPECT_THROW(ObjectPool<int>({.create = [] { return 0; }, .maxSize = 0}), ArgumentException);
  // No create function at all is an ArgumentNullException, unlike the out-of-range maxSize above.
  EXPECT_THROW(ObjectPool<int>({}), ArgumentNullException);
}

}  // namespace
