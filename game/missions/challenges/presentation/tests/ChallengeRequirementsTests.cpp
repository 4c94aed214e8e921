// The requirements overlay: its presenter through a recording view against the real validation of
// the stand-in's challenges, and the rule cells on engine components over chosen judgements.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/entities/EntityIdentifiers.h"
#include "game/missions/challenges/presentation/ChallengeRequirementsPresenter.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"
#include "game/missions/challenges/presentation/views/ChallengeRequirementsCells.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;

// Gives the card count, then each arithmetic rule's id and verdict: "2 1:valid" means two cards
// and rule 1 holds. The group verdicts and the count's own flag are left out, so expectations
// built on this text say nothing about them.
std::string Describe(const ChallengeValidationResult& result) {
  std::string text = std::to_string(result.entityCount);
  for (const auto& [id, judged] : result.areArithmeticRulesValid) text += " " + std::to_string(id) + (judged.valid ? ":valid" : ":not");
  return text;
}

// Writes to the fixture's log through a borrowed pointer. The size of the squad is read at the
// moment of the call, so a later change to the same model doesn't alter a line already logged.
class RecordingRequirementsView final : public IChallengeRequirementsView {
 public:
  explicit RecordingRequirementsView(Strings* log) : log_(log) {}
  void DidLoadNoData() override { log_->push_back("view: no data"); }
  void DidFailToLoadData() override { log_->push_back("view: failed to load"); }
  void DidLoadData(UserChallengeViewModelPtr model) override {
    log_->push_back("view: loaded " + std::to_string(model->challenge->id) + " of " + std::to_string(model->progress.size()));
  }
  // Reached by two ways, a published judgement and the end of a load, which is why one load can
  // log the same verdict twice.
  void DidValidateData(const ChallengeValidationResult& result) override { log_->push_back("view: judged " + Describe(result)); }

 private:
  Strings* log_;
};

class ChallengeRequirementsPresenterTest : public Testing::ChallengePresentationTest {
 protected:
  void SetUp() override {
    ChallengePresentationTest::SetUp();
    // 4401: two slots, average rating at least 75; 4402: one slot and no rules.
    ServeChallenges(R"([{"id": 4401, "name": "Squad", "entityCount": 2, "groupRules": [],
                         "arithmeticRules": [{"id": 1, "propertyId": 4, "arithmeticOperator": 2, "equivalentOperator": 4, "value": 75}]},
                        {"id": 4402, "name": "Bare", "entityCount": 1, "groupRules": [], "arithmeticRules": []}])");
    // The ratings sit on the edge of rule 1: 80 and 70 average exactly 75 and pass "at least 75",
    // while card 302 alone gives 70 and fails.
    for (auto [id, rating] : {std::pair<std::int64_t, std::int32_t>{301, 80}, {302, 70}}) {
      auto card = std::make_shared<Players::PlayerViewModel>();
      card->id = id;
      card->position = Players::Player::Position::QB;
      card->ratings = {rating, 50, 50, 50};
      std::static_pointer_cast<Players::PlayerViewModelCollection>(Get<Players::IPlayerViewModelCollection>())->Add(id, card);
    }
    presenter = Get<IChallengeRequirementsPresenter>();
    presenter->Bind(view);
  }
  // A test may already have unbound the presenter, as the first one does, so Unbind has to bear a
  // second call.
  void TearDown() override {
    presenter->Unbind();
    ChallengePresentationTest::TearDown();
  }

  // Puts the given (owned id, content id) pairs in slots 0, 1 and so on, in order. Nothing is
  // written to the preferences, so the squad judged in these tests comes from the model alone.
  static UserChallengeViewModelPtr Model(std::int64_t challengeId, std::vector<std::pair<std::int64_t, std::int64_t>> cards) {
    auto model = std::make_shared<UserChallengeViewModel>();
    model->challenge = std::make_shared<ChallengeViewModel>();
    model->challenge->id = challengeId;
    std::int32_t index = 0;
    for (const auto& [owned, card] : cards) {
      auto entry = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
      entry->id = owned;
      entry->entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
      entry->entity->id = card;
      entry->entity->typeId = 3;
      model->progress.emplace_back(index++, entry);
    }
    return model;
  }
  // Runs at least one 300 ms round and repeats until a round adds nothing to the log; needed where
  // a published message starts work that leaves no task to await.
  void Settle() {
    for (std::size_t seen = SIZE_MAX; seen != log.size();) {
      seen = log.size();
      engine.PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    }
  }

  std::shared_ptr<RecordingRequirementsView> view = std::make_shared<RecordingRequirementsView>(&log);
  std::shared_ptr<IChallengeRequirementsPresenter> presenter;
};

