// The league match bindings: which text, colour, sprite or visibility each writes for a match, as
// one table over small matches, plus the friend marker and the simulation date in the device's zone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/LeagueMatchBindings.h"

namespace VNT::Leagues {
namespace {

using Match::MatchViewModel;
using Modes::MatchMode;

// The rect transform is put on before the caller adds its text view, image or canvas group, so the
// UI component starts on an object that already has a layout rectangle.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The "t_" prefix has to match the one the fixture uses when it fills the Match table: Text("bye")
// refers to entry t_bye.
Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Match", std::string("t_") + key); }

// The comparison is exact and leaves alpha out. A colour the binding did not write stays grey and
// reads as "other colour", so a skipped write shows up in the expected string.
std::string Describe(const Engine::Color& c) {
  if (c.r == 1 && c.g == 0 && c.b == 0) return "won colour";
  if (c.r == 0 && c.g == 1 && c.b == 0) return "tie colour";
  if (c.r == 0 && c.g == 0 && c.b == 1) return "lost colour";
  return "other colour";
}
// Pure red, green and blue compare exactly as floats. The grey kUnset matches none of the three,
// which is what makes it usable as the starting colour.
const Engine::Color kWon{1, 0, 0, 1}, kTie{0, 1, 0, 1}, kLost{0, 0, 1, 1}, kUnset{0.5f, 0.5f, 0.5f, 1};

// A franchise belongs to somebody else by default; cases about the player's own side set isOwn
// afterwards.
std::shared_ptr<Account::FranchiseViewModel> Franchise(std::int64_t id, const char* name, bool own = false) {
  auto franchise = std::make_shared<Account::FranchiseViewModel>();
  franchise->id = id, franchise->name = name, franchise->isOwn = own;
  return franchise;
}
std::shared_ptr<Account::UserViewModel> User(std::int64_t id, const char* name) {
  auto user = std::make_shared<Account::UserViewModel>();
  user->id = id, user->name = name;
  return user;
}

// One text view, one image and one canvas group serve the whole table of cases. The three helper
// methods put their component back to a neutral state before binding, so a case cannot pass on
// what the previous one wrote.
class LeagueMatchBindingsTest : public ::testing::Test {
 protected:
  // The order matters: settings are reset and loaded, the locale is selected, and then the Match
  // table is fetched without naming a locale and given the test's own entries. Every localized
  // string assigned below refers to one of those entries.
  LeagueMatchBindingsTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Match");
    // The placeholders make the arguments visible in the result. For "vs {0} in {1}: {2}" the
    // binding passes the opponent's user name, the mode text and the result, giving "vs Ana in the
    // league: won".
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"week", "Week {0} of {1}"}, {"week_plain", "Week {0}"}, {"wildcard", "Wild card {0}"}, {"divisional", "Divisional {0}"},
             {"championship", "Championship {0}"}, {"final", "Final {0}"}, {"bye", "Bye"}, {"quick", "Quick game"},
             {"duel", "Friend duel"}, {"weekend", "Weekend league"}, {"league", "League game"}, {"won", "{0} won"},
             {"lost", "{0} lost"}, {"tie", "Tie"}, {"against", "vs {0} in {1}: {2}"}, {"mode_league", "the league"},
             {"result_won", "won"}, {"result_lost", "lost"}, {"result_tied", "tied"}})
      table->AddEntry("t_" + key, text);
    text = Ui("Text")->AddComponent<Orvex::UI::UITextView>();
    image = Ui("Image")->AddComponent<Orvex::UI::UIImageView>();
    group = Ui("Group")->AddComponent<Engine::CanvasGroup>();

    // This binding gets the one-argument week text, while the fixture binding below gets the one
    // with the season's length. Week 3 therefore reads "Week 3" here, and week 9 reads "Week 9 of
    // 18" there.
    week._weekLocalizedString = Text("week_plain"), week._wildCardLocalizedString = Text("wildcard");
    week._divisionalLocalizedString = Text("divisional"), week._championShipLocalizedString = Text("championship");
    week._superBowlLocalizedString = Text("final"), week._quickMatchLocalizedString = Text("quick");
    week._duelGameLocalizedString = Text("duel"), week._weekendLeagueGameLocalizedString = Text("weekend");
    week._leagueGameLocalizedString = Text("league");
    fixtureWeek._weekLocalizedString = Text("week"), fixtureWeek._wildCardLocalizedString = Text("wildcard");
    fixtureWeek._divisionalLocalizedString = Text("divisional"), fixtureWeek._championShipLocalizedString = Text("championship");
    fixtureWeek._superBowlLocalizedString = Text("final"), fixtureWeek._byeWeekLocalizedString = Text("bye");
    victorious._matchWonLocalizedString = Text("won"), victorious._matchLostLocalizedString = Text("lost");
    victorious._matchTieLocalizedString = Text("tie");
    against._localizedString = Text("against");
    // League is the one mode with a text. The weekend league case relies on that gap and expects
    // an empty argument: "vs Ana in : tied".
    against._matchTypeLocalizations = {{MatchMode::League, Text("mode_league")}};
    against._resultWonLocalizedString = Text("result_won"), against._resultLostLocalizedString = Text("result_lost");
    against._resultTiedLocalizedString = Text("result_tied");
    hasWon.matchWonColor = kWon, hasWon.matchTieColor = kTie, hasWon.matchLostColor = kLost;
    // The score binding has two colours and none for a tie, so a tie has to fall to one of them;
    // the table pins it to the winning colour for the home score.
    score.winningScoreColor = kWon, score.losingScoreColor = kLost;
    victoriousColour._matchWonColor = kWon, victoriousColour._matchTieColor = kTie, victoriousColour._matchLostColor = kLost;
  }
  // The localization settings are static, so the added entries and the chosen locale would
  // otherwise reach the next test.
  ~LeagueMatchBindingsTest() override { Engine::LocalizationSettings::Reset(); }

  // The placeholder text separates a binding that writes nothing from one that writes an empty
  // string, as the match of no mode without a week shows.
  std::string TextOf(Orvex::Presentation::BaseBinding<Orvex::UI::UITextView, MatchViewModel>& binding,
                     const std::shared_ptr<MatchViewModel>& model) {
    text->SetText("(unchanged)");
    binding.Bind(text, model);
    return text->text();
  }
  std::string ColourOf(Orvex::Presentation::BaseBinding<Engine::Graphic, MatchViewModel>& binding,
                       const std::shared_ptr<MatchViewModel>& model) {
    // Grey goes in first, so "other colour" in a case means the binding left the image alone.
    image->SetColor(kUnset);
    binding.Bind(image, model);
    return Describe(image->color());
  }
  std::string GroupOf(Orvex::Presentation::BaseBinding<Engine::CanvasGroup, MatchViewModel>& binding,
                      const std::shared_ptr<MatchViewModel>& model) {
    // Half alpha and no interaction are a state that none of the cases expects. An untouched group
    // would read "alpha 5", a shown one reads "alpha 10" and a hidden one "alpha 0"; "interactive"
    // appears when the binding itself switched it on.
    group->SetAlpha(0.5f);
    group->SetInteractable(false);
    binding.Bind(group, model);
    return "alpha " + std::to_string(static_cast<int>(group->alpha() * 10)) + (group->interactable() ? " interactive" : "");
  }

  // The harness is declared first, so it exists before the components are created in the
  // constructor body and outlives them on destruction.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Orvex::UI::UIImageView> image;
  std::shared_ptr<Engine::CanvasGroup> group;
  MatchAtTextBinding at;
  MatchWeekLocalizedTextBinding week;
  MatchFixtureWeekLocalizedTextBinding fixtureWeek;
  MatchVictoriousFranchiseTextBinding victorious;
  MatchPlayedAgainstResultTextBinding against;
  MatchHasWonGraphicBinding hasWon;
  MatchScoreGraphicBinding score;
  MatchVictoriousFranchiseGraphicBinding victoriousColour;
  MatchWonCanvasGroupBinding wonGroup;
  MatchContainsAwayFranchiseCanvasGroupBinding containsAway;
  MatchEmptyAwayFranchiseCanvasGroupBinding emptyAway;
};

