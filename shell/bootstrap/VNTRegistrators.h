#pragma once
// The game-level registrators: where no single module owns a connection.
//
// The game's modules (Startup::GameModule, composed by the application) add their parts at these
// registrators' places, in composition order; the ordered shared groups take theirs at slots.
//
// VNTDependencyRegistrator: the announcements, the content and user preload groups, the modules'
// dependencies (the friends preload, the market and league preload groups), the franchise preload
// group, the inbox and promotion mappers and presenter, and the scene services found in the loaded
// scenes (the per-second ticker, the navigation controller, the safe-area provider).
//
// VNTScriptableActionHandlerRegistrator, in order: the handlers on single actions (a read
// announcement and a deleted task notification are announced; then the modules', such as the
// strength and focus updates after substitutions, line-up moves and training claims, and the
// training session deleted with a quick-sold player); the shared preload groups (content, user,
// franchise: members started together, handlers one after another once every member ended; a
// failing member runs none), each built from the slot-sorted entries of the framework, the
// start-up and the modules, then the groups the modules own (market, league, friends); the bus
// listeners; the modules' entries of the consumable-apply, entity-assign and entity-remove tables.
// Every listener resolves its collaborators at each message, so once the container is cleared a
// further message fails with the not-registered error. The listeners no module owns:
//   UserCollectibleSetActiveMessage  a logo becomes the current user's logo (server, then in place)
//   VideoAdOpenedMessage             restarts off, audio muted, safe area frozen
//   VideoAdClosedMessage             all three restored
//   ApplicationMainMenuLoadedMessage "lang-code" saved with the selected locale's code
//   LanguageChangedMessage           "lang-code" saved with the new locale's code
// The modules': a completed challenge deletes each handed-in player's training session in turn
// (Training); tier points written to the franchise, a new tier refetching the rewards, the main
// menu paused around a reward's presentation (Progression); the player list's last-viewed time
// (Players).
//
// With no module list in the container (a registrator run on its own) only the registrators' own
// parts are added.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Shell {

class VNTDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTScriptableActionHandlerRegistrator final : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Shell

namespace VNT::Shell::internal {
// The handler registrator's parts, in the order it runs them (separately callable for tests).
void RegisterActionHandlers(Orvex::Actions::IOrvexScriptableActionHandlerRegistrator* self);
void RegisterPreloadGroups(Orvex::Actions::IOrvexScriptableActionHandlerRegistrator* self);
void RegisterListeners(Orvex::Actions::IOrvexScriptableActionHandlerRegistrator* self);
void RegisterTables();
}  // namespace VNT::Shell::internal
