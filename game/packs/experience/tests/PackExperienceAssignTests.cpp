// The experience's assign step: the entries and their order, the quick-sell confirmation, what
// Continue sends and in which order, the video exchange, the state handshake and the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/experience/presentation/PackExperienceAssignScreen.h"
#include "game/packs/experience/tests/AssignTestSupport.h"
#include "game/packs/experience/tests/PackAssignFakes.h"

namespace VNT::Packs {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;
using Type = Orvex::Content::VNTEntityType;
using Rarity = Orvex::Content::Rarity;
using L = Players::UserPlayer::Location;
using Destination = PackExperienceAssignViewModel::Destination;
using Orvex::CollectionView::IndexPath;

// A view that keeps the list it is handed and edits the entries' destinations as the cells do.
class RecordingAssignView final : public IPackExperienceAssignView {
 public:
  // Callbacks append one line here in call order, so a test can compare the whole exchange or just
  // its last line.
  Lines heard;
  // Holds shared pointers: a destination set through Choose changes the very entry the presenter
  // handed over, and Continue passes it back with that choice.
  PackExperienceAssignViewModelList list;
  PackExperienceAssignViewModelPtr watched;
  IndexPath watchedAt;

  void DidLoadData(PackExperienceAssignViewModelList models) override {
    // The size is logged before the move on the next line, which may leave models empty.
    heard.push_back("loaded " + std::to_string(models.size()));
    list = std::move(models);
  }
  void DidWatchVideo(PackExperienceAssignViewModelPtr model, IndexPath indexPath) override {
    heard.push_back("watched");
    watched = std::move(model);
    watchedAt = indexPath;
  }
  void DidFailToWatchVideo() override { heard.push_back("video failed"); }
  void DidNotConfirmQuickSellDialog() override { heard.push_back("not confirmed"); }
  void WillAppear() override { heard.push_back("will appear"); }
  void DidAppear() override { heard.push_back("did appear"); }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("load failed"); }

  // The cell of owned id `id` sends its player to `destination`.
  void Choose(std::int64_t id, Destination destination) {
    // The match is on the owned id in viewModel, not on a content id. An id that is not in the
    // list changes nothing and raises no error.
    for (auto& entry : list)
      if (entry->viewModel->id == id) entry->destination = destination;
  }
};

// Turns a list into short names so that its order can be compared: a player reads as its primary
// rating, such as "88", a coin stack as "coins" and anything else as "item". Players of equal
// rating would read the same, so tests that use it give them different ratings.
std::vector<std::string> Order(const PackExperienceAssignViewModelList& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) {
    if (entry->entityType == Type::Player) {
      // Read for players alone, because the mapper leaves userPlayerViewModel null on a coin
      // stack.
      names.push_back(std::to_string(entry->userPlayerViewModel->primaryRating()));
    } else {
      names.push_back(entry->entityType == Type::CoinStack ? "coins" : "item");
    }
  }
  return names;
}