// A played match between two other franchises unless the case changes it.
std::shared_ptr<MatchViewModel> Played(std::int32_t week, std::int32_t home, std::int32_t away) {
  // Ids are spread so that a mix-up shows: week 7 gives match 507, the franchises are 11 and 12,
  // and their users 111 and 112. Neither franchise is the player's own.
  auto model = std::make_shared<MatchViewModel>();
  model->week = week, model->matchId = 500 + week, model->homeScore = home, model->awayScore = away;
  model->hasBeenPlayed = true, model->matchMode = MatchMode::League;
  model->homeFranchiseId = 11, model->awayFranchiseId = 12;
  model->homeFranchise = Franchise(11, "Harbor"), model->awayFranchise = Franchise(12, "Summit");
  model->homeUser = User(111, "Ana"), model->awayUser = User(112, "Ben");
  return model;
}

TEST_F(LeagueMatchBindingsTest, EachBindingWritesWhatTheMatchCallsFor) {
  struct Case {
    const char* name;
    std::function<std::string()> observe;
    std::string expected;
  };
  // The score stays 0-0 on a played match, so these cases count as ties wherever the result
  // matters.
  const auto withMode = [](std::int32_t w, MatchMode mode) {
    auto model = Played(w, 0, 0);
    model->matchMode = mode;
    return model;
  };
  // The won flag is independent of the score, and the caller has to keep the two in step: own(30,
  // 10, true, false) is the away side losing 30-10.
  const auto own = [](std::int32_t home, std::int32_t away, bool ownIsAway, bool won) {
    auto model = Played(7, home, away);
    model->isOwnMatch = true, model->hasWonMatch = won;
    (ownIsAway ? model->awayFranchise : model->homeFranchise)->isOwn = true;
    return model;
  };
  // A 0-0 score would read as a tie if the binding looked at it before the played flag, so the
  // grey result proves that the flag decides first.
  const auto unplayed = [] {
    auto model = Played(4, 0, 0);
    model->hasBeenPlayed = false;
    return model;
  };
  // Both the id and the franchise pointer are cleared, so the match looks empty on the away side
  // whichever of the two a binding reads.
  const auto bye = [] {
    auto model = Played(5, 0, 0);
    model->awayFranchiseId = 0, model->awayFranchise = nullptr;
    return model;
  };
  // The observations are lambdas so that binding happens inside the loop, under the trace of its
  // own case. The weeks used fix the season's shape: 18 regular weeks, 19 the wild card, 20 the
  // divisional round and 22 the final. For other people's matches the winner is named; for an own
  // match the own franchise is named, even when it lost.
  const Case cases[] = {
      {"the final reads VS", [&] { return TextOf(at, Played(22, 0, 0)); }, "VS"},
      {"any other week reads @", [&] { return TextOf(at, Played(21, 0, 0)); }, "@"},
      {"a fixture of week 9 with the season's length", [&] { return TextOf(fixtureWeek, Played(9, 0, 0)); }, "Week 9 of 18"},
      {"a fixture of week 20", [&] { return TextOf(fixtureWeek, Played(20, 0, 0)); }, "Divisional 20"},
      {"a duel without a week", [&] { return TextOf(week, withMode(0, MatchMode::DuelMatch)); }, "Friend duel"},
      {"a quick game without a week", [&] { return TextOf(week, withMode(0, MatchMode::QuickGame)); }, "Quick game"},
      {"a match of no mode without a week keeps the text", [&] { return TextOf(week, withMode(0, MatchMode::Unknown)); }, "(unchanged)"},
      {"a league week 19 is the wild card", [&] { return TextOf(week, Played(19, 0, 0)); }, "Wild card 19"},
      {"a league final", [&] { return TextOf(week, Played(22, 0, 0)); }, "Final 22"},
      {"a quick game of week 3 is a week", [&] { return TextOf(week, withMode(3, MatchMode::QuickGame)); }, "Week 3"},
      {"others' match, away 24-17: the winner's name", [&] { return TextOf(victorious, Played(7, 17, 24)); }, "Summit won"},
      {"others' match, home ahead", [&] { return TextOf(victorious, Played(7, 24, 17)); }, "Harbor won"},
      {"own match lost away: the own name", [&] { return TextOf(victorious, own(30, 10, true, false)); }, "Summit lost"},
      {"own match won at home", [&] { return TextOf(victorious, own(30, 10, false, true)); }, "Harbor won"},
      {"a tie in words", [&] { return TextOf(victorious, Played(7, 21, 21)); }, "Tie"},
      {"played against, from the away side", [&] { return TextOf(against, Played(7, 10, 14)); }, "vs Ana in the league: won"},
      {"played against, a mode without its pair: no mode text",
       [&] { return TextOf(against, withMode(4, MatchMode::WeekendLeague)); }, "vs Ana in : tied"},
      {"has-won colour of a tie", [&] { return ColourOf(hasWon, Played(7, 21, 21)); }, "tie colour"},
      {"has-won colour of an unplayed match stays", [&] { return ColourOf(hasWon, unplayed()); }, "other colour"},
      {"a tie colours the home score as winning", [&] { return ColourOf(score, Played(7, 21, 21)); }, "won colour"},
      {"the home score behind", [&] { return ColourOf(score, Played(7, 10, 21)); }, "lost colour"},
      {"others' match: always the won colour", [&] { return ColourOf(victoriousColour, Played(7, 3, 9)); }, "won colour"},
      {"own match lost", [&] { return ColourOf(victoriousColour, own(3, 9, false, false)); }, "lost colour"},
      {"a tie shows the home variant", [&] { return GroupOf(wonGroup, Played(7, 21, 21)); }, "alpha 10 interactive"},
      {"an away win hides the home variant", [&] { return GroupOf(wonGroup, Played(7, 17, 24)); }, "alpha 0"},
      {"a bye hides the away side", [&] { return GroupOf(containsAway, bye()); }, "alpha 0"},
      {"a bye shows the empty away side", [&] { return GroupOf(emptyAway, bye()); }, "alpha 10"},
      {"no model hides the away side", [&] { return GroupOf(containsAway, nullptr); }, "alpha 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.observe(), c.expected);
  }

  // The two variants complement each other. At 21-21 the home one shows and the away one hides, so
  // exactly one is visible; at 17-24 they swap.
  MatchWonCanvasGroupBinding awayVariant;
  awayVariant.isAwayFranchise = true;
  EXPECT_EQ(GroupOf(awayVariant, Played(7, 21, 21)), "alpha 0") << "the away variant stays hidden on a tie";
  EXPECT_EQ(GroupOf(awayVariant, Played(7, 17, 24)), "alpha 10 interactive");
}

// The application's look-up, holding user 112.
std::shared_ptr<Friends::FriendLookUp> FriendSet() {
  // Id 112 is the away user that Played creates, so an unchanged match has a friend on its away
  // side and none at home.
  auto lookUp = std::make_shared<Friends::FriendLookUp>();
  lookUp->Add(112);
  return lookUp;
}

// Showing the marker takes a model, a side that is not the player's own, a user on that side and
// that user's id in the look-up. The cases take these away one at a time and expect the image's
// object to be switched off.
TEST_F(LeagueMatchBindingsTest, TheFriendMarkerShowsOnlyForAnotherFranchiseOfAFriend) {
  AwayFranchiseIsFriendSpriteBinding away;
  HomeFranchiseIsFriendSpriteBinding home;
  // Both bindings share one sprite, so the check in the loop can compare against the away
  // binding's field for either side.
  away._friendIndicatorSprite = home._friendIndicatorSprite = Engine::Sprite::Create({});
  // The look-up is handed over through Constructor, and this has to happen before the first Bind.
  away.Constructor(FriendSet());
  home.Constructor(FriendSet());
  auto* object = image->GetGameObject();
  struct Case {
    const char* name;
    Orvex::Presentation::BaseBinding<Orvex::UI::UIImageView, MatchViewModel>* binding;
    std::shared_ptr<MatchViewModel> model;
    bool shown;
  };
  // The away user is still friend 112 here, so the own flag alone hides the marker.
  auto ownFriendSide = Played(7, 0, 0);
  ownFriendSide->awayFranchise->isOwn = true;
  auto noUser = Played(7, 0, 0);
  noUser->awayUser = nullptr;
  const Case cases[] = {
      {"a friend's away side", &away, Played(7, 0, 0), true},
      {"the home user is no friend", &home, Played(7, 0, 0), false},
      {"the own franchise never counts", &away, ownFriendSide, false},
      {"a side without its user", &away, noUser, false},
      {"no model", &away, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The object starts in the opposite of the expected state, so a binding that does nothing
    // fails in the hidden cases as well as in the shown one.
    object->SetActive(!c.shown);
    image->SetSprite(nullptr);
    c.binding->Bind(image, c.model);
    EXPECT_EQ(object->ActiveSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(image->sprite(), away._friendIndicatorSprite);
    }
  }
}

// The day follows from the timestamp plus the device's offset. 3888000 seconds are 45 days, which
// from 1 January leads to 15 February; timestamp 0 at five hours west is 19:00 on 31 December.
// Zero is an ordinary date here, not a missing one.
TEST_F(LeagueMatchBindingsTest, TheSimulationDateIsTheDeviceLocalDayAndMonth) {
  MatchSimulationTimeStampTextBinding date;
  auto model = Played(7, 0, 0);
  struct Case {
    const char* name;
    std::int64_t timestamp, offset;
    const char* expected;
  };
  const Case cases[] = {
      {"45 days after the epoch, UTC", 3888000, 0, "15 Feb"},
      {"the epoch west of UTC is still the last day of 1969", 0, -5 * 3600, "31 Dec"},
      {"the epoch east of UTC", 0, 2 * 3600, "01 Jan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock must be in place before Bind and lasts for one pass of the loop. Its current time
    // is the same for all cases and lies far from the timestamps, so the expected dates can come
    // only from the model and the offset.
    Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc), c.offset);
    model->simulationTimeStamp = c.timestamp;
    // The same text view is reused without a reset. The three expected dates differ, so a skipped
    // write would leave the previous date and fail.
    date.Bind(text, model);
    EXPECT_EQ(text->text(), c.expected);
  }
}

}  // namespace
}  // namespace VNT::Leagues
