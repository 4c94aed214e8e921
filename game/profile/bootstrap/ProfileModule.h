#pragma once
// The profile module's entry in the start-up: the profile, tiers tile and user-strength presenters,
// the profile's mappers, then the rename and logo-change presenters, at the game presentation
// registrator's place; the profile screen's template.
#include "startup/modules/GameModule.h"

namespace VNT::Profile {

class ProfileModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Profile"; }
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
};

}  // namespace VNT::Profile