// Runs the real presenter and entry mapper against a scripted server. A test goes through Draw,
// Load, Choose and Continue in that order, then taps the alert if a quick sale was chosen, and
// finally reads the order of calls from server.log and the view's callbacks from view->heard.
class ExperienceAssignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // This id comes back in the logged calls, as in "PUT location 77 [5305:2]", which shows that
    // the presenter takes the franchise from the session variable.
    current->id = 77;
    franchise->SetCurrent(current);
    presenter = std::make_shared<PackExperienceAssignPresenter>(
        bus, server.open, server.priceRows, server.players, server.quickSell, server.setLocation, server.withContent, server.substitute,
        server.video, std::make_shared<PackExperienceAssignViewModelMapper>(cards), std::make_shared<KeepingReferenceMapper>(), products,
        coinStacks, franchise);
    presenter->Bind(view);
    bus->Subscribe(heard);
    // Bus messages are written into the server's own list, so rewards and state requests stand in
    // order among the server calls. The pointer refers to that one vector: tests must clear lines
    // in place and not replace server.log, or the pointer would dangle.
    heard->log = &server.log->lines;
  }
  void TearDown() override {
    // The bus comes from MessageBus::Default() and not from the fixture, so both the presenter and
    // the listener are taken off it before the next test starts.
    presenter->Unbind();
    bus->Unsubscribe(heard.get());
  }

  // The drawn player `id` rated `rating`, owned and priced.
  void Draw(std::int64_t id, std::int32_t rating, L location = L::Unassigned, std::int64_t substitute = 0) {
    // A player needs three things to load: ownership, a card for the mapper and a price row for
    // its rating. The price is ten times the rating, so a 66 sells for 660.
    server.Own(id);
    cards->cards[id] = DrawnCard{rating, Rarity::Normal, location, substitute};
    // Keeps it to one price row per rating, however many players share it. Reading a missing key
    // through operator[] inserts false, so the first draw of a rating takes this branch.
    if (!priced[rating]) server.Price(rating, Rarity::Normal, rating * 10);
    priced[rating] = true;
  }
  // Sends the granted entities over the bus, the way the presenter receives them. With the server
  // answering at once, view->list is filled, or the failure reported, by the time Publish returns.
  void Load(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> entities) {
    PackExperienceEntitiesReceivedMessage message;
    message.entities = std::move(entities);
    bus->Publish(message);
  }
  // The list is copied but its entries are shared, so the presenter sees the destinations chosen
  // in the view. Forget returns without waiting, which lets a test look at calls that are still
  // unanswered.
  void Continue() { presenter->ProcessAsync(view->list, std::make_shared<Orvex::Core::Dictionary>()).Forget(); }
  // Runs the newest alert's builder on a fresh recorder, whose lines and buttons the test can then
  // inspect and tap. At least one alert must have been heard, since back() on an empty vector is
  // undefined.
  RecordingAlert ShowLastAlert() {
    RecordingAlert alert;
    heard->alerts.back().builder(alert);
    return alert;
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;  // the task policy logs unexpected failures
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  AssignServer server;
  std::shared_ptr<DrawnCardMapper> cards = std::make_shared<DrawnCardMapper>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Orvex::Content::CoinStackViewModelCollection> coinStacks = std::make_shared<Orvex::Content::CoinStackViewModelCollection>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<PackExperienceAssignPresenter> presenter;
  std::shared_ptr<RecordingAssignView> view = std::make_shared<RecordingAssignView>();
  std::shared_ptr<AssignHeard> heard = std::make_shared<AssignHeard>();
  // Ratings that already have a price row; see Draw.
  std::map<std::int32_t, bool> priced;
};

// Uses the mapper without a presenter. The rows around the wanted one are decoys: 400 has the
// right rating but another rarity, 990 and 900 the right rarity but a neighbouring rating. Only a
// match on both 81 and GoldWorldChampion gives 950.
TEST(PackAssignMapper, PricesADrawnCardByItsRatingAndRarityAndRefusesWhatItCannotPrice) {
  auto cards = std::make_shared<DrawnCardMapper>();
  cards->cards[5301] = DrawnCard{81, Rarity::GoldWorldChampion, L::Unassigned, 4100};
  AssignServer server;
  server.Own(5301);
  server.Price(81, Rarity::Normal, 400);
  server.Price(81, Rarity::GoldWorldChampion, 950);
  server.Price(82, Rarity::GoldWorldChampion, 990);
  server.Price(80, Rarity::GoldWorldChampion, 900);
  PackExperienceAssignViewModelMapper mapper(cards);
  Players::UserPlayersByPosition byPosition;

  const auto drawn = mapper.MapSingle(Granted(5301, Type::Player, 3001), server.owned, byPosition, server.prices);
  EXPECT_EQ(drawn->entityType, Type::Player);
  EXPECT_EQ(drawn->quickSellPrice, 950);
  EXPECT_EQ(drawn->destination, Destination::Collection);
  ASSERT_TRUE(drawn->userPlayerViewModel);
  EXPECT_EQ(drawn->userPlayerViewModel->substituteUserPlayer->id, 4100) << "the substitute is the players' mapper's";
  EXPECT_EQ(drawn->viewModel->id, 5301);

  // A coin stack needs neither ownership nor a price row: id 77 was never given to server.Own, and
  // the entry still maps, with price 0.
  const auto coins = mapper.MapSingle(Granted(77, Type::CoinStack, 21), server.owned, byPosition, server.prices);
  EXPECT_EQ(coins->entityType, Type::CoinStack);
  EXPECT_FALSE(coins->userPlayerViewModel);
  EXPECT_EQ(coins->quickSellPrice, 0);
  EXPECT_EQ(coins->destination, Destination::Collection);

  struct Case {
    const char* what;
    std::int64_t ownedId;
    std::int32_t rating;
  };
  for (const auto& c : {Case{"not owned", 5399, 81}, Case{"no row of its rating", 5301, 83}}) {
    // The mapper shares this cards object, so the change takes effect at once. The first case
    // keeps the priced rating 81 and must fail on ownership alone; the second is owned but has
    // rating 83, for which no row exists.
    cards->cards[5301].rating = c.rating;
    EXPECT_THROW(mapper.MapSingle(Granted(c.ownedId, Type::Player, 3001), server.owned, byPosition, server.prices),
                 Engine::InvalidOperationException)
        << c.what;
  }
}

