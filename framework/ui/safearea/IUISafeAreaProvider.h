#pragma once
// The safe-area service as the game sees it: it switches the per-frame watch off while a
// full-screen advertisement is shown and on again when it closes.
namespace Orvex::UI {

class IUISafeAreaProvider {
 public:
  virtual ~IUISafeAreaProvider() = default;
  // On again, only a safe-area change seen after this call is acted on.
  virtual void SetSafeAreaRecalculationEnabled(bool isEnabled) = 0;
};

}  // namespace Orvex::UI
