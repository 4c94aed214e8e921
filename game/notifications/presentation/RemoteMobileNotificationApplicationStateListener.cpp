/*
 * Handles push messages along two paths that both find a definition by the message type in the
 * data. A received message is announced, the definition refreshes its data, and only then is a
 * toast or alert shown; an opened one is announced and routed first and refreshed afterwards. The
 * coroutines own a copy of the data and hold the listener through `self`, since both must last
 * across the awaits. AndroidProcessReceived joins the received path with JSON text in place of a
 * message, and so without a message id.
 */
#include "game/notifications/presentation/RemoteMobileNotificationApplicationStateListener.h"

#include <span>

#include "engine/json/Document.h"
#include "engine/json/JsonException.h"
#include "engine/text/FormatArg.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/notifications/logic/MobileNotificationMessages.h"
#include "startup/ApplicationRestartRequestMessage.h"

namespace VNT::Notifications {

namespace {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;
using Orvex::Core::StringDictionary;
using Definition = RemoteMobileNotificationDefinition;

std::string Localized(const Engine::LocalizedString& text) { return text.IsEmpty() ? std::string() : text.GetLocalizedString(); }

std::string Localized(const Engine::LocalizedString& text, const std::vector<std::string>& arguments) {
  if (text.IsEmpty()) return {};
  std::vector<Engine::FormatArg> args(arguments.begin(), arguments.end());
  return text.GetLocalizedString(std::span<const Engine::FormatArg>(args));
}

std::shared_ptr<Orvex::Core::Dictionary> ObjectsOf(const StringDictionary& data) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  for (const auto& [key, value] : data) parameters->Set(key, value);
  return parameters;
}

}  // namespace

void RemoteMobileNotificationApplicationStateListener::OnApplicationDidStart() {
  BaseFirebaseMobileNotificationApplicationStateListener::OnApplicationDidStart();
  if (_collection) _collection->Initialize();
}

std::string RemoteMobileNotificationApplicationStateListener::GetIdentifierFromOpened(const std::shared_ptr<Message>& message) {
  return message ? message->messageId : std::string();
}

std::string RemoteMobileNotificationApplicationStateListener::GetIdentifierFromReceived(const std::shared_ptr<Message>& message) {
  return message ? message->messageId : std::string();
}

// On a shared key the value of `from` wins: {a:1, b:2} joined with {b:3} gives {a:1, b:3} and one
// warning, for b. The warning is logged even when both values are equal.
void RemoteMobileNotificationApplicationStateListener::Join(StringDictionary& into, const StringDictionary& from) {
  for (const auto& [key, value] : from) {
    if (into.ContainsKey(key))
      Log::Warning(LogChannel::MobileNotifications, "Push message key \"" + key + "\" replaced by the client's value");
    into.Set(key, value);
  }
}

