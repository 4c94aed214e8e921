#pragma once
// What the start-up wires of the playbook that is not built yet (the roster by position with its
// line-up: it answers none and sends nothing), and the headers of the built parts.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/UserStrengthHandlers.h"

namespace VNT::Playbook {

// The roster by position with the line-up (franchise id).
class IRosterWithLineupGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class RosterWithLineupGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IRosterWithLineupGetAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

}  // namespace VNT::Playbook
