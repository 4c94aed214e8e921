/*
 * Checks a tab bar and its buttons on real UI objects stepped frame by frame. The bar fixture
 * wires everything under an inactive object, so activating it is the moment when the listed
 * buttons are adopted and tab 0 is selected. Recording subclasses of bar and button write into one
 * shared log, which shows the order of hooks across both, while the selection callback fills a
 * separate list. The second fixture wires one button to a badge, an icon, a title and a style.
 * Selector moves and badge changes show up after a frame has run, so those tests call RunFrames
 * before checking them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/tabbar/BaseTabBarView.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Lines = std::vector<std::string>;

// Logs its hooks under the button's name. The log pointer must be set before the button can be
// selected, because the hooks write through it without a null check; MakeButton does this before
// any bar sees the button.
class RecordingButton : public UITabBarButton {
 public:
  Lines* log = nullptr;
  std::string name;
  void WillSelect() override { log->push_back(name + ".WillSelect"); }
  void WillUnselect() override { log->push_back(name + ".WillUnselect"); }
  void DidSelect() override { log->push_back(name + ".DidSelect"); }
  void DidUnselect() override { log->push_back(name + ".DidUnselect"); }
};

// Has a type other than the one the bar is built for, so a typed lookup or a Configure pass can
// meet a button it does not match.
class OtherButton : public UITabBarButton {};

class RecordingBar : public BaseTabBarView<RecordingButton> {
 public:
  Lines* log = nullptr;
  std::vector<int> configured;

 protected:
  void WillSelect(int previous, int current) override {
    log->push_back("bar.WillSelect(" + std::to_string(previous) + "," + std::to_string(current) + ")");
  }
  void DidSelect(int previous, int current) override {
    log->push_back("bar.DidSelect(" + std::to_string(previous) + "," + std::to_string(current) + ")");
  }
  // Keeps just the index, so the list shows how far a Configure pass got and in which order.
  void ConfigureTab(RecordingButton& tab, int index) override { configured.push_back(index); }
};

class TabBarTest : public Testing::UiComponentFixture {
 protected:
  TabBarTest() {
    canvas = MakeCanvas();
    barObject = MakeUi("bar", canvas.get());
    // Inactive while it is wired, so that the bar wakes with its container, selector and buttons
    // in place.
    barObject->SetActive(false);
    bar = barObject->AddComponent<RecordingBar>();
    bar->log = &log;
    container = MakeUi("tabs", barObject.get());
    RT(*container).SetSizeDelta({400, 800});
    bar->_tabsContainerRectTransform = &RT(*container);
    auto selectorObject = MakeUi("selector", barObject.get());
    bar->_selector = &RT(*selectorObject);
  }
  std::shared_ptr<RecordingButton> MakeButton(const std::string& name) {
    // Made under the canvas and not under the tabs container, so a test can see the bar move the
    // button.
    auto button = MakeUi(name, canvas.get())->AddComponent<RecordingButton>();
    button->log = &log;
    button->name = name;
    return button;
  }
  // A bar that wakes with `count` listed buttons a, b, c, …
  void WakeWith(int count, bool hasSelector = false, UITabBarFlowMode mode = UITabBarFlowMode::Horizontal) {
    for (int i = 0; i < count; ++i) {
      // Names follow the position: index 0 gives "a", index 2 gives "c".
      buttons.push_back(MakeButton(std::string(1, static_cast<char>('a' + i))));
      bar->_tabButtons.emplace_back(buttons.back().get());
    }
    bar->_hasSelector = hasSelector;
    bar->_flowMode = mode;
    // Set before activation, so the selection made on waking is reported too. The list therefore
    // starts as {0}, and tests that look at later selections clear it first.
    bar->onTabSelected = [this](int index) { selected.push_back(index); };
    barObject->SetActive(true);
  }
  void Click(UITabBarButton& button) {
    Engine::PointerEventData click;
    button.OnPointerClick(click);
  }
  Engine::RectTransform& Selector() { return *bar->_selector.get(); }

  std::shared_ptr<Engine::GameObject> canvas, barObject, container;
  std::shared_ptr<RecordingBar> bar;
  std::vector<std::shared_ptr<RecordingButton>> buttons;
  Lines log;
  std::vector<int> selected;
};

TEST_F(TabBarTest, WakingSelectsTheFirstTabThroughEveryHook) {
  WakeWith(3);
  // On waking, the previous and the current index are both 0, so button a is unselected and then
  // selected. That order matters: it leaves the button selected. All Will hooks run before any Did
  // hook, and in each half the bar comes first.
  EXPECT_EQ(log, (Lines{"bar.WillSelect(0,0)", "a.WillUnselect", "a.WillSelect", "bar.DidSelect(0,0)", "a.DidUnselect",
                        "a.DidSelect"}));
  EXPECT_EQ(selected, (std::vector<int>{0}));
  EXPECT_EQ(buttons[1]->GetGameObject()->Parent(), container.get()) << "buttons move under the tabs container";
}

TEST_F(TabBarTest, ClickingAnotherTabRunsTheHooksInOrderAndNotifiesOnce) {
  WakeWith(3);
  log.clear();
  selected.clear();
  Click(*buttons[0]);
  EXPECT_TRUE(log.empty()) << "the selected tab ignores its click";
  Click(*buttons[2]);
  EXPECT_EQ(log, (Lines{"bar.WillSelect(0,2)", "a.WillUnselect", "c.WillSelect", "bar.DidSelect(0,2)", "a.DidUnselect",
                        "c.DidSelect"}));
  EXPECT_EQ(selected, (std::vector<int>{2}));
  EXPECT_EQ(bar->selectedTab(), 2);

  log.clear();
  bar->SetSelectedTab(1, false);
  // Two bar lines and four button lines: the flag silences only the callback, not the hooks.
  EXPECT_EQ(log.size(), 6u);
  EXPECT_EQ(selected, (std::vector<int>{2})) << "not notified when asked not to";

  log.clear();
  // Three buttons use indexes 0 to 2, so 3 is the first one refused. The bar stays on tab 1 from
  // the step before.
  bar->SetSelectedTab(3, true);
  EXPECT_TRUE(log.empty()) << "an index past the last button does nothing";
  EXPECT_EQ(selected, (std::vector<int>{2}));
  EXPECT_EQ(bar->selectedTab(), 1);
}

TEST_F(TabBarTest, AReconfiguredButtonSelectsItsNewIndexOnly) {
  WakeWith(2);
  bar->ClearAllTabButtons();
  // Added back in reverse, so each button must lose its old index: buttons[1] now has 0 and
  // buttons[0] has 1. The bar still counts index 0 as selected, which makes the first click below
  // a real change.
  bar->AddTabButton(buttons[1].get());
  bar->AddTabButton(buttons[0].get());
  selected.clear();
  Click(*buttons[0]);  // now at index 1
  EXPECT_EQ(selected, (std::vector<int>{1}));
  Click(*buttons[1]);
  EXPECT_EQ(selected, (std::vector<int>{1, 0})) << "one listener per button: no stale index fires";
}

TEST_F(TabBarTest, ClearingKeepsTheSelectedIndexAndDestroyingRemovesTheButtons) {
  WakeWith(3);
  bar->SetSelectedTab(2, false);
  bar->ClearAllTabButtons();
  EXPECT_EQ(bar->selectedTab(), 2);
  EXPECT_FALSE(buttons[0]->IsDestroyed());
  // Only two of the three buttons return, so the remembered index 2 has no button. The change to 1
  // then logs four lines, not six, because there is nothing to unselect.
  bar->AddTabButton(buttons[0].get());
  bar->AddTabButton(buttons[1].get());
  log.clear();
  bar->SetSelectedTab(1, false);
  EXPECT_EQ(log, (Lines{"bar.WillSelect(2,1)", "b.WillSelect", "bar.DidSelect(2,1)", "b.DidSelect"}))
      << "the old index is the previous tab; its button no longer exists";

  bar->DestroyAllTabButtons();
  EXPECT_EQ(bar->tabCount(), 0);
  // The bar's count drops at once, while the button objects are checked after a frame has run.
  engine.RunFrames(1);
  EXPECT_TRUE(buttons[0]->IsDestroyed());
  EXPECT_TRUE(buttons[1]->IsDestroyed());
  // This button was cleared from the bar and not added again, so DestroyAllTabButtons no longer
  // reaches it.
  EXPECT_FALSE(buttons[2]->IsDestroyed());
}

TEST_F(TabBarTest, ConfigureStopsAtTheFirstButtonOfAnotherType) {
  WakeWith(2);
  auto other = MakeUi("other", canvas.get())->AddComponent<OtherButton>();
  bar->AddTabButton(other.get());
  // The bar now lists a, b, other, d. The last has the right type but sits behind the mismatch at
  // index 2, so its index 3 must not be configured: the pass stops there and does not skip ahead.
  bar->AddTabButton(MakeButton("d").get());
  bar->Configure();
  EXPECT_EQ(bar->configured, (std::vector<int>{0, 1}));
  // A lookup with the wrong type answers null for a button that does exist; the next line finds
  // the same index by its own type.
  EXPECT_EQ(bar->GetTabAtIndex<RecordingButton>(2), nullptr);
  EXPECT_EQ(bar->GetTabAtIndex<OtherButton>(2), other.get());
}

TEST_F(TabBarTest, HorizontalSelectorIsOneTabWideAndPlacedAtTheEndOfTheFrame) {
  RT(*container).SetSizeDelta({400, 100});
  Selector().SetSizeDelta({50, 100});
  WakeWith(4, true);
  engine.RunFrames(1);
  // Four tabs share the width, so the selector spans 1/4 = 0.25 of it through its anchors.
  EXPECT_FLOAT_EQ(Selector().anchorMax().x, 0.25f);
  // Read from the live rect after the anchors are in place, since they help to decide the width.
  // Tab 2 then puts the selector two such widths from the start.
  const float width = Selector().rect().width;
  bar->SetSelectedTab(2, true);
  EXPECT_EQ(Selector().anchoredPosition().x, 0) << "not before the end of the frame";
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Selector().anchoredPosition().x, 2 * width);
}

TEST_F(TabBarTest, WithOneTabTheSelectorGoesToZero) {
  WakeWith(1, true);
  // A start away from zero makes the move visible. Tab 0 is already selected here, so this also
  // shows that selecting it again still places the selector.
  Selector().SetAnchoredPosition({123, 0});
  bar->SetSelectedTab(0, true);
  engine.RunFrames(1);
  EXPECT_EQ(Selector().anchoredPosition().x, 0);
}

TEST_F(TabBarTest, VerticalSelectorMovesOnlyWhileTheBarIsActive) {
  Selector().SetSizeDelta({0, 0});
  WakeWith(3, true, UITabBarFlowMode::Vertical);
  engine.RunFrames(1);
  EXPECT_EQ(Selector().pivot(), (Engine::Vector2{0.5f, 1}));
  // Both heights are read after a frame, once the selector has been laid out, so the expected
  // offsets do not rest on fixed numbers.
  const float H = RT(*container).rect().height, h = Selector().rect().height;
  bar->SetSelectedTab(2, true);
  engine.RunFrames(1);
  // v = 1, so value = 0: the selector sits at the bottom slot.
  EXPECT_FLOAT_EQ(Selector().anchoredPosition().y, H - h * 2 - h);

  barObject->SetActive(false);
  bar->SetSelectedTab(0, true);
  barObject->SetActive(true);
  // Two frames leave time for a late move. The selector must still stand at tab 2's slot, although
  // tab 0 was asked for while the bar was inactive.
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(Selector().anchoredPosition().y, H - h * 2 - h) << "a move skipped while inactive is not made up";
}

// ---- BaseTabBarButton --------------------------------------------------------------------------

class TabButtonTest : public Testing::UiComponentFixture {
 protected:
  TabButtonTest() {
    auto& container = Core::DependencyContainer::Instance();
    // Kept in a field as well as registered, so a test can add tasks to the same store that the
    // container hands out.
    store = std::make_shared<TaskNotificationCachedDataSource>(std::make_shared<TaskNotificationDataSource>(),
                                                               std::make_shared<Core::InMemoryCache>());
    container.RegisterSingleton<ITaskNotificationDataSource>(store);
    container.Register<ITaskNotificationGetAllAction, TaskNotificationGetAllAction>(Core::DependencyScope::Singleton);
    container.Register<ITaskNotificationIndicatorPresenter, TaskNotificationIndicatorPresenter>();

    auto canvas = MakeCanvas();
    object = MakeUi("tab", canvas.get());
    // Inactive until every reference is wired, so the components wake with their fields set.
    object->SetActive(false);
    button = object->AddComponent<BaseTabBarButton>();
    auto badgeObject = MakeUi("badge", object.get());
    badge = badgeObject->AddComponent<TaskNotificationIndicatorView>();
    badgeGroup = badgeObject->AddComponent<Engine::CanvasGroup>();
    badge->_canvasGroup = badgeGroup.get();
    button->_taskNotificationIndicator = badge.get();
    icon = MakeUi("icon", object.get())->AddComponent<UIImageView>();
    button->_iconImageView = icon.get();
    auto titleObject = MakeUi("title", object.get());
    titleText = titleObject->AddComponent<UITextView>();
    title = titleObject->AddComponent<LocalizeStringEvent>();
    title->_target = titleText.get();
    button->_titleLocalizeStringEvent = title.get();
    style = object->AddComponent<StyleBootstrap>();
    auto entry = std::make_shared<StyleBootstrap::GraphicStyleData>();
    entry->defaultDefinition = std::make_shared<ColorStyleDefinition>();
    // White at rest and yellow when selected: the two differ only in blue, so the icon's colour
    // tells which definition was applied last.
    entry->defaultDefinition->color = {1, 1, 1, 1};
    entry->selectedDefinition = std::make_shared<ColorStyleDefinition>();
    entry->selectedDefinition->color = {1, 1, 0, 1};
    entry->graphics = {icon.get()};
    style->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{entry};
    button->_styleBootstrap = style.get();
    object->SetActive(true);
  }

  std::shared_ptr<TaskNotificationCachedDataSource> store;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<BaseTabBarButton> button;
  std::shared_ptr<TaskNotificationIndicatorView> badge;
  std::shared_ptr<Engine::CanvasGroup> badgeGroup;
  std::shared_ptr<UIImageView> icon;
  std::shared_ptr<UITextView> titleText;
  std::shared_ptr<LocalizeStringEvent> title;
  std::shared_ptr<StyleBootstrap> style;
};

TEST_F(TabButtonTest, BadgeCountsTheTasksOfTheIdentifiersTheButtonHandsIt) {
  // The task exists before the first check, so the badge stays hidden there because of the
  // button's flag and not for lack of a task.
  store->Add({.identifier = "shop"});
  button->SetTaskNotificationIdentifiers({std::make_shared<UITaskNotificationIdentifier>("shop")});
  engine.RunFrames(1);
  EXPECT_EQ(badgeGroup->alpha(), 0) << "a button without a badge ignores identifiers";

  button->_hasTaskNotification = true;
  // The identifiers are handed over again because the first call, made with the flag off, was
  // ignored.
  button->SetTaskNotificationIdentifiers({std::make_shared<UITaskNotificationIdentifier>("shop")});
  engine.RunFrames(1);
  EXPECT_EQ(badgeGroup->alpha(), 1);
  // The deletion is published on the message bus, not made through the store, so the badge has to
  // follow the message to drop to zero.
  Core::MessageBus::Default()->Publish(TaskNotificationDeletedMessage{.taskNotification = {.identifier = "shop"}});
  engine.RunFrames(1);
  EXPECT_EQ(badgeGroup->alpha(), 0);
}

TEST_F(TabButtonTest, ShowIndicatorDrivesTheBadgeDirectly) {
  // Switched off first, so that ShowIndicator has to activate the badge object as well as set the
  // flag. No task is stored, so the badge shows on the call alone.
  badge->GetGameObject()->SetActive(false);
  button->ShowIndicator(true);
  EXPECT_TRUE(button->_hasTaskNotification);
  EXPECT_TRUE(badge->GetGameObject()->ActiveSelf());
  engine.RunFrames(1);
  EXPECT_EQ(badgeGroup->alpha(), 1);
  button->ShowIndicator(false);
  EXPECT_EQ(badgeGroup->alpha(), 1) << "hidden at the end of the frame";
  engine.RunFrames(1);
  EXPECT_EQ(badgeGroup->alpha(), 0);
}

TEST_F(TabButtonTest, ConfigureTakesTheDefinitionOrTheDefaultsAndSelectionStyles) {
  button->_hasIcon = true;
  button->_hasTitle = false;
  button->_defaultIcon = Engine::Sprite::Create({.name = "default"});
  auto definition = std::make_shared<Presentation::TabDefinition>();
  definition->icon = Engine::Sprite::Create({.name = "roster"});
  definition->title = Engine::LocalizedString("Generic", "ElapsedTime");
  // The definition exists but has not been given to the button, so the default icon is used.
  button->Configure();
  EXPECT_EQ(icon->sprite()->name(), "default");
  EXPECT_FALSE(title->GetGameObject()->ActiveSelf());
  button->SetDefinition(definition);
  button->_hasTitle = true;
  // With a definition set, its icon wins over the default, and the title object hidden by the
  // first pass is activated again.
  button->Configure();
  EXPECT_EQ(icon->sprite()->name(), "roster");
  EXPECT_TRUE(title->GetGameObject()->ActiveSelf());
  EXPECT_EQ(title->StringReference().TableEntryReference(), "ElapsedTime");

  // The colour changes in the Will hooks already, without waiting for DidSelect or DidUnselect.
  button->WillSelect();
  EXPECT_EQ(icon->color(), (Engine::Color{1, 1, 0, 1}));
  button->WillUnselect();
  EXPECT_EQ(icon->color(), (Engine::Color{1, 1, 1, 1}));
  button->SetSelected(true);
  EXPECT_EQ(icon->color(), (Engine::Color{1, 1, 0, 1}));
}

}  // namespace
}  // namespace Orvex::UI
