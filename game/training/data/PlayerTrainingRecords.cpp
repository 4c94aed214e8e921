/*
 * Works out how long a timer has left and compares the answers to a start and to a claim. The
 * overloads without an argument fetch the server-corrected time and hand it to those taking `now`,
 * so the arithmetic exists once.
 */
#include "game/training/data/PlayerTrainingRecords.h"

#include <cmath>

#include "framework/core/time/ServerDateTime.h"

namespace VNT::Training {

// With an end of 1000, a now of 940 gives 60 and a now of 1010 gives -10. The result is exact
// while the distance fits a signed 32-bit number, about 68 years either way.
std::int32_t Timer::GetTimeRemainingInSeconds(std::int64_t now) const {
  // The low 32 bits of the difference, worked out unsigned so that no timestamp can overflow it.
  const std::uint64_t difference = static_cast<std::uint64_t>(endTimestamp) - static_cast<std::uint64_t>(now);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(difference));
}

std::int32_t Timer::GetTimeRemainingInSeconds() const {
  return GetTimeRemainingInSeconds(Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp());
}

// 5400 seconds are 1.5 hours and give 2; 9000 seconds are 2.5 hours and also give 2; 1800 seconds
// give 0.
std::int32_t Timer::GetTimeRemainingInHours(std::int64_t now) const {
  // std::nearbyint under the default rounding mode rounds halves to the even neighbour.
  const float hours = static_cast<float>(GetTimeRemainingInSeconds(now)) / 3600.0f;
  return static_cast<std::int32_t>(std::nearbyint(hours));
}

std::int32_t Timer::GetTimeRemainingInHours() const {
  return GetTimeRemainingInHours(Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp());
}

bool StartPlayerTrainingResult::operator==(const StartPlayerTrainingResult& other) const {
  // Two present sessions are compared by value. Otherwise the pointers are compared, which is true
  // just when both are null; the timers follow the same rule.
  auto sameSession = playerTraining && other.playerTraining ? *playerTraining == *other.playerTraining
                                                            : playerTraining == other.playerTraining;
  auto sameTimer = timer && other.timer ? *timer == *other.timer : timer == other.timer;
  return sameSession && sameTimer;
}

bool PlayerTrainingResult::operator==(const PlayerTrainingResult& other) const {
  return player && other.player ? *player == *other.player : player == other.player;
}

}  // namespace VNT::Training