// In the first case the players stand at indexes 1, 3 and 4. The block starts at index 1 with 88,
// 72, 65, and the coins that stood between them move behind it, while the item keeps index 0.
// Without any player the granted order stays, repeated coin stacks included.
TEST_F(ExperienceAssignTest, TheDrawnPlayersFormOneBlockBestFirstWhereTheFirstPlayerStood) {
  Draw(65, 65);
  Draw(88, 88);
  Draw(72, 72);
  struct Case {
    std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> granted;
    Lines shown;
  };
  const std::vector<Case> cases = {
      {{Granted(1, Type::Item), Granted(65, Type::Player), Granted(2, Type::CoinStack), Granted(88, Type::Player), Granted(72, Type::Player)},
       {"item", "88", "72", "65", "coins"}},
      {{Granted(2, Type::CoinStack), Granted(1, Type::Item), Granted(3, Type::CoinStack)}, {"coins", "item", "coins"}},
  };
  for (const auto& c : cases) {
    view->heard.clear();
    Load(c.granted);
    EXPECT_EQ(Order(view->list), c.shown);
  }
  // Both loads make the same three reads, so a grant without players is not a shortcut past the
  // server.
  EXPECT_EQ(server.log->lines, (Lines{"read players with cards", "read players", "read prices", "read players with cards", "read players",
                                      "read prices"}));
}

// A load is all or nothing: player 65 could be priced, yet the view hears just "load failed" and
// no "loaded 1".
TEST_F(ExperienceAssignTest, ADrawnPlayerThatCannotBePricedOrAFailedReadFailsTheLoad) {
  Draw(65, 65);
  // Set up by hand because Draw would add the missing price row.
  server.Own(66);  // owned, but no row of its rating
  cards->cards[66] = DrawnCard{66};
  Load({Granted(65, Type::Player), Granted(66, Type::Player)});
  EXPECT_EQ(view->heard, (Lines{"load failed"}));
  view->heard.clear();
  // Calls are made to fail by their log line. Player 66 is no longer among the entities, so the
  // failed read is the one reason left for this load to fail.
  server.log->failing = {"read prices"};
  Load({Granted(65, Type::Player)});
  EXPECT_EQ(view->heard, (Lines{"load failed"}));
}

