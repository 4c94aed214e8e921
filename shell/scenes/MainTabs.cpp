/*
 * Fills the main tab screen and its bar from the layout asset, and later describes the bar's
 * badges as text. GiveMainTabs loads the layout, sees that each tab's page key has a prefab, then
 * builds one hidden button with a badge as the bar's template. It leaves the tab names and a weak
 * reference to the bar in MainTabsGiven, which MainTabBadgeLines uses to match live buttons to
 * names by definition pointer. Load failures caught here come back as text, not as exceptions.
 */
#include "shell/scenes/MainTabs.h"

#include <exception>
#include <string_view>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/presentation/tabs/LayoutDefinition.h"
#include "framework/ui/notifications/ITaskNotificationDataSource.h"
#include "game/navigation/MainTabBarView.h"
#include "game/notifications/local/NotificationAssetTypes.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/main/MainTabTouch.h"
#include "shell/main/MainTabViewController.h"

namespace VNT::Shell {

using namespace VNT::UI::Templates;

namespace {

// A tab's page where its module has none: an empty screen.
class TabPage : public Orvex::Presentation::UIViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

constexpr const char* kMainTabLayoutKey = "MainTabLayout";
constexpr std::string_view kPagePrefix = "MainTab";

// The pointer must not be null, as rethrowing a null one is undefined; both callers pass the
// exception they are handling.
std::string ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Engine::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

std::shared_ptr<Orvex::UI::TaskNotificationCollection> LoadMainBadgeTasks() {
  try {
    return VNT::Notifications::LoadBadgeTasks();
  } catch (...) {
    return std::make_shared<Orvex::UI::TaskNotificationCollection>();
  }
}

std::string GiveMainTabs(MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar, MainTabsGiven& given) {
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::LayoutDefinition>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::TabDefinition>();
  std::shared_ptr<Orvex::Presentation::LayoutDefinition> layout;
  // Stands unless the load throws: an absent asset, or one of another type, just leaves `layout`
  // null and is reported with this text.
  std::string problem = "is missing from " + Engine::ConfigAssetFiles::ContentPath();
  try {
    layout = std::dynamic_pointer_cast<Orvex::Presentation::LayoutDefinition>(Orvex::Core::ConfigAssetRegistry::Load(kMainTabLayoutKey));
  } catch (...) {
    problem = "cannot be read: " + ErrorText(std::current_exception());
  }
  // Returns before `given` or the bar is touched, so a fresh MainTabsGiven keeps no bar and
  // MainTabBadgeLines yields no lines.
  if (!layout) {
    tabs._layoutDefinition = std::make_shared<Orvex::Presentation::LayoutDefinition>();
    return std::string("the main tab layout \"") + kMainTabLayoutKey + "\" " + problem;
  }
  given.tabs.clear();
  for (const auto& tab : layout->tabs) {
    // Null entries get no name or page, so `given.tabs` can be shorter than the layout's own list.
    if (!tab) continue;
    const std::string key = tab->viewControllerTemplate;
    // A key without the prefix is kept whole: "MainTabTeam" gives "Team", while "Team" stays
    // "Team".
    const std::string name = key.starts_with(kPagePrefix) ? key.substr(kPagePrefix.size()) : key;
    // A template already registered under the key wins, be it a module's or the empty page from an
    // earlier build. The factory copies `key` because it outlives this loop pass.
    if (!Engine::AssetRegistry::Contains(key))
      Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [key] {
        auto object = Engine::GameObject::Create(key);
        Engine::RectTransform::GetOrAdd(*object);
        auto page = object->AddComponent<TabPage>();
        page->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
        return object;
      });
    given.tabs.emplace_back(name, tab);
  }
  tabs._layoutDefinition = layout;
  problem.clear();
  try {
    // Only a failure matters here, so the result is dropped. The error is kept and the bar is
    // still wired before it is returned.
    VNT::Notifications::LoadBadgeTasks();
  } catch (...) {
    problem = "the main window's badge task types cannot be read: " + ErrorText(std::current_exception());
  }
  // The tab button the bar copies per tab.
  auto barTabs = Part("MainTabBarTabs", bar.GetGameObject());
  bar._tabsContainerRectTransform = &Engine::RectTransform::GetOrAdd(*barTabs);
  tabs._hasTabBar = true;
  tabs._tabBar = &bar;
  auto templates = Part("MainTabTemplates", bar.GetGameObject());
  // Turned off before the button is made, so the template is not active in the hierarchy while its
  // badge fields are still being set.
  templates->SetActive(false);
  auto buttonObject = Part("MainTabButton", templates.get());
  auto button = buttonObject->AddComponent<Orvex::UI::BaseTabBarButton>();
  button->_hasTaskNotification = true;
  auto badgeObject = Part("Badge", buttonObject.get());
  auto badge = badgeObject->AddComponent<Orvex::UI::TaskNotificationIndicatorView>();
  badge->_canvasGroup = badgeObject->AddComponent<Engine::CanvasGroup>().get();
  badge->_animation = VNT::UI::Templates::AttentionPulse(badgeObject.get());
  button->_taskNotificationIndicator = badge.get();
  tabs._button = button.get();
  GiveMainTabsTouch(tabs, bar, *button);
  given.bar = bar.SharedAs<VNT::Startup::MainTabBarView>();
  return problem;
}

std::vector<std::string> MainTabBadgeLines(const MainTabsGiven& given) {
  auto bar = given.bar.lock();
  if (!bar) return {};
  auto& container = Orvex::Core::DependencyContainer::Instance();
  Orvex::UI::TaskNotificationList stored;
  // Without a registered source `stored` stays empty: the lines still tell badge from no badge but
  // name no tasks.
  if (container.IsRegistered(Engine::TypeOf<Orvex::UI::ITaskNotificationDataSource>()))
    stored = container.Resolve<Orvex::UI::ITaskNotificationDataSource>()->GetAll();
  std::vector<std::string> lines;
  for (int index = 0; index < bar->tabCount(); ++index) {
    auto* button = bar->GetTabAtIndex<Orvex::UI::BaseTabBarButton>(index);
    if (!button) continue;
    // Stays "?" when the button's definition is not among the given tabs.
    std::string name = "?";
    for (const auto& [tabName, tab] : given.tabs)
      if (tab == button->_defaultDefinition) name = tabName;
    auto* badge = button->_taskNotificationIndicator.get();
    auto* group = badge ? badge->_canvasGroup.get() : nullptr;
    // A badge still fading counts as not shown: an alpha of 0.5 gives "no badge".
    const bool shown = badge && badge->GetGameObject()->ActiveInHierarchy() && group && group->alpha() >= 1;
    // The stored tasks the tab counts, in its identifiers' order.
    std::string tasks;
    if (button->_defaultDefinition && stored)
      for (const auto& identifier : button->_defaultDefinition->taskNotificationIdentifiers)
        for (const auto& task : *stored)
          if (identifier && task.identifier == identifier->value) {
            tasks += (tasks.empty() ? "" : ", ") + task.identifier;
            // One match per identifier is enough: identifiers X, Y against stored Y, X, X give "X,
            // Y".
            break;
          }
    // Badge and tasks are read separately, so "no badge (X)" can appear, for example during a
    // fade.
    lines.push_back("tab " + name + ": " + (shown ? "badge" : "no badge") + (tasks.empty() ? "" : " (" + tasks + ")"));
  }
  return lines;
}

}  // namespace VNT::Shell
