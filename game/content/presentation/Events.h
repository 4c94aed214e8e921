#pragma once
// Live events as screens see them: event view models with their windows, the keyed collection
// filled at load, the schedule manager that announces starts and ends once per server second while
// the main menu runs, and the per-event indicator (view and presenter).
//
// Activity: a window is active when the server clock's now is at least `startTimestamp` and, unless
// `endTimestamp` is 0 (no end), below `endTimestamp`: the start counts, the end does not. An event
// is active while any of its windows is.
//
// EventScheduleManager, on each tick (the tick's timestamp is not used):
//   1. walks the announced events from the last announced to the first; each no longer active is
//      dropped and EventEndedMessage{id} published;
//   2. walks the collection in its order; each active event not announced is appended and
//      EventStartedMessage{id} published.
// So ends of a tick precede its starts, the first tick announces every event active at that moment,
// and overlapping windows of one event give one start and one end.
//
// EventIndicatorView hides its canvas group at once when it wakes, then asks its presenter to track
// the event its identifier names; the presenter shows the group (faded) at once when that event is
// active, then follows the started and ended messages of that event alone. An identifier naming no
// event leaves the indicator hidden; messages are then ignored.
//
// Main thread, except the map handler's mapping on a worker while nothing else reads the collection.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/Singleton.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/GameContentActions.h"

namespace Orvex::Content {

struct EventScheduleViewModel {
  std::int64_t id = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;  // 0: no end

  // Against the server clock's current Unix seconds.
  bool IsActive() const;
  bool IsActiveAt(std::int64_t now) const;
};

// Compared by identity.
struct EventViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  std::string key;
  std::vector<EventScheduleViewModel> schedules;  // in content order

  // False without schedules.
  bool HasActiveSchedule() const;
};
using EventViewModelPtr = std::shared_ptr<EventViewModel>;

// Keyed by event id, in content order; no fallback is set.
class IEventViewModelCollection : public virtual IViewModelCollection<std::int64_t, EventViewModel> {};
class EventViewModelCollection final : public OrvexViewModelCollection<std::int64_t, EventViewModel>,
                                       public IEventViewModelCollection {};

class EventIdentifier : public BaseSerializableIdentifier<std::int64_t, EventViewModel, IEventViewModelCollection> {};

using EventWithSchedules = std::pair<std::shared_ptr<BaseEvent>, std::vector<std::shared_ptr<BaseEventSchedule>>>;

class IEventViewModelMapper {
 public:
  virtual ~IEventViewModelMapper() = default;
  virtual EventViewModelPtr MapSingle(const EventWithSchedules& pair) = 0;
  virtual std::vector<EventViewModelPtr> MapMany(const std::vector<EventWithSchedules>& pairs) = 0;
};
// The event's id and key; each schedule's id and timestamps in the order given (null ones passed over).
class EventViewModelMapper final : public IEventViewModelMapper {
 public:
  EventViewModelPtr MapSingle(const EventWithSchedules& pair) override;
  std::vector<EventViewModelPtr> MapMany(const std::vector<EventWithSchedules>& pairs) override;
};

// A handler of the content preload group: clears the collection, awaits the event and then the
// schedule get-all action, and on a worker adds each event in content order with its own windows
// (those naming its id, in content order), the first event of an id staying. A failure of either
// action leaves the collection empty and fails the group; a mapping failure reaches the group on the
// main thread.
class EventViewModelCollectionMapHandler final : public Actions::IScriptableActionHandler<> {
 public:
  using Dependencies =
      Core::Deps<IEventViewModelCollection, IBaseEventGetAllAction, IBaseEventScheduleGetAllAction, IEventViewModelMapper>;
  EventViewModelCollectionMapHandler(std::shared_ptr<IEventViewModelCollection> collection,
                                     std::shared_ptr<IBaseEventGetAllAction> events,
                                     std::shared_ptr<IBaseEventScheduleGetAllAction> schedules,
                                     std::shared_ptr<IEventViewModelMapper> mapper)
      : _collection(std::move(collection)), _events(std::move(events)), _schedules(std::move(schedules)), _mapper(std::move(mapper)) {}

  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IEventViewModelCollection> _collection;
  std::shared_ptr<IBaseEventGetAllAction> _events;
  std::shared_ptr<IBaseEventScheduleGetAllAction> _schedules;
  std::shared_ptr<IEventViewModelMapper> _mapper;
};

// Placed in a scene; not registered. Registers itself with the ticker in mode MainMenu when its
// collaborators arrive (at wake) and removes itself when destroyed.
class EventScheduleManager : public Core::SceneSingleton<EventScheduleManager>,
                             public Core::IInjectable,
                             public Core::ITimestampTickListener {
 public:
  void Constructor(std::shared_ptr<Core::ITimestampTicker> timestampTicker, std::shared_ptr<Core::IMessageBus> messageBus,
                   std::shared_ptr<IEventViewModelCollection> eventViewModelCollection);
  void Tick(std::int64_t timestamp) override;

  // The events announced as started and not yet as ended, in the order announced.
  const std::vector<EventViewModelPtr>& activeEvents() const { return _activeEvents; }

  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Core::ITimestampTickListener> AsListener();

  std::shared_ptr<Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Core::IMessageBus> _messageBus;
  std::shared_ptr<IEventViewModelCollection> _eventViewModelCollection;
  std::vector<EventViewModelPtr> _activeEvents;
};

class IEventIndicatorView : public virtual Presentation::IView {
 public:
  virtual void SetEnabled(bool isEnabled) = 0;
};

class IEventIndicatorPresenter : public virtual Presentation::IPresenter<IEventIndicatorView> {
 public:
  // Completes at once.
  virtual Engine::Task<void> LoadDataAsync(EventViewModelPtr trackedEvent) = 0;
};

// One per indicator (registered per resolve).
class EventIndicatorPresenter final : public Presentation::Presenter<IEventIndicatorView>,
                                      public IEventIndicatorPresenter,
                                      public Core::ISubscriber<EventStartedMessage>,
                                      public Core::ISubscriber<EventEndedMessage> {
 public:
  using Dependencies = Core::Deps<Core::IMessageBus>;
  explicit EventIndicatorPresenter(std::shared_ptr<Core::IMessageBus> messageBus)
      : Presentation::Presenter<IEventIndicatorView>(std::move(messageBus)) {}

  void Bind(std::shared_ptr<IEventIndicatorView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(EventViewModelPtr trackedEvent) override;
  void OnMessage(const EventStartedMessage& message) override;
  void OnMessage(const EventEndedMessage& message) override;

 private:
  void Show(std::int64_t eventId, bool isEnabled);
  EventViewModelPtr _trackedEvent;
};

class EventIndicatorView : public UI::BaseView, public IEventIndicatorView {
 public:
  void Constructor(std::shared_ptr<IEventIndicatorPresenter> presenter);
  // Fades the root canvas group in (shown, interactive) or out (hidden, not interactive).
  void SetEnabled(bool isEnabled) override;
  void DidLoadNoData() override { SetEnabled(false); }
  void DidFailToLoadData() override { SetEnabled(false); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  EventIdentifier _event;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseView::CollectInjectionMethods(methods);
    methods.Add(&EventIndicatorView::Constructor);
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<IEventIndicatorPresenter> _presenter;
};

}  // namespace Orvex::Content
