// A listing searched and bought at the stand-in through the search list's and the buy screen's
// presenters: the search with the server's limit, soonest expiry first, the ready player's own
// cards marked, the buy landing in the status dialog with the bought card, and the search run again.
#include <algorithm>

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "game/market/tests/MarketTestSupport.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market::Testing {
namespace {

using Orvex::Presentation::IRouter;
using Players::UserPlayerViewModelPtr;

// The owned-card flag only: set when the squad holds a card of the same content card.
class OwnedFlagMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Flags a card when the squad holds another copy of it: same baseId, different id. Without the
  // id check, a card that is itself in the squad would count as its own second copy. A null squad
  // leaves the flag at its default.
  UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition* allPlayers) override {
    auto model = std::make_shared<Players::UserPlayerViewModel>(player->location, false);
    model->id = player->id;
    if (allPlayers)
      for (const auto& [position, list] : *allPlayers)
        for (const auto& [owned, card] : list)
          if (owned && owned->baseId == player->baseId && owned->id != player->id) model->isOwned = true;
    // Kept on the side, because the test has the view model in hand but needs the content card
    // behind it.
    baseIds[player->id] = player->baseId;
    return model;
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
  UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
  // Keyed by the owned card's id, not by listing id. The test reads it with operator[], which
  // yields 0 for a card that was not mapped.
  std::map<std::int64_t, std::int64_t> baseIds;
};

