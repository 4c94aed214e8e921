// The product track screen: which cell each day gets, where the row opens, which buttons an open
// day shows and when its balance countdown runs, how the template's cells show a day's state, and
// the view's ending on a failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/packs/presentation/PackScreenTemplates.h"
#include "game/packs/presentation/ProductTrackScreen.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"

namespace VNT::Packs {
namespace {

using Color = UI::BaseButton::ButtonColor;
using Orvex::Economy::ProductViewModel;

// The days' balance is held in kTrack. A price in another currency, such as kCoins, gets a
// currency button in place of the claim button.
constexpr std::int64_t kTrack = 22;
constexpr std::int64_t kCoins = 1;

Orvex::Economy::CurrencyViewModelPtr Currency(std::int64_t id) {
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = id;
  return currency;
}

// The defaults describe an open, untaken day with no prices and an empty balance, so a case names
// only what differs. Designated initialisers must follow this declaration order.
struct DayState {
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

ProductTrackDayPtr Day(const DayState& state) {
  auto day = std::make_shared<ProductTrackDay>();
  day->product = std::make_shared<ProductViewModel>();
  day->product->id = 8101;
  day->product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
  std::int64_t priceId = 0;
  // Price ids count up from 1 in list order, so the second price of a day has id 2 at position 1.
  for (const auto& [currency, amount] : state.prices)
    day->product->prices->push_back({.id = ++priceId, .amount = amount, .currency = Currency(currency)});
  day->product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
  // The metadata is created for store days only; the other days keep a definition without it.
  if (state.store) day->product->definition->metadata.GetOrCreateMetadata<Shop::ProductDefinitionIAPMetadata>()->isIAP = true;
  day->balance = std::make_shared<Orvex::Economy::BalanceViewModel>(1, Currency(kTrack));
  day->balance->amount = state.balance;
  // Set apart from the price on purpose: a day can cost 15 and still require a balance of 35.
  day->requiredBalanceAmountForPurchase = state.required;
  day->isCurrent = state.current;
  day->isAvailable = state.open;
  day->isFree = state.free;
  day->isPurchased = state.taken;
  day->isCurrentDay = state.today;
  day->isNextDay = state.next;
  return day;
}

// Turns a whole plan into one line, in the fixed order store, claim, currencies. Hidden buttons
// leave no text, so comparing the line also proves that no unexpected button is shown.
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
    DayState day;
    std::string buttons;
  };
  // The track price counts as covered when the balance reaches the required amount: 20 against 15
  // gives a claim button, 10 against 15 none, and 15 against 15 is enough. Being current decides
  // colour and taps, not whether the button appears. With prices of 15 track and 300 coins, a
  // balance of 0 leaves the coin button at position 1, while a covered track price leaves the
  // claim button alone.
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

// The cell follows from two independent facts, whether the day is taken and whether it is the
// last, which gives four kinds. The second argument says that it is the last.
TEST(ProductTrackCells, TakenDaysAreCompletedAndTheLastDayHasItsOwnCell) {
  EXPECT_EQ(ProductTrackCellKindOf(*Day({.taken = true}), false), ProductTrackCellKind::Completed);
  EXPECT_EQ(ProductTrackCellKindOf(*Day({.taken = true}), true), ProductTrackCellKind::LastCompleted);
  EXPECT_EQ(ProductTrackCellKindOf(*Day({}), false), ProductTrackCellKind::Cell);
  EXPECT_EQ(ProductTrackCellKindOf(*Day({}), true), ProductTrackCellKind::Last);

  // The row opens on the first untaken day, on the last when all are taken.
  EXPECT_EQ(ProductTrackFocusRow({Day({.taken = true}), Day({}), Day({})}), 1);
  // With nothing taken the row opens at index 0. Three taken days give 2, the last index, and an
  // empty track gives -1, which is no valid row.
  EXPECT_EQ(ProductTrackFocusRow({Day({}), Day({})}), 0);
  EXPECT_EQ(ProductTrackFocusRow({Day({.taken = true}), Day({.taken = true}), Day({.taken = true})}), 2);
  EXPECT_EQ(ProductTrackFocusRow({}), -1);
}

TEST(ProductTrackCells, TheCountdownShowsOnAnEmptyBalanceForTodaysOneOfferOrTheNextDay) {
  struct Case {
    std::string name;
    DayState day;
    bool timer;
  };
  // A balance of 1 is enough to hide the countdown, and so is having taken the day. Today needs
  // exactly one price; the next day shows it even with two. Cases that leave the balance out run
  // with 0.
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

// The template's cells as a player reads them: the header names the day, the claim button of the
// day that can be taken is orange and takes taps, a later day the balance covers shows it grey and
// untouchable, an uncovered day none, and a taken day its claimed mark and footer.
TEST(ProductTrackTemplate, ItsCellsShowEachDaysState) {
  Engine::Testing::EngineHarness engine;
  // The localisation settings are shared by the whole process, so they are reset here and again at
  // the end. The English locale is chosen explicitly because the expected texts are English.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  auto screen = MakeProductTrackTemplate();
  // Looks at direct children only and gives null when the name is not among them, hence the
  // assertions after each use.
  auto child = [](const Engine::GameObject& parent, const std::string& name) -> Engine::GameObject* {
    for (const auto& object : parent.Children())
      if (object->Name() == name) return object.get();
    return nullptr;
  };
  auto* templates = child(*screen, "Templates");
  ASSERT_NE(templates, nullptr);
  auto row = Engine::GameObject::Create("Row");
  Engine::RectTransform::GetOrAdd(*row);
  struct Case {
    std::string name;
    const char* cell;
    DayState day;
    std::int32_t row;
    std::string header;
    std::string claim;  // "none", or its look and whether it takes taps
    bool claimed;
  };
  // Rows count from 0 and headers from 1, so row 3 reads Day 4, while today's day reads Today
  // whatever its row. The third case has a balance of 30 against a price of 10 but a requirement
  // of 40, so no claim button shows: the requirement decides, not the price.
  const std::vector<Case> cases{
      {"the current day, covered", "Day", {.prices = {{kTrack, 10}}, .balance = 30, .required = 10, .current = true}, 0, "Day 1",
       "Claim colour 2 on", false},
      {"a later day, covered", "Day", {.prices = {{kTrack, 10}}, .balance = 30, .required = 20}, 1, "Day 2", "Claim colour 0 off",
       false},
      {"a later day, not covered", "Day", {.prices = {{kTrack, 10}}, .balance = 30, .required = 40}, 3, "Day 4", "none", false},
      {"today's day", "Day", {.prices = {{kTrack, 10}}, .balance = 30, .required = 10, .current = true, .today = true}, 2, "Today",
       "Claim colour 2 on", false},
      {"a taken day", "Taken", {.prices = {{kTrack, 10}}, .balance = 30, .open = false, .taken = true}, 0, "Day 1", "none", true},
      {"the last day, taken", "LastTaken", {.prices = {{kTrack, 10}}, .open = false, .taken = true}, 6, "Day 7", "none", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* original = child(*templates, c.cell);
    ASSERT_NE(original, nullptr);
    // Each case works on its own copy, so the template stays as built and nothing set for one day
    // reaches the next.
    auto object = Engine::Instantiate(*original, row.get());
    object->SetActive(true);
    auto cell = object->GetComponent<ProductTrackCollectionViewCell>();
    ASSERT_NE(cell, nullptr);
    // Reset before Configure, the order a recycled cell goes through.
    cell->PrepareForReuse();
    cell->Configure(Day(c.day), {.section = 0, .row = c.row, .index = c.row, .type = Orvex::CollectionView::UICollectionViewCellType::Cell},
                    false, nullptr, nullptr);
    EXPECT_EQ(cell->_headerTextView->text(), c.header);
    auto* claim = cell->_claimButton.get();
    // The button's look is read from the name of its background sprite. An inactive button counts
    // as none, whatever sprite it still holds.
    const auto& look = claim->_backgroundImageView->sprite();
    EXPECT_EQ(claim->GetGameObject()->ActiveSelf()
                  ? (look ? look->name() : std::string("no look")) + (claim->interactable() ? " on" : " off")
                  : std::string("none"),
              c.claim);
    // Only the cells of taken days are of the completed type, so the cast gives null for the
    // others. The assertion ties that to the case before the claimed mark and footer are read.
    auto* taken = dynamic_cast<ProductTrackCompletedCollectionViewCell*>(cell.get());
    ASSERT_EQ(taken != nullptr, c.claimed);
    if (taken) {
      EXPECT_EQ(taken->_claimedCanvasGroup->alpha(), 1.0f);
      auto* mark = taken->_claimedCanvasGroup->GetGameObject()->GetComponent<Orvex::UI::UIImageView>().get();
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->sprite()->name(), "Claimed");
      EXPECT_EQ(taken->_footerTextView->text(), "Claimed");
    }
    Engine::DestroyImmediate(object.get());
  }
  Engine::DestroyImmediate(row.get());
  Engine::DestroyImmediate(screen.get());
  Engine::LocalizationSettings::Reset();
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
  // Starts hidden and untouchable, so the later checks prove that the failure brought the button
  // out.
  view->_closeButtonCanvasGroup->SetAlpha(0);
  view->_closeButtonCanvasGroup->SetInteractable(false);
  // The listeners are attached before the failure is sent, so that the controller can react to it;
  // they are removed again at the end of the test.
  controller->AddListeners();
  EXPECT_FALSE(controller->respondsToBackButton);

  view->DidFailToBuyProduct();
  EXPECT_TRUE(controller->respondsToBackButton);
  // The back button is allowed at once, but the close button is checked only after 30 frames,
  // which leaves time for it to fade in.
  engine.RunFrames(30);
  EXPECT_EQ(view->_closeButtonCanvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(view->_closeButtonCanvasGroup->interactable());

  int ended = 0;
  // Added only now, so ended counts the two load outcomes below and not the failed purchase above.
  // Each outcome raises onCompleted once, which makes 2.
  view->onCompleted.Add([&] { ++ended; });
  view->DidLoadNoData();
  view->DidFailToLoadData();
  EXPECT_EQ(ended, 2);
  // A track model without any content is rejected with an exception instead of being shown as an
  // empty row.
  EXPECT_THROW(view->DidLoadData(std::make_shared<Shop::ProductTrackViewModel>()), Engine::InvalidOperationException);
  controller->RemoveListeners();
}

}  // namespace
}  // namespace VNT::Packs
