/*
 * Draws integers from one process-wide Mersenne Twister, created on first use, with a single mutex
 * guarding both draws and reseeding.
 */
#include "framework/core/foundation/IEnumerableExtensions.h"

#include <mutex>
#include <random>

namespace Orvex::Core::Extensions::SharedRandom {

namespace {
std::mutex g_mutex;
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both bounds, hence the - 1: Range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<std::int32_t> distribution(minInclusive, maxExclusive - 1);
  std::lock_guard lock(g_mutex);
  return distribution(Generator());
}

void InitState(std::uint32_t seed) {
  std::lock_guard lock(g_mutex);
  Generator().seed(seed);
}

}  // namespace Orvex::Core::Extensions::SharedRandom
