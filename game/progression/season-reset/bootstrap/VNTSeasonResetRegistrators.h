#pragma once
// The season reset's three dependency registrators, each at its place in the application's list
// (VNTSeasonResetPresentationDependencyRegistrator, VNTSeasonResetTrackerDependencyRegistrator,
// VNTSeasonResetTrackerPresentationDependencyRegistrator, one after the other):
//
//   presentation          the information screen's and tile's and the season history's
//                         presenters (per resolve); the countdown's, the reward levels' and the
//                         history rows' mappers (singletons)
//   tracker               the two get actions (per resolve); the tracker and history sources, each
//                         an API source wrapped by its cached one (singletons)
//   tracker presentation  the tracker, explanation, reward-progress, post-season reset,
//                         information and intro screens' presenters (per resolve); the tracker
//                         mapper (singleton)
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::SeasonReset {

class VNTSeasonResetPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTSeasonResetTrackerDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTSeasonResetTrackerPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::SeasonReset
