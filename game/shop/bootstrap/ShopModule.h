#pragma once
// The shop module's entry in the start-up: collectibles, consumables and coin stacks assigned by type;
// the shop screen's and the multistep explanation's view types for routing.
#include "startup/modules/GameModule.h"

namespace VNT::Shop {

class ShopModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Shop"; }
  void RegisterPresentation(Container& container) override;
  void AddTableEntries() override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Shop
