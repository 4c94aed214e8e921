/*
 * Checks the two ways JSON text becomes an ordered_json, and the way back to text. One path parses
 * a document and copies its root with ToOrdered; the other, ParseOrdered, is held to nlohmann's
 * own parser for values, dumps and error messages, plus a depth limit with a callback. Decode
 * reaches the same ordered values through typed members and maps, and Write turns them back into
 * compact text. Most cases compare whole texts, so a change in member order fails them as surely
 * as a wrong value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/OrderedJson.h"

namespace Fixture {

struct Settings {
  std::string name;
  nlohmann::ordered_json values;
};

}  // namespace Fixture

template <>
struct Engine::Json::Adapter<Fixture::Settings> {
  static void Read(ObjectReader& object, Fixture::Settings& out) {
    object.Read("name", out.name);
    object.Read("values", out.values);
  }
};

namespace {

using Engine::Json::Decode;
using Engine::Json::JsonException;
using Engine::Json::Parse;
using Engine::Json::ParseOrdered;
using Engine::Json::ToOrdered;
using Engine::Json::Write;
using nlohmann::ordered_json;

TEST(JsonOrdered, KeepsMemberOrderAtEveryLevel) {
  // Has no spaces, because Write's compact output is compared with it byte for byte. That
  // comparison also covers the nested order (b before a), which the key list below does not reach.
  const char* text = R"({"zeta":1,"alpha":{"y":[{"b":1,"a":2}],"b":null},"mid":"x","Alpha":true})";
  const ordered_json json = ToOrdered(Parse(text).Root());
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_THAT(keys, ::testing::ElementsAre("zeta", "alpha", "mid", "Alpha"));
  EXPECT_EQ(Write(json), text);
}

TEST(JsonOrdered, ConvertsEachKindAndNumbersByHowTheyAreWritten) {
  // The integers sit on the edges of the signed and unsigned ranges: 9223372036854775807 is still
  // signed, one more (2^63) must become unsigned, and 1.0 stays a float although its value is
  // whole.
  const ordered_json json = ToOrdered(
      Parse(R"([-9223372036854775808, 0, 9223372036854775807, 9223372036854775808, 18446744073709551615,
                 1.0, -2.5e-3, "caf\u00e9 \"q\"", true, false, null, [], {}])")
          .Root());
  // Must stop the test on a mismatch, since indexing a const array past its end is undefined.
  ASSERT_EQ(json.size(), 13u);
  // is_number_integer() is also true for unsigned values, so the second check is what proves the
  // signed kind.
  EXPECT_TRUE(json[0].is_number_integer() && !json[0].is_number_unsigned());
  EXPECT_EQ(json[0].get<int64_t>(), INT64_MIN);
  EXPECT_TRUE(json[1].is_number_integer() && !json[1].is_number_unsigned());
  EXPECT_EQ(json[2].get<int64_t>(), INT64_MAX);
  EXPECT_TRUE(!json[2].is_number_unsigned());
  EXPECT_TRUE(json[3].is_number_unsigned());
  EXPECT_EQ(json[3].get<uint64_t>(), uint64_t{1} << 63);
  EXPECT_EQ(json[4].get<uint64_t>(), UINT64_MAX);
  EXPECT_TRUE(json[5].is_number_float());
  EXPECT_EQ(json[5].get<double>(), 1.0);
  EXPECT_EQ(json[6].get<double>(), -2.5e-3);
  EXPECT_EQ(json[7].get<std::string>(), "caf\xc3\xa9 \"q\"");
  EXPECT_EQ(json[8], true);
  EXPECT_EQ(json[9], false);
  EXPECT_TRUE(json[10].is_null());
  EXPECT_TRUE(json[11].is_array() && json[11].empty());
  EXPECT_TRUE(json[12].is_object() && json[12].empty());
}

TEST(JsonOrdered, ARepeatedNameKeepsItsFirstValue) {
  const ordered_json json = ToOrdered(Parse(R"({"a":1,"b":2,"a":3})").Root());
  EXPECT_EQ(Write(json), R"({"a":1,"b":2})");
}

// Large objects go through the member index (built past a dozen members, grown as they fill):
// order and repeated names must come out as a plain search would give them.
std::string LargeObject(int keys, int repeatEvery) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i) {
    if (i) text += ',';
    text += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
    // Repeats a name already written, with a negative value: for repeatEvery 7, i = 6 adds "k3":-6
    // after "k6":6. Zero turns repeats off and also keeps the modulo from dividing by zero.
    if (repeatEvery && i % repeatEvery == repeatEvery - 1)
      text += ",\"k" + std::to_string(i / 2) + "\":" + std::to_string(-i);
  }
  return text + "}";
}

TEST(JsonOrdered, LargeObjectsKeepOrderAndFirstValues) {
  // With a repeat every 7 members, 5 keys contain none and 13 contain one.
  for (const int keys : {5, 13, 64, 1000, 20000}) {
    SCOPED_TRACE(keys);
    const ordered_json json = ToOrdered(Parse(LargeObject(keys, 7)).Root());
    ASSERT_EQ(json.size(), static_cast<std::size_t>(keys));
    int i = 0;
    for (auto it = json.begin(); it != json.end(); ++it, ++i) {
      ASSERT_EQ(it.key(), "k" + std::to_string(i));
      // Had a repeat replaced the first value, k3 would read -6 here instead of 3.
      ASSERT_EQ(it.value(), i);
    }
  }
}

TEST(JsonParseOrdered, ReadsAsNlohmannsOwnParserDoes) {
  const auto never = [] { FAIL() << "not too deep"; };
  const std::vector<std::string> texts = {
      R"({"zeta":1,"alpha":{"y":[{"b":1,"a":2}],"b":null},"mid":"x","Alpha":true})",
      R"({"a":1,"b":2,"a":3})",
      R"({"a":{"x":1},"a":[2]})",
      R"([1,-2,18446744073709551615,1.5e3,"\u00e9",false,null,{},[]])",
      "  \"text\" ",
      "12",
      LargeObject(3000, 5),
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    const ordered_json expected = ordered_json::parse(text);
    const ordered_json json = ParseOrdered(text, 64, never);
    EXPECT_EQ(json, expected);
    // Equality treats 1 and 1.0 as the same number; the dumps also tell their kinds apart.
    EXPECT_EQ(json.dump(), expected.dump());
  }
}

TEST(JsonParseOrdered, FailsWithNlohmannsMessagesAndRefusesDepthFirst) {
  const auto never = [] { FAIL() << "not too deep"; };
  // "[1e999]" is well-formed but overflows a double, which nlohmann reports as out_of_range, not
  // parse_error; catching the common base class covers both.
  for (const std::string text : {"", "{", R"({"a":1,})", "[1] x", "{\"a\" 1}", "nul", "[1e999]"}) {
    SCOPED_TRACE(text);
    std::string expected;
    try {
      [[maybe_unused]] const auto parsed = ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
      expected = e.what();
    }
    // Proves the library itself rejected the text, so the comparison below has a real message to
    // match.
    ASSERT_FALSE(expected.empty());
    try {
      (void)ParseOrdered(text, 64, never);
      ADD_FAILURE() << "parsed";
    } catch (const ordered_json::exception& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
  }

  struct Deep {};
  const auto refuse = [] { throw Deep{}; };
  EXPECT_NO_THROW((void)ParseOrdered("[[[1]]]", 3, refuse));
  // The array under "c" opens after the object under "a" has closed, so depth must drop back to 1
  // in between or this would count as 3.
  EXPECT_NO_THROW((void)ParseOrdered(R"({"a":{"b":1},"c":[]})", 2, refuse));
  EXPECT_THROW((void)ParseOrdered("[[[[1]]]]", 3, refuse), Deep);
  // The innermost object is empty but is still a third level, over the limit of 2.
  EXPECT_THROW((void)ParseOrdered(R"({"a":{"b":{}}})", 2, refuse), Deep);
}

TEST(JsonOrdered, OutlivesItsDocument) {
  ordered_json json;
  {
    const auto document = Parse(R"({"refresh_token":"abc","list":["x","y"]})");
    // The document is destroyed at the end of this block, so the strings read afterwards must be
    // json's own copies.
    json = ToOrdered(document.Root());
  }
  EXPECT_EQ(json["refresh_token"], "abc");
  EXPECT_EQ(json["list"][1], "y");
}

TEST(JsonOrdered, DecodesIntoOrderedMembersAndDictionaries) {
  const Fixture::Settings settings =
      Decode<Fixture::Settings>(R"({"name":"Shop","values":{"tabs":["b","a"],"limit":3,"ratio":0.5}})");
  EXPECT_EQ(settings.name, "Shop");
  EXPECT_EQ(Write(settings.values), R"({"tabs":["b","a"],"limit":3,"ratio":0.5})");

  const ordered_json whole = Decode<ordered_json>(R"({"b":1,"a":[true]})");
  EXPECT_EQ(Write(whole), R"({"b":1,"a":[true]})");

  const auto byName = Decode<std::map<std::string, ordered_json>>(R"({"x":{"k":1},"y":null})");
  EXPECT_EQ(byName.at("x")["k"], 1);
  // at() throws for an absent key, so this also shows that a null member is kept as an entry.
  EXPECT_TRUE(byName.at("y").is_null());
}

TEST(JsonWrite, WritesCompactTextWithUtf8AsIs) {
  ordered_json body;
  body["transactionToken"] = "t\"1\n";
  body["productId"] = "caf\xc3\xa9";
  body["priceId"] = 12;
  body["ratio"] = 0.25;
  body["tags"] = ordered_json::array({"a", nullptr, false});
  // Needs the explicit object(): a default-constructed value is null and would be written as null,
  // not {}.
  body["empty"] = ordered_json::object();
  EXPECT_EQ(Write(body),
            "{\"transactionToken\":\"t\\\"1\\n\",\"productId\":\"caf\xc3\xa9\",\"priceId\":12,\"ratio\":0.25,"
            "\"tags\":[\"a\",null,false],\"empty\":{}}");
}

TEST(JsonWrite, RefusesTextThatIsNotUtf8WithoutQuotingIt) {
  ordered_json body;
  // The byte 0xff never occurs in valid UTF-8.
  body["password"] = "hunter2\xff";
  try {
    Write(body);
    FAIL() << "written";
  } catch (const JsonException& failure) {
    EXPECT_THAT(failure.Message(), ::testing::HasSubstr("UTF-8"));
    // The error must not carry the rejected value, which may be a secret and could end up wherever
    // the message is shown.
    EXPECT_THAT(failure.Message(), ::testing::Not(::testing::HasSubstr("hunter2")));
  }
}

}  // namespace
