/*
 * Builds the two session screens in code as object trees and registers a builder for each. Each
 * builder makes the screen object, adds its view, hangs the parts under it and stores them in the
 * view's fields, then adds the controller and activates the object last. The view's pointers to
 * its widgets are plain ones that own nothing, so they hold only as long as the object tree does.
 */
#include "shell/session/SessionTemplates.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/ui/text/UITextMeshLinkFinder.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/session/SessionApproveView.h"
#include "shell/session/SessionCreateView.h"

namespace VNT::Shell {

using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::MakeTouchable;
using VNT::UI::Templates::Part;

// Builds one name field under `parent` and returns a plain pointer to its component; the caller
// gets no ownership.
NameValidationInputView* MakeNameInput(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto input = object->AddComponent<NameValidationInputView>();
  auto field = Part("Field", object.get())->AddComponent<Orvex::UI::BaseInputView>();
  // The name rules' length range.
  field->_hasCharacterLimit = true;
  // The continue button needs both names in range: a user name of 2 characters keeps it grey even
  // beside a franchise name of 10.
  field->_characterCountMin = 3;
  field->_characterCountMax = 16;
  input->nameBaseInputView = field.get();
  // This group sits on the root, above the field and both marks; the marks get groups of their own
  // so that each can be switched separately.
  input->nameCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  input->nameEditCanvasGroup = Part("Edit", object.get())->AddComponent<Engine::CanvasGroup>().get();
  input->nameValidCanvasGroup = Part("Valid", object.get())->AddComponent<Engine::CanvasGroup>().get();
  return input.get();
}

std::shared_ptr<Engine::GameObject> MakeSessionApproveTemplate() {
  auto object = MakeScreenObject("SessionApprove");
  auto view = object->AddComponent<SessionApproveView>();
  auto choices = Part("Choices", object.get());
  view->approveCanvasGroup = choices->AddComponent<Engine::CanvasGroup>().get();
  view->approveCanvasGroupMaxDelay = 0.2f;
  view->continueAsGuestButton = MakeButton("ContinueAsGuest", choices.get());
  view->continueWithAppleButton = MakeButton("ContinueWithApple", choices.get());
  view->continueWithPlayGamesButton = MakeButton("ContinueWithPlayGames", choices.get());
  view->continueWithFacebookButton = MakeButton("ContinueWithFacebook", choices.get());
  view->gameVersionTextView = Part("Version", object.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->meshLinkFinder = Part("Legal", choices.get())->AddComponent<Orvex::UI::UITextMeshLinkFinder>().get();
  object->AddComponent<SessionApproveViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);  // the parts are in place: the screen wakes
  return object;
}

// The two contract animations and the controller's `chooseLogoDeeplink` are not set here and stay
// null; the automatic opening keeps its default of 3 seconds.
std::shared_ptr<Engine::GameObject> MakeSessionCreateTemplate() {
  auto object = MakeScreenObject("SessionCreate");
  auto view = object->AddComponent<SessionCreateView>();
  // Needed before activation, since the view draws its first logo from this list when it wakes.
  // The cast gives null when the loaded asset is of another type.
  view->collectibleDefinitionCollection = std::dynamic_pointer_cast<Orvex::Content::ICollectibleDefinitionCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("CollectibleDefinitionCollection"));
  // Looked up, not added: the group has to come with the object from MakeScreenObject.
  view->canvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  view->franchiseLogoImageView = Part("Logo", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
  view->chooseLogoButton = Part("ChooseLogo", object.get())->AddComponent<Orvex::UI::UIButton>().get();
  auto tapLayer = Part("TapToOpen", object.get());
  view->tapToOpenCanvasGroup = tapLayer->AddComponent<Engine::CanvasGroup>().get();
  view->tapToOpenButton = tapLayer->AddComponent<Orvex::UI::UIButton>().get();
  view->userNameValidationInputView = MakeNameInput("UserName", object.get());
  view->franchiseNameValidationInputView = MakeNameInput("FranchiseName", object.get());
  view->continueButton = MakeButton("Continue", object.get());
  object->AddComponent<SessionCreateViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// Hands over builders, not finished screens, so each run of one makes a new object tree.
void RegisterSessionTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("SessionApprove", [] { return MakeSessionApproveTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("SessionCreate", [] { return MakeSessionCreateTemplate(); });
}

}  // namespace VNT::Shell
