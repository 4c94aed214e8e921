// The play texts read from their asset form, the commentator's phases, and the play, drive and
// match bindings over the English string tables with "Match" entries added for the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchPlayBindings.h"
#include "game/match/tests/MatchTestSupport.h"

namespace VNT::Match {
namespace {

using namespace Testing;

// Loads the English tables, adds short templates to "Match" and offers helpers for components,
// string references and named players. Most templates print their arguments in a recognisable
// order, so a swapped argument shows in the result.
class MatchTextTest : public ::testing::Test {
 protected:
  MatchTextTest() {
    // The settings are shared by the whole program, so entries left by an earlier test are dropped
    // before loading.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    // The locale is chosen before the table is fetched, so the entries below go into the English
    // table.
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Match");
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"run_tackle", "{1} runs, {2} tackles"}, {"any_tackle", "{1} brought down by {2} after {0}"},
             {"pre", "Snap"}, {"during", "{0} is stopped by {1}"}, {"two_rush", "{0} goes for two"},
             {"sack", "{0} sacked by {2}{1}"}, {"quarter", "Q{0}"}, {"overtime", "OT"}, {"down", "{0}|{1}|{2}"},
             {"declined", "Declined:"}, {"hold", "Holding {0} yds on {1}"}, {"hold_declined", "{1} held ({0})"},
             {"shift", "Shift {0}"}, {"unknown_foul", "Foul {0}"}, {"rival_division", "Division"},
             {"rival_national", "National"}, {"rival_american", "American"}})
      table->AddEntry(key, text);
    // A fixed state for the shared random source, so a choice among several texts comes out the
    // same on each run.
    Orvex::Core::Extensions::SharedRandom::InitState(3);
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  ~MatchTextTest() override { Engine::LocalizationSettings::Reset(); }

  // Adds the RectTransform before the component, and hangs the object under root so that the tree
  // keeps it.
  template <class TComponent>
  std::shared_ptr<TComponent> Make() {
    auto object = Engine::GameObject::Create("C", root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<TComponent>();
  }
  // A reference by key alone. Some tests use keys with no entry in the table, such as "tie", and
  // compare the reference instead of the text.
  static Engine::LocalizedString S(const std::string& key) { return Engine::LocalizedString("Match", key); }
  static Players::UserPlayerViewModelPtr Named(const std::string& name) {
    auto player = std::make_shared<Players::UserPlayerViewModel>();
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->fullName = name;
    player->content = content;
    return player;
  }

  // Declared before root, so it is built first and destroyed after the objects that depend on it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
};

TEST_F(MatchTextTest, ExplanationEntriesMatchByEventThenCalledPlay) {
  MatchPlayExplanationTextCollection collection;
  collection.Deserialize(Engine::AssetReader::Parse(R"({"_data":[
      {"name":"run","eventType":"Tackle","strategyTypes":["Run"],"localizations":[{"table":"Match","key":"run_tackle"}]},
      {"name":"any","eventType":"Tackle","strategyTypes":[],"localizations":[{"table":"Match","key":"any_tackle"}]},
      {"name":"empty","eventType":"Sack","localizations":[]}]})", "explanations"));
  // A tackled run fits both tackle entries, and the one that names the strategy is expected. The
  // empty strategy list of the other takes the remaining plays, as the short pass shows.
  EXPECT_EQ(collection.GetMatchEventExplanationLocalization(EventType::Tackle, StrategyType::Run)->TableEntryReference(), "run_tackle");
  EXPECT_EQ(collection.GetMatchEventExplanationLocalization(EventType::Tackle, StrategyType::ShortPass)->TableEntryReference(),
            "any_tackle");
  // An entry without texts and an event without an entry give the same empty result, so callers
  // have one case to handle.
  EXPECT_FALSE(collection.GetMatchEventExplanationLocalization(EventType::Sack, StrategyType::ShortPass));
  EXPECT_FALSE(collection.GetMatchEventExplanationLocalization(EventType::Touchdown, StrategyType::Run));
  // An event name that is not in the enumeration fails the loading itself and is not skipped.
  EXPECT_THROW(collection.Deserialize(Engine::AssetReader::Parse(R"({"_data":[{"eventType":"Dunk"}]})", "bad")),
               Engine::FormatException);
}

