// The mission toasts: the request made of every completion outside challenges, the consumable that
// completes a mission at once, and the listener that shows the toasts one at a time over frames,
// time scale and main-menu state driven by the harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/Runtime.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/InMemoryCache.h"
#include "game/missions/core/logic/MissionMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/TouchScreen.h"
#include "game/missions/screens/MissionApplicationStateListener.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/missions/screens/MissionToastRequests.h"
#include "game/missions/screens/bootstrap/VNTMissionsPresentationRegistrators.h"
#include "game/missions/screens/tests/MissionRoutingTestSupport.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;

// The end time lies one hour after the harness's now, so a mission made here counts as unexpired
// unless a test moves the clock past it. Leaving `claimed` out gives 0, which these tests use for
// a mission whose reward has not been taken.
UserMissionPtr UserMissionOf(std::int64_t id, std::int64_t baseId, std::int64_t progress, std::int64_t claimed = 0) {
  auto mission = std::make_shared<UserMission>();
  mission->id = id;
  mission->baseId = baseId;
  mission->progress = progress;
  mission->claimedTimestamp = claimed;
  mission->endTimestamp = Testing::kNow + 3600;
  return mission;
}

// Only the fields that the toast request and the consumable read in these tests are filled. The
// threshold matters most: it is the progress at which a mission is complete, so 10 here turns a
// progress of 2 into 10 when the consumable is applied.
MissionPtr ContentOf(std::int64_t id, std::int64_t collectionId, std::int32_t threshold) {
  auto content = std::make_shared<Mission>();
  content->id = id;
  content->collectionId = collectionId;
  content->threshold = threshold;
  return content;
}

// Keeps a copy of each message in delivery order, so a test can check both how many were published
// and which came first. Nothing empties the list between steps; a test that counts per step has to
// clear it itself.
template <class TMessage>
struct Recorder final : Orvex::Core::ISubscriber<TMessage> {
  std::vector<TMessage> messages;
  void OnMessage(const TMessage& message) override { messages.push_back(message); }
};

// ---- Toast request and completion by consumable ------------------------------------------------------

class MissionToastRequestTest : public Testing::MissionScreenTest {
 protected:
  // The harness is set up first because the container and `bus` come from it. The fakes are
  // registered before the two registrators run, so whatever those wire up finds the cache and both
  // actions already in place. The three recorders listen on the container's bus, not on the
  // process-wide one.
  void SetUp() override {
    MissionScreenTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<IUserMissionGetAllAction>(userMissionGetAll);
    container.RegisterSingleton<IMissionGetByIdAction>(missionGetById);
    VNTMissionsPresentationDependencyRegistrator().Register(container);
    VNTMissionsPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    bus->Subscribe(toasts);
    bus->Subscribe(updates);
    bus->Subscribe(completions);
  }

  // Reads the list straight from the cache entry that the handler changes, so the fake and the
  // handler cannot disagree about the current missions. No second copy exists that a test would
  // have to keep in step.
  struct Missions final : IUserMissionGetAllAction {
    std::shared_ptr<Orvex::Core::ICache> cache;
    Engine::Task<UserMissionList> ProcessAsync() override {
      return Engine::Task<UserMissionList>::FromResult(cache->Get<UserMissionList>("UserMission"));
    }
  };
  struct Contents final : IMissionGetByIdAction {
    std::vector<MissionPtr> contents;
    Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
    // An unknown id gives a finished task holding a null pointer, not a failed task. The "no
    // content" case relies on this: base id 777 is not in `contents`, so the handler has to cope
    // with a missing result.
    Engine::Task<MissionPtr> ProcessAsync(std::int64_t id) override {
      for (const auto& content : contents)
        if (content->id == id) return Engine::Task<MissionPtr>::FromResult(content);
      return Engine::Task<MissionPtr>::FromResult(MissionPtr{});
    }
  };

