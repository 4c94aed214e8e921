// The play-off stage colours and icons by week and conference, the bindings that carry them, and
// the round badge next to a match.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/GameRoundView.h"
#include "game/leagues/screens/presentation/PlayOffConferenceBindings.h"

namespace VNT::Leagues {
namespace {

using Match::MatchPlayOffViewModel;
using Match::MatchViewModel;
using Modes::MatchMode;

// These objects have no parent, and the tests keep only the component they add to them.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Only red varies, so a single channel is enough to tell which style reached an image.
ColorStylePtr Colour(float red) {
  auto style = std::make_shared<Orvex::UI::ColorStyleDefinition>();
  style->color = {red, 0, 0, 1};
  return style;
}

SpriteStylePtr Icon(const std::string& name) {
  auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
  style->sprite = Engine::Sprite::Create({.name = name});
  return style;
}

// Every entry has its own red: the NFC ones are 0.1, 0.3, 0.5 and 0.7 from week 19 to 22, and the
// AFC ones lie 0.1 above. Two equal values would hide a mix-up.
std::shared_ptr<MatchPlayOffConferenceBackgroundCollection> Backgrounds() {
  auto c = std::make_shared<MatchPlayOffConferenceBackgroundCollection>();
  c->NFCWildcardWeek = Colour(0.1f), c->AFCWildcardWeek = Colour(0.2f);
  c->NFCDivisionalWeek = Colour(0.3f), c->AFCDivisionalWeek = Colour(0.4f);
  c->NFCChampionshipWeek = Colour(0.5f), c->AFCChampionshipWeek = Colour(0.6f);
  c->NFCSuperBowlWeek = Colour(0.7f), c->AFCSuperBowlWeek = Colour(0.8f);
  return c;
}

// The names carry conference and week, so "afc-21" is the entry expected for week 21 and
// conference 2. The last round has a single icon for both conferences, unlike the colours.
std::shared_ptr<MatchPlayOffConferenceIconCollection> Icons() {
  auto c = std::make_shared<MatchPlayOffConferenceIconCollection>();
  c->_fallbackSpriteDefinition = Icon("fallback");
  c->NFCWildcardWeek = Icon("nfc-19"), c->AFCWildcardWeek = Icon("afc-19");
  c->NFCDivisionalWeek = Icon("nfc-20"), c->AFCDivisionalWeek = Icon("afc-20");
  c->NFCChampionshipWeek = Icon("nfc-21"), c->AFCChampionshipWeek = Icon("afc-21");
  c->superBowlWeekIcon = Icon("final");
  return c;
}

// A missing style and a style without a sprite both read as "none", so a failed comparison prints
// a name instead of following a null pointer.
std::string Name(const SpriteStylePtr& style) { return style && style->sprite ? style->sprite->name() : "none"; }

TEST(PlayOffConferenceStyleTest, ColourCollectionsPickTheStageAndConferenceAndRefuseAnythingElse) {
  const auto backgrounds = Backgrounds();
  struct Case {
    std::int32_t week, conference;
    ColorStylePtr expected;  // none: out of range
  };
  // Each valid row expects the very style object stored in the collection, not an equal colour.
  // The invalid ones lie just outside the weeks 19 to 22, with 18 and 23, and just outside the
  // conferences 1 and 2, with 0 and 3.
  const Case cases[] = {{20, 2, backgrounds->AFCDivisionalWeek}, {19, 1, backgrounds->NFCWildcardWeek},
                        {21, 2, backgrounds->AFCChampionshipWeek}, {22, 1, backgrounds->NFCSuperBowlWeek},
                        {23, 1, nullptr}, {18, 2, nullptr}, {20, 3, nullptr}, {20, 0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.week) + "/" + std::to_string(c.conference));
    if (c.expected)
      EXPECT_EQ(backgrounds->GetStyle(c.week, c.conference), c.expected);
    else
      EXPECT_THROW(backgrounds->GetStyle(c.week, c.conference), Engine::ArgumentOutOfRangeException);
  }
  // The separator collection has the same shape and rule.
  MatchPlayOffConferenceSeparatorCollection separators;
  // The only entry that is set. The throw below comes from the week being out of range, not from
  // an empty field.
  separators.AFCWildcardWeek = Colour(0.9f);
  EXPECT_EQ(separators.GetStyle(19, 2), separators.AFCWildcardWeek);
  EXPECT_THROW(separators.GetStyle(23, 2), Engine::ArgumentOutOfRangeException);
}

TEST(PlayOffConferenceStyleTest, TheIconCollectionFallsBackInsteadOfFailing) {
  const auto icons = Icons();
  struct Case {
    std::int32_t week, conference;
    const char* expected;
  };
  // Weeks 22 and 23 both give the final's icon, although the colour collections refuse 23. A known
  // week with an unknown conference, such as 21 with 0, falls back in the same way as weeks 18 and
  // 24.
  const Case cases[] = {{22, 2, "final"},    {23, 1, "final"},    {21, 0, "fallback"}, {24, 1, "fallback"},
                        {18, 1, "fallback"}, {20, 0, "fallback"}, {19, 1, "nfc-19"},   {21, 2, "afc-21"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.week) + "/" + std::to_string(c.conference));
    EXPECT_EQ(Name(icons->GetStyle(c.week, c.conference)), c.expected);
  }
}

