#pragma once
// Claims one option of an opened draft pack: the server's pick (the owned pack leaves the cached
// owned list there), then the granted reference handed to its owner feature like every grant.
// Input (owner franchise id, owned pack id, option id); output the granted reference. Failures of
// either call pass to the caller.
#include <cstdint>
#include <memory>
#include <tuple>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/content/packs/PackDataSources.h"

namespace VNT::Packs {

using DraftPickOptionPickInput = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

class IDraftPickOptionPickAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<DraftPickOptionPickInput, Orvex::Content::UserEntityReferencePtr> {};

class DraftPickOptionPickAction
    : public Orvex::Actions::ScriptableActionInputOutput<DraftPickOptionPickInput, Orvex::Content::UserEntityReferencePtr>,
      public IDraftPickOptionPickAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserPackDataSource, Orvex::Content::IUserEntityReferencesAssignAction>;
  DraftPickOptionPickAction(std::shared_ptr<Orvex::Content::IUserPackDataSource> dataSource,
                            std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> assignAction)
      : _dataSource(std::move(dataSource)), _assignAction(std::move(assignAction)) {}

 protected:
  Engine::Task<Orvex::Content::UserEntityReferencePtr> GenerateOutputAsync(DraftPickOptionPickInput input) override;

 private:
  static Engine::Task<Orvex::Content::UserEntityReferencePtr> Pick(std::shared_ptr<Orvex::Content::IUserPackDataSource> dataSource,
                                                                   std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> assignAction,
                                                                   DraftPickOptionPickInput input);

  std::shared_ptr<Orvex::Content::IUserPackDataSource> _dataSource;
  std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> _assignAction;
};

}  // namespace VNT::Packs
