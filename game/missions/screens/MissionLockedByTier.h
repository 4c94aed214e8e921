#pragma once
// A lock condition of the missions: locked while the player's current tier is below the one set
// (tier levels count downwards from 1, the top tier, so "below" is a greater level). Data files:
// {"type": "MissionLockedByTier", "fields": {"_tierLevel": 5, "feedbackLocalizedString": ...}}. The
// tier arrives by injection when the condition collection initialises it; without a tier or a
// current one the condition does not lock. Main thread.
#include <cstdint>
#include <memory>

#include "game/missions/presentation/MissionDefinitions.h"

namespace Orvex::Content {
class ITier;
}

namespace VNT::Missions {

class MissionLockedByTier : public MissionLockedConditionDefinition {
 public:
  std::int32_t _tierLevel = 0;
  std::shared_ptr<Orvex::Content::ITier> _tier;

  void Constructor(std::shared_ptr<Orvex::Content::ITier> tier);
  bool IsLocked() override;
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

}  // namespace VNT::Missions
