#pragma once
// The match presentation's registrations, all singletons, in this order: the match, drive, play,
// statistics and dropdown view-model mappers. Their collaborators are resolved when first needed.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Match {

class VNTMatchPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Match
