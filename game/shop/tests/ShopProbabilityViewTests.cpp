/*
 * Drives the odds tooltip view through the message bus and reads back what its lines show. The
 * fixture registers the bus and a rarity collection in the container, builds a view with five
 * rating lines and two rarity lines, and then wakes it. Each test makes a pack with Pack,
 * publishes it with Ask and compares the visible lines through Shown. No frame is run between
 * asking and reading, so the tests expect the view to update while the message is being delivered.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/content/GameContent.h"
#include "game/shop/presentation/ShopProbabilityView.h"
#include "game/shop/tests/ShopScreenTestSupport.h"

namespace VNT::Shop {
namespace {

using Orvex::Content::Rarity;
using Odds = std::map<std::int64_t, double>;

// Answers GetByRarity from a map that the fixture fills, and null for a rarity not in it. The
// other lookups return null, so a line title can come from GetByRarity alone.
class Rarities final : public VNT::UI::IPlayerRarityDefinitionCollection {
 public:
  std::map<Rarity, VNT::UI::BasePlayerCardRarityDefinitionPtr> byRarity;
  VNT::UI::BasePlayerCardRarityDefinitionPtr GetByRating(Rarity, std::int32_t, std::int32_t) override { return nullptr; }
  VNT::UI::BasePlayerCardRarityDefinitionPtr GetByQuality(Orvex::Content::Quality) override { return nullptr; }
  VNT::UI::BasePlayerCardRarityDefinitionPtr GetByRarity(Rarity rarity) override {
    auto found = byRarity.find(rarity);
    return found == byRarity.end() ? nullptr : found->second;
  }
  VNT::UI::BasePlayerCardRarityDefinitionPtr GetByRarityTag(const std::string&) override { return nullptr; }
  VNT::UI::BasePlayerCardRarityDefinitionPtr GetByQualityAndRarity(Orvex::Content::Quality, Rarity) override { return nullptr; }
};

// Ratings 55..99 at the given percentages from each listed rating on (the last one listed holds
// until the next), the rest 0.
Odds Steps(const std::vector<std::pair<std::int64_t, double>>& steps) {
  // The steps must be listed in ascending order, because the last matching one wins: with {55,
  // 100} and {76, 20}, rating 80 matches both and gets 20. In reverse order it would get 100.
  Odds odds;
  for (std::int64_t rating = 55; rating <= 99; ++rating) {
    double p = 0;
    for (const auto& [from, percentage] : steps)
      if (rating >= from) p = percentage;
    odds[rating] = p;
  }
  return odds;
}

class ShopProbabilityViewTest : public ::testing::Test {
 protected:
  ShopProbabilityViewTest() {
    // The localization settings and the container are shared by the whole process, so both are
    // emptied before the set-up and again in the destructor; otherwise one test's tables or
    // services would reach the next.
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Odds", "en");
    // The plus sign proves that the rating text went through this entry: the band text 68 appears
    // as 68+ in the expected lines.
    table->AddEntry("Rating", "{0}+");
    table->AddEntry("Pack", "Elite Pack");
    table->AddEntry("Silver", "Silver");
    table->AddEntry("Gold", "Gold");
    table->AddEntry("Normal", "Normal");
    table->AddEntry("Red", "Red");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    // The titles differ from the enum names on purpose of the check: TeamOfTheWeek shows as
    // Silver, so a match proves that the text came from the definition's localization. Rarity 3
    // gets no definition, which the rarity test relies on.
    for (const auto& [rarity, key] : std::vector<std::pair<Rarity, const char*>>{
             {Rarity::Normal, "Normal"}, {Rarity::TeamOfTheWeek, "Silver"}, {Rarity::Thanksgiving, "Gold"},
             {Rarity::Christmas, "Red"}}) {
      auto definition = std::make_shared<VNT::UI::BasePlayerCardRarityDefinition>();
      definition->qualityLocalization = Engine::LocalizedString("Odds", key);
      rarities->byRarity[rarity] = definition;
    }
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    // This is the same bus that Ask publishes on; with another instance the view would not hear
    // the requests.
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<VNT::UI::IPlayerRarityDefinitionCollection>(rarities);

    // The root stays inactive until the title, the rating text and both line lists are set, so the
    // view wakes with its data complete.
    root = Testing::Inactive("Odds");
    title = Testing::Make<Orvex::UI::UITextView>("Title", root.get());
    view = root->AddComponent<ShopProbabilityView>();
    view->_titleTextView = title.get();
    view->_ratingLocalizedString = Engine::LocalizedString("Odds", "Rating");
    // Five lines are as many as the longest rating case fills, and the two rarity lines are one
    // fewer than the last rarity case asks for.
    for (int i = 0; i < 5; ++i) view->_probabilityViews.push_back(Line("Rating" + std::to_string(i)).get());
    for (int i = 0; i < 2; ++i) view->_rarityProbabilityViews.push_back(Line("Rarity" + std::to_string(i)).get());
    root->SetActive(true);
  }
  ~ShopProbabilityViewTest() override {
    // The fixture lets go of the screen before the container and the localization settings are
    // emptied, in the reverse order of the set-up.
    root.reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Builds one line with a title and a percentage text as child objects. The shared pointer is
  // also kept in lines, while the caller hands the view a raw pointer.
  std::shared_ptr<ShopProbabilityPercentageView> Line(const std::string& name) {
    auto line = Testing::Make<ShopProbabilityPercentageView>(name, root.get());
    auto lineTitle = Testing::Make<Orvex::UI::UITextView>("Title", line->GetGameObject());
    auto percentage = Testing::Make<Orvex::UI::UITextView>("Percentage", line->GetGameObject());
    line->_titleTextView = lineTitle.get();
    line->_percentageTextView = percentage.get();
    lines.push_back(line);
    return line;
  }
  Orvex::Content::PackViewModelPtr Pack(const Odds& ratings, const Odds& rarityOdds) {
    auto pack = std::make_shared<Orvex::Content::PackViewModel>();
    pack->definition = std::make_shared<Orvex::Content::PackDefinition>();
    pack->definition->localizedName = Engine::LocalizedString("Odds", "Pack");
    // The entry marked 4 carries the rating odds and the one marked 3 the rarity odds. Both maps
    // are copied, so a pack does not depend on the caller's map.
    pack->odds.push_back({4, std::make_shared<const Odds>(ratings), nullptr});
    pack->odds.push_back({3, std::make_shared<const Odds>(rarityOdds), nullptr});
    return pack;
  }
  void Ask(const Orvex::Content::PackViewModelPtr& pack) {
    Orvex::Content::RequestProbabilityToolTipMessage message;
    message.pack = pack;
    bus->Publish(message);
  }
  // "title percentage" of each shown line of `list`.
  static std::vector<std::string> Shown(const std::vector<Engine::ComponentRef<ShopProbabilityPercentageView>>& list) {
    std::vector<std::string> shown;
    for (const auto& line : list)
      if (line->GetGameObject()->ActiveSelf()) shown.push_back(line->_titleTextView->text() + " " + line->_percentageTextView->text());
    return shown;
  }

  // Declared first, so the harness exists before the constructor body makes any object and is
  // destroyed after the other members.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Rarities> rarities = std::make_shared<Rarities>();
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Orvex::UI::UITextView> title;
  std::shared_ptr<ShopProbabilityView> view;
  std::vector<std::shared_ptr<ShopProbabilityPercentageView>> lines;
};

TEST_F(ShopProbabilityViewTest, TheRequestedPacksRatingBandsFillTheLinesAndHideTheRest) {
  struct Case {
    const char* name;
    Odds ratings;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"cut to the top rating",
       Steps({{55, 100}, {69, 80}, {75, 45}, {76, 40}, {85, 12.5}, {86, 10}, {91, 6.5}, {93, 0}}),
       {"68+ 100%", "69-74+ 80%", "75-84+ 45%", "85-90+ 12%", "91-92+ 6%"}},
      {"a second band below 1 stops", Steps({{55, 100}, {91, 0.8}, {94, 0.3}, {96, 0.1}}), {"90+ 100%", "91-93+ < 1%"}},
      {"bands at their successor's percentage are left out", Steps({{55, 100}, {76, 20}, {94, 1.5}}),
       {"75+ 100%", "91-93+ 20%", "96-99+ 2%"}},
      {"no rating at 100", Steps({{55, 80}}), {}},
      {"nothing above 0", Odds{}, {}},
  };
  // One view serves all the cases in turn. Going from five lines to two, three and then none shows
  // that lines filled by an earlier pack are hidden again, while the title is set even for a pack
  // without bands.
  for (const auto& c : cases) {
    Ask(Pack(c.ratings, {}));
    EXPECT_EQ(Shown(view->_probabilityViews), c.lines) << c.name;
    EXPECT_EQ(title->text(), "Elite Pack") << c.name;
  }
}

// In the first two cases rarity 1 has the highest odds and still gets no line, so the lines are
// not simply the most likely rarities. The lines follow the order of the rarity numbers.
TEST_F(ShopProbabilityViewTest, RarityLinesSkipNormalCardsNoChanceAndUndefinedRaritiesUpToTheLines) {
  const auto ratings = Steps({{55, 100}, {80, 10}});
  struct Case {
    Odds rarityOdds;
    std::vector<std::string> lines;
  };
  // Rarity 2 is TeamOfTheWeek ("Silver"), 4 Thanksgiving ("Gold"), 5 Christmas ("Red"); 3 has no
  // definition here. Two lines: a third rarity is dropped.
  for (const Case& c : {Case{{{1, 70}, {2, 25}, {3, 0}, {4, 5}}, {"Silver 25%", "Gold 5%"}},
                        Case{{{1, 70}, {3, 20}, {4, 10}}, {"Gold 10%"}},
                        Case{{{2, 50}, {4, 30}, {5, 20}}, {"Silver 50%", "Gold 30%"}}}) {
    Ask(Pack(ratings, c.rarityOdds));
    EXPECT_EQ(Shown(view->_rarityProbabilityViews), c.lines) << c.rarityOdds.size();
  }
}

TEST_F(ShopProbabilityViewTest, APackOrOddsThatAreNoneChangeNothing) {
  Ask(Pack(Steps({{55, 100}, {80, 10}}), {{2, 25}}));
  const auto ratings = Shown(view->_probabilityViews);
  const auto rarityLines = Shown(view->_rarityProbabilityViews);
  // Without visible lines at the start, the comparisons below would match empty lists and prove
  // nothing.
  ASSERT_FALSE(ratings.empty());
  Ask(nullptr);
  // A pack made with no odds added and no definition set, unlike those from Pack.
  auto bare = std::make_shared<Orvex::Content::PackViewModel>();
  Ask(bare);
  EXPECT_EQ(Shown(view->_probabilityViews), ratings);
  EXPECT_EQ(Shown(view->_rarityProbabilityViews), rarityLines);
  EXPECT_EQ(title->text(), "Elite Pack");
}

}  // namespace
}  // namespace VNT::Shop
