#pragma once
// The packs feature's step of the grant assignment (type 1): the pack content of the reference's
// entity id, then the owned pack {reference id, pack id, pack type} through IUserPackAddAction.
// Content it does not know fails the step. The owner id is not used.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/content/packs/PackActions.h"

namespace VNT::Packs {

using Orvex::Content::UserEntityReferenceAssignInput;

class IPackAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};

class PackAssignFromUserEntityReferenceAction : public Orvex::Actions::ScriptableActionInputVoid<UserEntityReferenceAssignInput>,
                                                public IPackAssignFromUserEntityReferenceAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IPackGetAction, Orvex::Content::IUserPackAddAction>;
  PackAssignFromUserEntityReferenceAction(std::shared_ptr<Orvex::Content::IPackGetAction> packGetAction,
                                          std::shared_ptr<Orvex::Content::IUserPackAddAction> userPackAddAction)
      : _packGetAction(std::move(packGetAction)), _userPackAddAction(std::move(userPackAddAction)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserEntityReferenceAssignInput input) override;

 private:
  static Engine::Task<void> Assign(std::shared_ptr<Orvex::Content::IPackGetAction> packGetAction,
                                   std::shared_ptr<Orvex::Content::IUserPackAddAction> userPackAddAction,
                                   UserEntityReferenceAssignInput input);

  std::shared_ptr<Orvex::Content::IPackGetAction> _packGetAction;
  std::shared_ptr<Orvex::Content::IUserPackAddAction> _userPackAddAction;
};

}  // namespace VNT::Packs
