// The solve presenter through a recording view, against the stand-in with the real challenge,
// player and content actions and the squad in the real preferences file: load and prune, the
// verdict of a validation, a pick from the picker, completion with its confirmation, clearing and
// auto-fill.
#include <gtest/gtest.h>

#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/missions/challenges/presentation/ChallengeAutoSolveMetadata.h"
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/screens/tests/ScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using Orvex::Presentation::AlertViewButtonColor;
using Players::UserPlayerViewModelPtr;
using Startup::Testing::RecordingAlertView;
using Strings = std::vector<std::string>;

// Drives the challenge solve presenter through loading, validating, picking, claiming, clearing
// and auto-filling, and checks what reaches the view, the router, the stored squad, the model and
// the server. The recording view, the router and the message listeners write into one shared log,
// so comparing the log checks the order of effects across all of them. Tests first serve
// challenges and cards, then build a model, call the presenter and read the log. Work started from
// an alert button or a completion isn't awaited by the caller, so those tests call Settle before
// they look at the results.
class RecordingSolveView final : public IChallengeSolveView {
 public:
  // The log is borrowed, not owned. The fixture passes the address of its own log, which has to
  // stay alive as long as the view is called.
  explicit RecordingSolveView(Strings* log) : log_(log) {}
  void DidLoadNoData() override { log_->push_back("view: no data"); }
  void DidFailToLoadData() override { log_->push_back("view: failed to load"); }
  // Writes slot:owned id pairs in the order they arrive, without sorting, so the expected text
  // also fixes the order of the slot data. Each player must be non-null, because its id is read
  // directly.
  void DidLoadPlayers(const ChallengeSlotData& slotData) override {
    std::string slots;
    for (const auto& [index, player] : slotData) slots += (slots.empty() ? "" : ",") + std::to_string(index) + ":" + std::to_string(player->id);
    log_->push_back("view: players [" + slots + "]");
  }
  void DidValidate(bool isValid) override { log_->push_back(std::string("view: valid ") + (isValid ? "true" : "false")); }
  void DidClearAllPlayers() override { log_->push_back("view: cleared"); }
  void DidFailToClearAllPlayers() override { log_->push_back("view: failed to clear"); }
  void WillClaimChallenge() override { log_->push_back("view: will claim"); }
  void DidClaimChallenge() override { log_->push_back("view: claimed"); }
  void DidFailToClaimChallenge() override { log_->push_back("view: failed to claim"); }
  void DidSelectPlayer(std::int32_t slotIndex, const UserPlayerViewModelPtr& player) override {
    log_->push_back("view: selected " + std::to_string(slotIndex) + ":" + std::to_string(player->id));
  }
  void DidFailToSelectPlayer() override { log_->push_back("view: failed to select"); }
  void SetAutoFillEnabled(bool enabled) override { log_->push_back(std::string("view: auto-fill ") + (enabled ? "on" : "off")); }

 private:
  Strings* log_;
};

