#include "game/market/screens/templates/MarketTemplates.h"

#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/market/screens/buy/MarketPlayerBuyScreen.h"
#include "game/market/screens/list/MarketListScreen.h"
#include "game/market/screens/status/MarketStatusScreens.h"
#include "game/market/screens/tile/MarketTiles.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Market {

using namespace VNT::UI::Templates;

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// The coins: the market's one currency.
constexpr std::int64_t kCoins = 1;
constexpr const char* kTable = "Market";

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// The tab page holds its canvas and group as an editor screen does: the tab container shows only
// the page in view.
class MarketTabPage final : public MarketGridViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// The binding list of a bindable view is editor data: a template maker reaches it as the editor
// does, through the member the view's own class names.
template <class TViewModel>
struct BindingList : Orvex::Presentation::BaseBindableView<TViewModel> {
  static auto Member() { return &BindingList::_bindings; }
};

// A copy of a cell template re-points only its ComponentRef references: its bindable views' lists
// and its wrappers' texts would still name the template's parts, so the copy would write into the
// template. Each copy points them at its own parts when it wakes (the template never wakes).
class CellBindings final : public Engine::Component {
 public:
  std::vector<std::function<void(Engine::GameObject&)>> relinks;

 protected:
  void Awake() override {
    for (const auto& relink : relinks) relink(*GetGameObject());
  }
};

// The cell template being made: the bound texts made meanwhile are re-pointed in its copies.
CellBindings*& BuildingCell() {
  static CellBindings* cell = nullptr;
  return cell;
}

template <class TViewModel>
void RelinkViews(Engine::GameObject& root) {
  for (const auto& view : root.GetComponentsInChildren<Orvex::Presentation::BaseBindableView<TViewModel>>(true)) {
    auto& list = (*view).*BindingList<TViewModel>::Member();
    list.clear();
    for (const auto& child : view->GetGameObject()->Children())
      if (auto wrapper = child->template GetComponent<Orvex::Presentation::BaseBindingWrapper<TViewModel>>()) list.push_back(wrapper);
  }
}

template <class TWrapper>
void RelinkTexts(Engine::GameObject& root) {
  for (const auto& wrapper : root.GetComponentsInChildren<TWrapper>(true))
    wrapper->component = wrapper->GetGameObject()->template GetComponent<Orvex::UI::UITextView>();
}

// A text part written by `TBinding` through `TWrapper` whenever `view` binds.
template <class TWrapper, class TBinding, class TViewModel>
std::shared_ptr<TBinding> BoundText(const char* name, Orvex::Presentation::BaseBindableView<TViewModel>& view) {
  auto object = Part(name, view.GetGameObject());
  auto wrapper = object->template AddComponent<TWrapper>();
  wrapper->component = object->template AddComponent<Orvex::UI::UITextView>();
  auto binding = std::make_shared<TBinding>();
  wrapper->binding = binding;
  (view.*BindingList<TViewModel>::Member()).push_back(wrapper);
  if (auto* cell = BuildingCell()) {
    cell->relinks.push_back(&RelinkTexts<TWrapper>);
    cell->relinks.push_back(&RelinkViews<TViewModel>);
  }
  return binding;
}

// A cell template under `templates` whose copies re-point their bindings (made by `make`).
template <class TMake>
std::shared_ptr<Engine::GameObject> CellTemplate(const char* name, Engine::GameObject* templates, TMake make) {
  auto object = Part(name, templates);
  BuildingCell() = object->AddComponent<CellBindings>().get();
  make(*object);
  BuildingCell() = nullptr;
  return object;
}

// A content card: its name and overall rating.
Players::PlayerBindableView* PlayerCard(const char* name, Engine::GameObject* parent) {
  auto* card = With<Players::PlayerBindableView>(name, parent);
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", *card);
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerPrimaryRatingTextBinding>("Rating", *card);
  return card;
}

// An owned card: the content card's texts.
Players::UserPlayerBindableView* OwnedCard(const char* name, Engine::GameObject* parent) {
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  card->_playerBindableView = PlayerCard("Player", card->GetGameObject());
  return card;
}

// A listing found by a search: its price in coins and the time left.
MarketPlayerBindableView* ListingTexts(Engine::GameObject* parent) {
  auto* listing = With<MarketPlayerBindableView>("Listing", parent);
  BoundText<MarketPlayerTextBindingWrapper, MarketPlayerPriceTextBinding>("Price", *listing)->currencyIdentifier.identifier = kCoins;
  BoundText<MarketPlayerTimeLeftTextBindingWrapper, MarketPlayerTimeLeftTextBinding>("TimeLeft", *listing);
  return listing;
}

