/*
 * Fills a dialog at run time by copying template parts into two containers, so content and buttons
 * are created in the order of the Add calls. The setters return the view itself, which lets a
 * builder chain them. Closing callbacks go through HandleOnComplete, whether the background, the
 * close button or Dismiss starts them, while a button's completion takes its own route through a
 * coroutine. The handlers installed here hold the view weakly and look it up again when they run,
 * so a late event finds nothing to act on and keeps no dialog alive.
 */
#include "shell/overlays/AlertView.h"

#include <span>

#include "engine/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextGraphic.h"

namespace VNT::Shell {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;

namespace {

// The span only borrows the vector's storage, which the caller keeps alive for the length of this
// call.
std::string Localized(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& args) {
  return args.empty() ? text.GetLocalizedString()
                      : text.GetLocalizedString(std::span<const Engine::FormatArg>(args.data(), args.size()));
}

// A copy of a template part under `parent`, shown (templates wait hidden in the dialog's tree).
template <class T>
std::shared_ptr<T> CopyUnder(const Engine::ComponentRef<T>& part, const Engine::ComponentRef<Engine::RectTransform>& parent) {
  // A missing template part throws, since there is nothing to copy or return. A missing container
  // is not an error here: it is passed on to Instantiate as a null parent.
  T* original = part.get();
  if (!original || !original->GetGameObject())
    throw Engine::InvalidOperationException("The alert template lacks the part " + ::Engine::ShortTypeName<T>() + ".");
  Engine::RectTransform* container = parent.get();
  std::shared_ptr<Engine::GameObject> copy = Engine::Instantiate(*original->GetGameObject(), container ? container->GetGameObject() : nullptr);
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

// The action is taken by value so that the coroutine owns it across the wait. A reference would
// point to the caller's temporary, which is gone by the time the frame ends.
Engine::Routine AtEndOfFrame(std::function<void()> action) {
  co_await Engine::WaitForEndOfFrame();
  action();
}

}  // namespace

IAlertView& AlertView::SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>& args) {
  WriteTitle(Localized(title, args));
  return *this;
}

IAlertView& AlertView::SetTitle(const std::string& title) {
  WriteTitle(title);
  return *this;
}

// Without a dismiss component the call changes nothing, and the chain goes on.
IAlertView& AlertView::SetTapToClose(bool tapToCloseEnabled) {
  if (auto* dismiss = _backgroundDismissComponent.get()) dismiss->SetEnabled(tapToCloseEnabled);
  return *this;
}

// Another name for SetTapToClose: both write the same switch, so the later call of the two wins.
IAlertView& AlertView::SetBackgroundDismissComponent(bool isEnabled) { return SetTapToClose(isEnabled); }

IAlertView& AlertView::AddText(const Engine::LocalizedString& text, float fontSize, const std::vector<Engine::FormatArg>& args) {
  return AddText(Localized(text, args), fontSize);
}

IAlertView& AlertView::AddText(const std::string& text, float fontSize) {
  auto view = CopyUnder(_textTemplate, _contentContainer);
  view->SetText(text);
  view->SetFontSize(fontSize);
  return *this;
}

IAlertView& AlertView::AddImage(std::shared_ptr<Engine::Sprite> sprite) {
  auto view = CopyUnder(_imageTemplate, _contentContainer);
  view->SetSprite(std::move(sprite));
  return *this;
}

// Copies the field template, fills it, then sizes it through a layout element. The order matters
// for the listener: see the text step below.
IAlertView& AlertView::AddInputField(const Engine::LocalizedString& placeholder, const std::string& text,
                                     std::function<void(const std::string&)> onTextChanged, int32_t characterLimit,
                                     int32_t preferredHeight, bool multiline) {
  auto field = CopyUnder(_inputField, _contentContainer);
  // The cast also covers a field without a placeholder, or with one that is not text; the
  // placeholder is then left as the template has it.
  if (auto* label = dynamic_cast<Engine::TextGraphic*>(field->placeholder()))
    label->SetText(placeholder.GetLocalizedString());
  // Set before the listener below is added, so the starting text is not reported to onTextChanged
  // as an edit.
  field->SetText(text);
  field->SetCharacterLimit(characterLimit);
  // An empty function is not subscribed, because calling an empty std::function throws.
  if (onTextChanged)
    field->onValueChanged.Add([onTextChanged = std::move(onTextChanged)](const std::string& value) { onTextChanged(value); });
  Engine::GameObject* object = field->GetGameObject();
  // The template may already carry a layout element; it is reused, and one is added only when none
  // is found.
  auto layout = object->GetComponent<Engine::LayoutElement>();
  if (!layout) layout = object->AddComponent<Engine::LayoutElement>();
  layout->SetPreferredHeight(static_cast<float>(preferredHeight));
  if (multiline) {
    // The search returns the text graphics under the field, so what is typed and any placeholder
    // among them get the same wrapping and corner.
    for (auto& label : object->GetComponentsInChildren<Engine::TextGraphic>(true)) {
      label->SetEnableWordWrapping(true);
      label->SetAlignment(Engine::TextAlignmentOptions::TopLeft);
    }
  }
  return *this;
}

IAlertView& AlertView::AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title, ButtonCompletion completion) {
  return AddButton(color, title.GetLocalizedString(), std::move(completion));
}

