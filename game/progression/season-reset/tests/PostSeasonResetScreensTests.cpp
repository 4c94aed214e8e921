// The screens after the season reset: the intro's sequences and button on a running engine, the
// information screen's claim against the stand-in (what is claimed, in which order the screen goes
// and the grants are presented, a failed claim, the empty claim) and the reset screen's balance and
// event-shop route.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/progression/season-reset/presentation/PostSeasonResetScreens.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

using Lines = std::vector<std::string>;
using Orvex::Core::Dictionary;
using Testing::Reward;

// A screen showing a view of interface I, to ask a removal's view test which screen it removes.
class ProbeScreen : public Orvex::Presentation::UIViewController {
 public:
  // What baseView hands out; Removes sets it after adding the component, because the probe view is
  // a component of the same object.
  std::shared_ptr<View> shown;
  std::shared_ptr<View> baseView() const override { return shown; }
};
// The overrides are empty because a view test is judged here by the view's type alone; nothing
// loads into a probe.
class IntroProbe : public Orvex::Presentation::UIViewController::View, public virtual IPostSeasonResetIntroView {
 public:
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};
class InformationProbe : public Orvex::Presentation::UIViewController::View, public virtual IPostSeasonResetInformationView {
 public:
  void DidLoadData(Orvex::Content::TierViewModelPtr, std::shared_ptr<Account::IFranchise>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};
class ResetProbe : public Orvex::Presentation::UIViewController::View, public virtual IPostSeasonResetView {
 public:
  void DidLoadData(Orvex::Economy::BalanceViewModelPtr) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Answers whether a removal's view test would pick a screen that shows a TProbe. The test is an
// opaque predicate, so it can't be read, just tried on a sample screen.
template <class TProbe>
bool Removes(const Orvex::Presentation::IRouter::ViewTest& isView) {
  auto object = Engine::GameObject::Create("Probe");
  auto screen = object->AddComponent<ProbeScreen>();
  screen->shown = object->AddComponent<TProbe>();
  // The answer is kept in a local so that the probe object can be destroyed before returning and
  // doesn't linger in the running engine.
  const bool removes = isView(*screen);
  Engine::DestroyImmediate(object.get());
  return removes;
}

// Every routing request played on a recording router, every reward request and balance change.
class Heard : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
              public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage>,
              public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage>,
              public Orvex::Presentation::IRouter {
 public:
  Lines lines;
  // One entry for each RouteToViewType call, in call order; a null entry is possible when the
  // route was given no parameters.
  std::vector<std::shared_ptr<Dictionary>> parameters;
  std::vector<Progression::RoutingRewardRequestMessage> rewards;
  std::vector<Orvex::Economy::BalanceChangedMessage> balances;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // The builder is a callable that may be empty, and calling an empty one would throw. A request
    // without a builder leaves no line.
    if (message.builder) message.builder(*this);
  }
  void OnMessage(const Progression::RoutingRewardRequestMessage& message) override {
    rewards.push_back(message);
    // Keeps a null list apart from an empty one: null gives "present none", an empty list "present
    // 0", three references "present 3".
    lines.push_back("present " + (message.entityReferences ? std::to_string(message.entityReferences->size()) : std::string("none")));
  }
  // Balance changes stay out of lines, so they don't disturb the order checked there.
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override { balances.push_back(message); }

  // Returns the router itself so that the builder's chain goes on. Its place in lines shows
  // whether the force came before or after the other steps.
  IRouter& Force() override {
    lines.push_back("force");
    return *this;
  }
  // Neither Route overload leaves a line; a navigation made through them would not show up in the
  // expectations.
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> routeParameters, Completion) override {
    lines.push_back("route " + type->ShortName());
    parameters.push_back(std::move(routeParameters));
    return *this;
  }
  // Names the screen by trying the view test on the three probes. A test for the intro's view
  // gives "remove intro, animated"; one that accepts none of them gives "remove ?".
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    std::string which = "?";
    // The three checks are independent, so a view test that accepted several probes would be named
    // after the last match.
    if (Removes<IntroProbe>(isView)) which = "intro";
    if (Removes<InformationProbe>(isView)) which = "information";
    if (Removes<ResetProbe>(isView)) which = "reset";
    lines.push_back("remove " + which + (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // An already completed task, so a caller that awaits it has nothing to wait for.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }

  // Takes the shared pointer alongside the object because the class can't produce one from itself.
  // The three casts pick one ISubscriber base each; without them the message type would be
  // ambiguous. They share ownership with self.
  void SubscribeTo(Orvex::Core::IMessageBus& bus, const std::shared_ptr<Heard>& self) {
    bus.Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>>(self));
    bus.Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage>>(self));
    bus.Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage>>(self));
  }
};

