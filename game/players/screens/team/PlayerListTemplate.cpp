#include "game/players/screens/team/PlayerListTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/players/screens/team/PlayerFilterTemplates.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;

std::shared_ptr<Engine::GameObject> MakePlayerListTemplate() {
  auto object = MakeScreenObject(kPlayerListTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<UI::PlayerListView>();
  auto scrollObject = Part("Cards", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<UI::PlayerCardCollectionView>();
  list->scrollView = scroll.get();
  // Every pool filled at once: the cached cards can arrive on the screen's first frame.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->_collectionView = list.get();
  // The filter button: its grid edits the button's filter, and the list loads again with the one
  // applied.
  auto* filterButton = MakeButton("Filter", root);
  Label("Title", filterButton->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString("Players", "Filter_Open"));
  auto filter = filterButton->GetGameObject()->AddComponent<UI::PlayerFilterDeeplinkButton>();
  filter->_button = filterButton;
  // The button shows the applied filter's positions.
  filter->_bindableView = MakePositionStatus(filterButton->_contentCanvasGroup->GetGameObject());
  filter->_deeplinkDefinitions.push_back({.viewType = PlayerFilterViewModel::ViewType::FullScreen, .definition = PlayerFilterLink()});
  view->filterButton = filter.get();
  // The screen's own parts take the touch set-up; the cells keep the rects the layout gives them.
  MakeTouchable(*root);
  // The button in a band along the top, the cards below it.
  Band(*Engine::RectTransform::Of(filterButton->GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(scrollObject.get()), 0, 0.88f);
  scrollObject->AddComponent<Engine::Graphic>();
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});

  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto cell = Part("Card", templates.get())->AddComponent<UI::PlayerCardCollectionViewCell>();
  cell->GetGameObject()->AddComponent<Engine::Graphic>();
  cell->_bindableView = Playbook::MakeNamedPlayerCard("Player", cell->GetGameObject());
  // One pooled card: the list grows the rest as it binds them.
  list->Register<UI::PlayerCardCollectionViewCell>(cell, 1);
  auto header = Part("Header", templates.get())->AddComponent<UI::PlayerCardCollectionViewHeader>();
  header->_positionTextView = With<Orvex::UI::UITextView>("Position", header->GetGameObject());
  header->_positionCollection = Playbook::LoadPositionTitles();
  list->Register<UI::PlayerCardCollectionViewHeader>(header, 4);

  auto controller = root->AddComponent<PlayerListViewController>();
  controller->view = view;
  // A tapped card opens its status dialog (the market's template).
  controller->_deeplinkDefinition = MakeLink("PlayerStatusDialog", "vnt://playerstatusdialog", Engine::TypeOf<PlayerStatusDialogView>(),
                                             Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  // The back key closes it, as its definition in the editor says.
  controller->respondsToBackButton = true;
  root->SetActive(true);
  // The layout goes in once the list woke, so its first reload waits for the cell pools.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return object;
}

}  // namespace VNT::Players
