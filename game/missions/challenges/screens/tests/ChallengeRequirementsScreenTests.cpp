// The requirements overlay: row heights, the real list drawn only by judgements (its five cells,
// headers, last rows and measured heights), and the overlay's place above the navigation stack's screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/presentation/entities/EntityIdentifiers.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"
#include "game/missions/challenges/screens/tests/ChallengeScreensTestSupport.h"

namespace VNT::Missions {
namespace {


// Checks the height rule without a list: a row gets the larger of its minimum and its measured
// text plus an outset, and a header has a minimum but no outset.
TEST(ChallengeRequirementsSizeTest, OutsetsAndMinimumsByRowKind) {
  const ChallengeRequirementsSizes sizes;
  struct Case {
    std::int32_t section, row;
    float measured, height;
  };
  // Row -1 stands for a header. Section 1 gives 70 + 24 = 94 and section 2 gives 56 + 24 = 80,
  // just its minimum. Sub-rules give 45 + 12 = 57, while 20 + 12 = 32 is raised to 50. A header of
  // 61 stays 61 and one of 30 becomes 50.
  for (const auto& c : std::vector<Case>{{0, 0, 40, 80}, {1, 0, 70, 94}, {2, 0, 56, 80}, {3, -1, 30, 50}, {4, -1, 61, 61}, {3, 1, 45, 57}, {3, 0, 20, 50}})
    EXPECT_FLOAT_EQ(ChallengeRequirementsRowHeight(c.section, c.row, c.measured, sizes), c.height) << c.section << "/" << c.row << " " << c.measured;
  // Sections 0 to 2 hold the fixed kinds of row and have no header. The groups with several rules
  // begin at section 3, where each has its own.
  for (std::int32_t section : {0, 1, 2}) EXPECT_FALSE(ChallengeRequirementsSectionHasHeader(section));
  EXPECT_TRUE(ChallengeRequirementsSectionHasHeader(3));
  EXPECT_EQ(ChallengeRequirementsTitle(ChallengeLocalizedRulesDefinition(), std::make_shared<ChallengeViewModel>(), 0), "")
      << "the player-count row measures no text";
}

// ---- The list --------------------------------------------------------------------------------------

using Content = VNT::Missions::Challenge;

Engine::LocalizedString Text(std::string key) { return Engine::LocalizedString("Challenges", std::move(key)); }

// Gives one name for any property id, so titles differ only by their template and value.
struct PropertyNames : Orvex::Content::IEntityPropertyLocalizationResolver {
  std::string Resolve(std::int64_t) override { return "rating"; }
};
// Passes the value through unchanged, which keeps a rule's number recognisable in its title.
struct PropertyValues : Orvex::Content::IEntityPropertyValueLocalizationResolver {
  std::string Resolve(std::int64_t, const std::string& value) override { return value; }
};

// A measuring text whose preferred height is fixed (none for an empty text), so the row heights
// show which measuring view a row was measured in.
class FixedText final : public Orvex::UI::UITextView {
 public:
  float height = 0;
  // An empty text measures 0, which brings the squad-size row to its minimum: 0 + 24 is below 80.
  float preferredHeight() const override { return text().empty() ? 0.0f : height; }
};

// Makes the inherited layout field public so that the fixture can supply a layout with its own
// insets.
class List final : public ChallengeRequirementsCollectionView {
 public:
  using ChallengeRequirementsCollectionView::_layout;
};

// Property and operator are fixed, so rules differ only in id and value and a title can be traced
// back by its value.
Content::Rule RuleOf(std::int64_t id, std::int64_t value) {
  Content::Rule rule;
  rule.id = id;
  rule.propertyId = 4;
  rule.equivalentOperator = EquivalentOperator::GreaterEqual;
  rule.value = value;
  return rule;
}

// The number of rules passed in decides how the group is drawn: one rule gives a row in section 2,
// several give a section with a header.
Content::GroupRule GroupOf(std::int64_t id, std::vector<Content::Rule> rules) {
  Content::GroupRule group;
  group.id = id;
  group.entityCount = 1;
  group.equivalentOperator = EquivalentOperator::GreaterEqual;
  group.rules = std::make_shared<std::vector<Content::Rule>>(std::move(rules));
  return group;
}

// Sets up the requirements list with a real scroll view, layout and cells, while text heights are
// fixed so that row heights can be worked out by hand.
class ChallengeRequirementsListTest : public Testing::ChallengeScreenTest {
 protected:
  // Order matters here: the definition and the list must exist before the cell templates are
  // registered, and root is activated last so that the list wakes complete.
  void SetUp() override {
    ChallengeScreenTest::SetUp();
    Engine::Screen::SetSize(600, 1000);
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Challenges", "en");
    // Apart from the count entry, the texts begin with their own key, so a drawn title shows which
    // template made it.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"count", "squad size"}, {"arith", "arith {3}"}, {"group", "group of {1}"}, {"rule", "rule {2}"}, {"single", "single {2}"}, {"op", "op"}})
      table->AddEntry(key, value);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::IEntityPropertyLocalizationResolver>(std::make_shared<PropertyNames>());
    container.RegisterSingleton<Orvex::Content::IEntityPropertyValueLocalizationResolver>(std::make_shared<PropertyValues>());
    definition = std::make_shared<ChallengeLocalizedRulesDefinition>();
    definition->_playerCountRuleTemplate = Text("count");
    definition->_arithmeticRuleTemplate = Text("arith");
    definition->_groupRuleTemplate = Text("group");
    definition->_ruleTemplate = Text("rule");
    definition->_singleGroupRuleTemplate = Text("single");
    // The ten operator words share one text because the expected rows don't depend on the wording
    // of an operator.
    for (auto* word : {&definition->_equivalentOperatorEqual, &definition->_equivalentOperatorNotEqual, &definition->_equivalentOperatorSmaller,
                       &definition->_equivalentOperatorSmallerEqual, &definition->_equivalentOperatorGreater,
                       &definition->_equivalentOperatorGreaterEqual, &definition->_arithmeticOperatorAverage, &definition->_arithmeticOperatorSum,
                       &definition->_arithmeticOperatorHighest, &definition->_arithmeticOperatorLowest})
      *word = Text("op");

    root->AddComponent<Engine::Canvas>();
    auto templates = Part("Templates", root.get());
    templates->SetActive(false);
    auto scrollObject = Part("Scroll", root.get());
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    // The width of 340 less the two insets of 20 set below leaves 300 for a cell, which a test
    // checks on a sub-rule row.
    viewport.SetSizeDelta({340, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto contentObject = Part("Content", scrollObject.get());
    auto& content = *Engine::RectTransform::Of(contentObject.get());
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    scroll->content = &content;
    list = Add<List>("List");
    list->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->contentInsets.left = 20;
    layout->contentInsets.right = 20;
    list->_layout = layout;
    // Higher than the number of rows in these tests, so the limit per frame doesn't delay part of
    // the list.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->localizedRulesDefinition = definition;
    // Creates a measuring text under the inactive templates. The two heights differ, so a result
    // of 94 points to the 70 of the default text and 57 to the 45 of the sub-rule text.
    auto measuring = [&](const char* name, float height) {
      auto text = Part(name, templates.get())->AddComponent<FixedText>();
      text->height = height;
      return text;
    };
    list->_defaultRuleCellSizeCalculatorTitleTextView = measuring("DefaultMeasure", 70).get();
    list->_groupSubRuleCellSizeCalculatorTitleTextView = measuring("SubRuleMeasure", 45).get();
    Template<ChallengeRequirementsPlayerCountRuleCollectionViewCell>(*templates);
    Template<ChallengeRequirementsArithmeticRuleCollectionViewCell>(*templates);
    Template<ChallengeRequirementsSingleGroupRuleCollectionViewCell>(*templates);
    Template<ChallengeRequirementsGroupRuleCollectionViewCell>(*templates);
    // Sub-rule rows switch between two backgrounds, one of them for the last row of a group, so
    // this template needs both canvas groups on top of its texts.
    auto rule = Template<ChallengeRequirementsRuleCollectionViewCell>(*templates);
    rule->_backgroundCanvasGroup = Part("Background", rule->GetGameObject())->AddComponent<Engine::CanvasGroup>().get();
    rule->_backgroundLastCanvasGroup = Part("LastBackground", rule->GetGameObject())->AddComponent<Engine::CanvasGroup>().get();
    view = root->AddComponent<ChallengeRequirementsView>();
    view->_collectionView = list.get();
    // Activation comes after the last field is assigned. The two frames that follow let the list
    // start before a test loads data.
    root->SetActive(true);
    engine.RunFrames(2);
  }
  // Localization and screen size are shared between tests and have to be cleared after the
  // fixture's own objects.
  void TearDown() override {
    ChallengeScreenTest::TearDown();
    Engine::LocalizationSettings::Reset();
    Engine::Screen::Reset();
  }

  // Builds one cell type with its title and value texts and registers it with the list. It reads
  // the list and the definition, so SetUp can call it only after creating both.
  template <class TCell>
  std::shared_ptr<TCell> Template(Engine::GameObject& parent) {
    auto object = Part("Cell", &parent);
    auto cell = object->AddComponent<TCell>();
    cell->localizedRulesDefinition = definition;
    cell->_titleTextView = Part("Title", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    cell->_valueTextView = Part("Value", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    list->Register<TCell>(cell, 4);
    return cell;
  }

  UserChallengeViewModelPtr Model(Content content) {
    // The entity count is read here, before the next statement moves the content away.
    auto model = Challenge(61, 0, false, content.entityCount);
    // Replaces the helper's challenge with one mapped from the content by the real mapper, so the
    // rows are drawn from mapped rules.
    model->challenge = ChallengeViewModelMapper(nullptr).MapSingle(std::make_shared<Content>(std::move(content)));
    return model;
  }

  // Waits until the list has finished its work and then runs two more frames. Reading cells
  // straight after a load or a judgement could find the previous state.
  void Settle() {
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !Orvex::CollectionView::CollectionViewTestPeer::Busy(*list);
    }));
    engine.RunFrames(2);
  }

  // Each drawn cell, in path order: "<section>/<row or h> <cell> <title> | <value>[ last]".
  std::vector<std::string> Drawn() {
    auto paths = Orvex::CollectionView::CollectionViewTestPeer::BoundPaths(*list);
    // Sorts by section and then row. A header's row is -1, as in Height(3, -1, true), so it comes
    // before row 0 of its section.
    std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) { return std::tie(a.section, a.row) < std::tie(b.section, b.row); });
    std::vector<std::string> out;
    for (const auto& path : paths) {
      auto cell = Orvex::CollectionView::CollectionViewTestPeer::Bound(*list, path);
      std::string kind = "?";
      Orvex::UI::UITextView *title = nullptr, *value = nullptr;
      // A failed cast arrives as null and is skipped, so the one matching type fills in the name
      // and both texts. A cell of some other type keeps "?" and shows up in the comparison.
      auto read = [&](auto* typed, const char* name) {
        if (!typed) return;
        kind = name;
        title = typed->_titleTextView.get();
        value = typed->_valueTextView.get();
      };
      read(dynamic_cast<ChallengeRequirementsPlayerCountRuleCollectionViewCell*>(cell.get()), "count");
      read(dynamic_cast<ChallengeRequirementsArithmeticRuleCollectionViewCell*>(cell.get()), "arithmetic");
      read(dynamic_cast<ChallengeRequirementsSingleGroupRuleCollectionViewCell*>(cell.get()), "single");
      read(dynamic_cast<ChallengeRequirementsGroupRuleCollectionViewCell*>(cell.get()), "group");
      auto* rule = dynamic_cast<ChallengeRequirementsRuleCollectionViewCell*>(cell.get());
      read(rule, "rule");
      const bool header = path.type == Orvex::CollectionView::UICollectionViewCellType::Header;
      std::string line = std::to_string(path.section) + "/" + (header ? "h" : std::to_string(path.row)) + " " + kind + " " +
                         (title ? title->text() : "") + " | " + (value ? value->text() : "");
      if (rule && rule->_backgroundLastCanvasGroup->alpha() == 1.0f) line += " last";
      if (rule) {
        // The two alphas must add up to 1, which rules out a row with both backgrounds showing or
        // with neither.
        EXPECT_FLOAT_EQ(rule->_backgroundCanvasGroup->alpha() + rule->_backgroundLastCanvasGroup->alpha(), 1.0f) << line;
      }
      out.push_back(line);
    }
    return out;
  }
  // Asks the layout for the rectangle of a path. A header needs its own type as well as row -1.
  float Height(int section, int row, bool header = false) {
    return list->GetRectForIndexPath({.section = section,
                                      .row = row,
                                      .index = 0,
                                      .type = header ? Orvex::CollectionView::UICollectionViewCellType::Header
                                                     : Orvex::CollectionView::UICollectionViewCellType::Cell})
        .height;
  }

