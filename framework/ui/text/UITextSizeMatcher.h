#pragma once
// Gives a group of auto-sized labels one font size: the largest, smallest or average of what each
// would choose alone. Refresh() (also run when the component's rectangle changes size) matches at
// the end of the frame: each label first gets back the auto-size limits the designer gave it (kept
// from the first refresh), regenerates, then all are set to the common size and pinned to it.
//
// Hooks: Awake is BaseComponent's; a match abandoned by deactivation (the routine dies with the
// object) clears the refreshing mark in OnDisable, so later refreshes still run. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/BaseComponent.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI {

class UITextSizeMatcher : public BaseComponent {
 public:
  enum class FontSizeMatchMode : int { Max = 0, Min = 1, Average = 2 };
  struct FontSizeRange {
    float minFontSize = 0;
    float maxFontSize = 0;
  };

  void Refresh();
  bool isRefreshing() const noexcept { return _isRefreshing; }

  std::vector<Engine::ComponentRef<UITextView>> _textViews;
  FontSizeMatchMode _fontSizeMatchMode = FontSizeMatchMode::Max;
  bool _targetAllChildUITextViews = false;

 protected:
  void OnRectTransformDimensionsChange() override;
  void OnDisable() override;

 private:
  void Match();

  std::map<const UITextView*, FontSizeRange> _fontSizeLimits;
  std::shared_ptr<Engine::Coroutine> _matchFontSizeRoutine;
  bool _isRefreshing = false;
};

}  // namespace Orvex::UI
