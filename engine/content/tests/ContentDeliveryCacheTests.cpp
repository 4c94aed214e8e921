/*
 * Runs the bundle cache clean against a planted tree and against a cache nobody planted, expecting
 * success from both. The harness pumps until the returned tasks complete, and only then are their
 * outcomes read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentDelivery.h"
#include "engine/testing/EngineHarness.h"

namespace {

// Creates 20 folders of 50 one-byte files, 1000 in all, so a clean has many entries to remove
// while the other one runs.
void PlantTree(const std::filesystem::path& root) {
  for (int folder = 0; folder < 20; ++folder) {
    const auto dir = root / ("f" + std::to_string(folder));
    std::filesystem::create_directories(dir);
    for (int file = 0; file < 50; ++file) std::ofstream(dir / ("b" + std::to_string(file))) << "x";
  }
}

// Two cleans at once (the splash's own start and a second caller) each see entries vanish under
// them; both must still report the cache gone.
TEST(ContentDeliveryCache, CleansRacingOverOneBundleCacheBothSucceed) {
  Engine::Testing::EngineHarness engine;
  for (int round = 0; round < 10; ++round) {
    // Planted anew each round, since the round before ended with the cache path gone.
    PlantTree(Engine::ContentDelivery::BundleCachePath());
    auto first = Engine::ContentDelivery::CleanBundleCacheAsync();
    auto second = Engine::ContentDelivery::CleanBundleCacheAsync();
    // Asserted, because the outcome checks below mean nothing on tasks still running.
    ASSERT_TRUE(engine.PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "round " << round;
    EXPECT_TRUE(second.IsCompletedSuccessfully()) << "round " << round;
    EXPECT_FALSE(std::filesystem::exists(Engine::ContentDelivery::BundleCachePath()));
  }
}

TEST(ContentDeliveryCache, CleaningCachesThatAreNotThereSucceeds) {
  Engine::Testing::EngineHarness engine;
  EXPECT_TRUE(Engine::Caching::ClearCache());
  auto clean = Engine::ContentDelivery::CleanBundleCacheAsync();
  ASSERT_TRUE(engine.PumpUntil([&] { return clean.IsCompleted(); }));
  EXPECT_TRUE(clean.IsCompletedSuccessfully());
}

}  // namespace
