#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers the content core, in this order: the version pair over the API client and the shared
// cache as the singleton IVersionDataSource (the instance the rewards and economy registrators
// resolve, so it runs before them); the tag pair over that same version instance as the singleton
// ITagDataSource; IVersionGetAction and ITagGetAllAction as singletons.
class OrvexContentCoreDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
