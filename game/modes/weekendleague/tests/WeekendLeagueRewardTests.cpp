// The weekend league's reward claim and reward progress tile against the stand-in's scripted season
// of 42, and the claim screen's slider and intro on engine components.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/weekendleague/WeekendLeagueRewards.h"
#include "game/modes/weekendleague/tests/WeekendLeagueTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;
using Step = SeasonRewardTrackRewardViewModel;

SeasonRewardTrackRewardViewModelPtr MakeStep(std::int32_t rank, std::int32_t min, std::int32_t max, std::int32_t progress) {
  auto step = std::make_shared<Step>();
  step->rank = rank;
  step->minProgress = min;
  step->maxProgress = max;
  step->progress = progress;
  return step;
}

// Four steps, rank 4 first (0..12, 12..20, 20..28, 28..36); step `reached` current with four
// rewards, the neighbours previous and next unless `top`.
class Track final : public ISeasonRewardTrackRewardViewModelMapper {
 public:
  // An index into the steps, not a rank: 0 is rank 4 and 3 is rank 1, so the default 1 makes rank
  // 3 the reached one. It must stay within 0 to 3, because MapMany indexes the list with it
  // directly.
  int reached = 1;
  bool none = false;
  // Ignores the definition, so null will do for it, but reads season->points, so the season must
  // not be null. Each call builds new steps; changing one list leaves a later one alone.
  SeasonRewardTrackRewardViewModelList MapMany(std::int32_t, const SeasonViewModelPtr& season, const SeasonRewardTrackDefinitionPtr&) override {
    SeasonRewardTrackRewardViewModelList steps;
    // The ranges follow 12 + (i - 1) * 8 to 20 + (i - 1) * 8, for example 20 to 28 at i = 2. At i
    // = 0 that would start at 4, and the extra -4 brings it to 0, so the first step is 12 wide and
    // the others 8.
    for (int i = 0; i < 4; ++i) steps.push_back(MakeStep(4 - i, 12 + (i - 1) * 8 + (i == 0 ? -4 : 0), 20 + (i - 1) * 8, season->points));
    steps[0]->minProgress = 0;
    // Ids run on across the steps, four to each: step 0 holds 1 to 4, step 1 holds 5 to 8 and step
    // 3 ends at 16. An id therefore tells which step a reward came from and its place there.
    std::int64_t id = 1;
    for (auto& step : steps)
      for (int r = 0; r < 4; ++r) {
        auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
        reward->id = id++;
        step->rewardViewModels.push_back(reward);
      }
    if (none) return steps;
    steps[static_cast<std::size_t>(reached)]->isCurrent = true;
    if (reached > 0) steps[static_cast<std::size_t>(reached - 1)]->isPrevious = true;
    // The last step has no successor, so with `reached` at 3 no step is marked next; the progress
    // tile test relies on this.
    if (reached < 3) steps[static_cast<std::size_t>(reached + 1)]->isNext = true;
    return steps;
  }
};
// Hands the grants to nobody, at once.
class InstantAssignment final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferencesAssignInput>,
                                public Orvex::Content::IUserEntityReferencesAssignAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferencesAssignInput) override { return Engine::CompletedTask(); }
};

class NoDefinitions final : public ISeasonRewardTrackDefinitionCollection {
 public:
  SeasonRewardTrackDefinitionPtr GetByMatchMode(MatchMode) override { return nullptr; }
};

// Router and reward message subscriber in one, both writing to the same `routes` list. That shared
// list lets a test check that the grants are presented before the screen is removed.
class Routes final : public Testing::RouteLog, public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  using Testing::RouteLog::OnMessage;
  IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
    routes.push_back(std::string("remove") + (animated ? " animated" : "") + (completion ? " with a completion" : ""));
    return *this;
  }
  // The message is kept besides its text, because onComplete isn't run here: the test calls it to
  // play the end of the reward presentation. A null reference list is logged as 0.
  void OnMessage(const Progression::RoutingRewardRequestMessage& m) override {
    routes.push_back("rewards " + std::to_string(m.entityReferences ? m.entityReferences->size() : 0));
    requests.push_back(m);
  }
  std::vector<Progression::RoutingRewardRequestMessage> requests;
};