class ListView final : public IMarketListView {
 public:
  // One entry per finished search, so the size tells the test how many have come back.
  std::vector<std::vector<MarketPlayerViewModelPtr>> loads;
  int failures = 0;
  void DidLoadData(std::vector<MarketPlayerViewModelPtr> list) override { loads.push_back(std::move(list)); }
  // An empty result is stored as an empty load, so a wait on `loads` ends and the size check
  // reports it, instead of the wait running out.
  void DidLoadNoData() override { loads.emplace_back(); }
  void DidFailToLoadData() override { ++failures; }
};
class BuyView final : public IMarketPlayerBuyView {
 public:
  // Part of the wait after the purchase: a refused buy ends that wait at once and is then reported
  // by the check on this count.
  int failures = 0;
  void DidFailToBuyPlayer() override { ++failures; }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

class Router final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Strings events;
  std::shared_ptr<Orvex::Core::Dictionary> parameters;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // Replays the requested navigation on this object. An empty builder is skipped, as calling it
    // would throw.
    if (m.builder) m.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  // The one navigation call recorded here, because the purchase is expected to end by replacing
  // the buy screen.
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId to, std::shared_ptr<Orvex::Core::Dictionary> p, bool) override {
    events.push_back(to == Engine::TypeOf<Players::IPlayerStatusDialogView>() ? "status dialog" : "other");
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

class MarketSearchAtStandInTest : public MarketActionTest {};

TEST_F(MarketSearchAtStandInTest, AListingIsSearchedBoughtAndLandsInTheStatusDialog) {
  // The price check near the end compares cached amounts from before and after the purchase, so
  // the balances are loaded first.
  LoadBalances();
  // The default bus, not a new one: both presenters and the router have to share it, and the
  // repeated search at the end depends on the list presenter hearing of the purchase.
  auto bus = Orvex::Core::MessageBus::Default();
  auto router = std::make_shared<Router>();
  bus->Subscribe(router);
  auto mapper = std::make_shared<OwnedFlagMapper>();
  auto owned = Get<Players::IUserPlayerGetAllWithContentAction>();
  auto list = std::make_shared<MarketListPresenter>(bus, owned, Get<IMarketPlayerGetAllByFilterAction>(),
                                                    std::make_shared<MarketPlayerViewModelMapper>(mapper));
  auto listView = std::make_shared<ListView>();
  list->Bind(listView);
  list->SetLimit(25);
  list->LoadDataAsync(std::make_shared<Players::PlayerFilterViewModel>()).Forget();
  // The answer arrives while the engine is pumped, so the test has to wait for it. Stopping on
  // failure matters, because front() on an empty vector is undefined.
  ASSERT_TRUE(engine.PumpUntil([&] { return !listView->loads.empty(); }));
  EXPECT_EQ(MarketCalls(), (Strings{"POST api/v3/market/players/filter {\"limit\":25}"})) << "an empty filter sends only the limit";
  // A reference into `loads`. The second search appends there and may move the elements, so
  // `found` must not be used after the purchase. `cheapest` holds its own shared pointer and stays
  // valid.
  const auto& found = listView->loads.front();
  ASSERT_EQ(found.size(), 25u) << "the server's limit";
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                             [](const auto& a, const auto& b) { return a->expirationTimestamp < b->expirationTimestamp; }));
  // Since the list was just shown to be sorted by expiry, checking the first element is enough to
  // find the listing that ends soonest.
  EXPECT_LE(found.front()->GetTimeRemaining(), 60) << "the listing ending within a minute comes first";
  const auto isOwned = [&](const MarketPlayerViewModelPtr& m) { return m->userPlayer->isOwned; };
  EXPECT_TRUE(std::any_of(found.begin(), found.end(), isOwned)) << "copies of card 3001, which the ready player owns";
  // This loop alone would pass if no copy of the card were listed, and the check above alone would
  // pass with a single flagged card, so the two work together.
  for (const auto& m : found) {
    if (mapper->baseIds[m->userPlayer->id] == 3001) {
      EXPECT_TRUE(m->userPlayer->isOwned);
    }
  }

  // The cheapest listing of another franchise.
  const auto own = Result(Get<IMarketPlayerGetAllByFranchiseAction>()->ProcessAsync());
  // The franchise id is read from the first of these listings, so there must be at least one.
  ASSERT_TRUE(own && !own->empty());
  const std::int64_t franchiseId = own->front()->player->franchiseId;
  // Starts null, so the first listing that is not the player's own is taken. After that only a
  // strictly lower price replaces it: among equal prices the one expiring sooner stays, as `found`
  // is in expiry order.
  MarketPlayerViewModelPtr cheapest;
  for (const auto& m : found)
    if ((!cheapest || m->price < cheapest->price) &&
        std::none_of(own->begin(), own->end(), [&](const MarketPlayerPtr& l) { return l->id == m->id; }))
      cheapest = m;
  ASSERT_TRUE(cheapest);

  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  auto current = std::make_shared<Account::FranchiseViewModel>();
  current->id = franchiseId;
  // Must be set before the purchase, because the buy presenter takes the paying franchise from
  // this session variable.
  franchise->SetCurrent(current);
  auto buy = std::make_shared<MarketPlayerBuyPresenter>(bus, mapper, Get<IMarketPlayerBuyAction>(), owned, franchise);
  auto buyView = std::make_shared<BuyView>();
  buy->Bind(buyView);
  // Read before buying. The 1 is the same currency id that is passed to BuyPlayerAsync below.
  const std::int64_t coins = CachedAmountOf(1);
  server.ClearRecord();
  buy->BuyPlayerAsync(cheapest, 1).Forget();
  // Waits for either outcome, the dialog or a failure, so that the checks below can tell which one
  // happened.
  ASSERT_TRUE(engine.PumpUntil([&] { return !router->events.empty() || buyView->failures > 0; }));
  EXPECT_EQ(buyView->failures, 0);
  EXPECT_EQ(router->events, (Strings{"status dialog"}));
  ASSERT_TRUE(router->parameters);
  const auto player = router->parameters->At("player").As<UserPlayerViewModelPtr>();
  ASSERT_TRUE(player);
  // The bought card keeps the id it had in the listing, which ties the dialog to the card that was
  // chosen.
  EXPECT_EQ(player->id, cheapest->userPlayer->id);
  // A listing shown at 1200 must lower the cached amount by exactly 1200.
  EXPECT_EQ(CachedAmountOf(1), coins - cheapest->price) << "charged the price shown";

  // The purchase re-ran the search: the bought listing is gone from it.
  ASSERT_TRUE(engine.PumpUntil([&] { return listView->loads.size() == 2u; }));
  // Taken after the wait, when the second load is in place. The list presenter is still bound
  // here, which is what lets the purchase trigger that search.
  const auto& again = listView->loads.back();
  EXPECT_TRUE(std::none_of(again.begin(), again.end(), [&](const MarketPlayerViewModelPtr& m) { return m->id == cheapest->id; }));
  // The default bus is shared beyond this test, so both presenters are detached from their views
  // before it ends.
  list->Unbind();
  buy->Unbind();
}

}  // namespace
}  // namespace VNT::Market::Testing