  // Runs the handler that the container supplies, so the registration is tested along with the
  // logic. The subject is the id of the user's mission (7 or 8), not the id of its content (501).
  // No frame runs before the callers check the returned task, so with these fakes the work must
  // finish within the call.
  Engine::Task<void> Apply(std::int64_t subjectId) {
    auto handler = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionCompleteUserConsumableApplyHandler>();
    Orvex::Content::UserConsumableApplyHandlerInput input;
    input.subjectId = subjectId;
    input.consumable = std::make_shared<Orvex::Content::UserConsumable>();
    input.consumable->type = 8;
    return handler->ProcessAsync(input);
  }

  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  // This initialiser copies `cache`, so it has to stay below that member: members are built in the
  // order they are declared, and above it the lambda would read a pointer that does not exist yet.
  std::shared_ptr<Missions> userMissionGetAll = [this] {
    auto action = std::make_shared<Missions>();
    action->cache = cache;
    return action;
  }();
  std::shared_ptr<Contents> missionGetById = std::make_shared<Contents>();
  std::shared_ptr<Recorder<DisplayMissionToastMessage>> toasts = std::make_shared<Recorder<DisplayMissionToastMessage>>();
  std::shared_ptr<Recorder<UserMissionUpdatedMessage>> updates = std::make_shared<Recorder<UserMissionUpdatedMessage>>();
  std::shared_ptr<Recorder<UserMissionCompletedMessage>> completions = std::make_shared<Recorder<UserMissionCompletedMessage>>();
};

// One completion is published for each of three collection types. The missions get ids 100, 230
// and 240, and the challenge's 240 must be missing from the recorded toasts, which leaves two in
// publishing order.
TEST_F(MissionToastRequestTest, ACompletionAsksForALowToastWithThePreviousProgressExceptInChallenges) {
  Collection(10);
  Collection(23, VNTMissionCollectionType::Path);
  Collection(24, VNTMissionCollectionType::Challenge);
  for (std::int64_t collection : {10, 23, 24}) {
    UserMissionCompletedMessage completed;
    // The previous progress differs from the mission's current 9, so a request that mixed up the
    // two values would fail the check below.
    completed.previousProgress = 7;
    completed.mission = UserMissionOf(collection * 10, collection, 9);
    completed.content = ContentOf(collection, collection, 9);
    // The game's event listeners hear the process-wide bus; the request goes out on the container's.
    Orvex::Core::MessageBus::Default()->Publish(completed);
  }
  // An assertion, not an expectation, because the indexed reads further down would run past the
  // end of a shorter list.
  ASSERT_EQ(toasts->messages.size(), 2u);
  for (const auto& toast : toasts->messages) {
    EXPECT_EQ(toast.priority, Orvex::Presentation::OverlayPriority::Low);
    EXPECT_EQ(toast.previousProgress, 7);
  }
  EXPECT_EQ(toasts->messages[0].mission->id, 100);
  EXPECT_EQ(toasts->messages[1].content->id, 23);
}

// Both missions share content 501 with threshold 10. Mission 7 goes from 2 to 10; mission 8
// already stands at 10 and was claimed five seconds ago, yet applying the consumable to it still
// succeeds, still publishes one update and leaves the progress at 10.
TEST_F(MissionToastRequestTest, TheConsumableSetsTheProgressToTheThresholdKeepsTheExpiryAndShowsNoToast) {
  missionGetById->contents = {ContentOf(501, 10, 10)};
  auto list = std::make_shared<std::vector<UserMissionPtr>>(
      std::vector<UserMissionPtr>{UserMissionOf(7, 501, 2), UserMissionOf(8, 501, 10, Testing::kNow - 5)});
  cache->AddOrUpdate("UserMission", list, std::chrono::minutes(5));
  for (std::int64_t subject : {7, 8}) {
    // Cleared on each pass so that the count of one below belongs to this subject alone.
    updates->messages.clear();
    auto done = Apply(subject);
    EXPECT_TRUE(done.IsCompletedSuccessfully()) << subject;
    ASSERT_EQ(updates->messages.size(), 1u) << subject;
    EXPECT_EQ(updates->messages[0].mission->id, subject);
    EXPECT_EQ(updates->messages[0].mission->progress, 10);
    const auto stored = cache->Get<UserMissionList>("UserMission");
    ASSERT_TRUE(stored);
    // The cached list is read again after the call, which shows that the new progress reached the
    // stored entry and not just the published message. Subject 7 sits at index 0 and subject 8 at
    // index 1.
    EXPECT_EQ((*stored)[subject == 7 ? 0 : 1]->progress, 10);
  }
  // The entry keeps its expiry: it is gone once the first five minutes pass.
  clock.AdvanceSeconds(5 * 60 + 1);
  EXPECT_FALSE(cache->TryGet<UserMissionList>("UserMission"));
  // Reaching the threshold this way is announced as an update only. Since the toast request is
  // made from a completion, the absence of one explains why no toast is asked for either.
  EXPECT_TRUE(completions->messages.empty());
  EXPECT_TRUE(toasts->messages.empty());
}

