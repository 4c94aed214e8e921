// The main screen's tabs from the layout asset, and the main window's badge task types from the
// notifications module's data: main/ builds neither a page nor a badge type of its own.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/content/AssetReader.h"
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
#include "main/driver/Printers.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"
#include "shell/main/MainTabTouch.h"
#include "shell/main/MainTabViewController.h"

namespace VNT::Driver {

using namespace VNT::UI::Templates;

namespace {

// A tab's page: the features' screens are not built here, so each tab shows an empty one.
class TabPage : public Orvex::Presentation::UIViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// The main tabs' layout asset: the tabs in bar order, each naming its page's template
// ("MainTab<name>") and the badge types its button counts.
constexpr const char* kMainTabLayoutKey = "MainTabLayout";
constexpr std::string_view kPagePrefix = "MainTab";

}  // namespace

std::shared_ptr<Orvex::UI::TaskNotificationCollection> MakeBadgeTasks() {
  try {
    return VNT::Notifications::LoadBadgeTasks();
  } catch (...) {
    // GiveMainTabs, run before, already ended the run naming the problem.
    return std::make_shared<Orvex::UI::TaskNotificationCollection>();
  }
}

void GiveMainTabs(Session& session, VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar) {
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::LayoutDefinition>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::TabDefinition>();
  std::shared_ptr<Orvex::Presentation::LayoutDefinition> layout;
  std::string problem = "is missing from " + Engine::ConfigAssetFiles::ContentPath();
  try {
    layout = std::dynamic_pointer_cast<Orvex::Presentation::LayoutDefinition>(Orvex::Core::ConfigAssetRegistry::Load(kMainTabLayoutKey));
  } catch (...) {
    problem = "cannot be read: " + ErrorText(std::current_exception());
  }
  if (!layout) {
    // Headless no one would see a menu without tabs: the run ends naming the asset.
    Fail(session, std::string("the main tab layout \"") + kMainTabLayoutKey + "\" " + problem);
    tabs._layoutDefinition = std::make_shared<Orvex::Presentation::LayoutDefinition>();
    return;
  }
  session.mainTabs.clear();
  for (const auto& tab : layout->tabs) {
    if (!tab) continue;
    const std::string key = tab->viewControllerTemplate;
    const std::string name = key.starts_with(kPagePrefix) ? key.substr(kPagePrefix.size()) : key;
    // A page is its module's template (registered from its module entry); a tab whose module
    // has none yet shows an empty one.
    if (!Engine::AssetRegistry::Contains(key))
      Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [key] {
        auto object = Engine::GameObject::Create(key);
        Engine::RectTransform::GetOrAdd(*object);
        auto page = object->AddComponent<TabPage>();
        page->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
        return object;
      });
    session.mainTabs.emplace_back(name, tab);
  }
  tabs._layoutDefinition = layout;
  // The badges the tabs count come from the badge task types' data: without it no badge would ever show.
  try {
    VNT::Notifications::LoadBadgeTasks();
  } catch (...) {
    Fail(session, "the main window's badge task types cannot be read: " + ErrorText(std::current_exception()));
  }
  // The tab button the bar copies per tab: a badge that fades out while its tasks number none.
  auto barTabs = Part("MainTabBarTabs", bar.GetGameObject());
  bar._tabsContainerRectTransform = &Engine::RectTransform::GetOrAdd(*barTabs);
  tabs._hasTabBar = true;
  tabs._tabBar = &bar;
  auto templates = Part("MainTabTemplates", bar.GetGameObject());
  templates->SetActive(false);
  auto buttonObject = Part("MainTabButton", templates.get());
  auto button = buttonObject->AddComponent<Orvex::UI::BaseTabBarButton>();
  button->_hasTaskNotification = true;
  auto badgeObject = Part("Badge", buttonObject.get());
  auto badge = badgeObject->AddComponent<Orvex::UI::TaskNotificationIndicatorView>();
  badge->_canvasGroup = badgeObject->AddComponent<Engine::CanvasGroup>().get();
  button->_taskNotificationIndicator = badge.get();
  tabs._button = button.get();
  VNT::Shell::GiveMainTabsTouch(tabs, bar, *button);
  session.mainTabBar = bar.SharedAs<VNT::Startup::MainTabBarView>();
}

void PrintMainTabBadges(const Session& session) {
  auto bar = session.mainTabBar.lock();
  if (!bar) return;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  Orvex::UI::TaskNotificationList stored;
  if (container.IsRegistered(Engine::TypeOf<Orvex::UI::ITaskNotificationDataSource>()))
    stored = container.Resolve<Orvex::UI::ITaskNotificationDataSource>()->GetAll();
  for (int index = 0; index < bar->tabCount(); ++index) {
    auto* button = bar->GetTabAtIndex<Orvex::UI::BaseTabBarButton>(index);
    if (!button) continue;
    std::string name = "?";
    for (const auto& [tabName, tab] : session.mainTabs)
      if (tab == button->_defaultDefinition) name = tabName;
    auto* badge = button->_taskNotificationIndicator.get();
    auto* group = badge ? badge->_canvasGroup.get() : nullptr;
    const bool shown = badge && badge->GetGameObject()->ActiveInHierarchy() && group && group->alpha() >= 1;
    // The stored tasks the tab counts, in its identifiers' order.
    std::string tasks;
    if (button->_defaultDefinition && stored)
      for (const auto& identifier : button->_defaultDefinition->taskNotificationIdentifiers)
        for (const auto& task : *stored)
          if (identifier && task.identifier == identifier->value) {
            tasks += (tasks.empty() ? "" : ", ") + task.identifier;
            break;
          }
    Print("tab " + name + ": " + (shown ? "badge" : "no badge") + (tasks.empty() ? "" : " (" + tasks + ")"));
  }
}

}  // namespace VNT::Driver