TEST_F(ChallengeRequirementsPresenterTest, ShowsEveryPublishedJudgementAndRejudgesAClearedSquad) {
  auto model = Model(4401, {{5101, 301}, {5102, 302}});
  Await(presenter->LoadDataAsync(model));
  EXPECT_EQ(log, (Strings{"view: judged 2 1:valid", "view: loaded 4401 of 2", "view: judged 2 1:valid"}))
      << "the published result first, then the load's own";

  // A judgement run elsewhere (the solve screen, a preview in the picker) reaches the overlay.
  log.clear();
  ChallengeValidateInput input;
  input.challengeId = 4401;
  // Only card 302 is judged, so the average is 70 against 75 and rule 1 fails with a count of 1.
  input.entities = Model(4401, {{5102, 302}})->GetSelectedUserEntityReferences();
  // The action is run directly and the presenter isn't called, so the line that follows can only
  // have come through the published message. It is a single "judged" line, since no load takes
  // part.
  Run(Get<IChallengeValidateAction>()->ProcessAsync(std::move(input)));
  EXPECT_EQ(log, (Strings{"view: judged 1 1:not"}));

  // All slots cleared: the overlay's copy of the squad is emptied and judged again.
  log.clear();
  Orvex::Core::MessageBus::Default()->Publish(UserChallengeProgressRemoveAllMessage{});
  Settle();
  // The presenter empties the very model the test handed over, not a private duplicate, so whoever
  // shares that pointer sees the squad cleared as well.
  EXPECT_TRUE(model->progress.empty());
  // With no cards rule 1 can't reach 75 and is judged as failing. The three lines follow the same
  // order as a first load.
  EXPECT_EQ(log, (Strings{"view: judged 0 1:not", "view: loaded 4401 of 0", "view: judged 0 1:not"}));

  // Unbound: nothing more reaches the view.
  presenter->Unbind();
  log.clear();
  Orvex::Core::MessageBus::Default()->Publish(UserChallengeValidationMessage{});
  EXPECT_TRUE(log.empty());
}

TEST_F(ChallengeRequirementsPresenterTest, AnEmptyJudgementIsNoDataAndAFailedOneAFailure) {
  // Challenge 4402 has no rules and the squad no cards, so the judgement carries a count of 0 and
  // no verdicts. It is still published and shown first; the load then ends in "no data" in place
  // of "loaded".
  Await(presenter->LoadDataAsync(Model(4402, {})));
  EXPECT_EQ(log, (Strings{"view: judged 0", "view: no data"}));

  log.clear();
  // No challenge 4499 is served, so there is no judgement to publish and the failure is the only
  // line.
  Await(presenter->LoadDataAsync(Model(4499, {{5101, 301}})));
  EXPECT_EQ(log, (Strings{"view: failed to load"}));
}

// ---- The rule cells --------------------------------------------------------------------------

Engine::LocalizedString Text(std::string key) { return Engine::LocalizedString("Challenges", std::move(key)); }

// Fixed answers stand in for the content lookups: each property is called "rating", and a value
// comes back as it went in, so a rule's 75 appears in the text as 75.
struct PropertyNames : Orvex::Content::IEntityPropertyLocalizationResolver {
  std::string Resolve(std::int64_t) override { return "rating"; }
};
struct PropertyValues : Orvex::Content::IEntityPropertyValueLocalizationResolver {
  std::string Resolve(std::int64_t, const std::string& value) override { return value; }
};

class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  // The starting word differs from the three that ApplyStyles can write, so a cell that never
  // applies a style shows up as "none" and can't pass for "default".
  std::string applied = "none";
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override {
    applied = state == Orvex::UI::StyleBootstrap::State::Highlighted ? "highlighted"
              : state == Orvex::UI::StyleBootstrap::State::Default   ? "default"
                                                                      : "other";
  }
};

