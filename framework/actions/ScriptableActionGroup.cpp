#include "framework/actions/ScriptableActionGroup.h"

namespace Orvex::Actions {

namespace internal {
Task<void> EmptyMemberRun() {
  return Task<void>::FromException(Engine::InvalidOperationException("An action group member is empty."));
}
}  // namespace internal

Task<void> ScriptableActionGroupVoid::GenerateOutputAsync() {
  // The list as it stands now: a member's run must not be able to disturb this walk.
  const std::vector<ActionGroupMember> members = innerActions;
  std::vector<Task<void>> runs;
  runs.reserve(members.size());
  for (const auto& member : members) runs.push_back(member.ProcessAsync());
  co_await Engine::WhenAll(std::move(runs));
}

}  // namespace Orvex::Actions
