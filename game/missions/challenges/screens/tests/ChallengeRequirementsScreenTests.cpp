// The requirements overlay: row heights, the list drawn only by judgements with its headers and
// last rows, and the overlay's place above the navigation stack's screens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Tweening.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"
#include "game/missions/challenges/screens/tests/ChallengeScreensTestSupport.h"

namespace VNT::Missions {
namespace {

using Kind = ChallengeRequirementsCellKind;
using Group = ChallengeViewModel::GroupRuleViewModel;

TEST(ChallengeRequirementsSizeTest, OutsetsAndMinimumsByRowKind) {
  const ChallengeRequirementsSizes sizes;
  struct Case {
    std::int32_t section, row;
    float measured, height;
  };
  for (const auto& c : std::vector<Case>{{0, 0, 40, 80}, {1, 0, 70, 94}, {2, 0, 56, 80}, {3, -1, 30, 50}, {4, -1, 61, 61}, {3, 1, 45, 57}, {3, 0, 20, 50}})
    EXPECT_FLOAT_EQ(ChallengeRequirementsRowHeight(c.section, c.row, c.measured, sizes), c.height) << c.section << "/" << c.row << " " << c.measured;
  for (std::int32_t section : {0, 1, 2}) EXPECT_FALSE(ChallengeRequirementsSectionHasHeader(section));
  EXPECT_TRUE(ChallengeRequirementsSectionHasHeader(3));
  EXPECT_EQ(ChallengeRequirementsTitle(ChallengeLocalizedRulesDefinition(), std::make_shared<ChallengeViewModel>(), 0), "")
      << "the player-count row measures no text";
}

std::shared_ptr<Group> GroupOf(std::int64_t id, int rules) {
  auto group = std::make_shared<Group>();
  group->id = id;
  for (int i = 0; i < rules; ++i) {
    auto rule = std::make_shared<ChallengeViewModel::RuleViewModel>();
    rule->id = id * 10 + i;
    rule->groupId = id;
    group->rules->push_back(rule);
  }
  return group;
}

class ChallengeRequirementsListTest : public Testing::ChallengeScreenTest {
 protected:
  std::vector<std::tuple<std::int32_t, std::int32_t, Kind, bool>> Drawn() const {
    std::vector<std::tuple<std::int32_t, std::int32_t, Kind, bool>> out;
    for (const auto& r : list->rows()) out.emplace_back(r.section, r.row, r.kind, r.isLastRow);
    return out;
  }
  std::shared_ptr<ChallengeRequirementsCollectionView> list;
};

TEST_F(ChallengeRequirementsListTest, RowsAppearOnlyWithAJudgementAndGroupsSpreadUnderTheirHeader) {
  list = Add<ChallengeRequirementsCollectionView>("List");
  root->SetActive(true);
  auto model = Challenge(61, 0, false, 5);
  auto& rules = *model->challenge->allRules;
  // Not owning, as the mapper does: the view model holding itself would never be freed.
  rules[0] = {std::shared_ptr<IChallengeRule>(std::shared_ptr<void>(), model->challenge.get())};
  rules[1] = {std::make_shared<ChallengeViewModel::ArithmeticRuleViewModel>()};
  rules[2] = {GroupOf(7, 1)};
  rules[3] = {GroupOf(8, 3)};

  auto view = root->AddComponent<ChallengeRequirementsView>();
  view->_collectionView = list.get();
  view->DidLoadData(model);
  EXPECT_TRUE(list->rows().empty()) << "no row before the first judgement";
  ChallengeValidationResult result;
  result.entityCount = 2;
  view->DidValidateData(result);
  using Row = std::tuple<std::int32_t, std::int32_t, Kind, bool>;
  EXPECT_EQ(Drawn(), (std::vector<Row>{{0, 0, Kind::PlayerCount, false},
                                       {1, 0, Kind::Arithmetic, false},
                                       {2, 0, Kind::SingleGroup, false},
                                       {3, -1, Kind::GroupHeader, false},
                                       {3, 0, Kind::Rule, false},
                                       {3, 1, Kind::Rule, false},
                                       {3, 2, Kind::Rule, true}}));
  EXPECT_EQ(list->validationResult().entityCount, 2);
  // Sizes without measured text: the minimums.
  EXPECT_FLOAT_EQ(list->rows()[0].height, 80);
  EXPECT_FLOAT_EQ(list->rows()[3].height, 50);
  EXPECT_FLOAT_EQ(list->rows()[4].height, 50);

  // One-rule groups and no arithmetic rule: sections 0 and 2 only; each judgement draws again.
  rules.erase(1);
  rules.erase(3);
  rules[2] = {GroupOf(7, 1), GroupOf(9, 1)};
  EXPECT_EQ(list->rows().size(), 7u) << "a changed source waits for the next judgement";
  view->DidValidateData(result);
  EXPECT_EQ(Drawn(), (std::vector<Row>{{0, 0, Kind::PlayerCount, false}, {2, 0, Kind::SingleGroup, false}, {2, 0, Kind::SingleGroup, false}}));
}

// A disappear or appear transition of a fixed length.
class Timed final : public Engine::IAnimationSequenceController {
 public:
  explicit Timed(float duration) : _duration(duration) {}
  int generated = 0;
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(_duration);
    sequence.Pause();
    return sequence;
  }
  void Play(Engine::TweenCallback) override {}
  void PlayForward(bool, Engine::TweenCallback) override {}
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool) override {}
  bool IsPlaying() const override { return false; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }

