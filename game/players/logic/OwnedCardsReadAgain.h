#pragma once
// The owned cards read from the server again in place of the cached ones, after a change whose
// outcome the client cannot know (Orvex::Core::IsOutcomeUnknown): a market buy or a pack open may
// have added cards that guessing would miss or show twice. The ids cached before are remembered,
// "UserPlayer" is dropped and read again through `getAll`, and every card not cached before is
// announced with UserPlayerCreatedMessage. A failed read is logged on Logic ("The owned cards could
// not be read again after " + `what` + ".") and leaves "UserPlayer" uncached, so the next read asks
// the server; it never fails the caller.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "game/players/logic/PlayerGetAllActions.h"

namespace VNT::Players {

// `what`: the change that went unanswered, as the log line names it ("a market buy of unknown outcome").
Engine::Task<void> ReadOwnedCardsAgainAsync(std::shared_ptr<Orvex::Core::ICache> cache,
                                            std::shared_ptr<IUserPlayerGetAllAction> getAll,
                                            std::shared_ptr<Orvex::Core::IMessageBus> bus, std::string what);

}  // namespace VNT::Players