// Two ways for the lookup to come up empty: subject 99 is not in the list, and mission 7 points to
// content 777, which the fake does not know. In both the task still succeeds, the cached list is
// dropped so that it has to be fetched anew, and no update goes out.
TEST_F(MissionToastRequestTest, AMissionNoLongerAmongTheUnexpiredOnesForgetsTheListInsteadOfFailingThePurchase) {
  missionGetById->contents = {ContentOf(501, 10, 10)};
  struct Case {
    const char* what;
    std::int64_t subject;
    std::int64_t baseId;
  } cases[] = {{"no such mission", 99, 501}, {"no content", 7, 777}};
  for (const auto& c : cases) {
    auto list = std::make_shared<std::vector<UserMissionPtr>>(std::vector<UserMissionPtr>{UserMissionOf(7, c.baseId, 2)});
    // Stored again for each case, because the case before is expected to have removed the entry.
    cache->AddOrUpdate("UserMission", list, std::chrono::minutes(5));
    auto done = Apply(c.subject);
    EXPECT_TRUE(done.IsCompletedSuccessfully()) << c.what;
    EXPECT_FALSE(cache->TryGet<UserMissionList>("UserMission")) << c.what;
    EXPECT_TRUE(updates->messages.empty()) << c.what;
  }
}

// ---- Toast listener ---------------------------------------------------------------------------------

// Every toast's appear sequence lasts one second.
class OneSecondAppear final : public Engine::Testing::SequenceControllerStub {
 public:
  // A new sequence is built per call, so toasts shown one after another do not share a finished
  // one. The timings in the tests below are worked out from this one second.
  Engine::Sequence GenerateSequence() override {
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(1.0f);
    return sequence;
  }
};

class MissionToastListenerTest : public Testing::MissionScreenTest {
 protected:
  // The toast object stays inactive until its template and parent are assigned, so the listener is
  // activated with both in place. The start call is made by hand, before a test sends its first
  // message.
  void SetUp() override {
    MissionScreenTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IMissionViewModelCollection>(contents);
    // The mapper shares `contents` with the fixture, so the view models added at the end of this
    // set-up are visible to it although it is built earlier.
    container.RegisterSingleton<IUserMissionViewModelMapper>(std::make_shared<UserMissionViewModelMapper>(contents));
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    auto object = Testing::Ui("MissionToasts");
    object->SetActive(false);
    listener = object->AddComponent<MissionApplicationStateListener>();
    auto templateObject = Testing::Ui("Toast", object.get());
    templateObject->SetActive(false);
    auto toast = templateObject->AddComponent<MissionCompletedToastView>();
    toast->_appearAnimationController = std::make_shared<OneSecondAppear>();
    listener->_toastTemplate = toast.get();
    listener->_toastParent = &Engine::RectTransform::GetOrAdd(*Testing::Ui("Toasts", object.get()));
    object->SetActive(true);
    objects.push_back(object);
    // Each entry pairs the mission id with the milliseconds run so far, such as "1 at 100". Adding
    // 0.5 before the cast rounds to the nearest millisecond, since a sum of 0.01 steps can land
    // just under the whole number.
    listener->onToastShow.Add([this](MissionCompletedToastView* shown) {
      shows.push_back(std::to_string(shown->_claimAbleMission->id) + " at " + std::to_string(static_cast<int>(elapsed * 1000 + 0.5)));
    });
    listener->OnApplicationDidStart();
    // One content for each way a tap can go: an ordinary collection, a path, the type None, a
    // challenge and no collection at all. The tap test walks through them in this order.
    Content(501, Collection(10), 9);
    Content(502, Collection(23, VNTMissionCollectionType::Path), 9);
    Content(503, Collection(30, VNTMissionCollectionType::None), 9);
    Content(504, Collection(24, VNTMissionCollectionType::Challenge), 9);
    Content(505, nullptr, 9);
  }
  // The default bus and the time scale are process-wide and outlive the fixture. Without this the
  // router would go on recording in later tests, and a scale left at 0 would freeze their waits.
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(router);
    Engine::Time::SetTimeScale(1);
    MissionScreenTest::TearDown();
  }

  void Content(std::int64_t id, MissionCollectionViewModelPtr collection, std::int32_t threshold) {
    auto content = std::make_shared<MissionViewModel>();
    content->id = id;
    content->collection = std::move(collection);
    content->threshold = threshold;
    contents->Add(id, content);
  }
  // The content in the message names collection 10 whatever the base id is. The differing routes
  // in the tap test therefore come from the view model registered under the base id, not from this
  // content.
  static DisplayMissionToastMessage Request(std::int64_t id, std::int64_t baseId, std::int64_t previous, std::int64_t progress,
                                            Orvex::Presentation::OverlayPriority priority = Orvex::Presentation::OverlayPriority::Low) {
    DisplayMissionToastMessage message;
    message.priority = priority;
    message.previousProgress = previous;
    message.mission = UserMissionOf(id, baseId, progress);
    message.content = ContentOf(baseId, 10, 9);
    return message;
  }
  static void Send(const DisplayMissionToastMessage& message) { Orvex::Core::MessageBus::Default()->Publish(message); }
  // Frames of 10 ms until `seconds` more have passed.
  void Run(double seconds) {
    // Rounding to whole frames keeps a product such as 4.999 from losing a frame: 0.05 gives 5
    // frames and 3.2 gives 320.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) {
      engine.RunFrames(1, 0.01);
      // Added after the frame, so a toast shown during a frame is stamped with the time before it.
      // "1 at 100" thus means that ten frames had ended and the eleventh showed it.
      elapsed += 0.01;
    }
  }

  std::shared_ptr<MissionViewModelCollection> contents = std::make_shared<MissionViewModelCollection>();
  std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
  std::shared_ptr<MissionApplicationStateListener> listener;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  Strings shows;
  double elapsed = 0;
};

