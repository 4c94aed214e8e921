/*
 * Drives the account creation screen, from the opening of the contract to the hand-over to the
 * next route, along with the logo picker opened from it. The view keeps the inputs, the selected
 * logo index and the opening state; its controller passes them to the presenter, which answers by
 * fixing names or highlighting inputs. The picker is opened with a route dictionary that carries
 * the current choice and a completion, and the completion brings the new choice back to the view.
 * Button and input listeners are stored with shared holds and tokens for later removal.
 */
#include "shell/session/SessionCreateView.h"

#include <algorithm>

#include "shell/session/SessionApproveView.h"
#include "engine/core/Waits.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {

namespace Fade = Orvex::UI::CanvasGroupExtensions;
using State = Orvex::UI::StyleBootstrap::State;

// ---- NameValidationInputView -------------------------------------------------------------------

void NameValidationInputView::SetHasName(const std::string& name) {
  // Shows the name as settled: the edit group is shut, the valid group opened and the whole dimmed
  // to lockedAlpha. Input is not blocked by this itself; SetInteractable does that.
  if (nameBaseInputView) nameBaseInputView->SetText(name);
  if (nameEditCanvasGroup) Fade::DisableCanvasGroup(*nameEditCanvasGroup, false);
  if (nameValidCanvasGroup) Fade::EnableCanvasGroup(*nameValidCanvasGroup, false);
  if (nameCanvasGroup) nameCanvasGroup->SetAlpha(lockedAlpha);
}

const std::string& NameValidationInputView::text() const {
  // The method returns a reference, so the empty result has to outlive the call; a temporary
  // string would dangle.
  static const std::string kNone;
  return nameBaseInputView ? nameBaseInputView->text() : kNone;
}

void NameValidationInputView::SetInteractable(bool interactable) {
  if (nameBaseInputView) nameBaseInputView->SetInteractable(interactable);
}

// ---- SessionCreateView ---------------------------------------------------------------------------

void SessionCreateView::Awake() {
  BaseViewControllerView::Awake();
  const auto count = collectibleDefinitionCollection ? collectibleDefinitionCollection->GetAll().size() : 0;
  // Only the first maxFreeLogos entries take part in the draw. With 5 definitions and a limit of
  // 3, free is 3 and the draw gives 0, 1 or 2.
  const auto free = static_cast<std::int32_t>(std::min<std::size_t>(count, maxFreeLogos));
  // With nothing to draw from, the range would be 0 to -1, which the distribution does not allow;
  // the selected index then keeps its earlier value.
  if (free > 0) {
    std::uniform_int_distribution<std::int32_t> draw(0, free - 1);
    SetSelectedStyle(draw(random));
  }
  if (continueButton) {
    continueButton->SetNonInteractableToastLocalization(fillInAllInformationLocalizedString, {});
    // Starts off and is switched by ValidateInput, which runs on each change of either name.
    continueButton->SetInteractable(false);
  }
}

void SessionCreateView::Start() {
  BaseViewControllerView::Start();
  for (auto* input : {userNameValidationInputView, franchiseNameValidationInputView}) {
    if (!input || !input->nameBaseInputView) continue;
    // The shared hold keeps the input alive until OnDestroy has removed the handler, which
    // captures this view.
    auto held = input->nameBaseInputView->SharedAs<Orvex::UI::BaseInputView>();
    _listened.push_back({held, held->onValueChanged.Add([this](const std::string&) { ValidateInput(); })});
  }
}

void SessionCreateView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  for (const auto& [input, token] : _listened) input->onValueChanged.Remove(token);
  _listened.clear();
}

// Both names must have a permitted length. A missing input counts as invalid, so the button then
// stays off.
void SessionCreateView::ValidateInput() {
  if (!continueButton) return;
  const bool valid = userNameValidationInputView && franchiseNameValidationInputView &&
                     userNameValidationInputView->IsValidCharacterCountRange() &&
                     franchiseNameValidationInputView->IsValidCharacterCountRange();
  // Interactable restyles the button: its default colour, else grey.
  continueButton->SetInteractable(valid);
}

