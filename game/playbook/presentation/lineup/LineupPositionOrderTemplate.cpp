/*
 * Builds the position order editor's screen in code: a root carrying the view and its controller,
 * an auto-order button above a scrolling list, and a hidden branch of cell and header prototypes
 * registered with that list. References between the parts are set first, then the root is
 * activated, and only then does the list get its layout engine. Fixed titles are set here as
 * localized strings, while titles that depend on a row or section are filled in later by the cells
 * and the list.
 */
#include "game/playbook/presentation/lineup/LineupPositionOrderTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/LineupScreens.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/training/presentation/CellTouches.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Playbook {

using namespace VNT::UI::Templates;

namespace {

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Playbook", key); }

// The share of a row's width its card takes, left of its buttons.
constexpr float kCardShare = 0.6f;

// A card row of the editor: the named card, its rank and the action container the buttons sit in.
template <class TCell>
TCell* Row(const char* name, Engine::GameObject* templates) {
  // The result is a raw pointer that outlives the local handles, so the object has to stay
  // attached under `templates`. `TCell` must have a `_actionContainerCanvasGroup`, which each of
  // the two cell types declares for itself.
  auto object = Part(name, templates);
  auto cell = object->AddComponent<TCell>();
  cell->userPlayerBindableView = MakeNamedPlayerCard("Card", object.get());
  cell->_actionContainerCanvasGroup = Part("Actions", object.get())->AddComponent<Engine::CanvasGroup>().get();
  return cell.get();
}

VNT::UI::BaseButton* TitledButton(const char* name, Engine::GameObject* parent, const char* titleKey) {
  // The label goes under the button's content group, not the button itself. The title is fixed, so
  // the substitute button, whose title carries a number, is built separately.
  auto* button = MakeButton(name, parent);
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Text(titleKey));
  return button;
}

// A row's buttons take its right side only, so a tap on the card beside them selects the row (and
// opens the player).
void ActionsAtTheSide(Engine::GameObject& actions) {
  // Anchors are fractions of the row: in a row 1000 units wide the actions span 600 to 1000, at
  // full height. Only the actions are moved here; the card's own rectangle is untouched.
  auto& rect = Engine::RectTransform::GetOrAdd(actions);
  rect.SetAnchorMin({kCardShare, 0});
  rect.SetAnchorMax({1, 1});
}

}  // namespace

// Takes no arguments and returns the root already active, with the view, list and controller
// linked to each other.
std::shared_ptr<Engine::GameObject> MakeLineupPositionOrderTemplate() {
  auto object = MakeScreenObject(kLineupPositionOrderTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<LineupPositionOrderView>();
  view->_autoOrderButton = TitledButton("AutoOrder", root, "LineupPositionOrder_AutoOrder");
  auto scrollObject = Part("List", root);
  // The group sits on the list's object, so the fade around an automatic ordering covers the rows
  // and leaves the button, a sibling, visible.
  view->_collectionViewContentCanvasGroup = scrollObject->AddComponent<Engine::CanvasGroup>().get();
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<LineupPositionOrderCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  list->_titleRosterLocalizedString = Text("LineupPositionOrder_Roster");
  list->_titleCollectionLocalizedString = Text("LineupPositionOrder_Collection");
  view->SetCollectionView(list);
  // The screen's own parts take the touch set-up: the auto-order button above the list.
  MakeTouchable(*root);
  // The bands are shares of the height: on a screen 1000 units high the button takes 900 to 1000
  // and the list 0 to 880, leaving a gap of 20 so the two never overlap.
  Band(*Engine::RectTransform::Of(view->_autoOrderButton->GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(scrollObject.get()), 0, 0.88f);
  scrollObject->AddComponent<Engine::Graphic>();
  // Pinned to the top edge across the full width with a top-left pivot, so the content grows
  // downward as its height increases and the first row stays at the top.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});

  auto templates = Part("Templates", root);
  // Stays inactive when the root is activated, so the prototypes are not displayed as rows. They
  // are created after the root's touch set-up, which is why each cell gets its own below.
  templates->SetActive(false);
  auto* roster = Row<LineupPositionOrderRosterCollectionViewCell>("Roster", templates.get());
  roster->_rankTextView = With<Orvex::UI::UITextView>("Rank", roster->GetGameObject());
  roster->_rankLocalization = Text("LineupPositionOrder_Rank");
  auto* actions = roster->_actionContainerCanvasGroup->GetGameObject();
  roster->_moveUpButton = TitledButton("MoveUp", actions, "LineupPositionOrder_MoveUp");
  roster->_moveDownButton = TitledButton("MoveDown", actions, "LineupPositionOrder_MoveDown");
  Training::CellTakesTouches(*roster->GetGameObject());
  StackTouchable({roster->_moveUpButton->GetGameObject(), roster->_moveDownButton->GetGameObject()});
  // Runs after the touch calls so that these anchors are the ones that remain.
  ActionsAtTheSide(*roster->_actionContainerCanvasGroup->GetGameObject());
  list->Register<LineupPositionOrderRosterCollectionViewCell>(roster->SharedAs<LineupPositionOrderRosterCollectionViewCell>(), 6);

  auto* collection = Row<LineupPositionOrderCollectionCollectionViewCell>("Collection", templates.get());
  auto* substitute = MakeButton("Substitute", collection->_actionContainerCanvasGroup->GetGameObject());
  collection->_substituteButton = substitute;
  // Left without text here: the cell formats the replace title with a 1-based row number. With
  // five roster rows the last has index 4 and the title shows 5.
  collection->_replaceButtonTitleTextView = With<Orvex::UI::UITextView>("Title", substitute->_contentCanvasGroup->GetGameObject());
  collection->_replaceButtonTitleLocalization = Text("LineupPositionOrder_Replace");
  collection->_alreadyInRosterLocalizedString = Text("LineupPositionOrder_AlreadyInRoster");
  Training::CellTakesTouches(*collection->GetGameObject());
  StackTouchable({substitute->GetGameObject()});
  ActionsAtTheSide(*collection->_actionContainerCanvasGroup->GetGameObject());
  list->Register<LineupPositionOrderCollectionCollectionViewCell>(collection->SharedAs<LineupPositionOrderCollectionCollectionViewCell>(), 6);

  auto header = Part("Header", templates.get())->AddComponent<LineupPositionOrderRosterCollectionViewHeader>();
  header->_titleView = With<Orvex::UI::UITextView>("Title", header->GetGameObject());
  // One header type serves both sections; the title set on it tells Roster from Collection.
  list->Register<LineupPositionOrderRosterCollectionViewHeader>(header, 2);

  auto controller = root->AddComponent<LineupPositionOrderViewController>();
  controller->view = view;
  controller->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
  // Read once, while the template is built, so the link must have been assigned before this point.
  controller->_deeplinkDefinition = LineupPositionOrderPlayerLink();
  // The back key closes it, as its definition in the editor says.
  controller->respondsToBackButton = true;
  // Comes after the wiring, so components that wake here find their references set.
  root->SetActive(true);
  // The layout goes in once the list woke, so its first reload waits for the cell pools.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return object;
}

// Returns the shared slot by reference, so a caller can assign the link as well as read it. It is
// null until assigned.
std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>& LineupPositionOrderPlayerLink() {
  static std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> link;
  return link;
}

}  // namespace VNT::Playbook
