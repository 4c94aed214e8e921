#pragma once
// The collection book's entry in the start-up: the book's groups among the content preload group's
// members and the index's map handler among its handlers, each at its slot; the asset types of
// the group definitions; the book screen's templates, view type and link.
#include "startup/modules/GameModule.h"

namespace VNT::Progression {

class ScrapbookModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Scrapbook"; }
  void ContributePreloads(Startup::PreloadContributions& preloads) override;
  void RegisterAssetTypes() override;
  void RegisterTemplates() override;
};

}  // namespace VNT::Progression
