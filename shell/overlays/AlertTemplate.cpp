/*
 * Builds the alert dialog's object tree in code and registers it as a prefab under kAlertTemplate.
 * MakeAlertTemplate hangs the parts under one screen object, stores them in AlertView's fields and
 * the view in AlertViewController, then lays out the title, content and buttons in bands. The
 * object is activated last, so code that runs on activation finds those fields set.
 */
#include "shell/overlays/AlertTemplate.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/presentation/dismiss/BackgroundDismissComponent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/overlays/AlertView.h"
#include "shell/overlays/AlertViewController.h"

namespace VNT::Shell {

using namespace VNT::UI::Templates;

namespace {

// The bands of the dialog, as fractions of the screen's height from the bottom: the title and
// content above the button row.
constexpr float kButtonsBottom = 0.3f, kButtonsTop = 0.45f, kContentTop = 0.8f;

// With zero offsets the rectangle fills its anchors exactly and follows the parent's size. In a
// parent 500 wide and 1000 high, the button band from 0.3 to 0.45 spans 50 to 450 across and 300
// to 450 upwards.
void Band(Engine::GameObject& object, float bottom, float top) {
  auto& rect = Engine::RectTransform::GetOrAdd(object);
  rect.SetAnchorMin({0.1f, bottom});
  rect.SetAnchorMax({0.9f, top});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeAlertTemplate() {
  auto object = MakeScreenObject(kAlertTemplate);
  auto screen = object->AddComponent<AlertViewController>();
  screen->SupplyRoot(object->GetComponent<Engine::Canvas>(), object->GetComponent<Engine::CanvasGroup>());
  auto view = object->AddComponent<AlertView>();
  // DialogTransitionAnimator looks for this pointer; left null, the dialog would come and go
  // without animation.
  screen->view = view;
  view->_rootCanvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  auto background = Part("Background", object.get());
  view->_backgroundCanvasGroup = background->AddComponent<Engine::CanvasGroup>().get();
  view->_backgroundDismissComponent = background->AddComponent<Orvex::UI::BackgroundDismissComponent>().get();
  auto title = Part("Title", object.get());
  view->_titleTextViews.emplace_back(title->AddComponent<Orvex::UI::UITextView>().get());
  auto content = Part("Content", object.get());
  view->_contentContainer = Engine::RectTransform::Of(content.get());
  auto buttons = Part("Buttons", object.get());
  view->_buttonContainer = Engine::RectTransform::Of(buttons.get());
  view->_closeButton = With<Orvex::UI::UIButton>("Close", object.get());

  auto templates = Part("Templates", object.get());
  // The inactive holder keeps the text, image, button and input samples off the screen even after
  // the root is activated; to show, one has to be moved or copied out.
  templates->SetActive(false);
  view->_textTemplate = With<Orvex::UI::UITextView>("Text", templates.get());
  view->_imageTemplate = With<Orvex::UI::UIImageView>("Image", templates.get());
  view->_buttonTemplate = MakeTitledButton("Button", templates.get());
  auto fieldObject = Part("Input", templates.get());
  auto field = fieldObject->AddComponent<Engine::InputField>();
  field->SetTextComponent(With<Orvex::UI::UITextView>("Text", fieldObject.get()));
  field->SetPlaceholder(With<Orvex::UI::UITextView>("Placeholder", fieldObject.get()));
  view->_inputField = field.get();

  MakeTouchable(*object);
  // The close button keeps the band it was given; the title and content fill the upper part and
  // the buttons share their row side by side.
  Band(*title, kContentTop, 0.95f);
  // Neighbouring bands share a constant, so changing one edge moves both and leaves no gap or
  // overlap.
  Band(*content, kButtonsTop, kContentTop);
  Band(*buttons, kButtonsBottom, kButtonsTop);
  content->AddComponent<Engine::VerticalLayoutGroup>();
  auto row = buttons->AddComponent<Engine::HorizontalLayoutGroup>();
  // The group sizes the buttons itself and shares out spare width, so a single button fills the
  // row and two fill it between them.
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  object->SetActive(true);
  return object;
}

// Registers a factory, so no tree is built in this call.
void RegisterAlertTemplate() {
  RegisterAlertViewType();
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kAlertTemplate, [] { return MakeAlertTemplate(); });
}

}  // namespace VNT::Shell
