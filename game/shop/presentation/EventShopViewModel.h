#pragma once
// An event shop as its views show it: when it closes, the moment from which its currency is
// earned, and its products (filled by the shop screen; the navigation bar gives none).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/core/text/IntExtensions.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Shop {

struct EventShopViewModel : Orvex::Presentation::IBindable {
  std::int64_t endTimestamp = 0;
  std::int64_t earnTimestamp = 0;
  std::vector<std::shared_ptr<Orvex::Economy::ProductViewModel>> products;

  // Seconds from the server's now to the end and to the end of the earning phase (negative once
  // passed).
  std::int32_t GetTimeRemainingInSeconds() const {
    return Orvex::Core::Extensions::LongExtensions::TimestampToSecondsRemaining(endTimestamp);
  }
  std::int32_t GetEarnTimeRemainingInSeconds() const {
    return Orvex::Core::Extensions::LongExtensions::TimestampToSecondsRemaining(earnTimestamp);
  }
};

}  // namespace VNT::Shop
