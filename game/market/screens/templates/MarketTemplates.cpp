/*
 * Builds the market's screens in code and registers a maker for each under its key. A maker
 * assembles an object tree, points the view and controller at its parts and returns the root;
 * RegisterMarketTemplates makes the links first and hands the makers to the asset registry.
 * Screens share link definitions kept in function statics, so a link has to exist before a tile or
 * button takes it. Order matters in a maker: parts, then references, then MakeTouchable, and only
 * then the bands and list touches that it would otherwise overwrite. CellBindings repairs the
 * copies of list cells.
 */
#include "game/market/screens/templates/MarketTemplates.h"

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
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
#include "game/market/screens/compare/MarketPriceCompareScreen.h"
#include "game/market/screens/compare/PlayerMarketTileView.h"
#include "game/market/screens/status/MarketStatusScreens.h"
#include "game/market/screens/status/MarketStatusSellScreen.h"
#include "engine/ui/Graphic.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "game/market/screens/tile/MarketTiles.h"
#include "game/market/presentation/MarketSortDescriptors.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/players/presentation/filters/PlayerFilterBindings.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterViews.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "game/players/presentation/PlayerPositionsView.h"
#include "game/players/screens/info/PlayerInformationScreens.h"
#include "game/players/screens/team/PlayerFilterParts.h"
#include "game/players/screens/team/SortDropDownParts.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "framework/ui/components/UIInputView.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/slider/UIRangeSlider.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Market {

using namespace VNT::UI::Templates;

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// The coins: the market's one currency.
constexpr std::int64_t kCoins = 1;
// Two string tables back the texts: Text reads this one for the market's screens, StatusText the
// other for the status dialog. A key passed through the wrong helper is looked up in the wrong
// table.
constexpr const char* kTable = "Market";
constexpr const char* kStatusTable = "PlayerStatus";

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }
Engine::LocalizedString StatusText(const char* key) { return Engine::LocalizedString(kStatusTable, key); }

// The tab page holds its canvas and group as an editor screen does: the tab container shows only
// the page in view.
class MarketTabPage final : public MarketGridViewController {
 public:
  // The two members belong to the base controller and are set from this subclass.
  // MakeMarketTabPageTemplate calls this right after adding the page, with the canvas and group
  // that sit on the same root object.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// The binding list of a bindable view is editor data: a template maker reaches it as the editor
// does, through the member the view's own class names.
template <class TViewModel>
struct BindingList : Orvex::Presentation::BaseBindableView<TViewModel> {
  // Naming the list through the derived struct is what the language asks for when the member is
  // protected. The resulting pointer to member still has the type of the class that declares the
  // list, so it can be applied to a plain BaseBindableView of the same view model, and no
  // BindingList object is needed.
  static auto Member() { return &BindingList::_bindings; }
};

// A copy of a cell template re-points only its ComponentRef references: its bindable views' lists
// and its wrappers' texts would still name the template's parts, so the copy would write into the
// template. Each copy points them at its own parts when it wakes (the template never wakes): one
// walk over the copy, each kind of fix-up once on every object, since a list makes its copies a row
// at a time.
class CellBindings final : public Engine::Component {
 public:
  using Relink = void (*)(Engine::GameObject&);
  // Plain function pointers, one per template instantiation: Add can compare them, and they hold
  // nothing that refers back to the template's parts, so a copy can use the same entries.
  std::vector<Relink> relinks;

  void Add(Relink relink) {
    // BoundText asks for its two fix-ups once per text, so repeats are common. The four texts of
    // StatusTexts make eight calls but leave three entries: one RelinkTexts for the wrapper shared
    // by the three prices, one for the timer wrapper, and one RelinkViews for their common view
    // model.
    if (std::find(relinks.begin(), relinks.end(), relink) == relinks.end()) relinks.push_back(relink);
  }

