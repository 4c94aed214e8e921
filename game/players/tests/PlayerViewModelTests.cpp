// The card view models, the owned-card mapping with its flags, the user line-up and its refills,
// the filter model and the owned-player list presenters.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {
namespace {

using Location = UserPlayer::Location;
using Position = Player::Position;
using Orvex::Content::Quality;
using Orvex::Content::Rarity;
// Drives the mapping of owned cards, the line-up, the filters and the list presenters with real
// registrations and a real message bus, replacing the reads and the substitute action with fakes.
// The fixture fills the global container and makes franchise 5 the current one; tests then resolve
// what they need and steer it through the fakes' fields. Cards reach the code twice, as pairs from
// the owned read and as view models in the content collection, and both must agree. Results are
// observed on models, on the line-up or in views that record their calls. The value tests use no
// container.
constexpr std::int64_t kFranchise = 5;

// The id names the card and mainId the person on it, so two editions of one person share mainId.
// The first rating is the primary one, which the comparisons use; the other three are filler.
PlayerPtr Card(std::int64_t id, std::int64_t mainId, Position position, std::int32_t rating) {
  auto card = std::make_shared<Player>();
  card->id = id;
  card->mainId = mainId;
  card->position = position;
  card->ratings = {rating, 1, 2, 3};
  card->rarity = Rarity::Normal;
  return card;
}
// baseId must equal the id of a Card for the content to be found. The franchise is the fixture's
// current one, so the mapped model counts as the user's own unless a test changes it.
UserPlayerPtr Owned(std::int64_t id, std::int64_t baseId, Location location) {
  auto owned = std::make_shared<UserPlayer>();
  owned->id = id;
  owned->baseId = baseId;
  owned->location = location;
  owned->franchiseId = kFranchise;
  return owned;
}

class FakeOwnedRead final : public IUserPlayerGetAllWithContentAction {
 public:
  // Counts the run before choosing the outcome, so failed and waiting fetches count too. A failure
  // wins over a pending source, and a pending source over the ready pairs; a test must reset what
  // it no longer wants.
  Engine::Task<UserPlayerWithContentList> ProcessAsync() override {
    ++runs;
    if (failure) return Engine::Task<UserPlayerWithContentList>::FromException(failure);
    if (pending) return pending->Task();
    return Engine::Task<UserPlayerWithContentList>::FromResult(pairs);
  }
  UserPlayerWithContentList pairs;
  std::exception_ptr failure;
  // While set, the fetch stays open until the test completes the source, which shows what callers
  // do in the meantime.
  std::shared_ptr<Engine::TaskCompletionSource<UserPlayerWithContentList>> pending;
  int runs = 0;
};
class FakeCardRead final : public IPlayerGetAllAction {
 public:
  Engine::Task<PlayerList> ProcessAsync() override { return Engine::Task<PlayerList>::FromResult(cards); }
  PlayerList cards;
};
// Wraps the real mapper and notes the thread of each single mapping. MapMany passes through
// without a note, so a thread count covers cards mapped one at a time.
class ThreadWatchingMapper final : public IPlayerViewModelMapper {
 public:
  PlayerViewModelPtr MapSingle(const PlayerPtr& player) override {
    // Written without a lock: the refill test reads the list only after the run has completed.
    threads.push_back(std::this_thread::get_id());
    return inner.MapSingle(player);
  }
  std::vector<PlayerViewModelPtr> MapMany(const PlayerList& players) override { return inner.MapMany(players); }
  PlayerViewModelMapper inner;
  std::vector<std::thread::id> threads;
};
class FakeSubstitute final : public IUserPlayerSubstituteAction {
 public:
  Engine::Task<bool> ValidateAsync(UserPlayerSubstituteInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserPlayerSubstituteOutput> ProcessAsync(UserPlayerSubstituteInput in) override {
    // Recorded before the failure is chosen, so a refused substitution also leaves its input
    // behind.
    inputs.push_back(in);
    if (fail) return Engine::Task<UserPlayerSubstituteOutput>::FromException(Engine::InvalidOperationException("refused"));
    return Engine::Task<UserPlayerSubstituteOutput>::FromResult(UserPlayerSubstituteOutput{});
  }
  std::vector<UserPlayerSubstituteInput> inputs;
  bool fail = false;
};

class PlayerViewModelTest : public ::testing::Test {
 protected:
  PlayerViewModelTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    // Registrations live in a global container; clearing it first keeps another test's fakes from
    // being resolved here.
    c.ClearAll();
    c.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    c.RegisterSingleton<Account::IFranchise>(franchise);
    c.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    // The container gets the very instances held by the fixture, so changing a field of a fake in
    // a test changes what the resolved classes see.
    c.RegisterSingleton<IUserPlayerGetAllWithContentAction>(owned);
    c.RegisterSingleton<IPlayerGetAllAction>(cards);
    c.RegisterSingleton<IUserPlayerSubstituteAction>(substitute);
    c.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    VNTPlayersPresentationDependencyRegistrator().Register(c);
    PlayersModule().RegisterPresentation(c);
    // Ownership is judged against this franchise: cards made by Owned carry the same id 5.
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchise;
    franchise->SetCurrent(current);
  }
  // Empties the container before the members are destroyed, so its references to the fakes are
  // gone while the engine still stands.
  ~PlayerViewModelTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  template <class T>
  std::shared_ptr<T> Get() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  // Puts the cards in the content collection and the pairs in the owned read.
  void Collect(const UserPlayerWithContentList& pairs) {
    // Replaces the pairs of the read, whereas the collection below is only added to.
    owned->pairs = pairs;
    PlayerViewModelMapper mapper;
    // A pair without a card adds nothing to the collection. Two owned copies of one card offer the
    // same id twice.
    for (const auto& [u, card] : pairs)
      if (card) Get<IPlayerViewModelCollection>()->Add(card->id, mapper.MapSingle(card));
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<FakeOwnedRead> owned = std::make_shared<FakeOwnedRead>();
  std::shared_ptr<FakeCardRead> cards = std::make_shared<FakeCardRead>();
  std::shared_ptr<FakeSubstitute> substitute = std::make_shared<FakeSubstitute>();
};

// A loss of 50% turns 79 into 39.5 and 81 into 40.5, and both round to the even 40. The 30% case
// depends on precision: 0.7 * 85 computed in double falls just below 59.5 and would give 59, not
// 60. A negative loss leaves the rating as it is, and 100 brings it to 0.
TEST(PlayerViewModelValues, ReducedRatingRoundsTheSinglePrecisionProductHalfToEven) {
  struct Case {
    std::int32_t loss, rating, shown;
  } cases[] = {{50, 79, 40}, {50, 81, 40}, {30, 85, 60}, {5, 90, 86}, {1, 99, 98}, {0, 77, 77},
               {-4, 77, 77}, {100, 88, 0},  {15, 80, 68}, {10, 75, 68}, {25, 70, 52}, {50, 77, 38}};
  for (const auto& c : cases) {
    UserPlayerViewModel model;
    model.ratingLossPercentage = c.loss;
    EXPECT_EQ(model.GetReducedRating(c.rating), c.shown) << c.loss << "% of " << c.rating;
  }
}

TEST(PlayerViewModelValues, ConfirmationAssetNameAndRatingIdentity) {
  // Either property is enough to ask for confirmation: GoldRare does so with Normal rarity, and
  // Halloween does so with plain Bronze. Gold with Normal rarity does not.
  struct Case {
    Rarity rarity;
    Quality quality;
    bool confirm;
  } cases[] = {{Rarity::Normal, Quality::Gold, false}, {Rarity::Normal, Quality::GoldRare, true}, {Rarity::Halloween, Quality::Bronze, true}};
  for (const auto& c : cases) {
    UserPlayerViewModel model;
    model.content = std::make_shared<PlayerViewModel>();
    model.content->rarity = c.rarity;
    model.content->quality = c.quality;
    EXPECT_EQ(model.ProcessMoveWithConfirmation(), c.confirm) << static_cast<int>(c.rarity) << "/" << static_cast<int>(c.quality);
  }
  EXPECT_EQ(PlayerViewModel::GetAssetNameForPlayer(4417), "player_4417.png");

  PlayerViewModelMapper mapper;
  const auto card = Card(4417, 1, Position::WR, 80);
  // Two separate models of one card compare equal because both point at the card's own rating
  // vector. No copy is made, so a change to the card's ratings would show in its models.
  const auto a = mapper.MapSingle(card), b = mapper.MapSingle(card);
  EXPECT_EQ(*a, *b) << "one card, one shared rating array";
  EXPECT_EQ(a->ratings.array().get(), &card->ratings);
  auto copy = *a;
  // The copied vector has another address. Equality looks at the array's identity and not its
  // numbers, so the models differ although both rate 80.
  copy.ratings = std::vector<std::int32_t>(card->ratings);
  EXPECT_FALSE(copy == *a) << "equal values in another array";
  EXPECT_EQ(copy.primaryRating(), 80);
}

// Takes the owned id and the person apart, because the line-up answers with the first but rules
// out candidates by the second.
UserPlayerViewModelPtr Member(std::int64_t id, std::int64_t person, Position position, std::int32_t rating) {
  auto member = std::make_shared<UserPlayerViewModel>();
  member->id = id;
  member->content = std::make_shared<PlayerViewModel>();
  member->content->mainId = person;
  member->content->position = position;
  member->content->ratings = {rating, 0, 0, 0};
  return member;
}

TEST(PlayerViewModelValues, UpgradeForAnswersTheWeakestMemberOfAnotherPerson) {
  UserLineup lineup;
  lineup.SetLineup({Member(1, 11, Position::WR, 74), Member(2, 12, Position::WR, 70), Member(3, 13, Position::WR, 70),
                    Member(4, 14, Position::QB, 80)});
  auto card = [](std::int64_t person, std::int32_t rating) {
    PlayerViewModel c;
    c.mainId = person;
    c.position = Position::WR;
    c.ratings = {rating, 0, 0, 0};
    return c;
  };
  // 75 beats all three WR members, rated 74, 70 and 70. The answer is a weakest one, and between
  // ids 2 and 3 the earlier wins. The QB plays another position and is no candidate.
  auto upgrade = lineup.GetUpgradeFor(card(15, 75));
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade->id, 2) << "the earlier of the two weakest";
  // A rating of 90 would beat every member, but person 11 already plays as member 1, so there is
  // no answer at all, not even that member.
  EXPECT_FALSE(lineup.GetUpgradeFor(card(11, 90))) << "the person is in the line-up";
  EXPECT_FALSE(lineup.GetUpgradeFor(card(16, 70))) << "equal is no upgrade";
}

TEST_F(PlayerViewModelTest, StateRulesOverOnePosition) {
  // Ascending WR: E 70, A 72, C 76, B 80, F 80 (a copy of B's card), D 85.
  const auto cE = Card(1, 15, Position::WR, 70), cA = Card(2, 11, Position::WR, 72), cC = Card(3, 13, Position::WR, 76),
             cB = Card(4, 12, Position::WR, 80), cD = Card(6, 11, Position::WR, 85);
  const auto E = Owned(101, 1, Location::Unassigned), A = Owned(102, 2, Location::Roster), C = Owned(103, 3, Location::Collection),
             B = Owned(104, 4, Location::Roster), F = Owned(105, 4, Location::Collection), D = Owned(106, 6, Location::Collection);
  // The pairs are deliberately out of rating order, so the results cannot come from the order of
  // the input.
  const UserPlayerWithContentList pairs{{D, cD}, {B, cB}, {E, cE}, {F, cB}, {A, cA}, {C, cC}};
  Collect(pairs);
  // Built from the same pairs as the collection. The mapper takes it by pointer, and the flags and
  // substitutes are worked out from it.
  const auto byPosition = PlayerCollection::ToPositionDictionary(pairs);
  auto mapper = Get<IUserPlayerViewModelMapper>();

  // A at 72 can be upgraded and gets D, the 85 edition of the same person. B at 80 cannot,
  // although D is stronger: D's person 11 is on the roster through A. B and F are copies of one
  // card, so each is owned and names the other. C beats A with 76 against 72, while E at 70 beats
  // nobody and still gets A as its substitute.
  struct Case {
    const char* name;
    UserPlayerPtr player;
    bool canUpgrade, isUpgrade, isOwned;
    std::int64_t substitute;
  } cases[] = {
      {"A", A, true, false, false, 106}, {"B", B, false, false, true, 105}, {"C", C, false, true, false, 102},
      {"E", E, false, false, false, 102}, {"F", F, false, false, true, 104}, {"D", D, false, true, false, 102},  // its person's weaker roster edition
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto model = mapper->MapSingle(c.player, &byPosition);
    EXPECT_EQ(model->canUpgrade, c.canUpgrade);
    EXPECT_EQ(model->isUpgrade, c.isUpgrade);
    EXPECT_EQ(model->isOwned, c.isOwned);
    // Stops the case here when there is no substitute, since the next lines dereference it.
    ASSERT_TRUE(model->substituteUserPlayer);
    EXPECT_EQ(model->substituteUserPlayer->id, c.substitute);
    // A names D and D names A. If substitutes carried substitutes of their own, the two would
    // refer to each other without end.
    EXPECT_FALSE(model->substituteUserPlayer->substituteUserPlayer) << "a substitute has no flags of its own";
    EXPECT_TRUE(model->isOwn);
    ASSERT_TRUE(model->content);
  }

  // One call over every card shares its tables and substitutes: each model equals its own call's.
  const UserPlayerList all{A, B, C, E, F, D, nullptr, A};
  const auto many = mapper->MapMany(all, &byPosition);
  ASSERT_EQ(many.size(), 7u) << "a null entry is left out";
  for (std::size_t i = 0; i < many.size(); ++i) {
    // The null at index 6 is dropped, so the first six results line up with the input and result 6
    // belongs to input 7, the second A.
    const auto& player = i < 6 ? all[i] : all[7];
    SCOPED_TRACE(player->id);
    // Compares values, not pointers: sharing tables within one call must not change any model.
    EXPECT_EQ(*many[i], *mapper->MapSingle(player, &byPosition));
    EXPECT_FALSE(many[i]->substituteUserPlayer->substituteUserPlayer);
  }
  // Compares pointers. Both models describe A, but changing one must not change the other.
  EXPECT_NE(many[0], many[6]) << "a card listed twice is two models";

  // A model held on its own outlives the list it came in, its substitute with it (the sanitizer
  // build reads freed memory or reports the list's models leaked if either goes wrong).
  auto kept = mapper->MapMany(all, &byPosition)[1];
  // The overload for plain cards leaves out null entries as well. The returned vector is a
  // temporary that is gone after this statement, so only the held pointer keeps the model alive.
  auto keptCard = mapper->MapMany(PlayerList{cE, nullptr, cD}, &byPosition).back();
  EXPECT_EQ(kept->id, 104);
  ASSERT_TRUE(kept->substituteUserPlayer);
  EXPECT_EQ(kept->substituteUserPlayer->id, 105);
  // Compared only now, after the list is gone, so the whole kept model is read once more against a
  // fresh mapping.
  EXPECT_EQ(*kept, *mapper->MapSingle(B, &byPosition));
  EXPECT_EQ(keptCard->id, 6);
  EXPECT_EQ(*keptCard, *mapper->MapSingle(cD, &byPosition));

  const auto plain = mapper->MapSingle(A, nullptr);
  EXPECT_FALSE(plain->canUpgrade || plain->isUpgrade || plain->isOwned || plain->substituteUserPlayer) << "no dictionary, no flags";

  // A plain card has no owner: the model takes the card's own id, is Unassigned and does not count
  // as the user's.
  const auto asOwned = mapper->MapSingle(cD, &byPosition);
  EXPECT_EQ(asOwned->id, 6);
  EXPECT_EQ(asOwned->location, Location::Unassigned);
  EXPECT_FALSE(asOwned->isOwn);

  // Mended: an owned card the content collection lacks maps without content, flags or substitute.
  const auto lost = Owned(107, 999, Location::Roster);
  auto withLost = pairs;
  // The dictionary is built with a pair whose card is null, so building it has to cope with that
  // as well as the mapping.
  withLost.emplace_back(lost, nullptr);
  const auto lostDictionary = PlayerCollection::ToPositionDictionary(withLost);
  const auto model = mapper->MapSingle(lost, &lostDictionary);
  EXPECT_FALSE(model->content);
  EXPECT_FALSE(model->canUpgrade || model->isUpgrade || model->isOwned || model->substituteUserPlayer);
  // Without content there is no rating array, and the primary rating falls back to 0.
  EXPECT_EQ(model->primaryRating(), 0);
}

TEST_F(PlayerViewModelTest, InjuryBehaviourAndOwnershipOfTheMappedCard) {
  const auto card = Card(9, 1, Position::QB, 80);
  // Leaves the owned read empty; the card goes into the collection by hand because the mapping
  // here needs no pairs.
  Collect({});
  Get<IPlayerViewModelCollection>()->Add(9, PlayerViewModelMapper().MapSingle(card));
  auto behaviour = std::make_shared<Orvex::Content::BehaviourViewModel>();
  behaviour->id = 3;
  Get<Orvex::Content::IBehaviourViewModelCollection>()->Add(3, behaviour);
  auto player = Owned(1, 9, Location::Collection);
  // A loss of 20% and injury type 2. The loss is only carried along: primaryRating stays 80, while
  // the reduced rating would be 64.
  player->injury = UserPlayer::Injury{20, 2};
  player->behaviourId = 3;
  // Overrides the fixture's 5, so the card belongs to a franchise other than the current one.
  player->franchiseId = 6;
  const auto model = Get<IUserPlayerViewModelMapper>()->MapSingle(player, nullptr);
  EXPECT_EQ(model->ratingLossPercentage, 20);
  EXPECT_EQ(model->injuryType, 2);
  EXPECT_EQ(model->behaviour, behaviour);
  EXPECT_FALSE(model->isOwn) << "another franchise's card";
  EXPECT_EQ(model->primaryRating(), 80) << "unreduced";
  EXPECT_EQ(model->GetSortedPosition(), 1);
}

TEST_F(PlayerViewModelTest, ContentRefillMapsOnAWorkerAndEndsOnTheMainThread) {
  auto mapper = std::make_shared<ThreadWatchingMapper>();
  // Id 9 occurs twice with persons 1 and 3. All three cards are mapped, but only two models remain
  // and person 1 keeps the id.
  cards->cards = {Card(9, 1, Position::QB, 70), Card(4, 2, Position::QB, 71), Card(9, 3, Position::QB, 72)};
  auto collection = Get<IPlayerViewModelCollection>();
  // An old entry that is not among the new cards; it must be gone after the refill.
  collection->Add(77, std::make_shared<PlayerViewModel>());
  PlayerViewModelCollectionMapAction action(collection, cards, mapper);
  const auto main = std::this_thread::get_id();
  std::thread::id endedOn;
  // The coroutine reaches its captures through this closure, so the lambda needs a name and must
  // outlive the run. Calling a temporary would leave it with dangling references after the first
  // suspension.
  const auto body = [&]() -> Engine::Task<void> {
    co_await action.HandleAsync();
    // Runs after the await has resumed, so it shows the thread on which a caller of the action
    // continues.
    endedOn = std::this_thread::get_id();
  };
  auto run = body();
  // The last step has to come back to the main thread, so this thread keeps pumping instead of
  // blocking on the result.
  ASSERT_TRUE(engine.PumpUntil([&] { return run.IsCompleted(); }));
  run.Result();
  EXPECT_EQ(endedOn, main);
  ASSERT_EQ(mapper->threads.size(), 3u);
  EXPECT_NE(mapper->threads[0], main);
  ASSERT_EQ(collection->ViewModels().size(), 2u) << "cleared first; a repeated id keeps its first";
  EXPECT_EQ(collection->GetByIdentifier(9)->mainId, 1);
  EXPECT_FALSE(collection->GetByIdentifier(77));
}

TEST_F(PlayerViewModelTest, ThePresentationRegistratorHoldsTheStoresOnceAndTheHandlerAndPresentersPerResolve) {
  // Resolving twice and comparing pointers tells a single shared instance from a new one per
  // resolve. The stores must be shared, or a refill would fill an instance that nobody else reads.
  EXPECT_EQ(Get<IUserPlayerViewModelMapper>(), Get<IUserPlayerViewModelMapper>());
  EXPECT_EQ(Get<IPlayerViewModelMapper>(), Get<IPlayerViewModelMapper>());
  EXPECT_EQ(Get<IPlayerViewModelCollection>(), Get<IPlayerViewModelCollection>());
  EXPECT_EQ(Get<IUserLineup>(), Get<IUserLineup>());
  // A handler is made anew on each resolve, so overlapping refreshes do not share one.
  EXPECT_NE(Get<UserLineupMapHandler>(), Get<UserLineupMapHandler>());
  auto& c = Orvex::Core::DependencyContainer::Instance();
  for (Engine::TypeId presenter : {Engine::TypeOf<IPlayerListPresenter>(), Engine::TypeOf<IPlayerSubstituteSelectPresenter>(),
                                   Engine::TypeOf<IPlayerFilterPresenter>(), Engine::TypeOf<IPlayerFilterNamePresenter>(),
                                   Engine::TypeOf<IPlayerSubstituteComparePresenter>()})
    EXPECT_TRUE(c.IsRegistered(presenter));

  // The data registrator and the module entry leave all of these to it.
  c.ClearAll();
  // With the container emptied, only what the module itself registers is left, and none of the
  // types below may be among it.
  PlayersModule().RegisterPresentation(c);
  for (Engine::TypeId type : {Engine::TypeOf<UserLineupMapHandler>(), Engine::TypeOf<IPlayerListPresenter>(),
                              Engine::TypeOf<IPlayerFilterPresenter>(), Engine::TypeOf<IUserPlayerViewModelMapper>()})
    EXPECT_FALSE(c.IsRegistered(type));
}

TEST_F(PlayerViewModelTest, LineupRefreshFromTheBusAndItsFailure) {
  const auto cA = Card(2, 11, Position::WR, 72), cD = Card(6, 11, Position::WR, 85), cQ = Card(8, 20, Position::QB, 60);
  const auto A = Owned(102, 2, Location::Roster), D = Owned(106, 6, Location::Collection), Q = Owned(108, 8, Location::Roster);
  Collect({{A, cA}, {D, cD}, {Q, cQ}});
  // The fixture does not connect the handlers to the bus, so a test that wants the line-up to
  // follow messages does it here.
  VNTPlayerPresentationScriptableActionHandlerRegistrator().RegisterHandlers(Orvex::Core::DependencyContainer::Instance());
  auto lineup = std::dynamic_pointer_cast<UserLineup>(Get<IUserLineup>());
  ASSERT_TRUE(lineup);

  // The fake's fetch is already complete, so the refresh has finished when Publish returns and the
  // line-up can be read at once.
  Orvex::Core::MessageBus::Default()->Publish(UserPlayerLocationChangedMessage{});
  ASSERT_EQ(lineup->players().size(), 2u) << "the Roster cards, in order";
  EXPECT_EQ(lineup->players()[0]->id, 102);
  // D is in the Collection and so outside the line-up, yet A can be upgraded by it: the whole set
  // of pairs is used for the flags before the Roster cards are picked.
  EXPECT_TRUE(lineup->players()[0]->canUpgrade) << "mapped against every pair";
  EXPECT_EQ(lineup->players()[1]->id, 108);

  // Each message a new handler that nobody awaits: a pending fetch does not hold the publisher.
  owned->pending = std::make_shared<Engine::TaskCompletionSource<UserPlayerWithContentList>>();
  Orvex::Core::MessageBus::Default()->Publish(UserPlayerSubstitutedMessage{});
  // The second fetch has started and Publish has returned although the source is still open.
  EXPECT_EQ(owned->runs, 2);
  // Completing the source lets the waiting refresh go on; the next line already sees the line-up
  // with Q alone.
  owned->pending->TrySetResult(UserPlayerWithContentList{{Q, cQ}});
  EXPECT_EQ(lineup->players().size(), 1u);

  // A failing refresh keeps the previous line-up, logged, with no unobserved failure.
  owned->pending.reset();
  owned->failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
  EXPECT_NO_THROW(Orvex::Core::MessageBus::Default()->Publish(UserPlayerSubstitutedMessage{}));
  // Still the single member from the refresh before. The failure reaches neither the publisher nor
  // the line-up.
  EXPECT_EQ(lineup->players().size(), 1u);
}

TEST(PlayerFilterModel, SetTestsClearingAndTheServerModel) {
  PlayerFilterViewModel filter;
  EXPECT_FALSE(filter.IsAnyFilterSet());
  // One bound is enough for the price to count as set.
  filter.maxPrice = 500;
  EXPECT_TRUE(filter.IsFilterSet(PlayerFilterViewModel::Property::Price));
  EXPECT_TRUE(filter.IsAnyFilterSet());

  PlayerFilterViewModel rating;
  rating.minPrimaryRating = 70;
  // For the rating, a lower bound alone does not count as set, yet it still goes into the server
  // model.
  EXPECT_FALSE(rating.IsFilterSet(PlayerFilterViewModel::Property::PrimaryRating));
  EXPECT_EQ(rating.ToModel().minPrimaryRating, 70);

  PlayerFilterViewModel positions;
  positions.positions = std::make_shared<std::vector<std::int32_t>>();
  // An empty list of positions filters nothing and counts as unset. Clearing goes further and
  // drops the list itself.
  EXPECT_FALSE(positions.IsFilterSet(PlayerFilterViewModel::Property::Position));
  positions.ClearFilterForProperty(PlayerFilterViewModel::Property::Position);
  EXPECT_FALSE(positions.positions);

  PlayerFilterViewModel chosen;
  chosen.userPlayer = std::make_shared<UserPlayerViewModel>();
  chosen.userPlayer->baseId = 42;
  chosen.positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{3});
  const auto model = chosen.ToModel();
  // The pointer is passed on without a copy, so the model and the filter go on sharing one list.
  EXPECT_EQ(model.positions, chosen.positions) << "the same array";
  EXPECT_EQ(model.baseId, 42);
  EXPECT_FALSE(model.limit);
  EXPECT_EQ(PlayerFilterViewModel().ToModel(), PlayerFilter{});