// A sequence of `seconds`, counted per generation.
class TimedSequences final : public Engine::Testing::SequenceControllerStub {
 public:
  // The length is in engine seconds, which the tests move forward with Advance.
  explicit TimedSequences(float seconds) : _seconds(seconds) {}
  Engine::Sequence GenerateSequence() override {
    // Counts requests for a sequence, not completed plays, so a test can tell "never started" from
    // "started and still running".
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    // A bare interval gives the sequence a duration without animating anything, so its end depends
    // on time alone.
    sequence.AppendInterval(_seconds);
    return sequence;
  }
  int generated = 0;

 private:
  float _seconds;
};

// Makes an object with a RectTransform, as UI components expect, under the parent if one is given.
// A child is destroyed along with its parent, so the tests clean up by destroying the screen.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Calls the click handler directly, without pointer input or hit testing. Whether a disabled
// button ignores the tap is therefore left to the button and the view, which the intro test relies
// on.
void Tap(Orvex::UI::UIButton& button) {
  Engine::PointerEventData tap;
  button.OnPointerClick(tap);
}

// ---- Intro ----------------------------------------------------------------------------------------

class IntroScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    // The same bus that heard subscribes to below, so what the presenter publishes arrives there.
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.Register<IPostSeasonResetIntroPresenter, PostSeasonResetIntroPresenter>(Orvex::Core::DependencyScope::PerResolve);
    heard->SubscribeTo(*bus, heard);

    screen = Ui("PostSeasonResetIntro");
    // Inactive while it is put together, so that the view wakes at SetActive(true) with its button
    // and three sequences already in place.
    screen->SetActive(false);
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::CanvasGroup>();
    view = screen->AddComponent<PostSeasonResetIntroView>();
    button = Ui("Continue", screen.get())->AddComponent<Orvex::UI::UIButton>();
    view->continueButton = button.get();
    view->_idleAnimation = idle;
    view->_appearAnimation = appear;
    view->_disappearAnimation = disappear;
    controller = screen->AddComponent<PostSeasonResetIntroViewController>();
    controller->view = view;
    screen->SetActive(true);
    // Gives the screen two frames to start up; the tests expect the idle sequence to be running
    // and the button to be off by then.
    engine.RunFrames(2);
  }
  void TearDown() override {
    // The pointer is null when a test has destroyed the screen itself, which avoids destroying it
    // twice.
    if (screen) Engine::DestroyImmediate(screen.get());
    // The container is global; clearing it keeps this fixture's bus from reaching the next test.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Declared first, so it is built before the members below and destroyed after them; the engine
  // outlives the pointers to its objects.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  // Ten seconds is far longer than the 1.7 seconds the tests advance, so the idle sequence can't
  // run out by itself during a test.
  std::shared_ptr<TimedSequences> idle = std::make_shared<TimedSequences>(10);
  std::shared_ptr<TimedSequences> appear = std::make_shared<TimedSequences>(1);
  std::shared_ptr<TimedSequences> disappear = std::make_shared<TimedSequences>(0.5f);
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<PostSeasonResetIntroView> view;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::shared_ptr<PostSeasonResetIntroViewController> controller;
};