 protected:
  void Awake() override {
    // The visitor returns false to go on, since the fix-ups have to reach the whole copy. Their
    // order on an object does not matter: RelinkTexts writes a wrapper's text and RelinkViews
    // collects wrappers, and neither reads what the other wrote.
    GetGameObject()->VisitDepthFirst(true, [this](Engine::GameObject& object) {
      for (const auto relink : relinks) relink(object);
      return false;
    });
  }
};

// The cell template being made: the bound texts made meanwhile are re-pointed in its copies.
CellBindings*& BuildingCell() {
  // Set only while CellTemplate runs its make callback and null otherwise, which is how BoundText
  // tells a list cell from a card put straight on a screen. There is one slot, so cell templates
  // cannot be nested: the inner one would clear it while the outer was still being made.
  static CellBindings* cell = nullptr;
  return cell;
}

// The bindable views of `object`: their binding lists become the wrappers on its children.
template <class TViewModel>
void RelinkViews(Engine::GameObject& object) {
  // Runs on every object of a copied cell and does nothing where no component is a view of this
  // view model. The cast goes to the common base, so subclasses such as the player and listing
  // views are found without naming them.
  for (const auto& component : object.Components()) {
    auto* view = dynamic_cast<Orvex::Presentation::BaseBindableView<TViewModel>*>(component.get());
    if (!view || component->IsDestroyed()) continue;
    auto& list = view->*BindingList<TViewModel>::Member();
    // The copied list still names the template's wrappers, so it is emptied before it is rebuilt.
    // The rebuild looks at direct children only and takes one wrapper from each, which fits the
    // way BoundText places them: a card's "Player" object gets back the wrappers of "Name" and
    // "Rating", in that order. A wrapper placed deeper would be lost in the copies.
    list.clear();
    for (const auto& child : object.Children())
      if (auto wrapper = child->template GetComponent<Orvex::Presentation::BaseBindingWrapper<TViewModel>>()) list.push_back(wrapper);
  }
}

// The text wrappers of `object`: each writes into the text on its own object.
template <class TWrapper>
void RelinkTexts(Engine::GameObject& object) {
  // Relies on BoundText having put the wrapper and its text view on the same object. A wrapper
  // whose text lived elsewhere would have its reference replaced by whatever text view this object
  // has, or by none.
  for (const auto& component : object.Components())
    if (auto* wrapper = dynamic_cast<TWrapper*>(component.get()); wrapper && !component->IsDestroyed())
      wrapper->component = object.template GetComponent<Orvex::UI::UITextView>();
}

// A text part written by `TBinding` through `TWrapper` whenever `view` binds.
template <class TWrapper, class TBinding, class TViewModel>
std::shared_ptr<TBinding> BoundText(const char* name, Orvex::Presentation::BaseBindableView<TViewModel>& view) {
  // The part goes directly under the view's object, because RelinkViews later searches only the
  // view's direct children for wrappers.
  auto object = Part(name, view.GetGameObject());
  auto wrapper = object->template AddComponent<TWrapper>();
  wrapper->component = object->template AddComponent<Orvex::UI::UITextView>();
  // The wrapper and the caller share this one binding, so a caller may still set its currency or
  // localized string after the return. Callers that need no extra setting drop the result.
  auto binding = std::make_shared<TBinding>();
  wrapper->binding = binding;
  (view.*BindingList<TViewModel>::Member()).push_back(wrapper);
  // Both fix-ups are needed for a copy: the first points each wrapper at the copy's text, the
  // second points the view's list at the copy's wrappers. With only one of them, part of the chain
  // would still lead into the template.
  if (auto* cell = BuildingCell()) {
    cell->Add(&RelinkTexts<TWrapper>);
    cell->Add(&RelinkViews<TViewModel>);
  }
  return binding;
}

// A cell template under `templates` whose copies re-point their bindings (made by `make`).
template <class TMake>
std::shared_ptr<Engine::GameObject> CellTemplate(const char* name, Engine::GameObject* templates, TMake make) {
  // The name is more than a label: ListTakesTouches picks the item cells by the ending "Cell", so
  // a template for tappable items has to keep it.
  auto object = Part(name, templates);
  // Has to be set before make runs, since each BoundText inside looks here for the cell to record
  // its fix-ups in. The raw pointer is good for that time because the object, held above, owns the
  // component.
  BuildingCell() = object->AddComponent<CellBindings>().get();
  make(*object);
  // Cleared so that texts bound later, on an ordinary screen or outside the list, are not recorded
  // in a cell that is already finished.
  BuildingCell() = nullptr;
  return object;
}

// A content card: its name and overall rating.
Players::PlayerBindableView* PlayerCard(const char* name, Engine::GameObject* parent) {
  // Serves list cells and fixed places alike: inside CellTemplate the two texts record their
  // fix-ups, while the search tile's showcase cards and the buy screen's card record none.
  auto* card = With<Players::PlayerBindableView>(name, parent);
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", *card);
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerPrimaryRatingTextBinding>("Rating", *card);
  return card;
}

// An owned card: the content card's texts.
Players::UserPlayerBindableView* OwnedCard(const char* name, Engine::GameObject* parent) {
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  // No text is bound to the owned card's own view. Name and rating belong to the nested content
  // card, so they bind to the player's view model and not to the owned card's.
  card->_playerBindableView = PlayerCard("Player", card->GetGameObject());
  return card;
}

// A listing found by a search: its price in coins and the time left.
MarketPlayerBindableView* ListingTexts(Engine::GameObject* parent) {
  // The listing has a view and an object of its own beside the card, so its wrappers stay direct
  // children of the view they are bound to, as RelinkViews needs.
  auto* listing = With<MarketPlayerBindableView>("Listing", parent);
  BoundText<MarketPlayerTextBindingWrapper, MarketPlayerPriceTextBinding>("Price", *listing)->currencyIdentifier.identifier = kCoins;
  BoundText<MarketPlayerTimeLeftTextBindingWrapper, MarketPlayerTimeLeftTextBinding>("TimeLeft", *listing);
  return listing;
}

// An own listing: its price, what the seller gets after the fee and what the card once cost, in
// coins, and the time left.
MarketStatusBindableView* StatusTexts(Engine::GameObject* parent) {
  // Used both in the status lists' row cell and directly on the price-compare screen. Each price
  // binding is given its currency through the returned pointer; the timer binding takes none.
  auto* status = With<MarketStatusBindableView>("Listing", parent);
  BoundText<MarketStatusTextBindingWrapper, MarketStatusPriceTextBinding>("Price", *status)->_currencyIdentifier.identifier = kCoins;
  BoundText<MarketStatusTextBindingWrapper, MarketStatusNetPriceTextBinding>("NetPrice", *status)->_currencyIdentifier.identifier = kCoins;
  BoundText<MarketStatusTextBindingWrapper, MarketStatusAcquiredPriceTextBinding>("AcquiredPrice", *status)->_currencyIdentifier.identifier =
      kCoins;
  BoundText<MarketStatusTimerTextBindingWrapper, MarketStatusExpireTimeTextBinding>("TimeLeft", *status);
  return status;
}

// A vertical list of `TList` filling `parent` (the players' parts) with the market's empty-state text.
template <class TList>
std::shared_ptr<TList> List(const char* name, Engine::GameObject* parent, const char* emptyKey, std::shared_ptr<Engine::GameObject>& templates) {
  // The templates argument is an output: callers pass an empty pointer and use it at once as the
  // parent of their cell templates, and again at the end in ListTakesTouches.
  return Players::ScrolledList<TList>(name, parent, Text(emptyKey), templates);
}

// The search list's cells: the listing's card and texts; the footer row of a list cut at the limit.
void RegisterListingCells(MarketPlayerCollectionView& list, Engine::GameObject* templates) {
  // Declared outside the callback because the component is created inside it but registered after
  // it, when the cell is complete with its card and texts.
  std::shared_ptr<MarketPlayerCollectionViewListCell> cell;
  CellTemplate("ListingCell", templates, [&](Engine::GameObject& object) {
    cell = object.AddComponent<MarketPlayerCollectionViewListCell>();
    cell->userPlayerBindableView = OwnedCard("Card", &object);
    cell->_marketPlayerBindableView = ListingTexts(&object);
  });
  // Eight cells are made ahead here, against one in the status lists. The price-compare screen
  // registers the same cells for its list of comparable cards.
  list.Register<MarketPlayerCollectionViewListCell>(cell, 8);
  // Made with Part and not CellTemplate, since its label is fixed and has no binding to repair.
  // Its name ends in "Cell" although it is a footer, which is why ListTakesTouches excludes it by
  // its full name.
  auto footerObject = Part("MoreCell", templates);
  Label("Text", footerObject.get(), Text("Market_List_More"));
  list.Register<MarketPlayerCollectionViewFooter>(footerObject->AddComponent<MarketPlayerCollectionViewFooter>(), 1);
}

// The search results' sort: a drop-down over the listing rules, asking `list` to sort. Ending
// soonest first is its first entry, the order the results arrive in; the choice is kept.
MarketPlayerSortableDropDownView* SortDropDown(Engine::GameObject* parent, MarketPlayerCollectionView& list) {
  // The entries pair a sort rule with its title, and their order is the order in the menu. The
  // first one has a second role, as the line after the list shows, so a new rule belongs behind it
  // unless the default is meant to change.
  auto dropdown = Players::SortDropDownParts<MarketPlayerSortableDropDownView, MarketPlayerSortDescriptorBase>(
      parent, {{std::make_shared<MarketPlayerTimerAscendingSortDescriptor>(), Text("Market_Sort_EndingSoonest")},
               {std::make_shared<MarketPlayerTimerDescendingSortDescriptor>(), Text("Market_Sort_EndingLatest")},
               {std::make_shared<MarketPlayerPriceSortDescriptor>(), Text("Market_Sort_PriceLowest")},
               {std::make_shared<MarketPlayerPriceDescendingSortDescriptor>(), Text("Market_Sort_PriceHighest")}});
  // The list falls back to the very descriptor object held by the first entry, not to an equal
  // one, so the default and the menu cannot drift apart.
  list._fallBackDefaultSorting = dropdown->_descriptorDefinition.front();
  dropdown->_savedKey = "MarketListSorting";
  // The list is the drop-down's delegate and so has to exist first. The screen's maker then
  // creates the drop-down after the list, which also puts it later among the root's parts.
  dropdown->Delegate = list.SharedAs<MarketPlayerCollectionView>();
  return dropdown.get();
}

// Short appear and disappear timelines of our own, as the editor's screens have theirs.
template <class TController>
void Transitions(TController& controller, Engine::GameObject* root) {
  // Both timelines belong to the screen's root. A maker calls this after adding its controller;
  // the four status pages do not call it, as they are shown inside the tab screen, which has its
  // own timelines.
  controller.SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
}

// After MakeTouchable (which stretched every part): the list's content runs down from its top
// again, and each cell template takes the touches on its rect, which the list lays out.
template <class TList>
void ListTakesTouches(TList& list, Engine::GameObject& templates) {
  // Has to follow MakeTouchable, whose stretching it corrects. By the name test below,
  // "ListingCell", "RowCell", "CardCell" and "PlayerCell" take touches; "PositionHeader" fails the
  // ending and "MoreCell" is excluded by name. A new item template with another ending would not
  // react to taps.
  if (auto* content = list.scrollView->content.get()) TopDown(*content);
  // Item cells only: headers and footers take no tap, and must not cover the items.
  for (const auto& cell : templates.Children())
    if (cell->Name().ends_with("Cell") && cell->Name() != "MoreCell") TakeTouches(*cell);
}

// A tile of the market grid: its button (which the tile's deep link follows), title and content.
template <class TController, class TView>
std::pair<TController*, TView*> Tile(const char* name, Engine::GameObject* grid, const char* titleKey,
                                     std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  // Returns the tile's controller and view as plain pointers into the grid's tree. The link is
  // handed over by value, so it has to be made before the call: a definition assigned later would
  // not reach the tile.
  return Players::TileParts<TController, TView>(name, grid, Text(titleKey), std::move(link));
}

// A status tab's list of own listings with its count text (`TCount` of the format `countKey`).
template <class TCount>
std::pair<MarketStatusCollectionView*, TCount*> StatusList(Engine::GameObject* root, const char* emptyKey, const char* countKey,
                                                          std::shared_ptr<Engine::GameObject>& templates) {
  // Shared by the active, expired and sold pages, which differ in their texts and in the count
  // component's type. The caller's templates pointer is filled here and needed again after
  // MakeTouchable.
  auto list = List<MarketStatusCollectionView>("Rows", root, emptyKey, templates);
  // The card list sizes its rows by the layout: one a row, a sixth as high as wide (the ratio is
  // height to width).
  auto rows = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  rows->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  rows->desiredElementsPerRow = 1;
  // Height is width times this ratio: a row 600 units wide becomes 100 high. The float literal
  // matters, because 1 / 6 in integers would be 0 and give rows without height.
  rows->desiredAspectRatio = 1.0f / 6;
  list->SetLayoutEngine(rows);
  std::shared_ptr<MarketStatusCollectionViewListCell> cell;
  CellTemplate("RowCell", templates.get(), [&](Engine::GameObject& object) {
    // The card and the listing are two views side by side in the row, each bound to its own view
    // model, so CellBindings ends up with fix-ups for both.
    cell = object.AddComponent<MarketStatusCollectionViewListCell>();
    cell->userPlayerBindableView = OwnedCard("Card", &object);
    cell->_marketStatusBindableView = StatusTexts(&object);
  });
  // One row made ahead: the status screen makes all four pages at once, and the pages not shown
  // would each make rows no one sees; a shown page makes the rest as it lays them out.
  list->template Register<MarketStatusCollectionViewListCell>(cell, 1);
  // The count text lies beside the list and not in its content, so it does not scroll with the
  // rows. It holds the list it counts, which is why the list is made first.
  auto countObject = Part("Count", root);
  auto count = countObject->AddComponent<TCount>();
  count->_textView = countObject->AddComponent<Orvex::UI::UITextView>().get();
  count->_localizedString = Text(countKey);
  count->_collectionView = list.get();
  // Plain pointers suffice because the components belong to objects under the root. They are valid
  // only as long as the caller keeps the screen's tree.
  return {list.get(), count.get()};
}

// After MakeTouchable: buttons in the top band, the list below them.
void ButtonsAbove(Engine::GameObject* buttons, Engine::GameObject* list, float split) {
  // Heights are fractions of the parent, with 1 at the top. A split of 0.8 gives the buttons 0.8
  // to 1 and the list 0 to 0.75, leaving a gap of 0.05. Either argument may be null: the
  // price-compare screen passes only its footer.
  if (buttons) Band(*Engine::RectTransform::Of(buttons), split, 1);
  if (list) Band(*Engine::RectTransform::Of(list), 0, split - 0.05f);
}

// Empty until MakeLinks fills it. The reference lets MakeLinks assign the definition in place,
// while tiles and buttons copy the shared pointer. Being empty is also the sign by which makers
// see that the links are still to be made.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& ListLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& StatusLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& CompareLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}
// The search's filter screens: opened by the filter button and the price tile from their links, not
// routed by view type (the player screens' own filters share those types).
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& FilterLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& PriceFilterLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}