 private:
  float _duration;
};

class SuppliedRequirements final : public ChallengeRequirementsViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

class IdleRequirementsPresenter final : public IChallengeRequirementsPresenter {
 public:
  int loads = 0;
  void Bind(std::shared_ptr<IChallengeRequirementsView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr) override {
    ++loads;
    return Engine::CompletedTask();
  }
};

class ChallengeRequirementsVisibilityTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  std::shared_ptr<Orvex::Presentation::Testing::RecordingScreen> Push(const std::string& name, int sorting,
                                                                       std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> definition) {
    auto screen = Orvex::Presentation::Testing::MakeScreen(name);
    screen->definition = std::move(definition);
    screen->rootCanvas()->SetSortingOrder(sorting);
    stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
    return screen;
  }
  int Sorting() const { return overlay->rootCanvas()->sortingOrder(); }

  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> solveDefinition = std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> pickerDefinition = std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> otherDefinition = std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  std::shared_ptr<SuppliedRequirements> overlay;
  std::shared_ptr<Timed> appear = std::make_shared<Timed>(0.3f), disappear = std::make_shared<Timed>(0.3f);
};

TEST_F(ChallengeRequirementsVisibilityTest, StaysAboveListedScreensAndStepsBackForOthers) {
  Start();
  auto solve = Push("Solve", 10, solveDefinition);
  auto object = Engine::GameObject::Create("Requirements");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  overlay = object->AddComponent<SuppliedRequirements>();
  overlay->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
  overlay->view = object->AddComponent<ChallengeRequirementsView>();
  auto presenter = std::make_shared<IdleRequirementsPresenter>();
  overlay->Constructor(presenter);
  overlay->SetAnimations(appear, disappear);
  overlay->_foregroundableDeeplinkDefinitions = {solveDefinition, pickerDefinition};
  overlay->SetNavigationController(stack);
  overlay->ViewDidLoad();
  EXPECT_EQ(presenter->loads, 1);
  EXPECT_EQ(Sorting(), 12) << "the top screen's order + 2";

  Push("Picker", 20, pickerDefinition);
  EXPECT_EQ(Sorting(), 22);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(overlay->rootCanvasGroup()->interactable());
  EXPECT_EQ(appear->generated, 0) << "already visible: no appear transition";

  // A will-appear of a screen below the top changes nothing.
  stack->OnViewControllerWillAppear.Raise(solve);
  EXPECT_EQ(Sorting(), 22);

  auto market = Push("Market", 30, otherDefinition);
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_EQ(disappear->generated, 1);
  EXPECT_EQ(Sorting(), 22) << "the order changes once the transition ended";
  engine.Advance(0.4);
  EXPECT_EQ(Sorting(), 30);

  // Back from the market: the picker appears on top again.
  stack->Remove(market, false);
  engine.RunFrames(3);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(appear->generated, 1);
  EXPECT_EQ(Sorting(), 22);
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Missions
