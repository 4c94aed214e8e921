#pragma once
// The quick game's presentation registrator: the screen's presenter, made anew for each screen,
// and the screen's view types.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Modes {

class VNTModesQuickGamePresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
