// The substitute selection and comparison on a real navigation stack, and the consumable apply tab:
// its presenter over a scripted interactor with the real fitness calculator on a fixed clock, and
// its view's buttons and refill animation on real engine objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/players/screens/consumable/PlayerConsumableApplyScreen.h"
#include "game/players/screens/substitute/PlayerSubstituteScreens.h"
#include "game/shop/presentation/ConsumablePresenter.h"

namespace VNT::Players {
namespace {

using Location = UserPlayer::Location;
using Position = Player::Position;
using Orvex::Presentation::Testing::Lines;
using Orvex::Presentation::Testing::MakeScreen;

// Each call makes a new object, so the pointer comparisons in the tests tell two cards apart even
// if their ids match. The defaults give a centre back whose fitness timestamp is 0; the
// substitution tests leave that timestamp unset because they do not look at fitness.
UserPlayerViewModelPtr Owned(std::int64_t id, Location location, Position position = Position::CB, std::int64_t fitness = 0) {
  auto model = std::make_shared<UserPlayerViewModel>(location, true);
  model->id = id;
  model->fitnessReplenishedTimestamp = fitness;
  auto content = std::make_shared<PlayerViewModel>();
  content->position = position;
  model->content = content;
  return model;
}

// ---- Substitution --------------------------------------------------------------------------------

class SelectPresenter final : public IPlayerSubstituteSelectPresenter {
 public:
  // The arguments of the latest load, kept so that a test can check them and call the pre-filter
  // itself as a predicate.
  std::int64_t selected = 0;
  PlayerPreFilter preFilter;
  PlayerFilterViewModelPtr filter;
  // Finishes at once and reports nothing back to the view, so the list stays without data and the
  // test raises the selection event by hand.
  Engine::Task<void> LoadDataAsync(std::int64_t selectedPlayer, PlayerPreFilter pre, PlayerFilterViewModelPtr f) override {
    selected = selectedPlayer;
    preFilter = std::move(pre);
    filter = std::move(f);
    return Engine::CompletedTask();
  }
  void Bind(std::shared_ptr<IPlayerSubstituteSelectView>) override {}
  void Unbind() override {}
};

// Records each request and answers nothing to the view. The test therefore decides when the swap
// counts as failed or done, by calling the view's DidFailToSubstitutePlayers or
// DidSubstitutePlayers.
class ComparePresenter final : public IPlayerSubstituteComparePresenter {
 public:
  // Keeps the argument order: first is the chosen player, second the substitute.
  std::vector<std::pair<UserPlayerViewModelPtr, UserPlayerViewModelPtr>> swaps;
  Engine::Task<void> SubstitutePlayersAsync(UserPlayerViewModelPtr a, UserPlayerViewModelPtr b) override {
    swaps.emplace_back(a, b);
    return Engine::CompletedTask();
  }
  void Bind(std::shared_ptr<IPlayerSubstituteCompareView>) override {}
  void Unbind() override {}
};

// Builds the substitution screens by hand beside the navigation stack. The controllers are not put
// on the stack themselves; they get it as their navigationController, so what they open or close
// shows in the stack's names.
class SubstituteTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  SubstituteTest() {
    // Both presenters exist already, although they are declared further down: default member
    // initializers run before the constructor's body. They are registered before any screen is
    // made, so a controller that resolves its presenter finds these.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IPlayerSubstituteSelectPresenter>(select);
    container.RegisterSingleton<IPlayerSubstituteComparePresenter>(compare);
    Start();
  }
  ~SubstituteTest() override {
    // This body runs before the members and the base fixture are torn down, so the objects are
    // destroyed while the base's engine still exists.
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
  }
  // Makes an inactive object, so that components added to it can be wired before they wake.
  // Objects without a parent are the ones kept for the destructor; a child is left to its parent.
  std::shared_ptr<Engine::GameObject> Asleep(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    if (!parent) objects.push_back(object);
    return object;
  }
  // Follows the order a screen goes through: wire the fields while asleep, activate, hand over
  // context and stack, then load. ViewDidLoad is called here because nothing pushes this
  // controller onto the stack, and it must come last since it needs the context and the view.
  std::shared_ptr<PlayerSubstituteSelectViewController> OpenSelection(UserPlayerViewModelPtr chosen) {
    auto object = Asleep("Select");
    auto grid = Asleep("List", object.get())->AddComponent<UI::PlayerCollectionView>();
    grid->GetGameObject()->SetActive(true);
    auto view = object->AddComponent<PlayerSubstituteSelectView>();
    view->_collectionView = grid.get();
    // Kept so that a test can raise the list's selection event in place of a tap.
    list = grid;
    auto controller = object->AddComponent<PlayerSubstituteSelectViewController>();
    controller->view = view;
    controller->_compareDeeplinkDefinition = Definition("Compare");
    object->SetActive(true);
    // The null substitute leaves its entry out: at this point just the chosen player is known.
    controller->SetContext(Route(chosen, nullptr));
    controller->navigationController = stack;
    controller->ViewDidLoad();
    return controller;
  }
  // Builds the context the two controllers are opened with. A null substitute adds no entry at all
  // instead of a null one, so the dictionary then holds one entry, not two.
  std::shared_ptr<Orvex::Core::Dictionary> Route(UserPlayerViewModelPtr player, UserPlayerViewModelPtr substitute) {
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    route->Set("player", Orvex::Core::Value(std::move(player)));
    if (substitute) route->Set("substitutePlayer", Orvex::Core::Value(std::move(substitute)));
    return route;
  }
  // The button's own object is made active while its parent still sleeps, so activating the parent
  // later is enough to wake it. It gets one style entry, for gray, without a style object.
  std::shared_ptr<UI::BaseButton> Button(Engine::GameObject* parent) {
    auto button = Asleep("Button", parent)->AddComponent<UI::BaseButton>();
    button->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}};
    button->GetGameObject()->SetActive(true);
    return button;
  }

  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<UI::PlayerCollectionView> list;
  std::shared_ptr<SelectPresenter> select = std::make_shared<SelectPresenter>();
  std::shared_ptr<ComparePresenter> compare = std::make_shared<ComparePresenter>();
};

