#pragma once
// Three of the game's dependency registrators, for the game's presenters, mappers, interactors and
// cached data sources that no feature module's own registrator registers; each interface once.
// The composed game modules add theirs at each place (GameModule's RegisterPresentation,
// RegisterLogic, RegisterData), in composition order.
//   Presentation: the shell's presenters per resolve (a new one for every screen), then the
//                 modules' presenters and mappers (profile, settings, training's team tile,
//                 leagues, friends, players).
//   Logic:        the modules' interactors (leagues' match, players' consumable apply), singletons.
//   Data:         the modules' cached sources over their server sources (the API client) with the
//                 cache (leagues' franchise formats, players' statistics), as ready instances.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Shell {

class QVOrvexPresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class QVOrvexLogicDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class QVOrvexDataDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Shell
