// The route check: the main router, holding the links the market's module entry added, is asked for
// every view type the market's presenters route to (and the tab and tile links name); each must
// put a screen of that type, made from the module's template, on the stack with its data loaded
// (its presenter asked to load, or the routed data bound): the search list, the buy, the bought
// card's status dialog, the price compare and the status tabs. A view type without a link fails by
// name. The search's filter screens, opened by their tiles' own links rather than by view type,
// are checked from the grid: each tile opens its property's screen on the grid's filter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/ui/components/UITextView.h"
#include "game/market/screens/templates/MarketTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "engine/ui/CanvasGroup.h"
#include "game/market/screens/bootstrap/MarketScreensModule.h"
#include "game/market/screens/buy/MarketPlayerBuyScreen.h"
#include "game/market/screens/compare/MarketPriceCompareScreen.h"
#include "game/market/screens/list/MarketListScreen.h"
#include "game/market/screens/status/MarketStatusScreens.h"
#include "game/market/screens/status/MarketStatusSellScreen.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "game/players/screens/info/PlayerInformationScreens.h"

namespace VNT::Market {
namespace {

using Lines = std::vector<std::string>;
using P = Players::PlayerFilterViewModelPtr;

// Presenters that only say what they were asked to load.
struct Loads {
  // The log shared by the presenters below. They hold a reference to the fixture's one instance,
  // so the tests see loads in the order they happened across all screens and clear the log between
  // routes.
  Lines lines;
};

// Empty Bind and Unbind for any view type. The virtual base lets a presenter inherit both its
// interface and this class with a single IPresenter inside, so these two bodies also fulfil the
// interface's own functions.
template <class TView>
struct Quiet : virtual Orvex::Presentation::IPresenter<TView> {
  void Bind(std::shared_ptr<TView>) override {}
  void Unbind() override {}
};

struct ListPresenter final : IMarketListPresenter, Quiet<IMarketListView> {
  explicit ListPresenter(Loads& loads) : loads(loads) {}
  // The filter is ignored, so "search" only proves that the list screen asked for its data, not
  // what it asked for.
  Engine::Task<void> LoadDataAsync(P) override { return Load("search"); }
  Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr, std::int64_t) override { return Engine::CompletedTask(); }
  void SetLimit(std::int32_t) override {}
  Engine::Task<void> Load(const char* what) {
    loads.lines.push_back(what);
    return Engine::CompletedTask();
  }
  Loads& loads;
};
// The buy interface has no load call, so this presenter logs nothing. The buy screen is checked by
// the card bound to its view instead.
struct BuyPresenter final : IMarketPlayerBuyPresenter, Quiet<IMarketPlayerBuyView> {
  Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr, std::int64_t) override { return Engine::CompletedTask(); }
};
struct ComparePresenter final : IMarketPriceComparePresenter, Quiet<IMarketPriceCompareView> {
  explicit ComparePresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(Players::UserPlayerViewModelPtr, Players::MarketStatusViewModelPtr, std::int32_t) override {
    // Logged whether or not a listing is routed along, since the arguments are dropped. The tests
    // on the price compare look at the view for those details.
    loads.lines.push_back("compare");
    return Engine::CompletedTask();
  }
  Engine::Task<void> ReListOnTransferMarketAsync(Players::UserPlayerViewModelPtr, std::int64_t, std::int64_t) override {
    return Engine::CompletedTask();
  }
  Engine::Task<void> RemoveFromTransferMarketAsync(Players::UserPlayerViewModelPtr) override { return Engine::CompletedTask(); }
  Engine::Task<void> QuickSellPlayerAsync(Players::UserPlayerViewModelPtr, std::shared_ptr<Orvex::Core::Dictionary>) override {
    return Engine::CompletedTask();
  }
  Loads& loads;
};
// The first of four presenters for the status tabs. Each logs its own word, so the log shows which
// tabs have really loaded and which are merely present on the screen.
struct ActivePresenter final : IMarketStatusActivePresenter, Quiet<IMarketStatusActiveView> {
  explicit ActivePresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override {
    loads.lines.push_back("active");
    return Engine::CompletedTask();
  }
  void HandleOnPlayerSelected(MarketStatusViewModelPtr) override {}
  Loads& loads;
};
struct ExpiredPresenter final : IMarketStatusExpiredPresenter, Quiet<IMarketStatusExpiredView> {
  explicit ExpiredPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override {
    loads.lines.push_back("expired");
    return Engine::CompletedTask();
  }
  Engine::Task<void> RelistAllAsync() override { return Engine::CompletedTask(); }
  Engine::Task<void> RemoveAllExpiredAsync() override { return Engine::CompletedTask(); }
  void HandleOnPlayerSelected(MarketStatusViewModelPtr) override {}
  Loads& loads;
};
struct SoldPresenter final : IMarketStatusSoldPresenter, Quiet<IMarketStatusSoldView> {
  explicit SoldPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override {
    loads.lines.push_back("sold");
    return Engine::CompletedTask();
  }
  Engine::Task<void> DismissAllAsync() override { return Engine::CompletedTask(); }
  Loads& loads;
};
struct SellPresenter final : IMarketStatusSellPresenter, Quiet<IMarketStatusSellView> {
  explicit SellPresenter(Loads& loads) : loads(loads) {}
  // The three arguments are ignored: one "sell" line stands for a load with any limit or filter.
  Engine::Task<void> LoadDataAsync(std::int64_t, Players::PlayerPreFilter, P) override {
    loads.lines.push_back("sell");
    return Engine::CompletedTask();
  }
  void HandleOnPlayerSelected(Players::UserPlayerViewModelPtr) override {}
  Loads& loads;
};