// Writes "route <view> {keys}", "force", "remove[, animated]" into the shared log and keeps the
// route parameters.
class SolveRouter final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  using Dictionary = Orvex::Core::Dictionary;
  explicit SolveRouter(Strings* log) : log_(log) {}
  std::vector<std::shared_ptr<Dictionary>> parameters;

  // The message carries a function that describes the route. Running it against this router turns
  // the request into log lines; a message without a builder is ignored.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override {
    log_->push_back("router: force");
    return *this;
  }
  // This overload and the next one only keep the call chain going. They write nothing, so a route
  // made through them would not appear in the log.
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  // Joins the parameter names in the dictionary's own order, which makes that order part of the
  // expected line. The names have to be read before the dictionary is moved into the list. A null
  // dictionary is not accepted, and the completion is not called.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> routeParameters, Completion) override {
    std::string keys;
    for (const auto& entry : *routeParameters) keys += (keys.empty() ? "" : ", ") + entry.first;
    log_->push_back("router: route " + type->ShortName() + " {" + keys + "}");
    parameters.push_back(std::move(routeParameters));
    return *this;
  }
  // Records the request and whether it is animated, but neither runs the view test nor calls the
  // completion. What the presenter does next therefore can't depend on a screen really going away.
  IRouter& RemoveViewType(ViewTest, bool animated, Completion) override {
    log_->push_back(std::string("router: remove") + (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  // Answers at once with a finished task and zero overlays, so a caller that awaits it continues
  // without pumping.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }

 private:
  Strings* log_;
};

class ChallengeSolvePresenterTest : public Testing::ChallengePresentationTest {
 protected:
  // The base set-up has to run first, since the registrations here add to what it puts in place.
  // The presenter is fetched last, when its collaborators, the remove handler and the listeners
  // are in place, and is then bound to the recording view.
  void SetUp() override {
    ChallengePresentationTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = 42;
    Get<Account::IFranchise>()->SetCurrent(franchise);
    // Singleton scope matters: the handler is added to the instance fetched below, and a later
    // lookup must get that same table to find it.
    container.Register<Orvex::Economy::EntityRemoveHandlerTable, Orvex::Actions::ActionFactory<Orvex::Economy::IEntityRemoveHandler>>(
        Orvex::Core::DependencyScope::Singleton);
    // Key 3 is the type id that Model gives its entries, so removing those entities is passed to
    // the player remove handler.
    Get<Orvex::Economy::EntityRemoveHandlerTable>()->AddAction(3, Get<Players::IUserPlayerRemoveHandler>());
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    Listen<UserChallengeProgressRemoveAllMessage>("remove all");
    // Logs the ids of the granted references, for example "reward:700". A message without a
    // reference list gives an empty id text instead of failing.
    Listen<Progression::RoutingRewardRequestMessage>("reward", [](const Progression::RoutingRewardRequestMessage& m) {
      std::string ids;
      if (m.entityReferences)
        for (const auto& reference : *m.entityReferences) ids += (ids.empty() ? "" : ",") + std::to_string(reference->id);
      return ids;
    });
    // The received alerts are kept so that a test can run an alert's builder on a recording alert
    // view and press its buttons by hand.
    alerts = Listen<Orvex::Presentation::DisplayAlertMessage>("alert");
    presenter = Get<IChallengeSolvePresenter>();
    presenter->Bind(view);
  }
  // Undoes SetUp in reverse: the presenter lets go of the view and the router leaves the
  // process-wide bus before the base class tears down what they rely on.
  void TearDown() override {
    presenter->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(router.get());
    ChallengePresentationTest::TearDown();
  }

  // A content card the validation's resolvers read.
  void Card(std::int64_t id, std::int32_t rating) {
    auto card = std::make_shared<Players::PlayerViewModel>();
    card->id = id;
    card->position = Players::Player::Position::QB;
    // The first rating is the one that the average rule in SquadChallenge reads; the three 50s are
    // fillers that must not affect the result.
    card->ratings = {rating, 50, 50, 50};
    card->rarity = Orvex::Content::Rarity::Normal;
    // The cast to the concrete collection is unchecked and is needed to reach Add, so the
    // registered collection has to be a PlayerViewModelCollection.
    std::static_pointer_cast<Players::PlayerViewModelCollection>(Get<Players::IPlayerViewModelCollection>())->Add(id, card);
  }

  // Challenge 4401 of `slots` slots whose average primary rating must reach 75, held by user mission 9001.
  static std::string SquadChallenge(std::int64_t id, std::int32_t slots) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Squad", "entityCount": )" + std::to_string(slots) +
           R"(, "groupRules": [], "arithmeticRules": [{"id": 1, "propertyId": 4, "arithmeticOperator": 2, "equivalentOperator": 4, "value": 75}]})";
  }
  // Each entry is slot index, owned id and card id. The challenge built here has no rules of its
  // own: validation finds them in the challenge served under the same id, so a test that expects a
  // verdict must serve that id as well. The auto-solve metadata is the marker that makes the
  // presenter offer auto-fill.
  UserChallengeViewModelPtr Model(std::int32_t slots, bool autoSolve, std::vector<std::tuple<std::int32_t, std::int64_t, std::int64_t>> entries) {
    auto model = std::make_shared<UserChallengeViewModel>();
    model->challenge = std::make_shared<ChallengeViewModel>();
    model->challenge->id = 4401;
    model->challenge->entityCount = slots;
    model->challenge->definition = std::make_shared<ChallengeDefinition>();
    if (autoSolve) model->challenge->definition->metadata.AddMetadata(std::make_shared<ChallengeAutoSolveMetadata>());
    model->mission = std::make_shared<UserMissionViewModel>();
    model->mission->id = 9001;
    for (const auto& [index, owned, card] : entries) {
      auto entry = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
      entry->id = owned;
      entry->entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
      entry->entity->id = card;
      entry->entity->typeId = 3;
      model->progress.emplace_back(index, entry);
    }
    return model;
  }
  // Lists slot:owned id in the model's own order, which lets a test check both which entries
  // remain and how they are arranged.
  static std::string Progress(const UserChallengeViewModel& model) {
    std::string text;
    for (const auto& [index, entry] : model.progress) text += (text.empty() ? "" : ",") + std::to_string(index) + ":" + std::to_string(entry->id);
    return text;
  }
  // Pumps until the log stops growing for a moment (the stand-in answers on its own threads).
  void Settle() {
    // Starting from SIZE_MAX forces at least one pass. Each pass notes the log size and pumps; the
    // loop ends after a pass that added no line. If the first pass logs three lines, a second one
    // follows to see whether more arrive.
    for (std::size_t seen = SIZE_MAX; seen != log.size();) {
      seen = log.size();
      // The condition is never true, so the pump runs for the full 300 milliseconds. Work that
      // stays silent for longer than that is not waited for.
      engine.PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    }
  }

  // Drops the lines with the given prefix and keeps the rest in order, for tests where those lines
  // are not part of what is checked.
  Strings Without(const std::string& prefix) const {
    Strings kept;
    for (const auto& line : log)
      if (!line.starts_with(prefix)) kept.push_back(line);
    return kept;
  }

  // View and router get the same log, so their lines are interleaved in the order in which the
  // calls happen.
  std::shared_ptr<RecordingSolveView> view = std::make_shared<RecordingSolveView>(&log);
  std::shared_ptr<SolveRouter> router = std::make_shared<SolveRouter>(&log);
  std::shared_ptr<Orvex::Content::Testing::MessageLine<Orvex::Presentation::DisplayAlertMessage>> alerts;
  std::shared_ptr<IChallengeSolvePresenter> presenter;
};

TEST_F(ChallengeSolvePresenterTest, ALoadShowsTheCollectionCardsInSlotsPrunesTheGoneAndValidates) {
  ServeChallenges("[" + SquadChallenge(4401, 3) + "]");
  // Owned card 5103 is in the collection but in no slot of the model, so it must not turn up in
  // the slot data.
  ServeCards({{.owned = 5101, .card = 301, .rating = 80}, {.owned = 5103, .card = 303, .rating = 77}});
  Card(301, 80);
  // The stored squad is a comma-separated list of slot:owned id:card id:type id. It holds slots 0
  // and 1, while the model below has an extra entry in slot 2.
  prefs->SetString("challenge_4401_progress", "0:5101:301:3,1:5102:302:3");
  // 5102 was sold; the entry of owned id 0 stays while some slot holds a collection card (and then
  // names no card, so the validation that follows fails).
  auto model = Model(3, true, {{0, 5101, 301}, {1, 5102, 302}, {2, 0, 0}});
  Await(presenter->LoadDataAsync(model));
  EXPECT_EQ(log, (Strings{"updated:4401", "view: auto-fill on", "view: players [0:5101]", "view: failed to load"}));
  EXPECT_EQ(Stored(4401), "0:5101:301:3");
  // The model loses slot 1 like the storage does, but keeps slot 2. That entry has owned id 0,
  // which is not treated as a sold card here.
  EXPECT_EQ(Progress(*model), "0:5101,2:0");

  // Nothing of the model in the collection: every entry goes, the one of owned id 0 too; without the
  // marker auto-fill is not offered.
  log.clear();
  // Owned id 5109 is not among the served cards, so no slot shows a card. The squad is then
  // validated with zero of three slots filled and is reported as not valid.
  auto other = Model(3, false, {{0, 5109, 309}, {2, 0, 0}});
  Await(presenter->LoadDataAsync(other));
  EXPECT_EQ(log, (Strings{"view: auto-fill off", "view: players []", "view: valid false"}));
  EXPECT_TRUE(other->progress.empty());
}

// The failure of the card request is shown first, and the untouched model is validated afterwards.
// One card rated 80 in a single slot meets both the average of 75 and the count, so the verdict is
// true although the load failed.
TEST_F(ChallengeSolvePresenterTest, AFailedLoadStillValidates) {
  ServeChallenges("[" + SquadChallenge(4401, 1) + "]");
  Card(301, 80);
  server.Route("GET", "api/v3/user/players", [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.status = 500}; });
  auto model = Model(1, true, {{0, 5101, 301}});
  Await(presenter->LoadDataAsync(model));
  EXPECT_EQ(log, (Strings{"view: failed to load", "view: valid true"}));
  EXPECT_EQ(Progress(*model), "0:5101") << "the model is left as it was";
}

