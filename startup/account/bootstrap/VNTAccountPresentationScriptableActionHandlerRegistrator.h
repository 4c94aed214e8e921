#pragma once
// Two listeners for the whole run: UserUpdatedMessage maps the message's user into IUser,
// FranchiseUpdatedMessage its franchise into IFranchise (both raise onUpdated). The variable and
// the mapper are resolved from the container when the message arrives.
#include "framework/actions/ScriptableAction.h"

namespace VNT::Account {

class VNTAccountPresentationScriptableActionHandlerRegistrator
    : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& registrator) override;
};

}  // namespace VNT::Account
