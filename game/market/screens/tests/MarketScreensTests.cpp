// The search list on a real scroll view (footer at the limit, no headers, sizes, keys, disabled
// items, the main-menu tick re-binding the visible cells), the search screen's controller over a
// recording presenter, and the buy screen's view and controller on real buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/market/screens/buy/MarketPlayerBuyScreen.h"
#include "game/market/screens/list/MarketListScreen.h"

namespace VNT::Market {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Position = Players::Player::Position;
using Location = Players::UserPlayer::Location;
using Lines = std::vector<std::string>;

// FindValue answers null for every name and type, so code that asks this collection gets no remote
// value and the tests depend on the settings they register themselves.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};

// Stands in for the clock: time moves only when a test calls Tick. The mode is stored beside each
// listener so a test can check how it registered, but Tick itself ignores it and calls every
// listener.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::pair<Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.emplace_back(mode, std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // Matches by object identity, and removes all entries of a listener that was added more than
    // once.
    std::erase_if(listeners, [&](const auto& entry) { return entry.second.get() == listener.get(); });
  }
  void Tick(std::int64_t timestamp) {
    // Iterates over a copy because a listener may add or remove entries from inside its own Tick,
    // which would invalidate the iterators of the live vector. The copied pointers also keep each
    // listener alive until the loop ends.
    auto copy = listeners;
    for (const auto& [mode, listener] : copy) listener->Tick(timestamp);
  }
};

// Counts the binds that reach a cell's market-player view.
class CountingMarketPlayerView final : public MarketPlayerBindableView {
 public:
  int binds = 0;
  void Bind(std::shared_ptr<MarketPlayerViewModel> model) override {
    ++binds;
    // Forwards to the real bind after counting, so a cell that uses this view still shows its
    // listing.
    MarketPlayerBindableView::Bind(std::move(model));
  }
  using MarketPlayerBindableView::Bind;
};

// Builds a listing whose numbers all follow from its id: id 3 gives price 300 and an owned card
// with id 30. The two ids differ on purpose, so a lookup that uses the wrong one is noticed.
MarketPlayerViewModelPtr Listed(std::int64_t id, Position position = Position::QB) {
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->position = position;
  auto owned = std::make_shared<Players::UserPlayerViewModel>(Location::Market, false);
  owned->id = id * 10;
  owned->content = content;
  auto model = std::make_shared<MarketPlayerViewModel>();
  model->id = id;
  model->price = 100 * static_cast<std::int32_t>(id);
  model->userPlayer = owned;
  return model;
}
// Ids run from 1 to count, so no two listings share one; a count of 0 gives an empty list.
std::vector<MarketPlayerViewModelPtr> Many(int count) {
  std::vector<MarketPlayerViewModelPtr> list;
  for (int i = 1; i <= count; ++i) list.push_back(Listed(i));
  return list;
}

// Makes inherited members public through using-declarations, so the tests can wire and query the
// list directly. It overrides nothing, and the behaviour under test stays that of the base class.
class ExposedList final : public MarketPlayerCollectionView {
 public:
  using MarketPlayerCollectionView::_cells;
  using MarketPlayerCollectionView::_layout;
  using MarketPlayerCollectionView::GetById;
  using MarketPlayerCollectionView::GetDisabledReason;
  using MarketPlayerCollectionView::GetKey;
  using MarketPlayerCollectionView::GetLocation;
  using MarketPlayerCollectionView::IsDisabled;
  using MarketPlayerCollectionView::SectionHasFooter;
  using MarketPlayerCollectionView::SectionHasHeader;
  using MarketPlayerCollectionView::SizeForItemAtIndexPath;
  using MarketPlayerCollectionView::visibleIndexPaths;
  bool reloading() const { return _isReloadingData; }
};

