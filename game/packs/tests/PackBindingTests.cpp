/*
 * Binds each pack view model to one shared text view and canvas group, then reads back what those
 * components show. The fixture rebuilds the localization state for every test with a small English
 * table, so the expected strings follow from patterns defined right here. Since components are
 * reused from case to case, a test puts them in a known state before a binding that may leave them
 * alone. The last test goes through a wrapper component instead of calling the binding directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/packs/presentation/bindings/PackBindings.h"

namespace VNT::Packs {
namespace {

namespace Content = Orvex::Content;
using Probabilities = std::map<std::int64_t, double>;
using Contents = std::map<std::int64_t, std::int32_t>;

struct Odds {
  std::int64_t property;
  Probabilities probabilities;
  Contents contents;
};

// Both maps of an entry are always allocated, even when empty, so a case with {} exercises an
// empty map and not a null pointer. An empty odds list leaves the pack's own list empty.
Content::PackViewModelPtr PackWith(const std::vector<Odds>& odds) {
  auto pack = std::make_shared<Content::PackViewModel>();
  pack->id = 80;
  for (const auto& entry : odds)
    pack->odds.push_back({.propertyId = entry.property,
                          .probabilities = std::make_shared<const Probabilities>(entry.probabilities),
                          .contents = std::make_shared<const Contents>(entry.contents)});
  pack->definition = std::make_shared<Content::PackDefinition>();
  pack->definition->localizedName = {"Packs", "GoldPack"};
  return pack;
}

class PackBindingTest : public ::testing::Test {
 protected:
  // Localization settings are static and outlive a test, so they are reset here as well as in the
  // destructor. The table is added before the locale is selected, and the components come last.
  PackBindingTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Packs", "en");
    table->AddEntry("Multiplier", "x{0}");
    table->AddEntry("Guarantee", "{0}+ guaranteed");
    table->AddEntry("GoldPack", "Gold Pack");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    object = Engine::GameObject::Create("Pack");
    Engine::RectTransform::GetOrAdd(*object);
    text = object->AddComponent<Orvex::UI::UITextView>();
    group = object->AddComponent<Engine::CanvasGroup>();
  }
  ~PackBindingTest() override {
    Engine::DestroyImmediate(object.get());
    Engine::LocalizationSettings::Reset();
  }
  // All three properties must agree, so false means that at least one of them is off, not that all
  // are.
  bool Enabled() const { return group->alpha() == 1.0f && group->interactable() && group->blocksRaycasts(); }

  // Declared first so that it is built before the game object and destroyed after it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Engine::CanvasGroup> group;
};

TEST_F(PackBindingTest, ThePacksOddsGiveItsGuaranteeItsPlayersAndItsUnsellableMark) {
  struct Case {
    const char* name;
    std::vector<Odds> odds;
    std::int32_t fallback;
    std::string guarantee;
    std::string players;  // "unchanged": the text as it was
    bool unsellable;
  };
  // In the first row 66 counts as certain because 99.99995 is only 0.00005 short of 100, and it
  // beats 60 as the higher rating, while 72 at 35 is ignored. A certain rating of 0 gives the
  // fallback. For players, a positive count under 10 replaces the one under 3: {3: 4, 10: 1} reads
  // "1", but {3: 4, 10: 0} reads "4".
  const Case cases[] = {
      {"certain within a millionth", {{4, {{60, 100}, {66, 99.99995}, {72, 35}}, {}}}, 65, "66+ guaranteed", "unchanged", false},
      {"nothing certain", {{4, {{80, 99.5}}, {}}}, 70, "70+ guaranteed", "unchanged", false},
      {"a certain 0", {{4, {{0, 100}}, {}}}, 65, "65+ guaranteed", "unchanged", false},
      {"players only", {{2, {}, {{3, 4}}}}, 65, "65+ guaranteed", "4", false},
      {"non-sellable players", {{2, {}, {{3, 4}, {10, 1}}}}, 65, "65+ guaranteed", "1", false},
      {"no non-sellable player", {{2, {}, {{3, 4}, {10, 0}}}}, 65, "65+ guaranteed", "4", false},
      {"no player count", {{2, {}, {{15, 1}}}}, 65, "65+ guaranteed", "unchanged", false},
      {"unsellable players", {{30, {}, {{1, 2}}}}, 65, "65+ guaranteed", "unchanged", true},
      {"no unsellable player", {{30, {}, {{1, 0}}}}, 65, "65+ guaranteed", "unchanged", false},
      {"no odds at all", {}, 65, "65+ guaranteed", "unchanged", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pack = PackWith(c.odds);
    PackMinimumRatingGuaranteeTextBinding guarantee;
    guarantee._minRatingGuaranteeLocalizedString = {"Packs", "Guarantee"};
    guarantee._fallbackRating = c.fallback;
    guarantee.Bind(text, pack);
    EXPECT_EQ(text->text(), c.guarantee);

    // Overwrites the guarantee text, so a binding that writes nothing can be told from one that
    // writes a value.
    text->SetText("unchanged");
    PackPlayersAmountTitleTextBinding().Bind(text, pack);
    EXPECT_EQ(text->text(), c.players);

    // Starting from disabled means an expected true can only come from the binding, not from the
    // previous case.
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
    PackUnsellablePlayersCanvasGroupBinding().Bind(group, pack);
    EXPECT_EQ(Enabled(), c.unsellable);
  }
  EXPECT_EQ(PackMinimumRatingGuaranteeTextBinding()._fallbackRating, 65) << "unless set";
}

TEST_F(PackBindingTest, AmountsReadAsThePatternSaysAndTheGroupShowsAboveOne) {
  auto pack = PackWith({});
  struct Case {
    std::int64_t amount;
    std::string nameAndAmount, multiplied, plain;
    bool group;
  };
  // Amounts 1 and 2 sit on either side of the group's threshold. For 2, the pattern "x{0}" gives
  // "x2", the name binding adds a space and the localized "Gold Pack", and the plain binding skips
  // the pattern.
  for (const Case& c : {Case{1, "x1 Gold Pack", "x1", "1", false}, Case{2, "x2 Gold Pack", "x2", "2", true},
                        Case{3, "x3 Gold Pack", "x3", "3", true}}) {
    SCOPED_TRACE(c.amount);
    PackNameAndAmountTextBinding nameAndAmount;
    nameAndAmount._multiplicativeIdentifierLocalizedString = {"Packs", "Multiplier"};
    nameAndAmount.Bind(text, c.amount, pack);
    EXPECT_EQ(text->text(), c.nameAndAmount);
    PackAmountMultiplicativeTextBinding multiplied;
    multiplied._multiplicativeIdentifierLocalizedString = {"Packs", "Multiplier"};
    multiplied.Bind(text, c.amount, pack);
    EXPECT_EQ(text->text(), c.multiplied);
    PackAmountTextBinding().Bind(text, c.amount, pack);
    EXPECT_EQ(text->text(), c.plain);
    PackAmountCanvasGroupBinding().Bind(group, c.amount, pack);
    EXPECT_EQ(Enabled(), c.group);
  }

  auto stack = std::make_shared<Progression::TierPointStackViewModel>();
  // A negative size shows that the sign is kept and the number is neither clamped nor put through
  // a pattern.
  stack->stackSize = -250;
  TierPointStackAmountTextBinding().Bind(text, stack);
  EXPECT_EQ(text->text(), "-250");
}

TEST_F(PackBindingTest, APackCanvasGroupWrapperHandsThePackToItsBinding) {
  auto wrapper = object->AddComponent<PackCanvasGroupBindingWrapper>();
  wrapper->component = group;
  wrapper->binding = std::make_shared<PackUnsellablePlayersCanvasGroupBinding>();
  wrapper->Bind(PackWith({{30, {}, {{1, 1}}}}));
  EXPECT_TRUE(Enabled());
  // Binding a second pack to the same wrapper must switch the group off again, so the state left
  // by the first pack cannot linger.
  wrapper->Bind(PackWith({}));
  EXPECT_FALSE(Enabled());
}

}  // namespace
}  // namespace VNT::Packs
