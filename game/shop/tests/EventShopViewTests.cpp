// The event shop screen's view over real cell templates and buttons: the row of each product, the
// shortcut buttons, the countdown on ticks and its text, and a purchase's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/ui/time/ITimeTextFormatter.h"
#include "game/shop/presentation/EventShopView.h"
#include "game/shop/tests/ShopScreenTestSupport.h"

namespace VNT::Shop {
namespace {

using namespace Testing;
using namespace Orvex::Economy;

// Every end time below is an offset from this moment, and the device clock is pinned to it, so
// remaining times come out as exact numbers.
constexpr std::int64_t kNow = 1'799'500'000;

// Answers each asynchronous call with a task that is already complete, so nothing waits on a real
// store. No product id has store details: GetStoreProduct returns null for all of them.
class Store final : public IStoreProvider {
 public:
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserEntityReferenceList> InitiatePurchaseAsync(std::int64_t) override {
    return Engine::Task<UserEntityReferenceList>::FromResult(UserEntityReferenceList{});
  }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t) const override { return nullptr; }
};

// Keeps its listeners without ever ticking them. The tests call Tick on the view themselves and so
// choose the exact second it sees.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  // The update mode is dropped, so the listener count says nothing about how often a listener
  // asked to be ticked.
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> l) override {
    listeners.push_back(std::move(l));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& l) override { std::erase(listeners, l); }
};

// Builds a page by hand in the constructor, with one row section per product kind, one cell
// template for each, and five link buttons. The tests then call the view directly and read its
// cells, its timer group and the buttons' holders.
class EventShopViewTest : public ::testing::Test {
 protected:
  EventShopViewTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one instance for the whole process, so registrations left by an earlier
    // test have to go before this test adds its own.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ICache>(std::make_shared<Orvex::Core::InMemoryCache>());
    container.RegisterSingleton<IStoreProvider>(std::make_shared<Store>());
    container.RegisterSingleton<IUserBalances>(std::make_shared<UserBalances>());
    // The same instance as the member, so a test can read which listeners the view added.
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);

    canvas = Inactive("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->SetActive(true);
    // This parent is not activated here, unlike the two sections, so the templates below it stay
    // out of the active hierarchy.
    auto templates = Inactive("Templates", canvas.get());
    packTemplate = CellTemplate(templates.get());
    coinTemplate = CellTemplate(templates.get());
    large = Inactive("Large", canvas.get());
    large->SetActive(true);
    small = Inactive("Small", canvas.get());
    small->SetActive(true);

    // The page stays off until the view has its timer, sections, templates and buttons. Activating
    // it earlier would let the view run with empty references.
    page = Inactive("EventShop", canvas.get());
    auto timer = Make<Engine::CanvasGroup>("Timer", page.get());
    timer->SetAlpha(1);
    view = page->AddComponent<EventShopView>();
    view->_timerCanvasGroup = timer.get();
    view->_largeSectionRectTransform = Engine::RectTransform::Of(large.get());
    view->_packsTemplate = packTemplate.get();
    view->_smallSectionRectTransform = Engine::RectTransform::Of(small.get());
    view->_currencyTemplate = coinTemplate.get();
    // The position in this array is the link index that SetActiveDeeplinks takes: 0 is play games,
    // 1 watch ads, 2 buy packs, 3 missions and 4 the product track.
    Engine::ComponentRef<UI::BaseButton>* slots[] = {&view->playGamesButton, &view->watchAdsButton, &view->buyPacksButton,
                                                     &view->missionsButton, &view->productTrackButton};
    for (int i = 0; i < 5; ++i) {
      // Each button gets a holder of its own because a link is shown or hidden through the
      // button's parent. With a shared holder all five would switch together.
      auto holder = Inactive("Holder" + std::to_string(i), page.get());
      holder->SetActive(true);
      buttons.push_back(Button("Link" + std::to_string(i), holder.get()));
      *slots[i] = buttons.back().get();
    }
    page->SetActive(true);
    // One frame lets the view start, which is when it registers with the ticker; the first test
    // counts on that listener.
    engine.RunFrames(1);
  }
  // Runs before the members are destroyed, so the container lets go of its services while the
  // engine harness still exists.
  ~EventShopViewTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // The cell's bindable view is created below the cell's own object and set in the callback, so
  // each template comes with this reference already filled.
  std::shared_ptr<BaseShopPurchasableProductView> CellTemplate(Engine::GameObject* parent) {
    return Make<EventShopPurchasableProductView>("Cell", parent, [](EventShopPurchasableProductView& cell) {
      cell._bindableView = Make<Orvex::Economy::ProductBindableView>("Bindable", cell.GetGameObject()).get();
    });
  }
  // Ids in cell order for one row. A cell without a product gives -1, so it shows up as a mismatch
  // instead of a null access.
  std::vector<std::int64_t> Ids(bool largeRow) const {
    std::vector<std::int64_t> ids;
    for (auto* cell : view->cells(largeRow)) ids.push_back(cell->product() ? cell->product()->id : -1);
    return ids;
  }
  // One digit per button in link order, 1 when its holder is active. "10111" therefore means that
  // just link 1, watch ads, is hidden.
  std::string Holders() const {
    std::string shown;
    for (const auto& button : buttons) shown += button->GetGameObject()->Parent()->ActiveSelf() ? "1" : "0";
    return shown;
  }

  // Declared first, so the harness is built before the other members and destroyed after them. The
  // ticker has to be a member initializer too, because the constructor body registers it.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  std::shared_ptr<Engine::GameObject> canvas, page, large, small;
  std::shared_ptr<BaseShopPurchasableProductView> packTemplate, coinTemplate;
  std::vector<std::shared_ptr<UI::BaseButton>> buttons;
  std::shared_ptr<EventShopView> view;
};

