// The product track screen: which cell each day gets, where the row opens, which buttons an open
// day shows and when its balance countdown runs, and the view's ending on a failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/packs/presentation/ProductTrackScreen.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"

namespace VNT::Packs {
namespace {

using Color = UI::BaseButton::ButtonColor;
using Orvex::Economy::ProductViewModel;

constexpr std::int64_t kTrack = 22;
constexpr std::int64_t kCoins = 1;

Orvex::Economy::CurrencyViewModelPtr Currency(std::int64_t id) {
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = id;
  return currency;
}

struct DaySpec {
  std::vector<std::pair<std::int64_t, std::int64_t>> prices = {};  // (currency, amount)
  std::int64_t balance = 0;
  std::int64_t required = 0;
  bool current = false;
  bool open = true;
  bool store = false;
  bool free = false;
  bool taken = false;
  bool today = false;
  bool next = false;
};

ProductTrackDayPtr Day(const DaySpec& spec) {
  auto day = std::make_shared<ProductTrackDay>();
  day->product = std::make_shared<ProductViewModel>();
  day->product->id = 8101;
  day->product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
  std::int64_t priceId = 0;
  for (const auto& [currency, amount] : spec.prices)
    day->product->prices->push_back({.id = ++priceId, .amount = amount, .currency = Currency(currency)});
  day->product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
  if (spec.store) day->product->definition->metadata.GetOrCreateMetadata<Shop::ProductDefinitionIAPMetadata>()->isIAP = true;
  day->balance = std::make_shared<Orvex::Economy::BalanceViewModel>(1, Currency(kTrack));
  day->balance->amount = spec.balance;
  day->requiredBalanceAmountForPurchase = spec.required;
  day->isCurrent = spec.current;
  day->isAvailable = spec.open;
  day->isFree = spec.free;
  day->isPurchased = spec.taken;
  day->isCurrentDay = spec.today;
  day->isNextDay = spec.next;
  return day;
}

std::string Describe(const ProductTrackButtonPlan& plan) {
  auto color = [](Color c) {
    switch (c) {
      case Color::Green: return "green";
      case Color::Orange: return "orange";
      case Color::Gray: return "gray";
      default: return "other";
    }
  };
  std::string text;
  if (plan.store.shown) text += std::string("store ") + color(plan.store.color) + (plan.store.interactable ? " on;" : " off;");
  if (plan.claim.shown)
    text += std::string(plan.claimIsFree ? "free " : "") + "claim " + color(plan.claim.color) + (plan.claim.interactable ? " on;" : " off;");
  for (const auto& currency : plan.currencies)
    text += "currency@" + std::to_string(currency.position) + " price " + std::to_string(currency.priceId) + " " +
            std::to_string(currency.amount) + (currency.interactable ? " on;" : " off;");
  return text.empty() ? "none" : text;
}

TEST(ProductTrackButtons, AnOpenDayShowsTheButtonsOfItsWayOfBuying) {
  struct Case {
    std::string name;
    DaySpec day;
    std::string buttons;
  };
  const std::vector<Case> cases{
      {"a current store day", {.current = true, .store = true}, "store green on;"},
      {"a store day not yet current", {.store = true}, "store gray off;"},
      {"a free day", {.prices = {{kTrack, 0}}, .current = true, .free = true}, "free claim orange on;"},
      {"a covered current track price", {.prices = {{kTrack, 15}}, .balance = 20, .required = 15, .current = true},
       "claim orange on;"},
      {"a covered track price, not current", {.prices = {{kTrack, 15}}, .balance = 40, .required = 35}, "claim gray off;"},
      {"an uncovered track price", {.prices = {{kTrack, 15}}, .balance = 10, .required = 15, .current = true}, "none"},
      {"another currency, current", {.prices = {{kCoins, 300}}, .current = true}, "currency@0 price 1 300 on;"},
      {"another currency beside the track's", {.prices = {{kTrack, 15}, {kCoins, 300}}, .balance = 0, .required = 15},
       "currency@1 price 2 300 off;"},
      {"the covered track price first wins", {.prices = {{kTrack, 15}, {kCoins, 300}}, .balance = 15, .required = 15,
                                              .current = true},
       "claim orange on;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(PlanProductTrackButtons(*Day(c.day))), c.buttons);
  }
}

TEST(ProductTrackCells, TakenDaysAreCompletedAndTheLastDayHasItsOwnCell) {
  EXPECT_EQ(ProductTrackCellKindOf(*Day({.taken = true}), false), ProductTrackCellKind::Completed);
  EXPECT_EQ(ProductTrackCellKindOf(*Day({.taken = true}), true), ProductTrackCellKind::LastCompleted);
  EXPECT_EQ(ProductTrackCellKindOf(*Day({}), false), ProductTrackCellKind::Cell);
  EXPECT_EQ(ProductTrackCellKindOf(*Day({}), true), ProductTrackCellKind::Last);

  // The row opens on the first untaken day, on the last when all are taken.
  EXPECT_EQ(ProductTrackFocusRow({Day({.taken = true}), Day({}), Day({})}), 1);
  EXPECT_EQ(ProductTrackFocusRow({Day({}), Day({})}), 0);
  EXPECT_EQ(ProductTrackFocusRow({Day({.taken = true}), Day({.taken = true}), Day({.taken = true})}), 2);
  EXPECT_EQ(ProductTrackFocusRow({}), -1);
}

TEST(ProductTrackCells, TheCountdownShowsOnAnEmptyBalanceForTodaysOneOfferOrTheNextDay) {
  struct Case {
    std::string name;
    DaySpec day;
    bool timer;
  };
  const std::vector<Case> cases{
      {"today, one price", {.prices = {{kTrack, 15}}, .today = true}, true},
      {"today, two prices", {.prices = {{kTrack, 15}, {kCoins, 300}}, .today = true}, false},
      {"the next day, two prices", {.prices = {{kTrack, 15}, {kCoins, 300}}, .next = true}, true},
      {"today with a balance", {.prices = {{kTrack, 15}}, .balance = 1, .today = true}, false},
      {"today, taken", {.prices = {{kTrack, 15}}, .taken = true, .today = true}, false},
      {"another day", {.prices = {{kTrack, 15}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProductTrackShowsTimer(*Day(c.day)), c.timer);
  }
}

TEST(ProductTrackView, AFailureEndsTheScreenAndAnEmptyTrackIsALoadFailure) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("Track");
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<ProductTrackView>();
  auto controller = object->AddComponent<ProductTrackViewController>();
  controller->view = view;
  auto close = Engine::GameObject::Create("Close", object.get());
  Engine::RectTransform::GetOrAdd(*close);
  view->_closeButtonCanvasGroup = close->AddComponent<Engine::CanvasGroup>().get();
  view->_closeButtonCanvasGroup->SetAlpha(0);
  view->_closeButtonCanvasGroup->SetInteractable(false);
  controller->AddListeners();
  EXPECT_FALSE(controller->respondsToBackButton);

  view->DidFailToBuyProduct();
  EXPECT_TRUE(controller->respondsToBackButton);
  engine.RunFrames(30);
  EXPECT_EQ(view->_closeButtonCanvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(view->_closeButtonCanvasGroup->interactable());

  int ended = 0;
  view->onCompleted.Add([&] { ++ended; });
  view->DidLoadNoData();
  view->DidFailToLoadData();
  EXPECT_EQ(ended, 2);
  EXPECT_THROW(view->DidLoadData(std::make_shared<Shop::ProductTrackViewModel>()), Engine::InvalidOperationException);
  controller->RemoveListeners();
}

}  // namespace
}  // namespace VNT::Packs