  std::shared_ptr<ChallengeLocalizedRulesDefinition> definition;
  std::shared_ptr<List> list;
  std::shared_ptr<ChallengeRequirementsView> view;
};

// Covers the four kinds of section in one challenge: squad size, arithmetic rule, one-rule group
// and a group with several rules.
TEST_F(ChallengeRequirementsListTest, RowsAppearOnlyWithAJudgementAndGroupsSpreadUnderTheirHeader) {
  Content content;
  content.id = 61;
  content.entityCount = 5;
  Content::ArithmeticRule average;
  average.id = 1;
  average.propertyId = 4;
  average.arithmeticOperator = ArithmeticOperator::Average;
  average.equivalentOperator = EquivalentOperator::GreaterEqual;
  average.value = 75;
  content.arithmeticRules = std::make_shared<std::vector<Content::ArithmeticRule>>(1, average);
  // Group 7 has one rule and becomes a row of section 2. Group 8 has three and becomes section 3,
  // with a header and three rows.
  content.groupRules = std::make_shared<std::vector<Content::GroupRule>>(
      std::vector<Content::GroupRule>{GroupOf(7, {RuleOf(71, 80)}), GroupOf(8, {RuleOf(81, 70), RuleOf(82, 85), RuleOf(83, 90)})});
  auto model = Model(content);

  view->DidLoadData(model);
  Settle();
  EXPECT_EQ(Orvex::CollectionView::CollectionViewTestPeer::BoundCount(*list), 0u) << "no row before the first judgement";

  ChallengeValidationResult result;
  // Two entities against the required five give the value "2/5" in the first row.
  result.entityCount = 2;
  view->DidValidateData(result);
  Settle();
  // The second group is the one spread out in section 3. Expected titles come from the definition
  // itself, so the test checks that the right rule reaches each row and not the wording.
  const auto group = (*model->challenge->groupRules)[1];
  const auto ruleText = [&](int i) { return definition->CreateRule(*(*group->rules)[static_cast<std::size_t>(i)]); };
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"0/0 count " + definition->CreateEntityCountRule() + " | 2/5",
                                               "1/0 arithmetic " + definition->CreateArithmeticRule(*(*model->challenge->arithmeticRules)[0]) + " | ",
                                               "2/0 single " + definition->CreateSingleGroupRule(*(*(*model->challenge->groupRules)[0]->rules)[0]) + " | ",
                                               "3/h group " + definition->CreateGroupRule(*group) + " | ",
                                               "3/0 rule " + ruleText(0) + " | ", "3/1 rule " + ruleText(1) + " | ",
                                               "3/2 rule " + ruleText(2) + " |  last"}));
  // Heights: the squad-size row measures "" (the minimum), the other rows of 0-2 measure 70 in the
  // default view (+24); the header 70 in the default view; sub-rules 45 in their own view (+12).
  EXPECT_FLOAT_EQ(Height(0, 0), 80);
  EXPECT_FLOAT_EQ(Height(1, 0), 94);
  EXPECT_FLOAT_EQ(Height(2, 0), 94);
  // The header takes the 70 as it is, without the outset of 24 that rows in sections 1 and 2
  // receive.
  EXPECT_FLOAT_EQ(Height(3, -1, true), 70);
  EXPECT_FLOAT_EQ(Height(3, 2), 57);
  // The viewport is 340 wide and loses 20 on either side.
  EXPECT_FLOAT_EQ(list->GetRectForIndexPath({.section = 3, .row = 2, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell}).width,
                  300)
      << "the layout's inset width";

  // Every judgement draws again.
  result.entityCount = 5;
  // Only the count changes, from 2 to 5, so the first row must change from "2/5" to "5/5" without
  // loading the challenge again.
  view->DidValidateData(result);
  Settle();
  EXPECT_EQ(Drawn().front(), "0/0 count " + definition->CreateEntityCountRule() + " | 5/5");
}

