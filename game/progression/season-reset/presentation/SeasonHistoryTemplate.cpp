/*
 * Builds the season history screen in code: a title, a close button and a scrolled list with two
 * row templates and an empty-state text. Data arrives later through the view, which reaches the
 * list by its collectionView field. The order of the steps matters: the parts are wired and placed
 * first, then the screen is switched on, and only then does the list get its layout. Registration
 * makes the screen known by view type, link and prefab key.
 */
#include "game/progression/season-reset/presentation/SeasonHistoryTemplate.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/season-reset/presentation/SeasonHistoryScreen.h"
#include "game/progression/season-reset/presentation/SeasonResetTemplateParts.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::SeasonReset {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "SeasonHistory";

// A row: the tracker's name and its value; the tier cell adds the tier the value reached.
template <class TCell>
std::shared_ptr<TCell> HistoryCell(const char* name, Engine::GameObject* templates, bool withTier) {
  auto object = Part(name, templates);
  auto cell = object->template AddComponent<TCell>();
  // The row's bindings all hang under this one part, so a model given to it serves the name, the
  // value and the tier together.
  auto* tracker = Bindable<Progression::SeasonHistoryBindableView>("Tracker", object.get());
  auto* key = Bound<SeasonHistoryLocalizedTextBindingWrapper, SeasonHistoryKeyTextBinding, Orvex::UI::LocalizeStringEvent>(
      "Name", tracker->GetGameObject(), *tracker);
  key->_target = key->GetGameObject()->template AddComponent<Orvex::UI::UITextView>().get();
  BoundText<SeasonHistoryTextBindingWrapper, SeasonHistoryProgressTextBinding>("Value", tracker->GetGameObject(), *tracker);
  // Only the tier row gets this text, so a plain row never looks up a tier.
  if (withTier)
    BoundText<SeasonHistoryTextBindingWrapper, SeasonHistoryTierProgressTextBinding>("Tier", tracker->GetGameObject(), *tracker);
  MakeRow(*tracker->GetGameObject(), false);
  cell->_bindableView = tracker;
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeSeasonHistoryTemplate() {
  auto screen = MakeScreenObject(kSeasonHistoryTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<SeasonHistoryView>();
  auto* title = LocalizedText("Title", root, kTable, "History_Title");
  auto* close = MakeButton("Close", root);

  auto [listObject, scroll, content] = MakeScrolledPart("List", root);
  auto list = listObject->AddComponent<Progression::SeasonHistoryCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->collectionView = list.get();
  auto templates = Part("CellTemplates", listObject.get());
  // Switched off before the rows are put under it, so they serve as patterns and are not shown as
  // rows themselves.
  templates->SetActive(false);
  list->Register<Progression::SeasonHistoryCollectionViewTierCell>(
      HistoryCell<Progression::SeasonHistoryCollectionViewTierCell>("TierRow", templates.get(), true), 1);
  list->Register<Progression::SeasonHistoryCollectionViewDefaultCell>(
      HistoryCell<Progression::SeasonHistoryCollectionViewDefaultCell>("Row", templates.get(), false), 4);

  // No history to show: the list's status text, hidden until the list is empty.
  auto empty = Part("Empty", listObject.get());
  // Hidden by its alpha, not by switching the object off; the list is given this group so that it
  // can bring the text into view.
  auto emptyGroup = empty->AddComponent<Engine::CanvasGroup>();
  emptyGroup->SetAlpha(0);
  LocalizedText("Text", empty.get(), kTable, "History_Empty");
  list->_statusCanvasGroup = emptyGroup.get();

  auto controller = root->AddComponent<SeasonHistoryViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  // Has to come before the content's anchors are set, because it stretches the content and would
  // undo them.
  PlaceCloseAndTitle(*root, *close, *title);
  Band(*Engine::RectTransform::Of(listObject.get()), 0, 0.82f);
  // After MakeTouchable (in PlaceCloseAndTitle) stretched it: the rows run down from the content's top edge.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  // Both anchors lie on the top edge and span the full width, and the pivot is the top left
  // corner, so added height extends downwards: a height of 500 reaches from the edge to 500 below
  // it.
  content->SetPivot({0, 1});
  // With both anchors at the same height, zero offsets give the content its parent's width and no
  // height yet.
  content->SetOffsetMin({0, 0});
  content->SetOffsetMax({0, 0});
  CloseOnClick(*close, controller);
  screen->SetActive(true);
  // After the wake, so the pools are filled before the reload the layout asks for.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  // Returned already switched on, so the factory below does not have to do it as the overlay
  // screens' factory does.
  return screen;
}

void RegisterSeasonHistoryTemplate() {
  // Routes ask for the history by its view type.
  Orvex::Presentation::ViewTypeRegistry::Register<SeasonHistoryView, ISeasonHistoryView>();
  // No mode is passed, unlike for the overlays after a reset, so MakeLink's default applies.
  AddMainLink(MakeLink(kSeasonHistoryTemplate, "vnt://seasonhistory", Engine::TypeOf<SeasonHistoryView>()));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kSeasonHistoryTemplate, [] { return MakeSeasonHistoryTemplate(); });
}

}  // namespace VNT::SeasonReset