// Calls the validation directly, without a load, so the entries of the model are judged as they
// are given and need no served collection.
TEST_F(ChallengeSolvePresenterTest, ValidExactlyWhenEveryRuleAndTheCountHold) {
  Card(301, 80);
  Card(302, 70);
  Card(303, 60);
  ServeChallenges("[" + SquadChallenge(4401, 2) + R"(, {"id": 4402, "name": "None", "entityCount": 0, "groupRules": [], "arithmeticRules": []}])");
  struct Case {
    const char* name;
    std::int32_t slots;
    std::vector<std::tuple<std::int32_t, std::int64_t, std::int64_t>> entries;
    bool valid;
  };
  // With cards of 80 and 70 the average is 150 / 2 = 75, which just reaches the limit. Two of 70
  // give 70 and fail. A single 80 passes the average but fills one of two slots.
  for (const Case& c : std::vector<Case>{{"average 75 of two slots", 2, {{0, 5101, 301}, {1, 5102, 302}}, true},
                                         {"average 70 fails the rule", 2, {{0, 5102, 302}, {1, 5102, 302}}, false},
                                         {"one card short of the count", 2, {{0, 5101, 301}}, false},
                                         {"a third card breaks the count", 2, {{0, 5101, 301}, {1, 5102, 302}, {2, 5103, 303}}, false}}) {
    // The log is shared by all cases, so it has to be emptied before each one for the exact
    // comparison to hold.
    log.clear();
    Await(presenter->ValidateAsync(Model(c.slots, false, c.entries)));
    EXPECT_EQ(log, (Strings{std::string("view: valid ") + (c.valid ? "true" : "false")})) << c.name;
  }
  // No rules at all and no slots: the empty maps and the count hold.
  auto empty = Model(0, false, {});
  // Switches the model to the served challenge that has no rules, leaving just the count to check:
  // zero entries against zero slots.
  empty->challenge->id = 4402;
  log.clear();
  Await(presenter->ValidateAsync(empty));
  EXPECT_EQ(log, (Strings{"view: valid true"}));
}

