/*
 * Tests the shop page and its controller on a hand-built screen, with doubles for the store, the
 * ticker and the presenter. The fixture makes the sections through the tab bar, wires a ShopView
 * to them and to the cell templates, and wakes it last. Most tests follow the page's load cycle:
 * PrepareForReuse starts a reload, DidLoadProducts or DidLoadRewards fills sections, and
 * DidLoadData followed by a few frames ends it. The later tests add controllers that share the
 * fixture's one view, and check the path from the opening context to the presenter and the
 * navigation bar items raised with the screen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/presentation/navigation/UINavigationBar.h"
#include "framework/presentation/navigation/UINavigationBarItem.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UIButton.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ShopView.h"
#include "game/shop/tests/ShopScreenTestSupport.h"

namespace VNT::Shop {
namespace {

using namespace Testing;
using namespace Orvex::Economy;

// Gives the tab bar a concrete section type; there is nothing in it to reset for reuse.
class Section final : public UI::BaseSectionTabBarView {
 public:
  void PrepareForReuse() override {}
};

// A store that is open for purchases but knows no store product. Its tasks are already complete
// when returned, so no test has to wait for them.
class Store final : public IStoreProvider {
 public:
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserEntityReferenceList> InitiatePurchaseAsync(std::int64_t) override {
    return Engine::Task<UserEntityReferenceList>::FromResult(UserEntityReferenceList{});
  }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t) const override { return nullptr; }
};

// Collects the listeners without any timer, so time moves on the page just when a test calls Tick
// itself. The update mode is ignored.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> l) override {
    listeners.push_back(std::move(l));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& l) override {
    std::erase(listeners, l);
  }
};

// A shop page: ten sections made by the tab bar, each section's view the container of its cells
// (the three kinds of promotion cells all in the Promotions view), and one template per pool.
class ShopViewTest : public ::testing::Test {
 protected:
  // Builds from the outside in: services, canvas, scrolling page, templates, tab bar with its
  // sections, and last the view, which needs references to all of them.
  ShopViewTest() {
    // A fixed size keeps the layout independent of the machine and of earlier tests; the
    // destructor resets it.
    Engine::Screen::SetSize(1080, 1920);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ICache>(std::make_shared<Orvex::Core::InMemoryCache>());
    container.RegisterSingleton<IStoreProvider>(std::make_shared<Store>());
    container.RegisterSingleton<IUserBalances>(std::make_shared<UserBalances>());
    // The fixture keeps its own pointer to the ticker, because a test reads the listeners that the
    // view has added.
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);

    canvas = Inactive("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->SetActive(true);
    auto scrollObject = Inactive("Page", canvas.get());
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    auto content = Inactive("Content", scrollObject.get());
    content->SetActive(true);
    scroll->content = Engine::RectTransform::Of(content.get());
    layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetEnabled(false);  // the tests read its numbers only
    scrollObject->SetActive(true);

    // This parent is not switched on, so the templates below it stay out of the active page
    // although Make activates each of them.
    auto templates = Inactive("Templates", canvas.get());
    auto sectionTemplate = Make<Section>("Section", templates.get());
    auto tabTemplate = Make<Orvex::UI::BaseTabBarButton>("Tab", templates.get());
    auto tabs = Inactive("Tabs", canvas.get());
    tabs->SetActive(true);
    // The tab bar gets its references in the setup step, before it wakes, and the sections can be
    // requested after that.
    bar = Make<UI::SectionTabBarView>("Bar", canvas.get(), [&](UI::SectionTabBarView& b) {
      b._newSectionButton = tabTemplate.get();
      b._scrollView = scroll.get();
      b._horizontalLayout = layout.get();
      b._tabsContainerRectTransform = Engine::RectTransform::Of(tabs.get());
    });
    for (ShopLocation location : ShopView::kSectionOrder) {
      // Sections are created in the view's own order but looked up by the number of their
      // location. The map holds raw pointers; the section objects belong to the hierarchy.
      auto* view = bar->GetOrCreateSection(static_cast<int>(location), *sectionTemplate, {});
      sections[location] = view->GetGameObject();
    }
    packTemplate = CellTemplate<BaseShopPackProductView>(templates.get());
    rewardTemplate = CellTemplate<RewardsShopProductView>(templates.get());
    bundleTemplate = CellTemplate<BaseShopBundleProductView>(templates.get());
    trackTemplate = CellTemplate<BaseShopProductTrackView>(templates.get());

    // The page object stays inactive while the fields below are assigned, so ShopView wakes with
    // its sections and templates in place.
    pageObject = Inactive("Shop", canvas.get());
    auto indicatorObject = Inactive("Indicator", pageObject.get());
    auto contentGroup = pageObject->AddComponent<Engine::CanvasGroup>();
    view = pageObject->AddComponent<ShopView>();
    view->_scrollView = scroll.get();
    view->_contentCanvasGroup = contentGroup.get();
    view->_contentHorizontalLayoutGroup = layout.get();
    view->sectionTabBarView = bar.get();
    auto rect = [&](ShopLocation location) { return Engine::RectTransform::Of(sections[location]); };
    view->_rewardsSectionRectTransform = rect(ShopLocation::Rewards);
    view->_rewardsTemplate = rewardTemplate.get();
    // One pack template serves six roles: packs, premium packs, gold bars, energy, consumables and
    // plain promotions. The sections still keep their cells apart, as the reload test shows.
    view->_packsSectionRectTransform = rect(ShopLocation::Packs);
    view->_packsTemplate = packTemplate.get();
    view->_premiumPacksSectionRectTransform = rect(ShopLocation::PremiumPacks);
    view->premiumPacksShopTemplate = packTemplate.get();
    view->_goldBarsPacksSectionRectTransform = rect(ShopLocation::GoldBars);
    view->_goldBarsTemplate = packTemplate.get();
    view->_energySectionRectTransform = rect(ShopLocation::Energy);
    view->_energyTemplate = packTemplate.get();
    view->_fitnessSectionRectTransform = rect(ShopLocation::Consumables);
    view->_fitnessTemplate = packTemplate.get();
    // All three promotion kinds share one section, so its child count covers track, bundle and
    // plain promotion cells together.
    view->_promotionSectionRectTransform = rect(ShopLocation::Promotions);
    view->_promotionPackProductView = packTemplate.get();
    view->_bundleSectionRectTransform = rect(ShopLocation::Promotions);
    view->_bundleProductView = bundleTemplate.get();
    view->_productTrackSectionRectTransform = rect(ShopLocation::Promotions);
    view->_productTrackProductView = trackTemplate.get();
    pageObject->SetActive(true);
  }
  // Empties the shared container and the screen size. The members go afterwards, in reverse order
  // of declaration, with the harness last.
  ~ShopViewTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  template <class T>
  std::shared_ptr<T> CellTemplate(Engine::GameObject* parent) {
    // Each cell needs a bindable view to show its product. It is made as a child of the cell
    // during setup, so it exists before the cell wakes.
    return Make<T>(Engine::ShortTypeName<T>(), parent, [](T& cell) {
      cell._bindableView = Make<Orvex::Economy::ProductBindableView>("Bindable", cell.GetGameObject()).get();
    });
  }

  // The metadata is what makes a product a promotion. A track id other than 0 asks for a track
  // cell, more than one entity for a bundle cell, and the defaults for a plain one. The number of
  // entities must not be negative, since it becomes an unsigned size.
  static ProductViewModelPtr Promotion(std::int64_t id, std::int32_t trackId = 0, int entities = 1) {
    auto product = Product(id, std::vector<std::int32_t>(static_cast<std::size_t>(entities), 1));
    auto promotion = product->definition->metadata.GetOrCreateMetadata<ProductDefinitionPromotionMetadata>();
    promotion->productTrackId = trackId;
    return product;
  }

  // The lookup with at throws for a location that has no section, so a wrong location cannot pass
  // as hidden.
  bool SectionShown(ShopLocation location) const { return sections.at(location)->ActiveSelf(); }

  std::vector<std::int64_t> Ids(ShopLocation location) const {
    std::vector<std::int64_t> ids;
    // A cell without a product is listed as -1, so an unbound cell shows up in the comparison
    // instead of being passed over.
    for (auto* cell : view->cells(location)) ids.push_back(cell->product() ? cell->product()->id : -1);
    return ids;
  }

  // Ends a load. The four frames let the steps that follow DidLoadData finish; after the same
  // number the ticking test expects isReloading to be false.
  void Load() {
    view->DidLoadData();
    engine.RunFrames(4);
  }

  // Declared first, so that it is ready before the constructor makes objects and outlives the
  // other members.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  std::shared_ptr<Engine::GameObject> canvas, pageObject;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::shared_ptr<Engine::HorizontalLayoutGroup> layout;
  std::shared_ptr<UI::SectionTabBarView> bar;
  std::map<ShopLocation, Engine::GameObject*> sections;
  std::shared_ptr<BaseShopPackProductView> packTemplate;
  std::shared_ptr<RewardsShopProductView> rewardTemplate;
  std::shared_ptr<BaseShopBundleProductView> bundleTemplate;
  std::shared_ptr<BaseShopProductTrackView> trackTemplate;
  std::shared_ptr<ShopView> view;
};

TEST_F(ShopViewTest, CellsAreSizedFromTheLayoutsHeightAndTheGridsFromTheContents) {
  // The height left for a cell is 900 - (24 + 36) - (10 + 30) = 800, and the expected width of 480
  // is 0.6 of it. The test does not set that ratio.
  Engine::RectTransform::Of(layout->GetGameObject())->SetSizeDelta({4000, 900});
  layout->SetPadding({.left = 0, .right = 0, .top = 24, .bottom = 36});
  auto container = sections[ShopLocation::Packs]->AddComponent<Engine::HorizontalLayoutGroup>();
  // The group is disabled so that it does not arrange the section; the view reads its padding.
  container->SetEnabled(false);
  container->SetPadding({.left = 0, .right = 0, .top = 10, .bottom = 30});
  EXPECT_FLOAT_EQ(view->CellWidth(container.get(), *packTemplate), 480.0f);

  // With the page's padding unchanged, 1000 - 60 - 20 leaves 920. Two gaps of 20 between three
  // rows leave 880, so a cell is 293.33 high and, at a ratio of 0.75, 220 wide.
  Engine::RectTransform::Of(layout->GetGameObject())->SetSizeDelta({4000, 1000});
  std::vector<std::shared_ptr<Engine::GridLayoutGroup>> grids;
  for (ShopLocation location : {ShopLocation::Energy, ShopLocation::Consumables, ShopLocation::GoldBars}) {
    auto grid = sections[location]->AddComponent<Engine::GridLayoutGroup>();
    grid->SetEnabled(false);
    grid->SetPadding({.left = 0, .right = 0, .top = 10, .bottom = 10});
    grid->SetSpacing({0, 20});
    // The fixed row count is what tells the view how many rows have to share the height.
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(3);
    grids.push_back(grid);
  }
  // Energy and consumables go in one list and gold bars in a field of its own; the loop below
  // checks that both routes size their grids.
  view->_consumablesSectionLayoutGroup = {grids[0].get(), grids[1].get()};
  view->_goldBarsSectionLayoutGroup = grids[2].get();
  view->_gridCellAspectRatio = 0.75f;
  view->SizeGrids();
  for (const auto& grid : grids) {
    EXPECT_NEAR(grid->cellSize().x, 220.0f, 0.01f);
    EXPECT_NEAR(grid->cellSize().y, 293.33f, 0.01f);
  }
}

TEST_F(ShopViewTest, PromotionsGetTheCellOfTheirKindAndAReloadReturnsEveryPooledCell) {
  view->PrepareForReuse();
  // One product for each kind: 1 has a track id, 2 has two entities, 3 has no promotion metadata
  // and gets no cell, and 4 is a plain promotion.
  view->DidLoadProducts(ShopLocation::Promotions, {Promotion(1, 22), Promotion(2, 0, 2), Product(3), Promotion(4)}, 0);
  view->DidLoadProducts(ShopLocation::Packs, {Product(10), Product(11)}, 1);
  EXPECT_EQ(Ids(ShopLocation::Promotions), (std::vector<std::int64_t>{1, 2, 4}));
  const auto& promotions = view->cells(ShopLocation::Promotions);
  EXPECT_TRUE(dynamic_cast<BaseShopProductTrackView*>(promotions[0]));
  EXPECT_TRUE(dynamic_cast<BaseShopBundleProductView*>(promotions[1]));
  EXPECT_FALSE(dynamic_cast<BaseShopBundleProductView*>(promotions[2]) || dynamic_cast<BaseShopProductTrackView*>(promotions[2]));
  EXPECT_TRUE(SectionShown(ShopLocation::Promotions));
  EXPECT_TRUE(SectionShown(ShopLocation::Packs));
  EXPECT_FALSE(SectionShown(ShopLocation::GoldBars));
  Load();
  // Counts the children of both sections as a baseline, to tell below whether cells are made anew
  // or reused.
  const std::size_t made = sections[ShopLocation::Promotions]->ChildCount() + sections[ShopLocation::Packs]->ChildCount();

  view->PrepareForReuse();
  EXPECT_TRUE(view->isReloading());
  for (ShopLocation location : ShopView::kSectionOrder) EXPECT_TRUE(view->cells(location).empty());
  EXPECT_FALSE(SectionShown(ShopLocation::Packs));
  // Returned cells stay children of their section and are switched off, which is why the child
  // count does not fall on a reload.
  for (auto* section : {sections[ShopLocation::Promotions], sections[ShopLocation::Packs]})
    for (std::size_t i = 0; i < section->ChildCount(); ++i) EXPECT_FALSE(section->GetChild(i)->ActiveSelf());
  // The second load takes its cells from the pools.
  view->DidLoadProducts(ShopLocation::Packs, {Product(12), Product(13), Product(14)}, 0);
  view->DidLoadProducts(ShopLocation::Promotions, {Promotion(5, 22)}, 1);
  // Packs had two cells and now needs three, so one is new, while the track promotion reuses its
  // old cell. The idle plain promotion cell is not lent to Packs, although it comes from the same
  // template; otherwise the count would not grow.
  EXPECT_EQ(sections[ShopLocation::Promotions]->ChildCount() + sections[ShopLocation::Packs]->ChildCount(), made + 1);
  EXPECT_EQ(Ids(ShopLocation::Packs), (std::vector<std::int64_t>{12, 13, 14}));
}

TEST_F(ShopViewTest, ProductsForSectionsWithoutThemAreAnArgumentErrorNamingTheLocation) {
  for (ShopLocation location : {ShopLocation::Rewards, ShopLocation::ExternalShop, ShopLocation::Unset}) {
    try {
      view->DidLoadProducts(location, {Product(1)}, 0);
      // Reached when nothing was thrown; the location's number tells which of the three was
      // accepted.
      ADD_FAILURE() << static_cast<int>(location);
    } catch (const Engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "location");
    }
  }
  // An empty list is accepted even for a section that takes no products, so a caller need not
  // filter out empty results.
  EXPECT_NO_THROW(view->DidLoadProducts(ShopLocation::Rewards, {}, 0));
}

TEST_F(ShopViewTest, BuyingAOneTimeOfferRemovesItsPromotionCellAndRefreshesTheProductsFirstCell) {
  view->PrepareForReuse();
  // The same id stands in two sections. 784 is treated as a one-time offer, while 900 further down
  // is not.
  view->DidLoadProducts(ShopLocation::Packs, {Product(784)}, 0);
  view->DidLoadProducts(ShopLocation::Promotions, {Promotion(784)}, 1);
  Load();
  // Both pointers are taken before the purchase, because afterwards the promotion is no longer in
  // the view's list.
  auto* pack = view->cells(ShopLocation::Packs).front();
  auto* promotion = view->cells(ShopLocation::Promotions).front();
  // Clears the model, so that finding it set again proves that the purchase refreshed this cell.
  pack->_bindableView->Bind(nullptr);
  // The bought product is a new object with the same id, so the view has to match its cells by id
  // and not by pointer.
  view->DidBuyProduct(Product(784));
  EXPECT_TRUE(view->cells(ShopLocation::Promotions).empty());
  EXPECT_FALSE(promotion->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(SectionShown(ShopLocation::Promotions));
  // The refreshed model is checked a frame later, whereas the removal above has to show at once.
  engine.RunFrames(1);
  ASSERT_TRUE(pack->_bindableView->model);
  EXPECT_EQ(pack->_bindableView->model->id, 784);

  // Any other product keeps its promotion cell.
  view->DidLoadProducts(ShopLocation::Promotions, {Promotion(900)}, 1);
  view->DidBuyProduct(Product(900));
  EXPECT_EQ(Ids(ShopLocation::Promotions), std::vector<std::int64_t>{900});
}

TEST_F(ShopViewTest, RemovingTheUnopenedPackEmptiesAndHidesRewardsAtOnce) {
  view->PrepareForReuse();
  // One reward cell stands for product 303 with two unopened packs, 41 and 42.
  view->DidLoadRewards({{Product(303), {41, 42}}});
  ASSERT_EQ(Ids(ShopLocation::Rewards), std::vector<std::int64_t>{303});
  EXPECT_TRUE(SectionShown(ShopLocation::Rewards));
  auto* reward = view->cells(ShopLocation::Rewards).front();
  // Naming pack 41 removes the whole cell, although 42 was listed with it. No frame runs before
  // the checks, so the section must empty and hide within the call.
  view->DidRemoveUnopenedPack({Product(303), 41});
  EXPECT_TRUE(view->cells(ShopLocation::Rewards).empty());
  EXPECT_FALSE(SectionShown(ShopLocation::Rewards));
  // Kept out of the pool: the next rewards get a new cell.
  view->DidLoadRewards({{Product(303), {43}}});
  EXPECT_NE(view->cells(ShopLocation::Rewards).front(), reward);
}

TEST_F(ShopViewTest, TicksWaitForTheLoadAndScrollingWaitsForTheFirstLoad) {
  // The device clock is set as well as the tick, since DidLoadData reads the time without being
  // given one. The offer runs from 2000 to 2600, so 2001 is inside it and 2700 is past its end.
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(2'001, Engine::DateTimeKind::Utc));
  auto offer = Promotion(465);
  // Changes the metadata object that Promotion attached, so the times are in place before the
  // product is loaded.
  auto metadata = offer->definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
  metadata->startTimestamp = 2'000;
  metadata->endTimestamp = 2'600;
  // The view has registered itself by the end of the fixture's constructor; the index used below
  // depends on it.
  ASSERT_EQ(ticker->listeners.size(), 1u);
  view->ScrollToLocation(ShopLocation::Promotions);
  EXPECT_EQ(bar->selectedTab(), 0) << "before the first load";

  view->PrepareForReuse();
  view->DidLoadProducts(ShopLocation::Promotions, {offer}, 0);
  auto* cell = view->cells(ShopLocation::Promotions).front();
  EXPECT_TRUE(cell->GetGameObject()->ActiveSelf());
  clock.Set(Engine::DateTime::FromUnixSeconds(2'700, Engine::DateTimeKind::Utc));
  // This tick is past the offer's end and would hide the cell if the view were not still
  // reloading.
  ticker->listeners[0]->Tick(2'700);
  EXPECT_TRUE(cell->GetGameObject()->ActiveSelf()) << "skipped while reloading";
  view->DidLoadData();
  // DidLoadData pushes the timestamps itself.
  EXPECT_FALSE(cell->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(SectionShown(ShopLocation::Promotions));
  engine.RunFrames(4);
  EXPECT_FALSE(view->isReloading());
  EXPECT_TRUE(view->didLoadData());

  // Numbers outside the known locations still select a section: -3 ends on Free and 15 on
  // ExternalShop.
  for (auto [asked, selected] : {std::pair{-3, ShopLocation::Free}, {15, ShopLocation::ExternalShop}}) {
    view->ScrollToLocation(static_cast<ShopLocation>(asked));
    const int sibling = static_cast<int>(sections[selected]->GetSiblingIndex());
    // Tabs are numbered by the position of their section among its siblings, not by the value of
    // the location, so the expected number is read from the hierarchy.
    EXPECT_EQ(bar->selectedTab(), sibling) << asked;
  }
}

// Records each call as a short line, such as "virtual 20 5 origin" for product 20 at price 5, and
// returns completed tasks. Loads are kept in a list of their own, so they do not mix with the
// purchases.
class Presenter final : public IShopPresenter {
 public:
  std::vector<ShopLocation> loads;
  std::vector<std::string> calls;
  void Bind(std::shared_ptr<IShopView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(ShopLocation location) override {
    loads.push_back(location);
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyProductVirtualAsync(ProductViewModelPtr product, std::int64_t priceId, ShopContext context) override {
    calls.push_back("virtual " + std::to_string(product->id) + " " + std::to_string(priceId) + Origin(context));
    return Engine::CompletedTask();
  }
  Engine::Task<void> WatchVideoProductAsync(ProductViewModelPtr product, std::int64_t priceId, ShopContext context) override {
    calls.push_back("video " + std::to_string(product->id) + " " + std::to_string(priceId) + Origin(context));
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyProductIAPAsync(ProductViewModelPtr product, ShopContext context) override {
    calls.push_back("store " + std::to_string(product->id) + Origin(context));
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyProductExternalPurchaseAsync(ProductViewModelPtr product, ShopContext context) override {
    calls.push_back("outside " + std::to_string(product->id) + Origin(context));
    return Engine::CompletedTask();
  }
  void OpenPackAsync(ShopRewardPack pack) override { calls.push_back("open " + std::to_string(pack.second)); }
  void OpenExternalShop() override { calls.push_back("outside shop"); }

  // Compared by address with the rectangle in the context; a test sets it before raising an event.
  Engine::RectTransform* expectedOrigin = nullptr;

 private:
  // Tells three cases apart: no context or no origin entry, the expected rectangle, and some other
  // one. A wrong rectangle therefore fails differently from a missing one.
  std::string Origin(const ShopContext& context) const {
    const auto* origin = context ? context->Find("origin") : nullptr;
    if (!origin) return " no origin";
    return origin->As<std::shared_ptr<Engine::RectTransform>>().get() == expectedOrigin ? " origin" : " other origin";
  }
};

TEST_F(ShopViewTest, TheScreenOpensOnTheContextsLocationAndRoutesTheCellsToThePresenter) {
  auto presenter = std::make_shared<Presenter>();
  // The controllers below are not handed a presenter directly; it has to be in the container
  // before they load.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IShopPresenter>(presenter);
  struct Case {
    std::shared_ptr<Orvex::Core::Dictionary> context;
    ShopLocation location;
    int initialTab;
  };
  auto with = [](Orvex::Core::Value value) {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("ShopLocation", std::move(value));
    return context;
  };
  bar->SetInitialTab(0);
  // A location can come as a name or as a number, and both forms lead to tab 8. An unknown name
  // and a missing context both load Unset and leave the tab at 0.
  const Case cases[] = {
      {with(Orvex::Core::Value(std::string("CONSUMABLES"))), ShopLocation::Consumables, 8},
      {with(Orvex::Core::Value(std::int32_t{8})), ShopLocation::Consumables, 8},
      {with(Orvex::Core::Value(std::string("nowhere"))), ShopLocation::Unset, 0},
      {nullptr, ShopLocation::Unset, 0},
  };
  for (const Case& c : cases) {
    // The cases share one tab bar, so without this the 8 from an earlier case would still be there
    // when 0 is expected.
    bar->SetInitialTab(0);
    auto object = Inactive("Screen", canvas.get());
    auto controller = object->AddComponent<ShopViewController>();
    // The view is assigned while the object is inactive, and the context is set before
    // ViewDidLoad, which reads the location from it.
    controller->view = view;
    object->SetActive(true);
    controller->SetContext(c.context);
    controller->ViewDidLoad();
    engine.RunFrames(2);
    ASSERT_FALSE(presenter->loads.empty());
    EXPECT_EQ(presenter->loads.back(), c.location);
    EXPECT_EQ(bar->GetInitialTab(), c.initialTab);
    // The loop variable is a reference into the array, so its address identifies the first case,
    // the one that goes on to the taps. The other controllers are destroyed here.
    if (&c != &cases[0]) {
      Engine::DestroyImmediate(object.get());
      continue;
    }
    // The cells' taps reach the presenter with the tapped cell's rectangle as "origin".
    view->PrepareForReuse();
    auto product = Product(20);
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>(
        std::vector<ProductViewModel::PriceViewModel>{{.id = 5, .amount = 1, .currency = nullptr}});
    view->DidLoadProducts(ShopLocation::Packs, {product}, 0);
    auto* cell = view->cells(ShopLocation::Packs).front();
    presenter->expectedOrigin = &cell->rectTransform();
    // The events are raised on the view itself, so this checks the controller's routing and not
    // the cells' own buttons.
    view->onVirtualPurchase.Raise(product, 5, &cell->rectTransform());
    view->onIAP.Raise(product, &cell->rectTransform());
    // A null rectangle has to reach the presenter as a context without an origin, not as an entry
    // holding null.
    view->onWatchAd.Raise(product, 5, nullptr);
    view->onOpenPack.Raise(product, 41);
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"virtual 20 5 origin", "store 20 origin", "video 20 5 no origin", "open 41"}));
    Engine::DestroyImmediate(object.get());
    presenter->calls.clear();
    // The presenter and the view are still alive, so a handler left behind by the destroyed
    // controller would add a call here.
    view->onIAP.Raise(product, nullptr);
    EXPECT_TRUE(presenter->calls.empty()) << "no longer listening";
  }
}

TEST_F(ShopViewTest, TheNoConnectionNoticeShowsOnlyWhileTheStoreIsNotConnected) {
  auto notice = Inactive("NoStoreConnection", pageObject.get());
  notice->SetActive(true);
  view->_noStoreConnectionNotice = Engine::RectTransform::Of(notice.get());
  // The notice starts out visible. Going from false to true and back to false checks both changes,
  // not just the first.
  for (bool connected : {false, true, false}) {
    view->SetIsStoreConnected(connected);
    EXPECT_EQ(notice->ActiveSelf(), !connected) << connected;
  }
  view->_noStoreConnectionNotice = nullptr;
  view->SetIsStoreConnected(true);  // a screen without the notice
}

// The editor's screen object hands the controller its root canvas and definition.
class ShopScreen final : public ShopViewController {
 public:
  // Each screen makes its own definition with default values, so screens do not share settings.
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> definition =
      std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> baseDefinition() const override { return definition; }
  // Takes the place of the references an editor would fill in. The test calls it before the object
  // is switched on and added to the stack.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// Makes a new object on each call, so the screen's list and the bar's items hold different
// identifiers with equal values, and a match has to go by value.
std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier> ItemId(const std::string& value) {
  auto id = std::make_shared<Orvex::Presentation::UINavigationBarItemIdentifier>();
  id->value = value;
  return id;
}

TEST_F(ShopViewTest, OverTheCurrentScreenItsHighlightedItemsComeToTheFrontBeforeItAppearsAndGoBackAfter) {
  using Orvex::Presentation::UINavigationBarItem;
  using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IShopPresenter>(std::make_shared<Presenter>());
  // A stack whose bar holds the balance item (highlighted by the shop) and the missions item (not).
  auto stackObject = Inactive("Navigation", canvas.get());
  auto stackViewObject = Inactive("View", stackObject.get());
  stackViewObject->SetActive(true);
  auto stackView = Engine::RectTransform::Of(stackViewObject.get());
  auto stack = stackObject->AddComponent<Orvex::Presentation::UINavigationController>();
  // Builds one bar item with a default layer of 1 and a foreground layer of 5. The definition and
  // the parts are set before the object is switched on.
  auto item = [&](const std::string& value) {
    auto object = Inactive(value, stackObject.get());
    auto itemCanvas = object->AddComponent<Engine::Canvas>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto button = object->AddComponent<Orvex::UI::UIButton>();
    auto made = object->AddComponent<UINavigationBarItem>();
    auto definition = std::make_shared<Orvex::Presentation::UINavigationBarItemDefinition>();
    definition->id = ItemId(value);
    definition->defaultLayer = 1;
    definition->foregroundLayer = 5;
    made->SetDefinition(definition);
    made->SetParts(itemCanvas, group, button, nullptr, nullptr);
    object->SetActive(true);
    return made;
  };
  auto balance = item("balance");
  auto missions = item("missions");
  auto back = item("back");
  auto barObject = Inactive("Bar", stackObject.get());
  auto navigationBar = barObject->AddComponent<Orvex::Presentation::UINavigationBar>();
  // The back item is passed apart from the two ordinary ones, and the bar is given the stack it
  // belongs to before it wakes.
  navigationBar->SetParts({balance, missions}, back, stack);
  barObject->SetActive(true);
  stack->SetTemplate(stackView ? stackView->SharedAs<Engine::RectTransform>() : nullptr, navigationBar, {}, true);
  stackObject->SetActive(true);
  // An item counts as being in front when its own canvas overrides the sorting order.
  const auto inFront = [](const std::shared_ptr<UINavigationBarItem>& i) {
    return i->GetComponent<Engine::Canvas>()->overrideSorting();
  };
  // The screen below, as the main tab is; the shop comes and goes above it.
  const auto screenObject = [&](const std::string& name) {
    // Returns the screen still inactive, so the caller can set its highlighted items first. The
    // screens made here all use the fixture's one view.
    auto object = Inactive(name, canvas.get());
    auto screen = object->AddComponent<ShopScreen>();
    screen->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
    screen->view = view;
    return screen;
  };
  auto below = screenObject("Below");
  below->GetGameObject()->SetActive(true);
  // The stack needs a settled screen at the bottom, so that the shop has something to appear over
  // and to uncover when it goes.
  stack->Add(below, false, Mode::FullScreen);
  engine.RunFrames(4);

  // The same steps run in two modes: over the current context the balance item must come forward,
  // in full screen it must stay where it is.
  for (Mode mode : {Mode::OverCurrentContext, Mode::FullScreen}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto screen = screenObject("ShopScreen");
    // The null entry and the identifier that matches no item have to be passed over without
    // stopping the balance item from being raised.
    screen->_highlightedNavigationBarItems = {ItemId("balance"), nullptr, ItemId("unknown")};
    screen->GetGameObject()->SetActive(true);
    std::vector<std::string> seen;
    const auto willAppear = stack->OnViewControllerWillAppear.Add([&](std::shared_ptr<Orvex::Presentation::UIViewController> s) {
      // The stack reports on more than one screen, so events for others are filtered out. The
      // item's state is noted inside the handler, which fixes the order: raised before the screen
      // is announced, not some frames later.
      if (s.get() == screen.get()) seen.push_back(std::string("will appear: ") + (inFront(balance) ? "front" : "back"));
    });
    const auto didDisappear = stack->OnViewControllerDidDisappear.Add([&](std::shared_ptr<Orvex::Presentation::UIViewController> s) {
      if (s.get() == screen.get()) seen.push_back(std::string("did disappear: ") + (inFront(balance) ? "front" : "back"));
    });
    stack->Add(screen, false, mode);
    engine.RunFrames(4);
    const bool over = mode == Mode::OverCurrentContext;
    EXPECT_EQ(inFront(balance), over) << "in front while the shop shows over the screen";
    EXPECT_FALSE(inFront(missions)) << "only the listed items";
    stack->Remove(screen, false);
    engine.RunFrames(4);
    EXPECT_FALSE(inFront(balance)) << "back once the shop is gone";
    const std::string shown = over ? "front" : "back";
    // Over the current context the list is front, then back; in full screen it is back both times.
    // The item must already be lowered when the screen is reported as gone.
    EXPECT_EQ(seen, (std::vector<std::string>{"will appear: " + shown, "did disappear: back"}));
    // The handlers refer to variables of this pass by reference, so they have to be removed before
    // the pass ends and the next screen is added.
    stack->OnViewControllerWillAppear.Remove(willAppear);
    stack->OnViewControllerDidDisappear.Remove(didDisappear);
  }
}

}  // namespace
}  // namespace VNT::Shop