// Needs no server or mission services: cells are built on bare engine objects and configured with
// results made by hand. The locale settings and the container are shared by the whole process, so
// they are reset both before and after each test.
class ChallengeRequirementsCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Challenges", "en");
    // Each rule template prints just one numbered argument, so the shown text tells which value
    // the cell put in that place: {3} the arithmetic value, {1} the group's count, {2} a member
    // rule's value. The entries start in lower case because the cells show them with a capital.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"count", "squad size"}, {"arith", "arith {3}"}, {"group", "group of {1}"}, {"rule", "rule {2}"}, {"single", "single {2}"}, {"op", "op"}})
      table->AddEntry(key, value);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Content::IEntityPropertyLocalizationResolver>(std::make_shared<PropertyNames>());
    container.RegisterSingleton<Orvex::Content::IEntityPropertyValueLocalizationResolver>(std::make_shared<PropertyValues>());
    rules = std::make_shared<ChallengeLocalizedRulesDefinition>();
    rules->_playerCountRuleTemplate = Text("count");
    rules->_arithmeticRuleTemplate = Text("arith");
    rules->_groupRuleTemplate = Text("group");
    rules->_ruleTemplate = Text("rule");
    rules->_singleGroupRuleTemplate = Text("single");
    // No template prints an operator's word, so one shared entry serves for all of them.
    for (auto* word : {&rules->_equivalentOperatorEqual, &rules->_equivalentOperatorNotEqual, &rules->_equivalentOperatorSmaller,
                       &rules->_equivalentOperatorSmallerEqual, &rules->_equivalentOperatorGreater, &rules->_equivalentOperatorGreaterEqual,
                       &rules->_arithmeticOperatorAverage, &rules->_arithmeticOperatorSum, &rules->_arithmeticOperatorHighest,
                       &rules->_arithmeticOperatorLowest})
      *word = Text("op");
  }
  void TearDown() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // A cell of that kind with its two texts (the value preset to "old") and a recording style.
  template <class TCell>
  std::shared_ptr<TCell> Cell() {
    // Each call replaces title, value and style, so Shown() speaks of the cell made last. The
    // objects list keeps the earlier cells' objects alive until the fixture goes.
    auto object = Engine::GameObject::Create("cell");
    Engine::RectTransform::GetOrAdd(*object);
    objects.push_back(object);
    auto cell = object->AddComponent<TCell>();
    cell->localizedRulesDefinition = rules;
    title = Engine::GameObject::Create("title", object.get())->AddComponent<Orvex::UI::UITextView>();
    value = Engine::GameObject::Create("value", object.get())->AddComponent<Orvex::UI::UITextView>();
    // The preset tells two outcomes apart: an empty value afterwards means the cell cleared it,
    // "old" means the cell never touched it.
    value->SetText("old");
    // The cell gets raw pointers, so the text views must outlive its use; the fixture's members
    // hold them until the next Cell call.
    cell->_titleTextView = title.get();
    cell->_valueTextView = value.get();
    auto bootstrap = Engine::GameObject::Create("style", object.get())->AddComponent<Orvex::UI::StyleBootstrap>();
    style = std::make_shared<RecordingStyle>();
    bootstrap->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{style};
    cell->_styleBootstrap = bootstrap.get();
    return cell;
  }
  // Joins title, value and style with bars. A cleared value leaves two spaces between the bars, as
  // in "Arith 75 |  | default".
  std::string Shown() const { return title->text() + " | " + value->text() + " | " + style->applied; }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<ChallengeLocalizedRulesDefinition> rules;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<Orvex::UI::UITextView> title, value;
  std::shared_ptr<RecordingStyle> style;
};