TEST_F(ExperienceAssignTest, AQuickSaleWaitsForTheConfirmationAndADeclineChangesNothing) {
  Draw(5303, 70);
  Draw(5305, 71);
  Load({Granted(5303, Type::Player), Granted(5305, Type::Player)});
  view->Choose(5303, Destination::QuickSell);
  // Drops the reads made by Load, so that an empty log below means that Continue sent nothing.
  server.log->lines.clear();

  Continue();
  ASSERT_EQ(heard->alerts.size(), 1u);
  EXPECT_EQ(heard->alerts[0].priority, Orvex::Presentation::OverlayPriority::High);
  auto alert = ShowLastAlert();
  EXPECT_EQ(alert.lines, (Lines{"tap to close off", "close button hidden", "title Pack_Assign/Assign_QuickSell_Alert_Title args 0",
                                "text Pack_Assign/Assign_QuickSell_Alert_Description 36 args 0",
                                "button 4 Pack_Assign/Assign_QuickSell_Alert_Decline", "button 1 Pack_Assign/Assign_QuickSell_Alert_Confirm"}));
  EXPECT_TRUE(server.log->lines.empty()) << "nothing is sent before Confirm";

  // Decline dismisses the alert and tells the view, but leaves the entry's destination at
  // QuickSell. That is why the second Continue, with no new choice in between, asks again.
  alert.Tap("Pack_Assign/Assign_QuickSell_Alert_Decline");
  EXPECT_EQ(view->heard.back(), "not confirmed");
  EXPECT_EQ(alert.dismissed, 1);
  EXPECT_TRUE(server.log->lines.empty());

  Continue();
  ASSERT_EQ(heard->alerts.size(), 2u) << "the next Continue asks again";
  ShowLastAlert().Tap("Pack_Assign/Assign_QuickSell_Alert_Confirm");
  // Player 5305 was given no choice and keeps the mapper's default, Collection, so the same
  // Continue that sells 5303 also places it. The reward request follows the sale, and the state
  // request comes last.
  EXPECT_EQ(server.log->lines, (Lines{"sell 5303", "reward [{5303, {1, \"\", 8}}]", "PUT location 77 [5305:2]", "request 5"}))
      << "answered at once, the sale's sub-task ends before the collection's starts";
}

// Player 5306 is in the collection already and the coin stack has no player to place, so neither
// causes a call. The list in the PUT holds 5305 alone.
TEST_F(ExperienceAssignTest, ContinueWithoutAQuickSaleSendsAtOnceAndSkipsPlayersAlreadyPlaced) {
  Draw(5305, 70);
  Draw(5306, 71, L::Collection);
  Load({Granted(5305, Type::Player), Granted(5306, Type::Player), Granted(9, Type::CoinStack)});
  server.log->lines.clear();
  Continue();
  EXPECT_TRUE(heard->alerts.empty());
  EXPECT_EQ(server.log->lines, (Lines{"PUT location 77 [5305:2]", "request 5"}));

  server.log->lines.clear();
  // The entries were not reloaded after the first Continue, so 5305 still counts as Unassigned and
  // its PUT is sent again. With substitute 0, no substitute call follows it.
  view->Choose(5305, Destination::Roster);  // its substitute is none: it only leaves Unassigned
  Continue();
  EXPECT_EQ(server.log->lines, (Lines{"PUT location 77 [5305:2]", "request 5"}));
}