// Three requests arrive together but are shown one by one in the order sent. After 50 ms nothing
// may have appeared yet, because the wait of 0.1 s is still running.
TEST_F(MissionToastListenerTest, InTheMainMenuTheToastsFollowEachOtherAfterAShortWait) {
  listener->OnApplicationMainMenuStarted();
  Send(Request(1, 501, 7, 9));
  Send(Request(2, 501, 8, 9));
  Send(Request(3, 501, 0, 9));
  Run(0.05);
  EXPECT_TRUE(shows.empty());
  Run(3.2);
  // Shown after 0.1 s, each next one when the one before has run its second (the frame after).
  ASSERT_EQ(shows.size(), 3u);
  EXPECT_EQ(shows[0], "1 at 100");
  EXPECT_EQ(shows[1].substr(0, 5), "2 at ");
  EXPECT_EQ(shows[2].substr(0, 5), "3 at ");
  // Five characters, "2 at ", are skipped to reach the milliseconds. The tolerance is 20 ms here
  // and 40 ms for the third toast, because each handover may add a frame or so and the delays pile
  // up.
  EXPECT_NEAR(std::stoi(shows[1].substr(5)), 1100, 20);
  EXPECT_NEAR(std::stoi(shows[2].substr(5)), 2100, 40);
  // By now 3.25 s have run, and the third toast, shown at about 2.1 s, ended at about 3.1 s.
  EXPECT_FALSE(listener->isShowingToast());
}

// With the time scale at 0, a hundred frames pass and even a high-priority request shows nothing.
// Once the scale is back at 1, 0.2 s is enough to cover the 0.1 s wait.
TEST_F(MissionToastListenerTest, TheWaitIsScaledTimeAndLowRequestsOutsideTheMainMenuWaitForIt) {
  Engine::Time::SetTimeScale(0);
  Send(Request(1, 501, 7, 9, Orvex::Presentation::OverlayPriority::High));
  Run(1);
  EXPECT_TRUE(shows.empty());
  Engine::Time::SetTimeScale(1);
  Run(0.2);
  // High: at once outside the main menu (after the wait).
  EXPECT_EQ(shows.size(), 1u);
  // Lets the first toast finish its second, so that the next request is held back by the main-menu
  // rule and not by a toast still on screen.
  Run(1.1);
  Send(Request(2, 501, 7, 9));
  Run(0.2);
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_EQ(listener->pendingMessages().size(), 1u);
  // No frame runs between this call and the check, so resuming the menu shows the held request
  // directly, without another wait.
  listener->OnApplicationMainMenuResumed();
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1].substr(0, 1), "2");
}

// The first toast appears at about 0.1 s, so at 0.2 s one request is left in the queue. The menu
// is then paused and 1.2 s more run, well past the end of the first toast; the second must be gone
// without having been shown.
TEST_F(MissionToastListenerTest, ToastsQueuedWhenTheMainMenuIsLeftAreDroppedAsEachToastEnds) {
  listener->OnApplicationMainMenuStarted();
  Send(Request(1, 501, 7, 9));
  Send(Request(2, 501, 7, 9));
  Run(0.2);
  EXPECT_EQ(listener->completedQueue().size(), 1u);
  listener->OnApplicationMainMenuPaused();
  Run(1.2);
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_TRUE(listener->completedQueue().empty());
  EXPECT_FALSE(listener->isShowingToast());
}

