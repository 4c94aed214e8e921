/*
 * Turns event content into view models and follows which events are active. Refill loads events
 * and schedules, joins them by event id and fills the collection. EventScheduleManager compares
 * that collection with its list of announced events on each tick and publishes the differences on
 * the message bus. Indicator presenters receive those messages and switch their view when the id
 * matches the tracked event. The activity test of the view models is shared by the manager and the
 * indicator, so both judge an event by the same clock and rule.
 */
#include "game/content/presentation/Events.h"

#include <algorithm>
#include <exception>

#include "engine/async/MainThread.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::Content {

namespace {

Engine::Task<void> Refill(std::shared_ptr<IEventViewModelCollection> collection, std::shared_ptr<IBaseEventGetAllAction> eventsAction,
                          std::shared_ptr<IBaseEventScheduleGetAllAction> schedulesAction,
                          std::shared_ptr<IEventViewModelMapper> mapper) {
  // Cleared before the first await, so readers find no events of the previous load while the new
  // lists are on their way.
  collection->Clear();
  BaseEventList events = co_await eventsAction->ProcessAsync();
  BaseEventScheduleList schedules = co_await schedulesAction->ProcessAsync();
  // Without an event list the collection stays empty. A missing schedule list is milder: the
  // events are still added, but without windows, and so are never active.
  if (!events) co_return;
  co_await Engine::SwitchToWorker();
  // The join below scans the whole schedule list once per event, and this work is kept off the
  // main thread.
  std::exception_ptr failure;
  try {
    for (const auto& event : *events) {
      if (!event) continue;
      EventWithSchedules pair{event, {}};
      if (schedules) {
        for (const auto& schedule : *schedules)
          if (schedule && schedule->eventId == event->id) pair.second.push_back(schedule);
      }
      collection->Add(event->id, mapper->MapSingle(pair));
    }
  } catch (...) {
    // C++ allows no co_await inside a catch block, so the exception is stored, the switch back to
    // the main thread is made, and only then is it thrown again. Events added before the failure
    // stay in the collection.
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

// With start 100 and end 200, 99 is inactive, 100 and 199 are active, and 200 is inactive. With
// end 0, every time from 100 on is active.
bool EventScheduleViewModel::IsActiveAt(std::int64_t now) const {
  return now >= startTimestamp && (endTimestamp == 0 || now < endTimestamp);
}

bool EventScheduleViewModel::IsActive() const { return IsActiveAt(Core::ServerDateTime::CurrentTimestamp()); }

bool EventViewModel::HasActiveSchedule() const {
  if (schedules.empty()) return false;
  // The clock is read once, so all windows are judged against the same moment.
  const std::int64_t now = Core::ServerDateTime::CurrentTimestamp();
  return std::any_of(schedules.begin(), schedules.end(), [now](const EventScheduleViewModel& s) { return s.IsActiveAt(now); });
}

EventViewModelPtr EventViewModelMapper::MapSingle(const EventWithSchedules& pair) {
  if (!pair.first) return nullptr;
  auto event = std::make_shared<EventViewModel>();
  event->id = pair.first->id;
  event->key = pair.first->key;
  // The braces fill EventScheduleViewModel by position: id, start, end. All three are 64-bit
  // integers, so reordering the struct's fields would swap values without a compile error.
  for (const auto& schedule : pair.second)
    if (schedule) event->schedules.push_back({schedule->id, schedule->startTimestamp, schedule->endTimestamp});
  return event;
}

// The result has one entry per pair in the same order; a pair without an event leaves a null
// entry, so callers must check.
std::vector<EventViewModelPtr> EventViewModelMapper::MapMany(const std::vector<EventWithSchedules>& pairs) {
  std::vector<EventViewModelPtr> mapped;
  mapped.reserve(pairs.size());
  for (const auto& pair : pairs) mapped.push_back(MapSingle(pair));
  return mapped;
}

Engine::Task<void> EventViewModelCollectionMapHandler::HandleAsync() { return Refill(_collection, _events, _schedules, _mapper); }

// ---- EventScheduleManager ---------------------------------------------------------------------------

void EventScheduleManager::Constructor(std::shared_ptr<Core::ITimestampTicker> timestampTicker,
                                       std::shared_ptr<Core::IMessageBus> messageBus,
                                       std::shared_ptr<IEventViewModelCollection> eventViewModelCollection) {
  _timestampTicker = std::move(timestampTicker);
  _messageBus = std::move(messageBus);
  _eventViewModelCollection = std::move(eventViewModelCollection);
  // Comes last, so the bus and collection are already in place when the first tick arrives.
  if (_timestampTicker) _timestampTicker->AddListener(Core::TimestampTickerUpdateMode::MainMenu, AsListener());
}

// Lists Constructor as an injection method, which is how the injection started in Awake reaches
// it.
void EventScheduleManager::CollectInjectionMethods(Core::InjectionMethods& methods) {
  Core::IInjectable::CollectInjectionMethods(methods);
  methods.Add(&EventScheduleManager::Constructor);
}

void EventScheduleManager::Awake() {
  Core::SceneSingleton<EventScheduleManager>::Awake();
  Core::InjectionUtils::HandleConstructorInjection(*this);
}

void EventScheduleManager::OnDestroy() {
  Core::SceneSingleton<EventScheduleManager>::OnDestroy();
  if (_timestampTicker) _timestampTicker->RemoveListener(AsListener());
}

// Shares ownership of the whole manager while pointing at its listener base, so adding and
// removing pass the same address. The manager must already be owned by a shared_ptr.
std::shared_ptr<Core::ITimestampTickListener> EventScheduleManager::AsListener() {
  return std::shared_ptr<Core::ITimestampTickListener>(shared_from_this(), static_cast<Core::ITimestampTickListener*>(this));
}

void EventScheduleManager::Tick(std::int64_t) {
  if (!_messageBus || !_eventViewModelCollection) return;
  // Going backwards keeps erasing by index correct: with three entries, erasing index 1 moves only
  // the old index 2, which has already been visited.
  for (std::size_t i = _activeEvents.size(); i-- > 0;) {
    if (_activeEvents[i]->HasActiveSchedule()) continue;
    // The id is copied first because erasing may release the last reference to the event. The
    // entry is gone before the message goes out, so a subscriber reading activeEvents no longer
    // finds it.
    const std::int64_t id = _activeEvents[i]->id;
    _activeEvents.erase(_activeEvents.begin() + static_cast<std::ptrdiff_t>(i));
    EventEndedMessage ended;
    ended.eventId = id;
    _messageBus->Publish(ended);
  }
  // A snapshot: a subscriber may refill the collection while starts are announced.
  const auto snapshot = _eventViewModelCollection->ViewModels();
  for (const auto& event : snapshot) {
    if (!event || !event->HasActiveSchedule()) continue;
    // Looked up by pointer, so two view models with the same id count as different events here.
    if (std::find(_activeEvents.begin(), _activeEvents.end(), event) != _activeEvents.end()) continue;
    // Added before publishing, so subscribers already see the event in activeEvents.
    _activeEvents.push_back(event);
    EventStartedMessage started;
    started.eventId = event->id;
    _messageBus->Publish(started);
  }
}

// ---- Event indicator ------------------------------------------------------------------------------

Engine::Task<void> EventIndicatorPresenter::LoadDataAsync(EventViewModelPtr trackedEvent) {
  _trackedEvent = std::move(trackedEvent);
  // Sets the starting state, since an event announced before this indicator existed sends it no
  // further start message.
  if (auto view = _view(); view && _trackedEvent) view->SetEnabled(_trackedEvent->HasActiveSchedule());
  return Engine::CompletedTask();
}

void EventIndicatorPresenter::Show(std::int64_t eventId, bool isEnabled) {
  // Matched by id rather than by pointer, so a message still applies when the collection holds a
  // newly built view model of the same event.
  if (!_trackedEvent || _trackedEvent->id != eventId) return;
  if (auto view = _view()) view->SetEnabled(isEnabled);
}

void EventIndicatorPresenter::OnMessage(const EventStartedMessage& message) { Show(message.eventId, true); }
void EventIndicatorPresenter::OnMessage(const EventEndedMessage& message) { Show(message.eventId, false); }

void EventIndicatorView::Constructor(std::shared_ptr<IEventIndicatorPresenter> presenter) {
  _presenter = std::move(presenter);
  if (_presenter) _presenter->Bind(SharedAs<EventIndicatorView>());
}

void EventIndicatorView::Awake() {
  BaseView::Awake();
  // Hiding must come before the presenter's load: that load may call SetEnabled(true) straight
  // away, and the reverse order would hide an active event's indicator again.
  if (auto* group = _rootCanvasGroup.get()) UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  if (_presenter) _presenter->LoadDataAsync(_event.GetData()).Forget();
}

void EventIndicatorView::OnDestroy() {
  BaseView::OnDestroy();
  if (_presenter) _presenter->Unbind();
}

void EventIndicatorView::SetEnabled(bool isEnabled) {
  auto* group = _rootCanvasGroup.get();
  if (!group) return;
  if (isEnabled) UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true);
  else UI::CanvasGroupExtensions::DisableCanvasGroup(*group, true);
}

}  // namespace Orvex::Content
