#pragma once
// What the start-up wires of the modes core before the fixture ticket is built: its apply handler
// does nothing. Registered by VNTModesCoreDependencyRegistrator (ModesRegistrators.h).
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "game/modes/logic/ConsumableApplyHandlers.h"
#include "game/modes/logic/ModeActions.h"

namespace VNT::Modes {

class IFixtureTicketUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class FixtureTicketUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IFixtureTicketUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

}  // namespace VNT::Modes