// First checks the candidate rule as a plain table, then follows one choice through the screen:
// the load's arguments, the tap, and the context of the screen that opens.
TEST_F(SubstituteTest, CandidatesComeFromAcrossTheRosterBoundaryAndATapOpensTheComparison) {
  struct Case {
    Location chosen;
    Location candidate;
    bool shown;
  };
  // A chosen roster player can be replaced from the collection alone, and a chosen player who is
  // elsewhere, in the collection or on the market, from the roster alone. So Roster with
  // Collection is shown, while Collection with Collection and Market with Collection are not,
  // because neither side is on the roster.
  for (const Case& c : {Case{Location::Roster, Location::Collection, true}, Case{Location::Roster, Location::Roster, false},
                        Case{Location::Roster, Location::Market, false}, Case{Location::Collection, Location::Roster, true},
                        Case{Location::Collection, Location::Collection, false}, Case{Location::Market, Location::Roster, true},
                        Case{Location::Market, Location::Collection, false}}) {
    UserPlayer owned;
    owned.location = c.candidate;
    EXPECT_EQ(PlayerSubstituteSelectViewController::IsCandidate(*Owned(1, c.chosen), owned), c.shown)
        << static_cast<int>(c.chosen) << " / " << static_cast<int>(c.candidate);
  }

  // A screen below gives the later name check a base: the comparison has to be added on top of
  // Home and not replace it.
  stack->Add(MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);
  auto chosen = Owned(305, Location::Roster, Position::CB);
  auto screen = OpenSelection(chosen);
  // No frame is run in between: ViewDidLoad has already called the presenter with the id 305.
  EXPECT_EQ(select->selected, 305);
  ASSERT_TRUE(select->preFilter);
  UserPlayer collectionCard;
  collectionCard.location = Location::Collection;
  // A default Player is enough here because the pre-filter judges the place of the owned card; the
  // position is left to the filter checked next.
  EXPECT_TRUE(select->preFilter(collectionCard, Player{}));
  ASSERT_TRUE(select->filter && select->filter->positions);
  // The filter holds positions as integers, hence the cast. The candidate's position is narrowed
  // here and his place by the pre-filter, so both have to reach the presenter.
  EXPECT_EQ(*select->filter->positions, (std::vector<int>{static_cast<int>(Position::CB)})) << "only the chosen player's position";

  auto candidate = Owned(410, Location::Collection);
  // Takes the place of a tap on a row. The controller then routes through the definition named
  // Compare, and the frames after it let the stack take in the new screen.
  list->onPlayerSelected.Raise(candidate);
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"Home", "Compare"}));
  const auto& context = stack->topViewController()->context();
  EXPECT_EQ(context->Count(), 2);
  // Compares pointers: the comparison has to receive the very models that were chosen and tapped,
  // under the keys that Route uses as well.
  EXPECT_EQ(context->At("player").As<UserPlayerViewModelPtr>(), chosen);
  EXPECT_EQ(context->At("substitutePlayer").As<UserPlayerViewModelPtr>(), candidate);
}

