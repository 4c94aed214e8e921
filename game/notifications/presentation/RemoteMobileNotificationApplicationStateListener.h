#pragma once
// The listener of the game servers' push messages, a child of the manager listener beside the
// local one. Each message is typed by its "MessageType" (the collection's definitions).
//
// Received (while the application runs): announced (NotificationReceivedMessage, identifier
// "RemoteMobileNotification: <type>", the definition's unformatted texts, source "Remote", the
// deep link's url only with hasDeeplink); then the type's refresh with the message's pairs and the
// definition's deep-link data; then, when shown in game, a toast or an alert whose title and body
// are formatted with the tab-split "TitleLocArgs" / "BodyLocArgs". The alert's button restarts
// (forceRestart) or routes, forced, to the definition's deep link with those parameters.
//
// Opened (taken at the manager's routine): "identifier" = the message id joins the pairs; once per
// last opened id it is announced (the bare type name, "deeplink" of the data reported, never
// routed), routed, forced, to the definition's deep link with the pairs and the deep-link data, and
// then refreshed with the pairs alone. No prompt.
//
// The definition's deep-link entries and the listener's "identifier" replace a value the message
// brought under the same key (one warning line naming the key): push data never stops the
// handling that way. No definition for the type: nothing happens. A "MessageType" that is no
// decimal number ends that message's handling with a logged error. Main thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/foundation/Value.h"
#include "game/notifications/presentation/BaseFirebaseMobileNotificationApplicationStateListener.h"
#include "game/notifications/remote/RemoteMobileNotificationDefinition.h"

namespace VNT::Notifications {

class RemoteMobileNotificationApplicationStateListener final : public BaseFirebaseMobileNotificationApplicationStateListener {
 public:
  // Set in the scene before the application starts.
  std::shared_ptr<RemoteMobileNotificationCollection> _collection;

  void OnApplicationDidStart() override;
  void ProcessOpened() override;
  void ProcessReceived(const std::shared_ptr<Message>& received) override;
  std::string GetIdentifierFromOpened(const std::shared_ptr<Message>& message) override;
  std::string GetIdentifierFromReceived(const std::shared_ptr<Message>& message) override;

  // The phone platform's own delivery of a received message: its data as a JSON object of string
  // values. Not awaited and not de-duplicated; a failure (a text that is no such object) goes to
  // the engine's error log.
  void AndroidProcessReceived(const std::string& jsonData);
  Engine::Task<void> AndroidProcessReceivedAsync(Orvex::Core::StringDictionary data);
  Engine::Task<void> InternalProcessReceived(Orvex::Core::StringDictionary data);

  // A JSON object whose members are all strings, as a string map (a repeated name: the last value);
  // JsonException for any other text.
  static Orvex::Core::StringDictionary ReadPushData(std::string_view jsonData);
  // The value under `key` split at every tab (empty parts kept); none when the key is absent.
  static std::vector<std::string> SplitArguments(const Orvex::Core::StringDictionary& data, std::string_view key);
  // `into` with the pairs of `from` set over it; a key already there is replaced and named in one
  // warning line.
  static void Join(Orvex::Core::StringDictionary& into, const Orvex::Core::StringDictionary& from);

 private:
  Engine::Task<void> ProcessOpenedAsync(std::shared_ptr<Message> message);
};

}  // namespace VNT::Notifications
