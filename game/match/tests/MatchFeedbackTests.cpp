// The post-match feedback: which group's text wins a side (priorities, the match id's rotation,
// fallbacks), what each kind of tip group judges, and the panel that shows the two texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchFeedback.h"
#include "game/match/presentation/MatchFeedbackGroups.h"
#include "game/training/logic/PlayerFitnessCalculator.h"

namespace VNT::Match {
namespace {

using Playbook::Attitude;
using Playbook::DefensiveLineRole;
using Playbook::FormationViewModel;
using Playbook::FormationViewModelPtr;
using Playbook::LBRole;
using Playbook::Occurrence;
using Playbook::QBStyle;
using Playbook::RBRole;

// Fitness as the test gives it: the timestamp is the figure.
class StatedFitness final : public Training::IPlayerFitnessCalculator {
 public:
  // Returning the timestamp unchanged lets a case write fitness as a plain number: Player(75, 50,
  // 60) has fitness 60, whatever the clock says. The cast narrows to 32 bits, so figures have to
  // stay small.
  std::int32_t Calculate(std::int64_t timestamp) const override { return static_cast<std::int32_t>(timestamp); }
  bool CalculateIsFit(std::int64_t) const override { return true; }
  std::int64_t DecreaseFitness(std::int64_t timestamp, std::int32_t) const override { return timestamp; }
};

// Builds one formation of a preset. A slot of 0 or more marks it as used and -1 as unused. The
// overall matters just to cases that compare used formations with unused ones, so it defaults to
// 0.
FormationViewModelPtr Formation(std::int32_t pass, std::int32_t rush, std::int32_t slot, double overall = 0) {
  auto formation = std::make_shared<FormationViewModel>();
  formation->passRating = pass;
  formation->rushRating = rush;
  formation->slotIndex = slot;
  formation->overall = overall;
  return formation;
}

// `used` formations at slots 0.., then `unused` ones at -1, all with the given ratings.
std::vector<FormationViewModelPtr> Formations(int used, int unused = 0, std::int32_t pass = 70, std::int32_t rush = 70) {
  // Used formations get the slots 0, 1, 2 and so on. Formations(2, 2) gives slots 0, 1, -1, -1,
  // which a group counts as two used. With the default ratings of 70 and 70 neither pass nor rush
  // is ahead, so the lean is the even one, 1.
  std::vector<FormationViewModelPtr> list;
  for (int i = 0; i < used; ++i) list.push_back(Formation(pass, rush, i));
  for (int i = 0; i < unused; ++i) list.push_back(Formation(pass, rush, -1));
  return list;
}

// Builds a player whose ratings begin with the overall. When a list is given it replaces the
// default one whole and the overall argument is ignored, so the list has to carry the overall at
// index 0. The fitness argument goes into the timestamp, which StatedFitness hands back as the
// figure.
Players::UserPlayerViewModelPtr Player(std::int32_t overall, std::int32_t focus = 50, std::int64_t fitness = 100,
                                       std::vector<std::int32_t> ratings = {}) {
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  player->focus = focus;
  player->fitnessReplenishedTimestamp = fitness;
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->ratings = ratings.empty() ? std::vector<std::int32_t>{overall, 0, 0, 0} : ratings;
  player->content = content;
  return player;
}

// A won league match (id 9, played as 900) with both sides' presets: balanced, focus 50, four
// balanced formations each, and one player a side rated 75.
MatchFeedbackViewModel Model() {
  // Everything the model points to is made anew on each call, so a test may change players,
  // presets or the match without touching another case. Copying a model, by contrast, shares those
  // objects.
  MatchFeedbackViewModel model;
  model.match = std::make_shared<MatchViewModel>();
  model.match->id = 9;
  model.match->matchId = 900;
  // Several groups judge the rosters against the result, so a case about a loss has to switch this
  // off itself.
  model.match->hasWonMatch = true;
  model.ownOffensiveTactic = std::make_shared<Playbook::OffenseTacticsViewModel>();
  model.ownDefenseTactic = std::make_shared<Playbook::DefenseTacticsViewModel>();
  model.opponentOffensiveTactic = std::make_shared<Playbook::OffenseTacticsViewModel>();
  model.opponentDefenseTactic = std::make_shared<Playbook::DefenseTacticsViewModel>();
  // The four presets are of two different types, so a braced list could not deduce a common
  // element type without the casts to their base. The pointers are borrowed for the loop and the
  // model keeps the ownership.
  for (Playbook::BaseTacticsViewModel* tactic : {static_cast<Playbook::BaseTacticsViewModel*>(model.ownOffensiveTactic.get()),
                                                 static_cast<Playbook::BaseTacticsViewModel*>(model.ownDefenseTactic.get()),
                                                 static_cast<Playbook::BaseTacticsViewModel*>(model.opponentOffensiveTactic.get()),
                                                 static_cast<Playbook::BaseTacticsViewModel*>(model.opponentDefenseTactic.get())}) {
    tactic->attitude = Attitude::Balanced;
    tactic->focus = 50;
    // Every preset uses four formations, which is the count the formation groups praise. Cases
    // with an empty arrange step rest on this, on the even lean and on focus 50, so a changed
    // default here changes their verdicts.
    tactic->formations = Formations(4);
  }
  model.ownOffensiveTactic->rbRole = RBRole::Mixed;
  model.ownOffensiveTactic->screensOccurrence = Occurrence::Often;
  model.opponentDefenseTactic->defensiveLineRole = DefensiveLineRole::Mixed;
  model.ownDefenseTactic->lbRole = LBRole::Mixed;
  model.ownDefenseTactic->defensiveLineRole = DefensiveLineRole::Mixed;
  model.ownDefenseTactic->blitzingOccurrence = Occurrence::Rare;
  model.ownPlayers = {Player(75)};
  model.opponentPlayers = {Player(75)};
  return model;
}

// The own offence's quarterback chart: a starter, then `rated` at depth index 1.
void Quarterbacks(MatchFeedbackViewModel& m, std::vector<std::int32_t> rated) {
  // Entries are appended, not replaced, so a model should pass through here once. The group under
  // test reads the entry at depth index 1. The starter is there to show that its ratings are not
  // the ones judged.
  auto& chart = m.ownOffensiveTactic->lineup[Playbook::Position::QB];
  chart.push_back({Player(80), 0, true});
  // The test for an empty list keeps rated[0] from reading past the end. An empty list gives a
  // player with four ratings of 0.
  chart.push_back({Player(rated.empty() ? 0 : rated[0], 50, 100, rated), 1, false});
}

// Holds what the tests share: a clean text table, a container with the settings and the stated
// fitness, and the engine harness. Localization and container are process-wide, so the constructor
// fills them and the destructor empties them around each test.
class MatchFeedbackTest : public ::testing::Test {
 protected:
  MatchFeedbackTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_MATCH_FEEDBACK_DATA_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container and the fixture share this one collection, so a setting added later in a test
    // is found by the groups as well. The member has its initializer and therefore exists before
    // this body runs.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    Setting("FeedbackFitnessThreshold", 60);
    // The groups read from files find the calculator in the container.
    container.RegisterSingleton<Training::IPlayerFitnessCalculator>(std::make_shared<StatedFitness>());
    // The asset types are registered before Collection loads a file, as the loader has to know
    // them to build the groups the file names.
    RegisterMatchFeedbackAssetTypes();
  }
  ~MatchFeedbackTest() override {
    // Singletons left in the container would reach into the next test, among them a presenter a
    // test has registered there.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  // The name serves both as the key and as the model's own name. A group finds the value when its
  // threshold's identifier is the same string, so the spelling has to match in both places.
  void Setting(const std::string& name, std::int64_t value) {
    auto model = std::make_shared<Orvex::Content::SettingViewModel>();
    model->name = name;
    model->value = value;
    settings->Add(name, model);
  }
  // The test data set's collection: four groups (offence formations, defence formations, roster
  // fitness, roster balance), each text its own entry, all at priority 5.
  std::shared_ptr<MatchFeedbackDefinitionCollection> Collection() {
    // The content path is process-wide, so it is remembered, pointed at the test data for a single
    // load and put back before returning.
    const std::string previous = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(VNT_MATCH_FEEDBACK_DATA_DIR);
    // The cast gives null when nothing was loaded or the asset is of another type. The first two
    // tests that use the collection therefore assert on it before reading its groups.
    auto collection = std::dynamic_pointer_cast<MatchFeedbackDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("FeedbackChoice"));
    Engine::ConfigAssetFiles::SetContentPath(previous);
    return collection;
  }
  // Resolves a key of the Feedback table in the selected locale, the same way the code under test
  // does. Expectations can then name keys, and a reworded text breaks no test.
  static std::string Text(const char* key) { return Engine::LocalizedString("Feedback", key).GetLocalizedString(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
};

// Covers the choice between groups that answer for the same side. A lower priority number wins.
// Equal ones are ordered by keys that fit (id + position) % 4, the smallest first. For id 9 the
// positions 0, 2 and 3 get 9 % 4 = 1, 11 % 4 = 3 and 12 % 4 = 0, so position 3 wins. For id 6 they
// get 2, 0 and 1, so position 2 does.
TEST_F(MatchFeedbackTest, TheBestPriorityWinsAndEqualPrioritiesRotateWithTheMatchId) {
  auto collection = Collection();
  ASSERT_TRUE(collection);
  ASSERT_EQ(collection->GetAll().size(), 4u);
  auto& groups = collection->GetAll();
  // Positions 0, 2 and 3 answer on top; the defence group has no preset to judge.
  auto model = Model();
  // Position 1 stays silent without this preset, even when the third case gives it priority 1, the
  // best of the row. There the 2 at position 2 wins instead.
  model.ownDefenseTactic = nullptr;
  // Chosen so that both roster groups praise: the average fitness is 75 against a setting of 60,
  // and the best player, 78, is 1.5 above the average of 76.5. Neither has a tip to give, which
  // leaves the bottom to its fallback.
  model.ownPlayers = {Player(75, 50, 80), Player(78, 50, 70)};
  struct Case {
    const char* name;
    // Goes into the match's id and not into its matchId, which stays 900. The rotation follows the
    // id: counted from 900, the keys of positions 0, 2 and 3 would be 0, 2 and 3 in every row.
    std::int64_t matchId;
    std::int32_t priorities[4];
    const char* expected;
  };
  const Case cases[] = {
      {"id 9: keys 1, 3, 0", 9, {5, 5, 5, 5}, "Top3"},
      {"id 6: keys 2, 0, 1", 6, {5, 5, 5, 5}, "Top2"},
      {"priority 2 in the middle", 9, {4, 1, 2, 4}, "Top2"},
      {"priority 2 first", 9, {2, 5, 4, 4}, "Top0"},
      {"priority 2 last", 6, {4, 4, 4, 2}, "Top3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All four priorities are written for each case, because the groups belong to the one loaded
    // collection and would otherwise keep the numbers of the case before.
    for (std::size_t i = 0; i < 4; ++i) groups[i]->_positiveFeedback.priority = c.priorities[i];
    model.match->id = c.matchId;
    EXPECT_EQ(collection->GetLocalizedString(true, model), Text(c.expected));
    EXPECT_EQ(collection->GetLocalizedString(false, model), Text("FallbackTip")) << "no group answers below";
  }
  // The same match always gets the same texts.
  EXPECT_EQ(collection->GetLocalizedString(true, model), collection->GetLocalizedString(true, model));
}

// Separates two ways of having no text. A group that answers with a text resolving to nothing has
// already won, so the side gets its fallback. A group with an empty list never enters the choice,
// so another group can win. The steps change the same collection in turn and their order matters.
TEST_F(MatchFeedbackTest, AWinnerWhoseTextResolvesToNothingLeavesTheSideToItsFallback) {
  auto collection = Collection();
  ASSERT_TRUE(collection);
  // The four priorities are equal here, so with id 9 the answering positions 0, 2 and 3 have the
  // keys 1, 3 and 0.
  auto model = Model();  // id 9: the roster group (position 3) wins the top
  model.ownDefenseTactic = nullptr;
  ASSERT_EQ(collection->GetLocalizedString(true, model), Text("Top3"));
  for (const char* key : {"Missing", "Empty"}) {
    SCOPED_TRACE(key);
    // One of the keys stands for an entry that is not there and the other for one without words.
    // In both cases the list still has an element, so the group keeps its place as winner.
    collection->GetAll()[3]->_positiveFeedback.localizations = {Engine::LocalizedString("Feedback", key)};
    EXPECT_EQ(collection->GetLocalizedString(true, model), Text("FallbackTop")) << "not the next group's text";
  }
  // A group whose list is empty gives no answer at all; the next in line wins.
  collection->GetAll()[3]->_positiveFeedback.localizations.clear();
  // With position 3 out, the keys left are 1 at position 0 and 3 at position 2, so position 0
  // gives the text.
  EXPECT_EQ(collection->GetLocalizedString(true, model), Text("Top0"));
  // No groups at all: the fallbacks.
  collection->GetAll().clear();
  EXPECT_EQ(collection->GetLocalizedString(true, model), Text("FallbackTop"));
  EXPECT_EQ(collection->GetLocalizedString(false, model), Text("FallbackTip"));
}

// Checks the two small calculations the groups rely on: the pick of one text from a list by a
// seed, and the lean that a tactic's focus calls for.
TEST_F(MatchFeedbackTest, ATextIsPickedByTheSeedAndFocusBandsMatchTheirLean) {
  MatchFeedbackGroupDefinitionBase::MatchFeedbackDefinition texts;
  texts.localizations = {Engine::LocalizedString("Feedback", "Seed0"), Engine::LocalizedString("Feedback", "Seed1"),
                         Engine::LocalizedString("Feedback", "Seed2")};
  // The seed is taken modulo the three texts: 14 leaves 2 and 3 leaves 0. For -1 the plain C++
  // remainder would be -1, which is no index, so the pick has to wrap round to 2.
  EXPECT_EQ(texts.GetLocalizationBySeed(14)->GetLocalizedString(), Text("Seed2"));
  EXPECT_EQ(texts.GetLocalizationBySeed(3)->GetLocalizedString(), Text("Seed0"));
  EXPECT_EQ(texts.GetLocalizationBySeed(-1)->GetLocalizedString(), Text("Seed2")) << "a negative seed stays in the list";
  texts.localizations.clear();
  // An empty list must yield no value. Taking a remainder by its size would divide by zero.
  EXPECT_FALSE(texts.GetLocalizationBySeed(14));

  struct Band {
    std::int32_t focus, lean;
  };
  // The pairs sit on both sides of each border: 39 is still lean 0, 40 to 59 is lean 1, and 60
  // starts lean 2. Figures outside 0 to 100 fall into the nearest band, so -5 gives 0 and 140
  // gives 2.
  for (const Band& b : {Band{0, 0}, Band{39, 0}, Band{40, 1}, Band{59, 1}, Band{60, 2}, Band{100, 2}, Band{140, 2}, Band{-5, 0}}) {
    SCOPED_TRACE(b.focus);
    EXPECT_EQ(MatchFeedbackGroupDefinitionBase::MatchingLean(b.focus), b.lean);
  }
}

// ---- The groups -------------------------------------------------------------------------------

enum class Says { Nothing, Top, Tip, Both };

// Makes a group with one text for each side, so whether it answers depends on its judgement and
// not on a missing text. The set-up step runs last and may overwrite what was filled in. Groups
// without thresholds or a calculator leave it out, and the empty function is then skipped.
template <class T>
std::shared_ptr<MatchFeedbackGroupDefinitionBase> Group(std::function<void(T&)> setUp = {}) {
  auto group = std::make_shared<T>();
  group->_positiveFeedback.localizations = {Engine::LocalizedString("Feedback", "Top0")};
  group->_negativeFeedback.localizations = {Engine::LocalizedString("Feedback", "Tip0")};
  if (setUp) setUp(*group);
  return group;
}

// One row of the table: a configured group, the change that turns the standard model into the
// case, and the sides expected to answer. The group is held by its base type, so a single loop can
// judge them all.
struct GroupCase {
  const char* name;
  std::shared_ptr<MatchFeedbackGroupDefinitionBase> group;
  std::function<void(MatchFeedbackViewModel&)> arrange;
  Says expected;
};

// Asks the group for both sides and looks just at whether a text was offered. Priority and wording
// play no part, so a wrong verdict cannot hide behind a fallback as it could in the collection.
Says Judge(const MatchFeedbackGroupDefinitionBase& group, const MatchFeedbackViewModel& model) {
  const bool top = group.GetLocalizedDataForTop(model).second.has_value();
  const bool tip = group.GetLocalizedDataForTip(model).second.has_value();
  return top && tip ? Says::Both : top ? Says::Top : tip ? Says::Tip : Says::Nothing;
}

TEST_F(MatchFeedbackTest, EachGroupJudgesItsPartOfTheMatch) {
  using M = MatchFeedbackViewModel;
  auto lost = [](M& m) { m.match->hasWonMatch = false; };
  // This group is built by hand and not read from a file, so its calculator is set directly. The
  // threshold is the fixture's 60. Fitness 50 and 60 average 55 and bring the tip even after a
  // win, while exactly 60 brings praise even after a loss.
  auto fitness = [](MatchFeedbackRosterFitnessGroupDefinition& g) {
    g._calculator = std::make_shared<StatedFitness>();
    g._fitnessThreshold.identifier = "FeedbackFitnessThreshold";
  };
  // The two sides have separate thresholds and also need the fitting result. An average of 71
  // praises a win against 70, and an average of 40 brings the tip after a loss against 40, but 40
  // after a win says nothing. Without the identifiers the group stays silent.
  auto focus = [](MatchFeedbackRosterFocusGroupDefinition& g) {
    g._topFocusThreshold.identifier = "FeedbackTopFocusThreshold";
    g._tipFocusThreshold.identifier = "FeedbackTipFocusThreshold";
  };
  auto compare = [](MatchFeedbackFocusCompareOpponentGroupDefinition& g) { g._focusThreshold.identifier = "FeedbackFocusThreshold"; };
  // The settings have to be in the collection before the loop below judges the groups. The
  // identifiers in the set-up steps refer to exactly these names.
  Setting("FeedbackTopFocusThreshold", 70);
  Setting("FeedbackTipFocusThreshold", 40);
  Setting("FeedbackFocusThreshold", 150);
  // Twenty own and twenty opponent players of the given focus, the result as given.
  auto focusOf = [](std::int32_t own, std::int32_t other, bool won) {
    // The values are captured by copy, since the returned step runs long after the outer call has
    // ended. Twenty players turn small differences into totals: 82 against 90 is 1640 against
    // 1800, a gap of 160 that reaches the setting of 150, while 83 against 90 gives 140 and does
    // not.
    return [=](M& m) {
      m.match->hasWonMatch = won;
      // The player is made once and the pointer is stored twenty times. That is fine for reading
      // sums, but changing one entry would change all twenty.
      m.ownPlayers.assign(20, Player(75, own));
      m.opponentPlayers.assign(20, Player(75, other));
    };
  };
  auto overall = [](std::vector<double> own, std::vector<double> other, bool won) {
    // The rosters are rebuilt from the given averages. Own 81 against 78 is 3 ahead and a loss
    // brings the tip, while 81 against 78.5 is 2.5 ahead and brings nothing. The value 78.5
    // becomes players rated 78 and 79, and 77 becomes two rated 77.
    return [=](M& m) {
      m.match->hasWonMatch = won;
      m.ownPlayers.clear();
      m.opponentPlayers.clear();
      // Halves make averages like 78.5: each value stands for two players rated floor and ceil.
      for (double v : own) m.ownPlayers.push_back(Player(static_cast<std::int32_t>(v))), m.ownPlayers.push_back(Player(static_cast<std::int32_t>(v + 0.5)));
      for (double v : other)
        m.opponentPlayers.push_back(Player(static_cast<std::int32_t>(v))), m.opponentPlayers.push_back(Player(static_cast<std::int32_t>(v + 0.5)));
    };
  };
  auto offense = [](Attitude attitude, std::int32_t focusValue) {
    // Touches the own offence alone. A focus of 85 calls for pass and 10 for rush, so the same
    // kind of attitude can be praised at one end and tipped at the other: conservative is praised
    // at 85 and gets the tip at 10.
    return [=](M& m) {
      m.ownOffensiveTactic->attitude = attitude;
      m.ownOffensiveTactic->focus = focusValue;
    };
  };
  auto usedOverall = [](std::vector<double> used, std::vector<double> unused) {
    // Compares used with unused formations by their overall. With 80 and 74 in use, an unused 76
    // beats the 74 and brings the tip. An unused 74 merely equals it and keeps the praise, as does
    // having no unused formation at all.
    return [=](M& m) {
      m.ownOffensiveTactic->formations.clear();
      int slot = 0;
      for (double v : used) m.ownOffensiveTactic->formations.push_back(Formation(70, 70, slot++, v));
      for (double v : unused) m.ownOffensiveTactic->formations.push_back(Formation(70, 70, -1, v));
    };
  };
  auto gaps = [](std::vector<std::int32_t> differences, std::int32_t lean) {
    return [=](M& m) {
      // Pass above rush by each gap, mirrored by a formation of the opposite gap so the lean stays
      // even, unless the lean asked for is 2 (pass well above rush).
      m.ownOffensiveTactic->formations.clear();
      // The slot counts on through both formations of a pair, so all of them are used. A gap of 2
      // gives 72/70 and 70/72, and the pass and rush sums stay equal at 142. Gaps 0 and 1 are
      // praised, 2 and 3 bring the tip, and 1 with 2 gives neither.
      int slot = 0;
      for (std::int32_t gap : differences) {
        m.ownOffensiveTactic->formations.push_back(Formation(70 + gap, 70, slot++));
        m.ownOffensiveTactic->formations.push_back(Formation(lean == 2 ? 80 : 70, lean == 2 ? 60 : 70 + gap, slot++));
      }
    };
  };
  auto quarterback = [](std::vector<std::int32_t> ratings, QBStyle style) {
    // After the overall at index 0 come three sub-ratings, one for each style. With 70, 82 and 82
    // the pocket passer gets the tip and the other two styles share the best figure and are
    // praised. Three equal ratings never lose. A list of three numbers is too short and brings no
    // answer.
    return [=](M& m) {
      Quarterbacks(m, ratings);
      m.ownOffensiveTactic->qbStyle = style;
    };
  };
  auto screens = [](Occurrence occurrence, DefensiveLineRole role) {
    // Both presets matter, since the own screens are judged against the role of the opponent's
    // line. Against run support Never is praised, and Rare and Often bring the tip. Rare against a
    // mixed line is praised, so the verdict does not hang on the occurrence alone.
    return [=](M& m) {
      m.ownOffensiveTactic->screensOccurrence = occurrence;
      m.opponentDefenseTactic->defensiveLineRole = role;
    };
  };

  // An arrange step names just what differs from the standard model. Some steps use the helpers
  // above by reference, which holds because the table and the helpers live in the same test body.
  // The running back row expects both sides: its dual threat quarterback rates 70 or 60 where
  // another style has 90, while running at focus 10 fits.
  const GroupCase cases[] = {
      // Presets and their formations.
      {"attitude: very conservative at focus 85", Group<MatchFeedbackOffensiveAttitudeGroupDefinition>(), offense(Attitude::VeryConservative, 85), Says::Top},
      {"attitude: aggressive at focus 85", Group<MatchFeedbackOffensiveAttitudeGroupDefinition>(), offense(Attitude::Aggressive, 85), Says::Tip},
      {"attitude: balanced", Group<MatchFeedbackOffensiveAttitudeGroupDefinition>(), offense(Attitude::Balanced, 85), Says::Nothing},
      {"attitude: conservative at focus 10", Group<MatchFeedbackOffensiveAttitudeGroupDefinition>(), offense(Attitude::Conservative, 10), Says::Tip},
      {"defence attitude: aggressive at focus 30", Group<MatchFeedbackDefensiveAttitudeGroupDefinition>(),
       [](M& m) { m.ownDefenseTactic->attitude = Attitude::VeryAggressive, m.ownDefenseTactic->focus = 30; }, Says::Top},
      {"4 formations", Group<MatchFeedbackOffensiveFormationsSelectedGroupDefinition>(), [](M&) {}, Says::Top},
      {"2 formations", Group<MatchFeedbackOffensiveFormationsSelectedGroupDefinition>(), [](M& m) { m.ownOffensiveTactic->formations = Formations(2, 2); }, Says::Tip},
      {"defence: 3 formations, the offence's 4 do not count", Group<MatchFeedbackDefensiveFormationsSelectedGroupDefinition>(),
       [](M& m) { m.ownDefenseTactic->formations = Formations(3, 1); }, Says::Tip},
      {"lean 1 at focus 50", Group<MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition>(), [](M&) {}, Says::Top},
      {"lean 1 at focus 85", Group<MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition>(), offense(Attitude::Balanced, 85), Says::Tip},
      {"lean 2 at focus 60", Group<MatchFeedbackDefensiveFormationsMatchTacticsGroupDefinition>(),
       [](M& m) { m.ownDefenseTactic->formations = Formations(2, 0, 80, 60), m.ownDefenseTactic->focus = 60; }, Says::Top},
      {"no used formation", Group<MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition>(),
       [](M& m) { m.ownOffensiveTactic->formations = Formations(0, 4); }, Says::Nothing},
      {"used 80 and 74, unused 76", Group<MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition>(), usedOverall({80, 74}, {76}), Says::Tip},
      {"used 80 and 74, unused 74", Group<MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition>(), usedOverall({80, 74}, {74}), Says::Top},
      {"every formation used", Group<MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition>(), usedOverall({80, 74}, {}), Says::Top},
      {"lean 1, gaps 0 and 1", Group<MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition>(), gaps({0, 1}, 1), Says::Top},
      {"lean 1, gaps 2 and 3", Group<MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition>(), gaps({2, 3}, 1), Says::Tip},
      {"lean 1, gaps 1 and 2", Group<MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition>(), gaps({1, 2}, 1), Says::Nothing},
      {"lean 2", Group<MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition>(), gaps({0, 0}, 2), Says::Nothing},
      // Against the opponent's presets.
      {"countered: opponent defence lean 1 against focus 50", Group<MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition>(), [](M&) {}, Says::Top},
      {"countered: opponent defence lean 2 against focus 50", Group<MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition>(),
       [](M& m) { m.opponentDefenseTactic->formations = Formations(2, 0, 80, 60); }, Says::Tip},
      {"countered: no opponent defence preset", Group<MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition>(),
       [](M& m) { m.opponentDefenseTactic = nullptr; }, Says::Nothing},
      {"countered: opponent offence uses no formation", Group<MatchFeedbackDefensiveTacticsCounteredOpponentGroupDefinition>(),
       [](M& m) { m.opponentOffensiveTactic->formations = Formations(0, 3); }, Says::Nothing},
      {"quarterback 70, 82, 82, dual threat", Group<MatchFeedbackMistifyOffensiveRolesGroupDefinition>(),
       quarterback({75, 70, 82, 82}, QBStyle::DualThreat), Says::Top},
      {"quarterback 70, 82, 82, game manager", Group<MatchFeedbackMistifyOffensiveRolesGroupDefinition>(),
       quarterback({75, 70, 82, 82}, QBStyle::GameManager), Says::Top},
      {"quarterback 70, 82, 82, pocket passer", Group<MatchFeedbackMistifyOffensiveRolesGroupDefinition>(),
       quarterback({75, 70, 82, 82}, QBStyle::PocketPasser), Says::Tip},
      {"equal sub-ratings never lose", Group<MatchFeedbackMistifyOffensiveRolesGroupDefinition>(),
       quarterback({75, 80, 80, 80}, QBStyle::PocketPasser), Says::Top},
      {"a running back running at a rush focus", Group<MatchFeedbackMistifyOffensiveRolesGroupDefinition>(),
       [&](M& m) { quarterback({75, 90, 60, 70}, QBStyle::DualThreat)(m), m.ownOffensiveTactic->rbRole = RBRole::Running, m.ownOffensiveTactic->focus = 10; },
       Says::Both},
      {"no quarterback at depth index 1", Group<MatchFeedbackMistifyOffensiveRolesGroupDefinition>(),
       [](M& m) { m.ownOffensiveTactic->lineup[Playbook::Position::QB] = {{Player(80, 50, 100, {80, 90, 70, 70}), 0, true}}; }, Says::Nothing},
      {"a quarterback card of three ratings", Group<MatchFeedbackMistifyOffensiveRolesGroupDefinition>(),
       quarterback({75, 70, 82}, QBStyle::DualThreat), Says::Nothing},
      {"linebackers in coverage against a pass focus", Group<MatchFeedbackMistifyDefensiveRolesGroupDefinition>(),
       [](M& m) { m.ownDefenseTactic->lbRole = LBRole::Coverage, m.opponentOffensiveTactic->focus = 90; }, Says::Top},
      {"the line rushing a dual threat", Group<MatchFeedbackMistifyDefensiveRolesGroupDefinition>(),
       [](M& m) { m.ownDefenseTactic->defensiveLineRole = DefensiveLineRole::PassRush, m.opponentOffensiveTactic->qbStyle = QBStyle::DualThreat; },
       Says::Tip},
      {"blitzing often against a conservative offence", Group<MatchFeedbackMystifyBlitzingGroupDefinition>(),
       [](M& m) { m.ownDefenseTactic->blitzingOccurrence = Occurrence::Often, m.opponentOffensiveTactic->attitude = Attitude::Conservative; }, Says::Top},
      {"blitzing often against an aggressive offence", Group<MatchFeedbackMystifyBlitzingGroupDefinition>(),
       [](M& m) { m.ownDefenseTactic->blitzingOccurrence = Occurrence::Often, m.opponentOffensiveTactic->attitude = Attitude::VeryAggressive; }, Says::Tip},
      {"screens never against run support", Group<MatchFeedbackMystifyScreensGroupDefinition>(), screens(Occurrence::Never, DefensiveLineRole::RunSupport), Says::Top},
      {"screens often against run support", Group<MatchFeedbackMystifyScreensGroupDefinition>(), screens(Occurrence::Often, DefensiveLineRole::RunSupport), Says::Tip},
      {"screens rare against run support", Group<MatchFeedbackMystifyScreensGroupDefinition>(), screens(Occurrence::Rare, DefensiveLineRole::RunSupport), Says::Tip},
      {"screens rare against mixed", Group<MatchFeedbackMystifyScreensGroupDefinition>(), screens(Occurrence::Rare, DefensiveLineRole::Mixed), Says::Top},
      // The rosters against the result.
      {"a loss, focus 160 behind, setting 150", Group<MatchFeedbackFocusCompareOpponentGroupDefinition>(compare), focusOf(82, 90, false), Says::Tip},
      {"a win with the greater focus", Group<MatchFeedbackFocusCompareOpponentGroupDefinition>(compare), focusOf(60, 50, true), Says::Top},
      {"a loss, focus 140 behind", Group<MatchFeedbackFocusCompareOpponentGroupDefinition>(compare), focusOf(83, 90, false), Says::Nothing},
      {"a win against 80 with own 77", Group<MatchFeedbackOverallUnEvenlyMatchedGroupDefinition>(), overall({77}, {80}, true), Says::Top},
      {"a loss with own 81 against 78.5", Group<MatchFeedbackOverallUnEvenlyMatchedGroupDefinition>(), overall({81}, {78.5}, false), Says::Nothing},
      {"a loss with own 81 against 78", Group<MatchFeedbackOverallUnEvenlyMatchedGroupDefinition>(), overall({81}, {78}, false), Says::Tip},
      {"a win as the better side", Group<MatchFeedbackOverallRatingGroupDefinition>(), overall({80}, {70}, true), Says::Top},
      {"a loss as the weaker side", Group<MatchFeedbackUnluckyGroupDefinition>(), overall({70}, {80}, false), Says::Tip},
      {"no opponent players", Group<MatchFeedbackOverallRatingGroupDefinition>(), [](M& m) { m.opponentPlayers.clear(); }, Says::Nothing},
      {"fitness 55 below its setting after a win", Group<MatchFeedbackRosterFitnessGroupDefinition>(fitness),
       [](M& m) { m.ownPlayers = {Player(75, 50, 50), Player(75, 50, 60)}; }, Says::Tip},
      {"fitness at its setting after a loss", Group<MatchFeedbackRosterFitnessGroupDefinition>(fitness),
       [&](M& m) { lost(m), m.ownPlayers = {Player(75, 50, 60)}; }, Says::Top},
      {"a win at average focus 71, top setting 70", Group<MatchFeedbackRosterFocusGroupDefinition>(focus), focusOf(71, 50, true), Says::Top},
      {"a loss at average focus 40, tip setting 40", Group<MatchFeedbackRosterFocusGroupDefinition>(focus), focusOf(40, 50, false), Says::Tip},
      {"a win at average focus 40", Group<MatchFeedbackRosterFocusGroupDefinition>(focus), focusOf(40, 50, true), Says::Nothing},
      {"roster focus without its settings", Group<MatchFeedbackRosterFocusGroupDefinition>(), focusOf(71, 50, true), Says::Nothing},
      {"best player 5 above the average", Group<MatchFeedbackUnbalancedRosterGroupDefinition>(),
       [](M& m) { m.ownPlayers = {Player(70), Player(80)}; }, Says::Top},
      {"best player 6 above the average", Group<MatchFeedbackUnbalancedRosterGroupDefinition>(),
       [](M& m) { m.ownPlayers = {Player(70), Player(70), Player(82)}; }, Says::Tip},
  };
  // Each row gets a model of its own, so what one arrange step changes cannot reach the next. The
  // trace puts the row's name on a failure, which otherwise would show two verdicts and no group.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = Model();
    c.arrange(model);
    EXPECT_EQ(Judge(*c.group, model), c.expected);
  }
}

TEST_F(MatchFeedbackTest, TheFocusComparisonCountsTotalsAgainstItsSetting) {
  // A loss with opponent focus 1800 against an own 1650 and a setting of 150: the tip answers; one
  // point less of a gap does not.
  auto group = Group<MatchFeedbackFocusCompareOpponentGroupDefinition>(
      [](MatchFeedbackFocusCompareOpponentGroupDefinition& g) { g._focusThreshold.identifier = "FeedbackFocusThreshold"; });
  Setting("FeedbackFocusThreshold", 150);
  // The rosters are of unequal size, which tells totals from averages. The own 17 players average
  // about 97 against the opponent's 90, so a comparison of averages would find no deficit, but the
  // sums are 150 apart.
  auto model = Model();
  model.match->hasWonMatch = false;
  model.opponentPlayers.assign(20, Player(75, 90));  // 1800
  model.ownPlayers.assign(15, Player(75, 100));      // 1500
  model.ownPlayers.push_back(Player(75, 100));
  model.ownPlayers.push_back(Player(75, 50));         // 1650
  EXPECT_EQ(Judge(*group, model), Says::Tip);
  // The last player was made by a call of its own, so this changes one focus and not the fifteen
  // that share a pointer. The gap falls from 150 to 149, which shows that the setting itself still
  // counts as reached.
  model.ownPlayers.back()->focus = 51;  // 1651
  EXPECT_EQ(Judge(*group, model), Says::Nothing);
}

// ---- The panel --------------------------------------------------------------------------------

class RecordingFeedbackPresenter final : public IMatchFeedbackPresenter {
 public:
  // Takes the place of the real presenter and notes each requested match. The task it returns is
  // already complete and nothing is reported to the view, so the test decides when data arrives by
  // calling DidLoadData itself.
  std::vector<MatchViewModelPtr> loads;
  // A weak pointer, so that the presenter does not keep the panel alive.
  std::weak_ptr<IMatchFeedbackView> view;
  void Bind(std::shared_ptr<IMatchFeedbackView> bound) override { view = bound; }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match) override {
    loads.push_back(std::move(match));
    return Engine::CompletedTask();
  }
};

TEST_F(MatchFeedbackTest, ThePanelShowsOnlyForAnOwnMatchAndFadesTheTopThenTheBottomIn) {
  auto presenter = std::make_shared<RecordingFeedbackPresenter>();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The presenter has to be registered before the panel is activated below, since that is when the
  // panel is expected to have it injected and bound.
  container.RegisterSingleton<IMatchFeedbackPresenter>(presenter);
  auto object = Engine::GameObject::Create("Feedback");
  Engine::RectTransform::GetOrAdd(*object);
  object->SetActive(false);
  auto view = object->AddComponent<MatchFeedbackView>();
  // Builds one side of the panel, a child with a text view and a canvas group, and hands both back
  // so the test can read the text and the alpha. The panel itself gets raw pointers, set while the
  // object is still inactive.
  auto part = [&](const char* name) {
    auto child = Engine::GameObject::Create(name, object.get());
    Engine::RectTransform::GetOrAdd(*child);
    return std::make_pair(child->AddComponent<Orvex::UI::UITextView>(), child->AddComponent<Engine::CanvasGroup>());
  };
  const auto topParts = part("Top");
  const auto bottomParts = part("Bottom");
  const auto& top = topParts.first;
  const auto& topGroup = topParts.second;
  const auto& bottom = bottomParts.first;
  const auto& bottomGroup = bottomParts.second;
  view->_topFeedbackTextView = top.get();
  view->_topFeedbackTextViewCanvasGroup = topGroup.get();
  view->_bottomFeedbackTextView = bottom.get();
  view->_bottomFeedbackTextViewCanvasGroup = bottomGroup.get();
  view->_matchFeedbackDefinitionCollection = Collection();
  object->SetActive(true);
  EXPECT_EQ(topGroup->alpha(), 0.0f) << "hidden until the data arrives";
  EXPECT_EQ(bottomGroup->alpha(), 0.0f);
  ASSERT_EQ(presenter->view.lock().get(), view.get()) << "the injected presenter is bound to the panel";

  auto others = std::make_shared<MatchViewModel>();
  // A match is not an own one unless marked so, and here the panel hides itself. The load is asked
  // for all the same, which is why two loads are counted after the second match, the one that
  // brings the panel back.
  view->SetMatch(others);
  EXPECT_FALSE(object->ActiveSelf()) << "a match of two other franchises";
  auto own = std::make_shared<MatchViewModel>();
  own->isOwnMatch = true;
  view->SetMatch(own);
  EXPECT_TRUE(object->ActiveSelf());
  ASSERT_EQ(presenter->loads.size(), 2u) << "both load";

  auto model = std::make_shared<MatchFeedbackViewModel>(Model());
  // Takes position 1 out of the choice again. With id 9 and equal priorities position 3 wins the
  // top, and as no group has a tip, the bottom shows its fallback.
  model->ownDefenseTactic = nullptr;
  view->DidLoadData(model);
  EXPECT_EQ(view->topText(), Text("Top3"));
  EXPECT_EQ(top->text(), Text("Top3"));
  EXPECT_EQ(bottom->text(), Text("FallbackTip"));
  // Half of the delay has passed, so the text is already set while the group is still fully
  // transparent.
  engine.Advance(0.05);
  EXPECT_EQ(topGroup->alpha(), 0.0f) << "the fade waits 0.1 s";
  // Waits for both sides. The alphas are checked again afterwards, because the result of the wait
  // is not looked at and a fade that never ends has to fail the test.
  engine.RunUntil([&] { return topGroup->alpha() == 1.0f && bottomGroup->alpha() == 1.0f; });
  EXPECT_EQ(topGroup->alpha(), 1.0f);
  EXPECT_EQ(bottomGroup->alpha(), 1.0f);

  Engine::DestroyImmediate(object.get());
  // The test still holds the panel through its own pointer, so the weak pointer can be empty just
  // because Unbind reset it, not because the panel is gone.
  EXPECT_TRUE(presenter->view.expired()) << "unbound when destroyed";
}

}  // namespace
}  // namespace VNT::Match
