#pragma once
// The settings module's entry in the start-up: the settings presenter, at the game presentation
// registrator's place, and the settings screen's template.
#include "startup/modules/GameModule.h"

namespace VNT::Settings {

class SettingsModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Settings"; }
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
};

}  // namespace VNT::Settings