// The click listener does not run the completion itself. It starts a coroutine on the view, which
// looks the view up once more at the end of the frame and only then calls the completion.
IAlertView& AlertView::AddButton(AlertViewButtonColor color, const std::string& title, ButtonCompletion completion) {
  auto button = CopyUnder(_buttonTemplate, _buttonContainer);
  // The alert colours carry the button colours' numbers.
  button->SetColor(static_cast<VNT::UI::BaseButton::ButtonColor>(static_cast<int32_t>(color)));
  button->SetTitleEnabled(true);
  button->SetIndicatorEnabled(true);
  button->SetTitle(title);
  auto layout = button->GetGameObject()->AddComponent<Engine::LayoutElement>();
  layout->SetPreferredWidth(kButtonWidth);
  layout->SetPreferredHeight(kButtonHeight);
  // The listener is stored in a button that belongs to this view's own tree, so strong pointers
  // here would let the dialog and its button keep each other alive.
  std::weak_ptr<AlertView> weakView = SharedAs<AlertView>();
  std::weak_ptr<VNT::UI::BaseButton> weakButton = button;
  button->onClick.Add([weakView, weakButton, completion = std::move(completion)] {
    auto view = weakView.lock();
    // A button added with an empty completion stops here: its click does nothing.
    if (!view || view->isNullOrDestroyed() || !completion) return;
    // Run by the view: a dialog removed before the frame ends runs nothing.
    view->StartCoroutine(AtEndOfFrame([weakView, weakButton, completion] {
      // The view was alive at the click but may have been destroyed while the coroutine waited, so
      // the first check is not enough.
      auto alert = weakView.lock();
      if (!alert || alert->isNullOrDestroyed()) return;
      // The button is passed as whatever the weak pointer still yields, so a completion must
      // accept a null button.
      completion(*alert, weakButton.lock());
    }));
  });
  return *this;
}

IAlertView& AlertView::SetHideCloseButton(bool hidden) {
  if (auto* close = _closeButton.get())
    if (auto* object = close->GetGameObject()) object->SetActive(!hidden);
  return *this;
}

// The closing callback runs before the event is raised, so it still sees the dialog in place. The
// completion is not run here: that is left to whoever listens to onDismiss.
void AlertView::Dismiss(std::function<void()> completion) {
  HandleOnComplete();
  onDismiss.Raise(std::move(completion));
}

// Calls a copy, because assigning to onComplete during the call, as SetOnComplete and OnDestroy
// do, would otherwise destroy the function that is still running.
void AlertView::HandleOnComplete() {
  auto complete = onComplete;  // a callback may set another
  if (complete) complete();
}

// Stores the callback and connects the two tap routes to it. Until this is called, this class has
// put no handler on the close button or the background; Dismiss needs no such connection.
void AlertView::SetOnComplete(std::function<void()> completion) {
  onComplete = std::move(completion);
  std::weak_ptr<AlertView> weak = SharedAs<AlertView>();
  // The handler reads onComplete when it runs instead of capturing the completion, so it follows
  // the callback that is current at the tap.
  auto handle = [weak] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnComplete();
  };
  // Replaced, not added again: however often this is called, one tap runs the callback once.
  if (auto* dismiss = _backgroundDismissComponent.get()) dismiss->onRemove = handle;
  if (auto* close = _closeButton.get()) {
    // A token of 0 means no listener was added yet. The old one must go before the new token
    // overwrites it, or it could no longer be removed.
    if (_closeButtonToken != 0) close->onClick.Remove(_closeButtonToken);
    _closeButtonToken = close->onClick.Add(handle);
  }
}

// Both flags of the root group are kept equal; without a group the call does nothing.
void AlertView::SetUserInteractionEnabled(bool isEnabled) {
  if (auto* group = _rootCanvasGroup.get()) {
    group->SetInteractable(isEnabled);
    group->SetBlocksRaycasts(isEnabled);
  }
}

// A null button, or one that is not a BaseButton, fails the cast and is ignored.
void AlertView::SetButtonLoading(bool isLoading, std::shared_ptr<Orvex::UI::UIButton> button) {
  auto gameButton = std::dynamic_pointer_cast<VNT::UI::BaseButton>(button);
  if (!gameButton) return;
  gameButton->SetIndicatorEnabled(true);
  gameButton->ToggleIndicator(isLoading);
}

// The close button's listener may stay, as it holds the view only weakly and checks that it is not
// destroyed before acting.
void AlertView::OnDestroy() {
  DialogView::OnDestroy();
  onComplete = nullptr;
  onDismiss.Clear();
  if (auto* dismiss = _backgroundDismissComponent.get()) dismiss->onRemove = nullptr;
}

}  // namespace VNT::Shell
