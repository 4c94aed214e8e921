/*
 * Computes the remaining time afresh from the server clock at each call, so repeated reads count
 * down.
 */
#include "game/leagues/presentation/CountDownTimerViewModel.h"

#include "framework/core/time/ServerDateTime.h"

namespace VNT::Leagues {

std::int32_t CountDownTimerViewModel::GetTimeRemaining() const {
  return static_cast<std::int32_t>(endTimestamp - Orvex::Core::ServerDateTime::CurrentTimestamp());
}

}  // namespace VNT::Leagues