// Shared setup for every test here: it fills the dependency container with doubles, then builds
// the row, footer and header templates that List hands to each new list. The doubles have default
// member initialisers, so they already exist when the constructor body registers them.
class MarketScreensTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  MarketScreensTest() {
    // Fixes number formatting regardless of the machine's locale; the buy test expects "2,350"
    // with a comma.
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one instance for the whole process, so registrations left by an earlier
    // test have to go before new ones are made.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<RemoteVariables>());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // The limit that the tests count against: it decides when the footer appears and is the 25 in
    // the controller test's "limit 25".
    SetSetting("MarketSearchResultLimit", 25);
    // This state is also global. It is cleared here and again in the destructor, so no starting
    // position passes from one test to the next.
    UI::internal::StartingIndexPaths().clear();

    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    rowTemplate = rowObject->AddComponent<MarketPlayerCollectionViewListCell>();
    auto bindable = Engine::GameObject::Create("Listing", rowObject.get());
    Engine::RectTransform::GetOrAdd(*bindable);
    // Rows are made from this template, so they carry the counting view. Binds depends on that,
    // because it casts to the type without a check.
    rowTemplate->_marketPlayerBindableView = bindable->AddComponent<CountingMarketPlayerView>().get();
    auto footerObject = Engine::GameObject::Create("Footer", templates.get());
    Engine::RectTransform::GetOrAdd(*footerObject);
    footerTemplate = footerObject->AddComponent<MarketPlayerCollectionViewFooter>();
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    headerTemplate = headerObject->AddComponent<MarketPlayerCollectionViewHeader>();
  }
  ~MarketScreensTest() override {
    UI::internal::StartingIndexPaths().clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Registers the value under its name, which is the same string that List puts into the list's
  // setting identifier.
  void SetSetting(const std::string& name, std::int64_t value) {
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = name;
    setting->value = value;
    settings->Add(name, setting);
  }

  // The search list inside its screen view, woken.
  std::shared_ptr<ExposedList> List(const std::string& setting = "MarketSearchResultLimit") {
    viewObject = Engine::GameObject::Create("Market", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    // Kept inactive while components are added and fields filled. Activation at the end is what
    // wakes them, so they must find the scroll view, layout, setting and cell templates already in
    // place.
    viewObject->SetActive(false);
    auto list = viewObject->AddComponent<ExposedList>();
    list->scrollView = scroll.get();
    list->_layout = VerticalLayout();
    // Higher than the 30 rows of the largest load here, so the per-frame cap does not hold cells
    // back during the few frames a test runs.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->_settingIdentifier.identifier = setting;
    list->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 16});
    list->_cells.push_back({.template_ = footerTemplate, .initialBufferCapacity = 1});
    list->_cells.push_back({.template_ = headerTemplate, .initialBufferCapacity = 1});
    view = viewObject->AddComponent<MarketListView>();
    view->_collectionView = list.get();
    viewObject->SetActive(true);
    return list;
  }
  // Adds up the counters of the cells visible now. Footer paths are skipped, as are paths that
  // yield no cell. The counters belong to the cells and are never reset, so tests compare a sum
  // with an earlier one.
  int Binds(ExposedList& list) {
    int binds = 0;
    for (const auto& path : list.visibleIndexPaths())
      if (path.type == UICollectionViewCellType::Cell)
        if (auto cell = list.Dequeue<MarketPlayerCollectionViewListCell>(path))
          binds += static_cast<CountingMarketPlayerView*>(cell->_marketPlayerBindableView.get())->binds;
    return binds;
  }
  int VisibleItems(ExposedList& list) {
    int count = 0;
    // The comparison adds 1 for an item and 0 for a header or footer.
    for (const auto& path : list.visibleIndexPaths()) count += path.type == UICollectionViewCellType::Cell;
    return count;
  }

  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<MarketPlayerCollectionViewListCell> rowTemplate;
  std::shared_ptr<MarketPlayerCollectionViewFooter> footerTemplate;
  std::shared_ptr<MarketPlayerCollectionViewHeader> headerTemplate;
  // Set by List and replaced on each call, so it refers to the latest screen only.
  std::shared_ptr<MarketListView> view;
};

