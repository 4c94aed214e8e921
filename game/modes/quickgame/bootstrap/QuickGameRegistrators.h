#pragma once
// The quick game's registrators:
//   VNTModesQuickGameDependencyRegistrator                  the opponent choice's action, one instance
//   VNTModesQuickGameScriptableActionHandlerRegistrator     FixtureUpdatedMessage with the chosen
//                                                           fixture after each successful choice
//   VNTModesQuickGamePresentationDependencyRegistrator      the eight presenters, made anew per
//                                                           resolve, and the screens' view types
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Modes {

class VNTModesQuickGameDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesQuickGameScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesQuickGamePresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