// The six players cover the possible paths. On the roster, 5301 needs a placement and then a
// substitution, while 5302 is placed already and needs the substitution alone. 5303 and 5304 are
// sold. 5305 goes to the collection, and 5306 is there already, so it causes no call.
TEST_F(ExperienceAssignTest, ConfirmedChoicesRunAsThreeSubTasksAndTheStepEndsWhenAllAreDone) {
  Draw(5301, 90, L::Unassigned, 4100);
  Draw(5302, 89, L::Collection, 4200);
  Draw(5303, 70);
  Draw(5304, 69);
  Draw(5305, 60);
  Draw(5306, 59, L::Collection);
  Load({Granted(5301, Type::Player), Granted(5302, Type::Player), Granted(5303, Type::Player), Granted(5304, Type::Player),
        Granted(5305, Type::Player), Granted(5306, Type::Player)});
  view->Choose(5301, Destination::Roster);
  view->Choose(5302, Destination::Roster);
  view->Choose(5303, Destination::QuickSell);
  view->Choose(5304, Destination::QuickSell);
  server.log->lines.clear();
  // Set after Load, whose reads would otherwise stay open and leave the view without a list. From
  // here a call ends when the test answers it.
  server.log->answerAtOnce = false;

  Continue();
  ShowLastAlert().Tap("Pack_Assign/Assign_QuickSell_Alert_Confirm");
  EXPECT_EQ(server.log->lines, (Lines{"PUT location 77 [5301:2]", "sell 5303", "sell 5304", "PUT location 77 [5305:2]"}))
      << "each sub-task's first call goes out before any second one; both sales are in flight together";

  // Answer names an open call by its log line and lets the presenter run on before it returns, so
  // the next line can already check which calls were opened in response.
  ASSERT_TRUE(server.log->Answer("PUT location 77 [5301:2]"));
  EXPECT_EQ(server.log->Open(), (Lines{"sell 5303", "sell 5304", "PUT location 77 [5305:2]", "substitute 77 5301/4100"}));
  // Answered in reverse on purpose: the single reward request still lists 5303 before 5304, so it
  // follows the entries' order and not the order of the answers.
  ASSERT_TRUE(server.log->Answer("sell 5304"));
  ASSERT_TRUE(server.log->Answer("sell 5303"));
  ASSERT_TRUE(server.log->Answer("substitute 77 5301/4100"));
  EXPECT_EQ(server.log->Open(), (Lines{"PUT location 77 [5305:2]", "substitute 77 5302/4200"}))
      << "the second roster player waits for the first; it is placed already, so it is only substituted";
  ASSERT_TRUE(server.log->Answer("substitute 77 5302/4200"));
  // heard->lines holds bus messages without the server calls. One line here means that the reward
  // went out and the state request did not, as the PUT for 5305 is still open.
  EXPECT_EQ(heard->lines, (Lines{"reward [{5303, {1, \"\", 8}}, {5304, {1, \"\", 8}}]"})) << "not completed while a call is open";
  ASSERT_TRUE(server.log->Answer("PUT location 77 [5305:2]"));
  EXPECT_EQ(heard->lines.back(), "request 5");
  EXPECT_EQ(server.log->lines,
            (Lines{"PUT location 77 [5301:2]", "sell 5303", "sell 5304", "PUT location 77 [5305:2]", "substitute 77 5301/4100",
                   "reward [{5303, {1, \"\", 8}}, {5304, {1, \"\", 8}}]", "substitute 77 5302/4200", "request 5"}));
}

// Kept as designed: the roster step stops at its first failing call, a failed sale suppresses the
// reward request, and the step is completed all the same.
TEST_F(ExperienceAssignTest, AFailingCallStopsItsSubTaskAndTheStepStillEnds) {
  // The roster run ends at 5301's failed substitution, so 5302 gets neither its PUT nor its
  // substitution. The failed sale of 5303 sends no reward request. Nobody is bound for the
  // collection, so "request 5" comes next.
  Draw(5301, 90, L::Unassigned, 4100);
  Draw(5302, 89, L::Unassigned, 4200);
  Draw(5303, 70);
  Load({Granted(5301, Type::Player), Granted(5302, Type::Player), Granted(5303, Type::Player)});
  view->Choose(5301, Destination::Roster);
  view->Choose(5302, Destination::Roster);
  view->Choose(5303, Destination::QuickSell);
  server.log->lines.clear();
  // A failing call is still logged, so both lines appear below although neither call succeeds.
  server.log->failing = {"substitute 77 5301/4100", "sell 5303"};
  Continue();
  ShowLastAlert().Tap("Pack_Assign/Assign_QuickSell_Alert_Confirm");
  EXPECT_EQ(server.log->lines, (Lines{"PUT location 77 [5301:2]", "substitute 77 5301/4100", "sell 5303", "request 5"}));
}

