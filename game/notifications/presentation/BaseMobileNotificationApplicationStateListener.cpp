/*
 * Turns a wish to navigate or to show a prompt into a message on the default message bus. Each
 * function captures its arguments by value in a builder closure and publishes it; the receiver of
 * the message runs the builder on its own router or view, so no state is kept here. Being plain
 * functions, they keep the bus, router and view headers out of the class template's header.
 */
#include "game/notifications/presentation/BaseMobileNotificationApplicationStateListener.h"

#include "engine/text/LocalizedString.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace VNT::Notifications::internal {

void RouteToDeeplink(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink,
                     std::shared_ptr<Orvex::Core::Dictionary> data) {
  // No deep link means no message at all, so a caller can hand over a definition's link unchecked.
  if (!deeplink) return;
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [deeplink, data](Orvex::Presentation::IRouter& router) { router.Force().Route(deeplink, data); };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

void RouteToDeeplink(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink,
                     const Orvex::Core::StringDictionary& data) {
  if (!deeplink) return;
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [deeplink, data](Orvex::Presentation::IRouter& router) {
    // Built from the captured copy on each run of the builder, whereas the overload above hands on
    // the caller's own dictionary, in which later changes would show.
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    for (const auto& [key, value] : data) parameters->Set(key, value);
    router.Force().Route(deeplink, parameters);
  };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

void RouteToUrl(const std::string& url) {
  if (url.empty()) return;
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [url](Orvex::Presentation::IRouter& router) { router.Force().Route(url); };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

void PromptToast(const std::string& title, const std::string& body) {
  Orvex::Presentation::DisplayToastMessage message;
  message.builder = [title, body](Orvex::Presentation::IToastView& toast) { toast.SetRawTitle(title).SetRawText(body); };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

void PromptAlert(const std::string& title, const std::string& body, std::function<void()> onCheckItOut) {
  Orvex::Presentation::DisplayAlertMessage message;
  // The callback is passed on by value through the nested closures, because the button is pressed
  // long after this function has returned.
  message.builder = [title, body, onCheckItOut](Orvex::Presentation::IAlertView& alert) {
    alert.SetTitle(title).AddText(body, 36.0f).AddButton(
        Orvex::Presentation::AlertViewButtonColor::LightBlue, Engine::LocalizedString("FCM_In-game", "check_it_out"),
        [onCheckItOut](Orvex::Presentation::IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
          shown.Dismiss([onCheckItOut] {
            if (onCheckItOut) onCheckItOut();
          });
        });
  };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

}  // namespace VNT::Notifications::internal