TEST_F(MatchTextTest, CommentatorPhasesAreSwappedAndPostIsSilent) {
  MatchPlayCommentatorTextCollection commentator;
  commentator.Deserialize(Engine::AssetReader::Parse(R"({"_sequenceTexts":[
      {"name":"tackle","eventType":"Tackle","localizations":[{"prePlayText":{"table":"Match","key":"pre"},
                                                            "duringPlayText":{"table":"Match","key":"during"}}]},
      {"name":"two","eventType":"SucceededTwoPointConversion","localizations":[{"prePlayText":{"table":"Match","key":"two_rush"},
                                                            "duringPlayText":{"table":"Match","key":"two_rush"}}]}]})",
                                                     "commentator"));
  MatchPlayViewModel play;
  play.eventType = EventType::Tackle;
  play.playStrategyType = StrategyType::Run;
  play.involvedPlayers = {{Role::Runner, Named("Ray Dash")}, {Role::Tackler, Named("Tom Wall")}};
  using Phase = MatchPlayCommentatorTextCollection::Phase;
  // The phases are crossed: Pre reads duringPlayText and During reads prePlayText. Putting them
  // straight in the code would break both expectations.
  EXPECT_EQ(commentator.GetMatchPlayCommentatorLocalization(play, Phase::Pre), "Ray Dash is stopped by Tom Wall");
  EXPECT_EQ(commentator.GetMatchPlayCommentatorLocalization(play, Phase::During), "Snap");
  EXPECT_EQ(commentator.GetMatchPlayCommentatorLocalization(play, Phase::Post), "");
  play.eventType = EventType::SucceededTwoPointConversion;
  play.playStrategyType = StrategyType::TwoPointConversionRush;
  // The rush template comes back with its placeholder, though a runner and a tackler are still in
  // the play.
  EXPECT_EQ(commentator.GetMatchPlayCommentatorLocalization(play, Phase::Pre), "{0} goes for two");  // unformatted
  play.eventType = EventType::Sack;
  play.involvedPlayers = {{Role::Passer, Named("Quinn")}, {Role::Sacker, Named("Max")}};
  // The template puts {2} before {1}: the sacker is argument 2, and argument 1 prints nothing for
  // this play.
  EXPECT_EQ(MatchPlayCommentatorTextCollection::FormatLocalization(S("sack"), play), "Quinn sacked by Max");
}

TEST_F(MatchTextTest, AMissingExplanationEmptiesTheTextAndSaysWhatIsMissing) {
  MatchPlayExplanationPlayTextBinding binding;
  // An empty collection, so the lookup is bound to find nothing.
  binding._matchPlayExplanationCollection = std::make_shared<MatchPlayExplanationTextCollection>();
  auto text = Make<Orvex::UI::UITextView>();
  // Some text has to be there first, or the check could not tell emptying from leaving alone.
  text->SetText("before");
  auto play = std::make_shared<MatchPlayViewModel>();
  play->eventType = EventType::Sack;
  play->playStrategyType = StrategyType::LongPass;
  play->involvedPlayers = {{Role::Passer, Named("Q")}, {Role::Sacker, Named("S")}};
  // Opened before Bind so that the message falls inside the capture.
  Engine::ConsoleCapture console;
  binding.Bind(text, play);
  EXPECT_EQ(text->text(), "");
  ASSERT_EQ(console.Texts(Engine::LogType::Log).size(), 1u);
  // Names the event, the called play and the roles, which is what an author needs to add the
  // entry. The closing bracket belongs to the expected text.
  EXPECT_EQ(console.Texts(Engine::LogType::Log)[0], "Missing for Sack, LongPass with Passer, Sacker)");
}