// The exchange goes in turns: RevealCompleted makes the view appear and asks for 3, the
// presenter's DidAppear asks for 4, and the AssignDidAppear announcement is passed to the view.
// RevealStarted causes no request and no callback.
TEST_F(ExperienceAssignTest, TheStateHandshakeAsksForTheNextStatesAndTellsTheView) {
  PackExperienceStateUpdateMessage update;
  update.state = PackExperienceState::RevealCompleted;
  bus->Publish(update);
  EXPECT_EQ(view->heard, (Lines{"will appear"}));
  EXPECT_EQ(heard->lines, (Lines{"request 3"}));
  presenter->DidAppear();
  EXPECT_EQ(heard->lines.back(), "request 4");
  update.state = PackExperienceState::AssignDidAppear;
  bus->Publish(update);
  EXPECT_EQ(view->heard, (Lines{"will appear", "did appear"}));
  update.state = PackExperienceState::RevealStarted;
  bus->Publish(update);
  EXPECT_EQ(heard->lines.size(), 2u) << "other states are ignored";

  // The last line heard so far is "request 4", so finding "request 3" at the end proves that this
  // second announcement was answered.
  presenter->Unbind();
  presenter->Bind(nullptr);
  update.state = PackExperienceState::RevealCompleted;
  bus->Publish(update);
  EXPECT_EQ(heard->lines.back(), "request 3") << "asked also without a view";
}

// Adds a coin stack that can be exchanged for a video. The stack's size and currency select the
// product to buy, the purchase grants packs, and the opened pack's first grant is handed to the
// view for the video cell.
class ExperienceVideoTest : public ExperienceAssignTest {
 protected:
  void SetUp() override {
    // The base comes first: it builds and binds the presenter that the Load below relies on.
    ExperienceAssignTest::SetUp();
    auto definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    definition->placement = "PackAssign";
    videoCurrency->id = 31;
    videoCurrency->definition = definition;
    auto stack = std::make_shared<Orvex::Content::CoinStackViewModel>();
    stack->id = 500;
    stack->stackSize = 1;
    stack->currency = videoCurrency;
    coinStacks->Add(500, stack);
    // Both products are priced in the video currency and differ in amount. The stack holds 1, so
    // 602 is the match, although 601 was added first.
    AddProduct(601, 2);
    AddProduct(602, 1);
    // The player that the pack will grant must be owned and priced beforehand, or it could not be
    // mapped when the pack is opened.
    Draw(7001, 66);
    server.videoGrants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(
        std::vector<Orvex::Content::UserEntityReferencePtr>{Reference(9100, Type::Pack, 81), Reference(9101, Type::Pack, 82)});
    server.packGrants->push_back(Reference(7001, Type::Player, 3007));
    server.packGrants->push_back(Reference(7002, Type::CoinStack, 21));
    // The coin entry's last argument, 500, is the key of the stack added above. The entry lands at
    // index 1 of the list, which is where the tests take it from.
    Load({Granted(5, Type::Item), Granted(6, Type::CoinStack, 500)});
    server.log->lines.clear();
  }
  void AddProduct(std::int64_t id, std::int64_t amount) {
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = id;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    // The price id is ten times the product id, so the two cannot be confused in the log: product
    // 602 is bought at price 6020.
    product->prices->push_back({id * 10, amount, videoCurrency});
    products->Add(id, product);
  }
  std::shared_ptr<Orvex::Economy::CurrencyViewModel> videoCurrency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
};

// The purchase grants packs 9100 and 9101, but just the first is opened. Of that pack's two grants
// the view gets the player 7001, and the reads are repeated because the new player needs its card
// and price.
TEST_F(ExperienceVideoTest, AWatchedVideoOpensTheBoughtPackAndItsFirstGrantTakesTheVideoCell) {
  const IndexPath at{0, 1, 1};
  presenter->WatchVideoAsync(view->list[1], at).Forget();
  EXPECT_EQ(server.log->lines, (Lines{"video 77 product 602 price 6020 at PackAssign", "PUT open 77 9100", "read players with cards",
                                      "read players", "read prices"}));
  ASSERT_EQ(view->heard.back(), "watched");
  EXPECT_EQ(view->watched->viewModel->id, 7001);
  EXPECT_EQ(view->watched->quickSellPrice, 660);
  EXPECT_EQ(view->watchedAt, at);
  EXPECT_EQ(Order(view->list), (Lines{"item", "coins"})) << "the presenter does not reorder; the view puts it in";
}

