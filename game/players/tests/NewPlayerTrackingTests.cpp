// New players on a real scene: the tracker fed by the owned-player messages on a real bus, badges
// on real objects reading it, marks applied when a player list or status dialog unloads; and the
// unassigned-player overlay over recording actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"

namespace VNT::Players {
namespace {

using Location = UserPlayer::Location;
using Mode = NewPlayerIndicatorView::TrackingMode;

// Builds a new object on each call. Two calls with the same id therefore give two different
// pointers, which the tests use to show that the tracker recognises a player without needing the
// same object.
UserPlayerPtr Owned(std::int64_t id, std::int64_t baseId, Location location = Location::Unassigned, std::int64_t behaviourId = 0) {
  auto player = std::make_shared<UserPlayer>();
  player->id = id;
  player->baseId = baseId;
  player->location = location;
  player->behaviourId = behaviourId;
  return player;
}

// Puts a real bus, a small card catalogue and the tracker into the process-wide container. The bus
// and the cards go in before the manager component is created, so whatever it looks up as it wakes
// is already there.
class NewPlayerTest : public ::testing::Test {
 protected:
  NewPlayerTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    // One card for each platoon the tests ask about: 900 is a defensive DT, 901 an offensive QB
    // and 902 a K for the special platoon. A base id outside these three is a card the content
    // lacks.
    for (auto [id, position] : {std::pair{900, Player::Position::DT}, std::pair{901, Player::Position::QB}, std::pair{902, Player::Position::K}}) {
      auto card = std::make_shared<PlayerViewModel>();
      card->id = id;
      card->position = position;
      cards->Add(id, card);
    }
    container.RegisterSingleton<IPlayerViewModelCollection>(cards);
    auto object = Engine::GameObject::Create("NewPlayers");
    manager = object->AddComponent<NewPlayerManager>();
    // The cast registers the manager under its interface while sharing ownership with the member,
    // so the badges and the tests work on the same tracker.
    container.RegisterSingleton<INewPlayerManager>(std::static_pointer_cast<INewPlayerManager>(manager));
    objects.push_back(object);
  }
  // The order matters: the objects go first, while the services they may still use are registered,
  // then one frame lets work put off to its end run, and last the container is emptied. The
  // container is shared by the whole process, so leftovers would reach the next test.
  ~NewPlayerTest() override {
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
    engine.RunFrames(1);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Makes a badge that wakes fully configured. The object is inactive while the fields are set,
  // and activating it at the end lets the badge refresh with its real mode and canvas group. Added
  // to an active object, it would wake before its settings were in place.
  std::shared_ptr<NewPlayerIndicatorView> Badge(Mode mode, Location location = Location::Unassigned,
                                                Platoon platoon = Platoon::Offense, bool autoMark = false) {
    auto object = Engine::GameObject::Create("Badge");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto badge = object->AddComponent<NewPlayerIndicatorView>();
    badge->_canvasGroup = group.get();
    badge->_trackingMode = mode;
    badge->_trackedLocation = location;
    badge->_trackedPlatoon = platoon;
    badge->_autoMarkAsSeen = autoMark;
    object->SetActive(true);
    objects.push_back(object);
    return badge;
  }
  // A badge counts as lit at an alpha of exactly 1, so a half-faded one would read as dark.
  static bool Lit(const NewPlayerIndicatorView& badge) { return badge._canvasGroup.get()->alpha() == 1.0f; }

  // Goes through the bus and not straight to the manager, so the tracker's subscription is tested
  // along with its list.
  void Create(const UserPlayerPtr& player) {
    UserPlayerCreatedMessage message;
    message.userPlayer = player;
    bus->Publish(message);
  }
  // Keeps the tracker's own order, so comparing the result with a vector checks the order as well
  // as the ids.
  std::vector<std::int64_t> TrackedIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& [player, card] : manager->trackedPlayers()) ids.push_back(player->id);
    return ids;
  }
  // Announces the unload of a controller of type T. The object stays inactive, so the controller
  // does not wake; what counts is the type of the controller inside the message.
  template <class T>
  void Unload() {
    auto object = Engine::GameObject::Create("Screen");
    object->SetActive(false);
    objects.push_back(object);
    Orvex::Presentation::UIViewControllerUnloadedMessage message;
    message.viewController = object->AddComponent<T>();
    bus->Publish(message);
  }

