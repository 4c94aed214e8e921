// The search list's and the buy screen's presenters over scripted actions, a recording view and a
// recording router: what is searched with, the order and flags of the results, the empty and failed
// searches, the re-search after any purchase, the buy's input, its two answers, a second tap and a
// screen closed mid-purchase.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/ValidationException.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/market/bootstrap/VNTMarketPresentationRegistrators.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {
namespace {

using Lines = std::vector<std::string>;
using Orvex::Presentation::IRouter;
using Players::UserPlayerViewModelPtr;
using Position = Players::Player::Position;

// Franchise 77, the default, is the one SquadMapper takes for the user's own, so a card built
// without a second argument belongs to the user.
Players::UserPlayerPtr Owned(std::int64_t id, std::int64_t franchiseId = 77) {
  auto owned = std::make_shared<Players::UserPlayer>();
  owned->id = id;
  owned->franchiseId = franchiseId;
  return owned;
}
// The content card's id is a hundred times the owned card's, 20 giving 2000, so code that compared
// one kind of id with the other would find no match.
Players::UserPlayerWithContent OwnedWithCard(std::int64_t id, Position position) {
  auto card = std::make_shared<Players::Player>();
  card->id = id * 100;
  card->position = position;
  return {Owned(id), card};
}
// The card for sale gets ten times the listing's id: listing 2 sells card 20. That keeps listing
// ids and card ids apart in the checks. The default franchise 6901 differs from 77, so a listing
// is somebody else's unless the caller says otherwise.
MarketPlayerPtr Listing(std::int64_t id, std::int64_t expiry, std::int32_t price = 1000, std::int64_t franchiseId = 6901) {
  auto listing = std::make_shared<MarketPlayer>();
  listing->id = id;
  listing->price = price;
  listing->expirationTimestamp = expiry;
  listing->player = Owned(id * 10, franchiseId);
  return listing;
}

// Marks a listed card as owned when the squad it is mapped against holds its id, and records how
// many owned players each squad held.
class SquadMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Filled in call order by the first MapSingle overload. A call without a squad is stored as the
  // largest size_t, which tells it apart from an empty squad, stored as 0.
  std::vector<std::size_t> squadSizes;
  UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition* allPlayers) override {
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = player->id;
    model->isOwn = player->franchiseId == 77;
    std::size_t size = 0;
    if (allPlayers)
      for (const auto& [position, list] : *allPlayers)
        for (const auto& [owned, card] : list) {
          // Counted before the match is tested and without leaving the loop early, so the total
          // covers the whole squad over its positions: one QB and one RB give 2.
          ++size;
          if (owned && owned->id == player->id) model->isOwned = true;
        }
    squadSizes.push_back(allPlayers ? size : static_cast<std::size_t>(-1));
    return model;
  }
  // These remaining overloads leave squadSizes untouched, so a listing mapped through one of them
  // would show up as a missing entry there.
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
  UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
};

// Answers at once with `answer`, or stays pending until Complete when `hold` is set.
template <class TInput, class TOutput>
class Scripted : public virtual Orvex::Actions::IScriptableActionInputOutput<TInput, TOutput> {
 public:
  std::vector<TInput> inputs;
  // Tests replace this to choose the outcome. It may throw, which ends in a failed task rather
  // than an exception out of the call.
  std::function<TOutput(const TInput&)> answer = [](const TInput&) { return TOutput{}; };
  bool hold = false;
  // One source per held call. Complete uses the same index here and in `inputs`, so `hold` has to
  // be set before the first call: after one unheld call, pending[0] would be paired with the wrong
  // input.
  std::vector<Engine::TaskCompletionSource<TOutput>> pending;
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<TOutput> ProcessAsync(TInput input) override {
    // Recorded before the outcome is known, so refused and held calls count as well.
    inputs.push_back(input);
    if (hold) {
      pending.emplace_back();
      return pending.back().Task();
    }
    try {
      return Engine::Task<TOutput>::FromResult(answer(input));
    } catch (...) {
      // The exception travels inside the task, so the presenter meets it where it awaits the
      // action, as it would with a failure that arrives later.
      return Engine::Task<TOutput>::FromException(std::current_exception());
    }
  }
  // The answer is worked out now from the recorded input, not when the call was made, so whatever
  // `answer` holds at this moment decides between result and failure. An index without a held call
  // throws again from the handler's own at() and reaches the test.
  void Complete(std::size_t index) {
    try {
      pending.at(index).TrySetResult(answer(inputs.at(index)));
    } catch (...) {
      pending.at(index).TrySetException(std::current_exception());
    }
  }
};
// Scripted overrides the action methods through a virtual base, so its one set of overrides also
// serves calls made through the action's own interface.
class Search final : public Scripted<MarketPlayerGetAllByFilterInput, MarketPlayerList>, public IMarketPlayerGetAllByFilterAction {};
class Buy final : public Scripted<MarketPlayerBuyInput, MarketPlayerBuyOutput>, public IMarketPlayerBuyAction {};
class OwnedPlayers final : public Players::IUserPlayerGetAllWithContentAction {
 public:
  Players::UserPlayerWithContentList list;
  // Lets a test tell that one search or one purchase reads the squad exactly once.
  int reads = 0;
  Engine::Task<Players::UserPlayerWithContentList> ProcessAsync() override {
    ++reads;
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(list);
  }
};

