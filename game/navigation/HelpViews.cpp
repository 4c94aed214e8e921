/*
 * Fills the help page once its view has loaded. The definition comes out of the route data, and
 * each entry's runtime type picks the template that is copied and then configured with that entry.
 * Unset templates or components are skipped one by one, so the rest of the page still appears.
 * HelpView::Configure only appends: calling it again adds the entries a second time.
 */
#include "game/navigation/HelpViews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"
#include "framework/ui/styling/TextStyleDefinition.h"

namespace VNT::Startup {

namespace {

// A copy of the template's object under `parent`; the copy's view of the template's type.
template <class TView>
std::shared_ptr<TView> CopyUnder(const Engine::ComponentRef<TView>& reference, Engine::GameObject* parent) {
  const TView* original = reference.get();
  // An unset reference and a template without an object both give null, which callers treat as
  // "skip this entry".
  if (!original || !original->GetGameObject()) return nullptr;
  const auto copy = Engine::Instantiate(*original->GetGameObject(), parent);
  return copy ? copy->template GetComponent<TView>() : nullptr;
}

}  // namespace

void HelpTextView::Configure(const HelpDefinition::TextHelpData& data) {
  auto* text = _textView.get();
  if (!text) return;
  // Either definition may be absent; the text view then keeps what its template set for it.
  if (data.colorDefinition) data.colorDefinition->ApplyColor(text);
  if (data.styleDefinition) data.styleDefinition->ApplyStyle(text);
  text->SetText(data.localization.GetLocalizedString());
}

void HelpSeparatorView::Configure(const HelpDefinition::SeparatorHelpData& data) {
  if (auto* image = _imageView.get()) {
    image->SetSprite(data.sprite);
    // Without a sprite the image is transparent, yet the layout element below still takes its
    // height, so the separator acts as a blank gap.
    image->SetColor(data.sprite ? Engine::Color(1, 1, 1, 1) : Engine::Color::clear());
  }
  if (auto* layout = _layoutElement.get()) layout->SetPreferredHeight(data.preferredHeight);
}

void HelpImageView::Configure(const HelpDefinition::ImageHelpData& data) {
  for (const auto& sprite : data.sprites) {
    auto object = Engine::GameObject::Create("HelpImage", GetGameObject());
    Engine::RectTransform::GetOrAdd(*object);
    auto image = object->AddComponent<Orvex::UI::UIImageView>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
  }
  if (auto* layout = _layoutElement.get()) {
    const auto* group = _horizontalLayoutGroup.get();
    // The row's padding is added so that it does not eat into the images: a preferred height of
    // 200 with padding 10 above and 14 below gives 224, and 200 without a group.
    const float padding = group ? static_cast<float>(group->padding().top + group->padding().bottom) : 0.0f;
    layout->SetPreferredHeight(data.preferredHeight + padding);
  }
}

void HelpView::Configure(const std::shared_ptr<HelpDefinition>& helpDefinition) {
  if (!helpDefinition) return;
  auto* scroll = _scrollView.get();
  auto* content = scroll ? scroll->content.get() : nullptr;
  Engine::GameObject* parent = content ? content->GetGameObject() : nullptr;
  for (const auto& entry : helpDefinition->data) {
    if (!entry) continue;
    if (const auto* text = dynamic_cast<const HelpDefinition::TextHelpData*>(entry.get())) {
      if (auto view = CopyUnder(_helpTextViewTemplate, parent)) view->Configure(*text);
    } else if (const auto* separator = dynamic_cast<const HelpDefinition::SeparatorHelpData*>(entry.get())) {
      if (auto view = CopyUnder(_helpSeparatorViewTemplate, parent)) view->Configure(*separator);
    } else if (const auto* image = dynamic_cast<const HelpDefinition::ImageHelpData*>(entry.get())) {
      if (auto view = CopyUnder(_helpImageViewTemplate, parent)) view->Configure(*image);
    }
  }
}

void HelpViewController::ViewDidLoad() {
  ModalViewController::ViewDidLoad();
  const auto& data = context();
  if (!view || !data) return;
  // A missing "definition" comes back as null, on which Configure returns at once.
  view->Configure(Orvex::Core::Extensions::GetValue<std::shared_ptr<HelpDefinition>>(*data, "definition", nullptr));
}

}  // namespace VNT::Startup
