#pragma once
// Keeps a set of border images filled exactly as far as a progress bar: once at the end of the
// frame it wakes in (when the bar's fill is settled), then on every OnValueChanged of the bar.
// Main thread only.
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "framework/ui/progress/UIProgressBar.h"

namespace Orvex::UI {

class UIProgressBarBorderView : public UIComponent {
 public:
  Engine::ComponentRef<UIProgressBar> _progressBar;
  std::vector<Engine::ComponentRef<UISlicedFilledImageView>> _borderImageViews;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetFill(float amount);

  Engine::Event<float>::Token handler_{};
  bool subscribed_ = false;
};

}  // namespace Orvex::UI
