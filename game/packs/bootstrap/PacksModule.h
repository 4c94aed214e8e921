#pragma once
// The packs module's entry in the start-up: packs assigned by type; the overlay definitions and the
// view types of the selection and the experience made known to the loaders.
#include "startup/modules/GameModule.h"

namespace VNT::Packs {

class PacksModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Packs"; }
  void AddTableEntries() override;
  void RegisterTemplates() override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Packs
