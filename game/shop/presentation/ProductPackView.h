#pragma once
// A pack product's tile: the product it shows and the number of packs the product holds. Least
// form; the shop's issues bring its amount text and information button.
#include <cstdint>
#include <memory>

#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Shop {

class ProductPackView : public Orvex::UI::UIView {
 public:
  std::shared_ptr<Orvex::Economy::ProductViewModel> product;

  void SetAmount(std::int64_t value) { _amount = value; }
  std::int64_t amount() const noexcept { return _amount; }

 private:
  std::int64_t _amount = 0;
};

}  // namespace VNT::Shop
