#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers, in this order: the catalogue source (over a version pair of its own) in its cached
// source as IPackDataSource, the owned-pack source in its cached source as IUserPackDataSource, then
// IPackGetAction, IPackGetAllAction, IUserPackAddAction, IUserPackGetAllAction, IUserPackOpenAction
// and IUserPackPickOptionClaimAction, all singletons. The module attaches no handlers.
class OrvexPacksDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
