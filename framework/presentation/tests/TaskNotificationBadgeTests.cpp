#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

// Counts what the badge asks of its attention animation.
class CountingAnimation : public Engine::IAnimationSequenceController {
 public:
  int plays = 0, kills = 0;
  Engine::Sequence GenerateSequence() override { return {}; }
  void Play(Engine::TweenCallback) override { ++plays; }
  void PlayForward(bool, Engine::TweenCallback) override {}
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool) override { ++kills; }
  bool IsPlaying() const override { return plays > kills; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }
};

class TaskNotificationBadgeTest : public Testing::UiComponentFixture {
 protected:
  TaskNotificationBadgeTest() {
    auto& container = Core::DependencyContainer::Instance();
    store = std::make_shared<TaskNotificationCachedDataSource>(std::make_shared<TaskNotificationDataSource>(),
                                                               std::make_shared<Core::InMemoryCache>());
    container.RegisterSingleton<ITaskNotificationDataSource>(store);
    container.Register<ITaskNotificationGetAllAction, TaskNotificationGetAllAction>(Core::DependencyScope::Singleton);
    container.Register<ITaskNotificationIndicatorPresenter, TaskNotificationIndicatorPresenter>();
  }

  struct Badge {
    std::shared_ptr<TaskNotificationIndicatorView> view;
    std::shared_ptr<Engine::CanvasGroup> group;
    std::shared_ptr<CountingAnimation> animation;
    float alpha() const { return group->alpha(); }
  };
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
  EXPECT_EQ(*all, (std::vector<TaskNotification>{{"market", 0}, {"packs", 0}, {"market", 4}}));

  EXPECT_EQ(store->Delete("market", 4), (TaskNotification{"market", 4}));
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

  auto fading = MakeBadge({"market"});
  engine.RunFrames(1);
  EXPECT_EQ(fading.alpha(), 1);
  fading.view->SetTaskNotificationIdentifiers({});
  EXPECT_FALSE(fading.view->GetGameObject()->ActiveSelf()) << "no identifiers deactivate the badge in both modes";
}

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
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0) << "duplicates go together with one deleted message";
  EXPECT_EQ(badge.animation->plays, 2) << "the burst's earlier amounts were never applied";
  EXPECT_EQ(badge.animation->kills, 2);
}

TEST_F(TaskNotificationBadgeTest, AnInactiveBadgeAppliesAtOnceAndADestroyedOneHearsNothing) {
  auto badge = MakeBadge({"market"}, true);
  EXPECT_FALSE(badge.view->GetGameObject()->ActiveSelf()) << "deactivates itself when it wakes";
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
  badge.view->Refresh();
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0);
  Created("market");
  Deleted("market");
  engine.RunFrames(1);
  EXPECT_EQ(badge.alpha(), 0) << "one created task counted once, so one delete hides it";
}

}  // namespace
}  // namespace Orvex::UI