TEST_F(ChallengeSolvePresenterTest, APickedCardTakesTheSlotInStorageAndModel) {
  Card(307, 80);
  Card(308, 70);
  Card(301, 80);
  ServeChallenges("[" + SquadChallenge(4401, 2) + "]");
  // The stored squad mirrors the model below, so a changed slot can be followed in both places and
  // the untouched slot 0 can be seen to stay.
  prefs->SetString("challenge_4401_progress", "0:5101:301:3,1:5108:308:3");
  auto model = Model(2, false, {{0, 5101, 301}, {1, 5108, 308}});
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  // The route is requested within this call, so the log can be checked directly, without awaiting
  // or settling.
  presenter->DidTapSelectPlayer(model, 1, filter);
  ASSERT_EQ(router->parameters.size(), 1u);
  EXPECT_EQ(log, (Strings{"router: route IChallengePlayerSelectView {challenge, index, filter, completion}"}));
  const auto& parameters = *router->parameters[0];
  // The very same model object is handed to the picker, not a copy with equal values.
  EXPECT_EQ(parameters.At("challenge").As<UserChallengeViewModelPtr>(), model);
  EXPECT_EQ(parameters.At("index").As<std::int32_t>(), 1);
  EXPECT_EQ(parameters.At("filter").As<Players::PlayerFilterViewModelPtr>(), filter);
  // The completion is how the picker reports back. Calling it by hand takes the place of the
  // player select screen.
  auto completion = parameters.At("completion").As<std::shared_ptr<ChallengePlayerSelectCompletion>>();

  log.clear();
  (*completion)({});
  // Settling before the check gives work started by the empty pick time to show up; without it the
  // log could be empty just because nothing had run yet.
  Settle();
  EXPECT_TRUE(log.empty()) << "an empty pick does nothing at all";

  auto picked = std::make_shared<Players::UserPlayerViewModel>();
  // The id is the owned card and baseId the content card behind it. They end up as the second and
  // third parts of the stored entry 1:5107:307:3.
  picked->id = 5107;
  picked->baseId = 307;
  (*completion)({picked});
  Settle();
  // The squad is stored first, then the view is told, then the squad is validated. Slot 1 now
  // holds card 307 instead of 308, so the average is (80 + 80) / 2 = 80 and the verdict is true.
  EXPECT_EQ(log, (Strings{"updated:4401", "view: selected 1:5107", "view: valid true"}));
  EXPECT_EQ(Stored(4401), "0:5101:301:3,1:5107:307:3");
  EXPECT_EQ(Progress(*model), "0:5101,1:5107");
}

