#pragma once
// The usual tab button: an icon, a localized title, styles per state (Selected while selected,
// Default otherwise, applied as the bar announces the change) and an optional task badge.
//
//   Configure()  shows or hides icon and title as configured, then shows the definition's icon
//                and title when a TabDefinition is set, else the defaults.
// Main thread only.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/ui/tabbar/UITabBarButton.h"

namespace Orvex::UI {

class BaseTabBarButton : public UITabBarButton {
 public:
  void WillSelect() override { ApplyStyle(StyleBootstrap::State::Selected); }
  void WillUnselect() override { ApplyStyle(StyleBootstrap::State::Default); }

  virtual void Configure();
  virtual void SetSelected(bool isSelected) {
    ApplyStyle(isSelected ? StyleBootstrap::State::Selected : StyleBootstrap::State::Default);
  }

  void ShowIcon(bool show);
  void ShowTitle(bool show);
  void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
  void SetTitle(Engine::LocalizedString title);
  // Used by the next Configure.
  void SetDefinition(std::shared_ptr<Presentation::TabDefinition> definition) { _defaultDefinition = std::move(definition); }
  // Hands the identifiers to the badge, which then counts their tasks (only with a badge).
  void SetTaskNotificationIdentifiers(TaskNotificationIdentifiers identifiers);
  // Turns the badge on and shows it (amount 1) or hides it at the end of the frame (amount 0).
  void ShowIndicator(bool show);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<UIImageView> _iconImageView;
  Engine::ComponentRef<LocalizeStringEvent> _titleLocalizeStringEvent;
  std::shared_ptr<Presentation::TabDefinition> _defaultDefinition;
  bool _hasIcon = false;
  std::shared_ptr<Engine::Sprite> _defaultIcon;
  bool _hasTitle = false;
  Engine::LocalizedString _defaultTitle;
  bool _hasTaskNotification = false;
  Engine::ComponentRef<TaskNotificationIndicatorView> _taskNotificationIndicator;

 private:
  void ApplyStyle(StyleBootstrap::State state) {
    if (auto* style = _styleBootstrap.get()) style->ApplyStyles(state);
  }
};

}  // namespace Orvex::UI