TEST_F(MarketScreensTest, AFullListEndsWithTheFooterAndRowsHaveTheirSizes) {
  struct Case {
    const char* setting;
    int count;
    bool footer;
  };
  // The footer shows once the count reaches the limit: 25 and 26 against 25 show it, 24 does not.
  // An unregistered setting reads as a limit of 0, so even one listing reaches it.
  for (const Case& row : {Case{"MarketSearchResultLimit", 25, true}, Case{"MarketSearchResultLimit", 24, false},
                          Case{"MarketSearchResultLimit", 26, true}, Case{"Missing", 1, true}}) {
    SCOPED_TRACE(std::string(row.setting) + " " + std::to_string(row.count));
    auto list = List(row.setting);
    view->DidLoadData(Many(row.count));
    // DidLoadData only starts the reload; the cells and sections are checked after it has had
    // frames to finish.
    engine.RunFrames(5);
    EXPECT_EQ(list->maxSearchResults(), std::string(row.setting) == "Missing" ? 0 : 25);
    // The listings are all QB, yet the section key is Unknown, so the search list does not group
    // by position.
    ASSERT_EQ(list->sections(), (std::vector<Position>{Position::Unknown})) << "one section under the default key";
    EXPECT_EQ(list->SectionHasFooter(0), row.footer);
    EXPECT_FALSE(list->SectionHasHeader(0));
    // Every case builds its list on the same scroll view, so the previous one must be gone at
    // once, not at the end of a frame.
    Engine::DestroyImmediate(viewObject.get());
  }

  // No data is loaded into this list: the sizes and the per-listing checks below work without any.
  auto list = List();
  EXPECT_EQ(list->SizeForItemAtIndexPath({.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell}).y, 96.0f);
  EXPECT_EQ(list->SizeForItemAtIndexPath({.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Footer}).y, 70.0f);
  EXPECT_EQ(list->SizeForItemAtIndexPath({.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell}).x, 600.0f);

  auto listing = Listed(3, Position::LB);
  EXPECT_EQ(list->GetKey(listing), Position::LB);
  EXPECT_EQ(list->GetLocation(listing), Location::Market);
  EXPECT_TRUE(list->GetById(std::int64_t{30})(listing)) << "matched by the owned card's id";
  EXPECT_FALSE(list->GetById(std::int64_t{3})(listing)) << "not by the listing's";
  auto excluded = std::make_shared<UI::ExcludedPlayerList>();
  // Two entries for the same owned id, 30, show that the first match supplies the reason.
  excluded->emplace_back(30, Engine::LocalizedString("Market", "First"));
  excluded->emplace_back(30, Engine::LocalizedString("Market", "Second"));
  list->SetExcludedPlayers(excluded);
  EXPECT_TRUE(list->IsDisabled(listing));
  EXPECT_EQ(list->GetDisabledReason(listing).TableEntryReference(), "First");
  // Listing 4 owns card 40, which is not in the excluded list, so it stays enabled and its reason
  // is empty.
  EXPECT_FALSE(list->IsDisabled(Listed(4)));
  EXPECT_TRUE(list->GetDisabledReason(Listed(4)).IsEmpty());
}

TEST_F(MarketScreensTest, MainMenuTicksRebindTheVisibleCellsButNotWhileReloadingOrEmpty) {
  auto list = List();
  // The list adds itself to the ticker when it wakes, before any data arrives.
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Orvex::Core::TimestampTickerUpdateMode::MainMenu);

  ticker->Tick(1);  // no data yet
  view->DidLoadData(Many(30));
  // Confirms that the reload is still running when DidLoadData returns; otherwise the next tick
  // would not exercise the reloading case.
  ASSERT_TRUE(list->reloading());
  ticker->Tick(2);  // reloading: nothing to touch
  engine.RunFrames(5);
  ASSERT_FALSE(list->reloading());
  const int visible = VisibleItems(*list);
  ASSERT_GT(visible, 0);
  // Thirty rows of 96 need at least 2880 units of height, more than the viewport shows, so the
  // bind counts below cover only part of the data.
  ASSERT_LT(visible, 30) << "only the visible cells";
  const int before = Binds(*list);
  // Equality here also shows that ticks 1 and 2 added no binds of their own.
  EXPECT_EQ(before, visible) << "each visible cell bound once when configured";
  ticker->Tick(3);
  // One tick adds exactly one bind per visible cell: with 8 visible, the sum would go from 8 to
  // 16.
  EXPECT_EQ(Binds(*list), before + visible);

  view->DidLoadNoData();
  engine.RunFrames(5);
  // A tick after the list has been emptied must pass without a cell to bind.
  ticker->Tick(4);
  EXPECT_EQ(VisibleItems(*list), 0);

  Engine::DestroyImmediate(viewObject.get());
  EXPECT_TRUE(ticker->listeners.empty()) << "unregistered when destroyed";
}