TEST_F(ChallengeSolvePresenterTest, ClaimingAsksThenCompletesAndPresentsTheGrants) {
  // The data set's challenge 57 of mission 313, held as user mission 9313.
  UserMissions(R"([{"id": 9313, "baseId": 313, "progress": 0}])");
  // The route captures this string by reference, so assigning to it later changes what the server
  // answers without registering the route again.
  std::string answer = R"([{"id": 700, "entity": {"id": 78, "name": "GoldPack", "typeId": 99}}])";
  server.Route("POST", "api/v2/user/challenges/57/complete",
               [&answer](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = answer}; });
  auto model = Model(1, false, {{0, 5101, 301}});
  model->challenge->id = 57;
  model->mission->id = 9313;

  // The awaited call ends once the question is on display. The challenge is completed later, from
  // the button of the alert.
  Await(presenter->ClaimAsync(model));
  ASSERT_EQ(alerts->received.size(), 1u);
  RecordingAlertView cancelled;
  alerts->received[0].builder(cancelled);
  EXPECT_EQ(cancelled.title, "Challenges/ChallengeSolveConfirm_Title");
  EXPECT_EQ(cancelled.texts, (std::vector<std::pair<std::string, float>>{{"Challenges/ChallengeSolveConfirm_Message", 36.0f}}));
  ASSERT_EQ(cancelled.buttons.size(), 2u);
  EXPECT_EQ(cancelled.buttons[0].color, AlertViewButtonColor::DarkBlue);
  EXPECT_EQ(cancelled.buttons[0].title, "Challenges/ChallengeSolveConfirm_Button_Cancel");
  EXPECT_EQ(cancelled.buttons[1].color, AlertViewButtonColor::Orange);
  EXPECT_EQ(cancelled.buttons[1].title, "Challenges/ChallengeSolveConfirm_Button_Claim");
  EXPECT_TRUE(cancelled.hideCloseButton);
  // Cancelling closes the alert and tells the view that the claim failed, so the view gets an
  // answer on this path too.
  cancelled.buttons[0].completion(cancelled, nullptr);
  EXPECT_EQ(cancelled.dismissed, 1);
  EXPECT_EQ(Without("alert"), (Strings{"view: failed to claim"}));

  log.clear();
  // Forgets the requests made so far, so the search below can match just a call made after the
  // confirmation.
  server.ClearRecord();
  RecordingAlertView confirmed;
  // The builder can be run again on a fresh alert view, which presses the other button without
  // asking the presenter for a second alert.
  alerts->received[0].builder(confirmed);
  confirmed.buttons[1].completion(confirmed, nullptr);
  Settle();
  // The remove message goes out before the reward is presented. The reward is routed before the
  // solve screen is removed, and the view hears of the success last.
  EXPECT_EQ(Without("updated"), (Strings{"view: will claim", "remove all", "reward:700", "router: force", "router: remove, animated", "view: claimed"}));
  const auto calls = Calls();
  // The body lists the owned ids from the model's entries, here 5101, and not the content card id
  // 301.
  EXPECT_NE(std::find(calls.begin(), calls.end(), R"(POST api/v2/user/challenges/57/complete {"OwnedEntityIds":[5101]})"), calls.end());

  // A completion that grants nothing is a failure: nothing routed, the screen stays.
  log.clear();
  // From here on the server answers with success but an empty list of grants. The squad is still
  // announced as removed, while no reward and no route follow.
  answer = "[]";
  RecordingAlertView again;
  alerts->received[0].builder(again);
  again.buttons[1].completion(again, nullptr);
  Settle();
  EXPECT_EQ(Without("updated"), (Strings{"view: will claim", "remove all", "view: failed to claim"}));
}

