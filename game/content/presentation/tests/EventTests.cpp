/*
 * Tests how event time windows become start and end messages and how indicators react to those
 * messages. The fixture controls time through a scoped device clock and delivers ticks by hand
 * through a recording ticker. In the manager test, a tick leads to messages on the bus, where a
 * log collects them in order. The map handler test fills the same collection from stub getters.
 * The indicator tests leave the manager out and publish messages themselves.
 */
#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/presentation/tests/PresentationTestSupport.h"
#include "game/content/presentation/Events.h"
#include "game/content/presentation/bootstrap/VNTContentPresentationDependencyRegistrator.h"

namespace Orvex::Content::Testing {
namespace {

// Sets the event id and leaves the rest of the message at its defaults.
EventStartedMessage EventStartedMessageOf(std::int64_t id) {
  EventStartedMessage message;
  message.eventId = id;
  return message;
}
EventEndedMessage EventEndedMessageOf(std::int64_t id) {
  EventEndedMessage message;
  message.eventId = id;
  return message;
}

// Base instant of the tests; windows and ticks are written as offsets from it.
constexpr std::int64_t t = 1'900'000'000;

// A ticker as the start-up has one: it holds its listeners by mode; tests tick them.
class RecordingTicker final : public Core::ITimestampTicker {
 public:
  void AddListener(Core::TimestampTickerUpdateMode mode, std::shared_ptr<Core::ITimestampTickListener> listener) override {
    listeners.push_back({mode, std::move(listener)});
  }
  // Compares by pointer identity and ignores the mode, so it drops each entry of that listener. An
  // unknown listener changes nothing.
  void RemoveListener(const std::shared_ptr<Core::ITimestampTickListener>& listener) override {
    std::erase_if(listeners, [&](const auto& entry) { return entry.second == listener; });
  }
  std::vector<std::pair<Core::TimestampTickerUpdateMode, std::shared_ptr<Core::ITimestampTickListener>>> listeners;
};

// Writes both message types into one list, which is what lets a test check the order of ends
// relative to starts.
struct MessageLog : Core::ISubscriber<EventStartedMessage>, Core::ISubscriber<EventEndedMessage> {
  std::vector<std::string> lines;
  void OnMessage(const EventStartedMessage& m) override { lines.push_back("start " + std::to_string(m.eventId)); }
  void OnMessage(const EventEndedMessage& m) override { lines.push_back("end " + std::to_string(m.eventId)); }
};

// Derives the key from the id, so id 3 gives "event3". The schedules are kept in the order given.
EventViewModelPtr Event(std::int64_t id, std::vector<EventScheduleViewModel> schedules) {
  auto event = std::make_shared<EventViewModel>();
  event->id = id;
  event->key = "event" + std::to_string(id);
  event->schedules = std::move(schedules);
  return event;
}

class EventTest : public SceneTest {
 protected:
  // A zero offset makes server time equal to the device clock, so moving the clock in At moves
  // both. The ticker is registered before anything is resolved, so that the manager finds this
  // recording one.
  EventTest() {
    Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<Core::ITimestampTicker>(ticker);
    VNTContentPresentationDependencyRegistrator().Register(container);
    collection = container.Resolve<IEventViewModelCollection>();
    bus->Subscribe(messages);
    At(t);
  }
  void At(std::int64_t now) {
    // The old scope must end before the new one begins. Assigning directly would construct the new
    // clock first and run the old one's destructor after it.
    clock.reset();
    clock = std::make_unique<Engine::ScopedDeviceClock>(Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc));
  }
  // Ticks every listener registered for the main menu, as the ticker does while it runs.
  void TickMainMenu(std::int64_t now) {
    // Moves the clock before ticking, so that checks which read the clock agree with the timestamp
    // passed to the listeners.
    At(now);
    // Walks the ticker's own vector, so a listener must not be added or removed during its Tick.
    for (const auto& [mode, listener] : ticker->listeners)
      if (mode == Core::TimestampTickerUpdateMode::MainMenu) listener->Tick(now);
  }
  // Adds the component while the object is still waiting to be activated. Events meant for the
  // first tick should be in the collection before that tick.
  std::shared_ptr<EventScheduleManager> Manager() {
    auto* object = Object("Events");
    auto manager = object->AddComponent<EventScheduleManager>();
    object->SetActive(true);
    return manager;
  }

