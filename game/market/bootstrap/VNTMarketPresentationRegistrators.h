#pragma once
// The market presentation's dependency registrator, listed by vnt right after the market's own:
// the search list's and the buy screen's presenters, per resolve (each screen its own). The view-
// model mappers are the market registrator's singletons (VNTMarketRegistrators.h).
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Market {

class VNTMarketPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Market