TEST_F(ChallengeSolvePresenterTest, ClearingEmptiesTheSlotsWithoutValidating) {
  ServeChallenges("[" + SquadChallenge(4401, 2) + "]");
  prefs->SetString("challenge_4401_progress", "0:5101:301:3");
  auto model = Model(2, false, {{0, 5101, 301}});
  Await(presenter->ClearAllPlayersAsync(model));
  ASSERT_EQ(alerts->received.size(), 1u);
  RecordingAlertView alert;
  alerts->received[0].builder(alert);
  EXPECT_EQ(alert.title, "Challenges/ChallengeClearConfirm_Title");
  EXPECT_EQ(alert.texts, (std::vector<std::pair<std::string, float>>{{"Challenges/ChallengeClearConfirm_Message", 36.0f}}));
  ASSERT_EQ(alert.buttons.size(), 2u);
  // The confirming button comes first here and cancel second, the reverse of the claim alert, so
  // the button indexes can't be carried over from one test to the other.
  EXPECT_EQ(alert.buttons[0].color, AlertViewButtonColor::Red);
  EXPECT_EQ(alert.buttons[0].title, "Challenges/ChallengeClearConfirm_Button_Claim");
  EXPECT_EQ(alert.buttons[1].color, AlertViewButtonColor::DarkBlue);
  EXPECT_EQ(alert.buttons[1].title, "Challenges/ChallengeClearConfirm_Button_Cancel");
  EXPECT_TRUE(alert.hideCloseButton);

  log.clear();
  // Cancelling answers within the call, so no settling is needed, and the stored squad must be
  // unchanged afterwards.
  alert.buttons[1].completion(alert, nullptr);
  EXPECT_EQ(log, (Strings{"view: failed to clear"}));
  EXPECT_EQ(Stored(4401), "0:5101:301:3");

  log.clear();
  alert.buttons[0].completion(alert, nullptr);
  Settle();
  // The storage is updated before the remove message and the view call. There is no "valid" line,
  // because clearing does not start a validation.
  EXPECT_EQ(log, (Strings{"updated:4401", "remove all", "view: cleared"}));
  EXPECT_EQ(Stored(4401), "");
  EXPECT_TRUE(model->progress.empty());
}

