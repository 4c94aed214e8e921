#pragma once
// An overlay queue point (main menu start, after a quick match, …): an identifier and an ordered
// list of overlay definitions.
//
// Building the queue walks the list from the last definition to the first, one at a time: a
// definition whose restrictions deny it is skipped (its parameters stay); otherwise its parameters
// are cleared and ShouldShow asked; due ones are appended. So queue index 0 is the last due
// definition of the list. A restriction or ShouldShow that fails is logged and counts as not due:
// one broken definition never stops the queue (the main menu waits for it).
//
// GenerateAndProcessOverlaysAsync:
//   empty queue, or cancellation requested once it is built   onGenerated, onQueueCompleted, 0
//   otherwise every screen is created at once (entry i: its IOverlay's onFinalize gets entry i's
//   handler, context = the definition's parameters, root canvas sorting order i, the deep link's
//   presentation mode), the stack becomes its old screens + the overlays in one Set without
//   animation, then onGenerated, and the result is the count. The first due definition of the list
//   is on top; entry i's handler calls DidShow and, for i = 0, onQueueCompleted.
// GenerateOverlaysAsync creates the same screens (handlers only call DidShow) without stacking.
// A queued screen that is not an IOverlay fails the run with InvalidCastException. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/navigation/OverlayDefinition.h"

namespace Orvex::Presentation {

class UINavigationController;
class UIViewController;

class OverlayCollection : public Core::CollectionConfigAssetBase<OverlayDefinition> {
 public:
  std::string identifier;

  // Initialises every definition (their injection).
  void Init();
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::shared_ptr<UINavigationController> navigationController,
                                                             std::function<void()> onGenerated,
                                                             std::function<void()> onQueueCompleted,
                                                             Engine::CancellationToken cancellationToken = {});
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(
      Engine::CancellationToken cancellationToken = {});

  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  Engine::Task<std::vector<std::shared_ptr<OverlayDefinition>>> BuildQueueAsync();
};

}  // namespace Orvex::Presentation
