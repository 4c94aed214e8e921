#pragma once
// The review prompt's registrators.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Shell {

// IAppReviewPresenter, one per resolve.
class VNTAppReviewPresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

// Nothing of the review prompt runs on actions.
class VNTAppReviewPresentationScriptableActionHandlerRegistrator final
    : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
};

}  // namespace VNT::Shell