std::string SessionCreateView::userName() const {
  return userNameValidationInputView ? userNameValidationInputView->text() : std::string();
}
std::string SessionCreateView::franchiseName() const {
  return franchiseNameValidationInputView ? franchiseNameValidationInputView->text() : std::string();
}

// Looks up by position in the collection, not by content id. With 4 definitions, 0 to 3 give an
// entry, while -1 and 4 give null.
std::shared_ptr<Orvex::Content::CollectibleDefinition> SessionCreateView::DefinitionAt(std::int32_t index) const {
  if (!collectibleDefinitionCollection || index < 0) return nullptr;
  const auto& all = collectibleDefinitionCollection->GetAll();
  return static_cast<std::size_t>(index) < all.size() ? all[static_cast<std::size_t>(index)] : nullptr;
}

// Turns the selected position into the definition's content id, which the controller sends as the
// presenter's styleId. The result is 0 when the position names no definition.
std::int32_t SessionCreateView::consumableId() const {
  auto definition = DefinitionAt(selectedFranchiseStyleIndex);
  return definition ? static_cast<std::int32_t>(definition->id) : 0;
}

void SessionCreateView::SetSelectedStyle(std::int32_t index) {
  // Stored before the lookup, so the index changes even when no sprite can be shown; the image
  // then keeps its previous logo.
  selectedFranchiseStyleIndex = index;
  auto definition = DefinitionAt(index);
  if (!definition || !franchiseLogoImageView) return;
  auto style = definition->metaData.GetMetadata<Content::CollectibleFranchiseStyleMetadata>();
  if (style && style->franchiseStyleDefinition) franchiseLogoImageView->SetSprite(style->franchiseStyleDefinition->largeSprite);
}

void SessionCreateView::HandleOnContractDidAppear() {
  if (tapToOpenButton) tapToOpenButton->SetInteractable(true);
  if (tapToOpenAnimation) tapToOpenAnimation->Play();
  // A timer left from an earlier appearance is stopped first, so only one automatic opening is
  // pending.
  if (_openLater) StopCoroutine(_openLater);
  _openLater = StartCoroutine(OpenLater(automaticallyOpenContractAfterSeconds));
}

Engine::Routine SessionCreateView::OpenLater(float seconds) {
  co_await Engine::Delay(seconds);
  // Cleared before the call, because HandleOnTapToOpen stops whatever _openLater holds, and here
  // that would be this very coroutine.
  _openLater.reset();
  HandleOnTapToOpen();
}

// Reached by a tap and by the timer alike. Whichever comes first cancels the pending timer and
// opens the contract.
void SessionCreateView::HandleOnTapToOpen() {
  if (_openLater) {
    StopCoroutine(_openLater);
    _openLater.reset();
  }
  if (tapToOpenButton) tapToOpenButton->SetInteractable(false);
  // Opened once: a tap after the contract opened by itself finds it open and does nothing more.
  if (_contractOpened) return;
  // Set before the animations start, so a further call made while they play returns above.
  _contractOpened = true;
  if (tapToOpenAnimation && tapToOpenAnimation->IsPlaying()) tapToOpenAnimation->Kill(true);
  if (tapToOpenCanvasGroup) Fade::SetCanvasGroup(*tapToOpenCanvasGroup, true, 0.0f, false, 0.2f, Engine::Ease::InOutSine);
  if (appearContractContentAnimation) appearContractContentAnimation->Play();
}

// Puts the screen in its busy state while a creation runs; EnableInteractable is the counterpart,
// so a control added to one belongs in the other.
void SessionCreateView::DisableInteractable() {
  if (continueButton) continueButton->ShowIndicator();
  if (canvasGroup) canvasGroup->SetInteractableAndBlocksRaycasts(false, false);
  if (chooseLogoButton) chooseLogoButton->SetInteractable(false);
  if (userNameValidationInputView) userNameValidationInputView->SetInteractable(false);
  if (franchiseNameValidationInputView) franchiseNameValidationInputView->SetInteractable(false);
}

