#pragma once
// The common base of the local and the push notification listeners: what they share of
// de-duplication, routing to deep links and in-game prompts. TOpened is the type in which an
// opened notification arrives (held as `_opened`, none when there is none), TReceived the type of
// one that arrives while the application runs.
//
//   Route(deeplink, data)          a forced routing request to the deep link with data as its
//                                  parameters (string pairs become a new dictionary of objects
//                                  when the router runs it); nothing for no deep link
//   Route(url)                     a forced routing request to the url; nothing for an empty one
//   PromptToast(title, body, ...)  a toast with the raw texts, a new id and priority Low (shown
//                                  once the main menu runs); it only informs: the deep link and
//                                  the parameters are taken but never used
//   PromptAlert(title, body, cb)   an alert: the plain title, the text at size 36, one LightBlue
//                                  "check_it_out" button of "FCM_In-game" that dismisses it and,
//                                  once the dismissal completed, calls cb (when set)
//   TryUpdateLastOpenedIdentifier  false for the identifier last acted on, else stores it
//
// `_didProcessOpened` is reported and cleared but never set here, so the manager offers the
// opened notification to every listener. Going to the background drops a pending opened one.
// Nothing of the state is stored: it lives as long as the listener. Main thread.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "game/notifications/presentation/IMobileNotificationApplicationStateListener.h"
#include "startup/BaseUserApplicationStateListener.h"

namespace Orvex::Presentation {
class UIDeepLinkDefinition;
}

namespace VNT::Notifications {

namespace internal {
void RouteToDeeplink(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink,
                     std::shared_ptr<Orvex::Core::Dictionary> data);
void RouteToDeeplink(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink,
                     const Orvex::Core::StringDictionary& data);
void RouteToUrl(const std::string& url);
void PromptToast(const std::string& title, const std::string& body);
void PromptAlert(const std::string& title, const std::string& body, std::function<void()> onCheckItOut);
}  // namespace internal

template <class TOpened, class TReceived>
class BaseMobileNotificationApplicationStateListener : public Startup::BaseUserApplicationStateListener,
                                                       public IMobileNotificationApplicationStateListener {
 public:
  void ProcessOpened() override = 0;
  virtual void ProcessReceived(const std::shared_ptr<TReceived>& received) = 0;
  virtual std::string GetIdentifierFromOpened(const std::shared_ptr<TOpened>& opened) = 0;
  virtual std::string GetIdentifierFromReceived(const std::shared_ptr<TReceived>& received) = 0;

  bool DidProcessOpened() override { return _didProcessOpened; }
  void ResetOpened() override {
    _opened = nullptr;
    _didProcessOpened = false;
  }

  void OnApplicationWillBackground() override {
    Startup::BaseUserApplicationStateListener::OnApplicationWillBackground();
    _opened = nullptr;
  }

  const std::shared_ptr<TOpened>& Opened() const noexcept { return _opened; }

 protected:
  void Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink,
             std::shared_ptr<Orvex::Core::Dictionary> data) {
    internal::RouteToDeeplink(std::move(deeplink), std::move(data));
  }
  void Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink,
             const Orvex::Core::StringDictionary& data) {
    internal::RouteToDeeplink(std::move(deeplink), data);
  }
  void Route(const std::string& url) { internal::RouteToUrl(url); }
  void PromptToast(const std::string& title, const std::string& body,
                   std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> /*deeplink*/,
                   std::shared_ptr<Orvex::Core::Dictionary> /*parameters*/) {
    internal::PromptToast(title, body);
  }
  void PromptAlert(const std::string& title, const std::string& body, std::function<void()> onCheckItOut) {
    internal::PromptAlert(title, body, std::move(onCheckItOut));
  }

 public:
  bool TryUpdateLastOpenedIdentifier(const std::optional<std::string>& identifier) {
    if (identifier == _lastOpenedIdentifier) return false;
    _lastOpenedIdentifier = identifier;
    return true;
  }
  static std::string GetDeeplinkUrlFromData(const Orvex::Core::StringDictionary& data) {
    const std::string* url = data.Find("deeplink");
    return url ? *url : std::string();
  }

 protected:
  static bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  }

  std::optional<std::string> _lastOpenedIdentifier;
  std::shared_ptr<TOpened> _opened;
  bool _didProcessOpened = false;
  std::vector<std::string> _receivedMessages;
  std::vector<std::string> _openedMessages;
};

}  // namespace VNT::Notifications
