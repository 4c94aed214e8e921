#pragma once
// The weekend league's registrators:
//   VNTModesWeekendLeagueDependencyRegistrator              nothing: the league works through the
//                                                           season-mode core's data and actions
//   VNTModesWeekendLeaguePresentationDependencyRegistrator  anew per resolve, in this order: the
//                                                           screen's, the calendar's and its tile's,
//                                                           the reward progress tile's, the
//                                                           next-opponent tile's, the reward
//                                                           claim's, the three explanations', the
//                                                           progression overlay's and the reward
//                                                           track's presenters, then the calendar's
//                                                           mapper; the screens' view types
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
