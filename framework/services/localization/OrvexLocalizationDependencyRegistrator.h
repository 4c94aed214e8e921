#pragma once
// The localization module's start-up registrations:
//   1. ILanguageChangeAction → LanguageChangeAction, singleton
//   2. ITimeSpanFormatter    → TimeSpanFormatter, per resolve (every user its own formatter)
// ITimeSpanFormatterSettings is the configuration asset registered with the others at start-up.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Localization {

class OrvexLocalizationDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Localization