class Label final : public Orvex::UI::LocalizeStringEvent {};

// Covers the labels, the busy state of the button, a failed swap and a successful one. The four
// named screens are plain placeholders; the comparison built below acts on them through the stack,
// so closing shows as names that disappear.
TEST_F(SubstituteTest, TheComparisonNamesItsSidesByTheChosenPlayersPlaceSwapsAndCloseBothScreens) {
  for (const char* name : {"Home", "Status", "Select", "Compare"})
    stack->Add(MakeScreen(name), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(6);

  auto object = Asleep("Comparison");
  auto view = object->AddComponent<PlayerSubstituteCompareView>();
  auto left = Asleep("Left", object.get())->AddComponent<Label>();
  auto right = Asleep("Right", object.get())->AddComponent<Label>();
  // The view holds raw pointers to the labels and buttons, while the shared pointers in this
  // function keep them reachable for the checks.
  view->_leftLocalizeStringEvents = {left.get()};
  view->_rightLocalizeStringEvents = {right.get()};
  view->_rosterLocalizedString = Engine::LocalizedString("Players", "Roster");
  view->_collectionLocalizedString = Engine::LocalizedString("Players", "Collection");
  auto substituteButton = Button(object.get());
  auto cancelButton = Button(object.get());
  view->substituteButton = substituteButton.get();
  view->cancelButton = cancelButton.get();
  auto controller = object->AddComponent<PlayerSubstituteCompareViewController>();
  controller->view = view;
  object->SetActive(true);

  auto benched = Owned(410, Location::Collection), starter = Owned(305, Location::Roster);
  // Called directly with the collection card as the chosen one, which is the opposite of the route
  // used further down. The sides must follow the chosen player's place and not a fixed left and
  // right.
  view->Configure(benched, starter);
  EXPECT_EQ(left->StringReference().TableEntryReference(), "Collection") << "the chosen card is off the roster";
  EXPECT_EQ(right->StringReference().TableEntryReference(), "Roster");

  // Now the roster player is chosen. ViewDidLoad configures the same view again, so both labels
  // have to change over from the texts checked above.
  controller->SetContext(Route(starter, benched));
  controller->navigationController = stack;
  controller->ViewDidLoad();
  EXPECT_EQ(left->StringReference().TableEntryReference(), "Roster");
  EXPECT_EQ(right->StringReference().TableEntryReference(), "Collection");

  // The click has to pass the players in route order, chosen first. The presenter reports nothing
  // back, so the button stays busy until the test calls the view.
  substituteButton->onClick.Raise();
  ASSERT_EQ(compare->swaps.size(), 1u);
  EXPECT_EQ(compare->swaps[0].first, starter);
  EXPECT_EQ(compare->swaps[0].second, benched);
  EXPECT_FALSE(substituteButton->rootCanvasGroup() && substituteButton->rootCanvasGroup()->interactable()) << "busy";

  // The failure has to end the busy state. The frames that follow give a wrongly started closing
  // time to show up in the names.
  view->DidFailToSubstitutePlayers();
  engine.RunFrames(3);
  EXPECT_EQ(Names(), (Lines{"Home", "Status", "Select", "Compare"})) << "a failure leaves the comparison open";
  // A second recorded swap proves that the click got through again: a button left busy would keep
  // the count at 1.
  substituteButton->onClick.Raise();
  EXPECT_EQ(compare->swaps.size(), 2u) << "and the button usable";

  // Four names become two. Status is on the stack to show that the closing stops after Select and
  // Compare and does not go back to Home.
  view->DidSubstitutePlayers();
  engine.RunFrames(5);
  EXPECT_EQ(Names(), (Lines{"Home", "Status"})) << "both modals closed at once";
}

// Attaches three pairs to one and the same view, so a highlight has to be taken away as well as
// given: 82 to 79 lights the left image, and 79 to 82 then has to clear it and light the right
// one.
TEST(SubstituteStatisticTest, TheGreaterSideIsHighlightedAndEqualValuesNeither) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("Statistic");
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<PlayerSubstituteCompareStatisticView>();
  auto make = [&](const char* name) {
    auto child = Engine::GameObject::Create(name, object.get());
    Engine::RectTransform::GetOrAdd(*child);
    return child;
  };
  auto leftText = make("LeftText")->AddComponent<Orvex::UI::UITextView>();
  auto rightText = make("RightText")->AddComponent<Orvex::UI::UITextView>();
  auto leftImage = make("LeftImage")->AddComponent<Orvex::UI::UIImageView>();
  auto rightImage = make("RightImage")->AddComponent<Orvex::UI::UIImageView>();
  view->_leftPlayerStatisticTextView = leftText.get();
  view->_rightPlayerStatisticTextView = rightText.get();
  view->_leftPlayerStatisticImageView = leftImage.get();
  view->_rightPlayerStatisticImageView = rightImage.get();
  struct Case {
    std::int32_t left, right;
    float leftAlpha, rightAlpha;
  };
  for (const Case& c : {Case{82, 79, 1, 0}, Case{79, 82, 0, 1}, Case{80, 80, 0, 0}}) {
    view->Attach(c.left, c.right);
    EXPECT_EQ(leftText->text(), std::to_string(c.left));
    EXPECT_EQ(rightText->text(), std::to_string(c.right));
    // Exact comparison is fine here, as the expected alphas are the values 0 and 1 and not results
    // of a calculation.
    EXPECT_EQ(leftImage->color().a, c.leftAlpha) << c.left << " vs " << c.right;
    EXPECT_EQ(rightImage->color().a, c.rightAlpha) << c.left << " vs " << c.right;
    if (c.leftAlpha == 1) {
      EXPECT_EQ(leftImage->color().r, 1) << "opaque white";
    }
  }
  Engine::DestroyImmediate(object.get());
}