// The filter's property screens, each opened by its tile's link ("MarketPlayerFilter<Name>").
struct FilterScreenLink {
  // The same spelling is used in three places: here, in the lookups of the filter grid's tiles,
  // and in the list of makers in RegisterMarketTemplates. A property screen is reached only when
  // all of them agree.
  const char* key;
  const char* url;
  Engine::TypeId type;
};
// Built on the first call, so the type lookups run then and not during static initialization. The
// price screen is not in this table; it has a link of its own in PriceFilterLink.
const std::vector<FilterScreenLink>& FilterScreenLinks() {
  static const std::vector<FilterScreenLink> links{
      {"MarketPlayerFilterName", "vnt://marketplayerfiltername", Engine::TypeOf<Players::PlayerFilterNameView>()},
      {"MarketPlayerFilterPosition", "vnt://marketplayerfilterposition", Engine::TypeOf<Players::PlayerFilterPositionView>()},
      {"MarketPlayerFilterRarity", "vnt://marketplayerfilterrarity", Engine::TypeOf<Players::PlayerFilterRarityView>()},
      {"MarketPlayerFilterRating", "vnt://marketplayerfilterrating", Engine::TypeOf<Players::PlayerFilterRangedRatingView>()},
      {"MarketPlayerFilterSubRating", "vnt://marketplayerfiltersubrating", Engine::TypeOf<Players::PlayerFilterRangedRatingSubView>()},
      {"MarketPlayerFilterAge", "vnt://marketplayerfilterage", Engine::TypeOf<Players::PlayerFilterRangedAgeView>()},
      {"MarketPlayerFilterHeight", "vnt://marketplayerfilterheight", Engine::TypeOf<Players::PlayerFilterRangedHeightView>()},
      {"MarketPlayerFilterWeight", "vnt://marketplayerfilterweight", Engine::TypeOf<Players::PlayerFilterRangedWeightView>()},
      {"MarketPlayerFilterCity", "vnt://marketplayerfiltercity", Engine::TypeOf<Players::PlayerFilterCityView>()}};
  return links;
}
// Filled by MakeLinks from the table above. The filter grid reads it with at(), so a key that is
// not in the table throws there and does not quietly yield an empty link.
std::map<std::string, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>>& PropertyLinks() {
  static std::map<std::string, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>> links;
  return links;
}

// Fills all the shared links in one go, so a maker needs to test only the one it uses. Another run
// replaces every definition with a new one, while tiles and buttons made before keep the old
// pointers; for that reason a maker calls it only when its own link is empty.
void MakeLinks() {
  // Property screens open over the current context, so the filter grid stays beneath them; the
  // grid itself is opened full screen.
  for (const auto& [key, url, type] : FilterScreenLinks()) PropertyLinks()[key] = MakeLink(key, url, type, Mode::OverCurrentContext);
  ListLink() = MakeLink("MarketList", "vnt://marketlist", Engine::TypeOf<MarketListView>(), Mode::FullScreen);
  StatusLink() = MakeLink("MarketStatusTab", "vnt://marketstatus", Engine::TypeOf<MarketStatusTabTabView>(), Mode::FullScreen);
  CompareLink() =
      MakeLink("MarketPriceCompare", "vnt://marketpricecompare", Engine::TypeOf<MarketPriceCompareView>(), Mode::OverCurrentContext);
  FilterLink() = MakeLink("MarketPlayerFilter", "vnt://marketplayerfilter", Engine::TypeOf<Players::PlayerFilterView>(), Mode::FullScreen);
  PriceFilterLink() = MakeLink("MarketPlayerFilterPrice", "vnt://marketplayerfilterprice", Engine::TypeOf<Players::PlayerFilterPriceView>(),
                               Mode::OverCurrentContext);
}

// A tile of the filter grid (the players' parts) with the market's texts.
template <class TTileView, class TStatus, class TLocked>
std::pair<TTileView*, TStatus*> FilterTile(const char* name, Engine::GameObject* grid, const char* titleKey, const char* anyKey,
                                           const char* setKey, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  // Yields the tile's view and its status binding. Height, weight and sub-rating need the binding
  // for further texts, the city needs the view, and the other tiles drop the pair.
  return Players::FilterTile<TTileView, TStatus, TLocked>(name, grid, Text(titleKey), Text(anyKey), Text(setKey), std::move(link));
}