struct DialogPresenter final : Players::IPlayerStatusDialogPresenter, Quiet<Players::IPlayerStatusDialogView> {
  explicit DialogPresenter(Loads& loads) : loads(loads) {}
  using Card = Players::UserPlayerViewModelPtr;
  Engine::Task<void> LoadDataAsync(Card player) override {
    // Names the card as well, as in "status of Avery Abbott", which proves that the routed card
    // reached the presenter. A missing card or one without content gives "nobody" and avoids a
    // null access.
    loads.lines.push_back("status of " + (player && player->content ? player->content->fullName : std::string("nobody")));
    return Engine::CompletedTask();
  }
  Engine::Task<void> MoveToCollectionAsync(Card) override { return Engine::CompletedTask(); }
  Engine::Task<void> SubstituteAsync(Card) override { return Engine::CompletedTask(); }
  Engine::Task<void> SubstitutePlayerAsync(Card) override { return Engine::CompletedTask(); }
  Engine::Task<void> ReListOnTransferMarketAsync(Card, std::int64_t, std::int64_t) override { return Engine::CompletedTask(); }
  Engine::Task<void> RemoveFromTransferMarketAsync(Card) override { return Engine::CompletedTask(); }
  Engine::Task<void> QuickSellPlayerAsync(Card, std::shared_ptr<Orvex::Core::Dictionary>) override { return Engine::CompletedTask(); }
  Loads& loads;
};

// Drops every listener, so no timer tick arrives during a test and what the screens show depends
// only on the frames the test runs.
class NoTicks final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

class MarketRouteCheckTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  MarketRouteCheckTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Starts from an empty container, so a service that a screen needs has to come from the lines
    // below or from the module and cannot be left over from another test.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicks>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(std::make_shared<Players::PlayerViewModelCollection>());
    // These presenters keep a reference to the loads member. That holds because the destructor
    // empties the container in its body, before the members are destroyed.
    container.RegisterSingleton<IMarketListPresenter>(std::make_shared<ListPresenter>(loads));
    container.RegisterSingleton<IMarketPlayerBuyPresenter>(std::make_shared<BuyPresenter>());
    container.RegisterSingleton<IMarketPriceComparePresenter>(std::make_shared<ComparePresenter>(loads));
    container.RegisterSingleton<IMarketStatusActivePresenter>(std::make_shared<ActivePresenter>(loads));
    container.RegisterSingleton<IMarketStatusExpiredPresenter>(std::make_shared<ExpiredPresenter>(loads));
    container.RegisterSingleton<IMarketStatusSoldPresenter>(std::make_shared<SoldPresenter>(loads));
    container.RegisterSingleton<IMarketStatusSellPresenter>(std::make_shared<SellPresenter>(loads));
    container.RegisterSingleton<Players::IPlayerStatusDialogPresenter>(std::make_shared<DialogPresenter>(loads));
    UI::internal::StartingIndexPaths().clear();
    // The list of main links is global. A link left by an earlier test would reach the router
    // below and could hide one that the module fails to add.
    VNT::UI::Templates::ClearMainLinks();
    // What the start-up does with the module entry.
    MarketScreensModule module;
    module.RegisterPresentation(container);
    // The dialog's view type is the players' screens' (their module entry registers it).
    Orvex::Presentation::ViewTypeRegistry::Register<Players::PlayerStatusDialogView, Players::IPlayerStatusDialogView>();
    // Has to run before the router is set up, because the templates and links it adds are what the
    // loop over AddedMainLinks reads.
    module.RegisterTemplates();

    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    // Inactive until SetTemplate has given the controller its view; the router below is handled
    // the same way and gets its links before it is activated.
    navigationObject->SetActive(false);
    auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(view, nullptr, {}, true);
    navigationObject->SetActive(true);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // Copies the links present at this moment into the router's own collection. A link added to
    // the main list later, as the last test does, does not reach this router.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    engine.RunFrames(1);
  }
  ~MarketRouteCheckTest() override {
    // Destroys the screens under the canvas first, while links, templates and services still
    // exist. The global lists and the container are emptied afterwards, so that the next test
    // starts clean.
    Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    UI::internal::StartingIndexPaths().clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Routes to `TView` with `parameters`; the top screen's view once the stack has settled.
  template <class TView>
  TView* Route(std::shared_ptr<Orvex::Core::Dictionary> parameters) {
    // Asked up front so that a missing link fails with the name of the view type, not with an
    // unclear timeout later. The caller gets null and has to stop with an ASSERT.
    if (!router->HasRouteToViewType(Engine::TypeOf<TView>())) {
      ADD_FAILURE() << "no route to " << Engine::TypeOf<TView>()->FullName();
      return nullptr;
    }
    // The stack grows when the new screen is pushed, so its size before the call tells when that
    // has happened. The wait is bounded: if nothing is pushed, the check below fails and names the
    // screen that is on top.
    const auto before = navigation->allViewControllers().size();
    router->RouteToViewType(Engine::TypeOf<TView>(), std::move(parameters), {});
    engine.RunUntil([&] { return navigation->allViewControllers().size() > before; }, 100);
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    auto* object = top ? top->GetGameObject() : nullptr;
    // Looks the view up by the requested type on the top object, so an interface type finds the
    // concrete view that implements it.
    auto view = object ? object->GetComponent<TView>() : nullptr;
    EXPECT_TRUE(view) << "the top screen is " << (object ? object->Name() : std::string("none")) << ", not a "
                      << Engine::TypeOf<TView>()->FullName();
    // A plain pointer into the screen's object, valid only as long as that screen exists.
    return view.get();
  }

  // Makes a new card on each call, always with id 42. Tests that compare pointers must therefore
  // keep the one they routed; the others compare the id.
  static Players::UserPlayerViewModelPtr Card() {
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->fullName = "Avery Abbott";
    auto owned = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Market, false);
    owned->id = 42;
    owned->content = content;
    return owned;
  }

  Loads loads;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