// ---- The search screen's controller -------------------------------------------------------------

class RecordingListPresenter final : public IMarketListPresenter {
 public:
  // One line per call, in a single sequence for all methods, so a test can check the order between
  // binding, setting the limit and loading.
  Lines calls;
  // Keeps the pointers it was given, which lets tests check that the very same filter object
  // arrived and not an equal copy.
  std::vector<Players::PlayerFilterViewModelPtr> filters;
  std::vector<MarketPlayerViewModelPtr> bought;
  Engine::Task<void> LoadDataAsync(Players::PlayerFilterViewModelPtr viewModel) override {
    calls.push_back("load");
    filters.push_back(viewModel);
    // Finishes at once and reports nothing to the view, so the list stays empty in the controller
    // tests.
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) override {
    // A null model is written as -1 instead of being dereferenced.
    calls.push_back("buy " + std::to_string(model ? model->id : -1) + " in " + std::to_string(currencyId));
    bought.push_back(model);
    return Engine::CompletedTask();
  }
  void SetLimit(std::int32_t value) override { calls.push_back("limit " + std::to_string(value)); }
  void Bind(std::shared_ptr<IMarketListView>) override { calls.push_back("bind"); }
  void Unbind() override {}
};

class MarketListControllerTest : public MarketScreensTest {
 protected:
  // Runs after the base constructor, whose ClearAll would otherwise remove this registration.
  MarketListControllerTest() { Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IMarketListPresenter>(presenter); }

