// The reward claim screens and the reward overview on the engine harness: the quick-game season
// slider's count-up, the tier-up screen's filter and fly target from the navigation bar and its
// two-step reveal, and the overview's tabs, scrolls, dropdown, headers and row sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/UINavigationBar.h"
#include "framework/presentation/navigation/UINavigationBarItemDefinition.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"
#include "game/packs/presentation/RewardClaimScreens.h"
#include "game/progression/presentation/UserNavigationBarItemView.h"

namespace VNT::Packs {
namespace {

namespace Content = Orvex::Content;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Lines = std::vector<std::string>;

// Without a parent the object becomes a root, and the test that made it has to destroy it or keep
// it alive.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// A sequence of `seconds`.
class TimedSequence final : public Engine::Testing::SequenceControllerStub {
 public:
  explicit TimedSequence(float seconds) : seconds(seconds) {}
  // A new sequence for each call, holding nothing but a wait. It changes no property itself, so
  // any alpha or button state that changes around it is the work of the view being tested.
  Engine::Sequence GenerateSequence() override {
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(seconds);
    return sequence;
  }
  float seconds;
};

// Each call makes a new object, so tiers from here are compared by level and not by pointer. The
// id is kept apart from the level: level 4 has id 104.
Content::TierViewModelPtr TierOf(std::int32_t level) {
  auto tier = std::make_shared<Content::TierViewModel>();
  tier->id = 100 + level;
  tier->level = level;
  return tier;
}

// Levels 1 to 10, the current one settable; the previous tier is the one a level lower.
class FakeTier final : public Content::ITier {
 public:
  FakeTier() {
    // Filled from level 10 down to level 1, so the first entry has the highest number.
    for (std::int32_t level = 10; level >= 1; --level) tiers.push_back(TierOf(level));
  }
  const Content::TierViewModelPtr& current() const override { return currentTier; }
  void SetCurrent(Content::TierViewModelPtr value) override { currentTier = std::move(value); }
  Engine::Event<>& onUpdated() override { return updated; }
  void Reset() override { currentTier = nullptr; }
  // A smaller number is the later tier: with level 4 current, the previous tier is 5 and the next
  // is 3. Both are made on the spot and not looked up in the list, and both are null without a
  // current tier.
  Content::TierViewModelPtr previousTier() const override { return currentTier ? TierOf(currentTier->level + 1) : nullptr; }
  Content::TierViewModelPtr nextTier() const override { return currentTier ? TierOf(currentTier->level - 1) : nullptr; }
  const Content::TierViewModelList& allTiers() const override { return tiers; }
  std::int32_t amountOfTiers() const override { return static_cast<std::int32_t>(tiers.size()); }
  Engine::Event<std::int32_t, std::int32_t>& onTierChanged() override { return changed; }
  // Shares its event with onTierChanged, so a raise would reach the subscribers of both.
  Engine::Event<std::int32_t, std::int32_t>& onTierPointsChanged() override { return changed; }
  // Neither this nor SetTiers changes anything. The current tier moves only when a test assigns it
  // or through SetCurrent and Reset.
  bool UpdateTier(std::int32_t) override { return false; }
  void SetTiers(Content::TierViewModelList, std::int32_t) override {}

