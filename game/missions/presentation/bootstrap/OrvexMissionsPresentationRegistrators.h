#pragma once
// The mission presentation in the start-up.
//
// OrvexMissionsPresentationDependencyRegistrator (after the mission core's): singletons, in this
// order, of the mission, collection and user mission mappers, the collection and mission view-model
// collections, and the user missions session list.
//
// OrvexMissionsPresentationScriptableActionHandlerRegistrator: the session list joins the timestamp
// ticker in mode Always (the ticker is a session-scene component made anew by every restart: the
// list joins the one there is at once when there is one, and again at every
// ApplicationWillLoadDataMessage, taken off that ticker first so it ticks once a second); then one listener for the whole run per mission message (added, collection
// added, updated, claimed, completed), each resolving the session list and the user mission mapper
// when its message arrives and passing the freshly mapped view models on.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions {

class OrvexMissionsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class OrvexMissionsPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
