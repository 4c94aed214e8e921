#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Its own version pair over the API client and the shared cache, the cached source as the
// singleton ICoinStackDataSource, then ICoinStackGetAction and ICoinStackGetAllAction as singletons.
class OrvexCoinStacksDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
