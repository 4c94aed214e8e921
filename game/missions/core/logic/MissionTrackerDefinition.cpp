/*
 * Connects mission counters to the message bus: a loaded list of user missions flows through the
 * collection into each tracker's own filtered list, and progress calls then alter those shared
 * mission objects and publish what happened. Injection has to come first, because updates
 * dereference the bus and the clock without testing them. The tracked list is replaced on a load
 * and shrinks by id on a claim, and either can happen inside a Publish made by an update. That is
 * why the update loop works by index and on copies of the pairs.
 */
#include "game/missions/core/logic/MissionTrackerDefinition.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Missions {

void MissionTrackerDefinition::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                           std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _messageBus = std::move(messageBus);
  _messageBus->Subscribe(SharedAs<MissionTrackerDefinition>());
  _serverDateTime = std::move(serverDateTime);
}

void MissionTrackerDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseConfigAsset::CollectInjectionMethods(methods);
  methods.Add(&MissionTrackerDefinition::Constructor);
}

void MissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) { progressKey = fields.GetString("progressKey"); }

void MissionTrackerDefinition::SetMission(UserMissionPairList missions) {
  // Pairs without content are left out here, which lets the updates read the threshold of a
  // tracked pair without testing data.second.
  std::vector<UserMissionPair> tracked;
  if (missions)
    for (const auto& pair : *missions)
      if (pair.second && pair.second->progressKey == progressKey) tracked.push_back(pair);
  _trackedMissions = std::move(tracked);
}

void MissionTrackerDefinition::UpdateProgress(std::int64_t value, ProgressMode progressMode) {
  for (std::size_t i = 0; i < _trackedMissions.size(); ++i) {
    UserMissionPair pair = _trackedMissions[i];  // a copy: a handler may replace the list under us
    const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
    if (pair.first->IsAvailable(now)) UpdateProgress(pair, value, progressMode);
  }
}

void MissionTrackerDefinition::UpdateProgress(UserMissionPair data, std::int64_t value, ProgressMode progressMode) {
  // Refers into the by-value parameter, not into _trackedMissions, so it stays valid when a
  // handler of the first message below replaces or empties the list.
  const UserMissionPtr& userMission = data.first;
  if (userMission->claimedTimestamp > 0) return;
  const std::int64_t previous = userMission->progress;
  const std::int64_t threshold = data.second->threshold;
  std::int64_t next = 0;
  switch (progressMode) {
    case ProgressMode::Set: next = value; break;
    case ProgressMode::Decrement: next = previous - value; break;
    case ProgressMode::Increment: next = previous + value; break;
    default:
      throw Engine::ArgumentOutOfRangeException("progressMode", std::to_string(static_cast<std::int32_t>(progressMode)));
  }
  userMission->progress = next;
  // Both sides of the threshold are tested so that completion is told once per crossing: with a
  // threshold of 10, 8 + 5 = 13 completes, while 12 + 1 = 13 does not. Falling back to 6 and
  // reaching 10 completes again.
  if (userMission->claimedTimestamp == 0 && next >= threshold && previous < threshold) {
    UserMissionCompletedMessage completed;
    completed.previousProgress = previous;
    completed.mission = userMission;
    completed.content = data.second;
    _messageBus->Publish(completed);
  }
  // The message carries the mission object, not a snapshot, so a handler reads the progress as it
  // is at delivery.
  UserMissionUpdatedMessage updated;
  updated.mission = userMission;
  _messageBus->Publish(updated);
}

void MissionTrackerDefinition::OnMessage(const UserMissionClaimedMessage& message) {
  if (!message.mission) return;
  const std::int64_t id = message.mission->id;
  // Matches by id rather than by pointer, so a claim that carries another object for the same user
  // mission still removes the pair.
  std::erase_if(_trackedMissions, [id](const UserMissionPair& pair) { return pair.first->id == id; });
}

void MissionTrackerDefinitionCollection::Initialize() {
  auto bus = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>();
  bus->Subscribe(SharedAs<MissionTrackerDefinitionCollection>());
  for (const auto& tracker : _items)
    if (tracker) tracker->Init();
}

std::shared_ptr<MissionTrackerDefinition> MissionTrackerDefinitionCollection::GetByKey(const std::string& key) const {
  for (const auto& tracker : _items)
    if (tracker && tracker->progressKey == key) return tracker;
  return nullptr;
}

void MissionTrackerDefinitionCollection::OnMessage(const UserMissionsLoadedMessage& message) {
  for (const auto& tracker : _items)
    if (tracker) tracker->SetMission(message.missions);
}

}  // namespace VNT::Missions