TEST_F(MarketRouteCheckTest, EveryMarketViewTypeRoutesToItsScreenWithItsDataLoaded) {
  // Routed without parameters, so the search list must open and load even when no filter is handed
  // to it.
  ASSERT_TRUE(Route<IMarketListView>(nullptr));
  EXPECT_EQ(loads.lines, (Lines{"search"}));

  auto listing = std::make_shared<MarketPlayerViewModel>();
  listing->userPlayer = Card();
  listing->price = 3100;
  auto buy = std::make_shared<Orvex::Core::Dictionary>();
  buy->Set("marketPlayer", Orvex::Core::Value(listing));
  buy->Set("currencyId", Orvex::Core::Value(std::int64_t{1}));
  auto* buyView = Route<IMarketPlayerBuyView>(buy);
  ASSERT_TRUE(buyView);
  // The route is asked for by interface, but the card binding is a member of the concrete view, so
  // a cast is needed to reach it.
  auto* bought = dynamic_cast<MarketPlayerBuyView*>(buyView);
  ASSERT_TRUE(bought && bought->userPlayerBindableView.get());
  EXPECT_EQ(bought->userPlayerBindableView->model, listing->userPlayer) << "the routed listing's card is shown";

  auto compare = std::make_shared<Orvex::Core::Dictionary>();
  compare->Set("player", Orvex::Core::Value(Card()));
  // Cleared before each route, so the expected log holds that one screen's load and nothing from
  // the screens below it.
  loads.lines.clear();
  ASSERT_TRUE(Route<IMarketPriceCompareView>(compare));
  EXPECT_EQ(loads.lines, (Lines{"compare"}));

  // The buy hands the bought card over to its status dialog.
  auto status = std::make_shared<Orvex::Core::Dictionary>();
  status->Set("player", Orvex::Core::Value(Card()));
  loads.lines.clear();
  auto* dialog = dynamic_cast<Players::PlayerStatusDialogView*>(Route<Players::IPlayerStatusDialogView>(status));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(loads.lines, (Lines{"status of Avery Abbott"}));
  ASSERT_TRUE(dialog->userPlayerBinding.get());
  ASSERT_TRUE(dialog->userPlayerBinding->model);
  EXPECT_EQ(dialog->userPlayerBinding->model->id, 42) << "the routed card is shown";
  // The loaded market data reaches the dialog's market action: a card not listed offers list, not
  // relist or delist.
  dialog->DidLoadMarketData(Card(), nullptr, -1, 0);
  // The action views are checked before use, since a template that forgot to wire one would
  // otherwise crash the test and not fail it.
  ASSERT_TRUE(dialog->toMarketView.get());
  auto& market = *dialog->toMarketView.get();
  EXPECT_TRUE(market._listButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(market._relistButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(market._delistButton->GetGameObject()->ActiveSelf());
  // The three actions have different types, and the casts to their common base let one loop check
  // them all.
  for (Players::PlayerStatusBaseView* action : {static_cast<Players::PlayerStatusBaseView*>(dialog->toRosterView.get()),
                                                static_cast<Players::PlayerStatusBaseView*>(dialog->substituteView.get()),
                                                static_cast<Players::PlayerStatusBaseView*>(dialog->quickSellView.get())})
    EXPECT_TRUE(action && action->button()) << "every action of the dialog has its button";
  // A card with no roster player to replace: into the roster shows its overlay with the reason.
  dialog->DidLoadRosterData(Card());
  auto* overlay = dialog->toRosterView->_disabledOverlayView.get();
  ASSERT_TRUE(overlay && overlay->unavailableCanvasGroup());
  // An alpha of 1 means the overlay is fully shown, not merely present on the action.
  EXPECT_FLOAT_EQ(overlay->unavailableCanvasGroup()->alpha(), 1.0f);

  loads.lines.clear();
  ASSERT_TRUE(Route<IMarketStatusTabView>(nullptr));
  // Each tab's screen loads as it is about to show; the first one shows.
  engine.RunUntil([&] { return !loads.lines.empty(); }, 100);
  // Exactly one entry: the other tabs exist in the tree, as the loop below shows, but they must
  // not have asked for data yet.
  EXPECT_EQ(loads.lines, (Lines{"active"}));
  auto tabs = navigation->topViewController();
  ASSERT_TRUE(tabs);
  for (const char* page : {"MarketStatusActive", "MarketStatusExpired", "MarketStatusSell", "MarketStatusSold"}) {
    bool found = false;
    // Walks the whole tree under the status screen, as the pages may lie at any depth. Once a name
    // has matched, found stays true for the rest of the walk.
    tabs->GetGameObject()->VisitDepthFirst(true, [&](Engine::GameObject& object) {
      found = found || object.Name() == page;
      return false;
    });
    EXPECT_TRUE(found) << "the status screen has no " << page << " tab";
  }
}

// The text of the part at `path` (names from `root` down) or "(none)".
std::string TextAt(Engine::GameObject& root, std::initializer_list<const char*> path) {
  // Goes down one level per name and looks only at direct children. With two children of the same
  // name the later one is taken, since the inner loop does not stop at the first match.
  Engine::GameObject* at = &root;
  for (const char* name : path) {
    Engine::GameObject* next = nullptr;
    for (const auto& child : at->Children())
      if (child->Name() == name) next = child.get();
    // A missing part gives the same "(none)" as a part without a text, so a failed comparison
    // prints a readable value and no null is followed.
    if (!next) return "(none)";
    at = next;
  }
  auto text = at->GetComponent<Orvex::UI::UITextView>();
  return text ? text->text() : "(none)";
}

TEST_F(MarketRouteCheckTest, AnOwnListingShowsItsPriceWhatTheSellerGetsAndWhatTheCardCostAndTheListingTileItsFee) {
  auto listing = std::make_shared<Players::MarketStatusViewModel>();
  listing->userPlayer = Card();
  // The amounts are chosen to differ: 1999 less a 5% fee would be about 1899, so the 1800 expected
  // below can come only from the listing's own net price. Swapped texts would show as well.
  listing->price = 1999;
  listing->netPrice = 1800;
  listing->acquiredPrice = 750;
  auto compare = std::make_shared<Orvex::Core::Dictionary>();
  compare->Set("player", Orvex::Core::Value(Card()));
  compare->Set("marketStatus", Orvex::Core::Value(listing));
  auto* view = dynamic_cast<MarketPriceCompareView*>(Route<IMarketPriceCompareView>(compare));
  ASSERT_TRUE(view && view->marketStatusBindableView.get());
  auto& status = *view->marketStatusBindableView->GetGameObject();
  // No currency collection here: the amounts in the plain "{0}" format.
  EXPECT_EQ(TextAt(status, {"Price"}), "1999");
  EXPECT_EQ(TextAt(status, {"NetPrice"}), "1800");
  EXPECT_EQ(TextAt(status, {"AcquiredPrice"}), "750");

  // The real string tables are loaded before the tile is made, because the sentence around its fee
  // comes from them. Earlier localization state is dropped first.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  auto fee = std::make_shared<Orvex::Content::SettingViewModel>();
  fee->name = "TransferFeePercentage";
  fee->value = 5;
  settings->Add(fee->name, fee);
  // Registered before the tile becomes active, so the fee of 5 is there when the tile fills its
  // text and gives "Transfer fee: 5%".
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
  auto tile = MakePlayerMarketTileTemplate();
  // Placed under the canvas so that it is active on screen, and so that the destructor removes it
  // together with everything else there.
  tile->SetParent(canvas.get());
  tile->SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(TextAt(*tile, {"Description"}), "Transfer fee: 5%");
  // Unloads the global tables again. The checks on the tile are EXPECTs, so this line is reached
  // even when one of them fails.
  Engine::LocalizationSettings::Reset();
}


// The search's filter: each tile of the grid opens its property's screen, made from its template,
// with the grid's own filter bound; the screen's apply writes into that filter and closes.
struct NamePresenter final : Players::IPlayerFilterNamePresenter, Quiet<Players::IPlayerFilterNameView> {
  // Finishes at once and delivers no cards, which is enough for the name screen to open, bind its
  // filter and apply.
  Engine::Task<void> LoadDataAsync(std::string) override { return Engine::CompletedTask(); }
};

TEST_F(MarketRouteCheckTest, EachFilterTileOpensItsPropertyScreenOnTheGridsFilterAndApplyCloses) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The filter and tile presenters are the real ones, because the test depends on what they do:
  // passing the filter to the views and deciding which tiles are locked. Only the name search is
  // replaced.
  container.Register<Players::IPlayerFilterPresenter, Players::PlayerFilterPresenter>();
  container.Register<Players::IPlayerFilterTilePresenter, Players::PlayerFilterTilePresenter>();
  container.RegisterSingleton<Players::IPlayerFilterNamePresenter>(std::make_shared<NamePresenter>());
  auto* list = dynamic_cast<MarketListView*>(Route<IMarketListView>(nullptr));
  ASSERT_TRUE(list && list->_filterButton.get());
  ASSERT_FALSE(list->_filterButton->_deeplinkDefinitions.empty());
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  // Set before the grid opens; the loop below expects the price tile to be active like the others.
  filter->isPriceAvailable = true;
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  data->Set("filter", Orvex::Core::Value(filter));
  // Opens the link held by the list's own filter button, so a wrong link on that button is caught.
  // Passing the data here lets the test supply a filter whose pointer it knows.
  navigation->Open(list->_filterButton->_deeplinkDefinitions.front().definition, data, false, {}, false);
  engine.RunFrames(10);
  auto grid = navigation->topViewController();
  ASSERT_TRUE(grid && grid->GetGameObject()->GetComponent<Players::PlayerFilterView>());

  // Pairs a tile's object name in the grid template with the exact view type that its link has to
  // open.
  struct Case {
    const char* tile;
    Engine::TypeId view;
  };
  for (const auto& [tile, type] : std::initializer_list<Case>{
           {"NameTile", Engine::TypeOf<Players::PlayerFilterNameView>()},
           {"PositionTile", Engine::TypeOf<Players::PlayerFilterPositionView>()},
           {"RarityTile", Engine::TypeOf<Players::PlayerFilterRarityView>()},
           {"RatingTile", Engine::TypeOf<Players::PlayerFilterRangedRatingView>()},
           {"SubRatingTile", Engine::TypeOf<Players::PlayerFilterRangedRatingSubView>()},
           {"PriceTile", Engine::TypeOf<Players::PlayerFilterPriceView>()},
           {"AgeTile", Engine::TypeOf<Players::PlayerFilterRangedAgeView>()},
           {"HeightTile", Engine::TypeOf<Players::PlayerFilterRangedHeightView>()},
           {"WeightTile", Engine::TypeOf<Players::PlayerFilterRangedWeightView>()},
           {"CityTile", Engine::TypeOf<Players::PlayerFilterCityView>()}}) {
    SCOPED_TRACE(tile);
    Engine::GameObject* object = nullptr;
    for (const auto& child : grid->GetGameObject()->Children())
      if (child->Name() == tile) object = child.get();
    ASSERT_TRUE(object) << "the grid has no " << tile;
    auto controller = object->GetComponent<Players::PlayerFilterTileViewController>();
    ASSERT_TRUE(controller && controller->_button.get());
    // The city tile shows only with the remote variable "PlayerDetails.City" (none here): hidden and
    // never bound, so its screen opens on no filter.
    const bool city = std::string(tile) == "CityTile";
    // Every tile but the city one has to be active, so this also catches a tile that was hidden by
    // mistake.
    EXPECT_EQ(object->ActiveSelf(), !city);
    // Calls the handler directly and not through the button, so that the hidden city tile's link
    // can be followed too.
    controller->HandleOnTileTap();
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    ASSERT_TRUE(top && top != grid) << tile << " opened nothing";
    std::shared_ptr<Players::BasePlayerFilterView> view;
    // Collects the candidates by their base class and then compares the exact dynamic type.
    // Screens for age, height and weight are close relatives, and a tile wired to the wrong one
    // must not pass.
    for (const auto& candidate : top->GetGameObject()->GetComponents<Players::BasePlayerFilterView>())
      if (Engine::TypeOfDynamic(*candidate) == type) view = candidate;
    ASSERT_TRUE(view) << tile << " opened " << top->GetGameObject()->Name();
    // Compares pointers: a screen working on a copy would look right but lose its changes when it
    // closes.
    EXPECT_EQ(view->filter(), city ? nullptr : filter) << "the screen edits the grid's filter itself";
    ASSERT_TRUE(view->applyButton.get());
    view->applyButton->onClick.Raise();
    engine.RunFrames(10);
    // Also what the next round relies on, since it taps its tile on this same grid and expects one
    // new screen above it.
    EXPECT_EQ(navigation->topViewController(), grid) << "apply closes the screen";
  }

  // The sub-rating tile is locked, saying why, until the filter holds exactly one position; a
  // player chosen by name locks the other tiles; the name tile stays open.
  auto tileNamed = [&](const char* name) {
    for (const auto& child : grid->GetGameObject()->Children())
      if (child->Name() == name) return child->GetComponent<Players::PlayerFilterTileViewController>();
    // An empty pointer of the exact type, as both returns of the lambda must agree. The callers
    // check it before use.
    return std::shared_ptr<Players::PlayerFilterTileViewController>();
  };
  auto sub = tileNamed("SubRatingTile");
  auto position = tileNamed("PositionTile");
  ASSERT_TRUE(sub && position);
  auto name = tileNamed("NameTile");
  ASSERT_TRUE(name);
  // Bind makes the tile work out its lock again. The test changes the filter directly, so it calls
  // Bind after each change before reading a button.
  name->Bind();
  EXPECT_TRUE(name->_button->IsInteractable()) << "the name tile is never locked";
  sub->Bind();
  EXPECT_FALSE(sub->_button->IsInteractable());
  // Taken once and read again at the end: the same text component shows a different reason after
  // the next Bind.
  const auto* reason = sub->view->unavailableOverlayView->_unavailableLocalizedText.get();
  ASSERT_TRUE(reason);
  EXPECT_EQ(reason->StringReference().TableEntryReference(), "Market_Filter_SubRating_OnePosition");
  // Going from no position to a single one is the step that opens the sub-rating tile; which
  // position it is does not matter here.
  filter->positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{4});
  sub->Bind();
  EXPECT_TRUE(sub->_button->IsInteractable());
  // The single position is still set at this point, so the sub-rating tile can be locked only by
  // the chosen player. The reason has to change from the position text to the player text.
  filter->userPlayer = Card();
  position->Bind();
  sub->Bind();
  EXPECT_FALSE(position->_button->IsInteractable());
  EXPECT_FALSE(sub->_button->IsInteractable());
  EXPECT_EQ(reason->StringReference().TableEntryReference(), "Market_Filter_SubRating_PlayerChosen");
}