TEST(PlayOffConferenceStyleTest, BindingsCarryTheStyleOntoGraphicsAndImages) {
  Engine::Testing::EngineHarness engine;
  auto image = Ui("Image")->AddComponent<Orvex::UI::UIImageView>();
  // Week 21 and conference 2 select the AFC championship entry in both collections: red 0.6 and
  // the icon "afc-21".
  auto model = std::make_shared<MatchPlayOffViewModel>(21, 2);

  MatchPlayOffConferenceBackgroundGraphicBinding background;
  background.collection = Backgrounds();
  background.Bind(image, model);
  EXPECT_FLOAT_EQ(image->color().r, 0.6f) << "the AFC championship colour";

  MatchPlayOffConferenceIconSpriteBinding icon;
  icon.collection = Icons();
  icon.Bind(image, model);
  EXPECT_EQ(image->sprite()->name(), "afc-21");
  // An empty entry is not the same as an unknown week or conference: the collection still has its
  // fallback, yet the image ends up without a sprite. The second Bind also has to clear the
  // "afc-21" left by the first.
  icon.collection->AFCChampionshipWeek = nullptr;
  icon.Bind(image, model);
  EXPECT_EQ(image->sprite(), nullptr) << "no style, no sprite";

  // The sprite pairs: the first for conference 1, the second for every other conference.
  MatchPlayOffConferenceBackgroundSpriteBinding backgrounds;
  backgrounds.nfcBackground = Engine::Sprite::Create({.name = "nfc-bg"});
  backgrounds.afcBackground = Engine::Sprite::Create({.name = "afc-bg"});
  MatchPlayOffConferencePlayerSpriteBinding players;
  players.nfcSprite = Engine::Sprite::Create({.name = "nfc-player"});
  players.afcSprite = Engine::Sprite::Create({.name = "afc-player"});
  auto figure = Ui("Figure")->AddComponent<Orvex::UI::UIImageView>();
  // 0 and 7 are not conferences the collections know, yet these two bindings neither throw nor
  // fall back and simply take the second sprite.
  for (std::int32_t conference : {1, 2, 0, 7}) {
    SCOPED_TRACE(conference);
    auto side = std::make_shared<MatchPlayOffViewModel>(19, conference);
    backgrounds.Bind(image, side);
    // The players go onto an image of their own, since both bindings set the sprite and the later
    // one would overwrite the earlier.
    players.Bind(figure, side);
    EXPECT_EQ(image->sprite(), conference == 1 ? backgrounds.nfcBackground : backgrounds.afcBackground);
    EXPECT_EQ(figure->sprite(), conference == 1 ? players.nfcSprite : players.afcSprite);
  }
}

