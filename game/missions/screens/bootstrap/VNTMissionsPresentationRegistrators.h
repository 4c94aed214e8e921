#pragma once
// The mission screens' registrators.
//
//   VNTMissionsPresentationDependencyRegistrator      in order: the collection overview's, the
//       tile's and the overview's presenters (a new one per resolve), then the mission-completion
//       consumable's handler (one for the game)
//   VNTMissionsPresentationScriptableActionHandlerRegistrator
//       on UserMissionCompletedMessage: the collection of the mission's content looked up; a
//       Challenge collection asks for nothing, any other for a Low DisplayMissionToastMessage with
//       the message's mission, content and previous progress
// Main thread.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions {

class VNTMissionsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTMissionsPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