  PlayerFilterViewModel twin;
  twin.positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{3});
  twin.userPlayer = chosen.userPlayer;
  // Both lists hold just 3, but the model compares the pointers and not the contents.
  EXPECT_FALSE(twin.ToModel() == model) << "equal but separate arrays";

  // The number 12 cast to a property is reported as not set, and clearing it touches neither the
  // player nor the positions.
  EXPECT_FALSE(chosen.IsFilterSet(static_cast<PlayerFilterViewModel::Property>(12)));
  chosen.ClearFilterForProperty(static_cast<PlayerFilterViewModel::Property>(12));
  EXPECT_TRUE(chosen.userPlayer && chosen.positions);
  // Name stands for the chosen player and Position for the list, so clearing both empties this
  // filter.
  chosen.ClearFilterForProperties({PlayerFilterViewModel::Property::Name, PlayerFilterViewModel::Property::Position});
  EXPECT_FALSE(chosen.IsAnyFilterSet());
}

TEST(PlayerListFilterRules, AgePriceNameAndPreFilter) {
  constexpr std::int64_t M = 1'000'000'000;
  PlayerFilterViewModel age;
  age.minBirthTimestamp = M;
  age.maxBirthTimestamp = M + 500;
  UserPlayer owned;
  owned.baseId = 7;
  // The lower bound has a slack of 31,536,000 seconds, which is 365 days: a birth exactly that
  // much before M passes and one second earlier fails. The upper bound is inclusive and has no
  // slack, so M + 500 passes and M + 501 does not.
  struct Case {
    std::int64_t born;
    bool passes;
  } cases[] = {{M - 31'536'000, true}, {M - 31'536'001, false}, {M + 500, true}, {M + 501, false}};
  for (const auto& c : cases) {
    Player card;
    card.birthTimestamp = static_cast<std::int32_t>(c.born);
    EXPECT_EQ(PlayerListFilter::Passes(owned, card, &age), c.passes) << c.born;
  }
  PlayerFilterViewModel price;
  price.minPrice = 1;
  // An owned card is not tested against a price, so even a default card passes.
  EXPECT_TRUE(PlayerListFilter::Passes(owned, Player{}, &price));
  PlayerFilterViewModel name;
  name.userPlayer = std::make_shared<UserPlayerViewModel>();
  name.userPlayer->baseId = 7;
  // The chosen player is matched by baseId alone, 7 against 7; the name on the card, empty here,
  // plays no part.
  EXPECT_TRUE(PlayerListFilter::Passes(owned, Player{}, &name));
  owned.baseId = 8;
  EXPECT_FALSE(PlayerListFilter::Passes(owned, Player{}, &name));
}