std::vector<std::string> RemoteMobileNotificationApplicationStateListener::SplitArguments(const StringDictionary& data,
                                                                                       std::string_view key) {
  std::vector<std::string> parts;
  const std::string* text = data.Find(key);
  if (!text) return parts;
  // The first part exists before any character is read, so empty parts are kept: "a\t\tb" gives
  // "a", "" and "b", and an empty text gives one empty part. Only a missing key gives no parts.
  parts.emplace_back();
  for (const char c : *text) {
    if (c == '\t')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// All or nothing: a single value that is not a string makes the whole read throw, so
// {"a":"1","b":2} yields no pairs, not even a.
StringDictionary RemoteMobileNotificationApplicationStateListener::ReadPushData(std::string_view jsonData) {
  const Engine::Json::Document document = Engine::Json::Parse(jsonData);
  const Engine::Json::Value root = document.Root();
  if (!root.IsObject()) throw Engine::Json::JsonException("Push data is not a JSON object.");
  StringDictionary data;
  for (const Engine::Json::Member member : root.Members()) {
    if (!member.value.IsString())
      throw Engine::Json::JsonException("Push data value of \"" + std::string(member.name) + "\" is not a string.");
    // Name and value are copied into strings of their own, because the document they are read from
    // ends with this function.
    data.Set(std::string(member.name), std::string(member.value.GetString()));
  }
  return data;
}

void RemoteMobileNotificationApplicationStateListener::ProcessReceived(const std::shared_ptr<Message>& received) {
  if (!received) return;
  StringDictionary data;
  for (const auto& [key, value] : received->data) data.Set(key, value);
  InternalProcessReceived(std::move(data)).Forget();
}

void RemoteMobileNotificationApplicationStateListener::AndroidProcessReceived(const std::string& jsonData) {
  StringDictionary data;
  try {
    data = ReadPushData(jsonData);
  } catch (...) {
    // The caller gets no exception: the parse failure is wrapped in a failed task and forgotten,
    // so it ends the same way as a failure of the handling started below.
    Engine::Task<void>::FromException(std::current_exception()).Forget();
    return;
  }
  AndroidProcessReceivedAsync(std::move(data)).Forget();
}

Engine::Task<void> RemoteMobileNotificationApplicationStateListener::AndroidProcessReceivedAsync(StringDictionary data) {
  auto self = SharedAs<RemoteMobileNotificationApplicationStateListener>();
  auto handling = self->InternalProcessReceived(std::move(data));
  co_await handling;
}

Engine::Task<void> RemoteMobileNotificationApplicationStateListener::InternalProcessReceived(StringDictionary data) {
  // The listener and its collection stay while the refresh runs, even if the scene goes.
  auto self = SharedAs<RemoteMobileNotificationApplicationStateListener>();
  auto collection = _collection;
  if (!collection) co_return;
  auto definition = collection->GetByMessageTypeFromData(&data);
  if (!definition) co_return;

  NotificationReceivedMessage received;
  received.identifier = "RemoteMobileNotification: " + Definition::NameOf(definition->messageType);
  received.title = Localized(definition->titleLocalizedString);
  received.body = Localized(definition->bodyLocalizedString);
  received.source = "Remote";
  received.deeplink = definition->hasDeeplink && definition->deeplink ? definition->deeplink->url : std::string();
  received.shouldShowInGame = definition->shouldShowInGame;
  // Published before the refresh and whether or not the definition is shown in game, with the
  // texts still without their arguments.
  _messageBus()->Publish(received);

  // Joined into a copy, in which the definition's deep link values win over the pushed ones; the
  // format arguments further down are read from the untouched `data`.
  StringDictionary joined = data;
  Join(joined, definition->GetDeeplinkData());
  // One dictionary serves the refresh, the prompt and the route, so a change the refresh makes to
  // it would be seen by the other two.
  auto parameters = ObjectsOf(joined);
  auto refresh = definition->HandleDataChangesAsync(parameters);
  // The prompt waits for the refresh. If the refresh throws, the coroutine ends here and nothing
  // is shown.
  co_await refresh;

  if (!definition->shouldShowInGame) co_return;
  const std::string title = Localized(definition->titleLocalizedString, SplitArguments(data, "TitleLocArgs"));
  const std::string body = Localized(definition->bodyLocalizedString, SplitArguments(data, "BodyLocArgs"));
  if (definition->visualizationType == Definition::VisualizationType::Toast) {
    self->PromptToast(title, body, definition->deeplink, parameters);
    co_return;
  }
  // The alert's button can outlive the listener, and a weak reference keeps the closure from
  // holding it. If the listener is gone by the press, no route is requested, but a forced restart
  // still is.
  std::weak_ptr<RemoteMobileNotificationApplicationStateListener> weak = self;
  auto onCheckItOut = [weak, definition, parameters] {
    // A forced restart takes precedence: the deep link is then not followed, even if there is one.
    if (definition->forceRestart) {
      Orvex::Core::MessageBus::Default()->Publish(Startup::ApplicationRestartRequestMessage{});
      return;
    }
    if (!definition->deeplink) return;
    if (auto listener = weak.lock()) listener->Route(definition->deeplink, parameters);
  };
  self->PromptAlert(title, body, onCheckItOut);
}

void RemoteMobileNotificationApplicationStateListener::ProcessOpened() {
  // Taken now: the manager resets the listener right after this call.
  auto message = _opened;
  if (!message || message->data.empty()) return;
  ProcessOpenedAsync(std::move(message)).Forget();
}

Engine::Task<void> RemoteMobileNotificationApplicationStateListener::ProcessOpenedAsync(std::shared_ptr<Message> message) {
  auto self = SharedAs<RemoteMobileNotificationApplicationStateListener>();
  auto collection = _collection;
  if (!collection) co_return;
  StringDictionary data;
  for (const auto& [key, value] : message->data) data.Set(key, value);
  StringDictionary identifier;
  identifier.Set("identifier", message->messageId);
  // The message's own id replaces any "identifier" the sender put into the data, which Join logs
  // as a warning.
  Join(data, identifier);
  auto definition = collection->GetByMessageTypeFromData(&data);
  if (!definition) co_return;
  const std::string openedIdentifier = GetIdentifierFromOpened(message);
  StringDictionary routeData = data;
  Join(routeData, definition->GetDeeplinkData());
  // Placed after the definition lookup, since it records the id. It compares with the last id
  // only: for A, A the second stops here, while for A, B, A the third passes this check.
  if (!TryUpdateLastOpenedIdentifier(openedIdentifier)) co_return;

  NotificationOpenedMessage opened;
  opened.identifier = Definition::NameOf(definition->messageType);
  opened.title = Localized(definition->titleLocalizedString);
  opened.body = Localized(definition->bodyLocalizedString);
  opened.source = "Remote";
  // Reports the link from the pushed data, whereas the route below goes to the definition's own
  // link with the joined values.
  opened.deeplink = GetDeeplinkUrlFromData(data);
  _messageBus()->Publish(opened);
  Route(definition->deeplink, routeData);

  // The refresh gets the message's data with its identifier, without the deep link values that
  // were joined for the route. As the route is already published, a failing refresh does not hold
  // it back.
  auto parameters = ObjectsOf(data);
  auto refresh = definition->HandleDataChangesAsync(parameters);
  co_await refresh;
}

}  // namespace VNT::Notifications