TEST_F(ExperienceVideoTest, NoVideoNoPriceOrNoGrantLeavesTheVideoCellUsable) {
  server.videoGrants = nullptr;
  presenter->WatchVideoAsync(view->list[1], {0, 1, 1}).Forget();
  EXPECT_EQ(server.log->lines, (Lines{"video 77 product 602 price 6020 at PackAssign"})) << "not watched: no opening";
  EXPECT_EQ(view->heard.back(), "video failed");

  server.log->lines.clear();
  view->heard.clear();
  // Changed after the list was loaded, and still respected: the presenter looks up the stack when
  // the video is asked for. No product costs 3.
  coinStacks->GetByIdentifier(500)->stackSize = 3;
  presenter->WatchVideoAsync(view->list[1], {0, 1, 1}).Forget();
  EXPECT_TRUE(server.log->lines.empty()) << "no product priced at the stack: no call at all";
  EXPECT_EQ(view->heard, (Lines{"video failed"}));

  coinStacks->GetByIdentifier(500)->stackSize = 1;
  server.videoGrants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(
      std::vector<Orvex::Content::UserEntityReferencePtr>{Reference(9100, Type::Pack, 81)});
  // The video is watched and the purchase grants a pack, but opening that pack yields nothing to
  // put in the cell.
  server.packGrants->clear();
  view->heard.clear();
  presenter->WatchVideoAsync(view->list[1], {0, 1, 1}).Forget();
  EXPECT_EQ(view->heard, (Lines{"video failed"})) << "an extra pack that grants nothing";
}

// The screen: a recording presenter behind the least views.
class RecordingAssignPresenter final : public IPackExperienceAssignPresenter {
 public:
  Lines calls;
  std::shared_ptr<Orvex::Core::Dictionary> context;
  PackExperienceAssignViewModelList handed;
  void Bind(std::shared_ptr<IPackExperienceAssignView>) override { calls.push_back("bind"); }
  void Unbind() override { calls.push_back("unbind"); }
  Engine::Task<void> ProcessAsync(PackExperienceAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> c) override {
    calls.push_back("process " + std::to_string(models.size()));
    handed = std::move(models);
    context = std::move(c);
    // The returned task is already complete, yet the button stays busy in the test below. The
    // screen therefore does not free it when ProcessAsync ends, but when the view is told of the
    // declined alert.
    return Engine::CompletedTask();
  }
  Engine::Task<void> WatchVideoAsync(PackExperienceAssignViewModelPtr model, IndexPath indexPath) override {
    // A null model is logged as id 0 and not dereferenced.
    calls.push_back("watch " + std::to_string(model ? model->viewModel->id : 0) + " at " + std::to_string(indexPath.row));
    return Engine::CompletedTask();
  }
  void DidAppear() override { calls.push_back("did appear"); }
};