  // Declared first so that the engine exists before the constructor body creates objects, and is
  // destroyed after the members below have let go of theirs.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<PlayerViewModelCollection> cards = std::make_shared<PlayerViewModelCollection>();
  std::shared_ptr<NewPlayerManager> manager;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(NewPlayerTest, CreatedCardsLightTheirBadgesAndEveryWayOutOfTheListTurnsThemOff) {
  auto unassigned = Badge(Mode::Location, Location::Unassigned);
  EXPECT_FALSE(Lit(*unassigned)) << "nothing tracked yet";
  // The first two share base id 901 but differ in id. The count of 3 further down shows that two
  // copies of one card are tracked separately.
  auto a = Owned(1, 901), b = Owned(2, 901), c = Owned(3, 902);
  for (const auto& player : {a, b, c}) Create(player);
  EXPECT_TRUE(Lit(*unassigned));
  ASSERT_NE(unassigned->players(), nullptr);
  EXPECT_EQ(unassigned->players()->size(), 3u);

  // One location-changed message with the three: none is new any more.
  UserPlayerLocationChangedMessage moved;
  // The player objects themselves still say Unassigned; the new location travels beside them in
  // the message. The badge goes dark because the players have left the tracker, not because their
  // location no longer matches.
  for (const auto& player : {a, b, c}) moved.players.emplace_back(player, Location::Roster);
  bus->Publish(moved);
  EXPECT_FALSE(Lit(*unassigned));
  EXPECT_TRUE(TrackedIds().empty());

  // A swap removes both sides; a removal its card; a side left empty removes nothing.
  auto d = Owned(4, 901), e = Owned(5, 900), f = Owned(6, 902);
  for (const auto& player : {d, e, f}) Create(player);
  UserPlayerSubstitutedMessage swapped;
  // These are new objects carrying ids 4 and 5 with other locations than the created ones, so the
  // tracker cannot be comparing pointers. Player 6 is on neither side and stays.
  swapped.userPlayerA = Owned(4, 901, Location::Roster);
  swapped.userPlayerB = Owned(5, 900, Location::Collection);
  bus->Publish(swapped);
  EXPECT_EQ(TrackedIds(), std::vector<std::int64_t>{6});
  UserPlayerSubstitutedMessage oneSided;
  // Covers two edge cases at once: side B is null, and side A holds id 99, which was not tracked.
  // Neither may disturb player 6.
  oneSided.userPlayerA = Owned(99, 901);
  bus->Publish(oneSided);
  EXPECT_EQ(TrackedIds(), std::vector<std::int64_t>{6});
  UserPlayerRemovedMessage removed;
  removed.userPlayer = Owned(6, 902);
  bus->Publish(removed);
  EXPECT_TRUE(TrackedIds().empty());
  EXPECT_FALSE(Lit(*unassigned));
}

TEST_F(NewPlayerTest, BadgesMatchByLocationPlatoonOrTheirBoundPlayer) {
  Create(Owned(1, 900));                       // a DT
  Create(Owned(2, 901, Location::Collection));  // a QB
  struct Case {
    const char* name;
    Mode mode;
    Location location;
    Platoon platoon;
    bool lit;
  };
  // The column a mode does not use holds a filler. The last row shows that it is ignored: the
  // filler platoon is Offense and a QB is tracked, yet the badge stays dark because no tracked
  // player is on the roster.
  const Case cases[] = {
      {"defense platoon, a created DT", Mode::Platoon, Location::Unknown, Platoon::Defense, true},
      {"offense platoon, a created QB", Mode::Platoon, Location::Unknown, Platoon::Offense, true},
      {"special platoon, none", Mode::Platoon, Location::Unknown, Platoon::Special, false},
      {"collection", Mode::Location, Location::Collection, Platoon::Offense, true},
      {"roster", Mode::Location, Location::Roster, Platoon::Offense, false},
  };
  for (const Case& row : cases) {
    auto badge = Badge(row.mode, row.location, row.platoon);
    EXPECT_EQ(Lit(*badge), row.lit) << row.name << ": shown at once when it wakes";
  }

  // A card's badge follows the player it is bound to, at once.
  auto card = Badge(Mode::Location, Location::Roster);
  // Id 77 was not created, so the first bind leaves the badge dark. Id 2 is the QB from above, and
  // binding the same model again with that id lights it.
  auto model = std::make_shared<UserPlayerViewModel>(Location::Collection, true);
  model->id = 77;
  NewPlayerIndicatorViewBinding binding;
  binding.Bind(card, model);
  EXPECT_FALSE(Lit(*card)) << "not tracked";
  model->id = 2;
  binding.Bind(card, model);
  EXPECT_TRUE(Lit(*card)) << "tracked: lit by the refresh";
  // The badge was set up for the roster, where nobody is tracked. It could light only because
  // binding switched it to following a single player.
  EXPECT_EQ(card->_trackingMode, Mode::Player);
}

// The player stays in the tracker, paired with a card whose position is Unknown and not with null.
// Unknown belongs to none of the three platoons, so those badges stay dark, while the location
// badge does not need the position.
TEST_F(NewPlayerTest, ACardTheContentLacksIsTrackedAtAnUnknownPosition) {
  Create(Owned(1, 123456));
  ASSERT_EQ(manager->trackedPlayers().size(), 1u);
  EXPECT_EQ(manager->trackedPlayers()[0].second->position, Player::Position::Unknown);
  for (Platoon platoon : {Platoon::Offense, Platoon::Defense, Platoon::Special}) {
    EXPECT_FALSE(Lit(*Badge(Mode::Platoon, Location::Unknown, platoon)));
  }
  EXPECT_TRUE(Lit(*Badge(Mode::Location, Location::Unassigned)));
}

// Adds nothing. It exists to show that an unload is recognised by class hierarchy, not by one
// exact type.
class DerivedStatusDialog : public PlayerStatusDialogViewController {};

TEST_F(NewPlayerTest, MarksWaitForAPlayerListOrStatusDialogToUnloadAndApplyAtTheEndOfThatFrame) {
  Create(Owned(1, 901));
  Create(Owned(2, 900));
  auto watcher = Badge(Mode::Location, Location::Unassigned);
  // An auto-marking badge marks the players it covers when it goes away. On Offense that is the
  // QB, id 1; the DT, id 2, is left alone.
  auto marking = Badge(Mode::Platoon, Location::Unknown, Platoon::Offense, /*autoMark=*/true);
  Engine::GameObject* markingObject = marking->GetGameObject();
  std::shared_ptr<Engine::GameObject> held;
  // Takes the badge's object out of the fixture's list, because the test destroys it itself and
  // the destructor would otherwise destroy it again. The extra pointer keeps the object in memory
  // for the rest of the test.
  std::erase_if(objects, [&](const std::shared_ptr<Engine::GameObject>& object) {
    if (object.get() != markingObject) return false;
    held = object;
    return true;
  });
  Engine::DestroyImmediate(markingObject);
  engine.RunFrames(1);
  EXPECT_TRUE(manager->pendingMarkAsSeen());
  EXPECT_EQ(TrackedIds(), (std::vector<std::int64_t>{1, 2})) << "a mark alone changes nothing";

  // The plain base class is neither a player list nor a status dialog, so even two frames after
  // its unload the mark is still waiting.
  Unload<Orvex::Presentation::UIViewController>();
  engine.RunFrames(2);
  EXPECT_TRUE(manager->pendingMarkAsSeen()) << "another screen's unload leaves it pending";
  EXPECT_EQ(TrackedIds().size(), 2u);

  struct Case {
    const char* name;
    std::function<void()> unload;
  };
  const Case cases[] = {
      {"player list", [this] { Unload<PlayerListViewController>(); }},
      {"status dialog", [this] { Unload<PlayerStatusDialogViewController>(); }},
      {"a status dialog's subclass", [this] { Unload<DerivedStatusDialog>(); }},
  };
  // The first pass also applies the mark the badge left behind, so id 1 leaves together with id
  // 10. Id 10 has to be created anew each time, because the pass before removed it.
  for (const Case& row : cases) {
    Create(Owned(10, 901));
    manager->MarkAsSeen(Owned(10, 901));
    row.unload();
    // Read between the unload and the end of the frame: the message alone must not remove the
    // player yet. The frame run further down does.
    const auto before = TrackedIds();
    EXPECT_NE(std::find(before.begin(), before.end(), 10), before.end()) << row.name << ": not before the frame ends";
    engine.RunFrames(1);
    EXPECT_FALSE(manager->pendingMarkAsSeen()) << row.name;
    const auto ids = TrackedIds();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 10), ids.end()) << row.name;
  }
  EXPECT_EQ(TrackedIds(), std::vector<std::int64_t>{2}) << "the offense badge's QB was marked with the first close";
  EXPECT_TRUE(Lit(*watcher)) << "the DT is still new";
}

