/*
 * Builds screens as trees of game objects and wires the parts into the fields their views read.
 * The first-start and league-join builders follow one order: create the screen object, add the
 * view, fill its fields with child parts, add the view controller and hand it the view, make the
 * object touchable, and activate it last. That order matters because activation wakes the
 * components, which then expect their fields to be set. Many fields take raw pointers from get(),
 * so they hold only while the object tree lives. SessionLinks ties the first-start screens to
 * their keys, addresses and view types.
 */
#include "main/driver/ScreensInCode.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/SerializableSystemType.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/services/performance/RefreshRateManager.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/ui/text/UITextMeshLinkFinder.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/leagues/screens/presentation/LeagueJoinViewController.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/ui/buttons/BaseButton.h"
#include "main/driver/Session.h"
#include "shell/session/SessionApproveView.h"
#include "shell/session/SessionCreateView.h"
#include "game/settings/screens/SettingView.h"

namespace VNT::Driver {

// Builds one name input with its text field and the groups for its edit and valid states. The
// returned pointer does not own the input, which lives with the object created under the parent.
VNT::Shell::NameValidationInputView* MakeNameInput(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto input = object->AddComponent<VNT::Shell::NameValidationInputView>();
  auto field = Part("Field", object.get())->AddComponent<Orvex::UI::BaseInputView>();
  // The name rules' length range.
  field->_hasCharacterLimit = true;
  field->_characterCountMin = 3;
  field->_characterCountMax = 16;
  input->nameBaseInputView = field.get();
  // This group sits on the input's own object, above the field and both state layers; the next two
  // sit on separate children, so each state can be shown or hidden alone.
  input->nameCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  input->nameEditCanvasGroup = Part("Edit", object.get())->AddComponent<Engine::CanvasGroup>().get();
  input->nameValidCanvasGroup = Part("Valid", object.get())->AddComponent<Engine::CanvasGroup>().get();
  return input.get();
}

// Returns a controller that is already active and has its view set, so a caller can use it at
// once.
std::shared_ptr<Orvex::Presentation::UINavigationController> MakeNavigationController(Engine::Scene& scene,
                                                                                       Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create("NavigationController", parent);
  // Held inactive until SetTemplate has run, so the controller does not wake without the view its
  // screens go into.
  object->SetActive(false);
  // The screens embed in the view: both fill the window.
  Stretch(Engine::RectTransform::GetOrAdd(*object));
  auto viewObject = Engine::GameObject::Create("View", object.get());
  // GetOrAdd gives a reference, while SetTemplate takes a pointer, hence the shared handle to the
  // same transform.
  auto view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
  Stretch(*view);
  auto navigation = object->AddComponent<Orvex::Presentation::UINavigationController>();
  navigation->SetTemplate(view, nullptr, {}, true);
  object->SetActive(true);
  (void)scene;
  return navigation;
}

// Builds the sign-in choice. The buttons and the legal text hang under "Choices" and the version
// text under the root, so the approve group covers the choices but not the version.
std::shared_ptr<Engine::GameObject> MakeApproveScreen() {
  auto object = MakeScreenObject("SessionApprove");
  auto view = object->AddComponent<VNT::Shell::SessionApproveView>();
  auto choices = Part("Choices", object.get());
  // WatchSignIn reads this group to follow a sign-in: alpha of at least 1 together with
  // interactable means the choice is open, and losing either after that means a sign-in is under
  // way.
  view->approveCanvasGroup = choices->AddComponent<Engine::CanvasGroup>().get();
  view->approveCanvasGroupMaxDelay = 0.2f;
  view->continueAsGuestButton = MakeButton("ContinueAsGuest", choices.get());
  view->continueWithAppleButton = MakeButton("ContinueWithApple", choices.get());
  view->continueWithPlayGamesButton = MakeButton("ContinueWithPlayGames", choices.get());
  view->continueWithFacebookButton = MakeButton("ContinueWithFacebook", choices.get());
  view->gameVersionTextView = Part("Version", object.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->meshLinkFinder = Part("Legal", choices.get())->AddComponent<Orvex::UI::UITextMeshLinkFinder>().get();
  // WatchSignIn gets to the approve group through this controller's view field, so the field must
  // be set for a sign-in to be noticed.
  object->AddComponent<VNT::Shell::SessionApproveViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);  // the parts are in place: the screen wakes
  return object;
}

// Builds account creation. The logo collection comes from the session, so session.logos should be
// filled before this is called.
std::shared_ptr<Engine::GameObject> MakeCreateScreen(const Session& session) {
  auto object = MakeScreenObject("SessionCreate");
  auto view = object->AddComponent<VNT::Shell::SessionCreateView>();
  view->collectibleDefinitionCollection = session.logos;
  // Looked up, not added: this relies on MakeScreenObject having put a CanvasGroup on the root
  // object.
  view->canvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  view->franchiseLogoImageView = Part("Logo", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
  view->chooseLogoButton = Part("ChooseLogo", object.get())->AddComponent<Orvex::UI::UIButton>().get();
  // The group and the button share one object, so the whole tap layer is shown or hidden together
  // with its button.
  auto tapLayer = Part("TapToOpen", object.get());
  view->tapToOpenCanvasGroup = tapLayer->AddComponent<Engine::CanvasGroup>().get();
  view->tapToOpenButton = tapLayer->AddComponent<Orvex::UI::UIButton>().get();
  // Both names use the same builder, so they share one length range and one set of state layers; a
  // change in MakeNameInput reaches both.
  view->userNameValidationInputView = MakeNameInput("UserName", object.get());
  view->franchiseNameValidationInputView = MakeNameInput("FranchiseName", object.get());
  view->continueButton = MakeButton("Continue", object.get());
  object->AddComponent<VNT::Shell::SessionCreateViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// Builds the reveal with a page for each of three platoons. Unlike the two screens above, most
// view fields here take the shared pointer itself, without get().
std::shared_ptr<Engine::GameObject> MakeRosterRevealScreen() {
  auto object = MakeScreenObject("RosterReveal");
  auto view = object->AddComponent<VNT::Players::RosterRevealView>();
  view->continueButton = MakeButton("Continue", object.get());
  view->skipAnimationButton = Part("Skip", object.get())->AddComponent<Orvex::UI::UIButton>().get();
  view->tapToSkipCanvasGroup = Part("TapToSkip", object.get())->AddComponent<Engine::CanvasGroup>();
  view->titleCanvasGroup = Part("Title", object.get())->AddComponent<Engine::CanvasGroup>();
  // The text goes on the same object as the title's group, so fading the group fades the text with
  // it.
  view->titleText = view->titleCanvasGroup->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
  view->contextHeaderCanvasGroup = Part("Header", object.get())->AddComponent<Engine::CanvasGroup>();
  view->platoonTabBarCanvasGroup = Part("Platoons", object.get())->AddComponent<Engine::CanvasGroup>();
  // Only the transform is needed here; it is looked up, so Part has to supply one on the object it
  // creates.
  view->fieldBackground = Part("Field", object.get())->GetComponent<Engine::RectTransform>();
  // One page per platoon, one element per position of the platoon.
  std::shared_ptr<VNT::Players::RosterRevealPlatoonView>* pages[] = {
      &view->offenseRosterRevealPlatoonView, &view->defenseRosterRevealPlatoonView, &view->specialRosterRevealPlatoonView};
  // Paired by index with the pages array above: i = 1 builds the Defense page and stores it in
  // defenseRosterRevealPlatoonView. Reordering one array without the other would put positions on
  // the wrong page.
  const VNT::Players::Platoon platoons[] = {VNT::Players::Platoon::Offense, VNT::Players::Platoon::Defense, VNT::Players::Platoon::Special};
  for (int i = 0; i < 3; ++i) {
    auto pageObject = Part("Platoon", object.get());
    auto page = pageObject->AddComponent<VNT::Players::RosterRevealPlatoonView>();
    page->canvasGroup = pageObject->AddComponent<Engine::CanvasGroup>();
    // The platoon must have an entry in the positions table. The number of elements follows that
    // entry: 11 positions would give 11 elements and, with three slots each, 33 slot views.
    for (const auto position : VNT::UI::VNTUIConstants::positions().at(platoons[i])) {
      auto elementObject = Part("Element", pageObject.get());
      auto element = elementObject->AddComponent<VNT::Playbook::LineupPositionElementView>();
      // Tells the element which position it stands for; the object name is "Element" for all of
      // them, so it cannot tell them apart.
      element->_position = position;
      for (int slot = 0; slot < 3; ++slot)
        element->_otherPlayerViews.emplace_back(
            Part("Slot", elementObject.get())->AddComponent<VNT::Playbook::LineupPositionElementSideView>().get());
      // Element and animation are appended in the same pass, so the same index in both lists of
      // the page refers to the same position.
      auto animation = elementObject->AddComponent<VNT::Players::RosterRevealElementAnimation>();
      animation->positionElement = element;
      page->positionElements.push_back(element);
      page->elementAnimations.push_back(animation);
    }
    *pages[i] = page;
  }
  object->AddComponent<VNT::Players::RosterRevealViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// Builds the first session's league-join step, with both buttons under "Entry" so that the entry
// group covers them together.
std::shared_ptr<Engine::GameObject> MakeLeagueJoinScreen() {
  auto object = MakeScreenObject("SessionLeagueJoin");
  auto view = object->AddComponent<VNT::Leagues::SessionLeagueJoinView>();
  auto entry = Part("Entry", object.get());
  view->entryContainer = entry->AddComponent<Engine::CanvasGroup>().get();
  view->randomLeagueButton = MakeButton("RandomLeague", entry.get());
  view->inviterLeagueButton = MakeButton("InviterLeague", entry.get());
  object->AddComponent<VNT::Leagues::SessionLeagueJoinViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// Mirrors MakeLeagueJoinScreen part for part but uses the LeagueJoin view and controller types, so
// a change to the shared parts has to be made in both builders.
std::shared_ptr<Engine::GameObject> MakeInvitedLeagueJoinScreen() {
  auto object = MakeScreenObject("LeagueJoin");
  auto view = object->AddComponent<VNT::Leagues::LeagueJoinView>();
  auto entry = Part("Entry", object.get());
  view->entryContainer = entry->AddComponent<Engine::CanvasGroup>().get();
  view->randomLeagueButton = MakeButton("RandomLeague", entry.get());
  view->inviterLeagueButton = MakeButton("InviterLeague", entry.get());
  object->AddComponent<VNT::Leagues::LeagueJoinViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// Each key equals the name its builder above passes to MakeScreenObject, and the type given is the
// view's, not the controller's. The invited league-join screen has no link here.
std::shared_ptr<Orvex::Presentation::DeeplinkCollection> SessionLinks() {
  auto link = [](const char* key, const char* url, Engine::TypeId type) {
    auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    definition->viewControllerTemplate = key;
    definition->url = url;
    // The type is stored as its full name in text, so renaming or moving a view class changes the
    // stored value.
    definition->type = Orvex::Core::SerializableSystemType(type->FullName());
    return definition;
  };
  auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
  // GetAll gives access to the collection's own list, and the assignment replaces its whole
  // content.
  links->GetAll() = {link("SessionApprove", "vnt://sessionapprove", Engine::TypeOf<VNT::Shell::SessionApproveView>()),
                     link("SessionCreate", "vnt://sessioncreate", Engine::TypeOf<VNT::Shell::SessionCreateView>()),
                     link("RosterReveal", "vnt://rosterreveal", Engine::TypeOf<VNT::Players::RosterRevealView>()),
                     link("SessionLeagueJoin", "vnt://sessionleaguejoin", Engine::TypeOf<VNT::Leagues::SessionLeagueJoinView>())};
  return links;
}

// Puts the objects straight into the active scene, so the intended scene must be active before the
// call.
VNT::UI::BaseButton* MakeSettingsScreen() {
  // Created before the settings object is activated at the end, so the manager is already in the
  // scene when the presenter looks for it.
  auto refreshRate = Engine::GameObject::CreateInScene("RefreshRateManager", Engine::SceneManager::GetActiveScene());
  refreshRate->AddComponent<Orvex::Performance::RefreshRateManager>();
  auto object = Engine::GameObject::CreateInScene("Settings", Engine::SceneManager::GetActiveScene());
  // Inactive while the button and the controller are wired, so the view does not wake with an
  // empty deleteAccountButton.
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<VNT::Settings::SettingView>();
  auto buttonObject = Engine::GameObject::Create("DeleteAccount", object.get());
  Engine::RectTransform::GetOrAdd(*buttonObject);
  auto button = buttonObject->AddComponent<VNT::UI::BaseButton>();
  view->deleteAccountButton = button.get();
  object->AddComponent<VNT::Settings::SettingViewController>()->view = view;
  object->SetActive(true);
  // The scene's object tree holds the button; the caller gets a plain pointer that is good only
  // while the "Settings" object exists.
  return button.get();
}

}  // namespace VNT::Driver
