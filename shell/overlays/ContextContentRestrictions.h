#pragma once
// The shell's content restrictions that read no league:
//   AlwaysUnavailable, ComingSoon    never available (the second's reason announces the content)
//   NotInRosterReveal                the context has no "isInRosterReveal", or it is false
//   PlayerNotOnMarket                the context's "player" is not at Market
// Mended: a context without "player" answers unavailable instead of failing. Main thread.
#include <memory>

#include "framework/presentation/navigation/ContentRestrictionBase.h"

namespace VNT::Shell {

#define VNT_PLAIN_RESTRICTION(Name)                                                                  \
  class Name : public Orvex::Presentation::ContentRestrictionBase {                                  \
   public:                                                                                           \
    Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary> context) override; \
  };

VNT_PLAIN_RESTRICTION(AlwaysUnavailableContentRestriction)
VNT_PLAIN_RESTRICTION(ComingSoonContentRestriction)
VNT_PLAIN_RESTRICTION(NotInRosterRevealContentRestriction)
VNT_PLAIN_RESTRICTION(PlayerNotOnMarketContentRestriction)

#undef VNT_PLAIN_RESTRICTION

}  // namespace VNT::Shell