TEST_F(ChallengeRequirementsCellTest, EachCellShowsItsRuleItsProgressAndWhetherItHolds) {
  using Rules = ChallengeViewModel;
  auto challenge = std::make_shared<Rules>();
  challenge->entityCount = 3;
  auto arithmetic = std::make_shared<Rules::ArithmeticRuleViewModel>();
  arithmetic->id = 1, arithmetic->propertyId = 4, arithmetic->arithmeticOperator = ArithmeticOperator::Average;
  arithmetic->equivalentOperator = EquivalentOperator::GreaterEqual, arithmetic->value = 75;
  auto member = std::make_shared<Rules::RuleViewModel>();
  member->id = 71, member->groupId = 7, member->propertyId = 4, member->equivalentOperator = EquivalentOperator::GreaterEqual;
  member->value = 80;
  // Copied from the first rule, so it keeps group 7 and the property and differs only in id and
  // value.
  auto second = std::make_shared<Rules::RuleViewModel>(*member);
  second->id = 72, second->value = 90;
  auto group = std::make_shared<Rules::GroupRuleViewModel>();
  group->id = 7, group->entityCount = 2, group->equivalentOperator = EquivalentOperator::GreaterEqual;
  *group->rules = {member, second};
  auto stranger = std::make_shared<Rules::RuleViewModel>(*member);
  // No result below has a group 9, so this rule finds no verdict to follow.
  stranger->groupId = 9;
  // Taken from the definition instead of typed in, so the expected texts follow the symbol the
  // cells use.
  const std::string ge = ChallengeLocalizedRulesDefinition::GetEqualitySymbol(EquivalentOperator::GreaterEqual);

  const auto judged = [](std::int32_t count, bool countValid, std::map<std::int64_t, ArithmeticRuleValidation> arithmetic,
                         std::map<std::int64_t, GroupRuleValidation> groups) {
    ChallengeValidationResult result;
    result.entityCount = count, result.isEntityCountValid = countValid;
    result.areArithmeticRulesValid = std::move(arithmetic), result.areGroupRulesValid = std::move(groups);
    return result;
  };
  // One entity in the list is what makes the group cells show 1 out of the 2 they ask for.
  EntityList one(1, std::make_shared<Orvex::Content::UserEntityReference>());
  const auto valid = judged(3, true, {{1, {true, 80, one}}}, {{7, {true, one}}});
  // The count's flag says true although only 2 of 3 slots are filled, so the count cell passes
  // only if it compares the numbers itself.
  const auto failing = judged(2, true, {{1, {false, 70, one}}}, {{7, {false, one}}});
  // The verdicts are all true but filed under ids 2 and 8, while the rules shown have ids 1 and 7.
  // A cell that took whatever verdict came first would wrongly light up.
  const auto otherChallenge = judged(3, true, {{2, {true, 80, one}}}, {{8, {true, one}}});

  // The configuring step is kept as a function and run in the loop below, because building all the
  // cells up front would leave Shown() reading only the last.
  struct Case {
    const char* name;
    std::function<void()> configure;
    std::string shown;
  };
  // The arithmetic cell shows the judged value over the wanted one, 80/75; the group cell shows
  // matching entities over the wanted count, 1/2. The group's highlight follows the verdict's flag
  // and not those numbers, so 1/2 is highlighted when the flag is true. The member rule cell has
  // no progress of its own: it leaves the value text alone and takes its style from the verdict of
  // its group.
  std::vector<Case> cases = {
      {"count equal to the slots", [&] { Cell<ChallengeRequirementsPlayerCountRuleCollectionViewCell>()->Configure(valid, challenge); },
       "Squad size | 3/3 | highlighted"},
      {"count short, whatever the flag says", [&] { Cell<ChallengeRequirementsPlayerCountRuleCollectionViewCell>()->Configure(failing, challenge); },
       "Squad size | 2/3 | default"},
      {"arithmetic by its id", [&] { Cell<ChallengeRequirementsArithmeticRuleCollectionViewCell>()->Configure(valid, arithmetic); },
       "Arith 75 | 80/75 | highlighted"},
      {"arithmetic failing", [&] { Cell<ChallengeRequirementsArithmeticRuleCollectionViewCell>()->Configure(failing, arithmetic); },
       "Arith 75 | 70/75 | default"},
      {"arithmetic judged for another challenge", [&] { Cell<ChallengeRequirementsArithmeticRuleCollectionViewCell>()->Configure(otherChallenge, arithmetic); },
       "Arith 75 |  | default"},
      {"group by its id", [&] { Cell<ChallengeRequirementsGroupRuleCollectionViewCell>()->Configure(valid, group); },
       "Group of 2 | " + ge + " 1/2 | highlighted"},
      {"group judged for another challenge", [&] { Cell<ChallengeRequirementsGroupRuleCollectionViewCell>()->Configure(otherChallenge, group); },
       "Group of 2 |  | default"},
      {"single group words its first rule", [&] { Cell<ChallengeRequirementsSingleGroupRuleCollectionViewCell>()->Configure(failing, group); },
       "Single 80 | " + ge + " 1/2 | default"},
      {"rule follows its group", [&] { Cell<ChallengeRequirementsRuleCollectionViewCell>()->Configure(valid, second); },
       "Rule 90 | old | highlighted"},
      {"rule of a group the result lacks", [&] { Cell<ChallengeRequirementsRuleCollectionViewCell>()->Configure(valid, stranger); },
       "Rule 80 | old | default"},
  };
  for (const auto& c : cases) {
    // Names the case in a failure message; the expectation doesn't stop the loop, so the remaining
    // cases still run.
    SCOPED_TRACE(c.name);
    c.configure();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(ChallengeRequirementsCellTest, TheLastRowShowsOnlyItsOwnBackground) {
  auto cell = Cell<ChallengeRequirementsRuleCollectionViewCell>();
  // Cell() doesn't supply the two backgrounds, so they are made here under the object it has just
  // added to the list.
  auto normal = Engine::GameObject::Create("normal", objects.back().get())->AddComponent<Engine::CanvasGroup>();
  auto last = Engine::GameObject::Create("last", objects.back().get())->AddComponent<Engine::CanvasGroup>();
  cell->_backgroundCanvasGroup = normal.get();
  cell->_backgroundLastCanvasGroup = last.get();
  cell->SetBackground(true);
  EXPECT_EQ(std::make_pair(normal->alpha(), last->alpha()), std::make_pair(0.0f, 1.0f));
  // Going back from last to normal shows that each call sets both groups. If it only raised one of
  // them, a cell used again for another row would keep the background of its former place.
  cell->SetBackground(false);
  EXPECT_EQ(std::make_pair(normal->alpha(), last->alpha()), std::make_pair(1.0f, 0.0f));
}

}  // namespace
}  // namespace VNT::Missions