// Serves both presenters, the claim screen's and the tile's. Their calls end up as text in one
// list, so an exact comparison also rules out extra calls.
class ClaimView final : public IWeekendLeagueRewardClaimView, public IWeekendLeagueRewardProgressTileView {
 public:
  Strings calls;
  Progression::UserRewardsById rewards;
  // `reached` is dereferenced, so this is for loads that found a reached step; without one the
  // presenter reports a failure instead.
  void DidLoadData(const SeasonRewardTrackRewardViewModelList& steps, const SeasonRewardTrackRewardViewModelPtr& reached,
                   const Progression::UserRewardsById& map) override {
    rewards = map;
    calls.push_back(std::to_string(steps.size()) + " steps, rank " + std::to_string(reached->rank));
  }
  void DidLoadData(const SeasonRewardTrackRewardViewModelPtr& current, const SeasonRewardTrackRewardViewModelPtr& next,
                   const SeasonViewModelPtr& season) override {
    calls.push_back("ranks " + std::to_string(current ? current->rank : 0) + " to " + std::to_string(next ? next->rank : 0) + ", season " +
                    std::to_string(season ? season->id : 0));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class RewardTest : public Testing::WeekendLeagueTest {
 protected:
  void SetUp() override {
    WeekendLeagueTest::SetUp();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IUserEntityReferencesAssignAction>(
        std::make_shared<InstantAssignment>());
    Orvex::Core::MessageBus::Default()->Subscribe(routes);
    Orvex::Core::MessageBus::Default()->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage>>(routes));
    claim = std::make_shared<WeekendLeagueRewardClaimPresenter>(Orvex::Core::MessageBus::Default(), Get<ISeasonClaimAction>(), user, franchise,
                                                                tier, track, Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>(),
                                                                std::make_shared<NoDefinitions>());
    claim->Bind(view);
  }
  void TearDown() override {
    // The presenter lets go of its view first, then both subscriptions end. The base fixture goes
    // last, because the presenter was built from its services.
    claim->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(routes);
    Orvex::Core::MessageBus::Default()->Unsubscribe(
        std::static_pointer_cast<Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage>>(routes));
    WeekendLeagueTest::TearDown();
  }
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<Track> track = std::make_shared<Track>();
  std::shared_ptr<ClaimView> view = std::make_shared<ClaimView>();
  std::shared_ptr<Routes> routes = std::make_shared<Routes>();
  std::shared_ptr<WeekendLeagueRewardClaimPresenter> claim;
};

// Track's default makes step 1, rank 3, the reached one. Its rewards have ids 5 to 8, and the
// presenter files them under keys 0 to 3 as lists of one: key 2, for example, holds a user reward
// with id 2 and content id 7.
TEST_F(RewardTest, TheClaimScreenFilesTheReachedRanksRewardsUnderZeroToThree) {
  Result(claim->LoadAsync());
  ASSERT_EQ(view->calls, (Strings{"4 steps, rank 3"}));
  ASSERT_EQ(view->rewards.size(), 4u);
  for (std::int64_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(view->rewards.Find(i));
    const auto& list = *view->rewards.Find(i);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->id, i);
    EXPECT_EQ(list[0]->createdTimestamp, 0);
    EXPECT_EQ(list[0]->expirationTimestamp, 0);
    EXPECT_EQ(list[0]->content->id, 5 + i) << "the reached step's rewards in order";
  }

  struct Case {
    const char* what;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"no current step", [this] { track->none = true; }},
      {"the season read fails", [this] { Script(54000, R"([])", [this] { Answer("GET", "api/v1/franchises/42/seasons/4", "", 500); }); }},
  };
  for (const auto& c : cases) {
    c.setUp();
    view->calls.clear();
    Engine::ConsoleCapture log;
    Result(claim->LoadAsync());
    EXPECT_EQ(view->calls, (Strings{"failed"})) << c.what;
  }
}

