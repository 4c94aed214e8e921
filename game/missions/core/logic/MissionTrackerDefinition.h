#pragma once
// Mission trackers: configuration assets that each own one counter (`progressKey`), keep the user
// missions whose content counts that key, and raise, lower or set their progress when the game
// messages a concrete tracker listens to arrive. Progress changes the cached UserMission objects in
// place and is never sent; the next read of the user missions replaces it.
//
//   class WinsTracker : public MissionTrackerDefinition, public ISubscriber<MatchPlayedMessage> {
//     using MissionTrackerDefinition::OnMessage;   // the claimed message's, kept beside its own
//     void OnMessage(const MatchPlayedMessage& m) override { if (m.won) UpdateProgress(1, ProgressMode::Increment); }
//   };
//
// Order of events a tracker relies on:
//   Init            runs Constructor (bus, clock): the tracker subscribes itself for every message
//                   type its class takes (the claimed message and the subclass's own), then keeps
//                   the clock. Subclasses add their own injection methods after the base's.
//   SetMission      replaces the tracked pairs with those of the array whose mission key equals the
//                   tracker's exactly (case counts); no array: none tracked.
//   UpdateProgress  (value, mode): every tracked pair inside its window at the server time, read
//                   anew for every pair; the list and its length are read afresh before each step,
//                   so a handler that re-binds or drops pairs mid-loop makes it go on at the next
//                   index of the new list, never past its end.
//                   (pair, value, mode): one pair, no window test. A claimed mission is left alone.
//                   Set, Decrement or Increment (no clamping); any other mode fails with
//                   ArgumentOutOfRangeException for "progressMode" before anything changes. Crossing
//                   the threshold from below publishes UserMissionCompletedMessage first; every
//                   update then publishes UserMissionUpdatedMessage.
//   OnMessage       (claimed): the claimed user mission leaves the tracked list.
//
// MissionTrackerDefinitionCollection lists every tracker in designer order. Initialize (once, after
// the registrators ran) subscribes it to the bus and runs each tracker's Init in list order; every
// UserMissionsLoadedMessage re-binds all trackers in list order.
//
// Main thread only: the bus delivers synchronously, so an update, the messages it publishes and
// their handlers (other trackers included) finish inside the first Publish.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/config/IInitializable.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/core/logic/MissionMessages.h"

namespace VNT::Missions {

class MissionTrackerDefinition : public Orvex::Core::BaseConfigAsset, public Orvex::Core::ISubscriber<UserMissionClaimedMessage> {
 public:
  enum class ProgressMode : std::int32_t { Increment = 0, Decrement = 1, Set = 2 };

  std::string progressKey;

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);

  virtual void SetMission(UserMissionPairList missions);
  virtual void UpdateProgress(std::int64_t value, ProgressMode progressMode);
  virtual void UpdateProgress(UserMissionPair data, std::int64_t value, ProgressMode progressMode);

  void OnMessage(const UserMissionClaimedMessage& message) final;

  const std::vector<UserMissionPair>& trackedMissions() const noexcept { return _trackedMissions; }

  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::vector<UserMissionPair> _trackedMissions;
};

class MissionTrackerDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<MissionTrackerDefinition>,
                                           public Orvex::Core::IInitializable,
                                           public Orvex::Core::ISubscriber<UserMissionsLoadedMessage> {
 public:
  using Interfaces = Orvex::Core::Deps<MissionTrackerDefinitionCollection>;

  void Initialize() override;
  // The first tracker in list order with exactly this key, or none.
  std::shared_ptr<MissionTrackerDefinition> GetByKey(const std::string& key) const;
  void OnMessage(const UserMissionsLoadedMessage& message) override;
};

}  // namespace VNT::Missions
