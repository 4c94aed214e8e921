#pragma once
// The ad-priced purchase's start-up contributions: ProductVideoPurchaseAction as the singleton
// IProductVideoPurchaseAction; the handler registrator attaches nothing.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Economy {

class OrvexEconomyAdsDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

class OrvexEconomyAdsScriptableActionHandlerRegistrator : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer&) override {}
};

}  // namespace Orvex::Economy