TEST_F(IntroScreen, ContinueWaitsForTheFirstAppearanceAndATapLeavesThroughTheDisappearSequence) {
  EXPECT_TRUE(view->idleSequence().IsPlaying()) << "idle from the wake";
  EXPECT_FALSE(button->IsInteractable()) << "off once loaded";
  EXPECT_EQ(appear->generated, 0);

  Tap(*button);
  EXPECT_EQ(disappear->generated, 0) << "a tap before the appear sequence does nothing";

  controller->ViewDidAppear(true);
  EXPECT_EQ(appear->generated, 1);
  // Halfway through the one-second appear sequence.
  engine.Advance(0.5);
  EXPECT_FALSE(button->IsInteractable()) << "still appearing";
  // 1.1 seconds in total, just past the end of the appear sequence.
  engine.Advance(0.6);
  EXPECT_TRUE(button->IsInteractable()) << "the appear sequence completed";

  // A screen can appear again, for example when something on top of it closes; the button must
  // stay as it is and no second sequence may start.
  controller->ViewDidAppear(true);
  engine.RunFrames(2);
  EXPECT_EQ(appear->generated, 1) << "a later appearance plays nothing";

  Tap(*button);
  // The button goes off with the tap itself, before the half-second sequence has ended.
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(disappear->generated, 1);
  EXPECT_TRUE(heard->lines.empty()) << "the intro stays until its disappear sequence ends";
  engine.Advance(0.6);
  // The intro's removal comes without a force, unlike the information screen's.
  EXPECT_EQ(heard->lines, Lines{"remove intro, animated"});
}

TEST_F(IntroScreen, DestroyingTheViewEndsItsSequences) {
  controller->ViewDidAppear(true);
  ASSERT_TRUE(view->appearSequence().IsPlaying());
  // The handles are copied first, because the sequences have to be looked at after the view that
  // owns them is gone.
  auto idleSequence = view->idleSequence();
  auto appearSequence = view->appearSequence();
  Engine::DestroyImmediate(screen.get());
  // Tells TearDown that the screen is already destroyed.
  screen.reset();
  EXPECT_FALSE(idleSequence.IsActive());
  EXPECT_FALSE(appearSequence.IsActive());
}

// ---- Information and reset, at the stand-in ---------------------------------------------------------

class InformationView : public IPostSeasonResetInformationView {
 public:
  Lines heard;
  void DidLoadData(Orvex::Content::TierViewModelPtr tier, std::shared_ptr<Account::IFranchise> franchise) override {
    // A missing tier, franchise or current franchise is written as -1 instead of being
    // dereferenced, so a wrong load fails the comparison and doesn't crash.
    heard.push_back("tier " + std::to_string(tier ? tier->level : -1) + ", franchise " +
                    std::to_string(franchise && franchise->current() ? franchise->current()->id : -1));
  }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("failed"); }
};

