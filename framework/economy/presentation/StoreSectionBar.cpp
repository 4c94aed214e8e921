/*
 * Passes the notification identifiers of a section on to the badge of its bar button.
 */
#include "framework/economy/presentation/StoreSectionBar.h"

namespace Orvex::Economy {

void StoreSectionBarButton::SetTaskNotificationIdentifiers(UI::TaskNotificationIdentifiers identifiers) {
  if (auto* badge = _taskNotificationIndicator.get()) badge->SetTaskNotificationIdentifiers(std::move(identifiers));
}

void StoreSectionBar::SetSectionTaskNotificationIdentifiers(int index, UI::TaskNotificationIdentifiers identifiers) {
  // An empty list returns before the button is looked up, so identifiers set earlier stay on the
  // badge.
  if (identifiers.empty()) return;
  if (auto* button = dynamic_cast<StoreSectionBarButton*>(this->button(index))) button->SetTaskNotificationIdentifiers(std::move(identifiers));
}

}  // namespace Orvex::Economy
