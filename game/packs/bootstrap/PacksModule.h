#pragma once
// The packs module's entry in the start-up: packs assigned by type.
#include "startup/modules/GameModule.h"

namespace VNT::Packs {

class PacksModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Packs"; }
  void AddTableEntries() override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Packs