class ResetView : public IPostSeasonResetView {
 public:
  // Successful loads are the only ones kept; for a case without the balance the list simply stays
  // empty.
  std::vector<Orvex::Economy::BalanceViewModelPtr> loaded;
  void DidLoadData(Orvex::Economy::BalanceViewModelPtr balance) override { loaded.push_back(std::move(balance)); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

class PostSeasonReset : public Testing::SeasonResetServerTest {
 protected:
  void SetUp() override {
    // The base goes first, since the lines below use the catalogue and the container it prepares.
    SeasonResetServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
    // 77 here and level 3 below are arbitrary markers that come back in the view's line "tier 3,
    // franchise 77".
    franchise->current()->id = 77;
    auto current = std::make_shared<Orvex::Content::TierViewModel>();
    current->level = 3;
    tier->SetCurrent(current);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(std::make_shared<Orvex::Economy::CurrencyViewModelCollection>());
    container.Register<Orvex::Economy::IBalanceViewModelMapper, Orvex::Economy::BalanceViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    // These tests listen on the default bus, whereas the intro's fixture registers a bus of its
    // own.
    heard->SubscribeTo(*Orvex::Core::MessageBus::Default(), heard);
    RecordSteps({2, 15});
    // The stand-in's catalogue: 61 season reset, 10 tier, 12 neither, 62 both.
    rewards->Add(61, Reward(61, Testing::SeasonReset("TierPoints"), 1000));
    rewards->Add(10, Reward(10, {"Objective:Tier", "TierLevel:4"}, 1));
    rewards->Add(12, Reward(12, {"Friend:Invite"}, 0));
    // Matches both the season reset and the tier selection, which is what puts a duplicate in the
    // claim list.
    rewards->Add(62, Reward(62, {"Season:Reset", "Type:RosterOVR", "Objective:Tier"}, 7000));
  }
  // The argument is pasted in as raw JSON, so it must be a complete array. It becomes the waiting
  // rewards of the account "coach".
  void Waiting(const std::string& rewardsJson) { server.SetInventory("coach", R"({"rewards": )" + rewardsJson + "}"); }
  // The claim requests so far, in the order sent. No entries means that no request went out; a
  // body that isn't JSON throws and fails the test.
  std::vector<nlohmann::json> ClaimBodies() {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : server.RequestsTo("api/v2/user/rewards/claim")) bodies.push_back(nlohmann::json::parse(request.body));
    return bodies;
  }
  // Taps the information screen's button once and waits for the claim it starts.
  void Claim(const std::shared_ptr<PostSeasonResetInformationPresenter>& presenter) {
    Run(presenter->ClaimAsync());
    // The tap's task and the claim are separate tasks; waiting for both means the assertions see
    // the requests and messages the claim produces.
    Run(presenter->runningClaim());
  }

  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

// "id" names the waiting entry and "rewardId" the catalogue reward. Claims use the former: 901 is
// a season reset, 902 a tier, 903 neither and 904 both.
constexpr const char* kFourWaiting =
    R"([{"id": 901, "rewardId": 61}, {"id": 902, "rewardId": 10}, {"id": 903, "rewardId": 12}, {"id": 904, "rewardId": 62}])";

TEST_F(PostSeasonReset, TheInformationScreenClaimsTheSeasonResetAndTierRewardsThenLeavesAndPresentsTheGrants) {
  Waiting(kFourWaiting);
  // The cast reaches ClaimAsync and runningClaim, which the tests call on the concrete presenter.
  auto presenter = std::dynamic_pointer_cast<PostSeasonResetInformationPresenter>(Get<IPostSeasonResetInformationPresenter>());
  ASSERT_NE(presenter, nullptr);
  auto view = std::make_shared<InformationView>();
  presenter->Bind(view);
  presenter->LoadData();
  EXPECT_EQ(view->heard, Lines{"tier 3, franchise 77"});

  auto userRewards = Run(Get<Orvex::Content::IUserRewardGetAllAction>()->ProcessAsync());
  // The season reset pass finds 901 (reward 61) and 904 (reward 62), the tier pass 902 (reward 10)
  // and 904 again; 903 matches neither.
  EXPECT_EQ(PostSeasonResetInformationPresenter::ClaimIds(userRewards, *rewards), (std::vector<std::int64_t>{901, 904, 902, 904}))
      << "season reset first, then tier; the reward with both tags twice; the other reward not at all";

  Claim(presenter);
  // One request carries the whole claim. The list 901, 904, 902, 904 has become 901, 902, 904 by
  // the time it is sent, so the duplicate is not claimed twice.
  EXPECT_EQ(ClaimBodies(), std::vector<nlohmann::json>{nlohmann::json::array({901, 902, 904})}) << "each waiting one once, in waiting order";
  EXPECT_EQ(heard->lines, (Lines{"force", "remove information, animated", "present 3"}))
      << "the screen's forced removal first, then the coin stack and the two tickets";
  // Read from the inventory after the claim: the entry that wasn't asked for is still waiting.
  EXPECT_EQ(IdsIn("rewards"), std::vector<std::int64_t>{903});
  presenter->Unbind();
}

TEST_F(PostSeasonReset, AFailedClaimLeavesTheScreenOpenForAnotherTap) {
  Waiting(kFourWaiting);
  // No view is bound and nothing is loaded beforehand; the claim works without either.
  auto presenter = std::dynamic_pointer_cast<PostSeasonResetInformationPresenter>(Get<IPostSeasonResetInformationPresenter>());
  server.Script("POST", "api/v2/user/rewards/claim", {.status = 500, .times = 1});
  Claim(presenter);
  EXPECT_EQ(ClaimBodies().size(), 1u);
  EXPECT_TRUE(heard->lines.empty()) << "no removal and nothing presented";

  // The same presenter claims again, which shows that a failure doesn't leave it stuck in a
  // running claim.
  Claim(presenter);
  // The count includes the failed request, so the second tap added exactly one.
  EXPECT_EQ(ClaimBodies().size(), 2u);
  // The lines appear once, all of them from the second claim.
  EXPECT_EQ(heard->lines, (Lines{"force", "remove information, animated", "present 3"}));
}

TEST_F(PostSeasonReset, WithNothingToClaimTheRouterGetsAnEmptyListNotNone) {
  Waiting(R"([{"id": 903, "rewardId": 12}])");
  auto presenter = std::dynamic_pointer_cast<PostSeasonResetInformationPresenter>(Get<IPostSeasonResetInformationPresenter>());
  Claim(presenter);
  EXPECT_TRUE(ClaimBodies().empty()) << "an empty claim sends nothing";
  ASSERT_EQ(heard->rewards.size(), 1u);
  // Must hold before the list is read in the next check; a null pointer here would mean "none"
  // rather than "empty".
  ASSERT_NE(heard->rewards[0].entityReferences, nullptr);
  EXPECT_TRUE(heard->rewards[0].entityReferences->empty());
  EXPECT_EQ(heard->lines, (Lines{"force", "remove information, animated", "present 0"}));
}

// The data set's reset player waits for 10 (tier), 12 (neither), 11, 61 (season reset) and 62
// (both); the fixture's catalogue knows 10, 12, 61 and 62, so 11 is never claimed here.
TEST_F(PostSeasonReset, TheResetPlayersSeasonResetAndTierRewardsAreClaimedAndPresented) {
  server.AddAccount("reset-player", "pw");
  auto signIn = client->AuthenticateAsync("reset-player", "pw");
  // The sign-in moves on while the engine is pumped, and its result is read only once the task has
  // completed.
  ASSERT_TRUE(engine.PumpUntil([&] { return signIn.IsCompleted(); }));
  ASSERT_TRUE(signIn.Result().has_value());
  // Taken before the claim, because the entry ids needed for the expected body come from this
  // account's own inventory.
  auto before = nlohmann::json::parse(server.Inventory("reset-player"))["rewards"];
  ASSERT_EQ(before.size(), 5u);

  auto presenter = std::dynamic_pointer_cast<PostSeasonResetInformationPresenter>(Get<IPostSeasonResetInformationPresenter>());
  Claim(presenter);
  ASSERT_EQ(ClaimBodies().size(), 1u);
  // Positions 0, 3 and 4 hold rewards 10, 61 and 62. Positions 1 and 2, rewards 12 and 11, are
  // left out, so two of the five remain afterwards.
  EXPECT_EQ(ClaimBodies()[0], nlohmann::json::array({before[0]["id"], before[3]["id"], before[4]["id"]}));
  EXPECT_EQ(heard->lines, (Lines{"force", "remove information, animated", "present 3"}));
  auto after = nlohmann::json::parse(server.Inventory("reset-player"))["rewards"];
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]["rewardId"], 12) << "only the rewards that are neither, or unknown, stay";
  EXPECT_EQ(after[1]["rewardId"], 11);
}

