#pragma once
// The track of character spacing clips, bound to a CharacterSpacingAnimator. Its clips are named
// after our text component.
#include "framework/ui/timeline/CharacterSpacingTweenClipBehaviour.h"
#include "framework/ui/timeline/TweenTrack.h"

namespace Orvex::UI {

class CharacterSpacingTweenTrack : public TweenTrack<CharacterSpacingTweenClipBehaviour, CharacterSpacingAnimator> {
 public:
  // The text-rendering component's product name.
  static constexpr const char* kTextComponentName = "TextGraphic";
  std::string displayName() const override { return std::string(kTextComponentName) + " Character Spacing Clip"; }
};

}  // namespace Orvex::UI