// A list's content runs down from its top edge, as its layout lays the cells out.
void TopDown(Engine::RectTransform& content) {
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
  content.SetOffsetMin({0, 0});
  content.SetOffsetMax({0, 0});
}

// A vertical list of `TList` filling `parent`, scrolled in its own rect, with its empty-state text
// and the cell templates (inactive) under "CellTemplates".
template <class TList>
std::shared_ptr<TList> List(const char* name, Engine::GameObject* parent, const char* emptyKey, std::shared_ptr<Engine::GameObject>& templates) {
  auto object = Part(name, parent);
  auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", object.get()));
  TopDown(*content);
  scroll->content = content;
  auto list = object->AddComponent<TList>();
  list->scrollView = scroll.get();
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  list->_statusTextView = Label("Empty", object.get(), Text(emptyKey));
  templates = Part("CellTemplates", object.get());
  templates->SetActive(false);
  return list;
}

// The search list's cells: the listing's card and texts; the footer row of a list cut at the limit.
void RegisterListingCells(MarketPlayerCollectionView& list, Engine::GameObject* templates) {
  std::shared_ptr<MarketPlayerCollectionViewListCell> cell;
  CellTemplate("ListingCell", templates, [&](Engine::GameObject& object) {
    cell = object.AddComponent<MarketPlayerCollectionViewListCell>();
    cell->userPlayerBindableView = OwnedCard("Card", &object);
    cell->_marketPlayerBindableView = ListingTexts(&object);
  });
  list.Register<MarketPlayerCollectionViewListCell>(cell, 8);
  auto footerObject = Part("MoreCell", templates);
  Label("Text", footerObject.get(), Text("Market_List_More"));
  list.Register<MarketPlayerCollectionViewFooter>(footerObject->AddComponent<MarketPlayerCollectionViewFooter>(), 1);
}

// Short appear and disappear timelines of our own, as the editor's screens have theirs.
template <class TController>
void Transitions(TController& controller, Engine::GameObject* root) {
  controller.SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
}

// After MakeTouchable (which stretched every part): the list's content runs down from its top
// again, and each cell template takes the touches on its rect, which the list lays out.
template <class TList>
void ListTakesTouches(TList& list, Engine::GameObject& templates) {
  if (auto* content = list.scrollView->content.get()) TopDown(*content);
  for (const auto& cell : templates.Children()) TakesTouches(*cell);
}

// A tile of the market grid: its button (which the tile's deep link follows), title and content.
template <class TController, class TView>
std::pair<TController*, TView*> Tile(const char* name, Engine::GameObject* grid, const char* titleKey,
                                     std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  auto object = Part(name, grid);
  object->AddComponent<Engine::CanvasGroup>();
  auto view = object->AddComponent<TView>();
  auto controller = object->AddComponent<TController>();
  controller->view = view;
  auto button = Part("Open", object.get());
  controller->_button = button->AddComponent<Orvex::UI::UIButton>().get();
  controller->_deepLinkDefinition = std::move(link);
  Label("Title", button.get(), Text(titleKey));
  view->_contentCanvasGroup = Part("Content", button.get())->AddComponent<Engine::CanvasGroup>().get();
  return {controller.get(), view.get()};
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& ListLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& StatusLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}

