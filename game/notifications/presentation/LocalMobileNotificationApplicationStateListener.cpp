/*
 * Stands between the local notification scheduler and the game: schedule, cancellation and
 * user-deleted messages from the bus become scheduler or definition calls, and notifications come
 * back as bus messages, followed by a route or a toast. An opened one is fetched by
 * SetOpenedGameNotification into `_opened` and waits there until the manager calls ProcessOpened.
 * A notification's numeric id leads to its definition in `_collection`, while the "guid" in its
 * data tells one scheduling from another. Both are used against repeats: the id when an opened one
 * is taken up, the guid when an opened or received one is acted on.
 */
#include "game/notifications/presentation/LocalMobileNotificationApplicationStateListener.h"

#include <exception>
#include <vector>

#include "engine/async/WeakGuard.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/Guid.h"
#include "framework/core/foundation/Log.h"
#include "game/notifications/data/MobileNotificationExtensions.h"

namespace VNT::Notifications {

namespace {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;
namespace Ext = MobileNotificationExtensions;

std::string Localized(const Engine::LocalizedString& text) { return text.IsEmpty() ? std::string() : text.GetLocalizedString(); }

// The notification's decoded data, or none (logged) when its text cannot be decoded.
std::optional<Orvex::Core::StringDictionary> DataOf(const Engine::PlatformNotification& n) {
  // Only a std::exception is turned into none; anything else thrown here still reaches the caller.
  try {
    return Ext::GetData(&n);
  } catch (const std::exception& error) {
    Log::Error(LogChannel::MobileNotifications, std::string("Ignored a local notification whose data cannot be read: ") + error.what());
    return std::nullopt;
  }
}

// A missing guid reads as "", so all received notifications without one count as the same
// notification and only the first is announced.
std::string GuidOf(const Orvex::Core::StringDictionary& data) {
  const std::string* guid = data.Find("guid");
  return guid ? *guid : std::string();
}

// Awaits the task inside the try block, so its failure ends in the log and the wrapper itself
// completes normally. That is what lets ScheduleByType forget it without losing the error.
Engine::Task<void> LogFailure(Engine::Task<void> pass) {
  try {
    co_await pass;
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace

void LocalMobileNotificationApplicationStateListener::Awake() {
  BaseMobileNotificationApplicationStateListener::Awake();
  // The collection is set up before the received event is attached, because ProcessReceived looks
  // its definition up there.
  if (_collection) _collection->Initialize();
  StartCoroutine(InitializeScheduler());
  if (scheduler) {
    // Through the guard the handler does nothing if the event fires after this listener is gone,
    // and the subscription does not keep the listener alive.
    Engine::WeakGuard guard(this);
    receivedSubscription_ = scheduler->OnNotificationReceived.Add([guard](const std::shared_ptr<Engine::PendingNotification>& n) {
      if (auto self = guard.Lock()) self->ProcessReceived(n);
    });
  }
  SetOpenedGameNotification();
}

void LocalMobileNotificationApplicationStateListener::OnDestroy() {
  // Token 0 stands for no subscription, as when Awake found no scheduler. Clearing it below makes
  // a second call remove nothing.
  if (scheduler && receivedSubscription_ != 0) scheduler->OnNotificationReceived.Remove(receivedSubscription_);
  receivedSubscription_ = 0;
  BaseMobileNotificationApplicationStateListener::OnDestroy();
}

Engine::Routine LocalMobileNotificationApplicationStateListener::InitializeScheduler() {
  if (!scheduler) co_return;
  std::vector<Engine::NotificationChannel> channels;
  // Without a channel collection the scheduler is still initialized, with an empty list.
  if (_channelCollection) channels = _channelCollection->AsArray();
  auto initialization = scheduler->InitializeAsync(std::move(channels));
  co_await initialization;
}

void LocalMobileNotificationApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) {
  BaseMobileNotificationApplicationStateListener::OnApplicationDidLoadUser(std::move(user));
  // Set on the first user and not cleared again in this class. It gates the foreground and
  // background passes, but not the one at main menu start.
  _hasUser = true;
}

void LocalMobileNotificationApplicationStateListener::OnApplicationMainMenuStarted() {
  BaseMobileNotificationApplicationStateListener::OnApplicationMainMenuStarted();
  // Must happen in this call and not in the coroutine: the manager starts its own routine on the
  // same event, and that routine looks at `_opened` when the frame ends. It also comes before the
  // pass below dismisses the displayed notifications.
  SetOpenedGameNotification();
  StartCoroutine(ScheduleByType(ScheduleType::OnForeground, true));
}

void LocalMobileNotificationApplicationStateListener::OnApplicationDidForeground(bool willRestart) {
  // The scheduler hears of each return to the front, even with no user or with a restart coming;
  // only the take-up and the pass depend on the conditions below.
  if (scheduler) scheduler->OnForeground();
  if (_hasUser && !willRestart && _isInMainMenu) {
    SetOpenedGameNotification();
    StartCoroutine(ScheduleByType(ScheduleType::OnForeground, true));
  }
}

void LocalMobileNotificationApplicationStateListener::OnApplicationWillBackground() {
  BaseMobileNotificationApplicationStateListener::OnApplicationWillBackground();
  if (scheduler) scheduler->OnBackground();
  if (_hasUser && _isInMainMenu) StartCoroutine(ScheduleByType(ScheduleType::OnBackground, false));
}

void LocalMobileNotificationApplicationStateListener::SetOpenedGameNotification() {
  // A notification that is already waiting is kept, and the scheduler is not asked again until
  // ResetOpened or a move to the background has cleared it.
  if (_opened || !scheduler) return;
  auto n = scheduler->GetLastNotification();
  if (!n) return;
  // One without an id gets the key "-1", so only a single such notification is taken up in the
  // listener's life.
  const std::string key = std::to_string(n->id.value_or(-1));
  if (Holds(_openedMessages, key)) return;
  // Recorded when taken up, not when processed. If the scheduler still reports the same
  // notification after ResetOpened, the check above keeps it from being opened twice.
  _openedMessages.push_back(key);
  _opened = std::move(n);
}

Engine::Routine LocalMobileNotificationApplicationStateListener::ScheduleByType(ScheduleType scheduleType, bool shouldDismiss) {
  co_await Engine::WaitForEndOfFrame();
  if (shouldDismiss && scheduler) scheduler->DismissAllDisplayedNotifications();
  if (!_collection) co_return;
  const auto requested = static_cast<int32_t>(scheduleType);
  LocalDefinitionPredicate inSet = [requested](const LocalMobileNotificationDefinition& definition) {
    // The mask leaves the flags that the pass asks for and the definition lacks. If the flags were
    // 1 and 2, pass 1 against a definition with 3 gives 1 & ~3 = 0, so it is in; against one with
    // 2 it gives 1 & ~2 = 1, so it is out.
    return !definition.shouldReschedule && (requested & ~static_cast<int32_t>(definition.scheduleType)) == 0;
  };
  auto pass = _collection->ScheduleByPredicateAsync(inSet);
  // The routine ends here while the scheduling may still be running, so a later pass can begin
  // before this one has finished.
  LogFailure(pass).Forget();
}

void LocalMobileNotificationApplicationStateListener::OnMessage(const LocalMobileNotificationsRequestScheduleMessage& message) {
  if (!_collection || !scheduler) return;
  auto definition = _collection->GetById(message.identifier);
  if (!definition) return;
  auto n = scheduler->CreateNotification();
  if (!n) return;
  // Works on a copy of the sender's data. The four keys set below come afterwards and so replace
  // any of the same name, and the new guid makes each request distinct for the repeat checks.
  Orvex::Core::StringDictionary data = message.data;
  data.Set("identifier", std::to_string(message.identifier));
  data.Set("title", message.title);
  data.Set("body", message.body);
  data.Set("guid", Orvex::Core::NewGuidText());
  Ext::SetIdentifier(*n, definition->identifier);
  Ext::SetTitle(*n, message.title);
  Ext::SetBody(*n, message.body);
  Ext::SetDeliveryTimeInSeconds(*n, message.deliveryTimeInSeconds);
  Ext::SetGroup(*n, definition->channel ? definition->channel->GetIdentifier() : std::string());
  Ext::SetData(*n, &data);
  Ext::SetSmallIcon(*n, definition->smallIconIdentifier);
  Ext::SetLargeIcon(*n, definition->largeIconIdentifier);
  // At most one scheduled notification per definition: a new request replaces the old one, and one
  // whose time has passed still removes it.
  if (n->id) scheduler->CancelNotification(*n->id);
  if (Ext::GetTimeRemaining(n.get()) > 0) {
    // The scheduler may answer with no pending entry, in which case there is nothing to carry the
    // reschedule flag.
    if (auto pending = scheduler->ScheduleNotification(n)) pending->reschedule = definition->shouldReschedule;
  }
}

void LocalMobileNotificationApplicationStateListener::OnMessage(const LocalMobileNotificationsRequestCancellationMessage& message) {
  if (!scheduler) return;
  for (const int32_t identifier : message.identifiers) {
    // Fetched anew for each identifier, so that the search sees the list as it stands after the
    // earlier cancellations. An identifier that is not pending cancels nothing.
    auto pending = scheduler->PendingNotifications();
    if (!pending) continue;
    for (const auto& p : *pending)
      if (p && p->notification && p->notification->id == identifier) scheduler->CancelNotification(identifier);
  }
}

void LocalMobileNotificationApplicationStateListener::OnMessage(const Startup::UserDeletedMessage&) {
  if (!_collection) return;
  // A copy: a definition's cancellation runs this listener's handler while the loop goes on.
  auto definitions = _collection->GetAll();
  for (const auto& definition : definitions)
    if (definition) definition->Cancel();
}

void LocalMobileNotificationApplicationStateListener::ProcessOpened() {
  auto n = _opened;
  if (!n || !_collection) return;
  auto data = DataOf(*n);
  if (!data) return;
  auto definition = _collection->GetById(n->id.value_or(-1));
  if (!definition) return;
  // Comes after every check that can reject the notification, because it also records the guid;
  // one without a definition does not use its guid up. The stored value starts as none, which
  // differs from "", so a first notification without guid passes.
  if (!TryUpdateLastOpenedIdentifier(GuidOf(*data))) return;
  NotificationOpenedMessage opened;
  opened.identifier = definition->name;
  opened.title = Localized(definition->titleLocalization);
  opened.body = Localized(definition->bodyLocalization);
  opened.source = "Local";
  opened.deeplink = GetDeeplinkUrlFromData(*data);
  _messageBus()->Publish(opened);
  // The string pairs are passed as they are; this overload of Route turns them into the router's
  // parameters.
  Route(definition->deeplink, *data);
}

void LocalMobileNotificationApplicationStateListener::ProcessReceived(const std::shared_ptr<Engine::PendingNotification>& received) {
  if (!received || !received->notification || !received->notification->id) return;
  const auto& n = *received->notification;
  auto data = DataOf(n);
  if (!data) return;
  const std::string identifier = GuidOf(*data);
  if (Holds(_receivedMessages, identifier)) return;
  // Recorded before the definition is looked up, unlike for opened ones: a notification without a
  // definition is not examined a second time.
  _receivedMessages.push_back(identifier);
  if (!_collection) return;
  auto definition = _collection->GetById(*n.id);
  if (!definition) return;
  NotificationReceivedMessage message;
  message.identifier = "LocalMobileNotification: " + definition->name;
  message.title = Localized(definition->titleLocalization);
  message.body = Localized(definition->bodyLocalization);
  message.source = "Local";
  // Here the definition's own link is reported, while ProcessOpened reports the "deeplink" found
  // in the data.
  if (definition->deeplink) message.deeplink = definition->deeplink->url;
  message.shouldShowInGame = definition->shouldShowInGame;
  _messageBus()->Publish(message);
  if (definition->shouldShowInGame) {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    for (const auto& [key, value] : *data) parameters->Set(key, value);
    PromptToast(message.title, message.body, definition->deeplink, parameters);
  }
}

// Answers "" alike for no notification, for data that cannot be decoded and for data without a
// guid, so a caller cannot tell these apart.
std::string LocalMobileNotificationApplicationStateListener::GetIdentifierFromOpened(
    const std::shared_ptr<Engine::PlatformNotification>& opened) {
  if (!opened) return {};
  auto data = DataOf(*opened);
  return data ? GuidOf(*data) : std::string();
}

std::string LocalMobileNotificationApplicationStateListener::GetIdentifierFromReceived(
    const std::shared_ptr<Engine::PendingNotification>& received) {
  if (!received || !received->notification) return {};
  auto data = DataOf(*received->notification);
  return data ? GuidOf(*data) : std::string();
}

}  // namespace VNT::Notifications