TEST_F(ChallengeSolvePresenterTest, AutoFillReplacesTheModelsSquadAndReloads) {
  ServeCards({{.owned = 5101, .card = 301, .rating = 69}, {.owned = 5103, .card = 303, .rating = 80}});
  // This row differs from the one in the failing auto-fill test just in its second number, 55
  // instead of 60, and that is what lets the fill succeed here.
  ServePrices({{1, 55, 100}});
  ServeChallenges("[" + SquadChallenge(4401, 2) + "]");
  Card(301, 69);
  Card(303, 80);
  auto model = Model(2, true, {});
  Await(presenter->AutoFillAsync(model));
  Settle();
  // 149 over 2 asks 75 (the 80), then 69 over 1 asks 69; the slot data follows the collection's
  // order; an average of 74.5 rounds to 74.
  EXPECT_EQ(log, (Strings{"updated:4401", "view: auto-fill on", "view: players [1:5101,0:5103]", "view: valid false"}));
  // The model lists the entries by slot index, although the view received slot 1 before slot 0.
  // Card 5103 with 80 took slot 0, and 5101 with 69 took slot 1.
  EXPECT_EQ(Progress(*model), "0:5103,1:5101");
}

TEST_F(ChallengeSolvePresenterTest, AFailedAutoFillCallsNothingOnTheView) {
  // No Normal row at the lowest rating: the fill fails.
  ServeCards({{.owned = 5101, .card = 301, .rating = 69}, {.owned = 5103, .card = 303, .rating = 80}});
  ServePrices({{1, 60, 100}});
  ServeChallenges("[" + SquadChallenge(4401, 2) + "]");
  // The model starts with a card in slot 0, so the test can show that a failed fill doesn't empty
  // the squad it was meant to replace.
  auto unchanged = Model(2, true, {{0, 5101, 301}});
  Await(presenter->AutoFillAsync(unchanged));
  Settle();
  EXPECT_EQ(log, Strings{});
  EXPECT_EQ(Progress(*unchanged), "0:5101");
  EXPECT_EQ(Stored(4401), "<none>");
}

// The whole road at the stand-in, on its own data set: the "challenger" fills challenge 57 (five
// cards averaging 80 or more) by auto-fill from its collection at the stand-in's quick-sell prices,
// and completes it; the stand-in judges the squad and grants the mission's pack.
TEST_F(ChallengeSolvePresenterTest, AChallengeIsFilledAndCompletedAtTheStandIn) {
  server.AddAccount("challenger", "pw");
  // Signs in before the other requests, so that the collection, the prices and the completion
  // belong to this account.
  auto token = Await(client->AuthenticateAsync("challenger", "pw"));
  ASSERT_TRUE(token.Result().has_value());
  // The content preload's fill of the content cards, which the validation reads.
  Await(Orvex::Actions::Constructor::Invoke<Players::PlayerViewModelCollectionMapAction>(Orvex::Core::DependencyContainer::Instance())
            ->HandleAsync());
  auto model = Model(5, true, {});
  // These ids must match the server's own data, since this test serves no challenge of its own:
  // challenge 57 and the user mission 8820 that is looked up at the end.
  model->challenge->id = 57;
  model->mission->id = 8820;

  Await(presenter->AutoFillAsync(model));
  Settle();
  // Stops here with the whole log in the message if a slot stayed empty, because claiming an
  // unfilled squad would only hide the real cause.
  ASSERT_EQ(model->progress.size(), 5u) << ::testing::PrintToString(log);
  // Compares just the last line, as the slots and cards before it depend on the server's data set.
  EXPECT_EQ(log.back(), "view: valid true");

  Await(presenter->ClaimAsync(model));
  ASSERT_EQ(alerts->received.size(), 1u);
  RecordingAlertView alert;
  alerts->received[0].builder(alert);
  log.clear();
  alert.buttons[1].completion(alert, nullptr);
  Settle();
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // logged.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "view: claimed") << ::testing::PrintToString(log);
  EXPECT_EQ(Stored(57), "");
  // Reads the mission from the server's own state, not from the model, so the result doesn't rest
  // on what the presenter reported.
  const auto missions = nlohmann::json::parse(server.UserMissions("challenger"));
  auto mission = std::find_if(missions.begin(), missions.end(), [](const auto& m) { return m["id"] == 8820; });
  // The iterator is dereferenced next, so a missing mission must end the test at this point.
  ASSERT_NE(mission, missions.end());
  EXPECT_GT((*mission)["claimedTimestamp"].get<std::int64_t>(), 0) << "the stand-in accepted the squad";
}

}  // namespace
}  // namespace VNT::Missions
