#pragma once
// The `onFinalize` list of the overlay screen bases (IOverlay.h), and the completion handler they
// add in ViewDidLoad: the context entry "completion", when it holds a TaskCompletionSource<void>,
// is completed (one already complete stays as it is). Raise runs the handlers of a snapshot; a
// handler that throws is logged and the others still run, so the screen is always released.
#include <memory>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "framework/presentation/screens/IOverlay.h"

namespace Engine {
class Object;
}

namespace Orvex::Presentation {

class OverlayFinalizer {
 public:
  void Add(FinalizeHandler handler);
  void Remove(const FinalizeHandler& handler);
  bool HasHandlers() const noexcept { return _handlers && !_handlers->empty(); }
  void Raise(const Engine::Object* context) const;

  // Completes the "completion" source of `screenContext`, if there is one.
  static void CompleteContext(const std::shared_ptr<Core::Dictionary>& screenContext, const Engine::Object* context);

 private:
  std::shared_ptr<const std::vector<FinalizeHandler>> _handlers;
};

}  // namespace Orvex::Presentation
