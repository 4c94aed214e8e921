// The 5-slot challenge solved through the screens at the stand-in: the solve screen with its real
// presenter, a picker opened for each slot tap (its real presenter lists the collection cards, a
// tap previews, select hands the card back), the claim button lit by the validation, the claim
// confirmed: grants routed, the cards gone from the collection, the mission claimed at the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/UIEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"
#include "game/missions/challenges/screens/ChallengePlayerSelectScreen.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/screens/tests/ScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using Players::UserPlayerViewModelPtr;

// The picker view as the layout makes it, keeping what it was last given to show.
class ListedPickerView final : public ChallengePlayerSelectView {
 public:
  // The list from the last load; the test reads it to see which cards were offered and to choose
  // one.
  std::vector<UserPlayerViewModelPtr> listed;
  void DidLoadData(std::vector<UserPlayerViewModelPtr> players) override {
    // Copied before the move below, which may leave players empty; the base view still gets the
    // full list.
    listed = players;
    ChallengePlayerSelectView::DidLoadData(std::move(players));
  }
};

// Opens a picker screen for every route to the picker's view type, with the route's parameters.
class PickerRouter final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  using Dictionary = Orvex::Core::Dictionary;
  // Set by the fixture. While it is empty, a picker route is recorded but opens nothing.
  std::function<void(std::shared_ptr<Dictionary>)> openPicker;
  std::vector<std::string> routes;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // The message carries the navigation as a function over a router, so running it on this object
    // turns the request into the calls below.
    if (message.builder) message.builder(*this);
  }
  // Returns this router, as the other chaining calls do, so a builder can string several together.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> parameters, Completion) override {
    routes.push_back(type->ShortName());
    // Other view types leave only their name in routes. The parameters are moved on to the picker,
    // which gets them as its context.
    if (type == Engine::TypeOf<IChallengePlayerSelectView>() && openPicker) openPicker(std::move(parameters));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override {
    // Nothing is closed here; the test destroys the picker itself after a selection.
    routes.push_back("remove");
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    // Already finished with 0, so a caller awaiting it goes on at once.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// Joins the real screens to the server: a routing message reaches the router, the router calls
// OpenPicker, and OpenPicker leaves the new controller in picker for the test to drive. The
// screens made on the way are kept in objects, so TearDown can destroy what a failed assertion
// left behind.
class ChallengeSolveFlowTest : public Testing::ChallengePresentationTest {
 protected:
  void SetUp() override {
    ChallengePresentationTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = 42;
    Get<Account::IFranchise>()->SetCurrent(franchise);
    // A singleton, so the handler added next is in the same table that the claim later resolves.
    container.Register<Orvex::Economy::EntityRemoveHandlerTable, Orvex::Actions::ActionFactory<Orvex::Economy::IEntityRemoveHandler>>(
        Orvex::Core::DependencyScope::Singleton);
    // The player cards carry entity type 3. Without this entry the claim would find no handler to
    // take them out of the collection.
    Get<Orvex::Economy::EntityRemoveHandlerTable>()->AddAction(3, Get<Players::IUserPlayerRemoveHandler>());
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    // Puts "reward" in log when the claim routes its grants; the test looks for that word.
    Listen<Progression::RoutingRewardRequestMessage>("reward");
    alerts = Listen<Orvex::Presentation::DisplayAlertMessage>("alert");
    // The lambda holds the fixture by raw pointer, so the router has to leave the bus before the
    // fixture goes; TearDown sees to that.
    router->openPicker = [this](std::shared_ptr<Orvex::Core::Dictionary> parameters) { OpenPicker(std::move(parameters)); };
  }
  void TearDown() override {
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
    objects.clear();
    Orvex::Core::MessageBus::Default()->Unsubscribe(router.get());
    ChallengePresentationTest::TearDown();
  }
  std::shared_ptr<Engine::GameObject> Part(const std::string& name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  std::shared_ptr<VNT::UI::BaseButton> Button(const std::string& name, Engine::GameObject* parent) {
    auto button = Part(name, parent)->AddComponent<VNT::UI::BaseButton>();
    auto definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    button->_styles = {{.color = VNT::UI::BaseButton::ButtonColor::Gray, .definition = definition},
                       {.color = VNT::UI::BaseButton::ButtonColor::LightBlue, .definition = definition}};
    button->_defaultColor = VNT::UI::BaseButton::ButtonColor::LightBlue;
    return button;
  }
  // Does what a navigation stack would do for the route: the view, its button and the context are
  // in place while the object is inactive, then it is activated and told that it appears. The
  // solve screen is given the same order.
  void OpenPicker(std::shared_ptr<Orvex::Core::Dictionary> parameters) {
    auto object = Engine::GameObject::Create("Picker");
    Engine::RectTransform::GetOrAdd(*object);
    object->SetActive(false);
    auto view = object->AddComponent<ListedPickerView>();
    view->selectPlayerButton = Button("Select", object.get()).get();
    auto controller = object->AddComponent<ChallengePlayerSelectViewController>();
    controller->view = view;
    controller->SetContext(std::move(parameters));
    object->SetActive(true);
    objects.push_back(object);
    // Tells the test that the tap did open a picker.
    picker = controller;
    controller->ViewWillAppear(false);
  }
  // Waits for asynchronous work by watching the log and the request count. The pump's condition is
  // never true, so each pass lasts its 300 ms, and the loop ends after a pass that added nothing.
  // A sum of 7 that grows to 9 in the first pass brings a second pass, which still finds 9 and
  // stops.
  void Settle() {
    // SIZE_MAX can't equal a real sum, so at least one pass runs.
    for (std::size_t seen = SIZE_MAX; seen != log.size() + server.Requests().size();) {
      seen = log.size() + server.Requests().size();
      engine.PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    }
  }

  std::shared_ptr<PickerRouter> router = std::make_shared<PickerRouter>();
  // Keeps the alert messages themselves, since the test has to run the builder inside one.
  std::shared_ptr<Orvex::Content::Testing::MessageLine<Orvex::Presentation::DisplayAlertMessage>> alerts;
  std::shared_ptr<ChallengePlayerSelectViewController> picker;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(ChallengeSolveFlowTest, TheFiveSlotChallengeIsSolvedThroughTheScreens) {
  server.AddAccount("challenger", "pw");
  auto token = Await(client->AuthenticateAsync("challenger", "pw"));
  ASSERT_TRUE(token.Result().has_value());
  Await(Orvex::Actions::Constructor::Invoke<Players::PlayerViewModelCollectionMapAction>(Orvex::Core::DependencyContainer::Instance())
            ->HandleAsync());
  auto model = std::make_shared<UserChallengeViewModel>();
  model->challenge = std::make_shared<ChallengeViewModel>();
  // Challenge 57 and user mission 8820 have to match the server's own data: the last lines look up
  // 8820 there after the claim on 57.
  model->challenge->id = 57;
  model->challenge->entityCount = 5;
  model->challenge->definition = std::make_shared<ChallengeDefinition>();
  model->mission = std::make_shared<UserMissionViewModel>();
  model->mission->id = 8820;

  // The solve screen with its board of five.
  auto screen = Engine::GameObject::Create("Solve");
  Engine::RectTransform::GetOrAdd(*screen);
  screen->SetActive(false);
  // Listed at once, so TearDown destroys the screen even when an ASSERT ends the test early.
  objects.push_back(screen);
  auto view = screen->AddComponent<ChallengeSolveView>();
  view->claimButton = Button("Claim", screen.get()).get();
  view->clearAllButton = Button("Clear", screen.get()).get();
  view->slotContainerCanvasGroup = Part("Board", screen.get())->AddComponent<Engine::CanvasGroup>().get();
  view->_claimButtonEffectTweener = Part("Effect", screen.get())->AddComponent<Engine::UIEffectTweener>().get();
  // Five slots stay in one row, so the top row is enough and the sixth view is spare.
  for (int i = 0; i < 6; ++i) {
    auto slot = Part("Slot", screen.get())->AddComponent<ChallengeSlotView>();
    slot->selectButton = Button("Tap", slot->GetGameObject()).get();
    view->_topSlots.push_back(slot.get());
  }
  auto controller = screen->AddComponent<ChallengeSolveViewController>();
  controller->view = view;
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("challenge", Orvex::Core::Value(model));
  // The context goes in before activation. Once active, the controller has its presenter, and load
  // and appear are then called by hand in that order.
  controller->SetContext(context);
  screen->SetActive(true);
  ASSERT_NE(controller->presenter(), nullptr);
  controller->ViewDidLoad();
  controller->ViewWillAppear(false);
  // Loading and validation may go on after the calls return. With no card placed, claim must still
  // be off when they are done.
  Settle();
  EXPECT_FALSE(view->claimButton->interactable());

  // Owned ids of the cards placed so far, checked against each new picker list and again after the
  // claim.
  std::vector<std::int64_t> handedIn;
  for (std::int32_t slot = 0; slot < 5; ++slot) {
    // Cleared so that the picker of the slot before can't satisfy the check below.
    picker.reset();
    // The tap goes through the presenter to a routing message, then to PickerRouter and
    // OpenPicker, which sets picker.
    view->SlotAt(slot)->selectButton->onClick.Raise();
    Settle();
    ASSERT_NE(picker, nullptr) << "slot " << slot << " opened no picker";
    // A reference into the picker's view, valid only until that picker is destroyed at the end of
    // the pass. The chosen card is held by its own pointer for that reason.
    auto& listed = std::static_pointer_cast<ListedPickerView>(picker->view)->listed;
    ASSERT_FALSE(listed.empty()) << "slot " << slot;
    for (const auto& card : listed) EXPECT_EQ(std::count(handedIn.begin(), handedIn.end(), card->id), 0) << "a placed card is not offered";
    // The best rated card: the list's first.
    auto card = listed.front();
    // The list as a component only (no layout here: kept inactive).
    auto listObject = Part("List", picker->GetGameObject());
    listObject->SetActive(false);
    auto list = listObject->AddComponent<ChallengePlayerSelectCollectionView>();
    picker->view->_collectionView = list.get();
    // Nothing is tapped in the list, so the selection is put in by hand before the controller
    // hears of it.
    list->selectedUserPlayer = card;
    // The wait after this call lets the preview's work finish before the card is handed back.
    picker->HandlePlayerSelected(card);
    Settle();
    picker->HandleSelect();
    Settle();
    // The stack would remove the picker now; here it goes by hand.
    auto pickerObject = picker->GetGameObject()->SharedAs<Engine::GameObject>();
    std::erase(objects, pickerObject);
    picker.reset();
    Engine::DestroyImmediate(pickerObject.get());
    handedIn.push_back(card->id);
    EXPECT_TRUE(view->SlotAt(slot)->isFilled());
  }
  // The view model itself must hold the five placements. On a failure the log is printed to show
  // which step is missing.
  ASSERT_EQ(model->progress.size(), 5u) << ::testing::PrintToString(log);
  EXPECT_TRUE(view->claimButton->interactable()) << "the squad holds every rule";

  // The tap doesn't claim yet: it raises one confirmation alert, and the claim waits for its
  // answer.
  view->claimButton->onClick.Raise();
  Settle();
  ASSERT_EQ(alerts->received.size(), 1u);
  // The alert's builder is run on a recording view to collect its buttons; pressing the one at
  // index 1 goes on with the claim.
  Startup::Testing::RecordingAlertView alert;
  alerts->received[0].builder(alert);
  alert.buttons[1].completion(alert, nullptr);
  Settle();
  EXPECT_FALSE(view->isClaimBusy());
  EXPECT_TRUE(std::find(log.begin(), log.end(), "reward") != log.end()) << "the grants go to the reward router";
  // An accepted claim leaves no saved squad for the challenge.
  EXPECT_EQ(Stored(57), "");
  // Asked anew through the player action, not taken from the lists the pickers had shown.
  auto owned = Await(Get<Players::IUserPlayerGetAllByLocationAction>()->ProcessAsync(Players::UserPlayer::Location::Collection));
  ASSERT_TRUE(owned.IsCompletedSuccessfully());
  for (const auto& player : owned.Result())
    EXPECT_EQ(std::count(handedIn.begin(), handedIn.end(), player->id), 0) << "handed-in card " << player->id << " is gone";
  // Read from the server's data, so the claim is proved there and not just in the client's own
  // copy.
  const auto missions = nlohmann::json::parse(server.UserMissions("challenger"));
  auto mission = std::find_if(missions.begin(), missions.end(), [](const auto& m) { return m["id"] == 8820; });
  // An ASSERT, because the next line dereferences the iterator.
  ASSERT_NE(mission, missions.end());
  EXPECT_GT((*mission)["claimedTimestamp"].get<std::int64_t>(), 0);
}

}  // namespace
}  // namespace VNT::Missions
