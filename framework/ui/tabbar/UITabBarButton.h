#pragma once
// A button that a tab bar tells when it is being selected or unselected (the hooks are empty
// here). The tab bar attaches exactly one click action to it, for its current index.
#include <functional>
#include <optional>

#include "engine/base/Event.h"
#include "framework/ui/components/UIButton.h"

namespace Orvex::UI {

class UITabBarButton : public UIButton {
 public:
  const std::function<void()>& onClickAction() const noexcept { return _onClickAction; }
  // Only stores the action.
  void SetOnClick(std::function<void()> action) { _onClickAction = std::move(action); }

  virtual void WillSelect() {}
  virtual void WillUnselect() {}
  virtual void DidSelect() {}
  virtual void DidUnselect() {}

 private:
  friend class UITabBar;
  std::function<void()> _onClickAction;
  std::optional<Engine::Event<>::Token> _onClickListener;  // the action's listener on onClick
};

}  // namespace Orvex::UI
