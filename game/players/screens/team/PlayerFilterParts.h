#pragma once
// The parts every player filter's property screens are made of, the collection's and the market's
// alike: each caller brings its own texts.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/slider/UIRangeSlider.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

// A property screen over the grid: its title, apply (writes the edit and closes) and clear
// (empties the property and stays) in its controls.
template <class TView>
struct FilterScreenParts {
  std::shared_ptr<Engine::GameObject> screen;
  TView* view;
  Engine::GameObject* controls;
};

template <class TView, class TController>
FilterScreenParts<TView> FilterScreen(const char* key, const Engine::LocalizedString& title, const Engine::LocalizedString& apply,
                                      const Engine::LocalizedString& clear, bool respondsToBackButton) {
  using namespace VNT::UI::Templates;
  auto screen = MakeScreenObject(key);
  auto* root = screen.get();
  auto view = root->AddComponent<TView>();
  auto controls = Part("Controls", root);
  Label("Title", controls.get(), title);
  auto* applyButton = MakeButton("Apply", controls.get());
  Label("Title", applyButton->_contentCanvasGroup->GetGameObject(), apply);
  view->applyButton = applyButton;
  auto* clearButton = MakeButton("Clear", controls.get());
  Label("Title", clearButton->_contentCanvasGroup->GetGameObject(), clear);
  view->clearButton = clearButton;
  auto controller = root->AddComponent<TController>();
  controller->view = view;
  controller->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
  controller->respondsToBackButton = respondsToBackButton;
  // Short appear and disappear timelines of our own, as the editor's screens have theirs.
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  return {screen, view.get(), controls.get()};
}

// A ranged screen's slider over [low, high] in whole steps, its two value texts and a preset
// button per range, each titled by `presetText` ("{0} to {1}") with the view's value texts.
template <class TView>
void RangedParts(TView& view, float low, float high, std::initializer_list<std::pair<float, float>> presets,
                 const Engine::LocalizedString& presetText) {
  using namespace VNT::UI::Templates;
  Engine::GameObject* root = view.GetGameObject();
  auto* slider = With<Orvex::View::Elements::UIRangeSlider>("Slider", root);
  slider->SetWholeNumbers(true);
  slider->SetMinValue(low);
  slider->SetMaxValue(high);
  slider->SetValueWithoutNotify(low, high);
  view.slider = slider;
  view._minValueTextView = With<Orvex::UI::UITextView>("Lowest", root);
  view._maxValueTextView = With<Orvex::UI::UITextView>("Highest", root);
  auto row = Part("Presets", root);
  int index = 0;
  for (const auto& [from, to] : presets) {
    auto object = Part(("Preset" + std::to_string(++index)).c_str(), row.get());
    auto button = object->AddComponent<PlayerFilterRangeButton>();
    button->canvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
    button->_rangeTextView = With<Orvex::UI::UITextView>("Range", object.get());
    button->_rangeTemplateLocalizedString = presetText;
    view._buttons.emplace_back(button.get());
    view._minValues.push_back(from);
    view._maxValues.push_back(to);
  }
}

// The three sub-ratings' titles by position (an entry the data set lacks stays none).
std::vector<std::shared_ptr<PlayerLocalizedRatingTitleCollection>> RatingTitles();

}  // namespace VNT::Players