// The toast holds two view models of one mission: one at the earlier progress of 7, from which it
// counts, and one at 9, which the tap passes on. Type None opens the overview just as an ordinary
// collection does.
TEST_F(MissionToastListenerTest, TheToastRunsFromThePreviousProgressAndATapOpensTheMissionsScreen) {
  listener->OnApplicationMainMenuStarted();
  struct Case {
    std::int64_t baseId;
    Strings routes;
  } cases[] = {
      {501, {"overview mission=m1"}},
      {502, {"path MissionCollectionViewModel=c23,mission=m1"}},
      {503, {"overview mission=m1"}},
      {504, {}},  // another collection type: nothing opened (logged)
      {505, {}},  // no collection view model: nothing opened (logged)
  };
  for (const auto& c : cases) {
    router->routes.clear();
    Send(Request(1, c.baseId, 7, 9));
    Run(0.2);
    auto toast = listener->currentToast();
    ASSERT_TRUE(toast) << c.baseId;
    EXPECT_EQ(toast->_previousMission->progress, 7);
    EXPECT_EQ(toast->_claimAbleMission->progress, 9);
    // Calls the click handler directly, so this test covers the choice of route and no pointer
    // input. The next test goes through a real tap.
    toast->_onToastClicked(toast->_claimAbleMission);
    EXPECT_EQ(router->routes, c.routes) << c.baseId;
    // The toast came up about 0.1 s after sending and lasts one second, so it is over before the
    // next case. Otherwise `currentToast` could still give the toast of the case before.
    Run(1.1);
  }
}

// The toast vnt shows (the module's template): a banner over whatever screen is up that counts up and
// stays to be read, and a tap anywhere on it, through the event system as a finger's, opens the path of a path
// mission; the screen below takes nothing.
TEST_F(MissionToastListenerTest, TheTemplatesToastTakesATapOverTheScreenBelowAndOpensThePath) {
  // Replaces the bare template from the set-up, and with it the one-second appear, by the module's
  // own toast. The timings below therefore differ from those of the other tests.
  GiveMissionToastTemplate(*listener);
  auto system = Testing::Ui("EventSystem");
  system->AddComponent<Engine::EventSystem>();
  system->AddComponent<Engine::PointerInputModule>();
  // The screen gets a canvas, a raycaster, a graphic and a button so that it could take a tap
  // itself. Without them a count of zero would say nothing about the toast blocking it.
  auto below = Testing::Ui("Screen");
  below->AddComponent<Engine::Canvas>();
  below->AddComponent<Engine::GraphicRaycaster>();
  below->AddComponent<Engine::Graphic>();
  int belowTaps = 0;
  below->AddComponent<Engine::Button>()->onClick.Add([&belowTaps] { ++belowTaps; });
  objects.insert(objects.end(), {system, below});
  listener->OnApplicationMainMenuStarted();
  Run(0.1);

  Send(Request(1, 502, 8, 9));
  Run(0.2);
  auto toast = listener->currentToast();
  ASSERT_TRUE(toast);
  Run(3.0);
  ASSERT_EQ(listener->currentToast(), toast) << "the toast stays up to be read and tapped";
  // Its count ran up to the threshold, and the toast shows the claimable mission.
  EXPECT_EQ(toast->_progressTextBinding.get()->component->text(), "9/9");
  // This view model began at 8 and is raised as the toast counts, so it ends level with the
  // claimable mission.
  EXPECT_EQ(toast->_previousMission->progress, 9);
  // Corners 0 and 2 lie diagonally opposite, so their average is the button's centre: (100, 200)
  // and (500, 300) would give (300, 250).
  const auto corners = Engine::RectTransform::GetOrAdd(*toast->_button.get()->GetGameObject()).GetWorldCorners();
  Engine::TouchScreen::Current()->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  // The touch is only queued by the call above; frames have to run for the event system to pick it
  // up and raise the click.
  Run(0.1);
  EXPECT_EQ(router->routes, (Strings{"path MissionCollectionViewModel=c23,mission=m1"}));
  EXPECT_EQ(belowTaps, 0);
  // The toast was still up 3.2 s after it was sent. With the tap's 0.1 s and this second, 4.3 s
  // have passed and it must be gone.
  Run(1.0);
  EXPECT_FALSE(listener->isShowingToast()) << "the toast left when its appear ended";
}

}  // namespace
}  // namespace VNT::Missions
