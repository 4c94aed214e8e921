#pragma once
// The game-level registrators: where no single module owns a connection.
//
// VNTDependencyRegistrator: the start-up's preload groups (the game content module's content group,
// user, market, league, franchise), the friends preload, and the scene services found in the loaded
// scenes (the per-second ticker, the navigation controller, the safe-area provider). The game's
// other entries (announcements, recent matches, franchise formats, roster, statistics, leaderboards,
// active tactics, the inbox and promotion mappers and presenter, friend suggestions, the challenge
// rules' resolvers, the new-player manager) join at their places when their modules come.
//
// VNTScriptableActionHandlerRegistrator, in order: the handlers on single actions (a deleted task
// notification is announced; substitutions and line-up moves update strength then focus, training
// claims focus); the preload groups' members (started together)
// and handlers (one after another once every member ended; a failing member runs none); quick sell
// deletes the sold player's training session; the bus listeners below; the consumable-apply,
// entity-assign and entity-remove tables. Every listener resolves its collaborators at each message,
// so once the container is cleared a further message fails with the not-registered error.
//   1 UserChallengeCompletedMessage  each handed-in player's training session deleted, in turn; the
//                                    first failing deletion stops the rest
//   2 TierPointsChangedMessage       the current franchise's highest and current tier points written
//                                    in place (no event); TierChangedMessage when ITier.UpdateTier is true
//   3 TierChangedMessage             the user's rewards fetched again
//   4 UserCollectibleSetActiveMessage a logo (type 4) becomes the current user's logo (server, then in place)
//   5 UIViewControllerLoadedMessage  the player list stores the server time in "com.quorvane.playersLastViewed"
//   6 VideoAdOpenedMessage           restarts off, audio muted, safe area frozen
//   7 VideoAdClosedMessage           all three restored
//   8 RewardHandlingStartedMessage   main menu paused
//   9 RewardHandlingStoppedMessage   main menu resumed
//  10 ApplicationMainMenuLoadedMessage  "lang-code" saved with the selected locale's code
//  11 LanguageChangedMessage         "lang-code" saved with the new locale's code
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
void RegisterQuickSell(Orvex::Actions::IOrvexScriptableActionHandlerRegistrator* self);
void RegisterListeners(Orvex::Actions::IOrvexScriptableActionHandlerRegistrator* self);
void RegisterTables();
}  // namespace VNT::Shell::internal