TEST_F(MatchTextTest, ExplanationsAndPenalties) {
  auto explanations = std::make_shared<MatchPlayExplanationTextCollection>();
  // The empty strategy lists make both entries fit whichever play was called, so the same "shift"
  // text serves the touchback cases at the end.
  explanations->_data = {{"tackle", EventType::Tackle, {}, {S("any_tackle")}}, {"tb", EventType::TouchBack, {}, {S("shift")}}};
  auto penalties = std::make_shared<MatchPlayPenaltyTextCollection>();
  // The last member is the text for a declined foul. Holding alone has one, as that is the foul
  // this test declines.
  penalties->_data = {{"hold", FoulType::OffensiveHolding, S("hold"), {S("hold")}, S("hold_declined")},
                      {"shift", FoulType::IllegalShift, S("shift"), {S("shift")}, {}},
                      {"unknown", FoulType::Unknown, S("unknown_foul"), {S("unknown_foul")}, {}}};
  auto play = std::make_shared<MatchPlayViewModel>();
  play->eventType = EventType::Tackle;
  play->yardsGained = 4;
  play->involvedPlayers = {{Role::Runner, Named("Ray")}, {Role::Tackler, Named("Tom")}};
  play->penalty = std::make_shared<PenaltyViewModel>();
  play->penalty->foulType = FoulType::OffensiveHolding;
  play->penalty->yards = 10;
  play->penalty->userPlayer = Named("Hal");
  play->penalty->isDeclined = true;

  MatchPlayExplanationPenaltyOrPlayTextBinding both;
  both._matchPlayExplanationCollection = explanations;
  both._matchPlayPenaltyTextCollection = penalties;
  both._isDeclinedPenaltyLocalizedString = S("declined");
  auto text = Make<Orvex::UI::UITextView>();
  both.Bind(text, play);
  // A declined penalty is added after the play's own text. In the tackle template {0} is the 4
  // yards, {1} the runner and {2} the tackler; in the declined one {0} is the 10 yards and {1} the
  // offender.
  EXPECT_EQ(text->text(), "Ray brought down by Tom after 4 Declined: Hal held (10)");
  play->penalty->isDeclined = false;
  both.Bind(text, play);
  // Once accepted, the penalty's text stands alone and the play's explanation is gone.
  EXPECT_EQ(text->text(), "Holding 10 yds on Hal");
  play->penalty->foulType = FoulType::IllegalShift;
  EXPECT_EQ(both.GetPenaltyText(*play), "Shift 10");
  play->penalty->foulType = FoulType::Unknown;
  // An unknown foul gives its template unformatted, although the yards are known.
  EXPECT_EQ(both.GetPenaltyText(*play), "Foul {0}");

  // A punt touchback passes 100 - gained; one of another kind leaves the text.
  play->penalty.reset();
  play->eventType = EventType::TouchBack;
  play->playStrategyType = StrategyType::Punt;
  play->yardsGained = 55;
  MatchPlayExplanationPlayTextBinding plain;
  plain._matchPlayExplanationCollection = explanations;
  plain.Bind(text, play);
  // 100 - 55 = 45. The value would be 55 if the gained yards were passed on directly.
  EXPECT_EQ(text->text(), "Shift 45");
  play->playStrategyType = StrategyType::Run;
  plain.Bind(text, play);
  EXPECT_EQ(text->text(), "Shift 45");
}

