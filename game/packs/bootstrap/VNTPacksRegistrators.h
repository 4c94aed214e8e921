#pragma once
// The packs feature's registrators: its actions, its (empty) handler list and its screens'
// presenters and mappers.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Packs {

// IPackAssignFromUserEntityReferenceAction and the draft's IDraftPickOptionPickAction, singletons.
class VNTPacksDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};

// Attaches nothing.
class VNTPacksScriptableActionHandlerRegistrator final : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
};

// The packs screens' presenters and mappers: the selection's and the plain assign presenters (per
// resolve) and the plain assign entries' mapper (singleton); the draft's presenter (per resolve) and
// option mapper (singleton).
class VNTPacksPresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};

}  // namespace VNT::Packs
