// The sold and sell tabs, the status tile and the market tile on real components over recording
// presenters: the clear button's states and its taps, the sell grid's mode and filters, the tiles'
// texts, fades, card views and deep-link parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/market/screens/status/MarketStatusScreens.h"
#include "game/market/screens/status/MarketStatusSellScreen.h"
#include "game/market/screens/tile/MarketTiles.h"

namespace VNT::Market {
namespace {

using Position = Players::Player::Position;
using Location = Players::UserPlayer::Location;
using Lines = std::vector<std::string>;

// A sold row for the tests. The owned card's id is ten times the listing id, so Row(2) has
// marketPlayerId 2 and userPlayer id 20, and a check that mixes the two ids up cannot pass by
// chance.
MarketStatusViewModelPtr Row(std::int64_t id) {
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->position = Position::QB;
  auto owned = std::make_shared<Players::UserPlayerViewModel>(Location::Market, false);
  owned->id = id * 10;
  owned->content = content;
  auto row = std::make_shared<MarketStatusViewModel>();
  row->marketPlayerId = id;
  row->userPlayer = owned;
  return row;
}

// GetOrAdd leaves exactly the rect transform the object already has, or adds one, so the result
// can serve as a parent or hold UI components right away. A null parent makes a root object, as
// the tile tests do.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Show and Hide do nothing, so the indicator has no animation of its own here. What the tests read
// is the active flag of its game object, through IndicatorShown.
class Spinner final : public Orvex::UI::UIActivityIndicator {
 protected:
  void Show(bool) override {}
  void Hide(bool) override {}
};

// The using-declarations make two inherited members public so that OpenSold can hand the list its
// layout and row template directly. Behaviour is unchanged.
class ExposedList final : public MarketStatusCollectionView {
 public:
  using MarketStatusCollectionView::_cells;
  using MarketStatusCollectionView::_layout;
};

// A button with content, background and an activity indicator of its own.
std::shared_ptr<UI::BaseButton> Button(Engine::GameObject* parent) {
  auto object = Ui("Clear", parent);
  auto root = object->AddComponent<Engine::CanvasGroup>();
  auto content = Ui("Clear content", object.get());
  auto contentGroup = content->AddComponent<Engine::CanvasGroup>();
  auto button = object->AddComponent<UI::BaseButton>();
  button->_rootCanvasGroup = root.get();
  button->_contentCanvasGroup = contentGroup.get();
  button->_indicator = Ui("Clear indicator", object.get())->AddComponent<Spinner>().get();
  button->_backgroundImageView = Ui("Clear background", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
  // The button colours are cast from the numbers 0 to 7, and each gets an empty style before
  // SetStyle picks Green below. A colour added beyond 7 needs this bound raised.
  for (int color = 0; color <= 7; ++color)
    button->_styles.push_back({static_cast<UI::BaseButton::ButtonColor>(color), std::make_shared<Orvex::UI::SpriteStyleDefinition>()});
  button->SetStyle(UI::BaseButton::ButtonColor::Green);
  return button;
}
// Reads the object's own active flag through _indicator without a null check, so it works for
// buttons made by Button above, which sets that field.
bool IndicatorShown(const UI::BaseButton& button) { return button._indicator->GetGameObject()->ActiveSelf(); }

// Stands in for the real presenter and writes down what the controller asks of it. It never calls
// back into the view, so a test plays the answer itself by calling DidLoadData, DidLoadNoData or
// DidFailToLoadData.
class RecordingSoldPresenter final : public IMarketStatusSoldPresenter {
 public:
  Lines calls;
  void Bind(std::shared_ptr<IMarketStatusSoldView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    calls.push_back("load");
    return Engine::CompletedTask();
  }
  // Never answers while the test looks: the tap must not wait for it.
  Engine::Task<void> DismissAllAsync() override {
    calls.push_back("dismiss all");
    return pending.Task();
  }
  // The one source behind every dismiss. Nothing completes it, so after two taps both returned
  // tasks are still open, and a second "dismiss all" in the record proves that the first one was
  // not awaited before the next tap was taken.
  Engine::TaskCompletionSource<void> pending;
};

// Keeps the arguments of each load instead of just a name, because the sell test compares filters
// by pointer and later runs the recorded pre-filter against cards of its own.
class RecordingSellPresenter final : public IMarketStatusSellPresenter {
 public:
  struct Load {
    std::int64_t selected;
    Players::PlayerPreFilter preFilter;
    Players::PlayerFilterViewModelPtr filter;
  };
  std::vector<Load> loads;
  Lines selected;
  void Bind(std::shared_ptr<IMarketStatusSellView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t selectedPlayer, Players::PlayerPreFilter preFilter,
                                   Players::PlayerFilterViewModelPtr filter) override {
    // The pre-filter and the filter are taken by value and moved into the record, so the filter
    // pointer stays the very one the controller passed and can be compared with the routed or
    // applied one.
    loads.push_back({selectedPlayer, std::move(preFilter), std::move(filter)});
    return Engine::CompletedTask();
  }
  // Records the owned card's id, not the id of its content. The player is dereferenced unchecked,
  // so a null selection must not be raised.
  void HandleOnPlayerSelected(Players::UserPlayerViewModelPtr player) override { selected.push_back(std::to_string(player->id)); }
};

class MarketTabsTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  // The presenters are members with initialisers, so they exist before this body runs and can be
  // registered here. The container and the localization settings are shared between tests, which
  // is why both are emptied before anything is added.
  MarketTabsTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<IMarketStatusSoldPresenter>(soldPresenter);
    container.RegisterSingleton<IMarketStatusSellPresenter>(sellPresenter);
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    UI::internal::StartingIndexPaths().clear();
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("TabsTest", "en");
    // The count text formats the row count into this entry, so an empty sold list reads "0 sold".
    // The table name and the key must match the LocalizedString built in OpenSold.
    table->AddEntry("Count", "{0} sold");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    auto rowObject = Ui("Row", templates.get());
    rowTemplate = rowObject->AddComponent<MarketStatusCollectionViewListCell>();
  }
  ~MarketTabsTest() override {
    // The view goes first, while the container and the locale it was built with are still in
    // place; the shared state is cleared afterwards. A test that opened no view leaves the pointer
    // null and skips this step.
    if (viewObject) Engine::DestroyImmediate(viewObject.get());
    UI::internal::StartingIndexPaths().clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Builds the sold tab as an inactive object, wires list, count and button, and only then
  // activates it, so no component wakes with a missing reference. Activating earlier would run
  // their start-up code on half-filled fields.
  std::shared_ptr<MarketStatusSoldViewController> OpenSold() {
    viewObject = Ui("Sold", canvas.get());
    viewObject->SetActive(false);
    auto list = viewObject->AddComponent<ExposedList>();
    list->scrollView = scroll.get();
    list->_layout = VerticalLayout();
    // Far above the two rows the tests load, so this limit does not spread their cells over
    // several frames and a few RunFrames calls are enough.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 8});
    auto countObject = Ui("Count", viewObject.get());
    auto count = countObject->AddComponent<MarketStatusCollectionViewCountComponent>();
    count->_textView = Ui("Count text", countObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    count->_localizedString = Engine::LocalizedString("TabsTest", "Count");
    count->_collectionView = list.get();
    soldView = viewObject->AddComponent<MarketStatusSoldView>();
    soldView->collectionView = list.get();
    soldView->_countComponent = count.get();
    soldView->clearListButton = Button(viewObject.get()).get();
    auto controller = viewObject->AddComponent<MarketStatusSoldViewController>();
    controller->view = soldView;
    viewObject->SetActive(true);
    engine.RunFrames(1);
    return controller;
  }

  // Builds the sell tab in the same order as OpenSold: inactive, wired, then activated and run for
  // one frame. The grid gets a scroll view but no cell templates, so the tests look at its header
  // mode and events and not at drawn cards.
  std::shared_ptr<MarketStatusSellViewController> OpenSell() {
    viewObject = Ui("Sell", canvas.get());
    viewObject->SetActive(false);
    grid = Ui("Grid", viewObject.get())->AddComponent<UI::PlayerCardCollectionView>();
    grid->scrollView = scroll.get();
    auto buttonObject = Ui("Filter", viewObject.get());
    auto bindable = buttonObject->AddComponent<UI::PlayerFilterBindableView>();
    filterButton = buttonObject->AddComponent<UI::PlayerFilterDeeplinkButton>();
    filterButton->_bindableView = bindable.get();
    checkBox = Ui("Sections", viewObject.get())->AddComponent<Orvex::UI::CheckBoxView>();
    sellView = viewObject->AddComponent<MarketStatusSellView>();
    sellView->_collectionView = grid.get();
    sellView->filterButton = filterButton.get();
    sellView->checkBoxView = checkBox.get();
    auto controller = viewObject->AddComponent<MarketStatusSellViewController>();
    controller->view = sellView;
    viewObject->SetActive(true);
    engine.RunFrames(1);
    return controller;
  }
  // A card in the collection. Unlike Row, the id is used as given, so Card(7, ...) is reported by
  // the recording presenter as "7".
  static Players::UserPlayerViewModelPtr Card(std::int64_t id, Position position) {
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->position = position;
    auto owned = std::make_shared<Players::UserPlayerViewModel>(Location::Collection, false);
    owned->id = id;
    owned->content = content;
    return owned;
  }

  // The container holds the same two instances, so what a controller calls through the interface
  // shows up in these records.
  std::shared_ptr<RecordingSoldPresenter> soldPresenter = std::make_shared<RecordingSoldPresenter>();
  std::shared_ptr<RecordingSellPresenter> sellPresenter = std::make_shared<RecordingSellPresenter>();
  std::shared_ptr<MarketStatusCollectionViewListCell> rowTemplate;
  // Set by OpenSold or OpenSell. Open one tab per test: a second call would replace this pointer,
  // and the destructor destroys just the object it holds last.
  std::shared_ptr<Engine::GameObject> viewObject;
  std::shared_ptr<MarketStatusSoldView> soldView;
  std::shared_ptr<MarketStatusSellView> sellView;
  std::shared_ptr<UI::PlayerCardCollectionView> grid;
  std::shared_ptr<UI::PlayerFilterDeeplinkButton> filterButton;
  std::shared_ptr<Orvex::UI::CheckBoxView> checkBox;
};

// ---- The sold tab -------------------------------------------------------------------------------

TEST_F(MarketTabsTest, TheClearButtonIsOnExactlyWhileRowsShowAndEveryOtherOutcomeTurnsItAndItsIndicatorOff) {
  OpenSold();
  auto* clear = soldView->clearListButton.get();
  // Without rows the count is still written, as zero, and the button must be off before any data
  // has ever arrived.
  soldView->DidLoadNoData();
  engine.RunFrames(2);
  EXPECT_FALSE(clear->interactable());
  EXPECT_FALSE(IndicatorShown(*clear));
  EXPECT_EQ(soldView->_countComponent->textView()->text(), "0 sold");

  soldView->DidLoadData({Row(1), Row(2)});
  engine.RunFrames(3);
  EXPECT_TRUE(clear->interactable());
  EXPECT_EQ(soldView->collectionView->GetTotalRowCount(), 2);

  // A failed clear: the rows stay, the button goes off with no indicator.
  clear->SetIndicatorEnabled(true);
  // The indicator was switched on just above, as if a clear were under way, so the check below
  // shows that the failure path turns it off. The row count must stay at 2, since a failed clear
  // removed nothing.
  soldView->DidFailToLoadData();
  engine.RunFrames(2);
  EXPECT_EQ(soldView->collectionView->GetTotalRowCount(), 2);
  EXPECT_FALSE(clear->interactable());
  EXPECT_FALSE(IndicatorShown(*clear));

  // Data that arrives with an empty list counts as no rows, and the button state is read without
  // running a frame in between.
  soldView->DidLoadData({});
  EXPECT_FALSE(clear->interactable());
}

TEST_F(MarketTabsTest, EachAppearanceLoadsAndEachTapDismissesWithoutWaitingWhileTheIndicatorBlocksNothing) {
  auto controller = OpenSold();
  // Opening the tab activates it and runs a frame, which may already have caused calls. Clearing
  // here makes the single "load" below belong to ViewWillAppear alone.
  soldPresenter->calls.clear();
  controller->ViewWillAppear(false);
  EXPECT_EQ(soldPresenter->calls, Lines{"load"});
  soldView->DidLoadData({Row(1)});
  engine.RunFrames(3);

  Engine::PointerEventData tap;
  auto* clear = soldView->clearListButton.get();
  soldPresenter->calls.clear();
  clear->OnPointerClick(tap);
  EXPECT_TRUE(IndicatorShown(*clear));
  // The second tap comes while the first dismiss is still pending and the indicator shows. It must
  // reach the presenter too, which gives two entries in the record.
  clear->OnPointerClick(tap);
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // comma between the two strings would otherwise split the macro's arguments.
  EXPECT_EQ(soldPresenter->calls, (Lines{"dismiss all", "dismiss all"}));

  soldPresenter->calls.clear();
  // Raised straight on the list's event, so the check covers the wiring between list and
  // controller and does not depend on a cell being tapped.
  soldView->collectionView->onPlayerSelected.Raise(Row(1));
  EXPECT_EQ(soldPresenter->calls, Lines{}) << "a sold row does nothing";
}

// ---- The sell tab -------------------------------------------------------------------------------

TEST_F(MarketTabsTest, TheSellGridStartsInSectionsAndTheCheckBoxMakesItFlatAlsoOverTheNextLoad) {
  OpenSell();
  EXPECT_TRUE(checkBox->isOn());
  using P = Position;
  // Two groups with one card each, in the grouped form that DidLoadData takes. The same value is
  // loaded twice, so a change of header mode can come only from the check box.
  const Players::PlayerListGroups<P, Players::UserPlayerViewModelPtr> groups = {{P::QB, {Card(1, P::QB)}}, {P::WR, {Card(2, P::WR)}}};
  sellView->DidLoadData(groups);
  EXPECT_TRUE(grid->activeHeader());

  // Only the first argument differs between this call and the one at the end: false gives the flat
  // grid, true brings the sections back. No load is needed for either switch to take effect.
  checkBox->Configure(false, false, true);
  EXPECT_FALSE(grid->activeHeader());
  sellView->DidLoadData(groups);
  EXPECT_FALSE(grid->activeHeader()) << "the next load keeps the flat grid";

  checkBox->Configure(true, false, true);
  EXPECT_TRUE(grid->activeHeader());
}

TEST_F(MarketTabsTest, TheRoutesFilterWinsAtEveryAppearanceAndAnAppliedOneIsKeptOtherwise) {
  auto controller = OpenSell();
  auto routed = std::make_shared<Players::PlayerFilterViewModel>();
  auto applied = std::make_shared<Players::PlayerFilterViewModel>();

  // Load 0 comes from this appearance and already carries a filter object although nobody routed
  // or applied one. Load 1 comes from the applied filter in the next line.
  controller->ViewWillAppear(false);
  filterButton->onFilterApplied.Raise(applied);
  // An assertion that ends the test on a wrong count, because the lines below index into the
  // vector and would read past its end.
  ASSERT_EQ(sellPresenter->loads.size(), 2u);
  EXPECT_NE(sellPresenter->loads[0].filter, nullptr);
  EXPECT_EQ(sellPresenter->loads[1].filter, applied);
  controller->ViewWillAppear(false);
  EXPECT_EQ(sellPresenter->loads[2].filter, applied) << "no route: the applied filter";

  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("filter", Orvex::Core::Value(routed));
  controller->SetContext(context);
  // These three steps add loads 3, 4 and 5. The route's filter is used on appearing, an applied
  // filter replaces it for one load, and the next appearance returns to the route's. Without a
  // route, load 2 kept the applied one.
  controller->ViewWillAppear(false);
  filterButton->onFilterApplied.Raise(applied);
  controller->ViewWillAppear(false);
  ASSERT_EQ(sellPresenter->loads.size(), 6u);
  EXPECT_EQ(sellPresenter->loads[3].filter, routed);
  EXPECT_EQ(sellPresenter->loads[4].filter, applied);
  EXPECT_EQ(sellPresenter->loads[5].filter, routed) << "the route wins again";

  // Every load: no card preselected and the sellable pre-filter.
  Players::UserPlayer owned;
  Players::Player card;
  struct Case {
    Location location;
    std::int64_t behaviourId;
    bool allowed;
  };
  // Runs the five cases against the pre-filter of each of the six loads, so a load triggered by an
  // applied filter is held to the same rule as one triggered by appearing. A card passes when it
  // lies in the collection and its behaviourId is 0.
  for (const auto& load : sellPresenter->loads) {
    EXPECT_EQ(load.selected, -1);
    // Stops the test before an empty pre-filter is called below.
    ASSERT_TRUE(load.preFilter);
    for (const Case c : {Case{Location::Collection, 0, true}, Case{Location::Collection, 1, false}, Case{Location::Roster, 0, false},
                         Case{Location::Market, 0, false}, Case{Location::Unassigned, 0, false}}) {
      owned.location = c.location;
      owned.behaviourId = c.behaviourId;
      EXPECT_EQ(load.preFilter(owned, card), c.allowed) << static_cast<int>(c.location) << " " << c.behaviourId;
    }
  }

  grid->onPlayerSelected.Raise(Card(7, Position::QB));
  EXPECT_EQ(sellPresenter->selected, Lines{"7"});
}

// ---- The tiles ----------------------------------------------------------------------------------

class MarketTilesTest : public ::testing::Test {
 protected:
  // Declared before root, so the engine is up before the tile object is created and is torn down
  // after the pointer to it is released.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root = Ui("Tile", nullptr);
};

TEST_F(MarketTilesTest, TheStatusTileShowsItsFourNumbersAndFadesItsContentInOnEveryLoad) {
  auto tile = root->AddComponent<MarketStatusTileView>();
  auto content = Ui("Content", root.get())->AddComponent<Engine::CanvasGroup>();
  tile->_contentCanvasGroup = content.get();
  // The order of the names fixes the indices used below: 0 sellable, 1 market, 2 expired, 3 sold.
  // The expected lines in each case follow it.
  std::vector<std::shared_ptr<Orvex::UI::UITextView>> texts;
  for (const char* name : {"Sellable", "Market", "Expired", "Sold"}) texts.push_back(Ui(name, root.get())->AddComponent<Orvex::UI::UITextView>());
  tile->_sellablesCountTextView = texts[0].get();
  tile->_marketCountTextView = texts[1].get();
  tile->_expiredCountTextView = texts[2].get();
  tile->_soldCountTextView = texts[3].get();
  // The numbers are passed to DidLoadData in order, the fifth being the maximum that joins the
  // market count. So 4, 3, 2, 4, 8 shows "4", "3/8", "2" and "4", and five zeros show "0/0" rather
  // than an empty text.
  struct Case {
    std::vector<std::int32_t> numbers;
    Lines shown;
  };
  for (const Case& c : {Case{{4, 3, 2, 4, 8}, {"4", "3/8", "2", "4"}}, Case{{0, 0, 0, 0, 0}, {"0", "0/0", "0", "0"}}}) {
    // Set back to transparent before each load. Otherwise the second case would start at the full
    // alpha left by the first and could not show that the fade runs again.
    content->SetAlpha(0);
    tile->DidLoadData(c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3], c.numbers[4]);
    EXPECT_LT(content->alpha(), 1.0f) << "fading, not set";
    // Enough frames for the fade to end. The check after it asks for exactly 1, so a longer fade
    // needs more frames here.
    engine.RunFrames(60);
    EXPECT_EQ(content->alpha(), 1.0f);
    EXPECT_EQ((Lines{texts[0]->text(), texts[1]->text(), texts[2]->text(), texts[3]->text()}), c.shown);
  }
}

TEST_F(MarketTilesTest, TheMarketTileBindsNoMoreCardsThanItHasViewsAndOpensTheSearchWithAFreshPriceFilter) {
  auto tile = root->AddComponent<MarketListTileView>();
  std::vector<std::shared_ptr<Players::PlayerBindableView>> views;
  for (const char* name : {"First", "Second"}) {
    views.push_back(Ui(name, root.get())->AddComponent<Players::PlayerBindableView>());
    tile->_playerBindableViews.emplace_back(views.back().get());
  }
  std::vector<Players::PlayerViewModelPtr> cards;
  for (const std::int64_t id : {40242, 40660, 40000, 44922}) {
    cards.push_back(std::make_shared<Players::PlayerViewModel>());
    cards.back()->id = id;
  }
  // Four cards for two views: the first two are bound in order and the other two are passed over,
  // with no access beyond the last view.
  tile->DidLoadPlayers(cards);
  EXPECT_EQ(views[0]->model, cards[0]);
  EXPECT_EQ(views[1]->model, cards[1]);
  // Fewer cards than views: the first view takes the new card and the second is left alone, not
  // cleared.
  tile->DidLoadPlayers({cards[3]});
  EXPECT_EQ(views[0]->model, cards[3]);
  EXPECT_EQ(views[1]->model, cards[1]) << "a view without a card keeps its own";

  auto first = tile->GetDeeplinkParameters();
  auto second = tile->GetDeeplinkParameters();
  ASSERT_TRUE(first && second);
  Orvex::Core::Value value;
  ASSERT_TRUE(first->TryGetValue("filter", value));
  // Copied out because the same value variable is overwritten by the second lookup below. The last
  // check compares the two filter pointers, so the first must still be held then.
  const auto filter = value.As<Players::PlayerFilterViewModelPtr>();
  ASSERT_TRUE(filter);
  EXPECT_TRUE(filter->isPriceAvailable);
  // Offering the price criterion does not count as a set filter, so isPriceAvailable can be true
  // while this stays false.
  EXPECT_FALSE(filter->IsAnyFilterSet()) << "every other criterion empty";
  ASSERT_TRUE(second->TryGetValue("filter", value));
  EXPECT_NE(value.As<Players::PlayerFilterViewModelPtr>(), filter) << "a new filter for every tap";
}

}  // namespace
}  // namespace VNT::Market
