/*
 * Checks the dynamic Value type, the insertion-ordered dictionary, and the helpers that read typed
 * values, enums, nested paths and flat texts from dictionaries. Most tests hold a table of inputs
 * with the expected result or kind of failure and run each row through the same call. Two ways of
 * reading are kept apart: a checked cast demands the stored type, while GetIntValue, GetLongValue
 * and GetEnumValue convert. Key handling is a second thread, from the lower-case retry in GetValue
 * to the comparer that ignores case. Failures are compared by exception type through FailureOf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/CaseInsensitiveDictionary.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/core/text/StringEqualityComparer.h"
#include "framework/core/foundation/Value.h"

using namespace Orvex::Core;
using namespace Orvex::Core::Extensions;
using Orvex::Core::Collections::CaseInsensitiveDictionary;
using Orvex::Core::Collections::EqualityComparers::StringEqualityComparer;
using Orvex::Core::Collections::EqualityComparers::ToLowerInvariant;

namespace Orvex::Core::DictionaryFixtures {

// The members start at 1, so 0 is not a member and can show what a default-constructed value looks
// like.
struct Match {
  enum class MatchMode { League = 1, QuickGame = 2, DuelMatch = 3 };
};
using MatchMode = Match::MatchMode;

// Three shares its number with DuelMatch, and Nine has no counterpart in MatchMode. The enum tests
// use the first for a match by number and the second for a fallback.
enum class Other { Three = 3, Nine = 9 };
// Has a 64-bit underlying type, so it pairs with int64 in checked casts where MatchMode pairs with
// int32.
enum class Wide64 : std::int64_t { Big = 5 };

// Supplies its own text form, unlike Plain below, whose text falls back to the full type name.
struct Reward {
  int amount = 0;
  std::string ToString() const { return "Reward " + std::to_string(amount); }
};
struct Plain {};

}  // namespace Orvex::Core::DictionaryFixtures

using namespace Orvex::Core::DictionaryFixtures;

namespace {

std::shared_ptr<Dictionary> Nested(std::initializer_list<Dictionary::Entry> entries) {
  return std::make_shared<Dictionary>(entries);
}

// Lists the entries as key=value in enumeration order, so one comparison covers keys, values and
// order.
std::vector<std::string> KeysOf(const OrderedDictionary<std::string>& dictionary) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : dictionary) keys.push_back(key + "=" + value);
  return keys;
}

enum class Fails { No, Format, Overflow, InvalidCast };

// Turns the exception from a read into an enum value, so that tables can state the expected
// failure. Exceptions of other types are not caught and fail the test.
template <class F>
Fails FailureOf(F&& read) {
  try {
    read();
    return Fails::No;
  } catch (const Engine::FormatException&) {
    return Fails::Format;
  } catch (const Engine::OverflowException&) {
    return Fails::Overflow;
  } catch (const Engine::InvalidCastException&) {
    return Fails::InvalidCast;
  }
}

}  // namespace

// ---- Value: text form and checked cast --------------------------------------------------------

TEST(DictionaryValue, TextFormIsThePlatformsForEveryKind) {
  struct Case {
    Value value;
    std::string expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Doubles use the shortest digits that still identify the number, so 0.1 + 0.2 shows its
  // trailing 4 and 0.1f stays "0.1". Small numbers switch to an exponent between 0.0001 and
  // 0.00001. An enum value without a member, such as 7, prints its number, and a null prints as
  // the empty text.
  const Case cases[] = {
      {Value(), ""},
      {true, "True"},
      {false, "False"},
      {-5, "-5"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {2.5, "2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {100.0, "100"},
      {-60.0, "-60"},
      {-0.0, "-0"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {123456789012345680000.0, "1.2345678901234568E+20"},
      {1e300, "1E+300"},
      {std::nan(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {0.1f, "0.1"},
      {16777216.0f, "16777216"},
      {1e10f, "1E+10"},
      {"text", "text"},
      {"", ""},
      {MatchMode::QuickGame, "QuickGame"},
      {static_cast<MatchMode>(7), "7"},
      {std::make_shared<Dictionary>(), "Orvex.Core.Dictionary"},
      {std::make_shared<List>(), "Orvex.Core.List"},
      {std::make_shared<Reward>(Reward{3}), "Reward 3"},
      {std::make_shared<Plain>(), "Orvex.Core.DictionaryFixtures.Plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.expected);
}

TEST(DictionaryValue, CheckedCastAcceptsOnlyTheStoredTypeOrAnEnumAndItsUnderlyingInteger) {
  // An enum and its underlying integer convert in both directions without a check for a member: 7
  // becomes a MatchMode although no member has that number.
  EXPECT_EQ(Value(int64_t{5}).As<int64_t>(), 5);
  EXPECT_EQ(Value(7).As<MatchMode>(), static_cast<MatchMode>(7));
  EXPECT_EQ(Value(MatchMode::DuelMatch).As<int32_t>(), 3);
  EXPECT_EQ(Value(int64_t{5}).As<Wide64>(), Wide64::Big);
  EXPECT_EQ(Value(Wide64::Big).As<int64_t>(), 5);

  // The reads are stored as plain function pointers, which works because none of the lambdas
  // captures anything.
  struct Case {
    const char* what;
    Fails (*read)();
  };
  // Width matters as much as kind. Casting int64 to int32 fails even for 5, which would fit, and
  // so does the widening from int32 to int64. Two enums do not convert into each other even when
  // they share a number.
  const Case failing[] = {
      {"int64 as int32", [] { return FailureOf([] { Value(int64_t{5}).As<int32_t>(); }); }},
      {"int32 as int64", [] { return FailureOf([] { Value(5).As<int64_t>(); }); }},
      {"double as float", [] { return FailureOf([] { Value(2.5).As<float>(); }); }},
      {"int64 as 32-bit enum", [] { return FailureOf([] { Value(int64_t{2}).As<MatchMode>(); }); }},
      {"one enum as another", [] { return FailureOf([] { Value(Other::Three).As<MatchMode>(); }); }},
      {"64-bit enum as int32", [] { return FailureOf([] { Value(Wide64::Big).As<int32_t>(); }); }},
      {"text as bool", [] { return FailureOf([] { Value("true").As<bool>(); }); }},
      {"number as text", [] { return FailureOf([] { Value(1).As<std::string>(); }); }},
      {"list as dictionary", [] { return FailureOf([] { Value(std::make_shared<List>()).As<std::shared_ptr<Dictionary>>(); }); }},
      {"object as another", [] { return FailureOf([] { Value(std::make_shared<Reward>()).As<std::shared_ptr<Plain>>(); }); }},
      {"null as int32", [] { return FailureOf([] { Value().As<int32_t>(); }); }},
  };
  for (const auto& c : failing) EXPECT_EQ(c.read(), Fails::InvalidCast) << c.what;

  try {
    Value(int64_t{5}).As<int32_t>();
  } catch (const Engine::InvalidCastException& e) {
    // The message uses the names long and int, not the C++ names int64_t and int32_t.
    EXPECT_EQ(e.Message(), "Unable to cast object of type 'long' to type 'int'.");
  }
}

TEST(DictionaryValue, ValueOrFallsBackWithoutDictionaryKeyOrMatchingKind) {
  auto route = std::make_shared<Dictionary>();
  route->Set("slotIndex", Value(3));
  route->Set("wide", Value(int64_t{3}));
  route->Set("reward", Value(std::make_shared<Reward>()));
  // A stored value of the wrong type gives the fallback here, whereas GetValue throws an
  // InvalidCastException for the same mismatch.
  EXPECT_EQ(ValueOr<int32_t>(route, "slotIndex", -1), 3);
  EXPECT_EQ(ValueOr<int32_t>(route, "wide", -1), -1) << "an int64 is no int32";
  EXPECT_EQ(ValueOr<int32_t>(route, "missing", -1), -1);
  EXPECT_EQ(ValueOr<int32_t>(nullptr, "slotIndex", -1), -1);
  EXPECT_NE(ValueOr<std::shared_ptr<Reward>>(route, "reward", nullptr), nullptr);
  EXPECT_EQ(ValueOr<std::shared_ptr<Plain>>(route, "reward", nullptr), nullptr);
}

TEST(DictionaryValue, NestedDictionariesListsAndObjectsAreSharedNotCopied) {
  auto reward = std::make_shared<Reward>(Reward{1});
  Dictionary outer{{"inner", Nested({{"n", 1}})}, {"reward", reward}, {"list", std::make_shared<List>(List{1, "a"})}};
  // Copies the entries, but pointer values still refer to the same objects. The change to "n"
  // through the copy is therefore visible in the original.
  Dictionary copy = outer;

  copy.At("inner").As<std::shared_ptr<Dictionary>>()->Set("n", 2);
  EXPECT_EQ(outer.At("inner").As<std::shared_ptr<Dictionary>>()->At("n").As<int32_t>(), 2);
  EXPECT_EQ(outer.At("reward").As<std::shared_ptr<Reward>>(), reward);
  EXPECT_EQ(outer.At("list").As<std::shared_ptr<List>>()->size(), 2u);

  // A null pointer is a null value, not an empty object.
  EXPECT_TRUE(Value(std::shared_ptr<Dictionary>()).IsNull());
  EXPECT_TRUE(Value(std::shared_ptr<Reward>()).IsNull());
}

// ---- The ordered dictionary ----------------------------------------------------------------------

TEST(DictionaryOrdered, EnumeratesInInsertionOrderAndStaysIndexedAfterRemovals) {
  StringDictionary dictionary;
  // The order starts as c, a, b, d. Removing a gives c, b, d, setting c keeps its place, and
  // adding a again puts it last: c, b, d, a.
  for (const char* key : {"c", "a", "b", "d"}) dictionary.Add(key, std::string(key) + "!");
  EXPECT_TRUE(dictionary.Remove("a"));
  EXPECT_FALSE(dictionary.Remove("a"));
  dictionary.Set("c", "again");  // replaced in place
  dictionary.Add("a", "back");   // appended at the end

  EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"c=again", "b=b!", "d=d!", "a=back"}));
  // Lookups of the entries behind the removed one still find their own values.
  EXPECT_EQ(dictionary.At("b"), "b!");
  EXPECT_EQ(dictionary.At("d"), "d!");
  EXPECT_EQ(dictionary.At("a"), "back");
  EXPECT_EQ(dictionary.Count(), 4u);
}

TEST(DictionaryOrdered, DuplicateAddAndMissingKeyFailLikeThePlatformDictionary) {
  StringDictionary dictionary{{"a", "1"}};
  try {
    dictionary.Add("a", "2");
    FAIL() << "no duplicate-key failure";
  } catch (const Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: a");
  }
  // The failed Add must leave the stored value alone.
  EXPECT_EQ(dictionary.At("a"), "1");
  EXPECT_THROW(dictionary.At("b"), Engine::KeyNotFoundException);
  // A preset text makes it visible that a miss does not write to the output argument.
  std::string out = "untouched";
  EXPECT_FALSE(dictionary.TryGetValue("b", out));
  EXPECT_EQ(out, "untouched");
}

// Random adds, sets, removals and lookups against a plain list of pairs, with few enough distinct
// keys that the dictionary keeps crossing between a scanned and an indexed size, and removals keep
// closing gaps in the index's probe runs (wrapping at its end too).
TEST(DictionaryOrdered, AgreesWithAPlainListThroughGrowthRemovalsAndCopies) {
  // Runs the whole sequence once with an ordinal comparer and once with one that ignores case,
  // since both equality and hashing depend on that choice.
  for (const bool ignoreCase : {false, true}) {
    SCOPED_TRACE(ignoreCase ? "ignoring case" : "ordinal");
    // The comparer's argument means case-sensitive, hence the negation.
    const StringEqualityComparer comparer(!ignoreCase);
    OrderedDictionary<std::string> dictionary(comparer);
    std::vector<std::pair<std::string, std::string>> model;
    // Finds the key's position in the model with the same comparer the dictionary uses, or -1. The
    // linear scan is slow but involves no index, so it can serve as the reference.
    const auto slot = [&](const std::string& key) {
      for (std::size_t i = 0; i < model.size(); ++i)
        if (comparer.Equals(model[i].first, key)) return static_cast<std::ptrdiff_t>(i);
      return std::ptrdiff_t{-1};
    };
    // Fixed seeds make a failure repeatable, and the step number in the messages then leads back
    // to the operation.
    std::mt19937 random(ignoreCase ? 7 : 3);
    for (int step = 0; step < 20000; ++step) {
      // Keys 0..59, sometimes written in upper case: the same key when case is ignored.
      std::string key = "key" + std::to_string(random() % 60);
      // Replaces the prefix and keeps the digits: "key42" becomes "KEY42". About a quarter of the
      // steps do this. With an ordinal comparer the two spellings are separate entries, so up to
      // 120 keys can occur instead of 60.
      if (random() % 4 == 0) key = "KEY" + key.substr(3);
      const std::string value = std::to_string(step);
      // Must be looked up before the operation, because the expected outcome depends on whether
      // the key was there beforehand.
      const std::ptrdiff_t at = slot(key);
      switch (random() % 5) {
        case 0:
          if (at >= 0) {
            EXPECT_THROW(dictionary.Add(key, value), Engine::ArgumentException);
          } else {
            dictionary.Add(key, value);
            model.emplace_back(key, value);
          }
          break;
        case 1:
          // For an existing key the model changes just the value. The dictionary must likewise
          // keep the position and the spelling under which the key was first stored, as the full
          // comparison below checks both.
          dictionary.Set(key, value);
          if (at >= 0) model[static_cast<std::size_t>(at)].second = value;
          else model.emplace_back(key, value);
          break;
        case 2:
        case 3:  // removals as often as additions, so the size keeps crossing the scanned limit
          EXPECT_EQ(dictionary.Remove(key), at >= 0);
          // Erasing closes the gap and keeps the order of the rest, which the dictionary has to
          // match when it enumerates.
          if (at >= 0) model.erase(model.begin() + at);
          break;
        default: {
          // Find returns a pointer to the stored value, or null when the key is absent.
          const std::string* found = dictionary.Find(key);
          ASSERT_EQ(found != nullptr, at >= 0) << key << " at step " << step;
          if (found) {
            EXPECT_EQ(*found, model[static_cast<std::size_t>(at)].second);
          }
        }
      }
      // A full comparison costs a pass over the contents, so it runs on every 997th step. A
      // difference in count triggers it at once, which stops the test close to the operation that
      // caused it.
      if (step % 997 == 0 || dictionary.Count() != model.size()) {
        ASSERT_EQ(dictionary.Count(), model.size()) << "step " << step;
        ASSERT_TRUE(std::equal(dictionary.begin(), dictionary.end(), model.begin(), model.end())) << "step " << step;
        // The comparison above covers the order of entries. Looking each key up as well covers the
        // index, which could be wrong while enumeration still looks right.
        for (const auto& [stored, expected] : model) ASSERT_EQ(dictionary.At(stored), expected) << stored;
      }
    }
    // A copy is indexed on its own: changing it leaves the original as it was.
    OrderedDictionary<std::string> copy = dictionary;
    // Adds 40 keys whose prefix cannot collide with the others, then removes the shared ones. If
    // the copy shared its index with the original, the lookups in the original would now fail.
    for (int i = 0; i < 40; ++i) copy.Set("copy" + std::to_string(i), "c");
    for (const auto& [stored, value] : model) copy.Remove(stored);
    EXPECT_EQ(copy.Count(), 40u);
    EXPECT_EQ(dictionary.Count(), model.size());
    for (const auto& [stored, expected] : model) EXPECT_EQ(dictionary.At(stored), expected);
    EXPECT_FALSE(dictionary.ContainsKey("copy0"));
  }
}

TEST(DictionaryOrdered, ReservedAndClearedDictionariesFindWhatTheyHold) {
  Dictionary large;
  // Reserving ahead must not change what is found: the map has to answer for entries that exist
  // and deny those that do not.
  large.Reserve(50000);
  for (int i = 0; i < 50000; ++i) large.Add("entry" + std::to_string(i), std::int64_t{i});
  // Samples 11 entries, from 0 in steps of 4999 up to 49990.
  for (int i = 0; i < 50000; i += 4999) EXPECT_EQ(large.At("entry" + std::to_string(i)).As<std::int64_t>(), i);
  EXPECT_FALSE(large.ContainsKey("entry50000"));
  // The key is already there from the loop, so the duplicate must be detected at this size too.
  EXPECT_THROW(large.Add("entry7", std::int64_t{0}), Engine::ArgumentException);
  large.Clear();
  EXPECT_EQ(large.Count(), 0u);
  EXPECT_FALSE(large.ContainsKey("entry7"));
  // Adding a key from before Clear would throw as a duplicate if the index still held the old
  // entry.
  large.Add("entry7", std::int64_t{7});
  EXPECT_EQ(large.At("entry7").As<std::int64_t>(), 7);
}

// ---- GetValue ------------------------------------------------------------------------------------

TEST(DictionaryGetValue, RetriesTheKeyInLowerCaseButNotTheOtherWay) {
  // The exact key is tried first and its lower-case form second. "AMOUNT" therefore finds
  // "amount", but "level" has no other form to try and misses "Level".
  const Dictionary dictionary{{"amount", 5}, {"Level", 9}};
  EXPECT_EQ(GetValue<int32_t>(dictionary, "Amount", -1), 5);
  EXPECT_EQ(GetValue<int32_t>(dictionary, "AMOUNT", -1), 5);
  EXPECT_EQ(GetValue<int32_t>(dictionary, "Level", -1), 9);
  EXPECT_EQ(GetValue<int32_t>(dictionary, "level", -1), -1);
  EXPECT_EQ(GetValue<int32_t>(dictionary, "missing", -1), -1);
  // Without a given default, a miss returns the type's own default, 0 for an integer.
  EXPECT_EQ(GetValue<int32_t>(dictionary, "missing"), 0);
}

TEST(DictionaryGetValue, JsonIntegerIsNoInt32ButGetIntValueConvertsIt) {
  // Integers read from JSON are held as int64, as here. Reading one with GetValue<int32_t> fails
  // whatever its size, so callers use the 64-bit type or GetIntValue, which converts.
  const Dictionary json{{"coins", int64_t{1200}}};
  EXPECT_THROW(GetValue<int32_t>(json, "coins"), Engine::InvalidCastException);
  EXPECT_EQ(GetValue<int64_t>(json, "coins"), 1200);
  EXPECT_EQ(GetIntValue(json, "coins"), 1200);
}

TEST(DictionaryGetValue, StoredNullGivesNullForReferencesAndTheDefaultForValues) {
  const Dictionary dictionary{{"none", nullptr}};
  // The key exists but holds null. A number, a bool or an enum cannot be null, so the given
  // default is returned.
  EXPECT_EQ(GetValue<int32_t>(dictionary, "none", 7), 7);
  EXPECT_EQ(GetValue<bool>(dictionary, "none", true), true);
  EXPECT_EQ(GetValue<MatchMode>(dictionary, "none", MatchMode::DuelMatch), MatchMode::DuelMatch);
  // A string counts as a reference type here: its null comes back as the empty text, and the
  // fallback is not used. The same holds for pointers and for Value itself, which stay null.
  EXPECT_EQ(GetValue<std::string>(dictionary, "none", "fallback"), "");
  EXPECT_EQ(GetValue<std::shared_ptr<Reward>>(dictionary, "none", std::make_shared<Reward>()), nullptr);
  EXPECT_TRUE(GetValue<Value>(dictionary, "none", Value(1)).IsNull());
}

TEST(DictionaryGetValue, ReadsScreenParametersOfEveryCallerType) {
  auto filter = std::make_shared<Reward>(Reward{4});
  const Dictionary context{{"isPremium", true},
                           {"slotIndex", 2},
                           {"mode", MatchMode::League},
                           {"title", "Draft"},
                           {"filter", filter},
                           {"items", std::make_shared<List>(List{1, 2})}};
  EXPECT_TRUE(GetValue<bool>(context, "isPremium"));
  EXPECT_EQ(GetValue<int32_t>(context, "slotIndex"), 2);
  EXPECT_EQ(GetValue<MatchMode>(context, "mode"), MatchMode::League);
  EXPECT_EQ(GetValue<std::string>(context, "title"), "Draft");
  EXPECT_EQ(GetValue<std::shared_ptr<Reward>>(context, "filter"), filter);
  EXPECT_EQ(GetValue<std::shared_ptr<List>>(context, "items")->size(), 2u);
  // A wrong type is an error and not a miss, so the caller does not silently get a default.
  EXPECT_THROW(GetValue<std::shared_ptr<Plain>>(context, "filter"), Engine::InvalidCastException);
  EXPECT_THROW(GetValue<int32_t>(context, "title"), Engine::InvalidCastException);
}

TEST(DictionaryGetValue, CaseInsensitiveDictionaryIsReadThroughItsBaseComparer) {
  CaseInsensitiveDictionary<Value> data;
  // Stored under "shop" by the dictionary's own Add, while the nested dictionary keeps its keys as
  // written.
  data.Add("Shop", Nested({{"limit", 3}}));
  // The base compares ignoring case, so even the exact first step of a key path finds "shop".
  EXPECT_EQ(GetValue<std::shared_ptr<Dictionary>>(data, "SHOP")->Count(), 1u);
  // The first step of a path has no lower-case retry, so "SHOP" is found through the comparer
  // alone. "Limit" is the last step in an ordinary dictionary and is found by the retry.
  EXPECT_EQ(GetValueByKeyPath<int32_t>(data, std::vector<std::string>{"SHOP", "Limit"}, 0), 3);
}

// ---- GetIntValue / GetLongValue ------------------------------------------------------------------

TEST(DictionaryGetIntValue, ConvertsNumbersTextsAndBooleansByThePlatformRules) {
  struct Case {
    Value stored;
    std::int32_t expected;
    Fails fails;
  };
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range check follows the
  // rounding, so 2147483647.4 still fits while 2147483647.5 becomes 2147483648 and overflows. Text
  // must be a whole number, with spaces around it and a sign allowed. Bad characters win over
  // excess length, so the long digit run ending in x is a format failure.
  const Case cases[] = {
      {int64_t{42}, 42, Fails::No},
      {7, 7, Fails::No},
      {2.5, 2, Fails::No},
      {3.5, 4, Fails::No},
      {-2.5, -2, Fails::No},
      {2.6, 3, Fails::No},
      {1.5f, 2, Fails::No},
      {true, 1, Fails::No},
      {false, 0, Fails::No},
      {MatchMode::DuelMatch, 3, Fails::No},
      {" -12 ", -12, Fails::No},
      {"+5", 5, Fails::No},
      {"-2147483648", std::numeric_limits<int32_t>::min(), Fails::No},
      {2147483647.4, std::numeric_limits<int32_t>::max(), Fails::No},
      {"", 9, Fails::No},       // empty text form: the default
      {Value(), 9, Fails::No},  // stored null: the default
      {"abc", 0, Fails::Format},
      {"2.5", 0, Fails::Format},
      {"  ", 0, Fails::Format},
      {"1 2", 0, Fails::Format},
      {"0x10", 0, Fails::Format},
      {"99999999999999999999x", 0, Fails::Format},
      {int64_t{3000000000}, 0, Fails::Overflow},
      {"2147483648", 0, Fails::Overflow},
      {2147483647.5, 0, Fails::Overflow},
      {std::nan(""), 0, Fails::Overflow},
      {std::make_shared<Dictionary>(), 0, Fails::InvalidCast},
  };
  for (const auto& c : cases) {
    // Stored as "value" and read below as "Value", so each row also passes through the lower-case
    // retry.
    const Dictionary dictionary{{"value", c.stored}};
    std::int32_t actual = 0;
    EXPECT_EQ(FailureOf([&] { actual = GetIntValue(dictionary, "Value", 9); }), c.fails) << c.stored.ToString();
    if (c.fails == Fails::No) {
      // Checked for successful rows alone, since a failed read assigns nothing to actual.
      EXPECT_EQ(actual, c.expected) << c.stored.ToString();
    }
  }
  EXPECT_EQ(GetIntValue(Dictionary{}, "value", 9), 9);
}

TEST(DictionaryGetIntValue, LongValueUsesTheSixtyFourBitRange) {
  struct Case {
    Value stored;
    std::int64_t expected;
    Fails fails;
  };
  // The lower limit, minus 2^63, can be represented as a double and is accepted. 2^63 is one past
  // the largest int64 and overflows, both as text and as a double.
  const Case cases[] = {
      {int64_t{3000000000}, 3000000000, Fails::No},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min(), Fails::No},
      {"9223372036854775807", std::numeric_limits<int64_t>::max(), Fails::No},
      {-9223372036854775808.0, std::numeric_limits<int64_t>::min(), Fails::No},
      {"9223372036854775808", 0, Fails::Overflow},
      {9223372036854775808.0, 0, Fails::Overflow},
      {"", 4, Fails::No},
  };
  for (const auto& c : cases) {
    const Dictionary dictionary{{"productId", c.stored}};
    std::int64_t actual = 0;
    EXPECT_EQ(FailureOf([&] { actual = GetLongValue(dictionary, "productId", 4); }), c.fails) << c.stored.ToString();
    if (c.fails == Fails::No) {
      EXPECT_EQ(actual, c.expected) << c.stored.ToString();
    }
  }
  try {
    // 2^40 is 1099511627776, far above the int32 maximum of 2147483647. The message names the
    // target type and not the value.
    GetIntValue(Dictionary{{"n", int64_t{1} << 40}}, "n");
  } catch (const Engine::OverflowException& e) {
    EXPECT_EQ(e.Message(), "Value was either too large or too small for an Int32.");
  }
}

// ---- GetEnumValue ----------------------------------------------------------------------------------

TEST(DictionaryGetEnumValue, AcceptsMembersByValueNumberOrNameAndDefaultsOtherwise) {
  // The key is part of each row because GetEnumValue takes no key: it looks under the name of the
  // enum type, "MatchMode".
  struct Case {
    const char* key;
    Value stored;
    MatchMode expected;
  };
  const MatchMode fallback = MatchMode::League;
  // Numbers and numeric texts must match a member, so 9 gives the fallback, while names match in
  // any case. Fractions are rounded first, so 2.4 counts as 2. A value already stored as a
  // MatchMode skips the member check, which is why 8 is returned unchanged. Nothing in this table
  // makes the call throw.
  const Case cases[] = {
      {"MatchMode", "2", MatchMode::QuickGame},
      {"MatchMode", " 2 ", MatchMode::QuickGame},
      {"MatchMode", "quickGAME", MatchMode::QuickGame},
      {"MatchMode", "DuelMatch", MatchMode::DuelMatch},
      {"MatchMode", int64_t{2}, MatchMode::QuickGame},
      {"MatchMode", 2, MatchMode::QuickGame},
      {"MatchMode", 2.0, MatchMode::QuickGame},
      {"MatchMode", 2.4, MatchMode::QuickGame},
      {"MatchMode", Other::Three, MatchMode::DuelMatch},  // another enumeration counts as its number
      {"MatchMode", MatchMode::DuelMatch, MatchMode::DuelMatch},
      {"MatchMode", static_cast<MatchMode>(8), static_cast<MatchMode>(8)},  // a stored TEnum is taken as is
      {"matchmode", "3", MatchMode::DuelMatch},  // through the lower-case retry
      {"MatchMode", "9", fallback},
      {"MatchMode", int64_t{9}, fallback},
      {"MatchMode", Other::Nine, fallback},
      {"MatchMode", true, fallback},
      {"MatchMode", "Friendly", fallback},
      {"MatchMode", "", fallback},
      {"MatchMode", 1e30, fallback},  // out of range: no failure, the default
      {"MatchMode", Value(), fallback},
      {"MatchMode", std::make_shared<Dictionary>(), fallback},
      {"Mode", "2", fallback},  // not the type's name
  };
  for (const auto& c : cases) {
    const Dictionary dictionary{{c.key, c.stored}};
    EXPECT_EQ(GetEnumValue(dictionary, fallback), c.expected) << c.key << " = " << c.stored.ToString();
  }
  // Without a fallback, the result is the enum value 0, which is not a member of MatchMode.
  // Callers that omit it have to expect such a value.
  EXPECT_EQ(GetEnumValue<MatchMode>(Dictionary{}), static_cast<MatchMode>(0));
}

// ---- GetValueByKeyPath -----------------------------------------------------------------------------

TEST(DictionaryKeyPath, DescendsThroughNestedDictionariesOnly) {
  // Holds a dictionary two levels deep next to a list, a text and a null, so that a path can run
  // into each of them.
  const Dictionary config{{"shop", Nested({{"limit", int64_t{30}}, {"inner", Nested({{"x", int64_t{1}}})}})},
                          {"tags", std::make_shared<List>(List{"a"})},
                          {"title", "t"},
                          {"nothing", nullptr}};
  struct Case {
    std::vector<std::string> keys;
    std::int64_t expected;
    Fails fails;
  };
  // A missing or null step ends in the default of -1. A step that holds something other than a
  // dictionary is a failure, as when "deeper" is looked up inside the integer at "x".
  const Case cases[] = {
      {{"missing", "limit"}, -1, Fails::No},
      {{"nothing", "limit"}, -1, Fails::No},
      {{"shop", "limit"}, 30, Fails::No},
      {{"shop", "Limit"}, 30, Fails::No},   // the last key retries in lower case
      {{"Shop", "limit"}, -1, Fails::No},   // the first key does not
      {{"shop", "absent"}, -1, Fails::No},
      {{"shop", "inner", "x"}, 1, Fails::No},
      {{"shop", "inner", "x", "deeper"}, 0, Fails::InvalidCast},
      {{"tags", "0"}, 0, Fails::InvalidCast},
      {{"title", "x"}, 0, Fails::InvalidCast},
  };
  for (const auto& c : cases) {
    std::int64_t actual = 0;
    EXPECT_EQ(FailureOf([&] { actual = GetValueByKeyPath<int64_t>(config, c.keys, -1); }), c.fails) << c.keys[0];
    if (c.fails == Fails::No) {
      // Each row has at least two keys, so reading keys[1] is in range. Single-key and empty paths
      // have their own test below.
      EXPECT_EQ(actual, c.expected) << c.keys[0] << "." << c.keys[1];
    }
  }
}

TEST(DictionaryKeyPath, SingleKeyIsGetValueAndEmptyPathIsOutOfRange) {
  const Dictionary config{{"limit", int64_t{30}}};
  EXPECT_EQ(GetValueByKeyPath<int64_t>(config, std::vector<std::string>{"Limit"}, 0), 30);
  // The type rule of GetValue also applies at the end of a path: an int64 does not read as an
  // int32.
  EXPECT_THROW(GetValueByKeyPath<int32_t>(config, std::vector<std::string>{"limit"}, 0), Engine::InvalidCastException);
  // An empty path has no last key to read, so it throws and does not return the default.
  EXPECT_THROW(GetValueByKeyPath<int64_t>(config, std::vector<std::string>{}, 0), Engine::ArgumentOutOfRangeException);
}

// ---- Flat texts --------------------------------------------------------------------------------------

TEST(DictionaryText, JoinsEntriesInEnumerationOrderWithTheirTextForms) {
  const Dictionary numbers{{"a", 1}, {"b", 2}};
  EXPECT_EQ(ToKeyValuePairString(&numbers), "a=1&b=2");
  EXPECT_EQ(ToJoinedString(&numbers), "a=1,b=2");
  // The separator between pairs comes first, then the one between key and value.
  EXPECT_EQ(ToKeyValuePairString(&numbers, ';', ':'), "a:1;b:2");

  // A null value writes nothing after the separator, and an empty key writes nothing before it.
  // The entry is still present in both cases, as "none=" and "=x".
  const Dictionary mixed{{"z", true}, {"ratio", 2.5}, {"none", nullptr}, {"mode", MatchMode::League}, {"", "x"}};
  EXPECT_EQ(ToJoinedString(&mixed), "z=True,ratio=2.5,none=,mode=League,=x");

  // Other map types work too, and their own order is used: std::map sorts by key, so 1 comes
  // before 2 although it was given second.
  const std::map<int, std::string> byNumber{{2, "b"}, {1, "a"}};
  EXPECT_EQ(ToKeyValuePairString(&byNumber), "1=a&2=b");

  // A null dictionary pointer is accepted and gives an empty text.
  const Dictionary* none = nullptr;
  EXPECT_EQ(ToKeyValuePairString(none), "");
  EXPECT_EQ(ToJoinedString(none), "");
}

TEST(DictionaryText, FromKeyValuePairStringSplitsPairsAtTheFirstSeparator) {
  struct Case {
    const char* text;
    char pairSeparator;
    char keyValueSeparator;
    std::vector<std::string> expected;
  };
  // Empty pieces between pair separators are skipped. A piece is split at its first separator, so
  // "b=x=y" gives the value "x=y", and "c" without one gets an empty value. The expected texts
  // always show "=", since KeysOf writes it whatever separator was parsed.
  const Case cases[] = {
      {"a=1&&b=x=y&c", '&', '=', {"a=1", "b=x=y", "c="}},
      {"&a=1&", '&', '=', {"a=1"}},
      {"", '&', '=', {}},
      {"=v&k=", '&', '=', {"=v", "k="}},
      {"x:1;y:2", ';', ':', {"x=1", "y=2"}},
  };
  for (const auto& c : cases) {
    StringDictionary dictionary;
    StringDictionary& result = FromKeyValuePairString(dictionary, c.text, c.pairSeparator, c.keyValueSeparator);
    // The function fills the dictionary it is given and returns a reference to that same object.
    EXPECT_EQ(&result, &dictionary);
    EXPECT_EQ(KeysOf(dictionary), c.expected) << c.text;
  }
}

TEST(DictionaryText, FromKeyValuePairStringStopsAtADuplicateWithEarlierPairsAdded) {
  StringDictionary repeated;
  // The pairs are added one at a time. The second "a" throws after a and b are in, and c is never
  // reached, so the caller keeps a partly filled dictionary.
  EXPECT_THROW(FromKeyValuePairString(repeated, "a=1&b=2&a=3&c=4"), Engine::ArgumentException);
  EXPECT_EQ(KeysOf(repeated), (std::vector<std::string>{"a=1", "b=2"}));

  // A key that was present before the call counts as a duplicate as well: a is added after the
  // held b, then b=2 fails and the old 0 stays.
  StringDictionary held{{"b", "0"}};
  EXPECT_THROW(FromKeyValuePairString(held, "a=1&b=2"), Engine::ArgumentException);
  EXPECT_EQ(KeysOf(held), (std::vector<std::string>{"b=0", "a=1"}));
}

TEST(DictionaryText, PairStringRoundTripsTextsWhoseValuesHoldTheKeyValueSeparator) {
  // "link" is written as link=screen=shop and comes back whole because parsing splits at the first
  // "=". None of the texts contains "&", which separates the pairs.
  const StringDictionary original{{"campaign", "spring"}, {"link", "screen=shop"}, {"empty", ""}};
  StringDictionary back;
  FromKeyValuePairString(back, ToKeyValuePairString(&original));
  EXPECT_EQ(KeysOf(back), KeysOf(original));
}

// ---- Type and number tests ----------------------------------------------------------------------------

TEST(DictionaryTypeExtensions, IsNumericTypeForNumbersAndEnumerationsOnly) {
  EXPECT_FALSE(TypeExtensions::IsNumericType<bool>());
  EXPECT_FALSE(TypeExtensions::IsNumericType<char>());
  EXPECT_FALSE(TypeExtensions::IsNumericType<char16_t>());
  EXPECT_FALSE(TypeExtensions::IsNumericType<std::string>());
  // std::int8_t counts as a number although char does not; the two are distinct types in C++ even
  // though both take one byte.
  EXPECT_TRUE(TypeExtensions::IsNumericType<std::int8_t>());
  EXPECT_TRUE(TypeExtensions::IsNumericType<std::uint64_t>());
  EXPECT_TRUE(TypeExtensions::IsNumericType<float>());
  EXPECT_TRUE(TypeExtensions::IsNumericType<double>());
  EXPECT_TRUE(TypeExtensions::IsNumericType<MatchMode>());
}

TEST(DictionaryTypeExtensions, TryParseNumericStringInTheTargetRange) {
  // An empty optional means that the parse has to fail for that type.
  struct Case {
    const char* text;
    std::optional<std::int64_t> asInt32;
    std::optional<std::int64_t> asUInt8;
  };
  // The same text may fit one type and not the other: 256 parses as int32 but is past the uint8
  // maximum of 255. "-0" is accepted for the unsigned type because its value is 0, while "-1" is
  // not.
  const Case cases[] = {
      {"42", 42, 42},
      {" \t42\n", 42, 42},
      {"+7", 7, 7},
      {"-1", -1, std::nullopt},
      {"-0", 0, 0},
      {"255", 255, 255},
      {"256", 256, std::nullopt},
      {"2147483647", 2147483647, std::nullopt},
      {"2147483648", std::nullopt, std::nullopt},
      {"-2147483649", std::nullopt, std::nullopt},
      {"2.5", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Starting at 99 makes it visible that a failed parse writes 0, unlike TryGetValue, which
    // leaves its output as it was.
    std::int32_t int32 = 99;
    std::uint8_t uint8 = 99;
    const bool int32Ok = StringExtensions::TryParseNumericString(c.text, int32);
    const bool uint8Ok = StringExtensions::TryParseNumericString(c.text, uint8);
    // Folds the success flag and the number into one optional, so a single comparison covers both.
    EXPECT_EQ(int32Ok ? std::optional<std::int64_t>(int32) : std::nullopt, c.asInt32) << c.text;
    EXPECT_EQ(uint8Ok ? std::optional<std::int64_t>(uint8) : std::nullopt, c.asUInt8) << c.text;
    if (!int32Ok) {
      EXPECT_EQ(int32, 0) << c.text;
    }
  }
  std::int64_t wide = 0;
  EXPECT_TRUE(StringExtensions::TryParseNumericString("-9223372036854775808", wide));
  EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(StringExtensions::TryParseNumericString("9223372036854775808", wide));
}

// ---- CaseInsensitiveDictionary and StringEqualityComparer --------------------------------------------

TEST(CaseInsensitiveDictionary, StoresLowerCaseKeysAndFindsThemInAnyCase) {
  CaseInsensitiveDictionary<int> counts;
  counts.Add("Key", 1);
  EXPECT_EQ(counts.At("KEY"), 1);
  EXPECT_TRUE(counts.ContainsKey("kEy"));
  // The spelling passed to Add is not kept, so code that enumerates sees lower-case keys.
  EXPECT_EQ(counts.begin()->first, "key");

  // Set lowers its key as well and replaces the existing entry, so the count stays 1.
  counts.Set("KEY", 2);
  EXPECT_EQ(counts.Count(), 1u);
  int value = 0;
  EXPECT_TRUE(counts.TryGetValue("Key", value));
  EXPECT_EQ(value, 2);
  EXPECT_THROW(counts.Add("kEY", 3), Engine::ArgumentException);

  counts.Add("ÄRGER", 4);
  // Lower-casing goes beyond ASCII, so the umlaut is changed along with the rest of the key.
  EXPECT_EQ(std::next(counts.begin())->first, "ärger");
  EXPECT_EQ(counts.At("Ärger"), 4);

  counts.Remove("KEY");
  // Removing a key that is not there does nothing and does not throw.
  counts.Remove("absent");
  EXPECT_FALSE(counts.ContainsKey("key"));
  EXPECT_THROW(counts.At("key"), Engine::KeyNotFoundException);
}

TEST(CaseInsensitiveDictionary, BaseOperationsAreNotLowerCased) {
  CaseInsensitiveDictionary<int> counts;
  // Going through Base skips the lower-casing, so the key keeps its mixed spelling. Lookups still
  // work, because they rely on the comparer and not on how the key is stored.
  counts.Base().Add("MiXed", 1);
  EXPECT_EQ(counts.begin()->first, "MiXed");  // stored as given by the base
  EXPECT_EQ(counts.At("mixed"), 1);           // the base compares ignoring case
  EXPECT_EQ(counts.Base().At("MIXED"), 1);
}

TEST(CaseInsensitiveDictionary, CopyAddsEachEntryThroughItsOwnAdd) {
  const StringDictionary source{{"Alpha", "1"}, {"Beta", "2"}};
  // Each entry passes through the lower-casing Add, so the copied keys change while their order
  // stays the same.
  const CaseInsensitiveDictionary<std::string> copy(&source);
  std::vector<std::string> keys;
  for (const auto& [key, text] : copy) keys.push_back(key + "=" + text);
  EXPECT_EQ(keys, (std::vector<std::string>{"alpha=1", "beta=2"}));

  // The two keys are distinct in the ordinal source, but both become "a" in the copy, and the
  // second one is refused as a duplicate.
  const StringDictionary clashing{{"A", "1"}, {"a", "2"}};
  EXPECT_THROW(CaseInsensitiveDictionary<std::string>{&clashing}, Engine::ArgumentException);

  // A typed null pointer, so that the call below picks the constructor that copies from a
  // dictionary pointer.
  const StringDictionary* none = nullptr;
  try {
    CaseInsensitiveDictionary<std::string> fromNothing(none);
    FAIL() << "no argument-null failure";
  } catch (const Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "dictionary");
  }
}

TEST(CaseInsensitiveComparer, EqualsAndHashAgreeWithAndWithoutCase) {
  struct Case {
    const char* x;
    const char* y;
    bool caseSensitive;
    bool equal;
  };
  const Case cases[] = {
      {"Key", "Key", true, true},        {"Key", "key", true, false},   {"Key", "kEY", false, true},
      {"STRASSE", "straße", false, true}, {"Ärger", "äRGER", false, true}, {"\u212A", "k", false, true},
      {"ab", "a", false, false},         {"a", "b", false, false},       {"", "", false, true},
  };
  for (const auto& c : cases) {
    const StringEqualityComparer comparer(c.caseSensitive);
    EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal) << c.x << " / " << c.y;
    // Equal texts must have equal hash codes, or a lookup would search in the wrong place. Unequal
    // texts may share a hash, so nothing is checked for them.
    if (c.equal) {
      EXPECT_EQ(comparer.GetHashCode(c.x), comparer.GetHashCode(c.y)) << c.x << " / " << c.y;
    }
  }
  // A comparer built without an argument distinguishes case.
  EXPECT_TRUE(StringEqualityComparer().IsCaseSensitive());
}

TEST(CaseInsensitiveComparer, ToLowerInvariantMapsEachCodePointSimply) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The literal for the ill-formed byte is split in two because a hex escape takes in all hex
  // digits that follow it, and "A" is one of them.
  const Case cases[] = {
      {"AbC", "abc"}, {"ÄÖÜ", "äöü"}, {"ΣΑΣ", "σασ"},  // no final-sigma rule
      {"İ", "İ"},                                       // the invariant culture keeps U+0130
      {"\xff" "A", "\xff" "a"},                         // ill-formed bytes pass through
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToLowerInvariant(c.text), c.expected) << c.text;
}
