#pragma once
// The player select screen's registrator, listed by vnt right after the training presentation
// registrator: its presenter, made anew for every screen. Registering resolves nothing.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Training {

class VNTPlayerTrainingPlayerSelectPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Training