TEST_F(ChallengeRequirementsListTest, OnlyOneRuleGroupsAndNoArithmeticRuleDrawSectionsZeroAndTwo) {
  Content content;
  content.id = 62;
  content.entityCount = 3;
  // Both groups have a single rule, so they share section 2 as two rows and no section 3 comes
  // into being.
  content.groupRules = std::make_shared<std::vector<Content::GroupRule>>(
      std::vector<Content::GroupRule>{GroupOf(7, {RuleOf(71, 80)}), GroupOf(9, {RuleOf(91, 60)})});
  auto model = Model(content);
  view->DidLoadData(model);
  // A default result is enough to count as a judgement and make the rows appear.
  view->DidValidateData(ChallengeValidationResult{});
  Settle();
  std::vector<std::string> where;
  // Cuts a line at its second space: in "0/0 count squad size" the search from position 4 finds
  // position 9, leaving "0/0 count".
  for (const auto& line : Drawn()) where.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
  // Section 1 has no rows without an arithmetic rule, but the numbers don't move up: one-rule
  // groups stay in section 2.
  EXPECT_EQ(where, (std::vector<std::string>{"0/0 count", "2/0 single", "2/1 single"}));
}

// A disappear or appear transition of a fixed length.
class Timed final : public Engine::IAnimationSequenceController {
 public:
  // The duration is in seconds of engine time, so a test can stop before or after the end by
  // advancing the clock.
  explicit Timed(float duration) : _duration(duration) {}
  // Counts the transitions asked for, which lets a test show that none was started as well as that
  // one was.
  int generated = 0;
  // Returns a new sequence that contains only a wait. It is handed over paused, so nothing runs
  // until the caller starts it.
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(_duration);
    sequence.Pause();
    return sequence;
  }
  // The direct playback calls do nothing, so a transition takes effect here only through a
  // generated sequence.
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

