/*
 * Builds the player select screen in code and registers it with the view types, the prefabs and
 * the links. MakePlayerSelectTemplate first makes the title and the scrolling list, then the card
 * and header the list takes its cells from, and last the controller. The order matters at the end:
 * fields are wired, the root is activated, and then the layout is given to the list.
 * RegisterPlayerSelectScreen makes the result reachable by view type, by template name and by
 * link.
 */
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectTemplate.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectScreen.h"
#include "game/training/presentation/CellTouches.h"
#include "game/training/presentation/PlayerTrainingSelectTemplates.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Training {

using namespace VNT::UI::Templates;

std::shared_ptr<Engine::GameObject> MakePlayerSelectTemplate() {
  auto object = MakeScreenObject(kPlayerSelectTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerTrainingPlayerSelectView>();
  LocalizedText("Title", root, "Training", "PlayerSelect_Title");
  auto scrollObject = Part("Players", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<UI::PlayerCardTrainingSelectCollectionView>();
  list->scrollView = scroll.get();
  // Every pool filled at once: the cached roster can arrive on the screen's first frame.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  // The view gets a plain pointer, so the list has to live as long as the view does; both sit in
  // the same object tree. The controller reaches the list through this field for exclusions and
  // taps.
  view->_collectionView = list.get();
  // The screen's own parts take the touch set-up; the list finds the cell under a touch itself.
  MakeTouchable(*root);
  scrollObject->AddComponent<Engine::Graphic>();
  // The anchors stretch the content over the full width and tie it to the top edge. With the pivot
  // in the top left corner, added height extends downward.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});

  auto templates = Part("Templates", root);
  // The card and header below are patterns for the list, and their inactive parent keeps them from
  // showing on the screen themselves.
  templates->SetActive(false);
  auto cellObject = Part("Card", templates.get());
  auto cell = cellObject->AddComponent<UI::PlayerCardLineupCollectionViewCell>();
  cell->userPlayerBindableView = Playbook::MakeNamedPlayerCard("Player", cellObject.get());
  // Each cell carries its own overlay for the disabled look, separate from the player card, so the
  // card's own binding need not know about exclusions.
  cell->_disabledOverlayCanvasGroup = Part("Disabled", cellObject.get())->AddComponent<Engine::CanvasGroup>().get();
  CellTakesTouches(*cellObject);
  list->Register<UI::PlayerCardLineupCollectionViewCell>(cell, 1);
  auto header = Part("Header", templates.get())->AddComponent<UI::PlayerCardCollectionViewHeader>();
  header->_positionTextView = With<Orvex::UI::UITextView>("Position", header->GetGameObject());
  header->_positionCollection = Playbook::LoadPositionTitles();
  list->Register<UI::PlayerCardCollectionViewHeader>(header, 4);

  auto controller = root->AddComponent<PlayerTrainingPlayerSelectViewController>();
  controller->view = view;
  controller->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
  controller->respondsToBackButton = true;
  // Comes after the view, list and controller fields are set, so whatever wakes here finds them
  // filled, and before SetLayoutEngine, which needs the list awake.
  root->SetActive(true);
  // Three cards a row. The layout goes in once the list woke, so its first reload waits for the
  // cell pools.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  layout->desiredElementsPerRow = 3;
  // A card 200 wide comes out 150 high.
  layout->desiredAspectRatio = 0.75f;  // height to width
  layout->itemSpacing = 20;
  list->SetLayoutEngine(layout);
  return object;
}

void RegisterPlayerSelectScreen() {
  // The view is registered under both interfaces: the training centre routes to
  // IPlayerTrainingPlayerSelectView, while the presenter and controller work with
  // IPlayerTrainingPlayerSelectListView.
  Orvex::Presentation::ViewTypeRegistry::Register<PlayerTrainingPlayerSelectView, IPlayerTrainingPlayerSelectView,
                                                  IPlayerTrainingPlayerSelectListView>();
  // The registry gets a function and not a finished object, so registering builds no screen. The
  // prefab and the link below share the template name, which has to stay the same in both.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kPlayerSelectTemplate, [] { return MakePlayerSelectTemplate(); });
  // The presentation mode repeats the one set on the controller in MakePlayerSelectTemplate;
  // change both together.
  AddMainLink(MakeLink(kPlayerSelectTemplate, "vnt://playertrainingplayerselect", Engine::TypeOf<PlayerTrainingPlayerSelectView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
}

}  // namespace VNT::Training