// ---- Consumable apply ----------------------------------------------------------------------------

constexpr std::int64_t kNow = 1'800'000'000;

// Writes each call down as one line of text, so a single comparison checks the method, the
// arguments and their order. Both methods share Answer, so one setting decides the outcome of
// either.
class Refills final : public IPlayerConsumableApplyInteractor {
 public:
  Lines calls;
  // Null until a test sets it. The request then succeeds but brings no player, which the presenter
  // has to treat as a failed refill.
  UserPlayerPtr answer;
  bool fail = false;
  Engine::Task<UserPlayerPtr> ApplyItemAsync(std::int64_t itemId, std::int64_t franchiseId, std::int64_t playerId) override {
    // Item, franchise, player, in this order: for example "item 61 42 305".
    calls.push_back("item " + std::to_string(itemId) + " " + std::to_string(franchiseId) + " " + std::to_string(playerId));
    return Answer();
  }
  Engine::Task<UserPlayerPtr> WatchVideoAsync(Orvex::Economy::ProductDefinitionPtr product, std::int64_t priceId, std::string placement,
                                              std::int64_t franchiseId, std::int64_t playerId) override {
    // A missing product definition is written as -1, so the line can be built without reading
    // through a null pointer.
    calls.push_back("video " + std::to_string(product ? product->id : -1) + " " + std::to_string(priceId) + " " + placement + " " +
                    std::to_string(franchiseId) + " " + std::to_string(playerId));
    return Answer();
  }
  // A failure is a task that ends with an exception, not an exception thrown by the call, so the
  // presenter meets it when it awaits the result.
  Engine::Task<UserPlayerPtr> Answer() {
    if (fail) return Engine::Task<UserPlayerPtr>::FromException(Engine::InvalidOperationException("offline"));
    return Engine::Task<UserPlayerPtr>::FromResult(answer);
  }
};

class OwnedPlayers final : public IUserPlayerGetAllAction {
 public:
  UserPlayerList answer;
  Engine::Task<UserPlayerList> ProcessAsync() override { return Engine::Task<UserPlayerList>::FromResult(answer); }
};