void SessionCreateView::EnableInteractable() {
  if (continueButton) continueButton->HideIndicator();
  if (canvasGroup) canvasGroup->SetInteractableAndBlocksRaycasts(true, true);
  if (chooseLogoButton) chooseLogoButton->SetInteractable(true);
  if (franchiseNameValidationInputView) franchiseNameValidationInputView->SetInteractable(true);
  // The user name stays locked once a user exists. If an attempt made the user but not the
  // franchise, only the franchise name can be edited for the next one.
  if (userNameValidationInputView) userNameValidationInputView->SetInteractable(!hasUser);
}

void SessionCreateView::SetUserName(const std::string& name) {
  if (userNameValidationInputView) {
    userNameValidationInputView->SetHasName(name);
    userNameValidationInputView->SetInteractable(false);
  }
  // Set outside the null check, so the rest of the view knows of the user even without an input to
  // show the name.
  hasUser = true;
}

void SessionCreateView::SetFranchiseName(const std::string& name) {
  if (franchiseNameValidationInputView) franchiseNameValidationInputView->SetHasName(name);
}

void SessionCreateView::DidFailToValidateUsernameAsync() {
  if (userNameValidationInputView && userNameValidationInputView->nameBaseInputView)
    userNameValidationInputView->nameBaseInputView->SetStyle(State::Highlighted);
}

void SessionCreateView::DidFailToValidateFranchiseNameAsync() {
  if (franchiseNameValidationInputView && franchiseNameValidationInputView->nameBaseInputView)
    franchiseNameValidationInputView->nameBaseInputView->SetStyle(State::Highlighted);
}

// ---- SessionCreateViewController -------------------------------------------------------------------

void SessionCreateViewController::ViewDidLoad() {
  EmbeddedViewController::ViewDidLoad();
  UI::UILoadingScreenSingleton::Instance()->Hide(false);
  // Names already held are filled in before the appear animation starts, so the screen does not
  // come in with empty fields and change afterwards.
  if (_presenter) _presenter->LoadData();
  if (_appearAnimation) _appearAnimation->Play();
}

void SessionCreateViewController::AddListeners() {
  EmbeddedViewController::AddListeners();
  if (!view) return;
  _createToken = view->onCreate.Add([this] { HandleOnCreate(); });
  auto wire = [this](Orvex::UI::UIButton* button, std::function<void()> handler) {
    if (!button) return;
    auto held = button->SharedAs<Orvex::UI::UIButton>();
    // The button is held next to its token, so RemoveListeners can detach the handler without
    // going through the view.
    _wired.push_back({held, held->onClick.Add(std::move(handler))});
  };
  wire(view->continueButton, [this] { HandleOnContinue(); });
  wire(view->chooseLogoButton, [this] { HandleOnChooseLogo(); });
}

void SessionCreateViewController::RemoveListeners() {
  EmbeddedViewController::RemoveListeners();
  // A token of 0 stands for no registration, so a call without an earlier AddListeners removes
  // nothing.
  if (view && _createToken != 0) view->onCreate.Remove(_createToken);
  _createToken = 0;
  // The buttons' handlers too: they name this screen, which may be gone before its buttons.
  for (const auto& [button, token] : _wired) button->onClick.Remove(token);
  _wired.clear();
}

void SessionCreateViewController::HandleOnContinue() {
  if (!view || !_presenter) return;
  // Locked before the task starts, so a second tap cannot begin another creation beside this one.
  // The names are then read from the view and handed over as copies.
  view->DisableInteractable();
  _presenter->DidTapCreateAsync(view->userName(), view->franchiseName(), view->consumableId()).Forget();
}

void SessionCreateViewController::HandleOnCreate() {
  // The completion captures this copy and not the controller, so the route can still be taken if
  // _presenter is cleared while the animation plays.
  auto presenter = _presenter;
  if (!_disappearAnimation) {
    if (presenter) presenter->DidDisappear();
    return;
  }
  auto sequence = GenerateDisappear();
  sequence.OnComplete([presenter] {
    if (presenter) presenter->DidDisappear();
  });
  sequence.Play();
}