  Content::TierViewModelPtr currentTier;
  Content::TierViewModelList tiers;
  Engine::Event<> updated;
  Engine::Event<std::int32_t, std::int32_t> changed;
};

// The tags decide where a reward is grouped and the result is what the season slider counts to, so
// each test fills in just the part it needs.
Content::RewardViewModelPtr Reward(std::int64_t id, Content::TagList tags, std::int32_t result = 0) {
  auto reward = std::make_shared<Content::RewardViewModel>();
  reward->id = id;
  reward->tags = std::move(tags);
  reward->result = result;
  return reward;
}

// Wraps a reward as one waiting for the user. It has an id of its own, separate from the
// content's, and the content may be null, which is how the slider test gets a reward with nothing
// to count.
Content::UserRewardViewModelPtr Waiting(std::int64_t id, Content::RewardViewModelPtr content) {
  auto reward = std::make_shared<Content::UserRewardViewModel>();
  reward->id = id;
  reward->content = std::move(content);
  return reward;
}

// ---- quick-game season claim -------------------------------------------------------------------

class QuickGameSeasonSliderTest : public ::testing::Test {
 protected:
  QuickGameSeasonSliderTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    auto object = Ui("QuickGameSeasonRewardClaim");
    object->SetActive(false);
    view = object->AddComponent<QuickGameSeasonRewardClaimView>();
    bar = Ui("Bar", object.get())->AddComponent<Orvex::View::Elements::UIStackedProgressBar>();
    // The count-up writes to segment 0, so the bar needs one segment before any rewards load.
    bar->_data.resize(1);
    text = Ui("Amount", object.get())->AddComponent<Orvex::UI::UITextView>();
    group = Ui("Content", object.get())->AddComponent<Engine::CanvasGroup>();
    // The content starts out disabled, so that a later alpha above 0 can only come from the view
    // enabling it.
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
    view->_uiStackedProgressBar = bar.get();
    view->_amountTextView = text.get();
    view->_canvasGroup = group.get();
    // Activated once the bar, the text and the group are assigned.
    object->SetActive(true);
    screen = object;
  }
  ~QuickGameSeasonSliderTest() override {
    // The screen is destroyed while the message bus is still registered, then the container is
    // emptied for the next test.
    Engine::DestroyImmediate(screen.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Declared first, so the engine exists before any of the objects and is destroyed after the
  // pointers to them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<QuickGameSeasonRewardClaimView> view;
  std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Engine::CanvasGroup> group;
};

// The target is 9, from the first reward under id 41. It is neither the sum 12 of that entry's two
// rewards nor the 20 of the other entry.
TEST_F(QuickGameSeasonSliderTest, TheFirstRewardsResultIsCountedUpOnTheBarAndTheTextThenTheContentFadesIn) {
  Progression::UserRewardsById rewards;
  rewards[41].push_back(Waiting(1, Reward(41, {"MatchMode:2"}, 9)));
  rewards[41].push_back(Waiting(2, Reward(41, {"MatchMode:2"}, 3)));
  rewards[57].push_back(Waiting(3, Reward(57, {"MatchMode:2"}, 20)));
  view->DidLoadRewards(rewards);
  // Counts the entries by id, not the rewards: three rewards under the ids 41 and 57 make two.
  EXPECT_EQ(view->rewards().size(), 2u);
  EXPECT_EQ(bar->_minValue, 0);
  EXPECT_EQ(bar->_maxValue, 9) << "the first reward of the first entry";

  // Every step writes the counted value over 9 and puts it on the bar's first segment.
  Lines seen;
  // These frames all belong to the counting phase. After each one the text must match the bar and
  // the content must still be invisible.
  for (int frame = 0; frame < 57; ++frame) {
    engine.RunFrames(1);
    const std::string shown = text->text();
    // Stores a text only when it differs from the last one, so the list holds the distinct steps
    // and not one entry per frame.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    EXPECT_EQ(shown, std::to_string(static_cast<int>(bar->GetValue(0))) + "/9");
    EXPECT_EQ(group->alpha(), 0.f) << "nothing fades in while counting";
  }
  // Ten texts are possible, from "0/9" to "9/9". Five or more show a gradual count without tying
  // the test to the exact easing or frame on which a step falls.
  EXPECT_GE(seen.size(), 5u) << "counted up, not jumped";
  EXPECT_EQ(seen.front(), "0/9");
  // Three short advances walk through the hand-over: the count reaches its target, the fade is
  // caught part of the way, and then it is complete and the group accepts input.
  engine.Advance(0.1);
  EXPECT_EQ(text->text(), "9/9");
  EXPECT_EQ(bar->GetValue(0), 9);
  engine.Advance(0.1);
  EXPECT_GT(group->alpha(), 0.f);
  EXPECT_LT(group->alpha(), 1.f) << "a fade, not a jump";
  engine.Advance(0.2);
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_TRUE(group->interactable());
}

// Nothing to read the target from: no count-up, the content at once.
TEST_F(QuickGameSeasonSliderTest, WithoutAFirstRewardTheContentIsEnabledAtOnce) {
  Progression::UserRewardsById contentless;
  contentless[41].push_back(Waiting(1, nullptr));
  // Two ways of having no target: no entries at all, and an entry whose reward has no content.
  // Both must skip the count-up without reading through the null content.
  for (const auto& rewards : {Progression::UserRewardsById{}, contentless}) {
    // The previous pass left the group enabled, so it is disabled again; otherwise the alpha check
    // would pass without the view doing anything.
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
    text->SetText("");
    view->DidLoadRewards(rewards);
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_TRUE(group->interactable());
    // Leaves time for a wrongly started count-up to write its text before the text is checked.
    engine.Advance(1.5);
    EXPECT_EQ(text->text(), "") << "no count-up";
  }
}

// ---- tier-up claim -----------------------------------------------------------------------------------

class RecordingTierUpPresenter final : public Progression::ITierUpRewardClaimPresenter {
 public:
  void Bind(std::shared_ptr<Progression::ITierUpRewardClaimView> v) override { view = std::move(v); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    loads.push_back("all");
    return Engine::CompletedTask();
  }
  Engine::Task<void> LoadDataFilteredAsync(std::shared_ptr<Content::TagFilter> filter) override {
    loads.push_back("filtered");
    // Stores a copy of the filter, so the recorded value stays as it was at the time of the load.
    // The filter must not be null here.
    filters.push_back(*filter);
    return Engine::CompletedTask();
  }
  Engine::Task<void> ClaimRewardsAsync(Progression::UserRewardsById) override { return Engine::CompletedTask(); }
  std::shared_ptr<Progression::ITierUpRewardClaimView> view;
  Lines loads;
  std::vector<Content::TagFilter> filters;
};

// Two calls with the same text give two separate objects. The item on the bar and the controller
// each get their own, so a match between them has to be made on the value.
std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier> Id(const std::string& value) {
  auto id = std::make_shared<Orvex::Presentation::UINavigationBarItemIdentifier>();
  id->value = value;
  return id;
}

class TierUpClaimScreenTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // Builds a navigation bar that holds a single item, with the id "user", and a home screen for
  // the claim screens to be presented over.
  TierUpClaimScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Progression::ITierUpRewardClaimPresenter>(presenter);
    // The bar with the user's item, whose tier image sits at (300, 1800).
    auto itemObject = Ui("UserItem");
    auto item = itemObject->AddComponent<Progression::UserNavigationBarItemView>();
    auto definition = std::make_shared<Orvex::Presentation::UINavigationBarItemDefinition>();
    definition->id = Id("user");
    item->SetDefinition(definition);
    // Sequences of zero length, so that the item's own animations take no time in the tests.
    item->SetParts(itemObject->AddComponent<Engine::Canvas>(), itemObject->AddComponent<Engine::CanvasGroup>(),
                   itemObject->AddComponent<Orvex::UI::UIButton>(), std::make_shared<TimedSequence>(0.f), std::make_shared<TimedSequence>(0.f));
    auto tierImage = Ui("TierImage", itemObject.get());
    item->tierImageRectTransform = Engine::RectTransform::GetOrAdd(*tierImage).SharedAs<Engine::RectTransform>();
    item->tierImageRectTransform->SetPosition({300, 1800, 0});
    auto barObject = Ui("Bar");
    // The bar is activated only after its item and the stack have been handed over.
    barObject->SetActive(false);
    auto bar = barObject->AddComponent<Orvex::Presentation::UINavigationBar>();
    bar->SetParts({item}, nullptr, stack);
    barObject->SetActive(true);
    // Handed to the navigation fixture before Start is called.
    templateBar = bar;
    // The item and the bar are locals of this constructor; this member holds on to their objects
    // until the fixture ends.
    keep = {itemObject, barObject};
    Start();
    auto home = Orvex::Presentation::Testing::MakeScreen("Home");
    home->definition = std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
    stack->Add(home, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }

  std::shared_ptr<RecordingTierUpPresenter> presenter = std::make_shared<RecordingTierUpPresenter>();
  std::vector<std::shared_ptr<Engine::GameObject>> keep;
};

// The identifier is what differs in the setup of the two cases. If the bar has the item, the
// filter goes into the context and the target moves to the tier image at (300, 1800); if not,
// everything loads and the target stays at (-40, 25).
TEST_F(TierUpClaimScreenTest, TheUsersBarItemFiltersTheRewardsAndTakesTheFlyTargetElseEveryRewardLoads) {
  struct Case {
    const char* name;
    const char* identifier;
    Lines loads;
    bool filtered;
    Engine::Vector3 target;
  };
  const Case cases[] = {
      {"the user's item on the bar", "user", {"filtered"}, true, {300, 1800, 0}},
      {"no such item", "missions", {"all"}, false, {-40, 25, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one presenter, so the first case's records are cleared before the second
    // starts.
    presenter->loads.clear();
    presenter->filters.clear();
    auto object = Ui("TierUp");
    object->SetActive(false);
    auto view = object->AddComponent<TierUpRewardView>();
    auto target = Ui("Target", object.get());
    // A start position far from the tier image, which makes it visible whether the target was
    // moved or left alone.
    Engine::RectTransform::Of(target.get())->SetPosition({-40, 25, 0});
    view->_targetRectTransform = Engine::RectTransform::Of(target.get());
    auto controller = object->AddComponent<TierUpRewardClaimViewController>();
    controller->view = view;
    controller->_identifier = Id(c.identifier);
    // Set in both cases, so having a filter is not enough to get a filtered load: the item must be
    // on the bar too.
    controller->_tagFilter = std::make_shared<Content::TagFilter>();
    controller->_tagFilter->includes.push_back({.tags = {"Tier:Up"}, .mustMatchEntireSet = true});
    // The context starts empty, so a "TagFilter" found in it later was put there by the
    // controller.
    controller->SetContext(std::make_shared<Dictionary>());
    object->SetActive(true);
    stack->Add(controller, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    engine.RunFrames(3);

    EXPECT_EQ(presenter->loads, c.loads);
    EXPECT_EQ(presenter->view, view);
    // Falls back to null when the key is absent, which is the expected result for the case without
    // the item.
    const auto filter = Orvex::Core::ValueOr<std::shared_ptr<Content::TagFilter>>(controller->context(), "TagFilter", nullptr);
    EXPECT_EQ(filter != nullptr, c.filtered);
    if (c.filtered) {
      // Compares pointers: the context must carry the controller's own filter object and not a
      // copy.
      EXPECT_EQ(filter, controller->_tagFilter);
      ASSERT_EQ(presenter->filters.size(), 1u);
      EXPECT_TRUE(presenter->filters[0].Matches(Content::TagList{"Tier:Up"}));
      EXPECT_FALSE(presenter->filters[0].Matches(Content::TagList{"MatchMode:1"}));
    }
    const auto position = Engine::RectTransform::Of(target.get())->position();
    EXPECT_FLOAT_EQ(position.x, c.target.x);
    EXPECT_FLOAT_EQ(position.y, c.target.y);
    // Takes the screen off the stack, and gives the removal its frames, before the next case adds
    // another one.
    stack->Remove(controller, false);
    engine.RunFrames(3);
  }
}

// The view opens on the previous tier; continue is usable after the appear sequence, the claim
// button only after continue and the rewards sequence.
TEST(TierUpRewardViewTest, OpensOnThePreviousTierAndHandsOverToTheClaimButtonOnlyAfterBothSequences) {
  // Local to the test and created before any object, so the engine outlives everything built on
  // it.
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
  auto object = Ui("TierUp");
  object->SetActive(false);
  auto view = object->AddComponent<TierUpRewardView>();
  auto claimObject = Ui("Claim", object.get());
  auto claimRoot = claimObject->AddComponent<Engine::CanvasGroup>();
  auto claim = claimObject->AddComponent<UI::BaseButton>();
  claim->_rootCanvasGroup = claimRoot.get();
  claim->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}, {claim->_defaultColor, nullptr}};
  view->claimButton = claim.get();
  auto proceed = Ui("Continue", object.get())->AddComponent<Orvex::UI::UIButton>();
  view->_continueButton = proceed.get();
  auto tierGroup = Ui("Tier", object.get())->AddComponent<Engine::CanvasGroup>();
  auto rewardGroup = Ui("Rewards", object.get())->AddComponent<Engine::CanvasGroup>();
  view->_canvasGroupTier = tierGroup.get();
  view->_canvasGroupReward = rewardGroup.get();
  auto tierView = Ui("TierView", object.get())->AddComponent<Content::TierBindableView>();
  view->_bindableView = tierView.get();
  // The waits of 1 and 0.5 seconds are known exactly, so the checks can fall clearly inside a
  // sequence and clearly after its end.
  view->_appearAnimation = std::make_shared<TimedSequence>(1.f);
  view->_changeTierAnimation = std::make_shared<TimedSequence>(0.5f);
  view->_appearRewardsAnimation = std::make_shared<TimedSequence>(1.f);
  object->SetActive(true);

  // Activation by itself must hide both groups and the claim button and block both buttons, before
  // any data has arrived.
  EXPECT_EQ(tierGroup->alpha(), 0.f);
  EXPECT_EQ(rewardGroup->alpha(), 0.f);
  EXPECT_EQ(claimRoot->alpha(), 0.f) << "the claim button waits for the rewards";
  EXPECT_FALSE(proceed->interactable());
  EXPECT_FALSE(claim->interactable());

  auto tier = std::make_shared<FakeTier>();
  // Level 4 is current, so the previous tier is level 5. The two differ, which shows which one the
  // view is displaying.
  tier->currentTier = TierOf(4);
  view->DidLoadData(tier);
  ASSERT_TRUE(tierView->model);
  EXPECT_EQ(tierView->model->level, 5) << "the previous tier first";
  // Half of the one-second appear sequence. The next advance brings the total to 1.1 seconds, just
  // past its end, and continue becomes usable.
  engine.Advance(0.5);
  EXPECT_FALSE(proceed->interactable()) << "the appear sequence is still running";
  engine.Advance(0.6);
  EXPECT_TRUE(proceed->interactable());
  // Time for the tier group's fade to finish, since its alpha is compared with exactly 1.
  engine.Advance(0.3);
  EXPECT_EQ(tierGroup->alpha(), 1.f);
  EXPECT_FALSE(claim->interactable());
  view->UpdateTier();
  EXPECT_EQ(tierView->model->level, 4) << "the change-tier sequence's event shows the new tier";

  // Continue starts the second stage. At 0.5 seconds the rewards sequence is half done, so the
  // rewards are hidden and claim is blocked. At 1.1 seconds it is over: rewards and claim are
  // available and the tier group is gone.
  proceed->onClick.Raise();
  engine.Advance(0.5);
  EXPECT_FALSE(claim->interactable()) << "the rewards sequence is still running";
  EXPECT_EQ(rewardGroup->alpha(), 0.f);
  engine.Advance(0.6);
  EXPECT_TRUE(claim->interactable());
  EXPECT_EQ(rewardGroup->alpha(), 1.f);
  EXPECT_EQ(tierGroup->alpha(), 0.f);
  Engine::DestroyImmediate(object.get());
  container.ClearAll();
}

// ---- reward overview --------------------------------------------------------------------------------

class RecordingOverviewView final : public RewardOverviewView {
 public:
  // Each request to scroll as a pair of section and animated flag, in the order made.
  std::vector<std::pair<std::int32_t, bool>> scrolls;
  using RewardOverviewView::_amountOfTiers;

 protected:
  // Records the request and then passes it on, so the list still scrolls as it does outside the
  // tests.
  void ScrollToSection(std::int32_t section, bool animated) override {
    scrolls.emplace_back(section, animated);
    RewardOverviewView::ScrollToSection(section, animated);
  }
};

class RewardOverviewTest : public ::testing::Test {
 protected:
  // Registers the real presenter over a fake tier, with level 2 current, and over a small set of
  // rewards whose tags spread them across three groups of different length.
  RewardOverviewTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Content::ITier>(tier);
    container.RegisterSingleton<Content::IRewardViewModelCollection>(rewards);
    // Resolved anew for each screen, so a test that opens several does not carry a presenter over
    // from one to the next. The tier and the rewards are shared by them all.
    container.Register<Progression::IRewardOverviewPresenter, Progression::RewardOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
    tier->currentTier = TierOf(2);
    for (std::int32_t level = 1; level <= 10; ++level) {
      auto definition = std::make_shared<Content::TierDefinition>();
      definition->level = level;
      // The sprite is named after its level, which lets the header test tell by name which
      // definition was looked up.
      definition->smallTierSprite = Engine::Sprite::Create({.name = "tier " + std::to_string(level)});
      definitions->definitions().push_back(definition);
    }
    // Group 1: match results of mode 1, levels 6 down to 1 (a mode-3 reward joins level 6);
    // group 2: mode 1's league rank, levels 3 to 1; group 3: mode 2's season points, levels 2 and 1.
    std::int64_t id = 500;
    // The ids keep counting up across all the loops, so no reward takes the place of another in
    // the collection.
    for (std::int32_t level = 1; level <= 6; ++level)
      Add(Reward(id++, {"MatchMode:1", "Match:Result", "TierLevel:" + std::to_string(level)}));
    // Level 6 now holds two rewards, while the group still has six levels.
    Add(Reward(id++, {"MatchMode:3", "TierLevel:6"}));
    for (std::int32_t level = 1; level <= 3; ++level) Add(Reward(id++, {"MatchMode:1", "League:Rank", "TierLevel:" + std::to_string(level)}));
    for (std::int32_t level = 1; level <= 2; ++level) Add(Reward(id++, {"MatchMode:2", "Season:Points", "TierLevel:" + std::to_string(level)}));
    Add(Reward(id++, {"MatchMode:4", "Match:Result", "TierLevel:1"}));  // not an overview reward
  }
  ~RewardOverviewTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // The id is read before the pointer moves: the order arguments are evaluated in is not fixed.
  void Add(Content::RewardViewModelPtr reward) {
    const auto id = reward->id;
    rewards->Add(id, std::move(reward));
  }

  // The parts of an opened overview that the tests look at. The caller destroys the object when it
  // is done.
  struct Screen {
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<RecordingOverviewView> view;
    std::shared_ptr<Startup::TabBarView> tabs;
    std::shared_ptr<Startup::TierDropdown> dropdown;
    std::shared_ptr<RewardOverviewCollectionView> list;
  };

  // The overview opened with `context`, three tabs over the groups 1, 2 and 3.
  Screen Open(std::shared_ptr<Dictionary> context) {
    // Builds the whole screen while it is inactive, with tabs, dropdown and list each under their
    // own object, and activates it last.
    Screen screen;
    screen.object = Ui("RewardOverview");
    screen.object->SetActive(false);
    screen.view = screen.object->AddComponent<RecordingOverviewView>();
    auto tabsObject = Ui("Tabs", screen.object.get());
    screen.tabs = tabsObject->AddComponent<Startup::TabBarView>();
    for (int i = 0; i < 3; ++i)
      screen.tabs->_tabButtons.emplace_back(Ui("Tab" + std::to_string(i), tabsObject.get())->AddComponent<Orvex::UI::UITabBarButton>().get());
    auto dropdownObject = Ui("TierDropdown", screen.object.get());
    screen.dropdown = dropdownObject->AddComponent<Startup::TierDropdown>();
    dropdownObject->AddComponent<Engine::CanvasGroup>();
    auto scrollObject = Ui("List", dropdownObject.get());
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->content = Engine::RectTransform::Of(Ui("Content", scrollObject.get()).get());
    screen.dropdown->scrollView = scroll.get();
    screen.dropdown->_tierCollection = definitions;
    auto listObject = Ui("Rewards", screen.object.get());
    auto listScroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    listScroll->content = Engine::RectTransform::Of(Ui("Content", listObject.get()).get());
    screen.list = listObject->AddComponent<RewardOverviewCollectionView>();
    screen.list->scrollView = listScroll.get();
    screen.view->_collectionView = screen.list.get();
    screen.view->_tabBarView = screen.tabs.get();
    screen.view->_tierDropdown = screen.dropdown.get();
    // Maps a tab's position to its reward group: tab 0 shows group 1, tab 1 group 2 and tab 2
    // group 3.
    screen.view->_tabIndexRewardGroup = {1, 2, 3};
    auto controller = screen.object->AddComponent<RewardOverviewViewController>();
    controller->view = screen.view;
    // The context has to be in place before activation, because its match mode decides which tab
    // opens first.
    controller->SetContext(std::move(context));
    screen.object->SetActive(true);
    engine.RunFrames(3);
    return screen;
  }

  // A context with the match mode as its single entry. The value is used as a tab position, as the
  // cases of the first test show.
  static std::shared_ptr<Dictionary> MatchMode(Value value) {
    auto context = std::make_shared<Dictionary>();
    context->Set("MatchMode", std::move(value));
    return context;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<FakeTier> tier = std::make_shared<FakeTier>();
  std::shared_ptr<Content::RewardViewModelCollection> rewards = std::make_shared<Content::RewardViewModelCollection>();
  std::shared_ptr<Content::TierDefinitionCollection> definitions = std::make_shared<Content::TierDefinitionCollection>();
};

// Positions are clamped to 0 to 2: 7 becomes 2, whose group has two tiers, and -1 becomes 0, with
// six. A missing entry also opens tab 0, and 1 is used as it is, giving three tiers.
TEST_F(RewardOverviewTest, TheContextsMatchModeChoosesTheFirstTabClampedToTheGroups) {
  struct Case {
    const char* name;
    std::shared_ptr<Dictionary> context;
    int tab;
    std::int32_t tiers;
  };
  const Case cases[] = {
      {"7 with three groups", MatchMode(Value(std::int32_t{7})), 2, 2},
      {"-1", MatchMode(Value(std::int32_t{-1})), 0, 6},
      {"absent", std::make_shared<Dictionary>(), 0, 6},
      {"1", MatchMode(Value(std::int32_t{1})), 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = Open(c.context);
    EXPECT_EQ(screen.tabs->selectedTab(), c.tab);
    EXPECT_EQ(screen.view->_amountOfTiers, c.tiers) << "the tab's group is shown";
    // Each case destroys its screen and runs a frame, so two overviews are not alive side by side.
    Engine::DestroyImmediate(screen.object.get());
    engine.RunFrames(1);
  }
}

// A level's section is the group's highest level minus that level. In group 1 the current tier 2
// lands on 6 - 2 = 4; in group 2, which starts at level 3, it lands on 3 - 2 = 1.
TEST_F(RewardOverviewTest, ATabOpensAtTheCurrentTiersHeaderAndTheDropdownScrollsAnimated) {
  auto screen = Open(MatchMode(Value(std::int32_t{0})));
  ASSERT_EQ(screen.view->scrolls.size(), 1u);
  EXPECT_EQ(screen.view->scrolls[0], std::make_pair(std::int32_t{4}, false)) << "levels 6 to 1, current tier 2: section 4, not animated";
  std::vector<std::int64_t> offered;
  // The entries' values are tier levels and not row numbers, in the same order as the sections.
  for (const auto& entry : *screen.dropdown->GetValuesInSection(0)) offered.push_back(entry.value);
  EXPECT_EQ(offered, (std::vector<std::int64_t>{6, 5, 4, 3, 2, 1})) << "from the group's first to its last level";

  // Choosing level 5 must go to section 6 - 5 = 1. The scroll is animated, unlike the one made
  // when a tab opens.
  screen.dropdown->onValueChanged.Raise(5);
  ASSERT_EQ(screen.view->scrolls.size(), 2u);
  EXPECT_EQ(screen.view->scrolls[1], std::make_pair(std::int32_t{1}, true));

  screen.tabs->SetSelectedTab(1, true);  // levels 3 to 1
  ASSERT_EQ(screen.view->scrolls.size(), 3u);
  EXPECT_EQ(screen.view->scrolls[2], std::make_pair(std::int32_t{1}, false)) << "a new tab resets the scroll to the current tier";
  Engine::DestroyImmediate(screen.object.get());
}

TEST_F(RewardOverviewTest, SectionsRunFromTheHighestLevelAndHeadersReadTheFirstRewardsTierLevel) {
  auto screen = Open(MatchMode(Value(std::int32_t{0})));
  engine.RunFrames(3);
  using Orvex::CollectionView::IndexPath;
  using Orvex::CollectionView::UICollectionViewCellType;
  // Six sections for the levels 6 to 1: the first header reads 6 and the last, at index 5, reads
  // 1.
  EXPECT_EQ(screen.list->HeaderTierOf(0), 6);
  EXPECT_EQ(screen.list->HeaderTierOf(5), 1);
  // The height depends on the type in the index path: the same section and row give 116 for a cell
  // and 70 for a header.
  EXPECT_EQ(screen.list->SizeForItemAtIndexPath(IndexPath{.section = 0, .row = 0, .type = UICollectionViewCellType::Cell}).y, 116);
  EXPECT_EQ(screen.list->SizeForItemAtIndexPath(IndexPath{.section = 0, .row = 0, .type = UICollectionViewCellType::Header}).y, 70);
  const auto* level6 = screen.list->GetValuesInSection(0).get();
  ASSERT_TRUE(level6);
  EXPECT_EQ(level6->size(), 2u) << "the mode-3 reward shares level 6";

  // This header is a root object outside the screen, so it is destroyed separately at the end.
  auto header = Ui("Header")->AddComponent<RewardOverviewCollectionViewHeader>();
  auto icon = Ui("Icon", header->GetGameObject())->AddComponent<Orvex::UI::UIImageView>();
  header->_tierIconImageView = icon.get();
  header->_tierCollection = definitions;
  // The level from the list goes in, and the icon must be the sprite of the definition with that
  // level, "tier 6" for section 0.
  header->Configure(screen.list->HeaderTierOf(0));
  ASSERT_TRUE(icon->sprite());
  EXPECT_EQ(icon->sprite()->name(), "tier 6");
  Engine::DestroyImmediate(header->GetGameObject());
  Engine::DestroyImmediate(screen.object.get());
}

// Build is called directly, with no engine, container or screen. Its result maps a group to its
// tier levels, highest first, and a level to its rows.
TEST(RewardOverviewData, RewardsGroupByKeyThenTierLevelAndRepeatsCount) {
  // Five rewards become two groups. The two with id 1 go to group 1 at level 3, those with ids 2
  // and 5 go to group 4, and id 4, which has a match mode and nothing else, is left out before its
  // missing level could matter.
  const auto data = Progression::RewardOverviewPresenter::Build({
      Reward(1, {"MatchMode:2", "Match:Result", "TierLevel:3"}),
      Reward(1, {"MatchMode:2", "Match:Result", "TierLevel:3"}),
      Reward(2, {"MatchMode:4", "Season:Points", "TierLevel:1"}),
      Reward(4, {"MatchMode:2"}),
      Reward(5, {"MatchMode:4", "Season:Points", "TierLevel: 2", "TierLevel:5"}),
  });
  ASSERT_EQ(data.size(), 2u);
  ASSERT_EQ(data.at(1).at(3).size(), 1u);
  // The second value of the pair is the number of repeats, so the duplicate raises it to 2 and
  // adds no row.
  EXPECT_EQ(data.at(1).at(3)[0]->rewards[0].second, 2) << "the same reward twice is one row of two";
  // Group 4 holds the levels 2 and 1. If the second tag of id 5 counted, its first level would be
  // 5.
  EXPECT_EQ(data.at(4).begin()->first, 2) << "a doubled tag: the first counts, trimmed, and nothing throws";
  EXPECT_EQ(data.at(4).size(), 2u);
  // An unreadable level fails the whole load, as a missing one does.
  EXPECT_THROW(Progression::RewardOverviewPresenter::Build({Reward(3, {"MatchMode:1", "League:Rank", "TierLevel:x"})}),
               Engine::FormatException);
  // The kind of exception tells the two failures apart: a level that is not a number is a format
  // error, and a tag that is not there is a missing key.
  EXPECT_THROW(Progression::RewardOverviewPresenter::Build({Reward(3, {"MatchMode:1", "League:Rank"})}), Engine::KeyNotFoundException);
  EXPECT_FALSE(data.contains(3)) << "mode 2 without season points or a result is not shown";
}

}  // namespace
}  // namespace VNT::Packs
