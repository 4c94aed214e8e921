#pragma once
// The weekend league's registrators:
//   VNTModesWeekendLeagueDependencyRegistrator              nothing: the league works through the
//                                                           season-mode core's data and actions
//   VNTModesWeekendLeaguePresentationDependencyRegistrator  the calendar's mapper (one instance), the
//                                                           calendar's, its tile's and the next-opponent
//                                                           tile's presenters (anew per resolve), the
//                                                           screens' view types
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Modes {

class VNTModesWeekendLeagueDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesWeekendLeaguePresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
