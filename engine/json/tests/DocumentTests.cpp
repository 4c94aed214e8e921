#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/json/Document.h"

namespace {

using Engine::Json::Document;
using Engine::Json::JsonException;
using Engine::Json::Member;
using Engine::Json::Parse;
using Engine::Json::Value;
using ::testing::HasSubstr;
using ::testing::Not;

// What a getter throws, as text; "" when it does not throw.
template <class Get>
std::string FailureOf(Get get) {
  try {
    get();
  } catch (const JsonException& failure) {
    return failure.Message();
  }
  return "";
}

struct BadText {
  const char* name;
  std::string text;
  const char* reason;
};

TEST(JsonParse, RejectsTextThatIsNotExactlyOneJsonValueWithoutQuotingIt) {
  const std::string secret = "tok-3f9a";
  const std::vector<BadText> cases = {
      {"empty", "", "Empty"},
      {"only whitespace", " \n\t ", "Empty"},
      {"truncated string", R"({"access_token":")" + secret, "never closed"},
      {"truncated object", R"({"access_token":")" + secret + R"(")", "improper structure"},
      {"truncated after a member", R"({"access_token":")" + secret + R"(",)", "improper structure"},
      {"trailing comma", R"({"access_token":")" + secret + R"(",})", "improper structure"},
      {"two values", R"("tok" ")" + secret + R"(")", "improper structure"},
      {"invalid UTF-8 byte", "{\"access_token\":\"" + secret + "\xff\"}", "UTF-8"},
      {"overlong UTF-8", "{\"access_token\":\"" + secret + "\xc0\xaf\"}", "UTF-8"},
      {"truncated UTF-8 sequence", "{\"access_token\":\"" + secret + "\xe2\x82\"}", "UTF-8"},
      {"lone surrogate escape", R"({"access_token":")" + secret + R"(\ud800"})", "string"},
      {"unknown escape", R"({"access_token":")" + secret + R"(\x"})", "string"},
      {"integer beyond 64 bits", R"({"access_token":")" + secret + R"(","n":18446744073709551616})", "number"},
      {"number beyond double", R"({"access_token":")" + secret + R"(","n":1e400})", "number"},
      {"NaN", "NaN", "improper structure"},
      {"too deep", std::string(1100, '[') + std::string(1100, ']'), "too deep"},
  };
  for (const BadText& bad : cases) {
    SCOPED_TRACE(bad.name);
    try {
      Parse(bad.text);
      ADD_FAILURE() << "parsed";
    } catch (const Engine::FormatException& failure) {
      ASSERT_NE(dynamic_cast<const JsonException*>(&failure), nullptr);
      EXPECT_THAT(failure.Message(), HasSubstr(bad.reason));
      EXPECT_THAT(failure.Message(), HasSubstr(std::to_string(bad.text.size()) + " bytes)"));
      EXPECT_THAT(failure.Message(), Not(HasSubstr(secret)));
    }
  }
}

TEST(JsonParse, AcceptsWhitespaceAroundTheValue) {
  EXPECT_EQ(Parse(" \r\n\t[1] \n").Root().Size(), 1u);
}

struct Kinds {
  const char* text;
  bool null, boolean, number, integer, string, object, array;
};

TEST(JsonValue, AnswersWhatKindItIs) {
  const std::vector<Kinds> cases = {
      {"null", true, false, false, false, false, false, false},
      {"true", false, true, false, false, false, false, false},
      {"false", false, true, false, false, false, false, false},
      {"0", false, false, true, true, false, false, false},
      {"-12", false, false, true, true, false, false, false},
      {"18446744073709551615", false, false, true, true, false, false, false},
      {"3.0", false, false, true, false, false, false, false},
      {"1e3", false, false, true, false, false, false, false},
      {R"("12")", false, false, false, false, true, false, false},
      {"{}", false, false, false, false, false, true, false},
      {"[]", false, false, false, false, false, false, true},
  };
  for (const Kinds& kinds : cases) {
    SCOPED_TRACE(kinds.text);
    const Document document = Parse(kinds.text);
    const Value value = document.Root();
    EXPECT_EQ(value.IsNull(), kinds.null);
    EXPECT_EQ(value.IsBool(), kinds.boolean);
    EXPECT_EQ(value.IsNumber(), kinds.number);
    EXPECT_EQ(value.IsInteger(), kinds.integer);
    EXPECT_EQ(value.IsString(), kinds.string);
    EXPECT_EQ(value.IsObject(), kinds.object);
    EXPECT_EQ(value.IsArray(), kinds.array);
  }
}

TEST(JsonValue, DefaultValueIsANullOfNoDocument) {
  const Value value;
  EXPECT_TRUE(value.IsNull());
  EXPECT_EQ(value.ToText(), "null");
  EXPECT_EQ(FailureOf([&] { value.Find("a"); }), "expected an object, found null");
}

TEST(JsonValue, GettersNeverConvertAndNameWhatTheyFound) {
  const Document document = Parse(R"({"text":"12","fraction":3.0,"zero":0,"flag":true,"list":[1]})");
  const Value root = document.Root();
  EXPECT_EQ(FailureOf([&] { root.Find("text")->GetInt64(); }), "expected an integer, found a string");
  EXPECT_EQ(FailureOf([&] { root.Find("fraction")->GetInt64(); }), "expected an integer, found a floating-point number");
  EXPECT_EQ(FailureOf([&] { root.Find("fraction")->GetUInt64(); }), "expected an integer, found a floating-point number");
  EXPECT_EQ(FailureOf([&] { root.Find("zero")->GetBool(); }), "expected a boolean, found an integer");
  EXPECT_EQ(FailureOf([&] { root.Find("flag")->GetString(); }), "expected a string, found a boolean");
  EXPECT_EQ(FailureOf([&] { root.Find("text")->GetDouble(); }), "expected a number, found a string");
  EXPECT_EQ(FailureOf([&] { root.Find("list")->Members(); }), "expected an object, found an array");
  EXPECT_EQ(FailureOf([&] { root.Elements(); }), "expected an array, found an object");
  EXPECT_EQ(FailureOf([&] { root.Find("text")->Size(); }), "expected an array or an object, found a string");
  EXPECT_EQ(root.Find("fraction")->GetDouble(), 3.0);
}

TEST(JsonValue, ReadsIntegersAcrossTheWholeSixtyFourBitRanges) {
  const Document document = Parse(
      "[-9223372036854775808, 9223372036854775807, 9223372036854775808, 18446744073709551615, -1, 0]");
  std::vector<Value> values;
  for (Value value : document.Root().Elements()) values.push_back(value);
  ASSERT_EQ(values.size(), 6u);
  EXPECT_EQ(values[0].GetInt64(), INT64_MIN);
  EXPECT_EQ(values[1].GetInt64(), INT64_MAX);
  EXPECT_EQ(values[1].GetUInt64(), uint64_t{INT64_MAX});
  EXPECT_EQ(values[2].GetUInt64(), uint64_t{1} << 63);
  EXPECT_EQ(values[3].GetUInt64(), UINT64_MAX);
  EXPECT_EQ(values[3].GetDouble(), 18446744073709551615.0);
  EXPECT_EQ(values[5].GetUInt64(), 0u);
  EXPECT_EQ(FailureOf([&] { values[2].GetInt64(); }),
            "expected an integer from -9223372036854775808 to 9223372036854775807");
  EXPECT_EQ(FailureOf([&] { values[4].GetUInt64(); }), "expected an integer from 0 to 18446744073709551615");
}

TEST(JsonValue, StringsAreUnescapedUtf8) {
  struct Case {
    const char* json;
    std::string text;
  };
  const std::vector<Case> cases = {
      {R"("plain")", "plain"},
      {R"("quote \" backslash \\ slash \/")", "quote \" backslash \\ slash /"},
      {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
      {R"("caf\u00e9")", "caf\xc3\xa9"},
      {"\"caf\xc3\xa9\"", "caf\xc3\xa9"},
      {R"("\u20ac")", "\xe2\x82\xac"},
      {R"("clef \ud834\udd1e")", "clef \xf0\x9d\x84\x9e"},
      {R"("a\u0000b")", std::string("a\0b", 3)},
      {R"("")", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(Parse(c.json).Root().GetString(), c.text);
  }
}

TEST(JsonValue, FindsMembersByExactNameAndAnswersTheFirstOfARepeatedName) {
  const Document document = Parse(R"({"code":"a","Code":"b","a\u0062":"c","code":"d","empty":null})");
  const Value root = document.Root();
  EXPECT_EQ(root.Find("code")->GetString(), "a");
  EXPECT_EQ(root.Find("Code")->GetString(), "b");
  EXPECT_EQ(root.Find("ab")->GetString(), "c");
  EXPECT_FALSE(root.Find("CODE").has_value());
  EXPECT_FALSE(root.Find("cod").has_value());
  EXPECT_FALSE(root.Find("").has_value());
  ASSERT_TRUE(root.Find("empty").has_value());
  EXPECT_TRUE(root.Find("empty")->IsNull());
}

TEST(JsonValue, FindComparesWholeNamesOfEveryLength) {
  // Names of each length, each also present with one byte changed at every position.
  for (std::size_t length = 1; length <= 40; ++length) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name += static_cast<char>('a' + i % 26);
    for (std::size_t position = 0; position < length; ++position) {
      std::string other = name;
      other[position] = '_';
      SCOPED_TRACE(name + " / " + other);
      const Document document = Parse("{\"" + other + "\":1,\"" + name + "x\":2,\"" + name + "\":3}");
      EXPECT_EQ(document.Root().Find(name)->GetInt64(), 3);
      EXPECT_EQ(document.Root().Find(other)->GetInt64(), 1);
      EXPECT_FALSE(document.Root().Find(name.substr(0, length - 1) + "_" + "_").has_value());
    }
  }
}

TEST(JsonValue, IteratesMembersInDocumentOrderAndElementsInOrder) {
  const Document document = Parse(R"({"z":[3,{"k":[]},"x"],"a":{},"m":null,"b":[]})");
  const Value root = document.Root();
  std::vector<std::string> names;
  for (Member member : root.Members()) names.emplace_back(member.name);
  EXPECT_THAT(names, ::testing::ElementsAre("z", "a", "m", "b"));
  EXPECT_EQ(root.Size(), 4u);

  const Value list = *root.Find("z");
  EXPECT_EQ(list.Size(), 3u);
  std::vector<std::string> texts;
  for (Value element : list.Elements()) texts.push_back(element.ToText());
  EXPECT_THAT(texts, ::testing::ElementsAre("3", R"({"k":[]})", R"("x")"));

  EXPECT_EQ(root.Find("a")->Size(), 0u);
  EXPECT_EQ(root.Find("b")->Size(), 0u);
  EXPECT_TRUE(root.Find("a")->Members().begin() == root.Find("a")->Members().end());
  EXPECT_TRUE(root.Find("b")->Elements().begin() == root.Find("b")->Elements().end());
}

TEST(JsonValue, SizeCountsLargeArrays) {
  // The parser's own count saturates at 2^24 - 1 elements; Size() must still be exact.
  std::string text = "[";
  const std::size_t count = (std::size_t{1} << 24) + 5;
  text.reserve(count * 2 + 2);
  for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "0" : ",0";
  text += "]";
  EXPECT_EQ(Parse(text).Root().Size(), count);
}

TEST(JsonValue, ToTextIsCompactJsonThatReadsBackTheSame) {
  struct Case {
    const char* json;
    const char* text;
  };
  const std::vector<Case> cases = {
      {R"( { "a" : [ 1 , 2.50 , -0.0 , "x\"y" , true , null ] , "b" : { } } )",
       R"({"a":[1,2.5,-0.0,"x\"y",true,null],"b":{}})"},
      {"[1.0, 1e300, 0.1, -1.5e-7, 1E2]", "[1.0,1e+300,0.1,-1.5e-07,100.0]"},
      {"[-9223372036854775808, 9223372036854775807, 18446744073709551615, 0]",
       "[-9223372036854775808,9223372036854775807,18446744073709551615,0]"},
      {R"("\u0001\u001f\b\f\n\r\t\\\/\u00e9\u2028")", "\"\\u0001\\u001f\\b\\f\\n\\r\\t\\\\/\xc3\xa9\xe2\x80\xa8\""},
      {R"({"k\"ey":[[],[{}]]})", R"({"k\"ey":[[],[{}]]})"},
      {"null", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string text = Parse(c.json).Root().ToText();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(Parse(text).Root().ToText(), text);
  }
}