void MakeLinks() {
  ListLink() = MakeLink("MarketList", "vnt://marketlist", Engine::TypeOf<MarketListView>(), Mode::FullScreen);
  StatusLink() = MakeLink("MarketStatusTab", "vnt://marketstatus", Engine::TypeOf<MarketStatusTabTabView>(), Mode::FullScreen);
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMarketTabPageTemplate() {
  if (!ListLink()) MakeLinks();
  auto screen = MakeScreenObject("MainTabMarket");
  auto* root = screen.get();
  auto page = root->AddComponent<MarketTabPage>();
  page->Supply(root->GetComponent<Engine::Canvas>(), root->GetComponent<Engine::CanvasGroup>());
  root->AddComponent<Orvex::Presentation::GridView>();
  page->view = root->GetComponent<Orvex::Presentation::GridView>();

  auto [search, searchView] = Tile<MarketListTileViewController, MarketListTileView>("SearchTile", root, "Market_Tile_Search", ListLink());
  auto* content = searchView->_contentCanvasGroup->GetGameObject();
  auto statistics = With<MarketStatisticsBindableView>("Statistics", content);
  BoundText<MarketStatisticsTextBindingWrapper, MarketStatisticsPlayersOnMarketTextBinding>("PlayersOnMarket", *statistics)->_localizedString =
      Text("Market_Tile_PlayersOnMarket");
  searchView->_marketStatisticsBindable = statistics;
  for (int i = 0; i < 4; ++i) searchView->_playerBindableViews.emplace_back(PlayerCard("Showcase", content));

  auto [status, statusView] = Tile<MarketStatusTileViewController, MarketStatusTileView>("StatusTile", root, "Market_Tile_Status", StatusLink());
  auto* counts = statusView->_contentCanvasGroup->GetGameObject();
  auto count = [&](const char* name, const char* key) {
    auto line = Part(name, counts);
    Label("Title", line.get(), Text(key));
    return With<Orvex::UI::UITextView>("Count", line.get());
  };
  statusView->_sellablesCountTextView = count("Sellable", "Market_Tile_Sellable");
  statusView->_marketCountTextView = count("Listed", "Market_Tile_Listed");
  statusView->_expiredCountTextView = count("Expired", "Market_Tile_Expired");
  statusView->_soldCountTextView = count("Sold", "Market_Tile_Sold");
  // The grid's appear fades its tiles in: the tab container makes them transparent until then.
  auto group = [](auto* tile) { return tile->GetGameObject()->template GetComponent<Engine::CanvasGroup>().get(); };
  page->SetAnimations(FadeInSequence(root, "Appear", {group(search), group(status)}, 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMarketListTemplate() {
  auto screen = MakeScreenObject("MarketList");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketListView>();
  Label("Title", root, Text("Market_List_Title"));
  auto closeButton = MakeButton("Back", root);
  std::shared_ptr<Engine::GameObject> templates;
  auto list = List<MarketPlayerCollectionView>("Results", root, "Market_List_Empty", templates);
  list->_settingIdentifier.identifier = "MarketSearchResultLimit";
  RegisterListingCells(*list, templates.get());
  view->_collectionView = list.get();
  auto controller = root->AddComponent<MarketListViewController>();
  controller->view = view;
  controller->_currency.identifier = kCoins;
  controller->_settingIdentifier.identifier = "MarketSearchResultLimit";
  controller->respondsToBackButton = true;
  Transitions(*controller, root);
  MakeTouchable(*root);
  // The back button on top, the results below it.
  Band(*Engine::RectTransform::Of(closeButton->GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(list->GetGameObject()), 0, 0.85f);
  ListTakesTouches(*list, *templates);
  std::weak_ptr<MarketListViewController> weak = controller;
  closeButton->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMarketPlayerBuyTemplate() {
  auto screen = MakeScreenObject("MarketPlayerBuy");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketPlayerBuyView>();
  view->userPlayerBindableView = OwnedCard("Card", root);
  auto* buy = MakeButton("Buy", root);
  buy->_hasTitle = true;
  buy->_titleTextView = With<Orvex::UI::UITextView>("Title", buy->_contentCanvasGroup->GetGameObject());
  view->_buyButton = buy;
  view->_informationButton = MakeButton("Information", root);
  view->_closeButton = MakeButton("Close", root);
  auto controller = root->AddComponent<MarketPlayerBuyViewController>();
  controller->view = view;
  controller->_currencyDefinitionCollection = std::dynamic_pointer_cast<Orvex::Economy::CurrencyDefinitionCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("CurrencyDefinitionCollection"));
  controller->presentationMode = Mode::OverCurrentContext;
  Transitions(*controller, root);
  MakeTouchable(*root);
  return screen;
}

void RegisterMarketTemplates() {
  MakeLinks();
  AddMainLink(ListLink());
  AddMainLink(StatusLink());
  AddMainLink(MakeLink("MarketPlayerBuy", "vnt://marketplayerbuy", Engine::TypeOf<MarketPlayerBuyView>(), Mode::OverCurrentContext));
  for (const auto& [key, maker] : {std::pair{"MainTabMarket", &MakeMarketTabPageTemplate}, std::pair{"MarketList", &MakeMarketListTemplate},
                                   std::pair{"MarketPlayerBuy", &MakeMarketPlayerBuyTemplate}})
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [make = maker] {
      auto screen = make();
      screen->SetActive(true);
      return screen;
    });
}

}  // namespace VNT::Market