TEST_F(PostSeasonReset, TheResetScreenAnnouncesAndShowsTheSeasonResetCurrencysBalance) {
  struct Case {
    const char* name;
    const char* balances;
    // How many balances should arrive, 0 or 1; it also decides whether the details are checked.
    std::size_t shown;
  };
  const Case cases[] = {
      {"currencies 1 and 21", R"([{"id": 1, "currencyId": 1, "amount": 500}, {"id": 2, "currencyId": 21, "amount": 3400}])", 1},
      {"no balances", "[]", 0},
      {"none of 21", R"([{"id": 1, "currencyId": 1, "amount": 500}])", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so a balance cached by the previous case could otherwise stand
    // in for the scripted answer.
    cache->DeleteAll();
    // Drops the message heard in the previous case; without this the count would add up across
    // cases.
    heard->balances.clear();
    server.Script("GET", "api/v2/user/balances", {.body = c.balances, .times = 1});
    auto presenter = Get<IPostSeasonResetPresenter>();
    auto view = std::make_shared<ResetView>();
    presenter->Bind(view);
    Run(presenter->LoadDataAsync());
    // Asserted rather than expected, because the element accesses below need the entry to exist.
    ASSERT_EQ(view->loaded.size(), c.shown);
    ASSERT_EQ(heard->balances.size(), c.shown);
    if (c.shown) {
      // The message announces the balance without a change: before and after are equal, so nothing
      // is shown as gained or spent.
      EXPECT_EQ(heard->balances[0].before, heard->balances[0].after);
      EXPECT_EQ(heard->balances[0].after->currencyId, 21);
      // 3400 belongs to currency 21; the 500 of currency 1 in the same answer must not be picked.
      EXPECT_EQ(heard->balances[0].after->amount, 3400);
      EXPECT_EQ(view->loaded[0]->amount, 3400);
    }
    presenter->Unbind();
  }
}

TEST_F(PostSeasonReset, TheResetScreensButtonOpensTheEventShopThenLeavesAndForcesTheNextNavigation) {
  Get<IPostSeasonResetPresenter>()->Continue();
  // The force comes last here, after the route and the removal, while the information screen puts
  // it ahead of its removal.
  EXPECT_EQ(heard->lines, (Lines{"route IEventShopView", "remove reset, animated", "force"}));
  ASSERT_EQ(heard->parameters.size(), 1u);
  ASSERT_EQ(heard->parameters[0]->Count(), 1u);
  // The shop is opened for the same currency whose balance the reset screen shows.
  EXPECT_EQ(heard->parameters[0]->At("CurrencyIdentifier").As<std::int64_t>(), 21);
}

// ---- Views ------------------------------------------------------------------------------------------

TEST(PostSeasonResetInformationView, TheStrengthViewGetsTheCurrentFranchiseAndTheTierViewTheTier) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Starts from an empty container, so registrations left by other tests can't affect the view.
  container.ClearAll();
  auto screen = Ui("PostSeasonResetInformation");
  auto view = screen->AddComponent<PostSeasonResetInformationView>();
  auto tierView = Ui("Tier", screen.get())->AddComponent<Orvex::Content::TierBindableView>();
  auto strength = Ui("Strength", screen.get())->AddComponent<UI::UserStrengthViewController>();
  // The view's fields take raw pointers; the objects stay alive through the screen and the local
  // shared pointers.
  view->_tierBindableView = tierView.get();
  view->_playerStrengthViewController = strength.get();
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
  auto tier = std::make_shared<Orvex::Content::TierViewModel>();
  view->DidLoadData(tier, franchise);
  // The strength view gets the current franchise itself, not the session variable that was passed
  // to DidLoadData.
  EXPECT_EQ(strength->franchise(), franchise->current());
  EXPECT_EQ(tierView->model, tier);
  Engine::DestroyImmediate(screen.get());
  container.ClearAll();
}

TEST(PostSeasonResetView, TheBalanceIsHiddenUntilLoadedThenFadesIn) {
  Engine::Testing::EngineHarness engine;
  auto screen = Ui("PostSeasonReset");
  // Kept inactive until the canvas group is set, since the wake is what hides it.
  screen->SetActive(false);
  auto view = screen->AddComponent<PostSeasonResetView>();
  auto group = Ui("Balance", screen.get())->AddComponent<Engine::CanvasGroup>();
  view->_balanceCanvasGroup = group.get();
  screen->SetActive(true);
  EXPECT_FLOAT_EQ(group->alpha(), 0) << "hidden at once from the wake";
  view->DidLoadData(std::make_shared<Orvex::Economy::BalanceViewModel>());
  // Part of the way through the fade: it has begun, but takes longer than 0.1 seconds.
  engine.Advance(0.1);
  EXPECT_GT(group->alpha(), 0);
  EXPECT_LT(group->alpha(), 1) << "fading";
  // 0.25 seconds in total, by which time the fade must have ended at full opacity.
  engine.Advance(0.15);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  Engine::DestroyImmediate(screen.get());
}

}  // namespace
}  // namespace VNT::SeasonReset