TEST_F(EventShopViewTest, TheFirstEntityDecidesTheRowAndProductsWithoutACellAreLeftOut) {
  auto model = std::make_shared<EventShopViewModel>();
  model->endTimestamp = kNow + 100;
  // The second argument lists entity types. Product 3 with {3, 2} goes to the large row and
  // product 8 with {2, 1} to the small one, although each also holds a type of the other row. Type
  // 0 and an empty list give no row, so 5 and 7 get no cell.
  model->products = {Product(1, {1}),  Product(2, {2}), Product(3, {3, 2}), Product(4, {4}), Product(5, {0}),
                     Product(6, {8}), Product(7, {}),   Product(8, {2, 1})};
  view->DidLoadData(model);
  EXPECT_EQ(Ids(true), (std::vector<std::int64_t>{1, 3, 4}));
  EXPECT_EQ(Ids(false), (std::vector<std::int64_t>{2, 6, 8}));
  EXPECT_EQ(view->endTimestamp(), kNow + 100);
  // A null product has a defined answer too: no row.
  EXPECT_EQ(EventShopRowOf(nullptr), EventShopRow::None);
  EXPECT_EQ(ticker->listeners.size(), 1u) << "the view ticks once started";
}

TEST_F(EventShopViewTest, ShortcutButtonsFollowTheActiveLinksUpToTheirNumber) {
  // The second argument is how many buttons the call covers. With all five covered, the missing
  // index 1 is switched off.
  view->SetActiveDeeplinks({0, 2, 3, 4}, 5);
  EXPECT_EQ(Holders(), "10111");
  // Covers buttons 0 to 2 and turns on just 1, giving "010"; 3 and 4 still hold the "11" of the
  // call before. The three calls build on each other, so their order matters.
  view->SetActiveDeeplinks({1}, 3);
  EXPECT_EQ(Holders(), "01011") << "buttons 3 and 4 keep their state";
  view->SetActiveDeeplinks({}, 0);
  EXPECT_EQ(Holders(), "01011") << "no links change nothing";
}