// No LoadAsync comes before the claim. The 311 in the path is the scripted season's id, so
// ClaimAsync finds its season on its own.
TEST_F(RewardTest, AClaimRoutesItsGrantsAndThenRemovesTheScreen) {
  const std::string path = "api/v1.6/franchises/42/seasons/311/claim";
  Answer("PUT", path, R"([{"id": 650, "entity": {"id": 5, "typeId": 2}}, {"id": 651, "entity": {"id": 79, "typeId": 1}}])");
  Result(claim->ClaimAsync());
  ASSERT_EQ(routes->requests.size(), 1u);
  EXPECT_EQ(Testing::Ids(routes->requests[0].entityReferences), (std::vector<std::int64_t>{650, 651}));
  EXPECT_EQ(routes->routes, Strings{"rewards 2"}) << "not removed before the presentation ends";
  ASSERT_TRUE(routes->requests[0].onComplete);
  // Runs the callback that ends the reward presentation. The screen's removal hangs on it, and the
  // router gets no completion of its own.
  routes->requests[0].onComplete();
  EXPECT_EQ(routes->routes, (Strings{"rewards 2", "remove animated"}));
  EXPECT_TRUE(view->calls.empty());

  Script(54000, R"([])", [this, path] { Answer("PUT", path, R"({"code": "season-alreadyclaimed"})", 400); });
  Result(claim->ClaimAsync());
  EXPECT_EQ(view->calls, (Strings{"failed"})) << "a refused claim";
  EXPECT_EQ(routes->requests.size(), 1u);
}

// With step 1 reached the tile shows rank 3 and its next, rank 2. With step 3 reached there is no
// next step, so the pair moves back by one: the previous step, rank 2, comes first and the reached
// rank 1 second.
TEST_F(RewardTest, TheProgressTileShowsTheNextRankOrAtTheTopTheLastStep) {
  auto tile = std::make_shared<WeekendLeagueRewardProgressTilePresenter>(Orvex::Core::MessageBus::Default(), tier, franchise,
                                                                         Get<ISeasonViewModelMapper>(), Get<ISeasonGetAction>(), track,
                                                                         std::make_shared<NoDefinitions>());
  tile->Bind(view);
  Result(tile->LoadDataAsync());
  track->reached = 3;  // the top rank
  Result(tile->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"ranks 3 to 2, season 311", "ranks 2 to 1, season 311"}));

  view->calls.clear();
  SeasonUpdatedMessage other;
  other.season = std::make_shared<Season>();
  other.season->matchMode = MatchMode::QuickGame;
  Orvex::Core::MessageBus::Default()->Publish(other);
  // A reload runs asynchronously, so a few frames pass before the list is checked; a look straight
  // after Publish could miss it.
  engine.RunFrames(3);
  EXPECT_TRUE(view->calls.empty()) << "another mode's season";
  SeasonUpdatedMessage own;
  own.season = std::make_shared<Season>();
  own.season->matchMode = MatchMode::WeekendLeague;
  Orvex::Core::MessageBus::Default()->Publish(own);
  EXPECT_TRUE(engine.RunUntil([&] { return !view->calls.empty(); }));
  // TearDown unbinds `claim` and knows nothing of this tile, so the test does it.
  tile->Unbind();
}

// ---- the claim screen's view ----------------------------------------------------------------------

class Recording final : public Engine::Testing::SequenceControllerStub {
 public:
  int generated = 0;
  Engine::Sequence GenerateSequence() override {
    ++generated;
    return Engine::Tweening::Sequence();
  }
};

