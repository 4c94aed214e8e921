#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/foundation/EnumNames.h"

using namespace Orvex::Core;

namespace Orvex::Core::EnumFixtures {

enum class Color { Red = 1, Green = 2, Blue = 3, Cold = -3 };

struct Match {
  enum class MatchMode { League = 1, QuickGame = 2 };
};

enum class Tiny : std::uint8_t { Zero = 0, Top = 255 };

// Values beyond the default range, made known by widening it.
enum class Wide { Small = 5, Large = 1000 };
enum class Unwidened { Small = 5, Large = 1000 };

enum Plain : int { PlainA = 0, PlainB = 7 };

}  // namespace Orvex::Core::EnumFixtures

template <>
struct Orvex::Core::EnumNameRange<Orvex::Core::EnumFixtures::Wide> {
  static constexpr std::int64_t min = 0;
  static constexpr std::int64_t max = 1024;
};

using namespace Orvex::Core::EnumFixtures;

// Usable in constant expressions, so validation keys and tables can be built at compile time.
static_assert(EnumMemberName(Color::Green) == "Green");
static_assert(EnumTypeShortName<Match::MatchMode>() == "MatchMode");

TEST(EnumNames, MembersAreListedInValueOrderWithTheirNames) {
  const auto& members = EnumMembers<Color>();
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[0].value, Color::Cold);
  EXPECT_EQ(members[0].name, "Cold");
  EXPECT_EQ(members[3].value, Color::Blue);
  EXPECT_EQ(members[3].name, "Blue");
}

TEST(EnumNames, NameOfAMemberOrTheNumberOfANonMember) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  const Case cases[] = {
      {EnumName(Color::Red), "Red"},
      {EnumName(Color::Cold), "Cold"},
      {EnumName(static_cast<Color>(9)), "9"},
      {EnumName(static_cast<Color>(-20)), "-20"},
      {EnumName(Match::MatchMode::QuickGame), "QuickGame"},
      {EnumName(Tiny::Top), "Top"},
      {EnumName(static_cast<Tiny>(7)), "7"},
      {EnumName(PlainB), "PlainB"},
      {EnumName(Wide::Large), "Large"},
      {EnumName(Unwidened::Large), "1000"},  // outside the default range: unknown
      {EnumName(Unwidened::Small), "Small"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumNames, IsDefinedOnlyForMemberNumbers) {
  EXPECT_TRUE(IsDefined<Color>(1));
  EXPECT_TRUE(IsDefined<Color>(-3));
  EXPECT_FALSE(IsDefined<Color>(0));
  EXPECT_FALSE(IsDefined<Color>(4));
  EXPECT_TRUE(IsDefined<Tiny>(255));
  EXPECT_FALSE(IsDefined<Tiny>(-1));
  EXPECT_TRUE(IsDefined<Wide>(1000));
  EXPECT_FALSE(IsDefined<Unwidened>(1000));
}

TEST(EnumNames, TryParseNameMatchesWholeNamesWithOrWithoutCase) {
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<Color> expected;
  };
  const Case cases[] = {
      {"Green", false, Color::Green}, {"green", false, std::nullopt}, {"gREEN", true, Color::Green},
      {"Gree", true, std::nullopt},   {"Greens", true, std::nullopt}, {"2", true, std::nullopt},
      {"", true, std::nullopt},       {" Green", true, std::nullopt}, {"cold", true, Color::Cold},
  };
  for (const auto& c : cases) EXPECT_EQ(TryParseName<Color>(c.text, c.ignoreCase), c.expected) << c.text;
}

TEST(EnumNames, TypeShortNameDropsNamespacesAndEnclosingClasses) {
  EXPECT_EQ(EnumTypeShortName<Color>(), "Color");
  EXPECT_EQ(EnumTypeShortName<Match::MatchMode>(), "MatchMode");
  EXPECT_EQ(EnumTypeShortName<Plain>(), "Plain");
  enum class Local { One = 1 };
  EXPECT_EQ(EnumTypeShortName<Local>(), "Local");
  EXPECT_EQ(EnumName(Local::One), "One");
}