// Lets the test set the root canvas and its group from outside, since the overlay is put together
// by hand here.
class SuppliedRequirements final : public ChallengeRequirementsViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// Counts load requests and completes them at once, without sending data to the view.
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

// Places the overlay over a real navigation stack whose screens have chosen sorting orders and
// definitions.
class ChallengeRequirementsVisibilityTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  std::shared_ptr<Orvex::Presentation::Testing::RecordingScreen> Push(const std::string& name, int sorting,
                                                                       std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> definition) {
    auto screen = Orvex::Presentation::Testing::MakeScreen(name);
    screen->definition = std::move(definition);
    // The order is set before the screen joins the stack, because the overlay derives its own
    // order from the top screen when that one appears.
    screen->rootCanvas()->SetSortingOrder(sorting);
    stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    // The screen is added without animation, and three frames let its appearance reach the overlay
    // before the caller checks it.
    engine.RunFrames(3);
    return screen;
  }
  int Sorting() const { return overlay->rootCanvas()->sortingOrder(); }

  // The three definitions are left at their defaults and differ only as objects, so the overlay
  // can tell the screens apart only by which instance they carry.
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> solveDefinition = std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> pickerDefinition = std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> otherDefinition = std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  std::shared_ptr<SuppliedRequirements> overlay;
  // Both transitions last 0.3 seconds, long enough to still be running after the three frames of a
  // push.
  std::shared_ptr<Timed> appear = std::make_shared<Timed>(0.3f), disappear = std::make_shared<Timed>(0.3f);
};