// One recorder serves both list presenters by implementing both view interfaces. Calls are kept as
// text in order of arrival, and the groups hold the latest load.
struct RecordingListView final : IPlayerListView, IPlayerSubstituteSelectView {
  void DidLoadNoData() override { calls.push_back("noData"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(PlayerListGroups<Position, UserPlayerViewModelPtr> g) override {
    calls.push_back("data");
    groups = std::move(g);
  }
  void AddPlayers(std::vector<UserPlayerViewModelPtr> p) override { Record("add", p); }
  void UpdatePlayers(std::vector<UserPlayerViewModelPtr> p) override { Record("update", p); }
  void RemovePlayers(std::vector<UserPlayerViewModelPtr> p) override { Record("remove", p); }
  void Record(const std::string& what, const std::vector<UserPlayerViewModelPtr>& players) {
    std::string line = what;
    // A star marks a model that carries ownership or a substitute. An expected "update 11 13"
    // without stars therefore also shows that the models were mapped without flags.
    for (const auto& p : players) line += " " + std::to_string(p->id) + (p->isOwned || p->substituteUserPlayer ? "*" : "");
    calls.push_back(line);
  }
  std::vector<std::string> calls;
  PlayerListGroups<Position, UserPlayerViewModelPtr> groups;
};

std::vector<std::int64_t> Persons(const std::vector<UserPlayerViewModelPtr>& players) {
  std::vector<std::int64_t> persons;
  for (const auto& p : players) persons.push_back(p->content->mainId);
  return persons;
}

TEST_F(PlayerViewModelTest, ListsGroupByPositionAndFollowMessages) {
  // Kept cards WR 30, QB 12, WR 7, QB 40, TE 12 (one rating: the groups keep input order).
  const auto w30 = Card(1, 30, Position::WR, 70), q12 = Card(2, 12, Position::QB, 70), w7 = Card(3, 7, Position::WR, 70),
             q40 = Card(4, 40, Position::QB, 70), t12 = Card(5, 12, Position::TE, 70), k = Card(6, 50, Position::K, 70);
  Collect({{Owned(11, 1, Location::Roster), w30}, {Owned(12, 2, Location::Roster), q12}, {Owned(13, 3, Location::Roster), w7},
           {Owned(14, 4, Location::Roster), q40}, {Owned(15, 5, Location::Roster), t12}, {Owned(16, 6, Location::Roster), k}});
  // Drops the one kicker, so the six cards end up in three groups.
  const PlayerPreFilter noKickers = [](const UserPlayer&, const Player& c) { return c.position != Position::K; };

  struct Case {
    const char* name;
    bool ordered;
  } cases[] = {{"list", true}, {"substitute picker", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = std::make_shared<RecordingListView>();
    std::shared_ptr<IPlayerListBasePresenter> presenter;
    if (c.ordered) {
      auto p = Get<IPlayerListPresenter>();
      // Shares ownership with the recorder while pointing at the one interface this presenter
      // wants.
      p->Bind(std::shared_ptr<IPlayerListView>(view, view.get()));
      presenter = p;
    } else {
      auto p = Get<IPlayerSubstituteSelectPresenter>();
      p->Bind(std::shared_ptr<IPlayerSubstituteSelectView>(view, view.get()));
      presenter = p;
    }
    presenter->LoadDataAsync(-1, noKickers, nullptr).Result();
    ASSERT_EQ(view->groups.size(), 3u) << "the pre-filter applies with no filter";
    EXPECT_EQ(view->groups[0].first, Position::WR);
    // The list sorts the group by person, giving 7 before 30, while the picker keeps the order of
    // the cards, 30 before 7.
    EXPECT_EQ(Persons(view->groups[0].second), c.ordered ? (std::vector<std::int64_t>{7, 30}) : (std::vector<std::int64_t>{30, 7}));
    EXPECT_EQ(Persons(view->groups[1].second), (std::vector<std::int64_t>{12, 40}));
    EXPECT_EQ(Persons(view->groups[2].second), (std::vector<std::int64_t>{12}));
  }

  auto view = std::make_shared<RecordingListView>();
  auto presenter = Get<IPlayerListPresenter>();
  presenter->Bind(std::shared_ptr<IPlayerListView>(view, view.get()));
  auto rejectAll = std::make_shared<PlayerFilterViewModel>();
  // No card here has position 99, so everything is filtered out. That still counts as loaded data
  // with no groups; "noData" is for a user without cards.
  rejectAll->positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{99});
  presenter->LoadDataAsync(-1, nullptr, rejectAll).Result();
  EXPECT_EQ(view->calls.back(), "data");
  EXPECT_TRUE(view->groups.empty());

  auto& bus = *Orvex::Core::MessageBus::Default();
  const auto a = Owned(11, 1, Location::Roster), b = Owned(13, 3, Location::Collection);
  view->calls.clear();
  bus.Publish(UserPlayerSubstitutedMessage{{}, a, b});
  bus.Publish(UserPlayerSubstitutedMessage{});  // no server answer: both absent
  bus.Publish(UserPlayerLocationChangedMessage{});
  // Sent twice on purpose: the presenter keeps no record of what it removed and passes both on.
  bus.Publish(UserPlayerRemovedMessage{{}, a});
  bus.Publish(UserPlayerRemovedMessage{{}, a});
  bus.Publish(UserPlayerCreatedMessage{{}, b});
  bus.Publish(UserPlayerModifiedMessage{{}, b});
  // Seven messages give five calls. The substitution with two cards becomes a single update, and
  // the two messages without cards give none.
  EXPECT_EQ(view->calls, (std::vector<std::string>{"update 11 13", "remove 11", "remove 11", "add 13", "update 13"}))
      << "mapped without flags; nothing for absent cards";

  // Unbinding has to cut both ways to the view, the messages from the bus and the results of a
  // load.
  presenter->Unbind();
  view->calls.clear();
  bus.Publish(UserPlayerRemovedMessage{{}, a});
  presenter->LoadDataAsync(-1, nullptr, nullptr).Result();
  EXPECT_TRUE(view->calls.empty()) << "nothing reaches an unbound view";
}

TEST_F(PlayerViewModelTest, ListLoadWithoutCardsOrWithAFailedFetch) {
  auto view = std::make_shared<RecordingListView>();
  auto presenter = Get<IPlayerListPresenter>();
  presenter->Bind(std::shared_ptr<IPlayerListView>(view, view.get()));
  presenter->LoadDataAsync(-1, nullptr, nullptr).Result();
  // The same presenter loads again, now with a failing fetch. Result does not throw, because the
  // failure is turned into a call on the view.
  owned->failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
  presenter->LoadDataAsync(-1, nullptr, nullptr).Result();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"noData", "failed"}));
}