// Drives the real view. Slider positions come from the icon anchors: the reached step, 12 to 20,
// spans icon 1 at 0.5 to icon 2 at 0.8, so 16 points, half way, end at 0.5 + 0.5 * 0.3 = 0.65.
TEST_F(RewardTest, TheClaimIntroRevealsTheRankFromJustBelowItsMinimum) {
  auto root = Engine::GameObject::Create("Claim");
  Engine::RectTransform::GetOrAdd(*root);
  // Inactive while it is put together, so the view wakes with its slider, collection and
  // animations already set. The hide count checked below comes from that waking.
  root->SetActive(false);
  auto screen = root->AddComponent<WeekendLeagueRewardClaimView>();
  auto Child = [&](const char* name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto slider = Child("Slider")->AddComponent<Orvex::UI::UISlider>();
  // Leaves room below zero: the intro starts 0.25 before an icon, which for the first icon at 0.2
  // would be -0.05.
  slider->SetMinValue(-1);
  auto progress = Child("Progress")->AddComponent<WeekendLeagueRankProgressSliderView>();
  progress->_slider = slider.get();
  for (const float x : {0.2f, 0.5f, 0.8f, 0.95f}) {
    auto icon = Child("Icon")->AddComponent<WeekendLeagueRankProgressIconView>();
    icon->rectTransform().SetAnchorMin({x, 0});
    icon->rectTransform().SetAnchorMax({x, 0});
    progress->_rankIconViews.emplace_back(icon.get());
  }
  auto collection = Child("Rewards")->AddComponent<Progression::UserRewardClaimCollectionView>();
  screen->_sliderView = progress.get();
  screen->_collectionView = collection.get();
  auto hide = std::make_shared<Recording>();
  auto intro = std::make_shared<Recording>();
  screen->_hideAllAnimation = hide;
  screen->_introAppearAnimation = intro;
  root->SetActive(true);
  EXPECT_EQ(hide->generated, 1) << "everything starts hidden";

  // Runs the presenter against ClaimView to obtain a filled reward map, which is then given to the
  // real view.
  Result(claim->LoadAsync());
  const auto steps = track->MapMany(0, std::make_shared<SeasonViewModel>(), nullptr);
  auto reached = steps[1];
  // `reached` and steps[1] are the same object, so the view sees 16 points through either
  // argument.
  reached->progress = 16;
  screen->DidLoadData(steps, reached, view->rewards);
  EXPECT_EQ(collection->GetTotalRowCount(), 4) << "a section of one per user reward";
  EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "the reached step's minimum (icon 1 at 0.5) moved back 0.25";
  // Keeps a handle to the running intro. The second load starts another one, and if the first went
  // on, two sequences would move the slider at once.
  auto first = screen->introSequence();
  EXPECT_TRUE(first.IsActive());
  screen->DidLoadData(steps, reached, view->rewards);
  EXPECT_FALSE(first.IsActive()) << "the first intro killed";
  EXPECT_FALSE(first.IsComplete()) << "without completing";
  engine.Advance(2);
  EXPECT_FLOAT_EQ(slider->value(), 0.65f) << "the intro ends at the reached points";
  Engine::Destroy(root.get());
}

// The claim presenter reports a failed load and a refused claim through the same
// DidFailToLoadData, so one call covers both.
TEST_F(RewardTest, AFailedLoadOrClaimOpensTheBusyClaimButtonAgain) {
  auto root = Engine::GameObject::Create("Claim");
  Engine::RectTransform::GetOrAdd(*root);
  auto screen = root->AddComponent<WeekendLeagueRewardClaimView>();
  auto buttonObject = Engine::GameObject::Create("ClaimButton", root.get());
  Engine::RectTransform::GetOrAdd(*buttonObject);
  auto button = buttonObject->AddComponent<UI::BaseButton>();
  for (int color = 0; color <= 7; ++color) button->_styles.push_back({static_cast<UI::BaseButton::ButtonColor>(color), nullptr});
  screen->claimButton = button.get();
  button->SetInteractable(false);  // as a running claim leaves it
  Engine::ConsoleCapture log;
  screen->DidFailToLoadData();
  EXPECT_TRUE(button->interactable()) << "the claim can be repeated";
  Engine::Destroy(root.get());
}

}  // namespace
}  // namespace VNT::Modes
