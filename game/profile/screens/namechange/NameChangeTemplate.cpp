/*
 * Builds a rename screen as a tree of game objects and hands its parts to the view as plain
 * pointers. MakeNameChangeTemplate does the work both renames share and leaves the choice of view
 * and controller to the callbacks in NameChangeScreen; MakeUserNameChangeTemplate supplies the
 * user's pair, and registration puts that builder under its key. The buttons get no handlers here,
 * as the controller wires them in AddListeners.
 */
#include "game/profile/screens/namechange/NameChangeTemplate.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/presentation/BalanceBindings.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/profile/screens/namechange/BaseNameChangeView.h"
#include "game/profile/screens/namechange/UserNameChangeViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Profile {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "UserProfile";
constexpr float kFadeSeconds = 0.2f;
// A name has at most 16 characters (the rename's validators).
constexpr int kNameLengthMax = 16;

Engine::LocalizedString Entry(const char* key) { return Engine::LocalizedString(kTable, key); }

// The title hangs under the button's content group, not directly under the button's own object.
UI::BaseButton* Titled(const char* name, Engine::GameObject* parent, const char* key) {
  auto* button = MakeButton(name, parent);
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Entry(key));
  return button;
}

}  // namespace

// Both callbacks must be set, since calling an empty std::function throws, and addView must return
// a view, because it is dereferenced at once.
std::shared_ptr<Engine::GameObject> MakeNameChangeTemplate(const NameChangeScreen& screen) {
  auto object = MakeScreenObject(screen.key);
  auto* g = object.get();
  auto view = screen.addView(*object);
  // The controller passes this value to LoadData and ChangeNameAsync, so it has to be in place
  // before the screen loads.
  view->currency = kNameChangeCurrency;
  Label("Title", g, Entry(screen.titleKey));
  view->_currentNameTextView = With<Orvex::UI::UITextView>("CurrentName", g);
  auto* input = With<Orvex::UI::BaseInputView>("NewName", g);
  input->_hasCharacterLimit = true;
  input->_characterCountMax = kNameLengthMax;
  view->newNameInputView = input;
  auto* balance = Bindable<Orvex::Economy::BalanceBindableView>("Balance", g);
  // The amount text is tied to the balance's bindable view, the one SetBalance binds, so it needs
  // no pointer in the screen's view.
  BoundText<Orvex::Economy::BalanceTextBindingWrapper, Orvex::Economy::BalanceAmountTextBinding>("Amount", balance->GetGameObject(),
                                                                                               *balance);
  view->_balanceBindableView = balance;
  // ToggleTimer switches this text's object on and off, while the description below stays and only
  // changes its wording.
  view->_timerTextView = With<Orvex::UI::UITextView>("Timer", g);
  view->_timeDescriptionTextView = With<Orvex::UI::UITextView>("Description", g);
  view->_timerDescriptionActiveLocalizedString = Entry("NameChange_Timer_Description_Active");
  view->_timerDescriptionInactiveLocalizedString = Entry("NameChange_Timer_Description_Inactive");
  view->_daysLocalizedString = Entry("NameChange_Timer_Days");
  view->confirmButton = Titled("Confirm", g, "NameChange_Confirm");
  view->cancelButton = Titled("Cancel", g, "NameChange_Cancel");
  view->closeButton = Titled("Close", g, "NameChange_Close");
  // Runs after the parts are assigned, so the controller is given a view that is already filled.
  screen.addController(*object, view);
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

namespace {

std::shared_ptr<Engine::GameObject> MakeUserNameChangeTemplate() {
  return MakeNameChangeTemplate(
      {.key = kUserNameChangeTemplate,
       .titleKey = "Profile_ChangeUserName",
       .addView = [](Engine::GameObject& object) -> std::shared_ptr<BaseNameChangeView> {
         // Handed back as the base type, which is all the shared builder needs to fill in the
         // parts.
         return object.AddComponent<UserNameChangeView>();
       },
       .addController =
           [](Engine::GameObject& object, std::shared_ptr<BaseNameChangeView> view) {
             auto controller = object.AddComponent<UserNameChangeViewController>();
             // ViewDidLoad, AddListeners and HandleOnConfirm each check for a view; without this
             // one no data would load and no button would be wired.
             controller->view = std::move(view);
             auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
             definition->respondsToBackButton = true;
             controller->definition = definition;
             // Both fades are made for the screen's root object and last 0.2 seconds each.
             controller->SetAnimations(TimedSequence(&object, "Appear", kFadeSeconds), TimedSequence(&object, "Disappear", kFadeSeconds));
           }});
}

}  // namespace

void RegisterUserNameChangeTemplate() {
  // Registers a function, not a finished object: each call of it builds a new screen.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kUserNameChangeTemplate, [] { return MakeUserNameChangeTemplate(); });
}

}  // namespace VNT::Profile
