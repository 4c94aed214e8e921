#pragma once
// The track of value counter clips, bound to a UITextViewValueCounterText.
#include "framework/ui/timeline/TweenTrack.h"
#include "framework/ui/timeline/UITextViewValueCounterTextClipBehaviour.h"

namespace Orvex::UI {

class UITextViewValueCounterTextTrack
    : public TweenTrack<UITextViewValueCounterTextClipBehaviour, UITextViewValueCounterText> {
 public:
  std::string displayName() const override { return "UITextView Value Counter Clip"; }
};

}  // namespace Orvex::UI