// A property screen of the filter with the market's texts (the players' parts), over the grid.
template <class TView, class TController>
Players::FilterScreenParts<TView> FilterScreen(const char* key, const char* titleKey) {
  // Returns the screen, its view and the object for the controls, which the makers unpack in that
  // order. The apply and clear buttons' texts are the same on every property screen made through
  // here.
  return Players::FilterScreen<TView, TController>(key, Text(titleKey), Text("Market_Filter_Apply"), Text("Market_Filter_Clear"), false);
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMarketTabPageTemplate() {
  // The tiles below copy their link, so it has to exist now. Through RegisterMarketTemplates the
  // links are already made; this covers a maker that is called on its own.
  if (!ListLink()) MakeLinks();
  auto screen = MakeScreenObject("MainTabMarket");
  auto* root = screen.get();
  auto page = root->AddComponent<MarketTabPage>();
  // Both components are fetched from the root, where MakeScreenObject is expected to have put
  // them; the page only receives them and creates neither.
  page->Supply(root->GetComponent<Engine::Canvas>(), root->GetComponent<Engine::CanvasGroup>());
  root->AddComponent<Orvex::Presentation::GridView>();
  page->view = root->GetComponent<Orvex::Presentation::GridView>();

  auto [search, searchView] = Tile<MarketListTileViewController, MarketListTileView>("SearchTile", root, "Market_Tile_Search", ListLink());
  // The parts go under the tile's content group and not under the tile itself, so they are shown
  // and faded together with the rest of its content.
  auto* content = searchView->_contentCanvasGroup->GetGameObject();
  auto statistics = With<MarketStatisticsBindableView>("Statistics", content);
  BoundText<MarketStatisticsTextBindingWrapper, MarketStatisticsPlayersOnMarketTextBinding>("PlayersOnMarket", *statistics)->_localizedString =
      Text("Market_Tile_PlayersOnMarket");
  searchView->_marketStatisticsBindable = statistics;
  // Four showcase cards of the same name, told apart only by their place in the view's list. They
  // are made outside CellTemplate, so they record no fix-ups.
  for (int i = 0; i < 4; ++i) searchView->_playerBindableViews.emplace_back(PlayerCard("Showcase", content));

  auto [status, statusView] = Tile<MarketStatusTileViewController, MarketStatusTileView>("StatusTile", root, "Market_Tile_Status", StatusLink());
  auto* counts = statusView->_contentCanvasGroup->GetGameObject();
  // Makes one line with a fixed title and returns only the empty number text, which the tile's
  // view fills in. The title needs no reference, as nothing changes it later.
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
  // Only the groups named here are faded in. A tile added to the page has to join this list, or it
  // would stay transparent after the appear timeline has run.
  page->SetAnimations(FadeInSequence(root, "Appear", {group(search), group(status)}, 0.2f), TimedSequence(root, "Disappear", 0.2f));
  // Comes last because it goes over the parts that exist at this moment; parts made later would be
  // missed. Unlike the list screens, this page sets no bands afterwards.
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
  // The controller is given the same setting further down. Both have to name the same limit, or
  // the list would judge its length against another number than the one searched with.
  list->_settingIdentifier.identifier = "MarketSearchResultLimit";
  RegisterListingCells(*list, templates.get());
  // The view holds a plain pointer to the list. The list's object hangs under the root, so both
  // live as long as the screen.
  view->_collectionView = list.get();
  // The filter: its screen edits the route's filter, and the list searches again with it.
  if (!FilterLink()) MakeLinks();
  auto* filterButton = MakeButton("Filter", root);
  Label("Title", filterButton->_contentCanvasGroup->GetGameObject(), Text("Market_List_Filter"));
  // Added to the button's own object and then pointed at the button: the visible button takes the
  // tap, and this component opens the filter and reports the filter applied there.
  auto filter = filterButton->GetGameObject()->AddComponent<UI::PlayerFilterDeeplinkButton>();
  filter->_button = filterButton;
  // The link is chosen by the filter's view type. Only the full-screen type has an entry here, and
  // it leads to the market's own filter grid, which is not routed by view type.
  filter->_deeplinkDefinitions.push_back({.viewType = Players::PlayerFilterViewModel::ViewType::FullScreen, .definition = FilterLink()});
  view->_filterButton = filter.get();
  // After the results, so its open entries lie over them.
  auto* sort = SortDropDown(root, *list);
  auto controller = root->AddComponent<MarketListViewController>();
  controller->view = view;
  // The currency is set on the controller as well as on each cell's price binding; the two are
  // separate fields, and changing one does not change the other.
  controller->_currency.identifier = kCoins;
  controller->_settingIdentifier.identifier = "MarketSearchResultLimit";
  controller->respondsToBackButton = true;
  Transitions(*controller, root);
  MakeTouchable(*root);
  // The back button on top, the sort and the filter under it, the results below; the sort's
  // entries open over the results' top.
  Band(*Engine::RectTransform::Of(closeButton->GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(filterButton->GetGameObject()), 0.82f, 0.87f);
  Band(*Engine::RectTransform::Of(list->GetGameObject()), 0, 0.8f);
  Players::SortDropDownBands(*sort, 0.4f, 0.9f, 0.94f, 0.84f);
  ListTakesTouches(*list, *templates);
  // The button belongs to the screen the controller runs, so a strong pointer in its handler would
  // let the two keep each other alive. After the controller is gone, or while it is in no
  // navigation stack, a tap does nothing.
  std::weak_ptr<MarketListViewController> weak = controller;
  closeButton->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  return screen;
}

// Makes the buy screen: one owned card and the buy, information and close buttons, all handed to
// the view. A registered currency collection of another type is cast to null and treated like a
// missing one.
std::shared_ptr<Engine::GameObject> MakeMarketPlayerBuyTemplate() {
  auto screen = MakeScreenObject("MarketPlayerBuy");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketPlayerBuyView>();
  view->userPlayerBindableView = OwnedCard("Card", root);
  auto* buy = MakeButton("Buy", root);
  // The title's text is left empty here and only made known to the button, since it changes with
  // the card shown. The other two buttons get no title part at all.
  buy->_hasTitle = true;
  buy->_titleTextView = With<Orvex::UI::UITextView>("Title", buy->_contentCanvasGroup->GetGameObject());
  view->_buyButton = buy;
  view->_informationButton = MakeButton("Information", root);
  view->_closeButton = MakeButton("Close", root);
  auto controller = root->AddComponent<MarketPlayerBuyViewController>();
  controller->view = view;
  // The price is shown in the currency's format; without the configuration's collection (a screen
  // made outside the application) the screen shows no price and buys nothing.
  if (Orvex::Core::ConfigAssetRegistry::IsRegistered("CurrencyDefinitionCollection"))
    controller->_currencyDefinitionCollection = std::dynamic_pointer_cast<Orvex::Economy::CurrencyDefinitionCollection>(
        Orvex::Core::ConfigAssetRegistry::Load("CurrencyDefinitionCollection"));
  controller->presentationMode = Mode::OverCurrentContext;
  Transitions(*controller, root);
  MakeTouchable(*root);
  return screen;
}

// Makes the page of running listings. It has no action buttons, so its count text takes the upper
// band, and no timelines of its own, as it is shown within the status tab screen.
std::shared_ptr<Engine::GameObject> MakeMarketStatusActiveTemplate() {
  auto screen = MakeScreenObject("MarketStatusActive");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketStatusActiveView>();
  std::shared_ptr<Engine::GameObject> templates;
  auto [list, count] = StatusList<MarketStatusActiveCollectionViewCountComponent>(root, "Market_Status_Active_Empty", "Market_Status_Active_Count", templates);
  // Only this page's count component has an upper limit to show; the expired and sold pages use
  // the plain component, which has no such field.
  count->_maxPlayersOnMarket.identifier = "MaximumMarketPlayerAmount";
  view->collectionView = list;
  view->_countComponent = count;
  root->AddComponent<MarketStatusActiveViewController>()->view = view;
  MakeTouchable(*root);
  // The count object stands in for the buttons: it gets 0.9 to 1 and the list 0 to 0.85.
  ButtonsAbove(count->GetGameObject(), list->GetGameObject(), 0.9f);
  ListTakesTouches(*list, *templates);
  return screen;
}

// Makes the page of expired listings, with one button to relist them all and one to remove them
// all. The controller works through the view, so each button has to be assigned there to be of
// use.
std::shared_ptr<Engine::GameObject> MakeMarketStatusExpiredTemplate() {
  auto screen = MakeScreenObject("MarketStatusExpired");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketStatusExpiredView>();
  // The two buttons share one parent, so a single band can place them together after
  // MakeTouchable.
  auto buttons = Part("Buttons", root);
  auto* relist = MakeButton("RelistAll", buttons.get());
  Label("Title", relist->_contentCanvasGroup->GetGameObject(), Text("Market_Status_RelistAll"));
  auto* remove = MakeButton("RemoveAll", buttons.get());
  Label("Title", remove->_contentCanvasGroup->GetGameObject(), Text("Market_Status_RemoveAll"));
  std::shared_ptr<Engine::GameObject> templates;
  auto [list, count] = StatusList<MarketStatusCollectionViewCountComponent>(root, "Market_Status_Expired_Empty", "Market_Status_Expired_Count", templates);
  view->collectionView = list;
  view->_countComponent = count;
  view->relistAllButton = relist;
  view->removeAllButton = remove;
  root->AddComponent<MarketStatusExpiredViewController>()->view = view;
  MakeTouchable(*root);
  // The band goes to the buttons' parent, not to each button: 0.8 to 1 for the parent, 0 to 0.75
  // for the list. That is a taller band than on the sold page, which has one button.
  ButtonsAbove(buttons.get(), list->GetGameObject(), 0.8f);
  ListTakesTouches(*list, *templates);
  return screen;
}

// Built like the expired page, but with a single button that clears the list. With its split of
// 0.85 the list ends at 0.8, slightly higher than there.
std::shared_ptr<Engine::GameObject> MakeMarketStatusSoldTemplate() {
  auto screen = MakeScreenObject("MarketStatusSold");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketStatusSoldView>();
  auto buttons = Part("Buttons", root);
  auto* clear = MakeButton("ClearList", buttons.get());
  Label("Title", clear->_contentCanvasGroup->GetGameObject(), Text("Market_Status_ClearList"));
  std::shared_ptr<Engine::GameObject> templates;
  auto [list, count] = StatusList<MarketStatusCollectionViewCountComponent>(root, "Market_Status_Sold_Empty", "Market_Status_Sold_Count", templates);
  view->collectionView = list;
  view->_countComponent = count;
  view->clearListButton = clear;
  root->AddComponent<MarketStatusSoldViewController>()->view = view;
  MakeTouchable(*root);
  ButtonsAbove(buttons.get(), list->GetGameObject(), 0.85f);
  ListTakesTouches(*list, *templates);
  return screen;
}

// Makes the sell tab's page. It does not go through StatusList, since its list shows owned cards
// in a grid with position headers and not listings in rows, but the order of the steps is the
// same.
std::shared_ptr<Engine::GameObject> MakeMarketStatusSellTemplate() {
  auto screen = MakeScreenObject("MarketStatusSell");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketStatusSellView>();
  auto* sections = With<Orvex::UI::CheckBoxView>("Sections", root);
  std::shared_ptr<Engine::GameObject> templates;
  auto grid = List<UI::PlayerCardCollectionView>("Cards", root, "Market_Status_Sell_Empty", templates);
  // Cards three to a row, three quarters as high as wide.
  auto cards = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  cards->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  // The row is divided by three and the height follows from the ratio: with 600 units of width,
  // and leaving spacing aside, a card is 200 wide and 150 high.
  cards->desiredElementsPerRow = 3;
  cards->desiredAspectRatio = 0.75f;
  grid->SetLayoutEngine(cards);
  std::shared_ptr<UI::PlayerCardCollectionViewCell> cell;
  // The cell has an owned card and no listing texts, so a copy needs repair for the name and
  // rating only.
  CellTemplate("CardCell", templates.get(), [&](Engine::GameObject& object) {
    cell = object.AddComponent<UI::PlayerCardCollectionViewCell>();
    cell->_bindableView = OwnedCard("Card", &object);
  });
  // As the status lists: one card made ahead, the rest as the page lays them out.
  grid->Register<UI::PlayerCardCollectionViewCell>(cell, 1);
  // A header is made with Part because its text is written directly and not through a binding. Its
  // name does not end in "Cell", so ListTakesTouches leaves it alone and a tap on a header selects
  // nothing.
  auto headerObject = Part("PositionHeader", templates.get());
  auto header = headerObject->AddComponent<UI::PlayerCardCollectionViewHeader>();
  header->_positionTextView = headerObject->AddComponent<Orvex::UI::UITextView>().get();
  grid->Register<UI::PlayerCardCollectionViewHeader>(header, 1);
  auto countObject = Part("Count", root);
  auto count = countObject->AddComponent<UI::PlayerCollectionViewCountComponent>();
  count->_textView = countObject->AddComponent<Orvex::UI::UITextView>().get();
  count->_localizedString = Text("Market_Status_Sell_Count");
  // The count component reads its number from the grid, while the view shows the zero count itself
  // when there is no data; both references are needed.
  count->_collectionView = grid.get();
  view->_collectionView = grid.get();
  view->checkBoxView = sections;
  view->_countComponent = count.get();
  root->AddComponent<MarketStatusSellViewController>()->view = view;
  MakeTouchable(*root);
  ButtonsAbove(sections->GetGameObject(), grid->GetGameObject(), 0.9f);
  Band(*Engine::RectTransform::Of(countObject.get()), 0.9f, 1);
  ListTakesTouches(*grid, *templates);
  return screen;
}

// Makes the frame around the four status pages: a back button, a bar with one button per page, and
// a scroll view that holds the pages. The pages are named by key only and are not created here.
std::shared_ptr<Engine::GameObject> MakeMarketStatusTabTemplate() {
  auto screen = MakeScreenObject("MarketStatusTab");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketStatusTabTabView>();
  Label("Title", root, Text("Market_Status_Title"));
  auto* back = MakeButton("Back", root);
  // The tab bar: a copy of the button per tab, side by side.
  auto barObject = Part("Tabs", root);
  auto bar = barObject->AddComponent<Orvex::UI::UITabBar>();
  // The bar's own object is also the container the tab buttons are put into, so the layout group
  // added next arranges them directly.
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(barObject.get());
  barObject->AddComponent<Orvex::UI::UIHorizontalLayoutGroup>();
  auto buttonTemplates = Part("TabTemplates", root);
  // Switched off so that the button under it serves only as a pattern for the copies in the bar
  // and is not seen itself.
  buttonTemplates->SetActive(false);
  auto* button = Players::TitledTabButton("Tab", buttonTemplates.get());
  auto* buttonObject = button->GetGameObject();
  // The pages side by side in a paged scroll view.
  auto pages = Part("Pages", root);
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  // The plain pointer is kept for the layout steps at the end, after MakeTouchable has stretched
  // this rect along with the others.
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", pages.get()));
  scroll->content = content;
  auto controller = root->AddComponent<MarketStatusTabViewController>();
  controller->view = view;
  controller->scrollView = scroll.get();
  // The controller needs the flag, the bar and the button pattern together to build the tabs; the
  // pages' definitions follow in the loop.
  controller->_hasTabBar = true;
  controller->_tabBar = bar.get();
  controller->_tabBarButton = button;
  // The order of the pairs is the order of the tabs. Each first name has to match a key in
  // RegisterMarketTemplates, or the page cannot be found. The pairs decay to two character
  // pointers, so literals of different lengths still form one list.
  for (const auto& [key, titleKey] : {std::pair{"MarketStatusActive", "Market_Status_Active"}, std::pair{"MarketStatusExpired", "Market_Status_Expired"},
                                      std::pair{"MarketStatusSell", "Market_Status_Sell"}, std::pair{"MarketStatusSold", "Market_Status_Sold"}}) {
    auto tab = std::make_shared<Orvex::Presentation::TabDefinition>();
    tab->viewControllerTemplate = key;
    tab->title = Text(titleKey);
    controller->_tabDefinitions.push_back(tab);
  }
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  // The three bands from the top: back button 0.95 to 1, tab bar 0.88 to 0.94, pages 0 to 0.87.
  // They are set after MakeTouchable for the same reason as on the list screen.
  Band(*Engine::RectTransform::Of(back->GetGameObject()), 0.95f, 1);
  Band(*Engine::RectTransform::Of(barObject.get()), 0.88f, 0.94f);
  Band(*Engine::RectTransform::Of(pages.get()), 0, 0.87f);
  TopDown(*content);
  // The left edge and the top stay fixed when the content's size changes, so pages added side by
  // side extend it to the right and the first one stays at the left edge.
  content->SetPivot({0, 1});
  // The pattern button has to take touches itself, because the bar's buttons are copies of it and
  // take over how it is set up.
  TakeTouches(*buttonObject);
  // As on the list screen, the handler must not own the controller, and outside a navigation stack
  // the tap has no effect.
  std::weak_ptr<MarketStatusTabViewController> weak = controller;
  back->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  return screen;
}

// Makes the screen that sets a card's price beside comparable listings. It serves a card not yet
// listed as well as one that is, so the parts for both states are made and the view shows the ones
// that apply.
std::shared_ptr<Engine::GameObject> MakeMarketPriceCompareTemplate() {
  auto screen = MakeScreenObject("MarketPriceCompare");
  auto* root = screen.get();
  auto view = root->AddComponent<MarketPriceCompareView>();
  view->userPlayerBindableView = OwnedCard("Card", root);
  // The same texts as in a status row, but outside a cell template: this screen is not copied by a
  // list, so no fix-ups are recorded.
  view->marketStatusBindableView = StatusTexts(root);
  auto header = Part("Header", root);
  view->_headerCanvasGroup = header->AddComponent<Engine::CanvasGroup>().get();
  view->_minimumPriceTextView = With<Orvex::UI::UITextView>("Minimum", header.get());
  view->_maximumPriceTextView = With<Orvex::UI::UITextView>("Maximum", header.get());
  view->_feeTextView = With<Orvex::UI::UITextView>("Fee", header.get());
  view->_feeLocalizedString = Text("Market_Compare_Fee");
  view->_transferFee.identifier = "TransferFeePercentage";
  view->_maxPlayersOnMarket.identifier = "MaximumMarketPlayerAmount";
  view->_currencyIdentifier.identifier = kCoins;
  // One group for each state: "NotListed" holds the list button, "Listed" the relist and delist
  // buttons. The view can then switch a whole state through one canvas group and need not handle
  // the buttons singly. A button for one state belongs under its group.
  auto inactive = Part("NotListed", root);
  view->_marketStatusInactiveCanvasGroup = inactive->AddComponent<Engine::CanvasGroup>().get();
  auto active = Part("Listed", root);
  view->_marketStatusActiveCanvasGroup = active->AddComponent<Engine::CanvasGroup>().get();
  auto* price = With<Orvex::UI::BaseInputView>("Price", root);
  view->priceInputView = price;
  view->_placeholderTextView = With<Orvex::UI::UITextView>("Placeholder", root);
  view->_placeholderLocalizedString = Text("Market_Compare_Placeholder");
  view->listButton = MakeButton("List", inactive.get());
  view->relistButton = MakeButton("Relist", active.get());
  view->delistButton = MakeButton("Delist", active.get());
  // The title is left for the code to write, as on the buy button. Quick sell lies under the root
  // and not in either state's group, so switching the state does not hide it.
  auto* quickSell = MakeButton("QuickSell", root);
  quickSell->_hasTitle = true;
  quickSell->_titleTextView = With<Orvex::UI::UITextView>("Title", quickSell->_contentCanvasGroup->GetGameObject());
  view->quickSellButton = quickSell;
  view->playerDetailButton = With<Orvex::Presentation::BaseDeeplinkButton>("Details", root);
  auto* close = MakeButton("Close", root);
  // The comparable cards are put inside the footer, so the footer's canvas group governs the list
  // and its empty text together.
  auto footer = Part("Footer", root);
  view->_footerCanvasGroup = footer->AddComponent<Engine::CanvasGroup>().get();
  std::shared_ptr<Engine::GameObject> templates;
  auto list = List<MarketPlayerCompareCollectionView>("Comparable", footer.get(), "Market_Compare_Empty", templates);
  // The controller gets the same setting below; the limit it asks for and the limit the list cuts
  // at have to be one and the same.
  list->_settingIdentifier.identifier = "MarketComparablePlayersLimit";
  // The compare list is a kind of search list, so it takes the same listing cell and the same
  // "more" row.
  RegisterListingCells(*list, templates.get());
  view->collectionView = list.get();
  auto controller = root->AddComponent<MarketPriceCompareViewController>();
  controller->view = view;
  controller->_currencyIdentifier.identifier = kCoins;
  controller->_comparablePlayerLimitSettingIdentifier.identifier = "MarketComparablePlayersLimit";
  controller->presentationMode = Mode::OverCurrentContext;
  Transitions(*controller, root);
  MakeTouchable(*root);
  // No buttons are placed, only the footer: with a split of 0.45 it reaches from 0 to 0.4 of the
  // screen's height.
  ButtonsAbove(nullptr, footer.get(), 0.45f);
  ListTakesTouches(*list, *templates);
  // Weak for the same reason as the other screens' back buttons: the handler lives in a part of
  // the screen and must not keep the controller.
  std::weak_ptr<MarketPriceCompareViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  return screen;
}

namespace {

// One action of the status dialog: its title, the description its view writes, its button and the
// overlay with the reason it is unavailable (hidden until the view disables the action).
template <class TAction>
TAction* DialogAction(const char* name, Engine::GameObject* parent, const char* titleKey, const char* buttonKey) {
  // Works for every action type that has these five common members; what is special to an action
  // is added by the caller through the returned pointer. Titles are fixed here, whereas the
  // description stays empty for the view to write.
  auto* action = With<TAction>(name, parent);
  auto* object = action->GetGameObject();
  action->_titleTextView = Label("Title", object, StatusText(titleKey));
  action->_descriptionTextView = With<Orvex::UI::UITextView>("Description", object);
  auto* button = MakeButton("Button", object);
  Label("Title", button->_contentCanvasGroup->GetGameObject(), StatusText(buttonKey));
  action->_button = button;
  auto* overlay = With<Orvex::Presentation::TileUnavailableOverlayView>("Unavailable", object);
  overlay->_unavailableCanvasGroup = overlay->GetGameObject()->template AddComponent<Engine::CanvasGroup>().get();
  // Only the alpha is set to hide the overlay; its object stays active, so the view can show it
  // again through the same group.
  overlay->_unavailableCanvasGroup->SetAlpha(0);
  auto* reason = With<Orvex::UI::UITextView>("Reason", overlay->GetGameObject());
  // The localizing component sits on the reason's text and writes into it, so the overlay needs
  // only this component to change the reason and does not touch the text view.
  auto localize = reason->GetGameObject()->template AddComponent<Orvex::UI::LocalizeStringEvent>();
  localize->_target = reason;
  overlay->_unavailableLocalizedText = localize.get();
  action->_disabledOverlayView = overlay;
  return action;
}

VNT::UI::BaseButton* TitledButton(const char* name, Engine::GameObject* parent, const char* key) {
  // Looks its title up in the status table, so it suits the dialog's buttons only; the market
  // screens label theirs through Text.
  auto* button = MakeButton(name, parent);
  Label("Title", button->_contentCanvasGroup->GetGameObject(), StatusText(key));
  return button;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakePlayerStatusDialogTemplate() {
  // The compare button further down copies this link, so it must not be empty by then.
  if (!CompareLink()) MakeLinks();
  auto screen = MakeScreenObject("PlayerStatusDialog");
  auto* root = screen.get();
  auto view = root->AddComponent<Players::PlayerStatusDialogView>();
  view->userPlayerBinding = OwnedCard("Card", root);
  auto actions = Part("Actions", root);
  // One canvas group over the parent of all four actions lets the view fade or block them
  // together, while the card and the buttons under the root are not affected.
  view->actionCanvasGroup = actions->AddComponent<Engine::CanvasGroup>().get();

  auto* roster = DialogAction<Players::PlayerStatusToRosterView>("ToRoster", actions.get(), "Dialog_ToRoster_Title", "Dialog_ToRoster_Button");
  roster->_noSubstitutesLocalizedString = StatusText("Dialog_ToRoster_NoSubstitute");
  roster->_inRosterLocalizedString = StatusText("Dialog_InRoster");
  roster->_duplciateReplaceTextTitle = StatusText("Dialog_ToRoster_Duplicate_Title");
  // The "Difference" part below hangs under the roster action, so it appears and disappears with
  // that action and not with the whole dialog.
  roster->_duplciateReplaceTextSubTitle = StatusText("Dialog_ToRoster_Duplicate_Text");
  // The card against the one it would replace, and the rating difference.
  auto* difference = With<Players::PlayerMainStatDifferenceIndicator>("Difference", roster->GetGameObject());
  roster->_mainStatDifferenceIndicator = difference;
  roster->_mainStatDifferenceIndicatorCanvasGroup = difference->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  // Two owned cards under one indicator: the incoming one and the one it would replace. Each is
  // passed twice, once as a view to bind and once as a rect, and the pairs must not be crossed, or
  // the card moved would not be the card bound.
  auto* incoming = OwnedCard("Incoming", difference->GetGameObject());
  auto* outgoing = OwnedCard("Replaced", difference->GetGameObject());
  difference->toSubstituteUserPlayerBindableView = incoming;
  difference->fromSubstituteUserPlayerBindableView = outgoing;
  difference->_toSubstitutePlayerRectTransform = Engine::RectTransform::Of(incoming->GetGameObject());
  difference->_fromSubstitutePlayerRectTransform = Engine::RectTransform::Of(outgoing->GetGameObject());
  difference->_substituteDifferenceValueTextView = With<Orvex::UI::UITextView>("RatingDifference", difference->GetGameObject());
  difference->_substituteDirectionIndicator = With<Orvex::UI::UIImageView>("Direction", difference->GetGameObject());

  // The description depends on where the card is, so the action gets one text for the roster and
  // one for the collection, and further texts for the cases in which it cannot be used.
  auto* swap = DialogAction<Players::PlayerStatusSubstituteView>("Substitute", actions.get(), "Dialog_Substitute_Title", "Dialog_Substitute_Button");
  swap->_rosterDescriptionLocalizedString = StatusText("Dialog_Substitute_FromRoster");
  swap->_collectionDescriptionLocalizedString = StatusText("Dialog_Substitute_FromCollection");
  swap->_inMarketLocalizedString = StatusText("Dialog_InMarket");
  swap->_duplicateLocalizedString = StatusText("Dialog_Substitute_Duplicate");

  auto* sell = DialogAction<Players::PlayerStatusQuickSellView>("QuickSell", actions.get(), "Dialog_QuickSell_Title", "Dialog_QuickSell_Button");
  sell->_descriptionLocalizedString = StatusText("Dialog_QuickSell_Text");
  sell->_cantQuickSellLocalizedString = StatusText("Dialog_QuickSell_Unavailable");
  sell->_nonSellableLocalizedString = StatusText("Dialog_NotSellable");
  sell->_inRosterLocalizedString = StatusText("Dialog_InRoster");

  auto* market = DialogAction<Players::PlayerStatusToMarketView>("ToMarket", actions.get(), "Dialog_ToMarket_Title", "Dialog_ToMarket_List");
  // The action's general button doubles as the list button, so disabling the action also affects
  // listing. Relist and delist are separate buttons, made below.
  market->_listButton = market->_button.get();
  auto* price = With<Orvex::UI::BaseInputView>("Price", market->GetGameObject());
  price->_placeHolderText = With<Orvex::UI::UITextView>("Placeholder", price->GetGameObject());
  market->priceInputView = price;
  market->_relistButton = TitledButton("Relist", market->GetGameObject(), "Dialog_ToMarket_Relist");
  market->_delistButton = TitledButton("Delist", market->GetGameObject(), "Dialog_ToMarket_Delist");
  // Compare opens the price-compare screen over the dialog with the player and its listing.
  auto* compareButton = TitledButton("Compare", market->GetGameObject(), "Dialog_ToMarket_Compare");
  // The component sits on the button's own object and carries the link. The view gets both
  // references: the button for its state, this component for the data sent with the link.
  auto compare = compareButton->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  compare->_button = compareButton;
  compare->_deeplinkDefinition = CompareLink();
  market->_compareButton = compareButton;
  market->_compareDeeplinkButton = compare.get();
  market->_descriptionLocalizedString = StatusText("Dialog_ToMarket_Text");
  market->_minimumPriceLocalizedString = StatusText("Dialog_ToMarket_Minimum");
  market->_nonSellableLocalizedString = StatusText("Dialog_NotSellable");
  market->_inRosterLocalizedString = StatusText("Dialog_InRoster");
  market->_maxOnTransferListLocalizedString = StatusText("Dialog_ToMarket_Full");
  // The fee and the listing limit are named by the same settings as on the price-compare screen,
  // so both screens work with the same numbers.
  market->_transferFee.identifier = "TransferFeePercentage";
  market->_maxPlayersOnMarket.identifier = "MaximumMarketPlayerAmount";

  view->toRosterView = roster;
  view->substituteView = swap;
  view->quickSellView = sell;
  view->toMarketView = market;
  view->cancelButton = TitledButton("Cancel", root, "Dialog_Close");
  view->sendToCollectionButton = TitledButton("ToCollection", root, "Dialog_ToCollection");
  auto controller = root->AddComponent<Players::PlayerStatusDialogViewController>();
  controller->view = view;
  // The card's information: the main link the players' screens add for it, looked up by its view
  // type each time a dialog is made; without one the dialog offers no details.
  const std::string information = Engine::TypeOf<Players::PlayerInformationView>()->FullName();
  for (const auto& link : VNT::UI::Templates::AddedMainLinks())
    if (link && link->type.AssemblyQualifiedName() == information) controller->_playerInformationDeeplink = link;
  // The button exists only when a link was found, so code that uses openPlayerButton has to allow
  // for its absence. The loop above does not stop at a match: with several, the last one added is
  // used.
  if (controller->_playerInformationDeeplink) view->openPlayerButton = TitledButton("Details", root, "Dialog_Details");
  controller->_currencyIdentifier.identifier = kCoins;
  // Opened for cards the market hands over (a bought card): keeping it in the collection closes it.
  controller->_fromMarket = Players::UserPlayer::Location::Market;
  controller->presentationMode = Mode::OverCurrentContext;
  Transitions(*controller, root);
  MakeTouchable(*root);
  return screen;
}

// Makes a tile with the fee text, a price input and the button that puts the card on the market.
// Unlike the other makers it adds no controller, and it sets no timelines.
std::shared_ptr<Engine::GameObject> MakePlayerMarketTileTemplate() {
  auto screen = MakeScreenObject("PlayerMarketTile");
  auto* root = screen.get();
  auto view = root->AddComponent<PlayerMarketTileView>();
  view->_transferDescriptionTextView = With<Orvex::UI::UITextView>("Description", root);
  // Shares its text key with the price-compare screen, so a change to that entry shows in both
  // places.
  view->_transferDescriptionLocalizedString = Text("Market_Compare_Fee");
  view->_transferFee.identifier = "TransferFeePercentage";
  auto* price = With<Orvex::UI::BaseInputView>("Price", root);
  view->_priceInputView = price;
  auto* add = MakeButton("AddToMarket", root);
  Label("Title", add->_contentCanvasGroup->GetGameObject(), Text("Market_Tile_AddToMarket"));
  view->_addToMarketButton = add;
  MakeTouchable(*root);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterTemplate() {
  // Tests the filter link, but the property and price links used by the tiles are made in the same
  // run of MakeLinks, so one test covers them all.
  if (!FilterLink()) MakeLinks();
  auto screen = MakeScreenObject("MarketPlayerFilter");
  auto* root = screen.get();
  auto view = root->AddComponent<Players::PlayerFilterView>();
  Label("Title", root, Text("Market_Filter_Title"));
  // One tile per property, each opening its screen; the city tile shows only with the remote
  // variable the grid reads.
  auto link = [](const char* key) { return PropertyLinks().at(key); };
  // The name tile has no locked state, hence void for that type. The key given to link() has to be
  // in FilterScreenLinks, since the lookup throws for an unknown one.
  FilterTile<Players::PlayerFilterNameTileView, Players::PlayerFilterNameStatusTextBinding, void>(
      "NameTile", root, "Market_Filter_Name", "Market_Filter_Name_Any", "Market_Filter_Name_Chosen", link("MarketPlayerFilterName"));
  FilterTile<Players::PlayerFilterPositionTileView, Players::PlayerFilterPositionStatusTextBinding, Players::PlayerFilterPositionLockedCanvasGroupBinding>(
      "PositionTile", root, "Market_Filter_Position", "Market_Filter_Position_Any", "Market_Filter_Position_Chosen",
      link("MarketPlayerFilterPosition"));
  FilterTile<Players::PlayerFilterRarityTileView, Players::PlayerFilterRarityStatusTextBinding, Players::PlayerFilterRarityLockedCanvasGroupBinding>(
      "RarityTile", root, "Market_Filter_Rarity", "Market_Filter_Rarity_Any", "Market_Filter_Rarity_Chosen", link("MarketPlayerFilterRarity"));
  FilterTile<Players::PlayerFilterRatingTileView, Players::PlayerFilterRatingStatusTextBinding, Players::PlayerFilterRatingLockedCanvasGroupBinding>(
      "RatingTile", root, "Market_Filter_Rating", "Market_Filter_Rating_Any", "Market_Filter_Range", link("MarketPlayerFilterRating"));
  // The sub-ratings: for one position only (the locked overlay names why otherwise).
  auto [subTile, subStatus] = FilterTile<Players::PlayerFilterSubRatingTileView, Players::PlayerFilterSubRatingStatusTextBinding,
                                         Players::PlayerFilterSubRatingLockedCanvasGroupBinding>(
      "SubRatingTile", root, "Market_Filter_SubRating", "Market_Filter_SubRating_Any", "Market_Filter_SubRating_Chosen",
      link("MarketPlayerFilterSubRating"));
  // This binding needs more than the common texts: the rating titles to name a chosen sub-rating,
  // and a format of its own for the case of a single one.
  subStatus->_ratingsPlayerLocalizedRatingTitleCollection = Players::RatingTitles();
  subStatus->_singleSubRatingLocalizedString = Text("Market_Filter_SubRating_Single");
  Players::SubRatingLockReason(*subTile, Text("Market_Filter_SubRating_OnePosition"), Text("Market_Filter_SubRating_PlayerChosen"));
  // The price link is passed directly, because it is kept apart from the map that link() searches.
  FilterTile<Players::PlayerFilterPriceTileView, Players::PlayerFilterPriceStatusTextBinding, Players::PlayerFilterPriceLockedCanvasGroupBinding>(
      "PriceTile", root, "Market_Filter_Price", "Market_Filter_Price_Any", "Market_Filter_Price_Range", PriceFilterLink());
  FilterTile<Players::PlayerFilterAgeTileView, Players::PlayerFilterBirthTimestampStatusTextBinding, Players::PlayerFilterBirthTimestampLockedCanvasGroupBinding>(
      "AgeTile", root, "Market_Filter_Age", "Market_Filter_Age_Any", "Market_Filter_Age_Range", link("MarketPlayerFilterAge"));
  // The status text formats a range out of two values, so the tile takes the general range text
  // and, through its binding, a second text for a single height. The weight tile below does the
  // same.
  FilterTile<Players::PlayerFilterHeightTileView, Players::PlayerFilterHeightStatusTextBinding, Players::PlayerFilterHeightLockedCanvasGroupBinding>(
      "HeightTile", root, "Market_Filter_Height", "Market_Filter_Height_Any", "Market_Filter_Range", link("MarketPlayerFilterHeight"))
      .second->_heightLocalizedString = Text("Market_Filter_Height_Value");
  FilterTile<Players::PlayerFilterWeightTileView, Players::PlayerFilterWeightStatusTextBinding, Players::PlayerFilterWeightLockedCanvasGroupBinding>(
      "WeightTile", root, "Market_Filter_Weight", "Market_Filter_Weight_Any", "Market_Filter_Range", link("MarketPlayerFilterWeight"))
      .second->_weightLocalizedString = Text("Market_Filter_Weight_Value");
  // The view is kept because the controller needs this one tile by itself, to show or hide it.
  auto* city = FilterTile<Players::PlayerFilterCityTileView, Players::PlayerFilterCityStatusTextBinding, Players::PlayerFilterCityLockedCanvasGroupBinding>(
                   "CityTile", root, "Market_Filter_City", "Market_Filter_City_Any", "Market_Filter_City_Chosen", link("MarketPlayerFilterCity"))
                   .first;
  auto* search = MakeButton("Search", root);
  Label("Title", search->_contentCanvasGroup->GetGameObject(), Text("Market_Filter_Search"));
  view->searchButton = search;
  auto* clear = MakeButton("Clear", root);
  Label("Title", clear->_contentCanvasGroup->GetGameObject(), Text("Market_Filter_Clear"));
  view->clearFilterButton = clear;
  // The plain grid: a search hands the filter back to the list and closes the grid.
  auto controller = root->AddComponent<Players::PlayerFilterGridViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  // The tile's controller sits on the same object as its view, so it is fetched from there; this
  // has to come after the city tile was made.
  controller->_cityFilterTileViewController = city->GetGameObject()->GetComponent<Players::PlayerFilterTileViewController>().get();
  // The tiles are the grid's child screens, as the editor links them.
  controller->LinkChildViewControllers();
  Transitions(*controller, root);
  MakeTouchable(*root);
  return screen;
}

// Makes the price range screen by hand, since its two ends are typed and not set on a slider; the
// rating, age, height and weight screens are made with RangedParts.
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterPriceTemplate() {
  auto screen = MakeScreenObject("MarketPlayerFilterPrice");
  auto* root = screen.get();
  auto view = root->AddComponent<Players::PlayerFilterPriceView>();
  Label("Title", root, Text("Market_Filter_Price"));
  auto bound = [&](const char* name, const char* key) {
    auto* input = With<Orvex::UI::BaseInputView>(name, root);
    // The placeholder text belongs to the input's own object and tells the two otherwise equal
    // inputs apart.
    input->_placeHolderText = Label("Placeholder", input->GetGameObject(), Text(key));
    return input;
  };
  view->_minPriceInput = bound("Minimum", "Market_Filter_Price_Minimum");
  view->_maxPriceInput = bound("Maximum", "Market_Filter_Price_Maximum");
  auto* apply = MakeButton("Apply", root);
  Label("Title", apply->_contentCanvasGroup->GetGameObject(), Text("Market_Filter_Apply"));
  view->applyButton = apply;
  auto* clear = MakeButton("Clear", root);
  Label("Title", clear->_contentCanvasGroup->GetGameObject(), Text("Market_Filter_Clear"));
  view->clearButton = clear;
  // The controller gets both inputs and both buttons through the view, so the view has to be
  // complete before the screen is shown.
  auto controller = root->AddComponent<Players::PlayerFilterPriceViewController>();
  controller->view = view;
  controller->presentationMode = Mode::OverCurrentContext;
  Transitions(*controller, root);
  MakeTouchable(*root);
  return screen;
}

// ---- The filter's property screens ------------------------------------------------------------

std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterNameTemplate() {
  // The parts come in the order screen, view, controls. FilterScreen has already made the title
  // and the apply and clear buttons, so only the search field and the list are added here.
  auto [screen, view, controls] = FilterScreen<Players::PlayerFilterNameView, Players::PlayerFilterNameViewController>("MarketPlayerFilterName",
                                                                                                             "Market_Filter_Name");
  auto* root = screen.get();
  // Put under the controls and not under the root, so that it moves into the upper band with the
  // buttons.
  auto* query = With<Orvex::UI::UIInputView>("Query", controls);
  Label("Placeholder", query->GetGameObject(), Text("Market_Filter_Name_Query"));
  view->_playerQueryInputField = query;
  // The cards found, one a row; a tapped one becomes the filter's player.
  std::shared_ptr<Engine::GameObject> templates;
  auto list = List<Players::PlayerFilterNameCollectionView>("Found", root, "Market_Filter_Name_None", templates);
  std::shared_ptr<UI::PlayerCollectionViewListCell> cell;
  CellTemplate("PlayerCell", templates.get(), [&](Engine::GameObject& object) {
    cell = object.AddComponent<UI::PlayerCollectionViewListCell>();
    cell->userPlayerBindableView = OwnedCard("Card", &object);
  });
  // Eight cells are made ahead, as on the search list: this screen is opened by itself, unlike the
  // status pages, of which several are made at once.
  list->Register<UI::PlayerCollectionViewListCell>(cell, 8);
  view->_collectionView = list.get();
  MakeTouchable(*root);
  // The controls get 0.7 to 1 and the list 0 to 0.65. The order matters here too: MakeTouchable
  // first, then the bands, then the cells' touches.
  ButtonsAbove(controls, list->GetGameObject(), 0.7f);
  ListTakesTouches(*list, *templates);
  return screen;
}

// Makes the position picker with 14 buttons and a toggle for each of the three platoons. The
// buttons are told apart by their place in the picker's three lists, not by their names.
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterPositionTemplate() {
  auto [screen, view, controls] = FilterScreen<Players::PlayerFilterPositionView, Players::PlayerFilterPositionViewController>(
      "MarketPlayerFilterPosition", "Market_Filter_Position");
  auto* root = screen.get();
  auto* picker = With<Players::PlayerPositionsView>("Positions", root);
  // Loaded once and shared by all the buttons below, which pick their own title from it.
  const auto titles = Playbook::LoadPositionTitles();
  // One button per position of each platoon (7 offense, 5 defense, 2 special), titled by its
  // abbreviation; the picker gives them their positions.
  auto buttons = [&](const char* name, std::size_t count, std::vector<Engine::ComponentRef<Players::PlayerPositionButtonView>>& into) {
    auto row = Part(name, picker->GetGameObject());
    for (std::size_t i = 0; i < count; ++i) {
      // Names count from 1 within each row, so "Position1" occurs in all three. The temporary
      // string lives until the end of this statement, long enough for the call to read its
      // characters.
      auto* button = MakeButton(("Position" + std::to_string(i + 1)).c_str(), row.get());
      auto positionButton = button->GetGameObject()->AddComponent<Players::PlayerPositionButtonView>();
      positionButton->_button = button;
      positionButton->_title = With<Orvex::UI::UITextView>("Title", button->_contentCanvasGroup->GetGameObject());
      positionButton->_positionCollection = titles;
      into.emplace_back(positionButton.get());
    }
  };
  // The counts fix how many positions can be chosen in each platoon, 7 + 5 + 2 = 14 in total.
  // Since the picker assigns positions by order, a count that does not fit its own list would
  // leave positions without a button or buttons without a position.
  buttons("Offense", 7, picker->_offenseButtons);
  buttons("Defense", 5, picker->_defenseButtons);
  buttons("Special", 2, picker->_specialButtons);
  view->playerPositionsView = picker;
  // A toggle per platoon: every position of it chosen or none.
  auto toggle = [&](const char* name, const char* selectKey, const char* deselectKey) {
    auto* platoon = With<Players::PlayerFilterPositionPlatoonToggleView>(name, root);
    // The title stays empty because it changes with the state: the toggle has one text for
    // selecting the platoon and one for deselecting it.
    platoon->_title = With<Orvex::UI::UITextView>("Title", platoon->GetGameObject());
    platoon->_selectLocalizedString = Text(selectKey);
    platoon->_deselectLocalizedString = Text(deselectKey);
    return platoon;
  };
  view->_offensePlatoonToggleView = toggle("AllOffense", "Market_Filter_Offense_Select", "Market_Filter_Offense_Deselect");
  view->_defensePlatoonToggleView = toggle("AllDefense", "Market_Filter_Defense_Select", "Market_Filter_Defense_Deselect");
  view->_specialPlatoonToggleView = toggle("AllSpecial", "Market_Filter_Special_Select", "Market_Filter_Special_Deselect");
  MakeTouchable(*root);
  return screen;
}

// Only the frame comes from FilterScreen; the choices and the texts for all and for none are added
// by RarityChoices, which fills the view and puts its parts under the controls.
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterRarityTemplate() {
  auto [screen, view, controls] = FilterScreen<Players::PlayerFilterRarityView, Players::PlayerFilterRarityViewController>(
      "MarketPlayerFilterRarity", "Market_Filter_Rarity");
  Players::RarityChoices(*view, controls, Text("Market_Filter_Rarity_All"), Text("Market_Filter_Rarity_None"));
  return screen;
}

// Follows the rarity screen, with CityChoices in place of the rarities and a single extra text,
// for any city.
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterCityTemplate() {
  auto [screen, view, controls] =
      FilterScreen<Players::PlayerFilterCityView, Players::PlayerFilterCityViewController>("MarketPlayerFilterCity", "Market_Filter_City");
  Players::CityChoices(*view, controls, Text("Market_Filter_City_Any"));
  return screen;
}

// The range runs from 0 to 99 and the three presets cover it without gap or overlap, as each
// starts one above the end of the last: 74 falls in the second, 75 in the third. When a bound is
// changed, its neighbour has to move with it.
std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterRatingTemplate() {
  auto [screen, view, controls] = FilterScreen<Players::PlayerFilterRangedRatingView, Players::PlayerFilterRatingViewController>(
      "MarketPlayerFilterRating", "Market_Filter_Rating");
  // The presets are the card qualities' rating bands.
  Players::RangedParts(*view, 0, 99, {{0, 64}, {65, 74}, {75, 99}}, Text("Market_Filter_Preset"));
  MakeTouchable(*screen);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterSubRatingTemplate() {
  auto [screen, view, controls] = FilterScreen<Players::PlayerFilterRangedRatingSubView, Players::PlayerFilterRatingSubViewController>(
      "MarketPlayerFilterSubRating", "Market_Filter_SubRating");
  // The tabs choose which sub-rating the range applies to; the range and presets below are the
  // same as for the overall rating and have to be kept in step with it by hand.
  Players::SubRatingTabs(*view, Text("Market_Filter_SubRating_Tab"));
  Players::RangedParts(*view, 0, 99, {{0, 64}, {65, 74}, {75, 99}}, Text("Market_Filter_Preset"));
  MakeTouchable(*screen);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterAgeTemplate() {
  auto [screen, view, controls] =
      FilterScreen<Players::PlayerFilterRangedAgeView, Players::PlayerFilterAgeViewController>("MarketPlayerFilterAge", "Market_Filter_Age");
  // Whole years from 20 to 45 in four presets of unequal width: 6, 5, 5 and 10 ages. An age of 25
  // belongs to the first and 26 to the second.
  Players::RangedParts(*view, 20, 45, {{20, 25}, {26, 30}, {31, 35}, {36, 45}}, Text("Market_Filter_Preset"));
  MakeTouchable(*screen);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterHeightTemplate() {
  auto [screen, view, controls] = FilterScreen<Players::PlayerFilterRangedHeightView, Players::PlayerFilterHeightViewController>(
      "MarketPlayerFilterHeight", "Market_Filter_Height");
  // Uses the same text key as the height tile in the grid, so a height reads alike in both places.
  // The view needs it before the range parts are made to show values in that form.
  view->_heightLocalizedString = Text("Market_Filter_Height_Value");
  // The outer bounds 64 and 82 are also the first preset's start and the last one's end, so the
  // presets together span the whole slider.
  Players::RangedParts(*view, 64, 82, {{64, 70}, {71, 75}, {76, 82}}, Text("Market_Filter_Preset"));
  MakeTouchable(*screen);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMarketPlayerFilterWeightTemplate() {
  auto [screen, view, controls] = FilterScreen<Players::PlayerFilterRangedWeightView, Players::PlayerFilterWeightViewController>(
      "MarketPlayerFilterWeight", "Market_Filter_Weight");
  view->_weightLocalizedString = Text("Market_Filter_Weight_Value");
  // The presets continue one another in whole steps, 200 then 201, 250 then 251, 300 then 301,
  // from the lower bound 150 to the upper bound 360.
  Players::RangedParts(*view, 150, 360, {{150, 200}, {201, 250}, {251, 300}, {301, 360}}, Text("Market_Filter_Preset"));
  MakeTouchable(*screen);
  return screen;
}

// The market's entry point: publishes the links that lead to its screens and registers the makers.
// No screen is built here; that happens when the registry calls a maker.
void RegisterMarketTemplates() {
  // Has to come first, since the shared links are added to the main links right below and would be
  // empty otherwise.
  MakeLinks();
  AddMainLink(ListLink());
  AddMainLink(StatusLink());
  // This link and the status dialog's are made on the spot and not kept in a static, as no maker
  // here refers to them.
  AddMainLink(MakeLink("MarketPlayerBuy", "vnt://marketplayerbuy", Engine::TypeOf<MarketPlayerBuyView>(), Mode::OverCurrentContext));
  AddMainLink(CompareLink());
  AddMainLink(MakeLink("PlayerStatusDialog", "vnt://playerstatusdialog", Engine::TypeOf<Players::PlayerStatusDialogView>(),
                       Mode::OverCurrentContext));
  // Each key has to match the name used by a link or a tab definition. All makers have the same
  // signature, so their addresses form one list. The lambda copies the function pointer, because
  // it outlives the loop's variables.
  for (const auto& [key, maker] :
       {std::pair{"MainTabMarket", &MakeMarketTabPageTemplate}, std::pair{"MarketList", &MakeMarketListTemplate},
        std::pair{"MarketPlayerBuy", &MakeMarketPlayerBuyTemplate}, std::pair{"MarketStatusTab", &MakeMarketStatusTabTemplate},
        std::pair{"MarketStatusActive", &MakeMarketStatusActiveTemplate}, std::pair{"MarketStatusExpired", &MakeMarketStatusExpiredTemplate},
        std::pair{"MarketStatusSell", &MakeMarketStatusSellTemplate}, std::pair{"MarketStatusSold", &MakeMarketStatusSoldTemplate},
        std::pair{"MarketPriceCompare", &MakeMarketPriceCompareTemplate}, std::pair{"PlayerStatusDialog", &MakePlayerStatusDialogTemplate},
        std::pair{"PlayerMarketTile", &MakePlayerMarketTileTemplate}, std::pair{"MarketPlayerFilter", &MakeMarketPlayerFilterTemplate},
        std::pair{"MarketPlayerFilterPrice", &MakeMarketPlayerFilterPriceTemplate},
        std::pair{"MarketPlayerFilterName", &MakeMarketPlayerFilterNameTemplate},
        std::pair{"MarketPlayerFilterPosition", &MakeMarketPlayerFilterPositionTemplate},
        std::pair{"MarketPlayerFilterRarity", &MakeMarketPlayerFilterRarityTemplate},
        std::pair{"MarketPlayerFilterRating", &MakeMarketPlayerFilterRatingTemplate},
        std::pair{"MarketPlayerFilterSubRating", &MakeMarketPlayerFilterSubRatingTemplate},
        std::pair{"MarketPlayerFilterAge", &MakeMarketPlayerFilterAgeTemplate},
        std::pair{"MarketPlayerFilterHeight", &MakeMarketPlayerFilterHeightTemplate},
        std::pair{"MarketPlayerFilterWeight", &MakeMarketPlayerFilterWeightTemplate},
        std::pair{"MarketPlayerFilterCity", &MakeMarketPlayerFilterCityTemplate}})
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [make = maker] {
      // Runs at the time of the request, so the maker sees the configuration and the main links as
      // they are then and not as they were at registration.
      auto screen = make();
      // Done only after the maker has returned, so this call cannot wake a component whose
      // references are still missing.
      screen->SetActive(true);
      return screen;
    });
}

}  // namespace VNT::Market
