/*
 * Checks a notification badge from the stored tasks to its alpha and animation, and the task types
 * that store tasks and announce them. The fixture puts one cached store, a get-all action and a
 * presenter in the dependency container, and badges wake against these registrations. Tests fill
 * the store before a badge loads, or publish created and deleted messages that the badge follows
 * afterwards. An active badge applies its amount when a frame ends, so the tests run frames before
 * they read alpha or the animation counts. The task type tests reuse the same fixture, with the
 * task writing to the store the badge reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

// Counts what the badge asks of its attention animation.
class CountingAnimation : public Engine::IAnimationSequenceController {
 public:
  // Running totals that are not reset, so each expectation in a test includes the calls of its
  // earlier steps.
  int plays = 0, kills = 0;
  Engine::Sequence GenerateSequence() override { return {}; }
  // The callback is dropped without being called; code that waited for the animation's end would
  // not continue under this double.
  void Play(Engine::TweenCallback) override { ++plays; }
  void PlayForward(bool, Engine::TweenCallback) override {}
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool) override { ++kills; }
  // Compares totals instead of following one run: after 2 plays and 1 kill it still answers true.
  bool IsPlaying() const override { return plays > kills; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }
};

// TaskNotificationDefinitionTest derives from this class, so badge and task type tests work on the
// same kind of store and container setup.
class TaskNotificationBadgeTest : public Testing::UiComponentFixture {
 protected:
  TaskNotificationBadgeTest() {
    auto& container = Core::DependencyContainer::Instance();
    // The wrapped source throws from GetAll, yet the first test reads an empty list through the
    // store, so reads here are answered from the in-memory cache without asking that source.
    store = std::make_shared<TaskNotificationCachedDataSource>(std::make_shared<TaskNotificationDataSource>(),
                                                               std::make_shared<Core::InMemoryCache>());
    container.RegisterSingleton<ITaskNotificationDataSource>(store);
    container.Register<ITaskNotificationGetAllAction, TaskNotificationGetAllAction>(Core::DependencyScope::Singleton);
    container.Register<ITaskNotificationIndicatorPresenter, TaskNotificationIndicatorPresenter>();
  }

  // Holds its parts by shared pointer, so the animation counts can still be read after the badge's
  // object is destroyed.
  struct Badge {
    std::shared_ptr<TaskNotificationIndicatorView> view;
    std::shared_ptr<Engine::CanvasGroup> group;
    std::shared_ptr<CountingAnimation> animation;
    float alpha() const { return group->alpha(); }
  };
  // Wires the badge while its object is inactive, then activates it, so that waking finds the
  // canvas group, animation, mode and identifiers in place. No frame is run here: an active badge
  // still has alpha 0 when it is returned, and one with deactivateOnEmpty and no tasks comes back
  // inactive.
  Badge MakeBadge(std::vector<std::string> identifiers, bool deactivateOnEmpty = false) {
    auto object = MakeUi("badge", MakeCanvas().get());
    object->SetActive(false);
    Badge badge{.view = object->AddComponent<TaskNotificationIndicatorView>(),
                .group = object->AddComponent<Engine::CanvasGroup>(),
                .animation = std::make_shared<CountingAnimation>()};
    badge.view->_canvasGroup = badge.group.get();
    badge.view->_animation = badge.animation;
    badge.view->_deactivateOnEmpty = deactivateOnEmpty;
    for (auto& id : identifiers) badge.view->_identifiers.push_back(Identifier(id));
    object->SetActive(true);
    return badge;
  }
  static std::shared_ptr<UITaskNotificationIdentifier> Identifier(std::string value) {
    return std::make_shared<UITaskNotificationIdentifier>(std::move(value));
  }
  // Publishes the message alone and does not call the store. The objectId keeps its default, 0, so
  // two calls with one id announce equal tasks.
  void Created(const std::string& id) {
    Core::MessageBus::Default()->Publish(TaskNotificationCreatedMessage{.taskNotification = {.identifier = id}});
  }
  void Deleted(const std::string& id) {
    Core::MessageBus::Default()->Publish(TaskNotificationDeletedMessage{.taskNotification = {.identifier = id}});
  }

  std::shared_ptr<TaskNotificationCachedDataSource> store;
};

TEST_F(TaskNotificationBadgeTest, StoreMergesEqualTasksAndDeletesTheFirstMatch) {
  EXPECT_TRUE(store->GetAll()->empty());
  store->GetAll()->push_back({.identifier = "lost"});
  EXPECT_TRUE(store->GetAll()->empty()) << "a list handed out without a stored one is not stored";

  store->Add({.identifier = "market", .objectId = 0});
  store->Add({.identifier = "packs", .objectId = 0});
  store->Add({.identifier = "market", .objectId = 0});
  store->Add({.identifier = "market", .objectId = 4});
  auto all = store->GetAll();
  // Four adds leave three entries: the second {"market", 0} equals the first and is merged, while
  // {"market", 4} differs in its objectId. The entries keep the order in which they were first
  // added.
  EXPECT_EQ(*all, (std::vector<TaskNotification>{{"market", 0}, {"packs", 0}, {"market", 4}}));

  EXPECT_EQ(store->Delete("market", 4), (TaskNotification{"market", 4}));
  // Deleting a task that is no longer there returns nullopt and leaves the list as it was.
  EXPECT_EQ(store->Delete("market", 4), std::nullopt);
  EXPECT_EQ(*all, (std::vector<TaskNotification>{{"market", 0}, {"packs", 0}})) << "callers see the live list";

  TaskNotificationDataSource server;
  EXPECT_THROW(server.GetAll(), Engine::NotImplementedException);
}

TEST_F(TaskNotificationBadgeTest, ABadgeWithoutIdentifiersStaysHidden) {
  store->Add({.identifier = "market"});
  auto badge = MakeBadge({});
  engine.RunFrames(2);
  EXPECT_EQ(badge.alpha(), 0);
  EXPECT_EQ(badge.animation->plays, 0);

  // This badge is made with deactivateOnEmpty false, so a count of zero would hide it through
  // alpha; an empty identifier list still switches off the object itself.
  auto fading = MakeBadge({"market"});
  engine.RunFrames(1);
  EXPECT_EQ(fading.alpha(), 1);
  fading.view->SetTaskNotificationIdentifiers({});
  EXPECT_FALSE(fading.view->GetGameObject()->ActiveSelf()) << "no identifiers deactivate the badge in both modes";
}

// The badge starts with a count of 2, since "friends" is not one of its identifiers. Deleting
// "market" leaves 1, which plays the animation again; deleting "packs" leaves 0, which sets alpha
// to 0 and kills the animation.
TEST_F(TaskNotificationBadgeTest, ABadgeCountsTheTasksOfAllItsIdentifiersAndFollowsTheMessages) {
  store->Add({.identifier = "market"});
  store->Add({.identifier = "packs"});
  store->Add({.identifier = "friends"});
  auto badge = MakeBadge({"market", "packs"});
  EXPECT_EQ(badge.alpha(), 0) << "hidden until the end of the frame";
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 1);
  EXPECT_EQ(badge.animation->plays, 1);

  Deleted("market");
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 1) << "the other identifier still has a task";
  EXPECT_EQ(badge.animation->plays, 2) << "a count of at least 1 plays the animation";
  Deleted("friends");  // not tracked: no update
  Deleted("packs");
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0);
  EXPECT_EQ(badge.animation->kills, 1);

  // A burst within one frame redraws once, with the last amount.
  Created("market");
  Created("market");
  Deleted("market");
  // The amounts went 1, 2, 0 within the frame, and the 0 alone is applied here. That is why plays
  // stays at 2 while kills goes from 1 to 2.
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0) << "duplicates go together with one deleted message";
  EXPECT_EQ(badge.animation->plays, 2) << "the burst's earlier amounts were never applied";
  EXPECT_EQ(badge.animation->kills, 2);
}

TEST_F(TaskNotificationBadgeTest, AnInactiveBadgeAppliesAtOnceAndADestroyedOneHearsNothing) {
  auto badge = MakeBadge({"market"}, true);
  EXPECT_FALSE(badge.view->GetGameObject()->ActiveSelf()) << "deactivates itself when it wakes";
  // The badge must stay bound to its presenter while its object is inactive, or this message could
  // not switch it on again. No frame is run before the check, because an inactive badge does not
  // wait for the end of one.
  Created("market");
  EXPECT_TRUE(badge.view->GetGameObject()->ActiveSelf()) << "inactive: at once, without animation";
  EXPECT_EQ(badge.animation->plays, 0);

  auto other = MakeBadge({"packs"});
  Engine::DestroyImmediate(other.view->GetGameObject());
  EXPECT_NO_FATAL_FAILURE(Created("packs"));
  engine.RunFrames(1);
  EXPECT_EQ(other.animation->plays, 0) << "the presenter was unbound when the badge was destroyed";
}

TEST_F(TaskNotificationBadgeTest, ALoadWithNoTasksAfterSomeLeavesTheCountAtOneForTheNextTask) {
  store->Add({.identifier = "market"});
  store->Add({.identifier = "market", .objectId = 2});
  auto badge = MakeBadge({"market"});
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 1);
  store->Delete("market", 0);
  store->Delete("market", 2);
  // The store was emptied without a message, so the badge learns of it by loading again. The empty
  // result has to replace the two tasks of the first load; otherwise the count would not start
  // from zero for the next created message.
  badge.view->Refresh();
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0);
  Created("market");
  Deleted("market");
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0) << "one created task counted once, so one delete hides it";
}

// A badge task type whose operations the tests call; its ScheduleAsync counts its runs.
class ProbeTask : public TaskNotificationDefinition {
 public:
  using TaskNotificationDefinition::DeleteNotification;
  using TaskNotificationDefinition::DeleteNotificationsForType;
  using TaskNotificationDefinition::DoSchedule;
  using TaskNotificationDefinition::GetActiveTaskNotificationForType;
  using TaskNotificationDefinition::HandleTaskNotificationChangesAsync;
  // Tells scheduling apart from deleting: it stays 0 while a change keeps or deletes a stored task
  // and becomes 1 when none is stored.
  int schedules = 0;
  Engine::Task<void> ScheduleAsync() override {
    ++schedules;
    // Already complete, so a change that ends in scheduling can finish without a frame being run.
    return Engine::CompletedTask();
  }
};

// Every badge message, "+id/object" or "-id/object", in order.
class BadgeMessages final : public Core::ISubscriber<TaskNotificationCreatedMessage>,
                            public Core::ISubscriber<TaskNotificationDeletedMessage> {
 public:
  std::vector<std::string> lines;
  static std::string Of(const TaskNotification& t) { return t.identifier + "/" + std::to_string(t.objectId); }
  void OnMessage(const TaskNotificationCreatedMessage& m) override { lines.push_back("+" + Of(m.taskNotification)); }
  void OnMessage(const TaskNotificationDeletedMessage& m) override { lines.push_back("-" + Of(m.taskNotification)); }
};

class TaskNotificationDefinitionTest : public TaskNotificationBadgeTest {
 protected:
  TaskNotificationDefinitionTest() {
    // The recorder is a member with an initialiser, so it exists before this body runs.
    Core::MessageBus::Default()->Subscribe(messages);
    task->identifier = Identifier("market");
    // An ordinary method that hands over the dependencies by hand. The task gets the fixture's
    // store and the default bus, the same bus that Created and Deleted publish on.
    task->Constructor(std::make_shared<Presentation::ContentRestrictionHandler>(), store, Core::MessageBus::Default());
  }
  // The default bus does not belong to the fixture, so the subscription has to be taken back, or a
  // later test's messages could still reach this recorder.
  ~TaskNotificationDefinitionTest() override { Core::MessageBus::Default()->Unsubscribe(messages); }

  std::shared_ptr<BadgeMessages> messages = std::make_shared<BadgeMessages>();
  std::shared_ptr<ProbeTask> task = std::make_shared<ProbeTask>();
};

TEST_F(TaskNotificationDefinitionTest, SchedulingTwiceStoresOneTaskAnnouncesTwiceAndOneDeletionHidesTheBadge) {
  // Made before anything is scheduled, so it loads an empty store and its count comes from the
  // messages alone.
  auto badge = MakeBadge({"market"});
  auto first = task->DoSchedule(task->identifier);
  EXPECT_TRUE(first.IsCompleted()) << "stored before it returns, nothing to wait for";
  task->DoSchedule(task->identifier, [] { return true; });
  // A condition that answers false, like the plain false below, neither stores nor announces. Of
  // the four calls two announce, and the store merges their equal tasks into one entry.
  task->DoSchedule(task->identifier, [] { return false; });
  task->DoSchedule(task->identifier, false);
  EXPECT_EQ(*store->GetAll(), (std::vector<TaskNotification>{{"market", 0}}));
  EXPECT_EQ(messages->lines, (std::vector<std::string>{"+market/0", "+market/0"}));
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 1) << "the badge holds the task twice";
  // One message is published for each stored entry. The store holds one, so a single message has
  // to clear both of the badge's copies.
  task->DeleteNotificationsForType(*task->identifier);
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0) << "one deleted message removes both";
  EXPECT_TRUE(store->GetAll()->empty());
}

TEST_F(TaskNotificationDefinitionTest, DeletionsAnnounceWhatTheyWereGivenAndLookUpsMatchAnyObjectBelowOne) {
  // Deleting one given task publishes it whether or not it was stored, whereas deleting by type
  // publishes what it finds in the store.
  task->DeleteNotification({.identifier = "market", .objectId = 7});
  EXPECT_EQ(messages->lines, (std::vector<std::string>{"-market/7"})) << "not stored, still announced";
  messages->lines.clear();
  task->DeleteNotificationsForType(*task->identifier);
  EXPECT_TRUE(messages->lines.empty()) << "nothing stored of the type: nothing published";

  store->Add({.identifier = "packs", .objectId = 0});
  store->Add({.identifier = "market", .objectId = 5});
  store->Add({.identifier = "market", .objectId = 3});
  // An objectId below 1 matches any object and gives the first stored "market" task, here 5 rather
  // than 3. From 1 upwards the id must match exactly: 3 finds its task, and 4 finds nothing
  // instead of falling back to another.
  struct Case {
    std::int32_t objectId;
    std::optional<TaskNotification> active;
  } cases[] = {{0, TaskNotification{"market", 5}}, {-1, TaskNotification{"market", 5}}, {3, TaskNotification{"market", 3}},
               {4, std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(task->GetActiveTaskNotificationForType(*task->identifier, c.objectId), c.active) << c.objectId;

  task->DeleteNotificationsForType(*task->identifier);
  EXPECT_EQ(messages->lines, (std::vector<std::string>{"-market/5", "-market/3"})) << "in stored order";
  EXPECT_EQ(*store->GetAll(), (std::vector<TaskNotification>{{"packs", 0}}));
}

// With a task stored, the check decides: false keeps it, true deletes and announces it. With none
// stored, the change runs ScheduleAsync. The three calls below take these paths in turn, each
// relying on the store as the previous one left it.
TEST_F(TaskNotificationDefinitionTest, AChangeDeletesAStoredTaskUnlessTheCheckSaysKeepAndSchedulesWhenNoneIsStored) {
  store->Add({.identifier = "market"});
  // Keeps the check unanswered until the test sets a result, which makes the waiting state
  // observable.
  auto answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
  auto check = [answer] { return answer->Task(); };
  auto kept = task->HandleTaskNotificationChangesAsync(task->identifier, 0, check);
  EXPECT_FALSE(kept.IsCompleted()) << "waits for the check";
  answer->TrySetResult(false);
  ASSERT_TRUE(engine.RunUntil([&] { return kept.IsCompleted(); }));
  EXPECT_EQ(store->GetAll()->size(), 1u) << "the check said keep";
  EXPECT_TRUE(messages->lines.empty());

  auto yes = [] { return Engine::Task<bool>::FromResult(true); };
  auto deleted = task->HandleTaskNotificationChangesAsync(task->identifier, 0, yes);
  ASSERT_TRUE(engine.RunUntil([&] { return deleted.IsCompleted(); }));
  EXPECT_TRUE(store->GetAll()->empty());
  EXPECT_EQ(messages->lines, (std::vector<std::string>{"-market/0"}));
  EXPECT_EQ(task->schedules, 0);

  auto scheduled = task->HandleTaskNotificationChangesAsync(task->identifier, 0, yes);
  EXPECT_TRUE(scheduled.IsCompleted());
  EXPECT_EQ(task->schedules, 1) << "nothing stored: the type is scheduled";
}

}  // namespace
}  // namespace Orvex::UI
