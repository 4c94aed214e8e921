#pragma once
// What the season modes do after the server applied one of their consumables (the consumable-apply
// handler table runs them by type; the handler input's owner is the franchise that applied it):
//
//   type 5, season entry ticket     the consumable's value is the mode; "Season/{mode}" is deleted,
//                                   the season read anew and SeasonJoinedMessage published with it
//                                   (whatever the applying screen shows)
//   type 7, opponent replacement    the value is the mode; the owner's pending fixtures of that mode
//                                   ("Franchise/{owner}/Fixture/{mode}/Pending") are deleted, so the
//                                   next read asks for the new opponents; completes at once
//
// A handler input without a consumable changes nothing. Main thread.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "game/modes/logic/SeasonActions.h"

namespace VNT::Modes {

using Orvex::Content::UserConsumableApplyHandlerInput;

class ISeasonEntryTicketUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class IFixtureChoosePendingOpponentUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};

class SeasonEntryTicketUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<UserConsumableApplyHandlerInput>,
                                                          public ISeasonEntryTicketUserConsumableApplyHandler {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache, ISeasonGetAction, Orvex::Core::IMessageBus>;
  SeasonEntryTicketUserConsumableApplyHandler(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                              std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _cache(std::move(cache)), _seasonGetAction(std::move(seasonGetAction)), _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserConsumableApplyHandlerInput input) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

class FixtureChoosePendingOpponentUserConsumableApplyHandler final
    : public Orvex::Actions::ScriptableActionInputVoid<UserConsumableApplyHandlerInput>,
      public IFixtureChoosePendingOpponentUserConsumableApplyHandler {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache>;
  explicit FixtureChoosePendingOpponentUserConsumableApplyHandler(std::shared_ptr<Orvex::Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserConsumableApplyHandlerInput input) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Modes
