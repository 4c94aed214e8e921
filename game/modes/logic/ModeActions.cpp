/*
 * Both actions here ignore their input and return an already completed task, without reading
 * anything.
 */
#include "game/modes/logic/ModeActions.h"

namespace VNT::Modes {

Engine::Task<void> SeasonGetAllAction::GenerateOutputAsync(std::int64_t) { return Engine::CompletedTask(); }
Engine::Task<void> FixtureGetAllPendingAction::GenerateOutputAsync(std::int64_t) { return Engine::CompletedTask(); }

}  // namespace VNT::Modes
