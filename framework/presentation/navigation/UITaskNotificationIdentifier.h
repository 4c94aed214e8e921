#pragma once
// Deep-link and tab definitions carry arrays of badge task identifiers and hand them on unchanged;
// the identifier is the notifications' own asset (framework/ui/notifications).
#include "framework/ui/notifications/UITaskNotificationIdentifier.h"

namespace Orvex::Presentation {

using UITaskNotificationIdentifier = UI::UITaskNotificationIdentifier;

}  // namespace Orvex::Presentation
