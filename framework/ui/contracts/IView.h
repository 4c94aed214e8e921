#pragma once
// The base of every view interface a presenter drives; each feature's view interface extends it.
// Presenters call DidLoadNoData when what they loaded is empty (Presenter::IsDataEmpty) and
// DidFailToLoadData from their failure callbacks. Screens implement both as hooks that are empty
// unless a screen overrides them. Main thread.
namespace Orvex::Presentation {

class IView {
 public:
  virtual ~IView() = default;
  virtual void DidLoadNoData() = 0;
  virtual void DidFailToLoadData() = 0;
};

}  // namespace Orvex::Presentation
