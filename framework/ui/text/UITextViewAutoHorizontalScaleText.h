#pragma once
// Squeezes a label horizontally, down to `minimumScale`, when its text is wider than its box (or
// stretches it up to `maximumScale`), by moving the character vertices about a pivot: the left
// edge of the text for middle-left alignment, the right edge for middle-right, the centre
// otherwise. Configure() re-measures; it runs on every real text change while enabled.
//
// Hooks: OnEnable/OnDisable run the base's first, then follow / stop following onTextUpdated.
// Main thread only.
#include <optional>

#include "framework/ui/text/UITextViewCharacterUpdater.h"

namespace Orvex::UI {

class UITextViewAutoHorizontalScaleText : public UITextViewCharacterUpdater {
 public:
  void Configure();
  void SetScaleRange(float min, float max) {
    minimumScale = min;
    maximumScale = max;
  }
  void SetMinimumScale(float min) { minimumScale = min; }
  void SetMaximumScale(float max) { maximumScale = max; }
  // Regenerates the text, which removes any scaling.
  void Reset();

  float scale() const noexcept { return _scale; }
  float pivot() const noexcept { return _pivot; }

  float minimumScale = 0.8f;
  float maximumScale = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateCharacterVertices(Engine::Vector3& bottomLeft, Engine::Vector3& topLeft, Engine::Vector3& topRight,
                               Engine::Vector3& bottomRight) override;

 private:
  float _scale = 0;
  float _pivot = 0;
  std::optional<Engine::Event<>::Token> textUpdatedToken_;
};

}  // namespace Orvex::UI
