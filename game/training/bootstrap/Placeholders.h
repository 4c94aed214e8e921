#pragma once
// The player training module's placeholder of what the start-up wires, until the training-type
// collection is built: the map handler does nothing. The module replaces it with its own.
#include "framework/actions/ScriptableAction.h"

namespace VNT::Training {

class PlayerTrainingCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

}  // namespace VNT::Training
