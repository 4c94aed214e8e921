/*
 * Builds the line-up screen's object tree in code and fills the references that LineupView, its
 * dropdown and its tab bar work with. Pages, tabs and the view's own index share one order:
 * offense 0, defense 1, special 2. Each position element is made under its page and also listed in
 * the view, which from then on finds it by its position. Activation comes at the very end, since
 * the components read their references when they wake.
 */
#include "game/playbook/presentation/lineup/LineupTemplate.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/LineupScreens.h"
#include "game/playbook/presentation/lineup/LineupPositionElementView.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"
#include "game/playbook/presentation/lineup/LineupPositionOrderTemplate.h"
#include "game/playbook/presentation/lineup/LineupView.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Playbook {

using namespace VNT::UI::Templates;

// An exception from the load is caught, and an asset of another type makes the cast yield null.
// Callers therefore get either the collection or null and have no std::exception to handle.
std::shared_ptr<Players::PlayerLocalizedPositionCollection> LoadPositionTitles() {
  try {
    return std::dynamic_pointer_cast<Players::PlayerLocalizedPositionCollection>(
        Orvex::Core::ConfigAssetRegistry::Load("PlayerLocalizedPositionCollection"));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Nests two views: the outer one stands for the owned card, the inner "Player" one carries the
// full name binding, and the outer keeps a reference to the inner. The returned raw pointer does
// not own the card, whose object belongs to the tree under `parent`.
Players::UserPlayerBindableView* MakeNamedPlayerCard(const char* name, Engine::GameObject* parent) {
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  auto* content = Bindable<Players::PlayerBindableView>("Player", card->GetGameObject());
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", content->GetGameObject(), *content);
  card->_playerBindableView = content;
  return card;
}

namespace {
constexpr int kSideSlots = 5;
}  // namespace

std::shared_ptr<Engine::GameObject> MakeLineupTemplate() {
  auto object = MakeScreenObject(kLineupTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<LineupView>();
  auto content = Part("Content", root);
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  view->shareButton = MakeButton("Share", root);
  Label("Title", view->shareButton->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString("Playbook", "Lineup_Share"));
  view->_fieldBackgroundRectTransform = Engine::RectTransform::Of(Part("Field", content.get()).get());
  // Loaded once and shared by every position element. It may be null, in which case the screen is
  // still built.
  const std::shared_ptr<Players::IPlayerPositionCollection> titles = LoadPositionTitles();
  // Three arrays walked in step: index 1 gives the defense view reference, Platoon::Defense and
  // the object name "Defense". The order has to match LineupView, which uses the same index for
  // the field pivots, the page slides and the swipe limits.
  Engine::ComponentRef<Engine::CanvasGroup>* pages[] = {&view->_lineupOffenseView, &view->_lineupDefenseView, &view->_lineupSpecialView};
  const Players::Platoon platoons[] = {Players::Platoon::Offense, Players::Platoon::Defense, Players::Platoon::Special};
  const char* names[] = {"Offense", "Defense", "Special"};
  for (int i = 0; i < 3; ++i) {
    auto page = Part(names[i], content.get());
    *pages[i] = page->AddComponent<Engine::CanvasGroup>().get();
    // This list alone decides which elements a page has; a roster position outside it finds no
    // element in the view and is not shown.
    for (const auto position : VNT::UI::VNTUIConstants::positions().at(platoons[i])) {
      auto element = Part(std::string(Players::ToString(position)).c_str(), page.get());
      auto positionView = element->AddComponent<LineupPositionElementView>();
      positionView->_position = position;
      positionView->playerLocalizedPositionCollection = titles;
      positionView->_button = With<Orvex::UI::UIButton>("Open", element.get());
      // Title, cards, slots and the upgrade part all hang under the button's object, while the
      // group for the whole element sits on the element itself, one level up.
      auto* face = positionView->_button->GetGameObject();
      positionView->_positionTitle = With<Orvex::UI::UITextView>("Title", face);
      positionView->userPlayerBindableView = MakeNamedPlayerCard("Card", face);
      // A side slot for every player after the first that the widest position shows (six wide
      // receivers or linebackers), as the element hides the slots past its own count.
      for (int slot = 0; slot < kSideSlots; ++slot) {
        auto* side = With<LineupPositionElementSideView>("Slot", face);
        side->userPlayerBindableView = MakeNamedPlayerCard("Card", side->GetGameObject());
        positionView->_otherPlayerViews.emplace_back(side);
      }
      positionView->_rootCanvasGroup = element->AddComponent<Engine::CanvasGroup>().get();
      positionView->_upgradeCanvasGroup = Part("Upgrade", face)->AddComponent<Engine::CanvasGroup>().get();
      // The view reaches its elements through this list, matching on the position set above; one
      // left out would get no players on load and be missing from the platoon statistics.
      view->_positionViews.push_back(positionView);
    }
  }
  // The platoon tabs switch the pages.
  auto platoonsObject = Part("Platoons", root);
  auto tabBar = platoonsObject->AddComponent<VNT::UI::PlatoonTabBarView>();
  tabBar->_showRating = false;
  tabBar->_showCanUpgrade = false;
  tabBar->_showIsNew = false;
  const char* platoonTitles[] = {"Lineup_Platoon_Offense", "Lineup_Platoon_Defense", "Lineup_Platoon_Special"};
  // Same order as the pages, because the index the tab bar reports goes straight into
  // LineupView::SetTabIndex.
  for (int i = 0; i < 3; ++i) {
    auto* tab = With<VNT::UI::PlatoonTabBarButton>(names[i], platoonsObject.get());
    Label("Title", tab->GetGameObject(), Engine::LocalizedString("Playbook", platoonTitles[i]));
    tabBar->_tabButtons.emplace_back(tab);
  }
  view->_tabBarView = tabBar.get();
  // The dropdown between all of a position's players and its starters only (as many as the
  // active formations field).
  auto playersObject = Part("Players", root);
  auto dropdown = playersObject->AddComponent<LineupDropdown>();
  auto entryCell = MakeDropdownParts(*dropdown, *playersObject, "Entries", "EntryCell");
  dropdown->Register<Orvex::CollectionView::UIDropdownCell>(entryCell, 2);
  // Both titles are read in LineupDropdown::Awake, so they have to be set before the dropdown
  // wakes.
  dropdown->_allLocalizedString = Engine::LocalizedString("Playbook", "Lineup_Dropdown_All");
  dropdown->_startersLocalizedString = Engine::LocalizedString("Playbook", "Lineup_Dropdown_Starters");
  view->_dropdown = dropdown.get();
  auto controller = root->AddComponent<LineupViewController>();
  controller->view = view;
  // A tapped position opens its depth-chart order editor.
  controller->_deeplinkDefinition = UI::Templates::MakeLink(kLineupPositionOrderTemplate, "vnt://lineuppositionorder",
                                                            Engine::TypeOf<LineupPositionOrderView>(),
                                                            Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  // The back key closes it, as its definition in the editor says.
  controller->respondsToBackButton = true;
  MakeTouchable(*root);
  // The dropdown's entries run down from their top, each cell taking its touch.
  if (auto* entries = dropdown->scrollView->content.get()) TopDown(*entries);
  TakeTouches(*entryCell->GetGameObject());
  // Has to stay after the wiring: LineupView::Awake copies the page pointers into its arrays and
  // LineupDropdown::Awake builds its entries. Woken earlier, the view would keep null pages and
  // skip their fades and slides.
  root->SetActive(true);
  return object;
}

}  // namespace VNT::Playbook
