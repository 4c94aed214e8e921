#pragma once
// The parts every player filter's property screens are made of, the collection's and the market's
// alike: each caller brings its own texts.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <type_traits>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/slider/UIRangeSlider.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/filters/PlayerFilterBindings.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace Orvex::UI {
class BaseTabBarButton;
}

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

// A sub-rating screen's tab per sub-rating, each titled by `tabText` with its name and abbreviation
// for the filter's one position.
void SubRatingTabs(PlayerFilterRangedRatingSubView& view, const Engine::LocalizedString& tabText);

// A vertical list of `TList` under `parent`, scrolled in its own rect, with its empty-state text and
// the cell templates (inactive) under "CellTemplates".
template <class TList>
std::shared_ptr<TList> ScrolledList(const char* name, Engine::GameObject* parent, const Engine::LocalizedString& emptyText,
                                    std::shared_ptr<Engine::GameObject>& templates) {
  using namespace VNT::UI::Templates;
  auto object = Part(name, parent);
  auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", object.get()));
  TopDown(*content);
  scroll->content = content;
  auto list = object->template AddComponent<TList>();
  list->scrollView = scroll.get();
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  // The empty state's text: hidden (by its colour, as the list fades it) until the list is empty.
  auto* empty = Label("Empty", object.get(), emptyText);
  auto color = empty->color();
  color.a = 0;
  empty->SetColor(color);
  list->_statusTextView = empty;
  templates = Part("CellTemplates", object.get());
  templates->SetActive(false);
  return list;
}

// `ScrolledList` in rows of `perRow` cells, `aspect` high to wide.
template <class TList>
std::shared_ptr<TList> ChoiceList(const char* name, Engine::GameObject* parent, const Engine::LocalizedString& emptyText, int perRow,
                                  float aspect, std::shared_ptr<Engine::GameObject>& templates) {
  auto list = ScrolledList<TList>(name, parent, emptyText, templates);
  auto rows = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  rows->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  rows->desiredElementsPerRow = perRow;
  rows->desiredAspectRatio = aspect;
  list->SetLayoutEngine(rows);
  return list;
}

// A tab bar's button under `parent`, its title written by its localized-string event.
Orvex::UI::BaseTabBarButton* TitledTabButton(const char* name, Engine::GameObject* parent);

// After MakeTouchable (which stretched every part): the controls in the top band, the list below
// running down from its top, each cell template taking the touches on the rect the list lays out.
template <class TList>
void ListBelowControls(Engine::GameObject* controls, TList& list, Engine::GameObject& templates, float split) {
  using namespace VNT::UI::Templates;
  Band(*Engine::RectTransform::Of(controls), split, 1);
  Band(*Engine::RectTransform::Of(list.GetGameObject()), 0, split - 0.05f);
  if (auto* content = list.scrollView->content.get()) TopDown(*content);
  for (const auto& cell : templates.Children()) TakeTouches(*cell);
}

// The rarity screen's parts under its controls and screen: select-all (`allText`), the rarities
// the remote variable offers one a row (`noneText` when none), each row its rarity's card and name;
// the screen made touchable.
void RarityChoices(PlayerFilterRarityView& view, Engine::GameObject* controls, const Engine::LocalizedString& allText,
                   const Engine::LocalizedString& noneText);
// The city screen's cities, three to a row, each its logo and name (`anyText` when none); the
// screen made touchable.
void CityChoices(PlayerFilterCityView& view, Engine::GameObject* controls, const Engine::LocalizedString& anyText);

// A tile of a grid under `grid`: its view and controller, its button "Open" (which follows `link`)
// with its title, and its content group.
template <class TController, class TView>
std::pair<TController*, TView*> TileParts(const char* name, Engine::GameObject* grid, const Engine::LocalizedString& title,
                                          std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  using namespace VNT::UI::Templates;
  auto object = Part(name, grid);
  object->AddComponent<Engine::CanvasGroup>();
  auto view = object->template AddComponent<TView>();
  auto controller = object->template AddComponent<TController>();
  controller->view = view;
  auto open = Part("Open", object.get());
  controller->_button = open->AddComponent<Orvex::UI::UIButton>().get();
  controller->_deepLinkDefinition = std::move(link);
  Label("Title", open.get(), title);
  view->_contentCanvasGroup = Part("Content", open.get())->AddComponent<Engine::CanvasGroup>().get();
  return {controller.get(), view.get()};
}

// A text under `shown` written by a `TBinding` whenever the filter binds; answers the binding, whose
// texts the caller sets.
template <class TWrapper, class TBinding>
std::shared_ptr<TBinding> FilterText(const char* name, VNT::UI::Templates::MadeBindable<UI::PlayerFilterBindableView>& shown) {
  auto object = VNT::UI::Templates::Part(name, shown.GetGameObject());
  auto wrapper = object->template AddComponent<TWrapper>();
  if constexpr (std::is_same_v<TWrapper, PlayerFilterLocalizedTextBindingWrapper>)
    wrapper->component = object->template AddComponent<Orvex::UI::LocalizeStringEvent>();
  else
    wrapper->component = object->template AddComponent<Orvex::UI::UITextView>();
  auto binding = std::make_shared<TBinding>();
  wrapper->binding = binding;
  shown._bindings.push_back(wrapper);
  return binding;
}

// A tile of a filter grid: its button opens the property's screen with the grid's filter; the
// status text says what the filter holds of it (`anyText` while unset, `setText` with the
// property's arguments); `TLocked` shows the unavailable overlay while the filter locks the
// property (a player chosen by name locks the others), and the tile's button then takes no tap.
template <class TTileView, class TStatus, class TLocked>
std::pair<TTileView*, TStatus*> FilterTile(const char* name, Engine::GameObject* grid, const Engine::LocalizedString& title,
                                           const Engine::LocalizedString& anyText, const Engine::LocalizedString& setText,
                                           std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  using namespace VNT::UI::Templates;
  auto [controller, tileView] = TileParts<PlayerFilterTileViewController, TTileView>(name, grid, title, std::move(link));
  auto* shown = Bindable<UI::PlayerFilterBindableView>("Filter", tileView->_contentCanvasGroup->GetGameObject());
  auto status = FilterText<PlayerFilterTextBindingWrapper, TStatus>("Status", *shown);
  status->_anyFilterLocalizedString = anyText;
  status->_filterLocalizedString = setText;
  // The name tile has none: a chosen player locks the others, never the name.
  if constexpr (!std::is_void_v<TLocked>) {
    std::shared_ptr<Engine::GameObject> locked = Part("Locked", shown->GetGameObject());
    auto lockedGroup = locked->AddComponent<Engine::CanvasGroup>();
    lockedGroup->SetAlpha(0);
    auto layer = locked->template AddComponent<PlayerFilterCanvasGroupWrapper>();
    layer->component = lockedGroup;
    layer->binding = std::make_shared<TLocked>();
    shown->_bindings.push_back(layer);
    auto overlay = locked->template AddComponent<Orvex::Presentation::TileUnavailableOverlayView>();
    overlay->_unavailableCanvasGroup = lockedGroup.get();
    tileView->unavailableOverlayView = overlay.get();
  }
  tileView->_playerFilterBindableView = shown;
  return {tileView, status.get()};
}

// The sub-rating tile's locked overlay names why: a player chosen by name (`playerChosenText`) or
// not exactly one position (`onePositionText`, also its text until the filter binds).
void SubRatingLockReason(PlayerFilterSubRatingTileView& tile, const Engine::LocalizedString& onePositionText,
                         const Engine::LocalizedString& playerChosenText);

}  // namespace VNT::Players
