#pragma once
// A content restriction that opens content while a remote switch is on. It answers the collection's
// current value of the linked variable's name (resolved from the container at each question, not
// read from the linked asset), so it follows the stored and the fetched values. No collection
// registered, or no linked variable, fails the task.
//
// Data file: "_remoteConfigVariable" names the Boolean variable's asset by key.
#include <memory>

#include "startup/liveops/RemoteConfigVariable.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"

namespace VNT::LiveOps {

class FeatureToggleContentRestrictionDefinition : public Orvex::Presentation::ContentRestrictionBase {
 public:
  std::shared_ptr<RemoteConfigVariable<bool>> _remoteConfigVariable;

  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary> context) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::LiveOps
