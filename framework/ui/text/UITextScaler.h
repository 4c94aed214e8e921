#pragma once
// Scales the font sizes of a list of texts with the height of its own rectangle, so a block
// designed for `_referenceHeight` keeps its proportions: size = height / reference × referenceSize,
// either as the font size or, with useMinSizeFactor, as the auto-size range
// [size × _minSizeFactor, size].
//
// Hooks: Awake follows the first "canvases will render" once (then marks dirty); a size change of
// the rectangle marks dirty; LateUpdate computes once per frame when dirty. A reference height of
// 0 or less leaves the sizes alone. Main thread only.
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI {

class UITextScaler : public UIComponent {
 public:
  struct Data {
    Engine::ComponentRef<UITextView> textView;
    float referenceSize = 0;
    bool useMinSizeFactor = false;
  };

  std::vector<Data> _textData;
  float _minSizeFactor = 1;
  float _referenceHeight = 1920;

  bool isMarkedAsDirty() const noexcept { return _isMarkedAsDirty; }
  // How many times the sizes were computed (one per frame at most).
  int computeCount() const noexcept { return computeCount_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void LateUpdate() override;

 private:
  void Compute();
  void StopWaitingForRender();

  bool _isMarkedAsDirty = false;
  int computeCount_ = 0;
  std::optional<Engine::Event<>::Token> willRenderToken_;
};

}  // namespace Orvex::UI
