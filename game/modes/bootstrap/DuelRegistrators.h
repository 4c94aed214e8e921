#pragma once
// The friend duels' registrators: the data (both cached sources over their server sources, made on
// first resolve over the shared API client and cache, then the four actions) and the presentation
// (the record's view-model mapper). All singletons.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Modes {

class VNTModesDuelDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesDuelPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