  // Opens the whole search screen with the given filter on its route. List wakes the view first;
  // the object is then switched off again so that the controller can receive its view, currency,
  // setting and route before it wakes in turn.
  std::shared_ptr<MarketListViewController> Open(Players::PlayerFilterViewModelPtr filter) {
    auto list = List();
    auto buttonObject = Engine::GameObject::Create("Filter", viewObject.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    button = buttonObject->AddComponent<UI::PlayerFilterDeeplinkButton>();
    view->_filterButton = button.get();
    viewObject->SetActive(false);
    auto controller = viewObject->AddComponent<MarketListViewController>();
    controller->view = view;
    controller->_currency.identifier = 1;
    controller->_settingIdentifier.identifier = "MarketSearchResultLimit";
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    // A null filter leaves the key out of the route altogether, which is the case the second
    // controller test needs.
    if (filter) route->Set("filter", Orvex::Core::Value(filter));
    controller->SetContext(route);
    viewObject->SetActive(true);
    engine.RunFrames(1);
    return controller;
  }

  std::shared_ptr<RecordingListPresenter> presenter = std::make_shared<RecordingListPresenter>();
  std::shared_ptr<UI::PlayerFilterDeeplinkButton> button;
};

TEST_F(MarketListControllerTest, OpeningShowsTheRouteFilterSetsTheLimitAndSearchesWithIt) {
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  filter->minPrice = 500;
  auto controller = Open(filter);
  // The view is bound and the limit set before the first search, so that search already runs with
  // both.
  EXPECT_EQ(presenter->calls, (Lines{"bind", "limit 25", "load"}));
  EXPECT_EQ(button->filter(), filter);
  ASSERT_EQ(presenter->filters.size(), 1u);
  EXPECT_EQ(presenter->filters[0], filter);

  // The filter screen edits the route's object and reports a copy: the search reads the route's.
  button->onFilterApplied.Raise(std::make_shared<Players::PlayerFilterViewModel>());
  ASSERT_EQ(presenter->filters.size(), 2u);
  // Compares pointers: the raised copy is a different object, so this fails if the controller
  // passes the event's argument on.
  EXPECT_EQ(presenter->filters[1], filter);

  auto listing = Listed(7);
  // Selecting a row goes straight to the presenter with the currency the controller was configured
  // with, here 1.
  controller->view->collectionView()->onPlayerSelected.Raise(listing);
  EXPECT_EQ(presenter->calls.back(), "buy 7 in 1");
}

TEST_F(MarketListControllerTest, WithoutARouteFilterEveryReadIsANewEmptyFilter) {
  auto controller = Open(nullptr);
  ASSERT_EQ(presenter->filters.size(), 1u);
  ASSERT_TRUE(presenter->filters[0]);
  EXPECT_FALSE(presenter->filters[0]->IsAnyFilterSet());
  // Both results are alive during the comparison, so unequal pointers mean separate objects. An
  // edit made to one read is therefore not seen by the next.
  EXPECT_NE(controller->RouteFilter(), controller->RouteFilter());
  EXPECT_NE(button->filter(), presenter->filters[0]) << "the button got a filter of its own";
}

// ---- The buy screen -----------------------------------------------------------------------------

class RecordingBuyPresenter final : public IMarketPlayerBuyPresenter {
 public:
  Lines calls;
  Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr model, std::int64_t currencyId) override {
    // Records id, price and currency, as in "buy 9 at 2350 in 1". The model must not be null.
    // Success or failure is not reported to the view, so the screen stays busy until a test calls
    // DidFailToBuyPlayer.
    calls.push_back("buy " + std::to_string(model->id) + " at " + std::to_string(model->price) + " in " + std::to_string(currencyId));
    return Engine::CompletedTask();
  }
  void Bind(std::shared_ptr<IMarketPlayerBuyView>) override {}
  void Unbind() override {}
};

class MarketBuyScreenTest : public MarketScreensTest {
 protected:
  // Adds a single currency, id 1, to the collection that Open gives the controller; any other id
  // finds no definition.
  MarketBuyScreenTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IMarketPlayerBuyPresenter>(presenter);
    auto coins = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    coins->id = 1;
    // N0 prints digit groups and no decimals, so 2350 becomes "2,350 coins" under the culture set
    // by the base fixture.
    coins->format = "{0:N0} coins";
    currencies->GetAll().push_back(coins);
  }

  std::shared_ptr<MarketPlayerBuyViewController> Open(std::shared_ptr<Orvex::Core::Dictionary> route) {
    screenObject = Engine::GameObject::Create("Buy", canvas.get());
    Engine::RectTransform::GetOrAdd(*screenObject);
    // As with the list, the screen stays inactive until the button, view, currencies and route are
    // all connected.
    screenObject->SetActive(false);
    auto buttonObject = Engine::GameObject::Create("BuyButton", screenObject.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    auto buy = buttonObject->AddComponent<UI::BaseButton>();
    buy->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}};
    // This group carries the alpha and interactable state that Root exposes and the tests read.
    buy->_rootCanvasGroup = buttonObject->AddComponent<Engine::CanvasGroup>().get();
    auto titleObject = Engine::GameObject::Create("Title", buttonObject.get());
    Engine::RectTransform::GetOrAdd(*titleObject);
    buy->_hasTitle = true;
    buy->_titleTextView = titleObject->AddComponent<Orvex::UI::UITextView>().get();
    buyView = screenObject->AddComponent<MarketPlayerBuyView>();
    buyView->_buyButton = buy.get();
    auto controller = screenObject->AddComponent<MarketPlayerBuyViewController>();
    controller->view = buyView;
    controller->_currencyDefinitionCollection = currencies;
    controller->SetContext(std::move(route));
    screenObject->SetActive(true);
    engine.RunFrames(1);
    return controller;
  }
  // Leaves out the listing's key when there is no listing, but stores the currency id in every
  // case.
  static std::shared_ptr<Orvex::Core::Dictionary> Route(MarketPlayerViewModelPtr listing, std::int64_t currencyId) {
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    if (listing) route->Set("marketPlayer", Orvex::Core::Value(std::move(listing)));
    route->Set("currencyId", Orvex::Core::Value(currencyId));
    return route;
  }
  // Usable only after Open, and refers to the button of the screen opened last.
  Engine::CanvasGroup& Root() { return *buyView->buyButton()->rootCanvasGroup(); }

  std::shared_ptr<RecordingBuyPresenter> presenter = std::make_shared<RecordingBuyPresenter>();
  std::shared_ptr<Orvex::Economy::CurrencyDefinitionCollection> currencies = std::make_shared<Orvex::Economy::CurrencyDefinitionCollection>();
  std::shared_ptr<Engine::GameObject> screenObject;
  std::shared_ptr<MarketPlayerBuyView> buyView;
};