TEST_F(MatchTextTest, DownStatesAndClocks) {
  struct Case {
    std::int32_t down, toGo, firstDownLine;
    StrategyType strategy;
    MatchPlayDownAndYardsToGoTextBinding::State state;
  };
  using State = MatchPlayDownAndYardsToGoTextBinding::State;
  // Fourth and 12 is long and third and 5 is plain. A first-down line of 100 means goal even with
  // 7 to go, and 1 yard to go means inches. The kickoff at down 0 and the punt on fourth and 8
  // have no state.
  for (const auto& c : std::vector<Case>{{4, 12, 60, StrategyType::Run, State::Long},
                                         {3, 5, 60, StrategyType::Run, State::None},
                                         {0, 10, 45, StrategyType::Kickoff, State::None},
                                         {1, 7, 100, StrategyType::Run, State::Goal},
                                         {2, 1, 50, StrategyType::Run, State::Inches},
                                         {4, 8, 60, StrategyType::Punt, State::None}}) {
    MatchPlayViewModel play;
    play.down = c.down;
    play.yardsToGo = c.toGo;
    play.firstDownLine = c.firstDownLine;
    play.playStrategyType = c.strategy;
    EXPECT_EQ(MatchPlayDownAndYardsToGoTextBinding::StateOf(play), c.state) << c.down << " and " << c.toGo;
  }
  MatchPlayQuarterAndTimeTextBinding clock;
  clock._quarterLocalizedString = S("quarter");
  clock._overtimeLocalizedString = S("overtime");
  auto text = Make<Orvex::UI::UITextView>();
  auto play = std::make_shared<MatchPlayViewModel>();
  play->quarterNumber = 2;
  // 146 s are left, which is 2 minutes 26. The " & " between the two parts comes from the binding,
  // not from the table.
  play->quarterTimeLeft = 900 - 754;
  clock.Bind(text, play);
  EXPECT_EQ(text->text(), "Q2 & 02:26");
  // Quarter 5 takes the overtime text, which has no number in it. The 500 s left give 08:20.
  play->quarterNumber = 5;
  play->quarterTimeLeft = 600 - 100;
  clock.Bind(text, play);
  EXPECT_EQ(text->text(), "OT & 08:20");
  // 3700 s is 61 minutes 40. The minutes are taken within the hour, so 60 of them drop out.
  EXPECT_EQ(MinutesAndSeconds(3700), "01:40");
}

TEST_F(MatchTextTest, DriveTexts) {
  // The drive and play mappers are the real ones; CardMapper merely fills the slot for owned
  // players, since the drives are mapped with an empty player list.
  MatchDriveViewModelMapper mapper{std::make_shared<MatchPlayViewModelMapper>(), std::make_shared<CardMapper>()};
  const auto match = LeagueMatch();
  // The rows keep drive 1 by default, so they form a single drive and the first result is the
  // whole of it.
  const auto drive = [&](std::vector<PlayFields> rows) {
    std::vector<Modes::MatchPlayPtr> plays;
    for (const auto& fields : rows) plays.push_back(Play(fields));
    return mapper.MapMany(match, plays, {})[0];
  };
  auto text = Make<Orvex::UI::UITextView>();
  MatchDriveStartYardsTextBinding start;
  start.Bind(text, drive({{.line = 35, .offense = 8, .defense = 7}}));
  EXPECT_EQ(text->text(), "COM 35");
  // Past midfield the text changes to the opponent's name and counts from its goal line: 100 - 62
  // = 38.
  start.Bind(text, drive({{.line = 62, .offense = 8, .defense = 7}}));
  EXPECT_EQ(text->text(), "HAR 38");
  start.Bind(text, drive({{.line = 20}}));
  EXPECT_EQ(text->text(), "HAR 20");

  MatchDriveYardsGainedTextBinding yards;
  yards.Bind(text, drive({{.line = 25, .gained = 41},
                          {.down = 1, .event = EventType::FieldGoalScored, .strategy = StrategyType::FieldGoal, .line = 66,
                           .eventYards = 34}}));
  EXPECT_EQ(text->text(), "41");
  MatchDriveTotalTimeTextBinding total;
  // From 120 s to 455 s is 335 s, or 5 minutes 35.
  total.Bind(text, drive({{.time = 120}, {.down = 2, .time = 455}}));
  EXPECT_EQ(text->text(), "05:35");

  // Ö takes two bytes in UTF-8, so cutting after three bytes would give just "ÖL".
  EXPECT_EQ(FirstThreeLettersUpper("Ölfjord"), "ÖLF");  // whole characters
  EXPECT_EQ(FirstThreeLettersUpper("ab"), "AB");
  EXPECT_EQ(FirstThreeLettersUpper("Zürich Zebras"), "ZÜR");  // every letter by the culture, not ASCII alone
  EXPECT_EQ(FirstThreeLettersUpper("éa"), "ÉA");
  EXPECT_EQ(FirstThreeLettersUpper("\xC3"), "\xC3");  // a cut sequence stays one character
}