// Builds the real view and its controller by hand around a recording presenter. The presenter and
// the bus are registered first, because the screen takes its presenter from the container.
class ExperienceAssignScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IPackExperienceAssignPresenter>(presenter);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    parent = Engine::GameObject::Create("PackExperience");
    Engine::RectTransform::GetOrAdd(*parent);
    parent->AddComponent<Engine::Canvas>();
    object = Engine::GameObject::Create("Assign", parent.get());
    // Stays inactive while components are added and fields are wired, and is activated at the end
    // of SetUp, so that whatever runs on activation finds them set.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    view = object->AddComponent<PackExperienceAssignView>();
    view->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    auto button = Engine::GameObject::Create("Continue", object.get());
    Engine::RectTransform::GetOrAdd(*button);
    view->_continueButton = button->AddComponent<UI::BaseButton>();
    view->_continueButton->_rootCanvasGroup = button->AddComponent<Engine::CanvasGroup>().get();
    for (auto color : {UI::BaseButton::ButtonColor::Gray, UI::BaseButton::ButtonColor::Green})
      view->_continueButton->_styles.push_back({.color = color, .definition = nullptr});
    view->_collectionView = Engine::GameObject::Create("List", object.get())->AddComponent<PackExperienceAssignCollectionView>();
    controller = object->AddComponent<PackExperienceAssignViewController>();
    controller->view = view;
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // The context carries the callback as a shared pointer to a std::function, and the stored type
    // must be exactly that for the screen to read it back. It counts its runs, so a second
    // completion would show.
    context->Set("onComplete", Orvex::Core::Value(std::make_shared<std::function<void()>>([this] { ++completed; })));
    controller->SetContext(context);
    object->SetActive(true);
    engine.RunFrames(1);
  }
  void TearDown() override {
    // A test that destroys the parent itself sets it to null to skip this. The container is
    // cleared afterwards, once the screen is gone.
    if (parent) Engine::DestroyImmediate(parent.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  void Tap() {
    Engine::PointerEventData tap;
    view->_continueButton->OnPointerClick(tap);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingAssignPresenter> presenter = std::make_shared<RecordingAssignPresenter>();
  std::shared_ptr<Engine::GameObject> parent;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<PackExperienceAssignView> view;
  std::shared_ptr<PackExperienceAssignViewController> controller;
  int completed = 0;
};

TEST_F(ExperienceAssignScreenTest, ContinueHandsTheViewsOwnListOnceWithTheButtonAsOrigin) {
  auto entry = std::make_shared<PackExperienceAssignViewModel>();
  entry->viewModel = Granted(5301, Type::Player);
  view->DidLoadData({entry});
  // Changed after the view received the list, so the handed entry shows whether the view kept the
  // shared object or a copy.
  entry->destination = Destination::Roster;
  Tap();
  EXPECT_EQ(presenter->calls, (Lines{"bind"})) << "the view takes no taps before it has appeared";
  view->DidAppear();
  Tap();
  Tap();
  EXPECT_EQ(presenter->calls, (Lines{"bind", "process 1"})) << "the first tap makes the button busy";
  ASSERT_EQ(presenter->handed.size(), 1u);
  EXPECT_EQ(presenter->handed[0], entry) << "the shared entry, with the user's destination";
  EXPECT_EQ(presenter->context->At("origin").As<std::shared_ptr<Engine::RectTransform>>().get(),
            Engine::RectTransform::Of(view->_continueButton->GetGameObject()));
  view->DidNotConfirmQuickSellDialog();
  Tap();
  EXPECT_EQ(presenter->calls.back(), "process 1") << "a declined alert makes the button take taps again";
  EXPECT_EQ(presenter->calls.size(), 3u);

  // WillAppear is what leads to the presenter's "did appear"; the view's DidAppear call above
  // added no such line.
  view->WillAppear();
  view->_collectionView->onWatchVideo.Raise(entry, IndexPath{0, 2, 2});
  EXPECT_EQ(presenter->calls, (Lines{"bind", "process 1", "process 1", "did appear", "watch 5301 at 2"}));
}

TEST_F(ExperienceAssignScreenTest, DestroyingTheExperienceUnbindsUnsubscribesAndCompletesOnce) {
  // Keeps the list component reachable after its object is destroyed, so that its event can still
  // be raised below.
  auto list = view->_collectionView;
  Engine::DestroyImmediate(parent.get());
  parent = nullptr;
  EXPECT_EQ(completed, 1) << "the opener's onComplete runs when the experience closes, even while Loading";
  EXPECT_EQ(presenter->calls, (Lines{"bind", "unbind"}));
  // Raises both events on the destroyed screen. A handler that was still attached would add a
  // third call.
  view->onCompleteAppearCollectionView.Raise();
  list->onWatchVideo.Raise(nullptr, IndexPath{});
  EXPECT_EQ(presenter->calls.size(), 2u) << "no handler is left behind";
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace VNT::Packs
