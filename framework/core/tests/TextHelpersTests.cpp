/*
 * Checks text helpers on exact results and on hostile bytes: number lists, case mapping, diacritic
 * removal, name building, query parsing and cultures. Many tests loop over a local table of inputs
 * and expected outputs, streaming the input so a failure names its row. The current culture is
 * state shared by the process; a test that needs another one installs it through a scoped object,
 * and the rest count on en-US being back once that scope ends. A closing run feeds seeded random
 * bytes to the helpers and checks properties instead of fixed texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"
#include "framework/core/text/CultureInfo.h"
#include "framework/core/text/StringExtensions.h"
#include "framework/core/text/UriExtensions.h"
#include "framework/core/foundation/Value.h"

using namespace Orvex::Core;
using namespace Orvex::Core::Extensions::StringExtensions;
using namespace Orvex::Core::Extensions::UriExtensions;

namespace {

// ICU's U8_NEXT moves i past one sequence per turn and sets c negative when that sequence is
// ill-formed, so the loop always advances. Empty text counts as well formed.
bool IsWellFormedUtf8(const std::string& text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  // U8_NEXT is used with int32_t offsets, hence the narrowing; the texts built here stay far below
  // that limit.
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Flattens a dictionary in iteration order, so comparing the result with expected pairs checks the
// order as well as the content.
std::vector<std::pair<std::string, std::string>> Entries(const Dictionary& dictionary) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : dictionary) {
    // A value of another kind is reported with its key, but EXPECT does not stop the loop, so the
    // remaining entries are still collected.
    EXPECT_EQ(value.Kind(), ValueKind::String) << key;
    entries.emplace_back(key, value.ToString());
  }
  return entries;
}

// Gives the same list type as the overload above, so a test can compare either dictionary type
// with one table of pairs.
std::vector<std::pair<std::string, std::string>> Entries(const StringDictionary& dictionary) {
  return {dictionary.begin(), dictionary.end()};
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// ---- StringToLongList ----

TEST(TextStringToLongList, ReadsEveryPieceInOrder) {
  // The rows cover blanks and tabs around a number, an explicit plus, both ends of the 64-bit
  // range, leading zeros and a negative zero.
  const struct {
    std::string text;
    std::vector<int64_t> expected;
  } cases[] = {
      {"1,2,3", {1, 2, 3}},
      {"42", {42}},
      {" 7 ,\t-8 ,+9", {7, -8, 9}},
      {"9223372036854775807,-9223372036854775808", {INT64_MAX, INT64_MIN}},
      {"007,-0", {7, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToLongList(c.text), c.expected) << c.text;
}

// Empty pieces count: "1,2," has a third piece with nothing in it and fails, as does the empty
// text. Blanks are allowed only around a number, so "1 2" and "- 1" fail. The last input is a
// full-width digit, which is not accepted as a digit.
TEST(TextStringToLongList, EmptyOrNonNumericPieceIsAFormatError) {
  for (const std::string text : {"", ",", "1,,2", "1,2,", ",1", "a", "1.5", "1 2", "- 1", "0x10", "1e3", "\xff", "１"}) {
    EXPECT_THROW(StringToLongList(text), Engine::FormatException) << text;
  }
}

// The first two inputs lie exactly one past INT64_MAX and INT64_MIN, the limits that the reading
// test accepts.
TEST(TextStringToLongList, NumberBeyondSixtyFourBitsIsAnOverflow) {
  for (const std::string text : {"9223372036854775808", "-9223372036854775809", "1,99999999999999999999"}) {
    EXPECT_THROW(StringToLongList(text), Engine::OverflowException) << text;
  }
  // A malformed piece before an overflowing one fails first: nothing is skipped.
  EXPECT_THROW(StringToLongList("x,99999999999999999999"), Engine::FormatException);
}

TEST(TextStringToLongList, AcceptsTheCurrentCulturesMinusSign) {
  const std::string minus = "\u2212";  // Swedish writes U+2212
  // The Swedish culture is not installed yet, so the same sign is refused here; the order of these
  // lines is part of the test.
  EXPECT_THROW(StringToLongList(minus + "5"), Engine::FormatException);
  ScopedCurrentCulture swedish(CultureInfo("sv-SE"));
  // ASSERT ends the test if the culture data holds another sign, because the expectation below
  // would then fail for a reason unrelated to parsing.
  ASSERT_EQ(CultureInfo::CurrentCulture().NegativeSign(), minus);
  // The ASCII hyphen keeps working beside the culture's own sign, even within one list.
  EXPECT_EQ(StringToLongList(" " + minus + "5,-6"), (std::vector<int64_t>{-5, -6}));
}

// ---- CapitalizeFirstLetter ----

TEST(TextCapitalizeFirstLetter, UpperCasesOnlyTheFirstCharacter) {
  // Literals such as "\xff" "abc" are split because a hex escape takes in every hex digit after
  // it; joined, a, b and c would become part of the escape.
  const struct {
    std::string input, expected;
  } cases[] = {
      {"", ""},
      {"abc", "Abc"},
      {"aBC def", "ABC def"},
      {"Abc", "Abc"},
      {"1abc", "1abc"},
      {"élan", "Élan"},
      {"ß", "ß"},            // simple mapping: no "SS"
      {"ǆemal", "Ǆemal"},    // upper case, not title case
      {"ıspanak", "ıspanak"},  // dotless i keeps its form outside Turkish
      {"istanbul", "Istanbul"},
      {"\xff" "abc", "\xff" "abc"},  // no well-formed first character: unchanged
      {"a\xff\xfe", "A\xff\xfe"},    // the rest is never touched
  };
  for (const auto& c : cases) EXPECT_EQ(CapitalizeFirstLetter(c.input), c.expected) << c.input;
}

// Under Turkish rules i and ı are separate letters: i pairs with İ and ı pairs with I. Both
// results differ from the en-US rows for the same words.
TEST(TextCapitalizeFirstLetter, FollowsTheCurrentCulture) {
  ScopedCurrentCulture turkish(CultureInfo("tr-TR"));
  EXPECT_EQ(CapitalizeFirstLetter("istanbul"), "İstanbul");
  EXPECT_EQ(CapitalizeFirstLetter("ıspanak"), "Ispanak");
}

// ---- ToUpper ----

TEST(TextToUpper, UpperCasesEveryCharacterUnderTheCurrentCulture) {
  const struct {
    std::string input, expected;
  } cases[] = {
      {"", ""},
      {"Zürich Zebras", "ZÜRICH ZEBRAS"},
      {"élan 3", "ÉLAN 3"},
      {"straße", "STRAßE"},  // simple mapping: no "SS"
      {"ıi", "ıI"},          // dotless i keeps its form outside Turkish
      {"a\xff" "b", "A\xff" "B"},  // ill-formed bytes stay, the rest is mapped
  };
  for (const auto& c : cases) EXPECT_EQ(ToUpper(c.input), c.expected) << c.input;
  // Installed after the loop, so that the table above runs under the default culture and only the
  // last check sees Turkish casing.
  ScopedCurrentCulture turkish(CultureInfo("tr-TR"));
  EXPECT_EQ(ToUpper("istanbul ı"), "İSTANBUL I");
}

// ---- RemoveDiacritics ----

TEST(TextRemoveDiacritics, DropsNonSpacingMarksAfterDecomposition) {
  // Each text is split by canonical decomposition, then its non-spacing marks are dropped and the
  // rest is left decomposed. "Zoë" becomes Z, o, e, U+0308 and so "Zoe"; ø and Ł have no such
  // decomposition and stay as they are.
  const struct {
    std::string input, expected;
  } cases[] = {
      {"", ""},
      {"plain ASCII 123", "plain ASCII 123"},
      {"Éléonore", "Eleonore"},
      {"Zoë", "Zoe"},
      {"Ångström", "Angstrom"},
      {"Tiếng Việt", "Tieng Viet"},
      {"ά", "α"},
      {"e\u0301", "e"},         // already decomposed
      {"Łódź ß ø", "Łodz ß ø"},  // no canonical decomposition: unchanged
      {"ﬁ ²", "ﬁ ²"},           // compatibility forms stay: canonical decomposition only
      {"İ", "I"},
      {"\u1112\u1161\u11AB", "\u1112\u1161\u11AB"},
      {"한", "\u1112\u1161\u11AB"},  // decomposed, not recomposed
      {"\U0001F44D\uFE0F", "\U0001F44D"},  // the variation selector is a non-spacing mark
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveDiacritics(c.input), c.expected) << c.input;
}

TEST(TextRemoveDiacritics, IllFormedUtf8ReadsAsReplacementCharacters) {
  const std::string fffd = "\uFFFD";
  // In the last row C3 lacks its trail byte and reads as U+FFFD, CC 81 is the mark U+0301 and is
  // dropped, and A9 stands alone and reads as a second U+FFFD. Dropping the mark from the raw
  // bytes first would leave C3 A9, which is "é".
  const struct {
    std::string input, expected;
  } cases[] = {
      {"caf\xC3", "caf" + fffd},
      {"\xff\xfe" "é", fffd + fffd + "e"},
      {"\xE2\x82" "x", fffd + "x"},  // a truncated sequence is one maximal subpart
      {"\xED\xA0\x80", fffd + fffd + fffd},  // an encoded surrogate is no character
      // A removed mark never joins the bytes around it into a character: not "é".
      {"\xC3\xCC\x81\xA9", fffd + fffd},
  };
  for (const auto& c : cases) {
    const std::string result = RemoveDiacritics(c.input);
    EXPECT_EQ(result, c.expected);
    // Checked apart from the expected text, so output that is not UTF-8 is reported as such.
    EXPECT_TRUE(IsWellFormedUtf8(result));
  }
}

// U+0301 and U+0316 have different combining classes, so decomposition must reorder the
// alternating run of 40000 marks before they are removed. The sizes would expose a fixed buffer or
// a run cut at a block edge.
TEST(TextRemoveDiacritics, LongTextsAndLongMarkRunsComeOutWhole) {
  EXPECT_EQ(RemoveDiacritics(Repeat("é", 5000) + "!"), Repeat("e", 5000) + "!");
  // Thousands of stacked marks on one letter (and a lone run with no letter at all).
  EXPECT_EQ(RemoveDiacritics("a" + Repeat("\u0301\u0316", 20000) + "b"), "ab");
  EXPECT_EQ(RemoveDiacritics(Repeat("\u0308", 10000)), "");
  // A spacing combining mark (Mc) in a long run stays.
  EXPECT_EQ(RemoveDiacritics("\u0915" + Repeat("\u093E\u0301", 100)), "\u0915" + Repeat("\u093E", 100));
}

// The search text may lie anywhere in the source, and an empty one matches everything, even an
// empty source. Marks and case are ignored but letters are not expanded: "Straße" does not contain
// "strasse", and ł does not match l.
TEST(TextMatchesIgnoringDiacritics, ComparesWithoutMarksAndCase) {
  const struct {
    std::string source, search;
    bool expected;
  } cases[] = {
      {"Zoë", "ZOE", true},      {"Zoë", "zoé", true},       {"Zoë", "oe", true},
      {"Zoë", "zoey", false},    {"Zoë", "", true},           {"", "", true},
      {"", "a", false},          {"Éléonore", "LÉON", true},  {"Crème Brûlée", "brulee", true},
      {"Łódź", "lodz", false},   {"Łódź", "łodz", true},      {"Straße", "strasse", false},
      {"ab\xff", "B\xff", true},  // ill-formed bytes on both sides read alike
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesIgnoringDiacritics(c.source, c.search), c.expected) << c.source << " / " << c.search;
  }
}

// ---- Asset and variable names ----

TEST(TextNameFormatting, BuildsNamesFromWords) {
  // Anything that is neither letter nor digit ends a word, and each later word starts in upper
  // case: "snake_case-name.v2" gives snake, case, name, v2 and so "SnakeCaseNameV2". Only the
  // first letter is lowered for a variable, hence "aBCValue". A leading digit gets an underscore,
  // and the private form adds its own, which makes "__3dModel". Text without a word gives a single
  // "_" in all four forms.
  const struct {
    std::string input;
    std::string asset;            // ToAssetName
    std::string variable;         // ToVariableName(input)
    std::string privateVariable;  // ToVariableName(input, false)
    std::string pascalVariable;   // ToVariableName(input, true, false)
  } cases[] = {
      {"my value", "MyValue", "myValue", "_myValue", "MyValue"},
      {"playerCard", "PlayerCard", "playerCard", "_playerCard", "PlayerCard"},
      {"3d model", "_3dModel", "_3dModel", "__3dModel", "_3dModel"},
      {"ABCValue", "ABCValue", "aBCValue", "_aBCValue", "ABCValue"},
      {"", "_", "_", "_", "_"},
      {"  !!! -- ", "_", "_", "_", "_"},
      {"  hello   world  ", "HelloWorld", "helloWorld", "_helloWorld", "HelloWorld"},
      {"snake_case-name.v2", "SnakeCaseNameV2", "snakeCaseNameV2", "_snakeCaseNameV2", "SnakeCaseNameV2"},
      {"a1B2c", "A1B2c", "a1B2c", "_a1B2c", "A1B2c"},
      {"iPhone XR", "IPhoneXR", "iPhoneXR", "_iPhoneXR", "IPhoneXR"},
      {"über cool", "ÜberCool", "überCool", "_überCool", "ÜberCool"},
      {"Éclair au café", "ÉclairAuCafé", "éclairAuCafé", "_éclairAuCafé", "ÉclairAuCafé"},
      {"\u0663d", "_\u0663d", "_\u0663d", "__\u0663d", "_\u0663d"},  // an Arabic-Indic digit is a digit
      {"e\u0301tude", "ETude", "eTude", "_eTude", "ETude"},         // a mark only separates words
      {"ab\xff" "cd", "AbCd", "abCd", "_abCd", "AbCd"},              // so do ill-formed bytes
      {"日本 語", "日本語", "日本語", "_日本語", "日本語"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToAssetName(c.input), c.asset) << c.input;
    EXPECT_EQ(ToVariableName(c.input), c.variable) << c.input;
    EXPECT_EQ(ToVariableName(c.input, false), c.privateVariable) << c.input;
    EXPECT_EQ(ToVariableName(c.input, true, false), c.pascalVariable) << c.input;
  }
}

// Names must not depend on the user's language, so Turkish is installed here to show that it has
// no effect, unlike in CapitalizeFirstLetter and ToUpper.
TEST(TextNameFormatting, CaseMappingIsInvariantWhateverTheCulture) {
  ScopedCurrentCulture turkish(CultureInfo("tr-TR"));
  // Invariant rules: i upper-cases to I, and dotless ı keeps its form.
  EXPECT_EQ(ToAssetName("istanbul ısparta"), "Istanbulısparta");
  EXPECT_EQ(ToVariableName("Istanbul"), "istanbul");
}

// ---- Query parameters ----

TEST(TextUriExtensions, DecodeQueryParametersKeepsTheFirstValueOfEachKey) {
  // Pairs end at "&" or ";" and the fragment is cut off first. The expected values fit a split at
  // "=" that drops empty pieces and joins the rest again: "a=b==c" gives a, b, c and so the value
  // "b=c", while "=x" leaves only x, which becomes a key with an empty value. Keys differ by case.
  const struct {
    std::string uri;
    Pairs expected;
  } cases[] = {
      {"?a=1&b=x=y;a=2&c", {{"a", "1"}, {"b", "x=y"}, {"c", ""}}},
      {"vnt://open/shop?a==b", {{"a", "b"}}},
      {"vnt://open?a=b==c&d=", {{"a", "b=c"}, {"d", ""}}},
      {"vnt://open?=&a=1&==", {{"a", "1"}}},  // a piece of only "=" has no key
      {"vnt://open?=x", {{"x", ""}}},
      {"vnt://open?A=1&a=2", {{"A", "1"}, {"a", "2"}}},
      {"vnt://open??&&;;x=1", {{"x", "1"}}},
      {"vnt://open?q=%20a+b&r=%3D#frag?z=1", {{"q", "%20a+b"}, {"r", "%3D"}}},  // nothing unescaped
      {"vnt://open#frag?z=1", {}},
      {"vnt://open", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Entries(DecodeQueryParameters(c.uri)), c.expected) << c.uri;
}

// Here a repeated key is an error, where DecodeQueryParameters keeps the first value. Empty pieces
// are skipped, a piece without a separator gets an empty value, and escapes such as %41 stay as
// written.
TEST(TextUriExtensions, GetDictionaryFromQueryReadsKeyValuePairs) {
  EXPECT_EQ(Entries(GetDictionaryFromQuery("vnt://open?a=1&&b=x=y&c#top")),
            (Pairs{{"a", "1"}, {"b", "x=y"}, {"c", ""}}));
  EXPECT_EQ(Entries(GetDictionaryFromQuery("https://host/p??a=%41")), (Pairs{{"a", "%41"}}));
  // The last two arguments replace the separator between pairs and the one between key and value.
  EXPECT_EQ(Entries(GetDictionaryFromQuery("vnt://open?a:1;b:2", ';', ':')), (Pairs{{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(Entries(GetDictionaryFromQuery("vnt://open")), Pairs{});
  EXPECT_THROW(GetDictionaryFromQuery("vnt://open?a=1&a=2"), Engine::ArgumentException);
}

// ---- Cultures ----

TEST(TextCultureInfo, NamesAndTheCurrentCulture) {
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
  // The name is brought to its usual casing, so names that differ only in case compare equal
  // through Name().
  EXPECT_EQ(CultureInfo("EN-us").Name(), "en-US");
  EXPECT_TRUE(CultureInfo::InvariantCulture().IsInvariant());
  EXPECT_TRUE(CultureInfo("").IsInvariant());
  EXPECT_FALSE(CultureInfo("fr-FR").IsInvariant());
  // The script subtag in the middle must not hide the language, which is what decides the casing
  // rules.
  EXPECT_TRUE(CultureInfo("az-Latn-AZ").UsesTurkicCasing());
  EXPECT_FALSE(CultureInfo("en-US").UsesTurkicCasing());
  {
    ScopedCurrentCulture french(CultureInfo("fr-FR"));
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "fr-FR");
  }
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
}

// The framework's culture is the engine's: scoping either one is seen by both, so a formatter of one
// layer never runs under another culture than the other's.
TEST(TextCultureInfo, OneCurrentCultureWithTheEngine) {
  {
    ScopedCurrentCulture french(CultureInfo("fr-FR"));
    EXPECT_EQ(Engine::Culture::Current().Name(), "fr-FR");
    // Declared second and so destroyed first: German gives way to French, and then French to the
    // default. The checks after the block would fail if either scope restored the wrong culture.
    Engine::ScopedCulture german(Engine::Culture("de-DE"));
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
  }
  EXPECT_EQ(Engine::Culture::Current().Name(), "en-US");
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
}

TEST(TextCultureInfo, IllFormedNameIsAnArgumentError) {
  // The explicit length 5 keeps the NUL inside the name; without it the string would end at "en".
  // The last name is well formed in its letters but far too long.
  const std::string names[] = {"en_US", "a", "123", "-", "en--US", std::string("en\0US", 5), std::string(300, 'a')};
  for (const std::string& name : names) {
    // EXPECT_THROW cannot look into the exception, so the catch block checks which parameter it
    // names. An exception of another type escapes and fails the test.
    try {
      CultureInfo culture(name);
      ADD_FAILURE() << name;
    } catch (const Engine::ArgumentException& failure) {
      EXPECT_EQ(failure.ParamName(), "name");
    }
  }
}

// ---- Robustness: arbitrary bytes never crash, hang or leave the text ----

TEST(TextHelpersRobustness, ArbitraryBytes) {
  // The fixed seed gives the same sequence for std::mt19937 on every platform, so a failing round
  // can be repeated.
  std::mt19937 random(12345);
  // Bytes weighted towards the interesting ones: ASCII letters, separators, lead and trail bytes.
  const std::string alphabet = std::string("aZ09 _-=&;?#,") + "\xC3\xA9\xCC\x81\xE2\x82\xAC\xF0\x9F\x91\x8D\xff\x80\xED\xA0";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      // One byte in four is drawn from all 256 values, NUL included; the others come from the
      // alphabet. Multi-byte characters are picked byte by byte, so they mostly arrive broken.
      text += random() % 4 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    const std::string stripped = RemoveDiacritics(text);
    EXPECT_TRUE(IsWellFormedUtf8(stripped));
    EXPECT_TRUE(IsWellFormedUtf8(ToAssetName(text)));
    EXPECT_TRUE(IsWellFormedUtf8(ToVariableName(text, false, false)));
    // Both sides go through the same folding, so a text must match itself however damaged it is.
    EXPECT_TRUE(MatchesIgnoringDiacritics(text, text));
    (void)CapitalizeFirstLetter(text);
    (void)ToUpper(text);
    (void)DecodeQueryParameters(text);
    // A repeated key is a legitimate refusal for random input. Any other exception type leaves the
    // loop and fails the test.
    try {
      (void)GetDictionaryFromQuery(text);
    } catch (const Engine::ArgumentException&) {
    }
    // Most random texts are no number list, so these two exceptions count as normal results; the
    // empty text is refused too.
    try {
      (void)StringToLongList(text);
    } catch (const Engine::FormatException&) {
    } catch (const Engine::OverflowException&) {
    }
  }
}