TEST_F(MarketBuyScreenTest, TheButtonShowsThePriceAfterSetPriceAndBuysOnceUntilAFailure) {
  auto listing = Listed(9);
  listing->price = 2350;
  auto controller = Open(Route(listing, 1));
  EXPECT_EQ(Root().alpha(), 0.0f) << "hidden until the price is set";
  EXPECT_FALSE(Root().interactable());

  // Called by hand in place of the navigation code; it puts the price on the button and starts the
  // fade-in.
  controller->ViewWillAppear(false);
  EXPECT_EQ(buyView->buyButton()->_titleTextView->text(), "2,350 coins");
  EXPECT_TRUE(Root().interactable()) << "usable at once";
  engine.Advance(0.1f);
  EXPECT_GT(Root().alpha(), 0.0f);
  EXPECT_LT(Root().alpha(), 1.0f) << "mid-fade";
  // Brings the total to 0.3 seconds, by which time the fade must have ended at full alpha.
  engine.Advance(0.2f);
  EXPECT_EQ(Root().alpha(), 1.0f);

  controller->HandleOnBuyButtonClicked();
  EXPECT_EQ(presenter->calls, (Lines{"buy 9 at 2350 in 1"}));
  EXPECT_FALSE(Root().interactable()) << "busy";
  // Calls the handler directly, past the button's own interactable state, so it is the screen's
  // code that has to refuse the second purchase.
  controller->HandleOnBuyButtonClicked();
  EXPECT_EQ(presenter->calls.size(), 1u) << "a second tap while busy starts nothing";

  // Plays the presenter's part of reporting a failure, which is what ends the busy state here.
  buyView->DidFailToBuyPlayer();
  EXPECT_TRUE(Root().interactable());
  controller->HandleOnBuyButtonClicked();
  EXPECT_EQ(presenter->calls.size(), 2u) << "usable again after a failure";
}

TEST_F(MarketBuyScreenTest, WithoutAListingOrItsCurrencyNothingIsBought) {
  struct Case {
    const char* name;
    bool listing;
    std::int64_t currency;
  };
  // Each row removes one requirement: the first has a known currency but no listing, the second
  // has a listing but currency 5, which has no definition.
  for (const Case& row : {Case{"no listing", false, 1}, Case{"no currency definition", true, 5}}) {
    SCOPED_TRACE(row.name);
    auto controller = Open(Route(row.listing ? Listed(9) : nullptr, row.currency));
    controller->ViewWillAppear(false);
    EXPECT_EQ(Root().alpha(), 0.0f) << "no price to show";
    // Forces the button usable, so that a disabled button cannot be the reason why nothing is
    // bought.
    Root().SetInteractable(true);
    controller->HandleOnBuyButtonClicked();
    // The presenter is shared by both rows, so its record must still be empty after the second.
    EXPECT_TRUE(presenter->calls.empty());
    Engine::DestroyImmediate(screenObject.get());
  }
}

}  // namespace
}  // namespace VNT::Market