struct RecordingCompareView final : IPlayerSubstituteCompareView {
  // The load callbacks stay empty because the compare test only substitutes and loads nothing.
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  void DidSubstitutePlayers() override { calls.push_back("done"); }
  void DidFailToSubstitutePlayers() override { calls.push_back("failed"); }
  std::vector<std::string> calls;
};

TEST_F(PlayerViewModelTest, ComparePresenterSubstitutesForTheCurrentFranchise) {
  auto view = std::make_shared<RecordingCompareView>();
  auto presenter = Get<IPlayerSubstituteComparePresenter>();
  presenter->Bind(view);
  auto a = std::make_shared<UserPlayerViewModel>(), b = std::make_shared<UserPlayerViewModel>();
  a->id = 1;
  b->id = 2;
  // The arguments name just the two players; the franchise in the recorded input comes from the
  // current session.
  presenter->SubstitutePlayersAsync(a, b).Result();
  substitute->fail = true;
  // The refused action ends as "failed" on the view and not as an exception from Result. Its input
  // is still recorded, which makes two.
  presenter->SubstitutePlayersAsync(a, b).Result();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"done", "failed"}));
  ASSERT_EQ(substitute->inputs.size(), 2u);
  EXPECT_EQ(substitute->inputs[0].franchiseId, kFranchise);
  EXPECT_EQ(substitute->inputs[0].playerAId, 1);
  EXPECT_EQ(substitute->inputs[0].playerBId, 2);
}

}  // namespace
}  // namespace VNT::Players
