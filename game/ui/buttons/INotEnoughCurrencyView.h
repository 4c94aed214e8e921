#pragma once
// The routing key of the not-enough-currency screen; a currency button short of a purchasable
// currency routes to it with the currency view model under kNotEnoughCurrencyKey.
#include "framework/ui/contracts/IView.h"

namespace VNT::UI {

inline constexpr const char* kNotEnoughCurrencyKey = "currency";

class INotEnoughCurrencyView : public virtual Orvex::Presentation::IView {};

}  // namespace VNT::UI
