#pragma once
// A section bar whose buttons can show badges of the task notifications counted for their section.
// Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/ui/sectionbar/UISectionBar.h"
#include "framework/ui/sectionbar/UISectionBarButton.h"

namespace Orvex::Economy {

class StoreSectionBarButton : public UI::UISectionBarButton {
 public:
  // Hands the badge types to the badge when the button has one.
  void SetTaskNotificationIdentifiers(UI::TaskNotificationIdentifiers identifiers);
  Engine::ComponentRef<UI::TaskNotificationIndicatorView> _taskNotificationIndicator;
};

class StoreSectionBar : public UI::UISectionBar {
 public:
  // Nothing for none or no identifiers, or when the button at `index` is not a badge button.
  void SetSectionTaskNotificationIdentifiers(int index, UI::TaskNotificationIdentifiers identifiers);
};

}  // namespace Orvex::Economy
