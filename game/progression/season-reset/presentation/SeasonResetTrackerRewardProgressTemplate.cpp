/*
 * Builds the object tree of the tracker reward screen in code and registers it for navigation. The
 * builder adds a view to a root, hangs the bar, the level strip, the fading background and the
 * pointer under it, and stores references to them in the view. Bar and strip are linked because
 * the bar's sections follow the strip's cell widths, and strip and pointer share one scroll view.
 * The order matters: references, registered cells and touch settings come first, then the root is
 * activated, and the strip's layout engine comes last. The registration function ties the view
 * type, the link and the builder together.
 */
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressTemplate.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/season-reset/presentation/SeasonResetTemplateParts.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressScreen.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::SeasonReset {

using namespace VNT::UI::Templates;

namespace {

// The localisation table for the title and the level cells' header, footer and value strings; the
// entry names below are looked up in it.
constexpr const char* kTable = "SeasonResetTracker";

// Gets the binding back from a text made with BoundText, so its strings can be filled in. The cast
// is static, so TBinding has to be the very binding type given to BoundText for that text; a
// different one compiles but is undefined behaviour.
template <class TBinding>
std::shared_ptr<TBinding> BindingOf(Orvex::UI::UITextView* text) {
  // The wrapper is sought on the text's own object, not on a parent or child, and its result is
  // used without a null test.
  auto wrapper = text->GetGameObject()->GetComponent<SeasonResetRewardTextBindingWrapper>();
  return std::static_pointer_cast<TBinding>(wrapper->binding);
}

// A level cell: its number, the footer by the level's state, the value against the level and the
// first reward's name, in a content part that scales.
template <class TCell>
std::shared_ptr<TCell> LevelCell(const char* name, Engine::GameObject* templates) {
  auto object = Part(name, templates);
  auto cell = object->template AddComponent<TCell>();
  cell->_styleBootstrap = object->template AddComponent<Orvex::UI::StyleBootstrap>().get();
  auto content = Part("Content", object.get());
  cell->_contentRectTransform = &Engine::RectTransform::GetOrAdd(*content);
  auto* level = Bindable<SeasonResetRewardBindableView>("Level", content.get());
  auto* header = BoundText<SeasonResetRewardTextBindingWrapper, SeasonResetRewardProgressCellHeaderTitleTextBinding>(
      "Header", level->GetGameObject(), *level);
  BindingOf<SeasonResetRewardProgressCellHeaderTitleTextBinding>(header)->_localizedString =
      Engine::LocalizedString(kTable, "RewardProgress_Level");
  auto* footer = BoundText<SeasonResetRewardTextBindingWrapper, SeasonResetRewardProgressCellFooterTitleTextBinding>(
      "Footer", level->GetGameObject(), *level);
  auto footerBinding = BindingOf<SeasonResetRewardProgressCellFooterTitleTextBinding>(footer);
  // Each of the four strings is formatted with the level's maximum. Current and next are tested
  // before unlocked, so a level that is both current and unlocked shows the current text.
  footerBinding->_previousLocalizedString = Engine::LocalizedString(kTable, "RewardProgress_Reached");
  footerBinding->_currentLocalizedString = Engine::LocalizedString(kTable, "RewardProgress_Current");
  footerBinding->_nextLocalizedString = Engine::LocalizedString(kTable, "RewardProgress_Next");
  footerBinding->_futureLocalizedString = Engine::LocalizedString(kTable, "RewardProgress_Future");
  auto* value =
      BoundText<SeasonResetRewardTextBindingWrapper, SeasonResetRewardProgressValueTextBinding>("Value", level->GetGameObject(), *level);
  // This string receives a ready pair such as "3.0/5.0", not two separate numbers.
  BindingOf<SeasonResetRewardProgressValueTextBinding>(value)->_progressLocalizedString =
      Engine::LocalizedString(kTable, "RewardProgress_Value");
  cell->_bindableView = level;
  // The reward has its own bindable view beside the level's, as it is bound to a reward model and
  // not to the level model.
  auto* reward = Bindable<Orvex::Content::RewardBindableView>("Reward", content.get());
  auto* rewardName = Bound<Orvex::Content::RewardLocalizedTextBindingWrapper, Orvex::Content::RewardNameLocalizedTextBinding,
                           Orvex::UI::LocalizeStringEvent>("Name", reward->GetGameObject(), *reward);
  // The bound component is the localising event, which displays nothing itself, so a text view is
  // added to the same object as the target of its string.
  rewardName->_target = rewardName->GetGameObject()->template AddComponent<Orvex::UI::UITextView>().get();
  cell->_rewardBindableView = reward;
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeSeasonResetTrackerRewardProgressTemplate() {
  auto screen = MakeScreenObject(kSeasonResetTrackerRewardProgressTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<SeasonResetTrackerRewardProgressView>();
  auto* title = LocalizedText("Title", root, kTable, "RewardProgress_Title");
  auto* close = MakeButton("Close", root);

  // The bar: the tracker's name, the slider and the markers made from their hidden template.
  auto barObject = Part("Bar", root);
  view->_seasonResetTrackerRewardProgressBarCanvasGroup = barObject->AddComponent<Engine::CanvasGroup>().get();
  auto bar = barObject->AddComponent<SeasonResetTrackerRewardProgressBarView>();
  auto* tracker = Bindable<SeasonResetTrackerBindableView>("Tracker", barObject.get());
  BoundText<SeasonResetTrackerTextBindingWrapper, SeasonResetTrackerTitleTextBinding>("Title", tracker->GetGameObject(), *tracker);
  bar->_seasonResetTrackerBindableView = tracker;
  bar->_progressBar = With<Orvex::UI::UISlider>("Progress", barObject.get());
  auto markers = Part("Markers", barObject.get());
  bar->_rankContainerParentRectTransform = &Engine::RectTransform::GetOrAdd(*markers);
  auto markerTemplates = Part("MarkerTemplate", barObject.get());
  // The holder is made inactive, not the marker in it, so a copy placed under the markers part is
  // not hidden along with its template.
  markerTemplates->SetActive(false);
  auto* marker = Bindable<SeasonResetRewardBindableView>("Marker", markerTemplates.get());
  // A marker made here shows the level number only; no sprite or scale binding is attached to it.
  BoundText<SeasonResetRewardTextBindingWrapper, SeasonResetRewardLevelTextBinding>("Level", marker->GetGameObject(), *marker);
  bar->_rankImageViewTemplateReference = marker;
  view->_seasonResetTrackerRewardProgressBarView = bar.get();

  // The strip of levels.
  auto [stripObject, scroll, content] = MakeScrolledPart("Levels", root);
  auto strip = stripObject->AddComponent<SeasonResetTrackerRewardProgressCollectionView>();
  strip->scrollView = scroll.get();
  auto templates = Part("CellTemplates", stripObject.get());
  templates->SetActive(false);
  auto levelCell = LevelCell<SeasonResetTrackerRewardProgressCollectionViewCell>("Level", templates.get());
  auto lastCell = LevelCell<SeasonResetTrackerRewardProgressCollectionViewLastCell>("LastLevel", templates.get());
  // Both templates have the same content and their classes add nothing to the base. Their distinct
  // types are what let the strip register the last level's cell separately.
  strip->Register<SeasonResetTrackerRewardProgressCollectionViewCell>(levelCell, 2);
  strip->Register<SeasonResetTrackerRewardProgressCollectionViewLastCell>(lastCell, 1);
  view->collectionView = strip.get();
  bar->_collectionView = strip.get();

  // The last level's background, and the pointer whose button scrolls the strip to its end.
  auto background = Part("LastRewardBackground", root);
  view->_lastRewardBackgroundCanvasGroup = background->AddComponent<Engine::CanvasGroup>().get();
  // Both sequences drive the same canvas group, towards 1 here and towards 0 in the next.
  view->_appearLastRewardBackgroundAnimation =
      FadeSequence(root, "AppearLastRewardBackground", {view->_lastRewardBackgroundCanvasGroup.get()}, 1, 0.2f);
  view->_disappearLastRewardBackgroundAnimation =
      FadeSequence(root, "DisappearLastRewardBackground", {view->_lastRewardBackgroundCanvasGroup.get()}, 0, 0.2f);
  auto pointerObject = Part("FinalReward", root);
  auto pointer = pointerObject->AddComponent<UI::FocusOnFinalRewardView>();
  auto* toEnd = MakeButton("ScrollToEnd", pointerObject.get());
  pointer->_button = toEnd;
  pointer->_scrollView = scroll.get();
  view->focusOnFinalRewardView = pointer.get();

  auto controller = root->AddComponent<SeasonResetTrackerRewardProgressViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  // Needs the whole tree in place, and must stay ahead of the content anchors and the TakeTouches
  // calls below, whose settings it would otherwise overwrite.
  PlaceCloseAndTitle(*root, *close, *title);
  Band(*Engine::RectTransform::Of(barObject.get()), 0.7f, 0.82f);
  // The three bands meet without overlapping. On a root 1000 high the strip gets 580; with the
  // default spacing, padding and aspect and no content insets, a level of one coin stack is (580 −
  // 40) × 0.6 + 200 = 524 wide, and one of two stacks 40 + 648 + 200 = 888.
  Band(*Engine::RectTransform::Of(stripObject.get()), 0.12f, 0.7f);
  Band(*Engine::RectTransform::Of(pointerObject.get()), 0, 0.12f);
  // After MakeTouchable (in PlaceCloseAndTitle) stretched it: the levels run right from the content's left edge.
  content->SetAnchorMin({0, 0});
  // Equal x anchors with zero offsets give the content no width of its own, while the y anchors
  // keep it as high as its parent. The left pivot makes any width set later extend to the right.
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 0.5f});
  content->SetOffsetMin({0, 0});
  content->SetOffsetMax({0, 0});
  TakeTouches(*stripObject);
  // After MakeTouchable, which lets touches through every graphic but the buttons': a level taken
  // by the strip is scrolled to the centre.
  for (auto* cell : {levelCell->GetGameObject(), lastCell->GetGameObject()}) TakeTouches(*cell);
  CloseOnClick(*close, controller);
  // The pools are filled from the templates at this point, so both cells must already be
  // registered and have their touch settings.
  screen->SetActive(true);
  // After the wake, so the pools are filled before the reload the layout asks for.
  strip->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>());
  return screen;
}

void RegisterSeasonResetTrackerRewardProgressTemplate() {
  // The tracker screen's rows route to it by its view type.
  Orvex::Presentation::ViewTypeRegistry::Register<SeasonResetTrackerRewardProgressView, ISeasonResetTrackerRewardProgressView>();
  AddMainLink(MakeLink(kSeasonResetTrackerRewardProgressTemplate, "vnt://seasonresetrewardprogress",
                       Engine::TypeOf<SeasonResetTrackerRewardProgressView>()));
  // The lambda delays the build until the prefab is asked for, and each call of it makes a new
  // tree. The name must match the one in the link above.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kSeasonResetTrackerRewardProgressTemplate,
                                                            [] { return MakeSeasonResetTrackerRewardProgressTemplate(); });
}

}  // namespace VNT::SeasonReset
