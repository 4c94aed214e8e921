/*
 * Runs the pack opening flow end to end: the presenter and view work against a scripted server,
 * while fakes supply the owned cards and recorders note routes, toasts and step messages. Load
 * awaits the presenter, whose results reach the recorders over the default message bus, and
 * Request publishes state changes on that same bus. Arrange rebuilds this whole set, so table
 * tests call it at the start of each case and no record or opened pack leaks into the next. The
 * last test turns this round: a recording presenter sits behind the view controller, to check what
 * the controller passes on and when it stops.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/base/Console.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/packs/experience/presentation/PackExperienceScreen.h"
#include "game/packs/experience/tests/PackExperienceFakes.h"
#include "game/packs/experience/tests/PackRouteRecording.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {
namespace {

using namespace Orvex::Content;
using namespace Orvex::Content::Testing;
using Lines = std::vector<std::string>;
using State = PackExperienceState;
using Testing::CardMapper;
using Testing::Owned;
using Testing::OwnedPlayers;
using Testing::ReferenceMapper;

// What the steps hear: each update and each delivery of the drawn entities.
class StepsLine final : public Orvex::Core::ISubscriber<PackExperienceStateUpdateMessage>,
                        public Orvex::Core::ISubscriber<PackExperienceEntitiesReceivedMessage> {
 public:
  // Updates and the nested request share one list, so their relative order can be asserted as well
  // as their content.
  Lines heard;
  std::vector<PackExperienceEntitiesReceivedMessage> received;
  // The assign step asks for AssignWillAppear when it is told RevealCompleted.
  std::shared_ptr<Orvex::Core::IMessageBus> bus;
  // Publishing from inside the handler nests one delivery in another. The "assign asked" line is
  // added only after Publish returns, so an "update 3" recorded before it proves that the request
  // was handled synchronously.
  void OnMessage(const PackExperienceStateUpdateMessage& message) override {
    heard.push_back("update " + std::to_string(static_cast<int>(message.state)));
    // With bus left null the announcement is only recorded, and the state stays where the test put
    // it.
    if (message.state == State::RevealCompleted && bus) {
      PackExperienceStateChangeMessage request;
      request.requestedState = State::AssignWillAppear;
      bus->Publish(request);
      heard.push_back("assign asked to appear");
    }
  }
  void OnMessage(const PackExperienceEntitiesReceivedMessage& message) override { received.push_back(message); }
};

// Only the number of toasts matters here; their content is not examined.
class Toasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  int count = 0;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage&) override { ++count; }
};

// Replaces the animated show and hide with a flag that a test can read at once. Both ignore their
// bool argument.
class Spinner final : public Orvex::UI::UIActivityIndicator {
 public:
  bool shown = false;

 protected:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }
};

// Null entries become 0 instead of being dropped, so the result keeps the length and positions of
// the input. This is how the ticket, which has no player, shows up in an expected list.
std::vector<std::int64_t> PlayerIds(const std::vector<Players::UserPlayerViewModelPtr>& players) {
  std::vector<std::int64_t> ids;
  for (const auto& player : players) ids.push_back(player ? player->id : 0);
  return ids;
}

std::vector<std::int64_t> EntityIds(const std::vector<UserEntityReferenceViewModelPtr>& entities) {
  std::vector<std::int64_t> ids;
  for (const auto& entity : entities) ids.push_back(entity ? entity->id : 0);
  return ids;
}

// The experience at the stand-in: the coach owns pack 9001 (content 80), which grants the cards 3004
// (rated 77 here) and 3005 (rated 90) and a ticket, in that order (ids 100, 101, 102), and pack 9002
// (content 81), which grants coins only.
class PackExperienceTest : public InventoryServerTest {
 protected:
  // The base fixture goes first because Arrange already uses its cache and server.
  void SetUp() override {
    InventoryServerTest::SetUp();
    Arrange();
  }
  // Reverse order of SetUp: the presenter is unbound and the objects are destroyed before the base
  // fixture is torn down.
  void TearDown() override {
    Dispose();
    InventoryServerTest::TearDown();
  }

  // A fresh presenter over a fresh view, the coach's packs and the server's answers as at the start.
  void Arrange() {
    Dispose();
    cache->DeleteAll();
    server.ClearScripts();
    server.ClearRecord();
    // Restores both packs, since opening one removes it from the inventory. With nextId at 100,
    // the three grants of pack 9001 receive the ids 100, 101 and 102.
    server.SetInventory("coach", R"({"nextId": 100, "packs": [{"id": 9001, "baseId": 80, "type": 1}, {"id": 9002, "baseId": 81, "type": 1}]})");
    players = std::make_shared<OwnedPlayers>();
    // The ratings decide the expected order: 3005 at 90 comes before 3004 at 77, although the pack
    // grants 3004 first. Card 3001 is owned but granted by neither pack, which lets a failure case
    // leave only an unrelated card.
    players->answer = {Owned(500, 3004, 77), Owned(501, 3005, 90), Owned(502, 3001, 62)};
    mapper = std::make_shared<CardMapper>();
    references = std::make_shared<ReferenceMapper>();
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = 35;
    franchise->SetCurrent(current);
    presenter = std::make_shared<PackExperiencePresenter>(Orvex::Core::MessageBus::Default(), Get<IUserPackOpenAction>(), players,
                                                          mapper, references, franchise, nullptr);
    router = std::make_shared<Testing::RecordingRouter>();
    steps = std::make_shared<StepsLine>();
    toasts = std::make_shared<Toasts>();
    auto bus = Orvex::Core::MessageBus::Default();
    bus->Subscribe(router);
    bus->Subscribe(steps);
    bus->Subscribe(toasts);
    MakeView();
    presenter->Bind(view);
    // Set after MakeView, which creates the screen. The key is the name that appears in the
    // expected "remove" routes.
    router->screens = {{"IPackExperienceView", screen}};
    // Comes last so that anything logged while arranging is not counted among the errors of the
    // case.
    capture.Clear();
  }
  // The null checks cover the first Arrange, when nothing has been built yet. Resetting both
  // object pointers keeps a second call from destroying them again.
  void Dispose() {
    if (presenter) presenter->Unbind();
    if (object) Engine::DestroyImmediate(object.get());
    if (screenObject) Engine::DestroyImmediate(screenObject.get());
    object = screenObject = nullptr;
  }

  // The object stays inactive until each part is wired. Activating it wakes the view, which shows
  // its spinner at that moment, so the indicator has to be assigned before then.
  void MakeView() {
    object = Engine::GameObject::Create("PackExperience");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto child = [this](const char* name) {
      auto part = Engine::GameObject::Create(name, object.get());
      Engine::RectTransform::GetOrAdd(*part);
      return part;
    };
    view = object->AddComponent<PackExperienceView>();
    view->_activityIndicator = child("Spinner")->AddComponent<Spinner>();
    view->skipButton = child("Skip")->AddComponent<Orvex::UI::UIButton>();
    view->_revealViewControllerCanvasGroup = child("Reveal")->AddComponent<Engine::CanvasGroup>();
    view->_assignViewControllerCanvasGroup = child("Assign")->AddComponent<Engine::CanvasGroup>();
    view->_animationSequencer = std::make_shared<Engine::Testing::SequenceControllerStub>();
    object->SetActive(true);
    screenObject = Engine::GameObject::Create("Screen");
    screen = screenObject->AddComponent<Testing::ViewScreen>();
    screen->shown = view;
  }

  // Returns once the load has been awaited, so tests can check its results straight away.
  void Load(UserEntityReferencePtr reference) { Await(presenter->LoadDataAsync(std::move(reference))); }
  // Goes through the bus, as the assign step in StepsLine does, instead of calling the presenter
  // directly.
  void Request(State state) {
    PackExperienceStateChangeMessage request;
    request.requestedState = state;
    Orvex::Core::MessageBus::Default()->Publish(request);
  }
  bool SkipShown() const { return view->skipButton->GetGameObject()->ActiveSelf(); }
  // Both conditions must hold, so a group that is opaque but not interactable, or only partly
  // faded in, does not count as enabled.
  static bool Enabled(const std::shared_ptr<Engine::CanvasGroup>& group) { return group->alpha() == 1.0f && group->interactable(); }
  // Keeps the error lines tagged "[UI]" and drops all text up to and including the first " - ".
  // The expected messages contain that separator themselves, as in "PackExperiencePresenter -
  // Contains no valid UserPlayerViewModel", so cutting at a later one would lose the presenter's
  // name.
  std::vector<std::string> UiErrors() const {
    std::vector<std::string> lines;
    for (const auto& text : capture.Texts(Engine::LogType::Error))
      if (text.find("[UI]") != std::string::npos) lines.push_back(text.substr(text.find(" - ") + 3));
    return lines;
  }

  Engine::ConsoleCapture capture;
  std::shared_ptr<OwnedPlayers> players;
  std::shared_ptr<CardMapper> mapper;
  std::shared_ptr<ReferenceMapper> references;
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<PackExperiencePresenter> presenter;
  std::shared_ptr<Testing::RecordingRouter> router;
  std::shared_ptr<StepsLine> steps;
  std::shared_ptr<Toasts> toasts;
  std::shared_ptr<Engine::GameObject> object, screenObject;
  std::shared_ptr<PackExperienceView> view;
  std::shared_ptr<Testing::ViewScreen> screen;
};

TEST_F(PackExperienceTest, AReferenceIsOpenedOrTakenAsItIsAndTheDrawnPlayersGoToTheStepsBestFirst) {
  struct Case {
    const char* name;
    UserEntityReferencePtr reference;
    // Separates a pack, which needs one request, from a reference that is used directly or
    // rejected, which needs none.
    std::size_t opens;                  // requests to open 9001
    std::optional<std::vector<std::int64_t>> players;  // none: nothing published
    std::vector<std::int64_t> entities;
    Lines routes;
  };
  // For the pack, the players arrive sorted by rating with 0 for the ticket, while the entities
  // keep the grant order 100, 101, 102. In the granted player case the id 501 is that of the owned
  // card 3005, yet 3004 is expected: the card is matched by the reference's content id, not by its
  // own id. Type 16 is neither opened nor shown, and closes the screen like a missing reference.
  const Case cases[] = {
      {"a pack", Reference(9001, 1, 80), 1, std::vector<std::int64_t>{3005, 3004, 0}, {100, 101, 102}, {}},
      {"a granted player", Reference(501, 3, 3004), 0, std::vector<std::int64_t>{3004}, {501}, {}},
      {"no reference", nullptr, 0, std::nullopt, {}, {"remove IPackExperienceView, animated"}},
      {"no entity", std::make_shared<UserEntityReference>(UserEntityReference{.id = 9001, .entity = nullptr, .behaviour = nullptr}), 0, std::nullopt, {},
       {"remove IPackExperienceView, animated"}},
      {"a collectible", Reference(9001, 16, 41), 0, std::nullopt, {}, {"remove IPackExperienceView, animated"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange();
    Load(c.reference);
    EXPECT_EQ(server.RequestsTo("api/v2/user/packs/9001/open").size(), c.opens);
    EXPECT_EQ(router->heard, c.routes);
    // Holds for the rejected references as well: closing the screen from here does not move the
    // state to Completed.
    EXPECT_EQ(presenter->currentState(), State::Loading);
    if (c.players) {
      // An ASSERT, because the next lines read element 0. A failure here leaves the whole test, so
      // the remaining cases do not run.
      ASSERT_EQ(steps->received.size(), 1u);
      EXPECT_EQ(PlayerIds(steps->received[0].players), *c.players);
      EXPECT_EQ(EntityIds(steps->received[0].entities), c.entities) << "the server's order";
      EXPECT_EQ(mapper->positions, 1u) << "mapped with the owned cards by position";
    } else {
      EXPECT_TRUE(steps->received.empty());
    }
    EXPECT_TRUE(steps->heard.empty()) << "loading announces no state";
  }
}

TEST_F(PackExperienceTest, TheStatesMoveForwardOnlyAndTheViewFollows) {
  // Switches on the assign step's reply to RevealCompleted, which the skip below depends on to
  // reach AssignWillAppear in one call.
  steps->bus = Orvex::Core::MessageBus::Default();
  EXPECT_TRUE(static_cast<Spinner*>(view->_activityIndicator.get())->shown) << "the spinner shows when the view wakes";
  EXPECT_FALSE(Enabled(view->_revealViewControllerCanvasGroup));
  EXPECT_FALSE(Enabled(view->_assignViewControllerCanvasGroup));
  Load(Reference(9001, 1, 80));

  presenter->SkipState();
  EXPECT_EQ(presenter->currentState(), State::Loading) << "nothing to skip while loading";

  Request(State::RevealStarted);
  EXPECT_EQ(steps->heard, Lines{"update 1"});
  EXPECT_TRUE(SkipShown());
  EXPECT_TRUE(Enabled(view->_revealViewControllerCanvasGroup));
  EXPECT_FALSE(Enabled(view->_assignViewControllerCanvasGroup));
  EXPECT_TRUE(view->sequence()) << "the appear sequence plays";
  // The spinner is not hidden within the request itself, so frames have to pass before the flag
  // can be checked.
  engine.RunFrames(2);
  EXPECT_FALSE(static_cast<Spinner*>(view->_activityIndicator.get())->shown) << "hidden at the end of the frame";

  // One skip covers two states: it moves 1 to 2, and the assign step's nested request then moves 2
  // to 3 before SkipState returns.
  presenter->SkipState();
  EXPECT_EQ(steps->heard, (Lines{"update 1", "update 2", "update 3", "assign asked to appear"}))
      << "the assign step's request is handled inside the announcement of RevealCompleted";
  EXPECT_EQ(presenter->currentState(), State::AssignWillAppear);
  EXPECT_TRUE(SkipShown());
  EXPECT_TRUE(Enabled(view->_assignViewControllerCanvasGroup));
  EXPECT_FALSE(view->sequence()) << "any other state ends the appear sequence";

  presenter->SkipState();
  EXPECT_EQ(presenter->currentState(), State::AssignDidAppear);
  EXPECT_FALSE(SkipShown());
  presenter->SkipState();
  EXPECT_EQ(presenter->currentState(), State::AssignDidAppear) << "a third skip does nothing";

  Request(State::RevealStarted);
  EXPECT_EQ(presenter->currentState(), State::AssignDidAppear) << "a late request is ignored";
  // Four updates, 1 to 4, plus the "assign asked to appear" line make five; neither the third skip
  // nor the late request added one.
  EXPECT_EQ(steps->heard.size(), 5u);
  EXPECT_TRUE(router->heard.empty());

  // Completing closes the screen through the router, the first route recorded in this test.
  Request(State::Completed);
  EXPECT_EQ(presenter->currentState(), State::Completed);
  EXPECT_EQ(router->heard, Lines{"remove IPackExperienceView, animated"});
  EXPECT_EQ(steps->heard.size(), 5u) << "Completed is never announced";
  EXPECT_FALSE(SkipShown());
}

TEST_F(PackExperienceTest, ARequestMayJumpAheadAndSkipShowsOnlyWhereItSkips) {
  struct Case {
    State state;
    bool skip, reveal, assign;
  };
  // Each state is requested straight from Loading. The reveal group is on in each row, so showing
  // the assign group does not turn it off; the assign group joins from AssignWillAppear onwards.
  // Skip is offered in just the two states that SkipState can leave.
  const Case cases[] = {{State::RevealStarted, true, true, false},   {State::RevealCompleted, false, true, false},
                        {State::AssignWillAppear, true, true, true}, {State::AssignDidAppear, false, true, true},
                        {State::Completed, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The new StepsLine has no bus, so RevealCompleted stays the current state here instead of
    // passing on to AssignWillAppear.
    Arrange();
    Request(c.state);
    EXPECT_EQ(presenter->currentState(), c.state);
    EXPECT_EQ(SkipShown(), c.skip);
    EXPECT_EQ(Enabled(view->_revealViewControllerCanvasGroup), c.reveal);
    EXPECT_EQ(Enabled(view->_assignViewControllerCanvasGroup), c.assign);
  }
}

// Whatever the cause, the steps receive nothing and the router is told to remove the screen. Toast
// count and log lines tell the causes apart.
TEST_F(PackExperienceTest, FailuresCloseTheScreenWithTheirLogLines) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    UserEntityReferencePtr reference;
    int toasts;
    Lines errors;
    Lines routes;
  };
  const std::string noPlayer = "PackExperiencePresenter - Contains no valid UserPlayerViewModel";
  // A refused open is the only case with a toast, and it has two errors and two removals: the
  // failed open is reported first, then the empty result is handled like a pack without players. A
  // failed load of owned players closes the screen without a "[UI]" error. One unmappable grant,
  // the ticket with id 102, is enough to hold back the two cards as well.
  const Case cases[] = {
      {"the server refuses the open",
       [this] {
         server.ClearScripts();
         server.Script("PUT", "api/v2/user/packs/9001/open", VNT::Tools::ScriptedAnswer{.status = 400, .body = R"({"code":"pack-opened"})"});
       },
       Reference(9001, 1, 80), 1, {"PackExperiencePresenter - Failed to open UserPack with entityId: 9001", noPlayer},
       {"remove IPackExperienceView, animated", "remove IPackExperienceView, animated"}},
      {"a coins-only pack", [] {}, Reference(9002, 1, 81), 0, {noPlayer}, {"remove IPackExperienceView, animated"}},
      {"the owned players fail to load", [this] { players->fail = true; }, Reference(9001, 1, 80), 0, {},
       {"remove IPackExperienceView, animated"}},
      {"no drawn card is owned", [this] { players->answer = {Owned(502, 3001, 62)}; }, Reference(9001, 1, 80), 0,
       {noPlayer}, {"remove IPackExperienceView, animated"}},
      {"a grant cannot be mapped", [this] { references->unmappable = 102; }, Reference(9001, 1, 80), 0,
       {"PackExperiencePresenter - A UserEntityReferenceViewModel is null"}, {"remove IPackExperienceView, animated"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange();
    // Must follow Arrange, which replaces the fakes and clears the server's scripts. The lambdas
    // capture this and read the members when called, so they change the new fakes and not those of
    // the previous case.
    c.arrange();
    Load(c.reference);
    EXPECT_EQ(toasts->count, c.toasts);
    EXPECT_EQ(UiErrors(), c.errors);
    EXPECT_EQ(router->heard, c.routes);
    EXPECT_TRUE(steps->received.empty());
  }
}

TEST_F(PackExperienceTest, AnOpenedPackStaysOpenedWhenTheScreenClosesEarly) {
  // Read before the load, because opening 9002 takes it out of the list. The pack grants no card,
  // so the screen closes at once, yet the pack must not come back.
  const auto before = IdsIn("packs");
  Load(Reference(9002, 1, 81));
  EXPECT_EQ(server.RequestsTo("api/v2/user/packs/9002/open").size(), 1u);
  EXPECT_EQ(router->heard, Lines{"remove IPackExperienceView, animated"});
  EXPECT_EQ(before, (std::vector<std::int64_t>{9001, 9002}));
  EXPECT_EQ(IdsIn("packs"), std::vector<std::int64_t>{9001}) << "the server opened and credited it";
}

}  // namespace
}  // namespace VNT::Packs

namespace VNT::Packs {
namespace {

// The screen hands the context's reference to its presenter and the skip button's clicks to SkipState.
class RecordingExperiencePresenter final : public IPackExperiencePresenter {
 public:
  // One list for all calls, so the test can check their order too; a null reference would be
  // recorded as "load 0".
  std::vector<std::string> calls;
  void Bind(std::shared_ptr<IPackExperienceView>) override { calls.push_back("bind"); }
  void Unbind() override { calls.push_back("unbind"); }
  Engine::Task<void> LoadDataAsync(Orvex::Content::UserEntityReferencePtr reference) override {
    calls.push_back("load " + std::to_string(reference ? reference->id : 0));
    // Already completed, so the caller has nothing to wait for.
    return Engine::CompletedTask();
  }
  void SkipState() override { calls.push_back("skip"); }
};

TEST(PackExperienceScreen, LoadsTheContextsReferenceAndSkipsWhileItsListenersAreAdded) {
  Engine::Testing::EngineHarness engine;
  auto presenter = std::make_shared<RecordingExperiencePresenter>();
  // Registered before the object is activated, so the controller can find this presenter when it
  // wakes. The container is a process-wide instance, which is why the test clears it at the end.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IPackExperiencePresenter>(presenter);
  auto object = Engine::GameObject::Create("PackExperience");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<PackExperienceView>();
  auto skip = Engine::GameObject::Create("Skip", object.get());
  Engine::RectTransform::GetOrAdd(*skip);
  view->skipButton = skip->AddComponent<Orvex::UI::UIButton>();
  auto controller = object->AddComponent<PackExperienceViewController>();
  controller->view = view;
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("UserEntityReference", Orvex::Core::Value(Orvex::Content::Testing::Reference(9001, 1, 80)));
  // The context is in place before activation, so the reference is there when the controller
  // starts loading.
  controller->SetContext(context);
  object->SetActive(true);
  engine.RunFrames(1);
  // The frame run before this click gives the controller time to bind, load and add its listeners;
  // the expected order is bind, load, skip.
  view->skipButton->onClick.Raise();
  EXPECT_EQ(presenter->calls, (std::vector<std::string>{"bind", "load 9001", "skip"}));
  Engine::DestroyImmediate(object.get());
  // The local view pointer keeps the button reachable after the destroy, so it can still be
  // raised. If a listener had remained, "skip" would follow "unbind" as the last call.
  view->skipButton->onClick.Raise();
  EXPECT_EQ(presenter->calls.back(), "unbind") << "no skip once the listeners are removed";
  Orvex::Core::DependencyContainer::Instance().ClearAll();
}

}  // namespace
}  // namespace VNT::Packs
