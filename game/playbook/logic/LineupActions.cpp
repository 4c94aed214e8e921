/*
 * Runs the two line-up actions that do more than a plain read: one copies a match's list, the
 * other stores a depth chart and announces the change.
 */
#include "game/playbook/logic/LineupActions.h"

#include "game/playbook/logic/LineupMessages.h"

namespace VNT::Playbook {

namespace {

// Only the array is new: its pointers still lead to the shared line-ups, so editing a Lineup
// through the copy changes the original.
Engine::Task<LineupList> CopyOf(Engine::Task<LineupList> read) {
  LineupList cached = co_await read;
  if (!cached) co_return nullptr;
  co_return std::make_shared<std::vector<LineupPtr>>(*cached);
}

Engine::Task<LineupPtr> UpdatePosition(std::shared_ptr<ILineupDataSource> dataSource, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                       LineupUpdatePositionInput input) {
  // Has to come before the update, since the message carries the line-up as it was.
  LineupPtr old = co_await dataSource->GetAsync(input.franchiseId);
  LineupPtr answer = co_await dataSource->UpdatePositionAsync(input.franchiseId, input.position, input.playerIds);
  // Without an answer nothing is published and the caller gets null.
  if (answer) {
    LineupPositionChangedMessage message;
    message.franchiseId = input.franchiseId;
    message.position = input.position;
    message.newLineup = answer;
    message.oldLineUp = old;
    messageBus->Publish(message);
  }
  co_return answer;
}

}  // namespace

Engine::Task<LineupList> LineupGetAllInMatchAction::GenerateOutputAsync(std::int64_t matchId) {
  return CopyOf(_dataSource->GetAllInMatchAsync(matchId));
}

Engine::Task<LineupPtr> LineupUpdatePositionAction::GenerateOutputAsync(LineupUpdatePositionInput input) {
  return UpdatePosition(_dataSource, _messageBus, std::move(input));
}

}  // namespace VNT::Playbook