TEST_F(EventShopViewTest, TheCountdownHidesOnTheFirstTickUnderASecondAndWithoutEnd) {
  auto model = std::make_shared<EventShopViewModel>();
  model->endTimestamp = kNow + 2;
  view->DidLoadData(model);
  auto* timer = view->_timerCanvasGroup.get();
  view->Tick(kNow);
  EXPECT_EQ(timer->alpha(), 1);
  // No time is left at the end itself, so the group is hidden and the stored end is reset to 0.
  // Later ticks then find no running countdown.
  view->Tick(kNow + 2);
  EXPECT_EQ(timer->alpha(), 0);
  EXPECT_EQ(view->endTimestamp(), 0);
  view->Tick(kNow + 3);
  EXPECT_EQ(timer->alpha(), 0) << "stays hidden";

  // Made visible by hand, so the 0 expected below has to come from DidLoadData itself and not from
  // the ticks above. No tick runs in between.
  timer->SetAlpha(1);
  auto endless = std::make_shared<EventShopViewModel>();
  view->DidLoadData(endless);
  EXPECT_EQ(timer->alpha(), 0) << "an event without end shows no countdown";
}

TEST_F(EventShopViewTest, ABoughtProductsFirstCellIsConfiguredAgain) {
  auto model = std::make_shared<EventShopViewModel>();
  model->products = {Product(1, {1}), Product(2, {2})};
  view->DidLoadData(model);
  // A new object with the same id 2. The cell can hold it only if it was matched by id and
  // configured anew, since the loaded product is a different instance.
  auto again = Product(2, {2});
  view->DidBuyProduct(again);
  // Still one cell: the purchase replaces the content and adds no second cell. Being an assertion,
  // it also guards the index access that follows.
  ASSERT_EQ(view->cells(false).size(), 1u);
  EXPECT_EQ(view->cells(false)[0]->product(), again);
  EXPECT_NE(view->cells(true)[0]->product(), again);
}

// Writes the plain number of seconds, so an expected text shows exactly which duration the binding
// passed on. The three format methods answer alike, so it does not matter which one is called.
class Seconds final : public Orvex::UI::ITimeTextFormatter {
 public:
  std::string FormatSecondsToLocalizedText(int seconds, bool) override { return std::to_string(seconds) + "s"; }
  void UpdateLocalizedStrings() override {}
  std::string FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool, int) override { return std::to_string(seconds) + "s"; }
  std::string FormatSecondsToLocalizedDaysText(int seconds, std::string, bool) override { return std::to_string(seconds) + "s"; }
};

// Uses no fixture, so it sets up and clears the container and the localization settings itself;
// both are shared by the whole process.
TEST(EventShopTimerText, EarningTimeThenTheSpendingTitleOrTheTimeToTheEnd) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Seconds>());
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  // The spending title is looked up in the table of the selected locale, so the locale has to be
  // chosen and the "en" table added before Text is called.
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Shop", "en");
  table->AddEntry("Event_Spend", "Spend now!");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);

  EventShopTimerTextBinding binding;
  binding._spendLocalizedString = Engine::LocalizedString("Shop", "Event_Spend");
  EventShopViewModel model;
  model.endTimestamp = kNow + 7200;
  // Three moments decide the text: now, the end of earning 60 seconds later, and the end of the
  // event 7200 seconds later.
  model.earnTimestamp = kNow + 60;
  EXPECT_EQ(binding.Text(model), "60s") << "earning: the time to the earn end";
  // An earn end equal to now already counts as spending, so the text switches to the 7200 seconds
  // left until the event's end.
  model.earnTimestamp = kNow;
  EXPECT_EQ(binding.Text(model), "7200s") << "spending, no title: the time to the end";
  // With the flag set, the localized title takes the place of the remaining time during spending.
  binding._hasSpendingDayTitle = true;
  EXPECT_EQ(binding.Text(model), "Spend now!");
  model.earnTimestamp = 0;
  EXPECT_EQ(binding.Text(model), "Spend now!") << "no earn time: spending at once";
  Engine::LocalizationSettings::Reset();
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::Shop
