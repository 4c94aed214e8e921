#include "game/players/screens/team/PlayerListTemplate.h"

#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/controls/UIDropdownCurrenItem.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/sorting/PlayerSortDescriptors.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/players/screens/team/PlayerFilterTemplates.h"
#include "game/players/screens/team/SortDropDownParts.h"
#include "game/ui/dropdowns/VNT_UIDropdownCell.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;

namespace {

// The collection's sort: a drop-down over the card rules, each section sorted on its own. The best
// cards first is its first entry, the order the collection opens in; the choice is kept.
UI::PlayerSortableDropDownView* SortDropDown(Engine::GameObject* parent, UI::PlayerCardCollectionView& list) {
  // A drop-down asks for its rules ascending: the rating entries carry their own direction.
  auto dropdown = SortDropDownParts<UI::PlayerSortableDropDownView, PlayerSortDescriptorBase>(
      parent, {{std::make_shared<PlayerPrimaryRatingDescendingSortDescriptor>(), Engine::LocalizedString("Players", "Sort_RatingHighest")},
               {std::make_shared<PlayerPrimaryRatingAscendingSortDescriptor>(), Engine::LocalizedString("Players", "Sort_RatingLowest")},
               {std::make_shared<PlayerNameSortDescriptor>(), Engine::LocalizedString("Players", "Sort_Name")}});
  list._fallBackDefaultSorting = dropdown->_descriptorDefinition.front();
  // The sections are positions: a rule orders the cards within each of them.
  list._shouldSortAllSections = true;
  dropdown->_savedKey = "PlayerListSorting";
  // The list becomes the drop-down's listener when it wakes.
  list._hasSortableHeader = true;
  list._playerSortableDropDownView = dropdown;
  return dropdown.get();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakePlayerListTemplate() {
  auto object = MakeScreenObject(kPlayerListTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<UI::PlayerListView>();
  auto* list = MakePlayerCardGrid(*root, *view);
  auto* scrollObject = list->GetGameObject();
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
  // After the cards, so its open entries lie over them.
  auto* sort = SortDropDown(root, *list);
  // The screen's own parts take the touch set-up; the cells keep the rects the layout gives them.
  MakeTouchable(*root);
  // The button in a band along the top, the sort under it, the cards below; the sort's entries
  // open over the cards' top.
  Band(*Engine::RectTransform::Of(filterButton->GetGameObject()), 0.94f, 1);
  Band(*Engine::RectTransform::Of(scrollObject), 0, 0.88f);
  SortDropDownBands(*sort, 0.4f, 0.935f, 0.9f, 0.88f);
  FinishPlayerCardGrid(*root, *list);

  auto controller = root->AddComponent<PlayerListViewController>();
  controller->view = view;
  // A tapped card opens its status dialog (the market's template).
  controller->_deeplinkDefinition = MakeLink("PlayerStatusDialog", "vnt://playerstatusdialog", Engine::TypeOf<PlayerStatusDialogView>(),
                                             Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  // The back key closes it, as its definition in the editor says.
  controller->respondsToBackButton = true;
  root->SetActive(true);
  LayPlayerCards(*list);
  return object;
}

UI::PlayerCardCollectionView* MakePlayerCardGrid(Engine::GameObject& root, UI::PlayerListView& view) {
  auto scrollObject = Part("Cards", &root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  scroll->content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  auto list = scrollObject->AddComponent<UI::PlayerCardCollectionView>();
  list->scrollView = scroll.get();
  // Every pool filled at once: the cached cards can arrive on the screen's first frame.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view._collectionView = list.get();
  return list.get();
}

void FinishPlayerCardGrid(Engine::GameObject& root, UI::PlayerCardCollectionView& list) {
  // The grid takes the touches on its rect; its content runs down from the top.
  list.GetGameObject()->AddComponent<Engine::Graphic>();
  auto* content = list.scrollView->content.get();
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  // The cells keep the rects the layout gives them: made after the screen's touch set-up.
  auto templates = Part("Templates", &root);
  templates->SetActive(false);
  auto cell = Part("Card", templates.get())->AddComponent<UI::PlayerCardCollectionViewCell>();
  cell->GetGameObject()->AddComponent<Engine::Graphic>();
  cell->_bindableView = Playbook::MakeNamedPlayerCard("Player", cell->GetGameObject());
  // One pooled card: the list grows the rest as it binds them.
  list.Register<UI::PlayerCardCollectionViewCell>(cell, 1);
  auto header = Part("Header", templates.get())->AddComponent<UI::PlayerCardCollectionViewHeader>();
  header->_positionTextView = With<Orvex::UI::UITextView>("Position", header->GetGameObject());
  header->_positionCollection = Playbook::LoadPositionTitles();
  list.Register<UI::PlayerCardCollectionViewHeader>(header, 4);
}

void LayPlayerCards(UI::PlayerCardCollectionView& list) {
  // The grid answers no card size, so the layout sizes the cards: six a row, flat enough that the
  // data set's whole collection stays in view.
  auto grid = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  grid->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  grid->desiredElementsPerRow = 6;
  grid->desiredAspectRatio = 0.15f;
  list.SetLayoutEngine(grid);
}

}  // namespace VNT::Players