TEST(JsonDocument, ValuesStayValidWhileTheDocumentLivesAndAcrossItsMove) {
  Document first = Parse(R"({"name":"first document","n":1})");
  const Value name = *first.Root().Find("name");
  const std::string_view text = name.GetString();

  // Parsing again on this thread must not disturb a Document still alive.
  Document second = Parse(R"({"name":"second, longer document text","n":2})");
  EXPECT_EQ(text, "first document");
  EXPECT_EQ(second.Root().Find("name")->GetString(), "second, longer document text");

  Document moved = std::move(first);
  EXPECT_EQ(text, "first document");
  EXPECT_EQ(name.GetString(), "first document");
  EXPECT_EQ(moved.Root().Find("n")->GetInt64(), 1);
  EXPECT_TRUE(first.Root().IsNull());  // NOLINT(bugprone-use-after-move): moved-from is documented

  second = std::move(moved);
  EXPECT_EQ(name.GetString(), "first document");
}

TEST(JsonDocument, ParsesOneAfterAnotherOfGrowingAndShrinkingSize) {
  // Each Document released on this thread lends its buffers to the next parse.
  for (std::size_t count : {1u, 1000u, 10u, 100000u, 3u}) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    text += "]";
    const Document document = Parse(text);
    std::size_t index = 0;
    for (Value element : document.Root().Elements()) ASSERT_EQ(element.GetString(), std::to_string(index++));
    EXPECT_EQ(index, count);
  }
}

}  // namespace