// Carries over the id, the place and the fitness timestamp, which is what the refill flow needs;
// the position is fixed to quarterback. The other three overloads return nothing and are present
// because the interface demands them.
class PlainMapper final : public IUserPlayerViewModelMapper {
 public:
  UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition*) override {
    return Owned(player->id, player->location, Position::QB, player->fitnessReplenishedTimestamp);
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList&, const UserPlayersByPosition*) override { return {}; }
  UserPlayerViewModelPtr MapSingle(const PlayerPtr&, const UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList&, const UserPlayersByPosition*) override { return {}; }
};

class Boosts final : public Orvex::Performance::IRefreshRateManager {
 public:
  // One entry for each boost asked for, so a test can count them against the tween's steps.
  std::vector<float> boosts;
  void SetBoostDuration(float duration) override { boosts.push_back(duration); }
  void SetContinuousBoostEnabled(bool) override {}
  bool GetHighRefreshRateEnabled() override { return false; }
  void SetHighRefreshRateEnabled(bool) override {}
  void RefreshMaxRefreshRate() override {}
};

// Logs the presenter's calls in order and keeps the tween's callback instead of running it, so
// that a test can play the animation step by step with timestamps of its own.
class RefillView final : public IPlayerConsumableApplyView {
 public:
  Lines calls;
  UserPlayerViewModelPtr shown;
  std::int64_t start = 0, end = 0;
  FitnessReplenishmentStep step;
  void DidLoadData(UserPlayerViewModelPtr model) override {
    shown = model;
    calls.push_back("data");
  }
  void DidUpdateApplicability(bool applicable) override { calls.push_back(applicable ? "applicable" : "full"); }
  void DidUpdateFitnessReplenishment(std::int64_t s, std::int64_t e, FitnessReplenishmentStep onStep) override {
    start = s;
    end = e;
    step = std::move(onStep);
    calls.push_back("tween");
  }
  void DidFailToUpdatePlayer() override { calls.push_back("refill failed"); }
  void DidLoadNoData() override { calls.push_back("none"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// Sets up a player of fitness 70 on a stopped clock, with the calculator reading its duration from
// the registered settings. The presenter is bound here but not loaded; each test starts the load
// itself.
class RefillTest : public ::testing::Test {
 protected:
  RefillTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
    auto duration = std::make_shared<Orvex::Content::SettingViewModel>();
    duration->name = "FitnessReplenishmentDuration";
    // One missing fitness point takes 864 seconds. A card replenished 25,920 s from now lacks
    // 25,920 / 864 = 30 points, which gives fitness 70.
    duration->value = 864;
    settings->Add(duration->name, duration);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // Has to match the name the setting was added under, as the calculator looks its duration up
    // by this identifier.
    calculator->_fitnessReplenishmentDuration.identifier = "FitnessReplenishmentDuration";
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = 42;
    // The presenter passes the current franchise on, so 42 turns up in each line the interactor
    // records.
    franchise->SetCurrent(current);
    card = std::make_shared<UserPlayer>();
    card->id = 305;
    card->location = Location::Roster;
    card->fitnessReplenishedTimestamp = kNow + 25'920;  // fitness 70
    owned->answer = {card};
    presenter->Bind(view);
  }
  // The container is shared by the whole process, so the settings registered here must not stay
  // behind for the next test.
  ~RefillTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }
  // Copies the card with another timestamp, as a server's answer would be a separate object. The
  // card in the owned list stays at fitness 70.
  UserPlayerPtr Rested(std::int64_t timestamp) {
    auto copy = std::make_shared<UserPlayer>(*card);
    copy->fitnessReplenishedTimestamp = timestamp;
    return copy;
  }

  Engine::Testing::EngineHarness engine;
  // Holds the time at kNow; otherwise fitness, which depends on the distance to the timestamp,
  // could change while a test runs.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Training::PlayerFitnessCalculator> calculator =
      std::make_shared<Training::PlayerFitnessCalculator>(std::make_shared<Orvex::Core::ServerDateTime>());
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Refills> refills = std::make_shared<Refills>();
  std::shared_ptr<OwnedPlayers> owned = std::make_shared<OwnedPlayers>();
  std::shared_ptr<Boosts> boosts = std::make_shared<Boosts>();
  // Members are built in the order of declaration, so the presenter has to stay below the
  // collaborators it is given here.
  std::shared_ptr<PlayerConsumableApplyPresenter> presenter = std::make_shared<PlayerConsumableApplyPresenter>(
      std::make_shared<Orvex::Core::MessageBus>(), franchise, refills, owned, std::make_shared<PlainMapper>(), calculator, boosts);
  std::shared_ptr<RefillView> view = std::make_shared<RefillView>();
  UserPlayerPtr card;
};

TEST_F(RefillTest, ATiredPlayerIsRefilledStepByStepUntilFullFitnessSwitchesTheActionsOff) {
  // The fakes return finished tasks, so the load has run to its end when this call returns and no
  // frame is needed before the checks.
  presenter->LoadDataAsync(305).Forget();
  EXPECT_EQ(view->calls, (Lines{"applicable", "data"})) << "fitness 70";
  ASSERT_TRUE(view->shown);
  // The view shows the tracked object itself and not a copy. The refill relies on this, since it
  // moves the timestamp inside that object.
  EXPECT_EQ(view->shown, presenter->trackedPlayer());

  // 8,640 / 864 = 10 points are missing, so the refill lifts the player from 70 to 90 and the
  // actions stay on.
  refills->answer = Rested(kNow + 8640);  // fitness 90
  presenter->ApplyConsumableAsync(61, 305).Forget();
  EXPECT_EQ(refills->calls, (Lines{"item 61 42 305"}));
  EXPECT_EQ(view->calls, (Lines{"applicable", "data", "applicable", "tween"})) << "still below 100";
  // The tween starts at the old timestamp and ends at the new one. The 17,280 s between them are
  // 20 points of 864 s each.
  EXPECT_EQ(view->start, kNow + 25'920);
  EXPECT_EQ(view->end, kNow + 8640) << "17,280 s earlier";
  ASSERT_TRUE(view->step);
  // Plays the tween by hand: a value on the way, then the end value. Each step writes its
  // timestamp into the tracked player and asks for one boost.
  view->step(kNow + 20'000);
  view->step(kNow + 8640);
  EXPECT_EQ(view->shown->fitnessReplenishedTimestamp, kNow + 8640) << "the tracked player moved in place";
  EXPECT_EQ(boosts->boosts.size(), 2u) << "a refresh boost at each step";
  EXPECT_FLOAT_EQ(boosts->boosts.front(), Engine::Time::maximumDeltaTime());

  // A timestamp in the past means that nothing is missing. The applicability is reported before
  // the tween starts, which is why "full" is the last but one call.
  refills->answer = Rested(kNow - 8640);
  presenter->ApplyConsumableAsync(61, 305).Forget();
  EXPECT_EQ(view->calls.back(), "tween");
  EXPECT_EQ(view->calls[view->calls.size() - 2], "full") << "fitness 100: both actions off";
}

TEST_F(RefillTest, FailuresEndInTheFailedCallsAndAVideoWithoutAPriceIsNeverWatched) {
  // The owned list is not empty but lacks the id 999, which counts as a failed load. An empty
  // list, as set next, is reported as no data instead.
  presenter->LoadDataAsync(999).Forget();
  EXPECT_EQ(view->calls, (Lines{"load failed"})) << "an id not owned";
  owned->answer = {};
  presenter->LoadDataAsync(305).Forget();
  EXPECT_EQ(view->calls.back(), "none");
  owned->answer = {card};
  // Loads the player properly again, so that the video calls below fail for want of a price and
  // not of a player. The log is then cleared, and the counts start at zero.
  presenter->LoadDataAsync(305).Forget();
  view->calls.clear();

  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  // Tried once without a price list and once with an empty one. Both have to end before the
  // interactor is reached, which its empty log confirms.
  presenter->WatchVideoAsync(product, 305).Forget();
  product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
  presenter->WatchVideoAsync(product, 305).Forget();
  EXPECT_EQ(view->calls, (Lines{"refill failed", "refill failed"}));
  EXPECT_TRUE(refills->calls.empty()) << "no price: no video";

  product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
  product->definition->id = 1201;
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
  currency->definition->placement = "rewarded_fitness";
  // The price supplies two arguments of the call: its own id, 707, and the placement from its
  // currency's definition. The product id, 1201, comes from the product's definition.
  product->prices->push_back({707, 1, currency});
  presenter->WatchVideoAsync(product, 305).Forget();
  EXPECT_EQ(refills->calls, (Lines{"video 1201 707 rewarded_fitness 42 305"}));
  // The video was requested, but the interactor's answer is still null, so there is no player to
  // show and the refill counts as failed.
  EXPECT_EQ(view->calls.back(), "refill failed") << "nothing applied";
  refills->fail = true;
  presenter->ApplyConsumableAsync(61, 305).Forget();
  // Two attempts without a price, one video without a player and one failed request make four
  // entries, with no applicability or tween call among them.
  EXPECT_EQ(view->calls.size(), 4u);
  EXPECT_EQ(view->calls.back(), "refill failed");
}

// The units the player owns, as the server lists them.
class OwnedUnits final : public Orvex::Content::IUserConsumableGetAllAction {
 public:
  std::vector<Orvex::Content::UserConsumablePtr> units;
  // Hands out a copy of the list, so units added later are seen by the next read and not by a
  // caller holding an earlier answer.
  Engine::Task<Orvex::Content::UserConsumableList> ProcessAsync() override {
    return Engine::Task<Orvex::Content::UserConsumableList>::FromResult(
        std::make_shared<std::vector<Orvex::Content::UserConsumablePtr>>(units));
  }
};

// Puts the view on engine objects with its two buttons. All registrations come before the object
// is activated, because the buttons take what they need from the container when they wake.
class RefillViewTest : public RefillTest {
 protected:
  RefillViewTest() {
    // What the buttons find in a running client: the bus, and a unit counter per button.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    // The factory captures the shared pointer to the units and not their contents, so a unit
    // pushed by a test later is found when a counter loads again.
    container.RegisterFactory<Shop::IConsumablePresenter>(
        [units = units] { return std::make_shared<Shop::ConsumablePresenter>(Orvex::Core::MessageBus::Default(), units); },
        Orvex::Core::DependencyScope::PerResolve);
    units->units = {OwnedUnit(1, 61)};
    auto consumables = std::make_shared<Orvex::Content::ConsumableViewModelCollection>();
    auto fitness = std::make_shared<Orvex::Content::ConsumableViewModel>();
    fitness->id = 61;
    fitness->type = 2;
    fitness->value = 20;
    consumables->Add(61, fitness);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IConsumableViewModelCollection>(consumables);
    object = Engine::GameObject::Create("Refill");
    // Stays asleep until the view and both buttons have their fields, so nothing wakes half wired.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    screen = object->AddComponent<PlayerConsumableApplyView>();
    auto child = [&](const char* name) {
      auto made = Engine::GameObject::Create(name, object.get());
      Engine::RectTransform::GetOrAdd(*made);
      return made;
    };
    cardView = child("Card")->AddComponent<UserPlayerBindableView>();
    gain = child("Gain")->AddComponent<Orvex::UI::UITextView>();
    item = child("Item")->AddComponent<Shop::BaseConsumableApplyButton>();
    watch = child("Watch")->AddComponent<Shop::BaseVideoButton>();
    for (UI::BaseButton* button : {static_cast<UI::BaseButton*>(item.get()), static_cast<UI::BaseButton*>(watch.get())})
      button->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}};
    // Ties the button to the consumable registered above under 61. Its value of 20 is what the
    // gain text shows, and the owned unit's baseId has to be the same number to be counted.
    item->consumableIdentifier.identifier = 61;
    screen->userPlayerBindableView = cardView.get();
    screen->_gainTextView = gain.get();
    screen->replenishFitnessConsumableButton = item.get();
    screen->watchButton = watch.get();
    screen->_playerAtFullFitnessLocalizedString = Engine::LocalizedString("Players", "FullFitness");
    // Half a second spans many frames, and the linear ease goes from start to end without
    // overshooting, so the steps can be expected to run in one direction.
    screen->_updateFitnessReplenishmentTweenDuration = 0.5f;
    screen->_updateFitnessReplenishmentTweenEase = Engine::Ease::Linear;
    object->SetActive(true);
  }
  // Runs before the base destructor clears the container, so the buttons are gone while their
  // registrations are still there.
  ~RefillViewTest() override { Engine::DestroyImmediate(object.get()); }

  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<PlayerConsumableApplyView> screen;
  std::shared_ptr<UserPlayerBindableView> cardView;
  std::shared_ptr<Orvex::UI::UITextView> gain;
  std::shared_ptr<Shop::BaseConsumableApplyButton> item;
  std::shared_ptr<Shop::BaseVideoButton> watch;
  std::shared_ptr<OwnedUnits> units = std::make_shared<OwnedUnits>();

  // The id tells units apart and baseId names the consumable they belong to, so two units may
  // share a baseId.
  static Orvex::Content::UserConsumablePtr OwnedUnit(std::int64_t id, std::int64_t baseId) {
    auto unit = std::make_shared<Orvex::Content::UserConsumable>();
    unit->id = id;
    unit->type = 2;
    unit->baseId = baseId;
    return unit;
  }
};

TEST_F(RefillViewTest, TheGainShowsTheItemsValueAndTheTweenMovesTheCardFromTheOldToTheNewTimestamp) {
  auto model = Owned(305, Location::Roster, Position::QB, kNow + 25'920);
  // Applicability comes before the data, the same order in which the presenter calls a view.
  screen->DidUpdateApplicability(true);
  screen->DidLoadData(model);
  EXPECT_EQ(gain->text(), "+20");
  EXPECT_EQ(cardView->model, model);
  EXPECT_TRUE(item->isApplicable());

  std::vector<std::int64_t> steps;
  // Does the presenter's part of a step: writes the timestamp into the model the card is bound to.
  // The card has to show the change without being given a new model.
  screen->DidUpdateFitnessReplenishment(kNow + 25'920, kNow + 8640, [&](std::int64_t value) {
    steps.push_back(value);
    model->fitnessReplenishedTimestamp = value;
  });
  // Waits for the exact end value, since the last step has to land on the new timestamp and not
  // merely near it.
  ASSERT_TRUE(engine.RunUntil([&] { return !steps.empty() && steps.back() == kNow + 8640; }, 200));
  EXPECT_GT(steps.size(), 2u) << "many steps";
  // Equal neighbours are allowed; a step back up towards the old timestamp is not.
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1]) << "only downwards";
  EXPECT_GE(steps.front(), kNow + 8640);
  EXPECT_LE(steps.front(), kNow + 25'920);
  EXPECT_EQ(cardView->model->fitnessReplenishedTimestamp, kNow + 8640) << "the card follows the shown model";
}

