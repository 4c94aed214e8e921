/*
 * Exercises the climb through a ladder of point ranges, from raw tier records to what appears on
 * screen. Ladder builds the records, the mapper turns them into view models with unlocked, current
 * and next flags plus a matching reward, and Tier moves between those view models as points are
 * gained or lost. The fixture logs both change events into one list, so tests can check their
 * order as well as their values. The binding tests feed mapped or hand-made view models into UI
 * components and read the result back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "framework/content/presentation/tests/PresentationTestSupport.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/content/presentation/Tiers.h"

namespace Orvex::Content::Testing {
namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// Copies each tier into a record of its own, so no two ladders share objects. The list is itself a
// pointer, which makes null and empty two separate inputs for the mapper.
BaseTierList Ladder(std::vector<BaseTier> tiers) {
  auto list = std::make_shared<std::vector<BaseTierPtr>>();
  for (auto& tier : tiers) list->push_back(std::make_shared<BaseTier>(tier));
  return list;
}
// L4 [0, 50), L3 [50, 150), L2 [150, 400), L1 [400, top)
BaseTierList FourTiers() {
  // Goes from the lowest tier up while the level number falls, so the tier previous to level 2 is
  // level 3 and the next is level 1.
  return Ladder({{.id = 14, .level = 4, .minPoints = 0, .maxPoints = 50},
                 {.id = 13, .level = 3, .minPoints = 50, .maxPoints = 150},
                 {.id = 12, .level = 2, .minPoints = 150, .maxPoints = 400},
                 {.id = 11, .level = 1, .minPoints = 400, .maxPoints = kTop}});
}

RewardViewModelPtr RewardWith(std::int64_t id, TagList tags) {
  auto reward = std::make_shared<RewardViewModel>();
  reward->id = id;
  reward->tags = std::move(tags);
  return reward;
}

// Holds one tier with its mapper, definitions for levels 1 to 4 and an event log; gtest builds a
// fresh fixture for every test.
class TierTest : public SceneTest {
 protected:
  TierTest() {
    for (std::int32_t level = 1; level <= 4; ++level) {
      auto definition = std::make_shared<TierDefinition>();
      definition->id = 100 + level;
      definition->level = level;
      definition->largeTierSprite = Engine::Sprite::Create({.name = "large" + std::to_string(level)});
      definition->smallTierSprite = Engine::Sprite::Create({.name = "small" + std::to_string(level)});
      definitions->definitions().push_back(definition);
    }
    definitions->_fallbackDefinition = std::make_shared<TierDefinition>();
    // Both handlers append to the same log, which makes the order visible: a gain from 40 to 50
    // must log the points before the tier.
    tier.onTierPointsChanged().Add([this](std::int32_t from, std::int32_t to) {
      log.push_back("points " + std::to_string(from) + "->" + std::to_string(to));
    });
    tier.onTierChanged().Add([this](std::int32_t from, std::int32_t to) {
      log.push_back("tier " + std::to_string(from) + "->" + std::to_string(to));
    });
  }
  // Uses the points both as the current and as the highest reached, so tiers above the current one
  // begin locked. SetTiers raises neither of the logged events.
  void Start(std::int32_t points, BaseTierList tiers = FourTiers()) { tier.SetTiers(mapper.MapMany(tiers, points, points), points); }
  // Answers 0 when there is no current tier; the ladders here use levels from 1 up, so 0 cannot be
  // mistaken for one.
  std::int32_t Level() const { return tier.current() ? tier.current()->level : 0; }

  // Declared before the mapper because members are built in this order and the mapper takes both
  // pointers. Rewards that a test adds later still reach it, as the collections are shared.
  std::shared_ptr<TierDefinitionCollection> definitions = std::make_shared<TierDefinitionCollection>();
  std::shared_ptr<RewardViewModelCollection> rewards = std::make_shared<RewardViewModelCollection>();
  TierViewModelMapper mapper{definitions, rewards};
  Tier tier;
  std::vector<std::string> log;
};

TEST_F(TierTest, UpdateTierMovesAlongTheLadderAndAnswersTrueOnlyForAPromotion) {
  // Each row starts at a point total and applies its amounts one by one. From 200, losing 50 gives
  // 150, still level 2 because minPoints is inclusive; losing one more gives 149 and level 3, yet
  // answers false because it is no promotion. Gaining 1000 from 40 goes straight to level 1 with a
  // single tier event.
  const struct {
    const char* name;
    std::int32_t start;
    std::vector<std::int32_t> amounts;
    std::vector<bool> answers;
    std::vector<std::string> log;
    std::int32_t level;
    std::int32_t points;
  } cases[] = {
      {"one tier up", 40, {10}, {true}, {"points 40->50", "tier 4->3"}, 3, 50},
      {"skipping tiers", 40, {1000}, {true}, {"points 40->1040", "tier 4->1"}, 1, 1040},
      {"down to minPoints, then below", 200, {-50, -1}, {false, false}, {"points 200->150", "points 150->149", "tier 2->3"}, 3, 149},
      {"a gain at the top", 500, {100000}, {false}, {"points 500->100500"}, 1, 100500},
      {"a fall below the bottom", 10, {-30}, {false}, {"points 10->-20"}, 4, -20},
      {"a gain within the tier", 60, {89}, {false}, {"points 60->149"}, 3, 149},
      {"nothing", 200, {0}, {false}, {}, 2, 200},
      {"the top's bound saturates", 2147483600, {100, 1}, {false, false}, {"points 2147483600->2147483647", "points 2147483647->2147483647"}, 1, kTop},
  };
  // In the last row 2147483600 plus 100 is held at the int32 limit, 2147483647. The further gain
  // of 1 changes nothing but still logs a points event, while an amount of 0 logs none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.start);
    log.clear();
    std::vector<bool> answers;
    for (std::int32_t amount : c.amounts) answers.push_back(tier.UpdateTier(amount));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Level(), c.level);
    EXPECT_EQ(tier.tierPoints(), c.points);
    EXPECT_TRUE(tier.current()->isCurrent);
  }
}

TEST_F(TierTest, NeighboursAreTheLevelsBelowAndAbove) {
  Start(200);
  EXPECT_EQ(tier.amountOfTiers(), 4);
  EXPECT_EQ(tier.previousTier()->level, 3);
  EXPECT_EQ(tier.nextTier()->level, 1);
  Start(500);
  EXPECT_EQ(tier.previousTier()->level, 2);
  EXPECT_EQ(tier.nextTier(), nullptr);
  Start(0);
  EXPECT_EQ(tier.previousTier(), nullptr);

  // isUnlocked and isNext stay as mapped; isCurrent follows the move.
  Start(140);
  // Held across the move so the checks below read the same objects: 140 plus 20 reaches level 2,
  // and UpdateTier switches isCurrent on the mapped view models instead of making new ones.
  auto l3 = tier.current();
  auto l2 = tier.nextTier();
  EXPECT_TRUE(l2->isNext);
  EXPECT_FALSE(l2->isUnlocked);
  tier.UpdateTier(20);
  EXPECT_EQ(tier.current(), l2);
  EXPECT_FALSE(l3->isCurrent);
  EXPECT_TRUE(l2->isCurrent);
  EXPECT_FALSE(l2->isUnlocked);
  EXPECT_TRUE(l2->isNext);
}

TEST_F(TierTest, WithoutATierHoldingThePointsOnlyThePointsChange) {
  // Stays at 0 through the updates without tiers and through a SetTiers that finds no current
  // tier; it is 1 once Start(100) has found one.
  int updates = 0;
  tier.onUpdated().Add([&updates] { ++updates; });
  // Before SetTiers.
  EXPECT_FALSE(tier.UpdateTier(500));
  EXPECT_FALSE(tier.UpdateTier(-1000));
  EXPECT_EQ(log, (std::vector<std::string>{"points 0->500", "points 500->-500"}));
  EXPECT_EQ(tier.previousTier(), nullptr);
  EXPECT_EQ(tier.nextTier(), nullptr);

  // Points below the bottom tier at SetTiers: no current tier.
  log.clear();
  Start(-5);
  EXPECT_EQ(tier.current(), nullptr);
  EXPECT_EQ(updates, 0);
  // The new total of 5 lies in level 4, but without a current tier to move from there is no
  // promotion and no tier event.
  EXPECT_FALSE(tier.UpdateTier(10));
  EXPECT_EQ(log, (std::vector<std::string>{"points -5->5"}));

  // A ladder with a gap [150, 200): a gain into it keeps the tier and names none.
  log.clear();
  Start(100, Ladder({{.id = 3, .level = 3, .minPoints = 0, .maxPoints = 150},
                     {.id = 2, .level = 2, .minPoints = 200, .maxPoints = 400},
                     {.id = 1, .level = 1, .minPoints = 400, .maxPoints = kTop}}));
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(tier.UpdateTier(60));
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"points 100->160"}));
  EXPECT_TRUE(tier.UpdateTier(40));  // 200: the next tier holds it
  EXPECT_EQ(log.back(), "tier 3->2");

  // The negative bound saturates too.
  log.clear();
  Start(std::numeric_limits<std::int32_t>::min() + 10);
  tier.UpdateTier(-100);
  EXPECT_EQ(tier.tierPoints(), std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(mapper.MapMany(Ladder({}), 0, 0).empty());
  EXPECT_TRUE(mapper.MapMany(nullptr, 0, 0).empty());
}

TEST_F(TierTest, MappingMarksUnlockedCurrentNextAndFindsTheTierReward) {
  // A tier's reward needs both the objective tag and the tag of its level. Reward 1 lacks the
  // level and reward 2 the objective; 3 and 4 both fit level 3, and 3 is taken. Tag order and the
  // extra season tag make no difference.
  rewards->Add(1, RewardWith(1, {"Objective:Tier"}));
  rewards->Add(2, RewardWith(2, {"TierLevel:3"}));
  rewards->Add(3, RewardWith(3, {"TierLevel:3", "Season:Reset", "Objective:Tier"}));
  rewards->Add(4, RewardWith(4, {"Objective:Tier", "TierLevel:3"}));
  rewards->Add(5, RewardWith(5, {"Objective:Tier", "TierLevel:1"}));

  auto tiers = mapper.MapMany(FourTiers(), 100, 160);  // current L3, highest reached L2
  ASSERT_EQ(tiers.size(), 4u);
  // Rows run from level 4 to level 1. A highest total of 160 unlocks the tiers that start at 150
  // or lower, so level 2 is already unlocked although 100 points make level 3 current.
  const struct {
    bool unlocked, current, next;
    std::int64_t reward;
  } expected[] = {{true, false, false, 0}, {true, true, false, 3}, {true, false, true, 0}, {false, false, false, 5}};
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    SCOPED_TRACE(tiers[i]->level);
    EXPECT_EQ(tiers[i]->isUnlocked, expected[i].unlocked);
    EXPECT_EQ(tiers[i]->isCurrent, expected[i].current);
    EXPECT_EQ(tiers[i]->isNext, expected[i].next);
    EXPECT_EQ(tiers[i]->reward ? tiers[i]->reward->id : 0, expected[i].reward);
    EXPECT_EQ(tiers[i]->definition, definitions->GetByLevelOrDefault(tiers[i]->level));
  }
  auto atTop = mapper.MapMany(FourTiers(), 900, 900);
  EXPECT_TRUE(atTop.back()->isCurrent && atTop.back()->isNext);  // the current tier last in the list
  // Points of -1 lie below the whole ladder, so the lowest tier counts as next.
  auto belowAll = mapper.MapMany(FourTiers(), -1, 0);
  EXPECT_TRUE(belowAll.front()->isNext);
  EXPECT_FALSE(belowAll[1]->isNext);

  auto unknown = mapper.MapSingle(std::make_shared<BaseTier>(BaseTier{.id = 9, .level = 9, .minPoints = 0, .maxPoints = 0}), 0, 0);
  EXPECT_EQ(unknown->definition, definitions->GetFallback());
  EXPECT_EQ(definitions->GetByPoints(5), nullptr);  // the test's definitions carry no point ranges
}

TEST_F(TierTest, BindingsShowTheTier) {
  // These totals leave level 2 unlocked and next, and level 1 locked and neither current nor next;
  // the group binding at the end depends on that difference.
  auto tiers = mapper.MapMany(FourTiers(), 100, 160);
  auto l2 = tiers[2];
  auto l1 = tiers[3];
  auto* object = Object("Tier");
  auto text = object->AddComponent<UI::UITextView>();
  auto image = Object("Image", object)->AddComponent<UI::UIImageView>();
  auto bar = Object("Bar", object)->AddComponent<UI::UIProgressBar>();
  auto group = Object("Group", object)->AddComponent<Engine::CanvasGroup>();
  auto* barOnly = Object("BarOnly", object);
  object->SetActive(true);

  TierMinPointsTextBinding minPoints;
  minPoints.Bind(text, l2);
  EXPECT_EQ(text->text(), "<sprite name=\"TP\"> 150");
  TierMaxPointsTextBinding maxPoints;
  maxPoints.Bind(text, l2);
  EXPECT_EQ(text->text(), "<sprite name=\"TP\"> 400");
  TierLevelTextBinding level;
  level.Bind(text, l2);
  EXPECT_EQ(text->text(), "2");

  TierProgressBarBinding range;
  range.Bind(bar, l2);
  EXPECT_EQ(bar->range().min, 150);
  EXPECT_EQ(bar->range().max, 400);
  // The top tier's maxPoints is the int32 limit, so the bar gets 400 for both ends instead of that
  // limit.
  range.Bind(bar, l1);
  EXPECT_EQ(bar->range().min, 400);
  EXPECT_EQ(bar->range().max, 400);

  TierProgressBarComponentBinding component;
  auto marker = barOnly->AddComponent<UI::UITextView>();
  // The bound component only tells which object to switch: shown for level 2, hidden for level 1,
  // the top of the ladder.
  component.Bind(marker, l2);
  EXPECT_TRUE(barOnly->ActiveSelf());
  component.Bind(marker, l1);
  EXPECT_FALSE(barOnly->ActiveSelf());

  TierBeforeLastLargeSpriteBinding beforeLast;
  beforeLast._collection = definitions;
  // Level 1 is last in the ladder and shows the large sprite of level 2, while level 3 shows its
  // own.
  beforeLast.Bind(image, l1);
  EXPECT_EQ(image->sprite()->name(), "large2");
  beforeLast.Bind(image, tiers[1]);
  EXPECT_EQ(image->sprite()->name(), "large3");
  TierSmallSpriteBinding small;
  small.Bind(image, l2);
  EXPECT_EQ(image->sprite()->name(), "small2");

  // Unlocked, or current and next, shows the group; else it is hidden without input.
  TierCanvasGroupBinding shown;
  shown.Bind(group, l1);
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_FALSE(group->interactable());
  shown.Bind(group, l2);
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
}

// Appends each state it is given to a vector owned by the test. The pointer starts null and must
// be set before the first ApplyStyles.
struct RecordingStyle : UI::StyleBootstrap::BaseStyleData {
  std::vector<UI::StyleBootstrap::State>* states = nullptr;
  void ApplyStyles(UI::StyleBootstrap::State state) override { states->push_back(state); }
};

TEST_F(TierTest, TheRewardViewIsInactiveOnceTheTierIsReachedOrIsTheCurrentLast) {
  auto* object = Object("Reward");
  auto style = object->AddComponent<UI::StyleBootstrap>();
  std::vector<UI::StyleBootstrap::State> states;
  auto entry = std::make_shared<RecordingStyle>();
  entry->states = &states;
  style->_styleData = std::vector<std::shared_ptr<UI::StyleBootstrap::BaseStyleData>>{entry};
  auto view = object->AddComponent<TierRewardBindableView>();
  view->_rewardStyleBootstrap = style.get();

  auto make = [](bool unlocked, bool current, bool next) {
    auto model = std::make_shared<TierViewModel>();
    model->isUnlocked = unlocked;
    model->isCurrent = current;
    model->isNext = next;
    return model;
  };
  auto reached = make(true, false, false);
  // Current and next together is how the mapper marks a current tier that ends the list. Its
  // reward is inactive, whereas a tier that is only current gets the default style.
  auto currentLast = make(false, true, true);
  auto currentOnly = make(false, true, false);
  auto ahead = make(false, false, true);
  for (const auto& model : {reached, currentLast, currentOnly, ahead}) view->Bind(model);
  // Binding null applies no style: five binds, four recorded states.
  view->Bind(TierViewModelPtr());
  using State = UI::StyleBootstrap::State;
  EXPECT_EQ(states, (std::vector<State>{State::Inactive, State::Inactive, State::Default, State::Default}));
}

}  // namespace
}  // namespace Orvex::Content::Testing