// The flags follow the id in a fixed order, owned before own, so expected strings must keep it. A
// model without a userPlayer gives the bare id.
std::string Describe(const MarketPlayerViewModelPtr& m) {
  std::string line = std::to_string(m->id);
  if (m->userPlayer && m->userPlayer->isOwned) line += " owned";
  if (m->userPlayer && m->userPlayer->isOwn) line += " own";
  return line;
}

class ListView final : public IMarketListView {
 public:
  Lines calls;
  void DidLoadData(std::vector<MarketPlayerViewModelPtr> list) override {
    std::string line = "data";
    // The list is written in the order received, so comparing this one string checks sorting and
    // flags together.
    for (const auto& m : list) line += " [" + Describe(m) + "]";
    calls.push_back(line);
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// A successful purchase calls nothing here; it shows in Shell's events instead. An empty `calls`
// therefore means that no failure was reported, not that the purchase went through.
class BuyView final : public IMarketPlayerBuyView {
 public:
  Lines calls;
  void DidFailToBuyPlayer() override { calls.push_back("failed to buy"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// The bus's far side: the router and the toast queue.
class Shell final : public IRouter,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  Lines events;
  // Belongs to the latest recorded navigation, which overwrites it. Clearing `events` does not
  // reset it.
  std::shared_ptr<Orvex::Core::Dictionary> parameters;
  // The message carries a function that builds the route. Running it against this object turns the
  // request into the recorded calls below. The check is needed because calling an empty
  // std::function throws.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    if (m.builder) m.builder(*this);
  }
  // Toasts share the list with navigation, so a toast nobody expected breaks a comparison that is
  // about routes, and the other way round.
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override { events.push_back("toast " + m.id); }
  // Returning this same object keeps a chained builder on the recorder to the end of its chain.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // A completion is noted in the event text but not run, so a route that starts passing one no
  // longer equals "route buy screen".
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> p, Completion completion) override {
    events.push_back(std::string(type == Engine::TypeOf<IMarketPlayerBuyView>() ? "route buy screen" : "route other") +
                     (completion ? " with completion" : ""));
    parameters = std::move(p);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  // Here the animated flag is part of the event, so a replacement without animation fails the
  // comparison as surely as a wrong target.
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId to, std::shared_ptr<Orvex::Core::Dictionary> p, bool animated) override {
    events.push_back(std::string("replace by ") +
                     (to == Engine::TypeOf<Players::IPlayerStatusDialogView>() ? "status dialog" : "other") + (animated ? " animated" : ""));
    parameters = std::move(p);
    return *this;
  }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                        Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The presenter, the bus and the listing mapper are the real ones; the actions, the squad mapper,
// the view and the router are scripted. Since the actions answer at once, a load has finished by
// the time the call returns and no test here has to pump the engine.
class MarketSearchTest : public ::testing::Test {
 protected:
  MarketSearchTest() {
    bus->Subscribe(shell);
    // Two cards under two positions, so a complete squad counts 2. Card 20 is the one listing 2
    // sells. Card 31 can match no listing, because Listing gives cards ids that are multiples of
    // ten.
    owned->list = {OwnedWithCard(20, Position::QB), OwnedWithCard(31, Position::RB)};
    presenter->Bind(view);
  }
  // Also runs after a test that has already unbound the presenter, so Unbind has to accept a
  // second call.
  ~MarketSearchTest() override { presenter->Unbind(); }

  // An empty vector becomes a list that exists but holds nothing, which is not the same as the
  // null MarketPlayerList{}. The test for missing results needs both.
  static MarketPlayerList ListOf(std::vector<MarketPlayerPtr> listings) {
    return std::make_shared<std::vector<MarketPlayerPtr>>(std::move(listings));
  }

  // Declared first, so it is built before the members below and destroyed after them.
  Engine::Testing::EngineHarness engine;  // failures are logged through it
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<SquadMapper> userPlayers = std::make_shared<SquadMapper>();
  std::shared_ptr<OwnedPlayers> owned = std::make_shared<OwnedPlayers>();
  std::shared_ptr<Search> search = std::make_shared<Search>();
  // Built from the members above, so it must stay declared after them: members are initialised in
  // declaration order.
  std::shared_ptr<MarketListPresenter> presenter =
      std::make_shared<MarketListPresenter>(bus, owned, search, std::make_shared<MarketPlayerViewModelMapper>(userPlayers));
  std::shared_ptr<ListView> view = std::make_shared<ListView>();
};

TEST_F(MarketSearchTest, ASearchSendsTheFilterAndLimitAndOrdersByExpiryWithTiesInServerOrder) {
  EXPECT_EQ(presenter->limit(), 0) << "no limit before SetLimit";
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  filter->minPrice = 100;
  filter->maxPrice = 5000;
  // 3 and 1 end in the same second: they keep the server's order; card 20 is the user's, 4 his own listing.
  search->answer = [](const MarketPlayerGetAllByFilterInput&) {
    // Expiries 500, 900, 500 and 100 sort to listings 4, 3, 1, 2. Breaking the tie by id would put
    // 1 before 3 and fail. Listing 4 is made with franchise 77 and so reads as the user's own.
    return ListOf({Listing(3, 500), Listing(2, 900), Listing(1, 500), Listing(4, 100, 700, 77)});
  };
  presenter->SetLimit(25);
  presenter->LoadDataAsync(filter).Forget();

  // Stops the test here if nothing was sent, since the next lines index the first input.
  ASSERT_EQ(search->inputs.size(), 1u);
  EXPECT_EQ(search->inputs[0].filter, filter->ToModel());
  EXPECT_EQ(search->inputs[0].limit, 25);
  EXPECT_EQ(owned->reads, 1) << "the squad read together with the search";
  EXPECT_EQ(view->calls, (Lines{"data [4 own] [3] [1] [2 owned]"}));
  // One entry for each of the four listings. A 1 would mean that part of the squad was missing,
  // and the largest size_t that none was passed.
  EXPECT_EQ(userPlayers->squadSizes, (std::vector<std::size_t>{2, 2, 2, 2})) << "every listing mapped against the whole squad";
  EXPECT_EQ(presenter->playerFilterViewModel(), filter);
}

TEST_F(MarketSearchTest, NoResultsShowTheEmptyStateAndAFailureToastsAndKeepsTheList) {
  struct Row {
    const char* name;
    std::function<MarketPlayerList(const MarketPlayerGetAllByFilterInput&)> answer;
    Lines view, events;
  };
  const std::vector<Row> rows = {
      {"none", [](const MarketPlayerGetAllByFilterInput&) { return MarketPlayerList{}; }, {"no data"}, {}},
      {"empty", [](const MarketPlayerGetAllByFilterInput&) { return ListOf({}); }, {"no data"}, {}},
      {"refused",
       [](const MarketPlayerGetAllByFilterInput&) -> MarketPlayerList {
         // Scripted turns this into a failed task. The toast's id is then the exception's type
         // name, not this message key.
         throw Orvex::Actions::ValidationException("market-invalidfilter");
       },
       {"failed"}, {"toast ValidationException"}},
  };
  // The rows share one presenter, so each row after the first also shows that an empty result
  // leaves it able to search again.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    view->calls.clear();
    shell->events.clear();
    search->answer = row.answer;
    presenter->LoadDataAsync(std::make_shared<Players::PlayerFilterViewModel>()).Forget();
    EXPECT_EQ(view->calls, row.view);
    EXPECT_EQ(shell->events, row.events);
  }
}

TEST_F(MarketSearchTest, AnyPurchaseReRunsTheLastSearchWhileBoundAndAFilterlessSearchIsEmpty) {
  search->answer = [](const MarketPlayerGetAllByFilterInput&) { return ListOf({Listing(5, 10)}); };
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  // Makes the filter differ from a default one, so a repeat that had lost it would not pass the
  // comparison below.
  filter->minPrice = 7;
  presenter->SetLimit(25);
  presenter->LoadDataAsync(filter).Forget();
  MarketPlayerBoughtMessage bought;
  // Card 999 is neither in the squad nor on sale in the results, so the reload cannot depend on
  // the bought card being shown.
  bought.userPlayer = Owned(999);
  bought.price = 10;
  bus->Publish(bought);
  ASSERT_EQ(search->inputs.size(), 2u);
  EXPECT_EQ(search->inputs[1].filter, filter->ToModel()) << "the last filter again";
  EXPECT_EQ(view->calls.size(), 2u);

  // The third search. A null filter must be accepted and sent as a default PlayerFilter.
  presenter->LoadDataAsync(nullptr).Forget();
  EXPECT_EQ(search->inputs.back().filter, Players::PlayerFilter{}) << "no filter: every listing up to the limit";

  presenter->Unbind();
  bus->Publish(bought);
  // The count stays at the three searches made while bound: the first load, the reload after the
  // purchase and the load without a filter.
  EXPECT_EQ(search->inputs.size(), 3u) << "unbound: no reload";
}

TEST_F(MarketSearchTest, ATappedListingRoutesTheBuyScreenWithTheListingAndCurrency) {
  auto listing = std::make_shared<MarketPlayerViewModel>();
  listing->id = 8;
  // The task is kept instead of forgotten, to check that routing is done when the call returns and
  // does not wait for the purchase.
  auto task = presenter->BuyPlayerAsync(listing, 1);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(shell->events, (Lines{"route buy screen"}));
  ASSERT_TRUE(shell->parameters);
  // Compared by pointer: the buy screen receives the tapped model itself, not a copy. The currency
  // is read back as std::int64_t, so it has to be stored under that type.
  EXPECT_EQ(shell->parameters->At("marketPlayer").As<MarketPlayerViewModelPtr>(), listing);
  EXPECT_EQ(shell->parameters->At("currencyId").As<std::int64_t>(), 1);
}

class MarketBuyTest : public ::testing::Test {
 protected:
  MarketBuyTest() {
    bus->Subscribe(shell);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // 42 matches neither 77 nor 6901, so finding it in the buy input proves that the franchise
    // came from the session variable.
    current->id = 42;
    franchise->SetCurrent(current);
    owned->list = {OwnedWithCard(20, Position::QB)};
    // Echoes the request: listing 7 at 2350 comes back as card 70 at 2350, owned by franchise 42.
    buy->answer = [](const MarketPlayerBuyInput& in) { return MarketPlayerBuyOutput{Owned(in.marketPlayerId * 10, 42), in.price}; };
    presenter->Bind(view);
  }
  ~MarketBuyTest() override { presenter->Unbind(); }

  // userPlayer stays unset, because the buy input takes the listing's id and price, and the card
  // shown afterwards comes from the answer.
  static MarketPlayerViewModelPtr Shown(std::int64_t id, std::int32_t price) {
    auto model = std::make_shared<MarketPlayerViewModel>();
    model->id = id;
    model->price = price;
    return model;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<SquadMapper> mapper = std::make_shared<SquadMapper>();
  std::shared_ptr<Buy> buy = std::make_shared<Buy>();
  std::shared_ptr<OwnedPlayers> owned = std::make_shared<OwnedPlayers>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<MarketPlayerBuyPresenter> presenter = std::make_shared<MarketPlayerBuyPresenter>(bus, mapper, buy, owned, franchise);
  std::shared_ptr<BuyView> view = std::make_shared<BuyView>();
};

TEST_F(MarketBuyTest, ABuyChargesTheShownPriceAndReplacesTheScreenByTheStatusDialog) {
  presenter->BuyPlayerAsync(Shown(7, 2350), 1).Forget();
  ASSERT_EQ(buy->inputs.size(), 1u);
  EXPECT_EQ(buy->inputs[0].franchiseId, 42);
  EXPECT_EQ(buy->inputs[0].marketPlayerId, 7);
  EXPECT_EQ(buy->inputs[0].price, 2350);
  EXPECT_EQ(buy->inputs[0].currencyId, 1);
  EXPECT_EQ(owned->reads, 1);
  EXPECT_EQ(shell->events, (Lines{"replace by status dialog animated"}));
  ASSERT_TRUE(shell->parameters);
  auto player = shell->parameters->At("player").As<UserPlayerViewModelPtr>();
  ASSERT_TRUE(player);
  // Seven times ten: the dialog gets the card from the action's answer, passed through the mapper,
  // and not the listing's id.
  EXPECT_EQ(player->id, 70);
  EXPECT_EQ(mapper->squadSizes, (std::vector<std::size_t>{1})) << "mapped against the squad read during the purchase";
  EXPECT_TRUE(view->calls.empty());
}

TEST_F(MarketBuyTest, TheEmptyAnswerAFailureOrNoListingKeepTheScreenUsable) {
  struct Row {
    const char* name;
    MarketPlayerViewModelPtr listing;
    std::function<MarketPlayerBuyOutput(const MarketPlayerBuyInput&)> answer;
    // How many calls should reach the buy action: 0 when there is no listing, since that is turned
    // down before the action is asked.
    std::size_t bought;
    Lines events;
  };
  // The second row shows that the missing card decides, not the price. Nothing is thrown in the
  // first two rows, so they expect no toast, while a refusal gives both a toast and the view's
  // failure call.
  const std::vector<Row> rows = {
      {"the empty pair", Shown(7, 100), [](const MarketPlayerBuyInput&) { return MarketPlayerBuyOutput{}; }, 1, {}},
      {"a price without its card", Shown(7, 100), [](const MarketPlayerBuyInput& in) { return MarketPlayerBuyOutput{nullptr, in.price}; }, 1, {}},
      {"refused",
       Shown(7, 100),
       [](const MarketPlayerBuyInput&) -> MarketPlayerBuyOutput { throw Orvex::Actions::ValidationException("market-insufficientfunds"); }, 1,
       {"toast ValidationException"}},
      {"no listing", nullptr, nullptr, 0, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    view->calls.clear();
    shell->events.clear();
    buy->inputs.clear();
    // The row without a listing has no answer. Assigning it would leave an empty function in the
    // action, so the previous one stays, unused because the action is not reached.
    if (row.answer) buy->answer = row.answer;
    // A single presenter serves the rows, so each later one also proves that a failed purchase
    // does not block the next.
    presenter->BuyPlayerAsync(row.listing, 1).Forget();
    EXPECT_EQ(buy->inputs.size(), row.bought);
    EXPECT_EQ(view->calls, (Lines{"failed to buy"}));
    EXPECT_EQ(shell->events, row.events);
  }
}

TEST_F(MarketBuyTest, APurchaseFinishingAfterTheScreenClosedReachesNoView) {
  // Set before the first buy, so that the indexes passed to Complete match the recorded inputs.
  buy->hold = true;
  presenter->BuyPlayerAsync(Shown(7, 100), 1).Forget();
  presenter->Unbind();
  // Ends the first purchase with the fixture's successful answer, after the view has been unbound.
  buy->Complete(0);
  EXPECT_TRUE(view->calls.empty());

  // The second round uses the empty answer, which makes a bound presenter report "failed to buy".
  buy->answer = [](const MarketPlayerBuyInput&) { return MarketPlayerBuyOutput{}; };
  auto again = std::make_shared<MarketPlayerBuyPresenter>(bus, mapper, buy, owned, franchise);
  again->Bind(view);
  again->BuyPlayerAsync(Shown(8, 100), 1).Forget();
  again->Unbind();
  // The new presenter shares the same action, so its purchase is the second held call, index 1.
  buy->Complete(1);
  EXPECT_TRUE(view->calls.empty()) << "not even the failure";
}

TEST(MarketPresentationRegistrator, EveryScreenGetsItsOwnPresenter) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The container is one instance shared by the whole process. Clearing it before and after keeps
  // registrations from leaking into this test or out of it.
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(std::make_shared<SquadMapper>());
  container.RegisterSingleton<IMarketPlayerBuyAction>(std::make_shared<Buy>());
  container.RegisterSingleton<IMarketPlayerGetAllByFilterAction>(std::make_shared<Search>());
  container.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(std::make_shared<OwnedPlayers>());
  container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
  // Adds the market presenters. What they depend on is registered above, so that resolving them
  // can construct them.
  VNTMarketPresentationDependencyRegistrator().Register(container);
  // Two resolves must give two objects. A singleton would compare equal, and so would two null
  // results.
  EXPECT_NE(container.Resolve<IMarketListPresenter>(), container.Resolve<IMarketListPresenter>());
  EXPECT_NE(container.Resolve<IMarketPlayerBuyPresenter>(), container.Resolve<IMarketPlayerBuyPresenter>());
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::Market
