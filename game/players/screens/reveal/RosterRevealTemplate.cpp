/*
 * Builds the reveal screen in code: one object with the view, its controls and a page for each
 * platoon, filled with an element per position. The fields set here are the ones that the view and
 * its pages read in Awake and Configure, so the wiring is finished before the object is activated.
 * Parts of the view that are not set here, such as the tab bar, are checked for null where the
 * view uses them.
 */
#include "game/players/screens/reveal/RosterRevealTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/lineup/LineupPositionElementView.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;

std::shared_ptr<Engine::GameObject> MakeRosterRevealTemplate() {
  auto object = MakeScreenObject("RosterReveal");
  auto view = object->AddComponent<RosterRevealView>();
  view->continueButton = MakeButton("Continue", object.get());
  view->skipAnimationButton = Part("Skip", object.get())->AddComponent<Orvex::UI::UIButton>().get();
  view->tapToSkipCanvasGroup = Part("TapToSkip", object.get())->AddComponent<Engine::CanvasGroup>();
  view->titleCanvasGroup = Part("Title", object.get())->AddComponent<Engine::CanvasGroup>();
  // The text sits on the same object as the title's canvas group, so fading the group fades the
  // text with it.
  view->titleText = view->titleCanvasGroup->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
  view->contextHeaderCanvasGroup = Part("Header", object.get())->AddComponent<Engine::CanvasGroup>();
  view->platoonTabBarCanvasGroup = Part("Platoons", object.get())->AddComponent<Engine::CanvasGroup>();
  view->fieldBackground = Part("Field", object.get())->GetComponent<Engine::RectTransform>();
  // One page per platoon, one element per position of the platoon.
  std::shared_ptr<RosterRevealPlatoonView>* pages[] = {&view->offenseRosterRevealPlatoonView, &view->defenseRosterRevealPlatoonView,
                                                       &view->specialRosterRevealPlatoonView};
  // The three arrays run in parallel with the view's tab indices: index 1 is the Defense page, the
  // Defense positions, the name "Defense" and tab 1. A new order has to be applied to all of them.
  const Platoon platoons[] = {Platoon::Offense, Platoon::Defense, Platoon::Special};
  const char* names[] = {"Offense", "Defense", "Special"};
  // Loaded once and shared by the elements of all three pages.
  const auto titles = VNT::Playbook::LoadPositionTitles();
  for (int i = 0; i < 3; ++i) {
    auto pageObject = Part(names[i], object.get());
    auto page = pageObject->AddComponent<RosterRevealPlatoonView>();
    page->canvasGroup = pageObject->AddComponent<Engine::CanvasGroup>();
    // The lookup with at() throws for a platoon that has no entry in the position table.
    for (const auto position : VNT::UI::VNTUIConstants::positions().at(platoons[i])) {
      // An element per position, named by it: a tap on it opens the position's players.
      auto elementObject = Part(std::string(ToString(position)).c_str(), pageObject.get());
      auto element = elementObject->AddComponent<VNT::Playbook::LineupPositionElementView>();
      element->_position = position;
      element->playerLocalizedPositionCollection = titles;
      element->_button = VNT::UI::Templates::With<Orvex::UI::UIButton>("Open", elementObject.get());
      // The title and the cards are placed under the button's object, so they belong to the area
      // that is tapped.
      auto* face = element->_button->GetGameObject();
      element->_positionTitle = VNT::UI::Templates::With<Orvex::UI::UITextView>("Title", face);
      element->userPlayerBindableView = VNT::Playbook::MakeNamedPlayerCard("Card", face);
      for (int slot = 0; slot < 3; ++slot) {
        // The three side slots have the same name, so they are told apart by their order in
        // _otherPlayerViews.
        auto* side = VNT::UI::Templates::With<VNT::Playbook::LineupPositionElementSideView>("Slot", face);
        side->userPlayerBindableView = VNT::Playbook::MakeNamedPlayerCard("Card", side->GetGameObject());
        element->_otherPlayerViews.emplace_back(side);
      }
      auto animation = elementObject->AddComponent<RosterRevealElementAnimation>();
      // The animation gets its players from this element. Its cards and animations are not set
      // here, which is fine because Bind skips a null card and Generate turns a null animation
      // into an empty sequence.
      animation->positionElement = element;
      // Both lists grow in the same pass, because Configure pairs an element with its animation by
      // index.
      page->positionElements.push_back(element);
      page->elementAnimations.push_back(animation);
    }
    *pages[i] = page;
  }
  object->AddComponent<RosterRevealViewController>()->view = view;
  VNT::UI::Templates::MakeTouchable(*object);
  // Activation comes last: Awake of the pages walks positionElements, and Awake of the view
  // collects the three pages, so these must be filled by then.
  object->SetActive(true);
  return object;
}

}  // namespace VNT::Players