// ---- Unassigned-player overlay -----------------------------------------------------------------

struct Calls {
  // One log shared by the fakes, so a test can check the order of calls between them and also that
  // a call did not happen.
  std::vector<std::string> lines;
};

// Answers at once with a completed task and the list given at construction. The location is logged
// as its enum number, which is where the 4 in the expected lines comes from.
class ByLocation final : public IUserPlayerGetAllByLocationAction {
 public:
  explicit ByLocation(Calls& calls, UserPlayerList players) : _calls(calls), _players(std::move(players)) {}
  Engine::Task<bool> ValidateAsync(UserPlayer::Location) override { return Engine::CompletedTask(true); }
  Engine::Task<UserPlayerList> ProcessAsync(UserPlayer::Location location) override {
    _calls.lines.push_back("by location " + std::to_string(static_cast<int>(location)));
    return Engine::Task<UserPlayerList>::FromResult(_players);
  }
  Calls& _calls;
  UserPlayerList _players;
};

// Logs its start and then hands out an unfinished task. The test decides through source when it
// ends, and whether with a result or an exception.
template <class TInterface, class TOutput>
class Pending final : public TInterface {
 public:
  Pending(Calls& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
  Engine::Task<TOutput> ProcessAsync() override {
    _calls.lines.push_back(_name);
    return source.Task();
  }
  Calls& _calls;
  std::string _name;
  Engine::TaskCompletionSource<TOutput> source;
};

// Keeps the references it was given, so a test can inspect what the overlay built. The returned
// model carries just the id. MapMany returns an empty list and logs nothing, so the expectations
// rest on MapSingle.
class RecordingMapper final : public Orvex::Content::IUserEntityReferenceViewModelMapper {
 public:
  explicit RecordingMapper(Calls& calls) : _calls(calls) {}
  Orvex::Content::UserEntityReferenceViewModelPtr MapSingle(const Orvex::Content::UserEntityReferencePtr& reference) override {
    _calls.lines.push_back("map " + std::to_string(reference->id));
    references.push_back(reference);
    auto model = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
    model->id = reference->id;
    return model;
  }
  Orvex::Content::UserEntityReferenceViewModelList MapMany(const Orvex::Content::UserEntityReferenceList&) override { return {}; }
  Calls& _calls;
  std::vector<Orvex::Content::UserEntityReferencePtr> references;
};

struct Overlay {
  explicit Overlay(UserPlayerList unassigned)
      : byLocation(std::make_shared<ByLocation>(calls, std::move(unassigned))),
        players(std::make_shared<Pending<IPlayerGetAllAction, PlayerList>>(calls, "players")),
        prices(std::make_shared<Pending<Orvex::Content::IBaseQuickSellPriceGetAllAction, Orvex::Content::BaseQuickSellPriceList>>(calls, "prices")),
        owned(std::make_shared<Pending<IUserPlayerGetAllWithContentAction, UserPlayerWithContentList>>(calls, "owned")),
        mapper(std::make_shared<RecordingMapper>(calls)) {
    // Constructor is an ordinary method that supplies the dependencies after creation, so it has
    // to run before ShouldShow.
    definition->Constructor(byLocation, players, prices, owned, mapper);
  }
  // Must stay above the fakes: members are initialised in declaration order and the fakes keep a
  // reference to it. For the same reason an Overlay is not to be copied, since the copy's fakes
  // would write to the first one's log.
  Calls calls;
  std::shared_ptr<ByLocation> byLocation;
  std::shared_ptr<Pending<IPlayerGetAllAction, PlayerList>> players;
  std::shared_ptr<Pending<Orvex::Content::IBaseQuickSellPriceGetAllAction, Orvex::Content::BaseQuickSellPriceList>> prices;
  std::shared_ptr<Pending<IUserPlayerGetAllWithContentAction, UserPlayerWithContentList>> owned;
  std::shared_ptr<RecordingMapper> mapper;
  std::shared_ptr<UnassignedPlayerOverlayDefinition> definition = std::make_shared<UnassignedPlayerOverlayDefinition>();
};

// With no unassigned player the answer is complete as soon as ShouldShow returns, and none of the
// three further reads has been started.
TEST(UnassignedOverlayTest, NoUnassignedCardAnswersFalseWithoutAnyOtherCall) {
  Overlay overlay({});
  auto answer = overlay.definition->ShouldShow();
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_FALSE(answer.Result());
  EXPECT_EQ(overlay.calls.lines, std::vector<std::string>{"by location 4"});
}

TEST(UnassignedOverlayTest, UnassignedCardsAreReadTogetherThenHandedOnAsEntities) {
  // The last argument is the behaviour id. Player 11 has 0 and must end up without a behaviour,
  // player 12 has 6 and must end up with one.
  Overlay overlay({Owned(11, 501, Location::Unassigned, 0), Owned(12, 502, Location::Unassigned, 6)});
  auto answer = overlay.definition->ShouldShow();
  EXPECT_EQ(overlay.calls.lines, (std::vector<std::string>{"by location 4", "players", "prices", "owned"}))
      << "the three reads start together";
  // Finished in another order than they were started, with one held back, so the answer cannot
  // depend on a particular read coming last.
  overlay.prices->source.TrySetResult(Orvex::Content::BaseQuickSellPriceList{});
  overlay.players->source.TrySetResult(PlayerList{});
  EXPECT_FALSE(answer.IsCompleted()) << "waits for all three";
  overlay.owned->source.TrySetResult(UserPlayerWithContentList{});
  // No engine harness runs in this test, so the rest of ShouldShow has to run inside the final
  // TrySetResult, without waiting for a frame.
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_TRUE(answer.Result());

  ASSERT_EQ(overlay.mapper->references.size(), 2u);
  const auto& first = *overlay.mapper->references[0];
  EXPECT_EQ(first.id, 11);
  // The entity carries the card's base id, 501, while the owned player's id, 11, sits on the
  // reference around it. Swapping the two would point at another card.
  EXPECT_EQ(*first.entity, (Orvex::Content::EntityReference{501, "", 3, nullptr}));
  EXPECT_EQ(first.behaviour, nullptr) << "behaviour 0: none";
  const auto& second = *overlay.mapper->references[1];
  ASSERT_NE(second.behaviour, nullptr);
  EXPECT_EQ(second.behaviour->id, 6);
  EXPECT_EQ(second.behaviour->name, "");
  ASSERT_NE(second.behaviour->properties, nullptr);
  EXPECT_TRUE(second.behaviour->properties->empty());

  // The mapped models are handed on under the key "entities", in the order the players were read:
  // 11, then 12.
  const auto entities =
      overlay.definition->parameters->At("entities").As<std::shared_ptr<std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>>>();
  ASSERT_EQ(entities->size(), 2u);
  EXPECT_EQ((*entities)[1]->id, 12);
}

TEST(UnassignedOverlayTest, AFailedReadFailsTheAnswer) {
  Overlay overlay({Owned(11, 501)});
  auto answer = overlay.definition->ShouldShow();
  // The prices and owned reads are still pending here, so one failure ends the answer without
  // waiting for the others. Asking for the result then rethrows the original exception.
  overlay.players->source.TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_THROW(answer.Result(), std::runtime_error);
}

}  // namespace
}  // namespace VNT::Players
