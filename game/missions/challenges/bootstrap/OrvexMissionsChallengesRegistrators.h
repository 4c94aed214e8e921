#pragma once
// The challenge module in the start-up.
//
// OrvexMissionsChallengesDependencyRegistrator (place 78, after the core, API and mission
// registrators): a version source of its own over the client and cache; the completion source and
// the content source, each in its cached source, as singletons; the squad store (the container
// supplies the preferences); one EquivalentValidator and one ArithmeticValueDeterminer; then the
// thirteen actions as singletons: the two content reads, the six squad actions, the four
// judgements and the completion.
//
// OrvexMissionsChallengesScriptableActionsHandlerRegistrator (place 11 of the handler
// registrators): UserChallengeProgressUpdatedMessage after every save, then
// UserChallengeProgressRemoveAllMessage after every clearing, then UserChallengeValidationMessage
// after every judgement of a squad.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions {

class OrvexMissionsChallengesDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class OrvexMissionsChallengesScriptableActionsHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
