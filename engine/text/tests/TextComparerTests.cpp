/*
 * Checks TextComparer both as an ordering for std::sort and through Compare and Equals, with the
 * options that loosen or replace the culture's rules. The results depend on the culture passed in,
 * so the same words sort differently in two languages.
 */
#include "engine/text/TextComparer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(TextComparerTest, SortsByTheCulturesCollation) {
  std::vector<std::string> names = {"Zebra", "\u00C4pfel", "Birnen", "apfel"};
  std::sort(names.begin(), names.end(), TextComparer(Culture("de-DE")));
  EXPECT_EQ(names, (std::vector<std::string>{"apfel", "\u00C4pfel", "Birnen", "Zebra"}));
  std::sort(names.begin(), names.end(), TextComparer(Culture("sv-SE")));
  EXPECT_EQ(names, (std::vector<std::string>{"apfel", "Birnen", "Zebra", "\u00C4pfel"}));
}

TEST(TextComparerTest, OptionsIgnoreCaseAccentsOrCulture) {
  const Culture english("en-US");
  EXPECT_NE(TextComparer(english).Compare("a", "A"), 0);
  EXPECT_TRUE(TextComparer(english, CompareOptions::IgnoreCase).Equals("Game", "gAME"));
  EXPECT_FALSE(TextComparer(english, CompareOptions::IgnoreCase).Equals("caf\u00E9", "cafe"));
  EXPECT_TRUE(TextComparer(english, CompareOptions::IgnoreNonSpace).Equals("caf\u00E9", "cafe"));
  // Ignoring accents leaves case significant; the two options must be combined to ignore both.
  EXPECT_FALSE(TextComparer(english, CompareOptions::IgnoreNonSpace).Equals("Cafe", "cafe"));
  EXPECT_TRUE(TextComparer(english, CompareOptions::IgnoreCase | CompareOptions::IgnoreNonSpace).Equals("CAF\u00C9", "cafe"));
  // Ordinal compares code values, where Z (0x5A) comes before a (0x61); the culture's order on the
  // next line is the reverse.
  EXPECT_LT(TextComparer(english, CompareOptions::Ordinal).Compare("Z", "a"), 0);
  EXPECT_GT(TextComparer(english).Compare("Z", "a"), 0);
  const TextComparer copy = TextComparer(english, CompareOptions::IgnoreCase);
  EXPECT_TRUE(copy.Equals("X", "x"));
}

}  // namespace
}  // namespace Engine
