/*
 * Builds the two tactics editors and the formation picker as object trees in code and registers
 * them as prefabs with their links. Each maker creates a screen object, adds the view and its
 * bound parts, fills the view's fields, adds the controller and only then activates the root, so
 * that components wake with those fields set. EditorScreen and FinishEditor hold what both editors
 * share, with Offense and Defense supplying the types, and the makers add the settings and
 * starters of their side between the two. Raw pointers here are borrowed from the tree behind the
 * returned shared pointer.
 */
#include "game/playbook/presentation/editor/TacticsEditorTemplates.h"

#include <initializer_list>
#include <string>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/editor/TacticsEditors.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/playbook/presentation/select/TacticsFormationSelectView.h"
#include "game/playbook/presentation/select/TacticsFormationSelectViewController.h"
#include "game/training/presentation/CellTouches.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Playbook {

using namespace VNT::UI::Templates;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

namespace {

constexpr const char* kTable = "Playbook";
// A preset's formation slots and the starters shown per key position.
constexpr int kSlots = 4, kStarters = 2;
// The picker's cells: as wide as high times this.
constexpr float kFormationCellAspect = 0.75f;

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// The steppers, the slots and the picker's close button use this plain form; the focus slider's
// buttons come from MakeButton, as TacticSliderView takes BaseButton refs.
Orvex::UI::UIButton* TitledButton(const char* name, Engine::GameObject* parent, const char* titleKey) {
  auto* button = With<Orvex::UI::UIButton>(name, parent);
  Label("Title", button->GetGameObject(), Text(titleKey));
  return button;
}

// A localized text written by a binding of `view`: the binding component on a text's event.
template <class TWrapper, class TBinding, class TView>
std::shared_ptr<TBinding> LocalizedBound(const char* name, Engine::GameObject* parent, MadeBindable<TView>& view) {
  // Bound puts the wrapper on the event's object; the text view that shows the result joins them
  // there as the event's target.
  auto* event = Bound<TWrapper, TBinding, Orvex::UI::LocalizeStringEvent>(name, parent, view);
  event->_target = event->GetGameObject()->template AddComponent<Orvex::UI::UITextView>().get();
  // The static cast is right because Bound has just made this wrapper with a TBinding; callers
  // need the exact type to fill in fields such as _values.
  return std::static_pointer_cast<TBinding>(event->GetGameObject()->template GetComponent<TWrapper>()->binding);
}

// One side's binding types.
struct Offense {
  using View = OffenseTacticsView;
  using Controller = OffenseTacticsViewController;
  using Bindable = OffensiveTacticsBindableView;
  using TextWrapper = OffensiveTacticsTextBindingWrapper;
  using LocalizedWrapper = OffensiveTacticsLocalizedTextBindingWrapper;
  using StepperWrapper = OffensiveTacticsStepperBindingWrapper;
  using SliderWrapper = OffensiveTacticsSliderBindingWrapper;
  using Name = OffensiveTacticsNameTextBinding;
  using FocusSlider = OffensiveTacticsFocusSliderBinding;
  using PassFocus = OffensiveTacticsPassFocusTextBinding;
  using RushFocus = OffensiveTacticsRushFocusTextBinding;
};
// Carries the same alias names as Offense, as the templates below are written against them; an
// alias used there has to exist on both sides.
struct Defense {
  using View = DefenseTacticsView;
  using Controller = DefenseTacticsViewController;
  using Bindable = DefensiveTacticsBindableView;
  using TextWrapper = DefensiveTacticsTextBindingWrapper;
  using LocalizedWrapper = DefensiveTacticsLocalizedTextBindingWrapper;
  using StepperWrapper = DefensiveTacticsStepperBindingWrapper;
  using SliderWrapper = DefensiveTacticsSliderBindingWrapper;
  using Name = DefensiveTacticsNameTextBinding;
  using FocusSlider = DefensiveTacticsFocusSliderBinding;
  using PassFocus = DefensiveTacticsPassFocusTextBinding;
  using RushFocus = DefensiveTacticsRushFocusTextBinding;
};

// A setting's row: its title, the stepper the binding sets and its value text, one entry of
// `values` ("<prefix>_<n>") per step.
template <class Side, class TStepper, class TValue>
TacticStepperView* Setting(const char* name, Engine::GameObject* parent, MadeBindable<typename Side::Bindable>& bound, const char* prefix,
                           int steps) {
  auto row = Part(name, parent);
  Label("Title", row.get(), Text((std::string(prefix) + "_Title").c_str()));
  auto* stepper = Bound<typename Side::StepperWrapper, TStepper, TacticStepperView>("Stepper", row.get(), bound);
  stepper->_previousButton = TitledButton("Previous", stepper->GetGameObject(), "Tactics_Previous");
  stepper->_nextButton = TitledButton("Next", stepper->GetGameObject(), "Tactics_Next");
  auto value = LocalizedBound<typename Side::LocalizedWrapper, TValue>("Value", row.get(), bound);
  // Keys count from 1 while the vector counts from 0: with the prefix Tactics_RBRole and 4 steps,
  // Tactics_RBRole_1 to Tactics_RBRole_4 land at indexes 0 to 3. The count covers the texts only
  // and does not set the stepper's range.
  for (int step = 1; step <= steps; ++step) value->_values.push_back(Text((std::string(prefix) + "_" + std::to_string(step)).c_str()));
  return stepper;
}

// The starters of one key position: named cards side by side.
TacticsPlayerLineView* PlayerLine(const char* name, Engine::GameObject* parent) {
  // Fills only the card list. The deep-link buttons, layout elements and layout group stay empty,
  // which TacticsPlayerLineView::Bind allows for by checking each index and ref. With kStarters at
  // 2, a third entry of the line-up has no card and is not shown.
  auto* line = With<TacticsPlayerLineView>(name, parent);
  for (int i = 0; i < kStarters; ++i) line->_bindableView.emplace_back(MakeNamedPlayerCard("Card", line->GetGameObject()));
  return line;
}

// A formation's texts: its title and overall rating.
FormationBindableView* FormationTexts(const char* name, Engine::GameObject* parent) {
  // Shared by the editor's slots, the picker's preview and its cells, so a change here shows in
  // all three.
  auto* bound = Bindable<FormationBindableView>(name, parent);
  LocalizedBound<FormationLocalizedTextBindingWrapper, FormationTitleLocalizedTextBinding>("Title", bound->GetGameObject(), *bound);
  BoundText<FormationTextBindingWrapper, FormationOverallTextBinding>("Overall", bound->GetGameObject(), *bound);
  return bound;
}

// The parts both editors share: back, name, the four slots, the focus slider with its shares.
template <class Side>
std::shared_ptr<Engine::GameObject> EditorScreen(const char* key, const char* titleKey, typename Side::View*& madeView,
                                                 MadeBindable<typename Side::Bindable>*& madeBound, TacticSliderView*& slider) {
  // The three reference parameters hand the caller raw pointers into the tree, to be used only
  // while the returned object is held.
  auto object = MakeScreenObject(key);
  auto* root = object.get();
  auto view = root->template AddComponent<typename Side::View>();
  madeView = view.get();
  LocalizedText("Title", root, kTable, titleKey);
  // Name, settings and focus are all bound through this one bindable, so a single view model given
  // to it fills them together.
  auto* bound = Bindable<typename Side::Bindable>("Tactics", root);
  madeBound = bound;
  view->_bindableView = bound;
  BoundText<typename Side::TextWrapper, typename Side::Name>("Name", bound->GetGameObject(), *bound);
  auto slots = Part("Formations", root);
  for (int i = 0; i < kSlots; ++i) {
    auto* slot = With<TacticsFormationView>("Slot", slots.get());
    // A slot carries two canvas groups, one on the formation's texts and one on the Empty part, so
    // the view can show either.
    slot->_bindableView = FormationTexts("Formation", slot->GetGameObject());
    slot->_activeCanvasGroup = slot->_bindableView->GetGameObject()->template AddComponent<Engine::CanvasGroup>().get();
    auto empty = Part("Empty", slot->GetGameObject());
    Label("Text", empty.get(), Text("Tactics_Formation_Empty"));
    slot->_emptyCanvasGroup = empty->template AddComponent<Engine::CanvasGroup>().get();
    // The button is a child of the slot itself, outside both groups, so hiding either of them
    // leaves it alone.
    slot->_selectFormationButton = TitledButton("Choose", slot->GetGameObject(), "Tactics_Formation_Choose");
    slot->_appearAnimation = FadeInSequence(slot->GetGameObject(), "Appear", {slot->_activeCanvasGroup.get()}, 0.2f);
    view->_formationViews.emplace_back(slot);
  }
  // The focus: the slider between its two buttons (beside it, not inside, so each takes its own
  // touch), the pass and rush shares it sets.
  auto focus = Part("Focus", bound->GetGameObject());
  Label("Title", focus.get(), Text("Tactics_Focus_Title"));
  auto* deduct = MakeButton("Less", focus.get());
  Label("Title", deduct->_contentCanvasGroup->GetGameObject(), Text("Tactics_Previous"));
  slider = Bound<typename Side::SliderWrapper, typename Side::FocusSlider, TacticSliderView>("Slider", focus.get(), *bound);
  // With a range of 0 to 100, a press of a side button, a step of 1, moves the focus by one
  // hundredth of the range.
  slider->SetMinValue(0);
  slider->SetMaxValue(100);
  auto* add = MakeButton("More", focus.get());
  Label("Title", add->_contentCanvasGroup->GetGameObject(), Text("Tactics_Next"));
  // TacticSliderView::Awake subscribes to the buttons it finds in these fields, so they have to be
  // set before FinishEditor activates the screen; set later, presses would do nothing.
  slider->_leftButton = deduct;
  slider->_rightButton = add;
  BoundText<typename Side::TextWrapper, typename Side::PassFocus>("Pass", focus.get(), *bound);
  BoundText<typename Side::TextWrapper, typename Side::RushFocus>("Rush", focus.get(), *bound);
  return object;
}

template <class Side>
void FinishEditor(Engine::GameObject& root, typename Side::View& view) {
  auto controller = root.template AddComponent<typename Side::Controller>();
  controller->view = view.template SharedAs<typename Side::View>();
  // The back key closes it, as its definition in the editor says; closing saves the preset.
  controller->respondsToBackButton = true;
  MakeTouchable(root);
  root.SetActive(true);
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeOffenseTacticsTemplate() {
  using S = Offense;
  S::View* view = nullptr;
  MadeBindable<S::Bindable>* bound = nullptr;
  TacticSliderView* slider = nullptr;
  auto object = EditorScreen<S>(kOffenseTacticsTemplate, "Tactics_Offense_Title", view, bound, slider);
  // Set here rather than in EditorScreen because the field is named differently on the defense
  // view.
  view->_offensiveFocusSlider = slider;
  auto* settings = Part("Settings", bound->GetGameObject()).get();
  // Each Setting call below makes one row and returns its stepper for the view's field; the last
  // argument is the number of value texts, keyed from _1 up.
  view->_passingPreferenceStepper = Setting<S, OffensiveTacticsPassingPreferenceStepperBinding, OffensiveTacticsPassingPreferenceLocalizedTextBinding>(
      "PassingPreference", settings, *bound, "Tactics_PassingPreference", 4);
  view->_runningFocusStepper = Setting<S, OffensiveTacticsRunningFocusStepperBinding, OffensiveTacticsRunningFocusLocalizedTextBinding>(
      "RunningFocus", settings, *bound, "Tactics_RunningFocus", 4);
  view->_rbRoleStepper = Setting<S, OffensiveTacticsRBRoleStepperBinding, OffensiveTacticsRBRoleLocalizedTextBinding>("RBRole", settings, *bound,
                                                                                                                     "Tactics_RBRole", 4);
  view->_teRoleStepper = Setting<S, OffensiveTacticsTERoleStepperBinding, OffensiveTacticsTERoleLocalizedTextBinding>("TERole", settings, *bound,
                                                                                                                     "Tactics_TERole", 3);
  // This field is filled by the QBStyle binding and its texts, although its name speaks of tuck
  // and run.
  view->_qbTuckAndRunOccurrenceStepper = Setting<S, OffensiveTacticsQBStyleStepperBinding, OffensiveTacticsQBStyleLocalizedTextBinding>(
      "QBStyle", settings, *bound, "Tactics_QBStyle", 3);
  view->_screensOccurrenceStepper = Setting<S, OffensiveTacticsScreenOccurrenceStepperBinding, OffensiveTacticsScreenOccurrenceLocalizedTextBinding>(
      "Screens", settings, *bound, "Tactics_Screens", 3);
  view->_attitudeStepper = Setting<S, OffensiveTacticsAttitudeStepperBinding, OffensiveTacticsAttitudeLocalizedTextBinding>(
      "Attitude", settings, *bound, "Tactics_Attitude", 5);
  view->_fourthAndShortStepper = Setting<S, OffensiveTacticsFourthAndShortStepperBinding, OffensiveTacticsFourthAndShortLocalizedTextBinding>(
      "FourthAndShort", settings, *bound, "Tactics_FourthAndShort", 3);
  // The starters hang under the root rather than the bound object; the view reaches them through
  // the three line fields, not through a binding.
  auto* starters = Part("Starters", object.get()).get();
  view->_qbPlayerLineView = PlayerLine("QB", starters);
  view->_rbPlayerLineView = PlayerLine("RB", starters);
  view->_tePlayerLineView = PlayerLine("TE", starters);
  FinishEditor<S>(*object, *view);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeDefenseTacticsTemplate() {
  using S = Defense;
  // The same steps as the offense maker, with five settings in place of eight; a part common to
  // both belongs in EditorScreen, not here.
  S::View* view = nullptr;
  MadeBindable<S::Bindable>* bound = nullptr;
  TacticSliderView* slider = nullptr;
  auto object = EditorScreen<S>(kDefenseTacticsTemplate, "Tactics_Defense_Title", view, bound, slider);
  view->_focusSlider = slider;
  auto* settings = Part("Settings", bound->GetGameObject()).get();
  view->_primaryCoverageStepper = Setting<S, DefensiveTacticsPrimaryCoverageStepperBinding, DefensiveTacticsPrimaryCoverageLocalizedTextBinding>(
      "PrimaryCoverage", settings, *bound, "Tactics_PrimaryCoverage", 3);
  view->_defensiveLineRoleStepper =
      Setting<S, DefensiveTacticsDefensiveLineRoleStepperBinding, DefensiveTacticsDefensiveLineRoleLocalizedTextBinding>(
          "DefensiveLineRole", settings, *bound, "Tactics_DefensiveLineRole", 3);
  view->_lbRoleStepper = Setting<S, DefensiveTacticsLBRoleStepperBinding, DefensiveTacticsLBRoleLocalizedTextBinding>("LBRole", settings, *bound,
                                                                                                                     "Tactics_LBRole", 3);
  view->_blitzingOccurrenceStepper =
      Setting<S, DefensiveTacticsBlitzingOccurrenceStepperBinding, DefensiveTacticsBlitzingOccurrenceLocalizedTextBinding>(
          "Blitzing", settings, *bound, "Tactics_Blitzing", 3);
  view->_defensiveAttitudeStepper = Setting<S, DefensiveTacticsAttitudeStepperBinding, DefensiveTacticsAttitudeLocalizedTextBinding>(
      "Attitude", settings, *bound, "Tactics_Attitude", 5);
  auto* starters = Part("Starters", object.get()).get();
  // In spite of their names these three fields hold whole player lines, not single bindable views.
  view->_lbBindableView = PlayerLine("LB", starters);
  view->_deBindableView = PlayerLine("DE", starters);
  view->_dtBindableView = PlayerLine("DT", starters);
  FinishEditor<S>(*object, *view);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFormationSelectTemplate() {
  auto object = MakeScreenObject(kFormationSelectTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<TacticsFormationSelectView>();
  LocalizedText("Title", root, kTable, "Tactics_Formation_Select_Title");
  view->_formationPreviewInformationBindableView = FormationTexts("Preview", root);
  view->closeButton = TitledButton("Close", root, "Tactics_Formation_Select_Close");
  auto scrollObject = Part("Formations", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<TacticsFormationSelectCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->collectionView = list.get();
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(view->closeButton->GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(scrollObject.get()), 0.1f, 0.5f);
  scrollObject->AddComponent<Engine::Graphic>();
  // x is 0 in both anchors and y runs from 0 to 1, so the content keeps its parent's height and
  // hangs on the left edge; the pivot at x 0 lets it grow to the right as it gets wider.
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});

  auto templates = Part("Templates", root);
  // The inactive parent keeps the model cell from showing or waking on its own when the root is
  // activated.
  templates->SetActive(false);
  auto cellObject = Part("Formation", templates.get());
  auto cell = cellObject->AddComponent<TacticsFormationSelectCollectionViewCell>();
  cellObject->AddComponent<Engine::Graphic>();
  cell->_formationBindableView = FormationTexts("Formation", cellObject.get());
  // The mark has a canvas group of its own, so it can be switched without touching the formation's
  // texts.
  cell->_selectedCanvasGroup = LocalizedText("Selected", cellObject.get(), kTable, "Tactics_Formation_Selected")
                                   ->GetGameObject()
                                   ->AddComponent<Engine::CanvasGroup>()
                                   .get();
  Training::CellTakesTouches(*cellObject);
  // Registered once its parts are wired, as the list makes its cells from this one.
  list->Register<TacticsFormationSelectCollectionViewCell>(cell, 6);

  auto controller = root->AddComponent<TacticsFormationSelectViewController>();
  controller->view = view;
  // The link made in RegisterTacticsEditorScreens names the same mode; change the two together.
  controller->presentationMode = Mode::OverCurrentContext;
  root->SetActive(true);
  // The layout goes in once the list woke, so its first reload waits for the cell pools.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
  layout->itemSpacing = 20;
  // A cell 400 high comes out 300 wide.
  layout->desiredAspectRatio = kFormationCellAspect;
  list->SetLayoutEngine(layout);
  return object;
}

// Has to run before any of the three screens is opened, as it supplies the view types, the prefabs
// and the links they are found by.
void RegisterTacticsEditorScreens() {
  using Orvex::Presentation::ViewTypeRegistry::Register;
  Register<OffenseTacticsView, IOffenseTacticsView>();
  Register<DefenseTacticsView, IDefenseTacticsView>();
  Register<TacticsFormationSelectView, ITacticsFormationSelectView>();
  // The list is deduced from its elements, so all three pairs must have the same type: a further
  // maker needs the same signature. The capture copies the function pointer, so the stored lambda
  // does not depend on the loop variable, and the maker is handed over uncalled.
  for (const auto& [key, maker] : {std::pair{kOffenseTacticsTemplate, &MakeOffenseTacticsTemplate},
                                   std::pair{kDefenseTacticsTemplate, &MakeDefenseTacticsTemplate},
                                   std::pair{kFormationSelectTemplate, &MakeFormationSelectTemplate}})
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [make = maker] { return make(); });
  // The editors leave the mode to MakeLink's default; the picker names its own.
  AddMainLink(MakeLink(kOffenseTacticsTemplate, "vnt://offensetactics", Engine::TypeOf<OffenseTacticsView>()));
  AddMainLink(MakeLink(kDefenseTacticsTemplate, "vnt://defensetactics", Engine::TypeOf<DefenseTacticsView>()));
  AddMainLink(MakeLink(kFormationSelectTemplate, "vnt://tacticsformationselect", Engine::TypeOf<TacticsFormationSelectView>(),
                       Mode::OverCurrentContext));
}

}  // namespace VNT::Playbook
