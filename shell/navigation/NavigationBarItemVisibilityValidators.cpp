/*
 * Answers whether a bar item may show beside a given screen. The back and help rules look at the
 * controller and answer false without one; the event shop rule ignores it and checks the schedule
 * against server time, so the device clock has no influence.
 */
#include "shell/navigation/NavigationBarItemVisibilityValidators.h"

#include <exception>

#include "shell/navigation/EventShopSchedule.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"

namespace VNT::Shell {

using Orvex::Presentation::UIViewController;

bool BackNavigationBarItemVisibilityValidator::CanBecomeVisible(const std::shared_ptr<UIViewController>& controller) {
  return controller && controller->presentationMode == Orvex::Presentation::UIViewControllerPresentationMode::FullScreen;
}

bool HelpNavigationBarItemVisibilityValidator::CanBecomeVisible(const std::shared_ptr<UIViewController>& controller) {
  if (!controller) return false;
  // A missing base definition casts to null just like one of another kind, so both hide the item.
  const auto definition =
      std::dynamic_pointer_cast<Orvex::Presentation::ViewControllerDefinition>(controller->baseDefinition());
  return definition && definition->hasHelpTexts;
}

bool EventShopNavigationBarItemVisibilityValidator::CanBecomeVisible(const std::shared_ptr<UIViewController>&) {
  try {
    // Resolved inside the try: a resolve that throws leaves the field empty, and the next call
    // tries again.
    if (!_remoteConfigCollection)
      _remoteConfigCollection = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IRemoteConfigCollection>();
    const auto events =
        _remoteConfigCollection->GetValue<std::shared_ptr<Orvex::Core::Dictionary>>(EventShopSchedule::kEventVariable);
    if (!events) return false;
    return EventShopSchedule::IsAnyShopOpen(*events, Orvex::Core::ServerDateTime::CurrentTimestamp());
  } catch (const std::exception& error) {
    // A malformed entry ahead of the first open shop ends here too, hiding the item even if a
    // later shop is open.
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "The \"Event\" variable could not be read: " + std::string(error.what()));
    return false;
  }
}

}  // namespace VNT::Shell
