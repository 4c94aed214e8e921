/*
 * Taps and both setters funnel into Apply, so hooks and clamping hold for every index change.
 */
#include "framework/ui/controls/UIStepper.h"

#include <memory>

namespace Orvex::UI {

void UIStepper::Apply(int index, bool notify) {
  WillValueChange(index);
  // With min 0 and max 3, a proposed 4 is stored as 3; the event is raised even if 3 was already
  // the index.
  if (index < min)
    index = min;
  else if (index > max)
    index = max;
  _index = index;
  if (notify) onValueChanged.Raise(_index);
  // Reads the field again, so a listener that set another index is reflected here.
  DidValueChange(_index);
}

void UIStepper::Start() {
  UIView::Start();
  std::weak_ptr<UIStepper> weak = SharedAs<UIStepper>();
  if (auto* button = _previousButton.get())
    previousToken_ = button->onClick.Add([weak] {
      if (auto stepper = weak.lock(); stepper && !stepper->isNullOrDestroyed()) stepper->Previous();
    });
  if (auto* button = _nextButton.get())
    nextToken_ = button->onClick.Add([weak] {
      if (auto stepper = weak.lock(); stepper && !stepper->isNullOrDestroyed()) stepper->Next();
    });
}

void UIStepper::OnDestroy() {
  UIView::OnDestroy();
  // Token 0 means not wired, as when the stepper is destroyed before Start.
  if (auto* button = _previousButton.get(); button && previousToken_) button->onClick.Remove(previousToken_);
  if (auto* button = _nextButton.get(); button && nextToken_) button->onClick.Remove(nextToken_);
  previousToken_ = nextToken_ = 0;
}

}  // namespace Orvex::UI
