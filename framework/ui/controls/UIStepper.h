#pragma once
// A previous/next control over an integer index between min and max. The two template buttons call
// Previous() and Next() (virtual, so subclasses can replace them); SetIndex passes the proposed
// index through WillValueChange (a subclass may adjust it), clamps it (min first), stores it, raises
// onValueChanged and ends with DidValueChange. SetIndexWithoutNotify does the same without the
// event (bindings use it). The buttons are wired at Start and unwired when the stepper is destroyed.
// Main thread only.
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::UI {

using StepperEvent = Engine::Event<int>;

class UIStepper : public UIView {
 public:
  int index() const noexcept { return _index; }
  void SetIndex(int index) { Apply(index, true); }
  void SetIndexWithoutNotify(int index) { Apply(index, false); }

  virtual void Previous() { SetIndex(_index - 1); }
  virtual void Next() { SetIndex(_index + 1); }

  Engine::ComponentRef<UIButton> _previousButton;
  Engine::ComponentRef<UIButton> _nextButton;
  int min = 0;
  int max = 0;
  StepperEvent onValueChanged;

 protected:
  // The proposed index, before it is clamped and stored.
  virtual void WillValueChange(int& index) { (void)index; }
  // The stored index, at the end of a change.
  virtual void DidValueChange(int index) { (void)index; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Apply(int index, bool notify);

  int _index = 0;
  Engine::Event<>::Token previousToken_ = 0;
  Engine::Event<>::Token nextToken_ = 0;
};

}  // namespace Orvex::UI
