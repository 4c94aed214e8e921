/*
 * Builds two filter screens in code, the grid and the position picker, as trees of named parts
 * with views, texts and buttons on them. In each maker the view comes first, the parts are stored
 * in its fields, and the controller that drives it is added after them. The grid reaches the
 * picker only through the position tile's link, which names the picker's template key. The roots
 * are set active as the last step, so whatever wakes then finds its fields filled.
 */
#include "game/players/screens/team/PlayerFilterTemplates.h"

#include "game/players/screens/team/PlayerFilterParts.h"
#include "game/players/screens/team/PlayerFilterPropertyTemplates.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIToggle.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/PlayerPositionsView.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/players/presentation/filters/PlayerFilterBindings.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

namespace {

// Both screens take their texts from the one "Players" table, so callers pass the key alone.
Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Players", key); }

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> PositionLink() {
  // Made on the first call and shared by every later one, so a change to the returned definition
  // would reach all its holders. The picker's controller is given the same presentation mode
  // below; keep the two alike.
  static const auto link =
      MakeLink(kPlayerFilterPositionTemplate, "vnt://playerfilterposition", Engine::TypeOf<PlayerFilterPositionView>(), Mode::OverCurrentContext);
  return link;
}

// A titled button of a filter screen.
UI::BaseButton* TitledButton(const char* name, Engine::GameObject* parent, const char* key) {
  auto* button = MakeButton(name, parent);
  // The title hangs in the button's content group, not on the button itself, so it follows
  // whatever is done to that group.
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Text(key));
  return button;
}

}  // namespace

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> PlayerFilterLink() {
  // Followed by the filter button only, not routed by view type: the market's grid shares it.
  static const auto link = MakeLink(kPlayerFilterTemplate, "vnt://playerfilter", Engine::TypeOf<PlayerFilterView>(), Mode::FullScreen);
  return link;
}

// Builds a chain of three: the bindable view holds the wrapper, the wrapper holds both the binding
// and the text it writes to. The caller gets the view and has to store it where a filter will be
// bound to it.
UI::PlayerFilterBindableView* MakePositionStatus(Engine::GameObject* parent) {
  auto* shown = Bindable<UI::PlayerFilterBindableView>("Filter", parent);
  auto statusObject = Part("Status", shown->GetGameObject());
  auto wrapper = statusObject->AddComponent<PlayerFilterTextBindingWrapper>();
  wrapper->component = statusObject->AddComponent<Orvex::UI::UITextView>();
  auto status = std::make_shared<PlayerFilterPositionStatusTextBinding>();
  // The first text is for a filter without chosen positions, the second has a {0} for their
  // number.
  status->_anyFilterLocalizedString = Text("Filter_Position_Any");
  status->_filterLocalizedString = Text("Filter_Position_Count");
  wrapper->binding = status;
  // The view knows its bindings only by this list; a wrapper left out of it would exist as a
  // component but not be reached through the view.
  shown->_bindings.push_back(wrapper);
  return shown;
}