void SessionCreateViewController::HandleOnChooseLogo() {
  auto stack = navigationController.lock();
  if (!view || !stack || !chooseLogoDeeplink) return;
  // The picker keeps the completion in its route, so a strong pointer there would hold this view
  // alive. IsDestroyed is tested too, as a shared object can remain after the view itself was
  // destroyed.
  std::weak_ptr<SessionCreateView> weakView = view;
  // Wrapped in a shared pointer so that it can travel as a value in the route dictionary;
  // HandleOnChoose takes it out again under the same key and type.
  auto completion = std::make_shared<LogoSelectCompletion>([weakView](std::int32_t index) {
    if (auto created = weakView.lock(); created && !created->IsDestroyed()) created->SetSelectedStyle(index);
  });
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // This is the position in the collection, not the content id that consumableId returns.
  parameters->Set(LogoSelectKeys::kStyleId, Orvex::Core::Value(view->selectedFranchiseStyleIndex));
  parameters->Set(LogoSelectKeys::kCompletion, Orvex::Core::Value(completion));
  parameters->Set(LogoSelectKeys::kFranchiseName, Orvex::Core::Value(view->franchiseName()));
  parameters->Set(LogoSelectKeys::kUserName, Orvex::Core::Value(view->userName()));
  stack->Open(chooseLogoDeeplink, std::move(parameters), true);
}

// ---- SessionUserLogoSelectViewController --------------------------------------------------------------

Engine::Sequence SessionUserLogoSelectViewController::GenerateAppear() {
  // The transition made for the create screen comes first, then the modal's own animation. With
  // neither, an empty sequence is returned, so the caller still has one to play.
  if (transitionFromCreateAnimation) return transitionFromCreateAnimation->GenerateSequence();
  return _appearAnimation ? ModalViewController::GenerateAppear() : Engine::Sequence();
}

Engine::Sequence SessionUserLogoSelectViewController::GenerateDisappear() {
  if (transitionToCreateAnimation) return transitionToCreateAnimation->GenerateSequence();
  return _disappearAnimation ? ModalViewController::GenerateDisappear() : Engine::Sequence();
}

void SessionUserLogoSelectViewController::ViewDidLoad() {
  ModalViewController::ViewDidLoad();
  if (!view) return;
  const auto& route = context();
  // An entry absent from the route falls back to index 0 or an empty name, so the picker can open
  // without parameters.
  view->Configure(Orvex::Core::ValueOr<std::int32_t>(route, LogoSelectKeys::kStyleId, 0),
                  Orvex::Core::ValueOr<std::string>(route, LogoSelectKeys::kFranchiseName, ""),
                  Orvex::Core::ValueOr<std::string>(route, LogoSelectKeys::kUserName, ""));
}

void SessionUserLogoSelectViewController::AddListeners() {
  ModalViewController::AddListeners();
  if (!view || !view->chooseFranchiseStyleButton) return;
  _chooseButton = view->chooseFranchiseStyleButton->SharedAs<Orvex::UI::UIButton>();
  _chooseToken = _chooseButton->onClick.Add([this] { HandleOnChoose(); });
}

void SessionUserLogoSelectViewController::RemoveListeners() {
  ModalViewController::RemoveListeners();
  if (_chooseButton) _chooseButton->onClick.Remove(_chooseToken);
  _chooseButton.reset();
  _chooseToken = 0;
}

void SessionUserLogoSelectViewController::HandleOnChoose() {
  if (!view) return;
  auto completion = Orvex::Core::ValueOr<std::shared_ptr<LogoSelectCompletion>>(context(), LogoSelectKeys::kCompletion, nullptr);
  // Both the pointer and the function inside it may be empty, hence two tests. The choice is
  // delivered before the screen is removed, since the completion and the selection are read from
  // this screen.
  if (completion && *completion) (*completion)(static_cast<std::int32_t>(view->GetSelectedStyleId()));
  // The stack is held weakly; if it has gone, the choice has still been delivered and only the
  // removal is skipped.
  if (auto stack = navigationController.lock())
    stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

// The first two views are registered with the interface their presenters work against; the logo
// picker is registered by its own type alone.
void RegisterSessionViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<SessionApproveView, ISessionApproveView>();
  Orvex::Presentation::ViewTypeRegistry::Register<SessionCreateView, ISessionCreateView>();
  Orvex::Presentation::ViewTypeRegistry::Register<Profile::SessionUserLogoSelectView>();
}

}  // namespace VNT::Shell