// The status dialog's details lead to the card's information through the main link the players'
// screens add for its view type; without such a link the dialog offers no details button.
TEST_F(MarketRouteCheckTest, TheStatusDialogOffersDetailsOnlyThroughTheMainLinkToThePlayersInformation) {
  // Built while the main links hold none for the player information view, as the fixture cleared
  // them and the market module adds no such link. The template must then leave the button out, not
  // add one that leads nowhere.
  auto without = MakePlayerStatusDialogTemplate();
  auto* plain = without->GetComponent<Players::PlayerStatusDialogView>().get();
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->openPlayerButton.get());
  auto link = VNT::UI::Templates::MakeLink("PlayerInformation", "vnt://playerinformation", Engine::TypeOf<Players::PlayerInformationView>());
  // Must come before the second template is made, because the link is looked up while the dialog
  // is being built. The dialog made earlier stays without its button.
  VNT::UI::Templates::AddMainLink(link);
  auto with = MakePlayerStatusDialogTemplate();
  auto* dialog = with->GetComponent<Players::PlayerStatusDialogView>().get();
  ASSERT_TRUE(dialog && dialog->openPlayerButton.get());
  // Compares the link object itself, so the controller must hold the one found in the main list
  // and not one it built on its own.
  EXPECT_EQ(with->GetComponent<Players::PlayerStatusDialogViewController>()->_playerInformationDeeplink, link);
}

}  // namespace
}  // namespace VNT::Market