// Takes the overlay through a listed screen, an unlisted one and back, checking its order and the
// transitions at each step.
TEST_F(ChallengeRequirementsVisibilityTest, StaysAboveListedScreensAndStepsBackForOthers) {
  Start();
  auto solve = Push("Solve", 10, solveDefinition);
  auto object = Engine::GameObject::Create("Requirements");
  // The test doesn't activate the object and calls ViewDidLoad by hand, so it decides exactly when
  // the overlay looks at the stack for the first time.
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  overlay = object->AddComponent<SuppliedRequirements>();
  overlay->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
  overlay->view = object->AddComponent<ChallengeRequirementsView>();
  auto presenter = std::make_shared<IdleRequirementsPresenter>();
  overlay->Constructor(presenter);
  overlay->SetAnimations(appear, disappear);
  // Solve and picker are listed as screens the overlay stays above. The market's definition is
  // left out, so it makes the overlay step back.
  overlay->_foregroundableDeeplinkDefinitions = {solveDefinition, pickerDefinition};
  overlay->SetNavigationController(stack);
  // Called last, after the presenter, animations, listed definitions and stack are set, since
  // loading already asks for data and reads the top screen's order.
  overlay->ViewDidLoad();
  EXPECT_EQ(presenter->loads, 1);
  EXPECT_EQ(Sorting(), 12) << "the top screen's order + 2";

  Push("Picker", 20, pickerDefinition);
  // The picker's order of 20 plus 2.
  EXPECT_EQ(Sorting(), 22);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(overlay->rootCanvasGroup()->interactable());
  EXPECT_EQ(appear->generated, 0) << "already visible: no appear transition";

  // A will-appear of a screen below the top changes nothing.
  stack->OnViewControllerWillAppear.Raise(solve);
  EXPECT_EQ(Sorting(), 22);

  auto market = Push("Market", 30, otherDefinition);
  // Visibility changes at once, while the sorting order waits for the end of the transition.
  // Lowering it earlier would put the market over an overlay that is still fading.
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_EQ(disappear->generated, 1);
  EXPECT_EQ(Sorting(), 22) << "the order changes once the transition ended";
  // Goes past the 0.3 seconds of the transition. The order is then the market's own 30, without
  // the added 2.
  engine.Advance(0.4);
  EXPECT_EQ(Sorting(), 30);

  // Back from the market: the picker appears on top again.
  stack->Remove(market, false);
  // Removing the market makes the picker appear again. It is listed, so the overlay starts its
  // first appear transition and returns to 20 + 2 = 22.
  engine.RunFrames(3);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(appear->generated, 1);
  EXPECT_EQ(Sorting(), 22);
  // The overlay was created by the test itself, so it is destroyed here, while the stack it
  // listens to still exists.
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Missions