class GameRoundViewTest : public ::testing::Test {
 protected:
  // The localization settings are static, so they are reset before loading and again in the
  // destructor. Otherwise the tables and locale would carry over into other tests.
  GameRoundViewTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    // The locale is fixed so that the week text does not depend on the machine's language.
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    badge = Ui("Badge")->AddComponent<GameRoundView>();
    text = Ui("Week")->AddComponent<Orvex::UI::UITextView>();
    image = Ui("Round")->AddComponent<Orvex::UI::UIImageView>();
    badge->_weekTextView = text.get();
    badge->_roundImageView = image.get();
    badge->_weekLocalization = Engine::LocalizedString("Match", "dropdown_regular");
    // Every icon the badge can choose has a name of its own, so the name shown tells which rule
    // was applied.
    badge->_leagueDefaultSpriteStyleDefinition = Icon("default");
    badge->_leagueAFCSpriteStyleDefinition = Icon("afc");
    badge->_leagueNFCSpriteStyleDefinition = Icon("nfc");
    badge->_quickGameSpriteStyleDefinition = Icon("quick");
    badge->_friendDuelSpriteStyleDefinition = Icon("duel");
    badge->_weekendLeagueSpriteStyleDefinition = Icon("weekend");
    badge->_conferenceSpriteCollection = Icons();
  }
  ~GameRoundViewTest() override { Engine::LocalizationSettings::Reset(); }

  // A league match of week `week` seen from the home (or away) side; standings of the given
  // conferences (0: no standing).
  static MatchViewModel Of(std::int32_t week, MatchMode mode, bool home, std::int32_t homeConference, std::int32_t awayConference,
                           bool rival = false) {
    MatchViewModel match;
    match.week = week;
    match.matchMode = mode;
    match.isHomeMatch = home;
    match.isRivalLeagueMatch = rival;
    // 0 leaves the standing null, which is a different case from a standing with an unknown
    // conference such as 5. The rows below use both.
    if (homeConference != 0) {
      match.homeStanding = std::make_shared<StandingViewModel>();
      match.homeStanding->conferenceId = homeConference;
    }
    if (awayConference != 0) {
      match.awayStanding = std::make_shared<StandingViewModel>();
      match.awayStanding->conferenceId = awayConference;
    }
    return match;
  }
  // Text and icon are joined into one string, so a row checks both at once. An expected value that
  // starts with " | " means that the week text is empty.
  std::string Shown() const { return text->text() + " | " + (image->sprite() ? image->sprite()->name() : "none"); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<GameRoundView> badge;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Orvex::UI::UIImageView> image;
};

TEST_F(GameRoundViewTest, ARoundIsNamedByModeWeekConferenceAndRivalry) {
  // The expected text comes from the same table entry with 12 as its argument, so a change of
  // wording does not break the test.
  const std::string week12 = Engine::LocalizedString("Match", "dropdown_regular").GetLocalizedString({12});
  // An empty text would make the regular weeks look like the play-off rounds, whose text is
  // expected to be empty.
  ASSERT_FALSE(week12.empty());
  struct Case {
    const char* name;
    MatchViewModel match;
    std::string expected;
  };
  // The opponent's conference counts first: at home with conferences 1 and 2 it is the away side's
  // 2, so week 21 gives "afc-21". Only when that standing is missing does the own side decide. In
  // a regular week the conference matters only against a rival, and 5 then leaves the default
  // icon.
  const Case cases[] = {
      // Away: the opponent is the home side, here of conference 1.
      {"week 12 against a rival of conference 1", Of(12, MatchMode::League, false, 1, 2, true), week12 + " | nfc"},
      {"the same match, no rival", Of(12, MatchMode::League, false, 1, 2, false), week12 + " | default"},
      {"at home the opponent is the away standing", Of(12, MatchMode::League, true, 1, 2, true), week12 + " | afc"},
      {"a rival without a known conference", Of(12, MatchMode::League, false, 5, 2, true), week12 + " | default"},
      {"week 21: the opponent conference's championship icon", Of(21, MatchMode::League, true, 1, 2), " | afc-21"},
      {"week 23: the final's icon", Of(23, MatchMode::League, false, 1, 1), " | final"},
      {"no opponent standing: the own side's conference", Of(19, MatchMode::League, true, 1, 0), " | nfc-19"},
      {"no standing at all: the fallback icon", Of(20, MatchMode::League, true, 0, 0), " | fallback"},
      {"a quick game", Of(12, MatchMode::QuickGame, true, 1, 2), " | quick"},
      {"a friend duel", Of(12, MatchMode::DuelMatch, true, 1, 2), " | duel"},
      {"a weekend league match", Of(12, MatchMode::WeekendLeague, true, 1, 2), " | weekend"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each row from a text and an icon that no row expects. A round that merely left the
    // text alone would show "before" instead of an empty text.
    text->SetText("before");
    image->SetSprite(nullptr);
    badge->Configure(c.match);
    EXPECT_EQ(Shown(), c.expected);
  }
  // With neither standing the conference is 0, and this is what leads the icon collection to its
  // fallback in the row above.
  EXPECT_EQ(GameRoundView::GetConferenceId(Of(20, MatchMode::League, true, 0, 0)), 0);

  // A match of mode Unknown leaves the badge as it was.
  badge->Configure(Of(12, MatchMode::League, false, 1, 2, true));
  // Week and conference both differ from the match before, so a change to the text or the icon
  // would show: conference 2 against a rival would otherwise give "afc".
  badge->Configure(Of(3, MatchMode::Unknown, true, 2, 2, true));
  EXPECT_EQ(Shown(), week12 + " | nfc");
}

}  // namespace
}  // namespace VNT::Leagues
