#pragma once
// The shop module's entry in the start-up: collectibles, consumables and coin stacks assigned by type;
// the shop screen's and the multistep explanation's view types for routing; the shop screen's
// templates (the Store tab's page and the store overlay).
#include "startup/modules/GameModule.h"

namespace VNT::Shop {

class ShopModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Shop"; }
  void RegisterPresentation(Container& container) override;
  void AddTableEntries() override;
  void RegisterAssetTypes() override;
  void RegisterTemplates() override;
};

}  // namespace VNT::Shop
