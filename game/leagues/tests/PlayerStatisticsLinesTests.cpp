// The statistics screen's catalogue: sections by position, titles by section, and the line texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/presentation/PlayerStatisticsLines.h"

namespace VNT::Leagues::Testing {
namespace {

using Position = Players::Player::Position;
using Type = PlayerStatisticsType;

// The title is stored as an entry key of the table "PlayerStatistics", and Titles reads that key
// back, so these tests need no translated text.
PlayerStatisticsDefinitionPtr Line(Type type, const std::string& title) {
  auto definition = std::make_shared<PlayerStatisticsDefinition>();
  definition->type = type;
  definition->titleLocalization = Engine::LocalizedString("PlayerStatistics", title);
  return definition;
}

std::vector<std::string> Titles(const std::vector<PlayerStatisticsDefinitionPtr>& lines) {
  std::vector<std::string> titles;
  for (const auto& line : lines) titles.push_back(line->titleLocalization.TableEntryReference());
  return titles;
}

TEST(PlayerStatisticsCollectionTest, SectionsFollowTheFirstEntryOfThePositionInTypeOrderAndLinesInListOrder) {
  PlayerStatisticsCollection collection;
  // The first kicker entry mixes its types, with a Matches line between two Kicking lines, so
  // grouping and order can both be seen. The second entry would add a Passing section if entries
  // of one position were merged.
  collection._definitions = {
      {.name = "Kicker", .position = Position::K,
       .definitions = {Line(Type::Kicking, "FieldGoals"), Line(Type::Matches, "Matches"), Line(Type::Kicking, "Scored"),
                       Line(Type::Other, "Tackles")}},
      {.name = "Kicker again", .position = Position::K, .definitions = {Line(Type::Passing, "Passes")}},
      {.name = "Punter", .position = Position::P, .definitions = {}},
  };
  collection._localizedTitles = {
      {.name = "Matches", .type = Type::Matches, .localizedString = Engine::LocalizedString("PlayerStatistics", "MatchesTitle")},
      {.name = "Kicking", .type = Type::Kicking, .localizedString = Engine::LocalizedString("PlayerStatistics", "KickingTitle")},
      {.name = "Kicking twice", .type = Type::Kicking, .localizedString = Engine::LocalizedString("PlayerStatistics", "Second")},
  };

  const auto sections = collection.GetSections(Position::K);
  ASSERT_TRUE(sections.has_value());
  std::vector<Type> order;
  // Walks the sections in the container's own order. Matches comes out ahead of Kicking although a
  // Kicking line is first in the list, so the order follows the type and not the first appearance.
  for (const auto& [type, lines] : *sections) order.push_back(type);
  EXPECT_EQ(order, (std::vector<Type>{Type::Matches, Type::Kicking, Type::Other})) << "the second K entry is not read";
  // The two Kicking lines are gathered into one section and keep their order from the list.
  EXPECT_EQ(Titles(sections->at(Type::Kicking)), (std::vector<std::string>{"FieldGoals", "Scored"}));
  EXPECT_EQ(Titles(sections->at(Type::Matches)), (std::vector<std::string>{"Matches"}));

  // An empty dictionary and no dictionary are different answers: the punter has an entry without
  // lines, the quarterback has no entry.
  const auto empty = collection.GetSections(Position::P);
  ASSERT_TRUE(empty.has_value()) << "an entry without lines is a dictionary without sections";
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(collection.GetSections(Position::QB).has_value()) << "no entry: no dictionary";

  ASSERT_TRUE(collection.GetTitle(Type::Kicking).has_value());
  EXPECT_EQ(collection.GetTitle(Type::Kicking)->TableEntryReference(), "KickingTitle") << "the first title entry";
  // Other has a line in the kicker's entry but no title entry, so a section can exist without a
  // title.
  EXPECT_FALSE(collection.GetTitle(Type::Other).has_value());
}

TEST(PlayerStatisticsLineTest, IntegersArePlainAndAveragesAndPercentagesHaveOneDecimalWithGroupSeparators) {
  Engine::Testing::EngineHarness engine;
  // Sets the comma and the point that the expected texts contain; under another culture "1,234.6"
  // could look different.
  Engine::ScopedCulture english(Engine::Culture("en-US"));
  PlayerStatisticsViewModel model;
  // Cut to 32 bits this would print as 705032704, so the expected text shows that the full width
  // is kept.
  model.matchesPlayed = 5'000'000'000;  // wider than 32 bits
  model.passes = 1234;
  // Set beside passes, it shows the two formats: the integer 1234 prints without a separator, the
  // average is rounded to 1,234.6.
  model.passingYardsAverage = 1234.56f;
  // Percentages are held on a scale of 0 to 100: 33.333 becomes "33.3%", with no multiplying by
  // 100.
  model.completePassesPercentage = 33.333f;
  model.fieldGoalScoredPercentage = 66.666f;
  // A zero average must still print as "0.0" and not leave the line blank.
  model.puntingYardsAverage = 0;
  model.fieldGoalYards = 99;

  struct Case {
    std::shared_ptr<BasePlayerStatisticsTextBinding> binding;
    const char* text;
  };
  const Case cases[] = {
      {std::make_shared<PlayerStatisticsMatchesPlayedValueTextBinding>(), "5000000000"},
      {std::make_shared<PlayerStatisticsPassesValueTextBinding>(), "1234"},
      {std::make_shared<PlayerStatisticsPassingYardsAverageValueTextBinding>(), "1,234.6"},
      {std::make_shared<PlayerStatisticsCompletePassesPercentageValueTextBinding>(), "33.3%"},
      {std::make_shared<PlayerStatisticsFieldGoalsScoredPercentageValueTextBinding>(), "66.7%"},
      {std::make_shared<PlayerStatisticsPuntingYardsAverageValueTextBinding>(), "0.0"},
  };
  auto object = Engine::GameObject::Create("Line");
  auto view = object->AddComponent<Orvex::UI::UITextView>();
  // The bindings get a shared copy, so a value set on the local model after this point would not
  // reach them.
  auto shared = std::make_shared<PlayerStatisticsViewModel>(model);
  for (const auto& c : cases) {
    // Reset before each binding, so one that writes nothing fails the check and cannot pass on
    // text left by the case before.
    view->SetText("unchanged");
    c.binding->Bind(view, shared);
    EXPECT_EQ(view->text(), c.text);
  }
  view->SetText("unchanged");
  // A null model is allowed: the binding returns without touching the view, so the text already
  // there stays and is not cleared.
  cases[0].binding->Bind(view, nullptr);
  EXPECT_EQ(view->text(), "unchanged") << "no model writes nothing";
}

}  // namespace
}  // namespace VNT::Leagues::Testing
