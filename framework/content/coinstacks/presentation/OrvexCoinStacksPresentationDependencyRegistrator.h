/*
 * Declares the registrator for the coin stack view model services; the class is final and holds no
 * state.
 */
#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// ICoinStackViewModelMapper and ICoinStackViewModelCollection as singletons.
class OrvexCoinStacksPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
