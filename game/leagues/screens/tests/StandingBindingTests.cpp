// Standing rows: the column sort rules, the record, seed and name bindings and their lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/StandingBindings.h"

namespace VNT::Leagues {
namespace {

std::shared_ptr<Engine::GameObject> Ui(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Sets just the id and the seed; a test fills in the columns it cares about and leaves the rest at
// their defaults.
StandingViewModelPtr Row(std::int64_t id, std::int32_t seed) {
  auto row = std::make_shared<StandingViewModel>();
  row->id = id;
  row->seed = seed;
  return row;
}

// Reduces a sorted list to its ids so orders can be compared at a glance. An empty entry becomes
// -1, which no row here uses as an id.
std::vector<std::int64_t> Ids(const StandingSortDescriptorBase::ListPtr& list) {
  std::vector<std::int64_t> ids;
  for (const auto& row : *list) ids.push_back(row ? row->id : -1);
  return ids;
}

// The direction applies to the primary key alone. Rows that tie on it are ordered by the rule's
// second key, ascending in both directions.
TEST(StandingSortTest, PrimaryKeyInEitherDirectionTiesAlwaysAscendingAndTheInputUntouched) {
  // id: losses / points against / seed / winning percentage
  auto a = Row(1, 5), b = Row(2, 2), c = Row(3, 7), d = Row(4, 1);
  // Rows 1 and 2 tie on losses and on points against but differ in seed, 5 and 2, so the second
  // key decides between them.
  a->losses = 3, b->losses = 3, c->losses = 1, d->losses = 5;
  a->totalPointsAgainst = 200, b->totalPointsAgainst = 200, c->totalPointsAgainst = 250, d->totalPointsAgainst = 100;
  a->winningPercentage = 0.75, b->winningPercentage = 0.5, c->winningPercentage = 0.25, d->winningPercentage = 0.9;
  // Shares seed 2 with row 2 at a lower percentage, 0.25 against 0.5. It is there to tie on the
  // seed itself.
  auto e = Row(5, 2);
  e->winningPercentage = 0.25;
  // The list holds pointers, so the values given to row 5 on the next line still reach the sorted
  // input.
  auto input = std::make_shared<std::vector<StandingViewModelPtr>>(std::vector<StandingViewModelPtr>{a, b, c, d, e});
  e->losses = 3, e->totalPointsAgainst = 200;

  StandingLossesSortDescriptor losses;
  StandingPointsAgainstSortDescriptor against;
  StandingSeedSortDescriptor seed;
  StandingWinsSortDescriptor wins;
  struct Case {
    const char* name;
    StandingSortDescriptorBase* rule;
    bool ascending;
    std::vector<std::int64_t> ids;
  };
  // Losses ascending: row 3 has 1, rows 2, 5 and 1 have 3, row 4 has 5. The tied rows go by seed
  // 2, 2, 5, and rows 2 and 5 keep their input order. Descending swaps rows 3 and 4 at the ends
  // but leaves 2, 5, 1 as they were. Sorting by seed puts row 5 before row 2 both ways, because
  // there the lower percentage decides.
  const Case cases[] = {
      {"losses ascending, equal losses by seed", &losses, true, {3, 2, 5, 1, 4}},
      {"losses descending, ties still ascending", &losses, false, {4, 2, 5, 1, 3}},
      {"points against descending, ties ascending", &against, false, {3, 2, 5, 1, 4}},
      {"points against ascending", &against, true, {4, 2, 5, 1, 3}},
      {"seed ascending, equal seeds by the lower percentage", &seed, true, {4, 5, 2, 1, 3}},
      {"seed descending, equal seeds still by the lower percentage", &seed, false, {3, 1, 5, 2, 4}},
      {"all wins equal: seed, then input order", &wins, false, {4, 2, 5, 1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sorted = c.rule->Sort(input, c.ascending);
    // Sort must return a list of its own. The input is shared, and reordering it would change what
    // its other holders see.
    EXPECT_NE(sorted, input);
    EXPECT_EQ(Ids(sorted), c.ids);
    EXPECT_EQ(Ids(input), (std::vector<std::int64_t>{1, 2, 3, 4, 5})) << "the input keeps its order";
  }
  // Added after the loop, whose check on the untouched input expects exactly five rows.
  input->push_back(nullptr);
  EXPECT_EQ(Ids(losses.Sort(input, true)), (std::vector<std::int64_t>{3, 2, 5, 1, 4, -1})) << "an empty entry goes last";
  // A missing list gives an empty one and not null, so a caller can iterate over the result
  // without a check.
  EXPECT_TRUE(losses.Sort(nullptr, true)->empty());
}

// One text view serves all the text bindings, under a fixed culture so that the expected strings
// do not depend on the machine.
class StandingBindingTest : public ::testing::Test {
 protected:
  // Writes a marker first. If "unchanged" comes back, the binding left the text alone, which an
  // empty string could not show.
  std::string Write(BaseStandingTextBinding& binding, const StandingViewModelPtr& model) {
    text->SetText("unchanged");
    binding.Bind(text, model);
    return text->text();
  }
  Engine::Testing::EngineHarness engine;
  // Pins the decimal point that the percentage check expects; another culture could write a comma.
  Engine::ScopedCulture english{Engine::Culture("en-US")};
  std::shared_ptr<Engine::GameObject> object = Ui("Row");
  // Initialised from object, so it has to stay declared after it: members are constructed in
  // declaration order.
  std::shared_ptr<Orvex::UI::UITextView> text = object->AddComponent<Orvex::UI::UITextView>();
};

// Writes the same model twice, first without ties and seed and then with them, to show which
// formats leave out a zero.
TEST_F(StandingBindingTest, RecordsPercentagesAndSeedsFollowTheirFormats) {
  StandingDivisionWinLoseTieRatioTextBinding division;
  StandingConferenceTiesTextBinding conferenceRecord;
  StandingConferenceWinLoseTieRatioTextBinding conferenceRatio;
  StandingWinLoseTieRatioTextBinding season;
  StandingWinningPercentageTextBinding percentage;
  StandingSeedTextBinding seed;
  StandingNetPointsTextBinding net;
  StandingTouchDownRatioTextBinding touchdowns;

  // Seed 0 stands for no seed and is written as "-". The ties are left unset, so the records below
  // start without them.
  auto m = Row(1, 0);
  m->divisionWins = 4, m->divisionLosses = 1;
  m->conferenceWins = 6, m->conferenceLosses = 3;
  m->wins = 9, m->losses = 4;
  m->winningPercentage = 0.5625;
  m->totalNetScore = -17;
  m->touchdownsScored = 31, m->touchdownsAgainst = 22;
  EXPECT_EQ(Write(division, m), "4 \u2022 1");
  EXPECT_EQ(Write(conferenceRecord, m), "6 \u2022 3");
  EXPECT_EQ(Write(conferenceRatio, m), "6 \u2022 3 \u2022 0") << "always three numbers";
  EXPECT_EQ(Write(season, m), "(9 \u2022 4)");
  // 0.5625 lies exactly between 0.562 and 0.563, so this also fixes the rounding: halves go up
  // here, while rounding to the even digit would give 0.562.
  EXPECT_EQ(Write(percentage, m), "0.563");
  EXPECT_EQ(Write(seed, m), "-");
  EXPECT_EQ(Write(net, m), "-17");
  EXPECT_EQ(Write(touchdowns, m), "31-22");

  // With ties above zero the short records gain a third number, and the season record takes it
  // inside its brackets.
  m->divisionTies = 2, m->conferenceTies = 1, m->ties = 1, m->seed = 8;
  EXPECT_EQ(Write(division, m), "4 \u2022 1 \u2022 2");
  EXPECT_EQ(Write(conferenceRecord, m), "6 \u2022 3 \u2022 1");
  EXPECT_EQ(Write(season, m), "(9 \u2022 4 \u2022 1)");
  EXPECT_EQ(Write(seed, m), "8");
  // A missing model is skipped without touching the text, so an earlier value would stay on
  // screen.
  EXPECT_EQ(Write(seed, nullptr), "unchanged");
}

// The icon and the gradient follow different rules, so both are bound from the same model in each
// row.
TEST_F(StandingBindingTest, SeedIconAndGradientByTheSeed) {
  auto collection = std::make_shared<SeedSpriteCollection>();
  // The order matters, as the binding picks by position: 0 for the top seeds, then one element
  // each for seeds 5, 6 and 7.
  for (const char* name : {"top", "five", "six", "seven"}) collection->collection.push_back(Engine::Sprite::Create({.name = name}));
  StandingSeedSpriteBinding icon;
  icon._spriteCollection = collection;
  StandingSeedGradientSpriteBinding gradient;
  gradient.gradient = Engine::Sprite::Create({.name = "gradient"});
  auto image = Ui("Seed")->AddComponent<Orvex::UI::UIImageView>();
  auto shade = Ui("Gradient")->AddComponent<Orvex::UI::UIImageView>();

  struct Case {
    std::int32_t seed;
    int element;  // -1: no icon
    bool gradient;
  };
  // Seeds 1 and 3 share element 0 and seeds 5 to 7 have their own; 8 and 9 get neither icon nor
  // gradient. Seed 0 has a gradient but no icon, and -2 falls in with the top seeds. Row 9 follows
  // row 7 on the same image, so the old icon has to be cleared and not just left unset.
  const Case cases[] = {{6, 2, true}, {3, 0, true}, {1, 0, true}, {5, 1, true}, {7, 3, true},
                        {9, -1, false}, {8, -1, false}, {0, -1, true}, {-2, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    const auto model = Row(1, c.seed);
    icon.Bind(image, model);
    gradient.Bind(shade, model);
    if (c.element < 0) {
      EXPECT_EQ(image->sprite(), nullptr);
      EXPECT_EQ(image->color(), Engine::Color(0, 0, 0, 0)) << "no icon: transparent";
    } else {
      EXPECT_EQ(image->sprite(), collection->collection[static_cast<std::size_t>(c.element)]);
      // The colour has to be put back as well: the -2 row comes right after the transparent 0 row,
      // and an icon set without it would stay invisible.
      EXPECT_EQ(image->color(), Engine::Color(1, 1, 1, 1));
    }
    EXPECT_EQ(shade->sprite() != nullptr, c.gradient);
  }
}

// Both bindings turn ids into list positions and must leave the text as it is when the position
// falls outside the list.
TEST_F(StandingBindingTest, ConferenceAndDivisionNamesByServerIdsAndOutsideIdsLeaveTheTextAlone) {
  auto conferences = std::make_shared<ConferenceNameCollection>();
  // The conference id is the position itself: 0 is "none", 1 is "NFC", 2 is "AFC".
  for (const char* key : {"none", "NFC", "AFC"}) conferences->_conferenceNameLocalizedStrings.emplace_back("Leagues", key);
  auto divisions = std::make_shared<DivisionNameCollection>();
  // Nine names for positions 0 to 8, each carrying its position in the key so that a wrong lookup
  // shows which one was taken.
  for (int i = 0; i <= 8; ++i) divisions->_divisionNameLocalizedStrings.emplace_back("Leagues", "division" + std::to_string(i));
  StandingConferenceNameLocalizedTextBinding conferenceName;
  conferenceName._conferenceNameCollection = conferences;
  StandingDivisionNameTextBinding divisionName;
  divisionName._divisionNameCollection = divisions;
  auto conferenceText = Ui("Conference")->AddComponent<Orvex::UI::LocalizeStringEvent>();
  auto divisionText = Ui("Division")->AddComponent<Orvex::UI::LocalizeStringEvent>();

  struct Case {
    std::int32_t conference, division;
    const char* conferenceKey;  // "kept": left as it was
    const char* divisionKey;
  };
  // The division positions fit (conference - 1) * 4 + division. Conference 2, division 1 gives 5;
  // conference 0, division 9 also gives 5. Conference 1, division 9 gives 9 and conference 0,
  // division 1 gives -3, both outside 0 to 8, so the text is kept. The conference name is judged
  // apart from that, which is why 1/9 still shows "NFC".
  const Case cases[] = {
      {1, 2, "NFC", "division2"}, {2, 1, "AFC", "division5"}, {2, 3, "AFC", "division7"}, {2, 4, "AFC", "division8"},
      {0, 9, "none", "division5"}, {1, 9, "NFC", "kept"},     {0, 1, "none", "kept"},      {3, 1, "kept", "kept"},
      {-1, 2, "kept", "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.conference) + "/" + std::to_string(c.division));
    // Both texts are reset for each row, otherwise a binding that did nothing could pass on the
    // previous row's key.
    conferenceText->SetStringReference(Engine::LocalizedString("Leagues", "kept"));
    divisionText->SetStringReference(Engine::LocalizedString("Leagues", "kept"));
    auto model = Row(1, 1);
    model->conferenceId = c.conference;
    model->divisionId = c.division;
    conferenceName.Bind(conferenceText, model);
    divisionName.Bind(divisionText, model);
    EXPECT_EQ(conferenceText->StringReference().TableEntryReference(), c.conferenceKey);
    EXPECT_EQ(divisionText->StringReference().TableEntryReference(), c.divisionKey);
  }
}

// Covers the bindings that choose by conference and the one that marks the player's own row.
TEST_F(StandingBindingTest, ConferenceStylesLogosAndTheOwnRowHighlight) {
  auto styleOf = [](const char* name) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = name});
    return style;
  };
  StandingConferenceSpriteBinding styled;
  styled._nfcSpriteStyleDefinition = styleOf("nfc");
  styled._afcSpriteStyleDefinition = styleOf("afc");
  styled._defaultSpriteStyleDefinition = styleOf("default");
  StandingConferenceSmallLogoSpriteBinding logo;
  logo.nfcSprite = Engine::Sprite::Create({.name = "nfc-small"});
  logo.afcSprite = Engine::Sprite::Create({.name = "afc-small"});
  auto image = Ui("Conference")->AddComponent<Orvex::UI::UIImageView>();
  auto small = Ui("Logo")->AddComponent<Orvex::UI::UIImageView>();
  struct Case {
    std::int32_t conference;
    // References into the bindings above, which outlive the table and are not reassigned, so each
    // check compares with the very sprite that was configured.
    const std::shared_ptr<Engine::Sprite>& style;
    const std::shared_ptr<Engine::Sprite>& logo;
  };
  // The two bindings differ on other ids: for 0 and 5 the styled one falls back to its default,
  // while the small logo shows the AFC sprite.
  const Case cases[] = {{1, styled._nfcSpriteStyleDefinition->sprite, logo.nfcSprite},
                        {2, styled._afcSpriteStyleDefinition->sprite, logo.afcSprite},
                        {0, styled._defaultSpriteStyleDefinition->sprite, logo.afcSprite},
                        {5, styled._defaultSpriteStyleDefinition->sprite, logo.afcSprite}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conference);
    auto model = Row(1, 1);
    model->conferenceId = c.conference;
    styled.Bind(image, model);
    logo.Bind(small, model);
    EXPECT_EQ(image->sprite(), c.style);
    EXPECT_EQ(small->sprite(), c.logo);
  }

  StandingOwnCanvasGroupBinding own;
  // Different from 0 and from 1, so the check shows that the configured value is applied and not
  // simply full alpha.
  own._enabledAlphaValue = 0.6f;
  auto group = Ui("Highlight")->AddComponent<Engine::CanvasGroup>();
  auto model = Row(1, 1);
  model->isOwnStanding = true;
  own.Bind(group, model);
  EXPECT_FLOAT_EQ(group->alpha(), 0.6f);
  // Bound again to the same group: a row reused for another franchise has to lose the highlight,
  // so the binding must write 0 and not just skip.
  model->isOwnStanding = false;
  own.Bind(group, model);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace VNT::Leagues