  std::shared_ptr<RecordingTicker> ticker = std::make_shared<RecordingTicker>();
  std::shared_ptr<IEventViewModelCollection> collection;
  std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
  std::unique_ptr<Engine::ScopedDeviceClock> clock;
};

TEST_F(EventTest, AWindowStartsInclusiveAndEndsExclusive) {
  const EventScheduleViewModel window{.id = 1, .startTimestamp = t, .endTimestamp = t + 600};
  // An end of 0 means the window never closes, as the case a billion seconds later shows.
  const EventScheduleViewModel open{.id = 2, .startTimestamp = t, .endTimestamp = 0};
  // Ends before it starts, so there is no instant at which it is active.
  const EventScheduleViewModel backwards{.id = 3, .startTimestamp = t, .endTimestamp = t - 10};
  const struct {
    std::int64_t now;
    bool window, open, backwards;
  } cases[] = {
      {t - 1, false, false, false}, {t, true, true, false}, {t + 599, true, true, false},
      {t + 600, false, true, false}, {t + 1'000'000'000, false, true, false},
  };
  for (const auto& c : cases) {
    // Prints the offset, such as 600, instead of the whole timestamp.
    SCOPED_TRACE(c.now - t);
    At(c.now);
    EXPECT_EQ(window.IsActive(), c.window);
    EXPECT_EQ(open.IsActive(), c.open);
    EXPECT_EQ(backwards.IsActive(), c.backwards);
    // One active window is enough for the event. The backwards one never adds anything, so the
    // result equals that of the first window.
    EXPECT_EQ(Event(1, {window, backwards})->HasActiveSchedule(), c.window);
  }
  EXPECT_FALSE(Event(4, {})->HasActiveSchedule());
}

TEST_F(EventTest, TheManagerAnnouncesStartsAndEndsOnMainMenuTicks) {
  // A: [t-100, t+10); B: [t-50, t+10); C: two overlapping windows [t+5, t+20) and [t+15, t+30).
  collection->Add(1, Event(1, {{.id = 11, .startTimestamp = t - 100, .endTimestamp = t + 10}}));
  collection->Add(2, Event(2, {{.id = 21, .startTimestamp = t - 50, .endTimestamp = t + 10}}));
  collection->Add(3, Event(3, {{.id = 31, .startTimestamp = t + 5, .endTimestamp = t + 20},
                               {.id = 32, .startTimestamp = t + 15, .endTimestamp = t + 30}}));
  auto manager = Manager();
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Core::TimestampTickerUpdateMode::MainMenu);

  TickMainMenu(t);  // the first tick announces what is already running
  EXPECT_EQ(messages->lines, (std::vector<std::string>{"start 1", "start 2"}));
  // Events that are still running are not announced a second time, so the count stays at two.
  TickMainMenu(t + 1);
  EXPECT_EQ(messages->lines.size(), 2u);
  messages->lines.clear();

  // C's window opened at t+5, but no tick fell between t+1 and t+10, so its start is announced
  // only now. A and B are over because the end second itself is excluded.
  TickMainMenu(t + 10);  // A and B end, C starts: ends first, the later announced first
  EXPECT_EQ(messages->lines, (std::vector<std::string>{"end 2", "end 1", "start 3"}));
  messages->lines.clear();
  // Ticks each second through the overlap. The first window closes at t+20 while the second runs
  // on to t+30, so the event stays active until then.
  for (std::int64_t now = t + 11; now <= t + 31; ++now) TickMainMenu(now);
  EXPECT_EQ(messages->lines, (std::vector<std::string>{"end 3"}));  // one end after both windows
  EXPECT_TRUE(manager->activeEvents().empty());

  // The test still holds a reference to the manager, so the listener has to go when the engine
  // destroys the component, not when the last pointer is released.
  Engine::DestroyImmediate(manager.get());
  EXPECT_TRUE(ticker->listeners.empty());
}

TEST_F(EventTest, TheMapHandlerPairsEachEventWithItsWindowsInContentOrder) {
  // Returns an already completed task with whatever the list holds at the time of the call, so the
  // test can swap the list between two runs.
  struct Events final : public Actions::ScriptableActionOutput<BaseEventList>, public IBaseEventGetAllAction {
    BaseEventList list;
    Engine::Task<BaseEventList> GenerateOutputAsync() override { return Engine::Task<BaseEventList>::FromResult(list); }
  };
  struct Schedules final : public Actions::ScriptableActionOutput<BaseEventScheduleList>, public IBaseEventScheduleGetAllAction {
    BaseEventScheduleList list;
    Engine::Task<BaseEventScheduleList> GenerateOutputAsync() override { return Engine::Task<BaseEventScheduleList>::FromResult(list); }
  };
  auto events = std::make_shared<Events>();
  auto schedules = std::make_shared<Schedules>();
  // Id 2 appears twice and ahead of id 1, which tests both duplicates and order.
  events->list = std::make_shared<std::vector<std::shared_ptr<BaseEvent>>>(std::vector<std::shared_ptr<BaseEvent>>{
      std::make_shared<BaseEvent>(BaseEvent{2, "Thanksgiving"}), std::make_shared<BaseEvent>(BaseEvent{1, "Halloween"}),
      std::make_shared<BaseEvent>(BaseEvent{2, "Again"})});
  // Each entry gives schedule id, event id, start and end. The null entry must be skipped without
  // disturbing its neighbours.
  schedules->list = std::make_shared<std::vector<std::shared_ptr<BaseEventSchedule>>>(std::vector<std::shared_ptr<BaseEventSchedule>>{
      std::make_shared<BaseEventSchedule>(BaseEventSchedule{7, 1, t, t + 5}),
      std::make_shared<BaseEventSchedule>(BaseEventSchedule{8, 2, t, 0}), nullptr,
      std::make_shared<BaseEventSchedule>(BaseEventSchedule{5, 1, t - 9, t})});
  // A leftover from before the run, there to show that the handler clears the collection first.
  collection->Add(99, Event(99, {}));
  EventViewModelCollectionMapHandler handler(collection, events, schedules, std::make_shared<EventViewModelMapper>());
  auto run = handler.HandleAsync();
  ASSERT_TRUE(engine.PumpUntil([&] { return run.IsCompleted(); }));
  ASSERT_TRUE(run.IsCompletedSuccessfully());

  ASSERT_EQ(collection->ViewModels().size(), 2u);
  auto thanksgiving = collection->ViewModels()[0];
  auto halloween = collection->GetByIdentifier(1);
  EXPECT_EQ(thanksgiving->key, "Thanksgiving");  // the first of an id stays
  ASSERT_EQ(halloween->schedules.size(), 2u);
  // Schedule 7 stays ahead of 5 although 5 has the lower id and the earlier start: windows keep
  // their incoming order.
  EXPECT_EQ(halloween->schedules[0].id, 7);
  EXPECT_EQ(halloween->schedules[1].id, 5);
  EXPECT_EQ(thanksgiving->schedules[0].endTimestamp, 0);
  EXPECT_EQ(collection->GetByIdentifier(99), nullptr);  // cleared; no fallback

  // A null list counts as no events: the next run empties the collection instead of keeping the
  // previous content.
  events->list = nullptr;
  auto empty = handler.HandleAsync();
  ASSERT_TRUE(engine.PumpUntil([&] { return empty.IsCompleted(); }));
  EXPECT_TRUE(collection->ViewModels().empty());
}

class EventIndicatorTest : public EventTest {
 protected:
  struct Indicator {
    std::shared_ptr<EventIndicatorView> view;
    std::shared_ptr<Engine::CanvasGroup> group;
  };
  // The canvas group and the event id are set before the object is activated, so the view finds
  // both when it starts. The view gets a raw pointer to the group, and the returned struct holds a
  // reference to it.
  Indicator Make(std::int64_t eventId) {
    auto* object = Object("Indicator" + std::to_string(eventId));
    Indicator made;
    made.group = object->AddComponent<Engine::CanvasGroup>();
    made.view = object->AddComponent<EventIndicatorView>();
    made.view->_rootCanvasGroup = made.group.get();
    made.view->_event.identifier = eventId;
    object->SetActive(true);
    return made;
  }
  // Runs 30 frames of 0.02 seconds, 0.6 seconds in total, so that a change of alpha has reached
  // its final value before it is compared.
  void Settle() { engine.RunFrames(30, 0.02); }
};

TEST_F(EventIndicatorTest, AnIndicatorFollowsItsOwnEventAlone) {
  collection->Add(1, Event(1, {{.id = 11, .startTimestamp = t - 5, .endTimestamp = 0}}));
  collection->Add(2, Event(2, {{.id = 21, .startTimestamp = t + 100, .endTimestamp = 0}}));
  auto running = Make(1);
  auto later = Make(2);
  auto nothing = Make(404);  // names no event
  Settle();
  // No message has been published yet, so this first state comes from the event's own windows:
  // event 1 opened five seconds ago, event 2 opens in a hundred.
  EXPECT_EQ(running.group->alpha(), 1);
  EXPECT_TRUE(running.group->interactable());
  EXPECT_EQ(later.group->alpha(), 0);
  EXPECT_FALSE(later.group->interactable());
  EXPECT_EQ(nothing.group->alpha(), 0);

  // The clock still stands at t, before event 2's window. The indicator shows anyway, so after its
  // start it goes by the message and not by the time.
  bus->Publish(EventStartedMessageOf(2));
  bus->Publish(EventEndedMessageOf(404));
  // Even a start message bearing its own id leaves this indicator hidden, because the collection
  // has no event 404.
  bus->Publish(EventStartedMessageOf(404));
  Settle();
  EXPECT_EQ(later.group->alpha(), 1);
  EXPECT_EQ(running.group->alpha(), 1);  // other events' messages change nothing
  EXPECT_EQ(nothing.group->alpha(), 0);

  // Event 1's window has no end, so the message alone is what hides its indicator.
  bus->Publish(EventEndedMessageOf(1));
  Settle();
  EXPECT_EQ(running.group->alpha(), 0);
  EXPECT_FALSE(running.group->interactable());
  EXPECT_EQ(later.group->alpha(), 1);
}

}  // namespace
}  // namespace Orvex::Content::Testing
