#pragma once
// The settings screen's ISettingPresenter, made anew for every screen (per resolve). Needs the
// account, authentication, localization, consent and performance registrations first.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Settings {

class SettingsScreensDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Settings
