/*
 * Answers whether content may be opened, either with a fixed no or from entries of the route
 * context; nothing here waits, so each answer is ready as soon as the coroutine runs.
 */
#include "shell/overlays/ContextContentRestrictions.h"

#include "startup/overlays/ContentRestrictionContext.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Shell {

Engine::Task<bool> AlwaysUnavailableContentRestriction::IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary>) {
  co_return false;
}

Engine::Task<bool> ComingSoonContentRestriction::IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary>) {
  co_return false;
}

Engine::Task<bool> NotInRosterRevealContentRestriction::IsContentAvailableAsync(
    std::shared_ptr<Orvex::Core::Dictionary> context) {
  // Only a true flag blocks: a null context or a missing key counts as not being in the reveal.
  co_return !context || !Orvex::Core::Extensions::GetValue<bool>(*context, "isInRosterReveal", false);
}

Engine::Task<bool> PlayerNotOnMarketContentRestriction::IsContentAvailableAsync(
    std::shared_ptr<Orvex::Core::Dictionary> context) {
  const auto player = Startup::internal::ContextEntry<Players::UserPlayerViewModel>(context, "player");
  // A missing player gives false before the location is read.
  co_return player && player->location != Players::UserPlayer::Location::Market;
}

}  // namespace VNT::Shell
