/*
 * Configure hands each optional string to its localize component, shows or hides that object, then
 * measures the title; Awake only measures.
 */
#include "framework/ui/context/ContextTitleView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Orvex::UI {

namespace {
void Apply(LocalizeStringEvent* target, const std::optional<Engine::LocalizedString>& value) {
  if (!target) return;
  auto* object = target->GetGameObject();
  if (value) {
    // Set before activation, so the object does not appear with its previous text.
    target->SetStringReference(*value);
    if (object) object->SetActive(true);
  } else if (object) {
    object->SetActive(false);
  }
}
}  // namespace

void ContextTitleView::Awake() {
  UIComponent::Awake();
  if (Engine::Application::isPlaying()) ConfigurePreferredWidth();
}

void ContextTitleView::Configure(std::optional<Engine::LocalizedString> titleLocalization,
                                 std::optional<Engine::LocalizedString> subTitleLocalization) {
  Apply(_titleLocalizeStringEvent.get(), titleLocalization);
  Apply(_subTitleLocalizeStringEvent.get(), subTitleLocalization);
  ConfigurePreferredWidth();
}

void ContextTitleView::ConfigurePreferredWidth() {
  auto* title = _titleLocalizeStringEvent.get();
  // An empty title reference leaves the layout element's minimum width as it was.
  if (!title || title->StringReference().IsEmpty()) return;
  // The text is written directly before measuring, so the width does not depend on the localize
  // component having a target or being enabled already.
  auto* text = _titleTextView.get();
  auto* element = _titleLayoutElement.get();
  if (!text || !element) return;
  // Measured on the text the title shows: the current localized string.
  text->SetText(title->StringReference().GetLocalizedString());
  element->SetMinWidth(text->preferredWidth());
}

}  // namespace Orvex::UI