TEST_F(MatchTextTest, MatchBindings) {
  auto text = Make<Orvex::UI::UITextView>();
  auto match = std::make_shared<MatchViewModel>();
  match->homeScore = 24;
  match->awayScore = 24;
  MatchHomeScoreTextBinding home;
  home.Bind(text, match);
  // An unplayed match shows a dash even though a score is set.
  EXPECT_EQ(text->text(), "-");
  match->hasBeenPlayed = true;
  home.Bind(text, match);
  EXPECT_EQ(text->text(), "24");

  auto location = Make<Orvex::UI::LocalizeStringEvent>();
  MatchLocationLocalizedTextBinding where;
  where.homeLocalizedString = S("home");
  where.awayLocalizedString = S("away");
  where.neutralGroundLocalizedString = S("neutral");
  // The neutral text wins over the home flag set next, so the mode must be looked at first.
  match->matchMode = Modes::MatchMode::WeekendLeague;
  match->isHomeMatch = true;
  where.Bind(location, match);
  EXPECT_EQ(location->StringReference().TableEntryReference(), "neutral");

  auto graphic = Make<Orvex::UI::UITextView>();
  MatchResultGraphicBinding colour;
  colour.matchTieColor = Engine::Color(0.5f, 0.5f, 0.5f, 1);
  colour.matchWonColor = Engine::Color(0, 1, 0, 1);
  colour.Bind(graphic, match);
  // The scores are still 24 to 24, so the tie colour is expected, and the tie word after it.
  EXPECT_EQ(graphic->color(), colour.matchTieColor);
  MatchResultLocalizedTextBinding word;
  word.matchTieLocalizedString = S("tie");
  word.Bind(location, match);
  EXPECT_EQ(location->StringReference().TableEntryReference(), "tie");

  LeagueMatchRivalTypeTextBinding rival;
  rival.nationalCrossConferenceRivalLocalizedString = S("rival_national");
  rival.americanCrossConferenceRivalLocalizedString = S("rival_american");
  match->leagueMatchRivalType = Modes::LeagueMatchRivalType::CrossConference;
  // The match is not at home, and just the home side's standing is filled in. Its conference picks
  // the text: 2 gives the American one and 1 the National one.
  match->isHomeMatch = false;
  match->homeStanding = std::make_shared<Leagues::StandingViewModel>();
  match->homeStanding->conferenceId = 2;
  rival.Bind(text, match);
  EXPECT_EQ(text->text(), "American");
  match->homeStanding->conferenceId = 1;
  rival.Bind(text, match);
  EXPECT_EQ(text->text(), "National");
  // A null match empties the text, so a reused view does not keep the last rival's name.
  rival.Bind(text, nullptr);
  EXPECT_EQ(text->text(), "");

  auto group = Make<Engine::CanvasGroup>();
  LeagueMatchIsRivalCanvasGroupBinding shown;
  // With this set, the group shows for a rival match. A null match hides it, as the second check
  // expects.
  shown._showOnRivalMatch = true;
  match->isRivalLeagueMatch = true;
  shown.Bind(group, match);
  EXPECT_EQ(group->alpha(), 1.0f);
  shown.Bind(group, nullptr);
  EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace VNT::Match