// The returned pointer owns the tree. `root` and the other raw pointers only borrow from it, so
// the caller must keep the result.
std::shared_ptr<Engine::GameObject> MakePlayerFilterTemplate() {
  auto screen = MakeScreenObject(kPlayerFilterTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<PlayerFilterView>();
  Label("Title", root, Text("Filter_Title"));
  // The position tile: how many positions are chosen, and which platoons hold one.
  auto [tileController, tileView] =
      TileParts<PlayerFilterTileViewController, PlayerFilterPositionTileView>("PositionTile", root, Text("Filter_Position"), PositionLink());
  auto* open = tileController->_button->GetGameObject();
  // The count goes in the tile's content group, while the three platoon marks below hang directly
  // on the button's object.
  tileView->_playerFilterBindableView = MakePositionStatus(tileView->_contentCanvasGroup->GetGameObject());
  tileView->_offenseStyleBootstrap = Part("Offense", open)->AddComponent<Orvex::UI::StyleBootstrap>().get();
  tileView->_defenseStyleBootstrap = Part("Defense", open)->AddComponent<Orvex::UI::StyleBootstrap>().get();
  tileView->_specialStyleBootstrap = Part("Special", open)->AddComponent<Orvex::UI::StyleBootstrap>().get();
  // Made before the child controllers are linked further down, so that the property tiles are
  // among them.
  auto* city = MakePropertyTiles(root);
  view->searchButton = TitledButton("Search", root, "Filter_Search");
  view->clearFilterButton = TitledButton("Clear", root, "Filter_Clear");
  // A search hands the filter to the list and closes the grid.
  auto controller = root->AddComponent<PlayerFilterGridViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  // The one property tile the controller needs by itself, since its showing depends on a remote
  // variable.
  controller->_cityFilterTileViewController = city;
  // The tiles are the grid's child screens, as the editor links them: only those are bound with
  // the grid's filter, and only their edits reach the list.
  controller->LinkChildViewControllers();
  // Runs once all parts are in place; a part added after it would miss the touch set-up.
  MakeTouchable(*root);
  root->SetActive(true);
  return screen;
}

// Builds 14 position buttons, 7 offense, 5 defense and 2 special, and a toggle for each platoon.
std::shared_ptr<Engine::GameObject> MakePlayerFilterPositionTemplate() {
  auto screen = MakeScreenObject(kPlayerFilterPositionTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<PlayerFilterPositionView>();
  Label("Title", root, Text("Filter_Position"));
  auto pickerObject = Part("Positions", root);
  auto picker = pickerObject->AddComponent<PlayerPositionsView>();
  const auto titles = Playbook::LoadPositionTitles();
  // The picker hands each platoon's buttons their positions in order when it wakes; a button's
  // name is its place, its title the position's abbreviation.
  auto platoon = [&](const char* name, std::vector<Engine::ComponentRef<PlayerPositionButtonView>>& list, int count) {
    // A part per platoon keeps the numbered names apart: "Special" with a count of 2 gets
    // Position0 and Position1, names that "Offense" uses as well.
    auto group = Part(name, pickerObject.get());
    for (int i = 0; i < count; ++i) {
      auto buttonObject = Part(("Position" + std::to_string(i)).c_str(), group.get());
      auto button = buttonObject->AddComponent<PlayerPositionButtonView>();
      button->_button = buttonObject->AddComponent<Orvex::UI::UIButton>().get();
      button->_styleBootstrap = buttonObject->AddComponent<Orvex::UI::StyleBootstrap>().get();
      button->_title = Part("Title", buttonObject.get())->AddComponent<Orvex::UI::UITextView>().get();
      // Loaded once above and shared by all the buttons.
      button->_positionCollection = titles;
      // The list's order is the order in which positions are handed out, so a button must be added
      // at its own index.
      list.push_back(button.get());
    }
  };
  // Each count has to agree with the number of positions the picker hands to that platoon.
  platoon("Offense", picker->_offenseButtons, 7);
  platoon("Defense", picker->_defenseButtons, 5);
  platoon("Special", picker->_specialButtons, 2);
  view->playerPositionsView = picker.get();
  auto toggle = [&](const char* name) {
    auto made = Part(name, root)->AddComponent<PlayerFilterPositionPlatoonToggleView>();
    made->_title = Part("Title", made->GetGameObject())->AddComponent<Orvex::UI::UITextView>().get();
    // Both captions are set up front, so the toggle can switch between selecting and deselecting
    // its platoon without a lookup here.
    made->_selectLocalizedString = Text("Filter_Platoon_Select");
    made->_deselectLocalizedString = Text("Filter_Platoon_Deselect");
    return made.get();
  };
  view->_offensePlatoonToggleView = toggle("OffenseToggle");
  view->_defensePlatoonToggleView = toggle("DefenseToggle");
  view->_specialPlatoonToggleView = toggle("SpecialToggle");
  view->applyButton = TitledButton("Apply", root, "Filter_Apply");
  view->clearButton = TitledButton("Clear", root, "Filter_Clear");
  auto controller = root->AddComponent<PlayerFilterPositionViewController>();
  controller->view = view;
  // Matches the mode in PositionLink, so the grid stays as the context beneath the picker.
  controller->presentationMode = Mode::OverCurrentContext;
  controller->respondsToBackButton = true;
  MakeTouchable(*root);
  root->SetActive(true);
  return screen;
}

}  // namespace VNT::Players
