#pragma once
// An event shop as its views show it: when it closes, the moment from which its currency is
// earned, and its products (filled by the shop screen; the navigation bar gives none).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Shop {

struct EventShopViewModel : Orvex::Presentation::IBindable {
  std::int64_t endTimestamp = 0;
  std::int64_t earnTimestamp = 0;
  std::vector<std::shared_ptr<Orvex::Economy::ProductViewModel>> products;
};

}  // namespace VNT::Shop
