#pragma once
// Whether a product is sold through the app store, its price in US dollars and what the store said
// of it, kept in its definition's metadata bag.
#include <string>

#include "framework/economy/presentation/EconomyDefinitions.h"

namespace VNT::Shop {

class ProductDefinitionIAPMetadata : public Orvex::Economy::IProductMetadata {
 public:
  struct IAPData {
    std::string id;
    std::string storeSpecificId;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
  };

  bool isIAP = false;
  double priceUSD = 0;
  IAPData iapData;
};

}  // namespace VNT::Shop