TEST_F(RefillViewTest, FullFitnessAndFailuresSwitchBothButtonsOff) {
  screen->DidUpdateApplicability(false);
  EXPECT_FALSE(item->interactable());
  EXPECT_FALSE(watch->interactable());
  EXPECT_FALSE(item->isApplicable());
  // The text key is checked on each button, as each keeps its own copy of what to say when tapped
  // while off.
  EXPECT_EQ(item->_nonInteractableLocalizedString.TableEntryReference(), "FullFitness");
  EXPECT_EQ(watch->_nonInteractableLocalizedString.TableEntryReference(), "FullFitness") << "the full-fitness toast text on both";

  screen->DidUpdateApplicability(true);
  // The button's interactable state is left out here because it also depends on the count of owned
  // units; the applicable flag follows this call directly.
  EXPECT_TRUE(item->isApplicable());
  screen->DidFailToLoadData();
  EXPECT_FALSE(item->interactable());
  EXPECT_FALSE(watch->interactable());
  EXPECT_FALSE(item->isApplicable());
}

TEST_F(RefillViewTest, TheItemButtonTurnsOnWithAnOwnedUnitOnlyWhileTheItemApplies) {
  // One unit is owned from the start, so the count alone would turn the button on. The frame gives
  // it the chance to do so wrongly.
  screen->DidUpdateApplicability(false);
  engine.RunFrames(1);
  EXPECT_FALSE(item->interactable()) << "one owned, but the player is at full fitness";

  screen->DidUpdateApplicability(true);
  // The unit has to be in the list before the message is published: the message makes the counter
  // read the list again.
  units->units.push_back(OwnedUnit(2, 61));
  Orvex::Content::UserConsumableCreatedMessage created;
  created.consumable = units->units.back();
  Orvex::Core::MessageBus::Default()->Publish(created);
  engine.RunFrames(1);
  EXPECT_TRUE(item->interactable()) << "applicable again, and the count reloaded";

  // The player still owns two units, so it is the failure alone that turns the button off.
  screen->DidFailToUpdatePlayer();
  EXPECT_FALSE(item->interactable());
}

}  // namespace
}  // namespace VNT::Players
