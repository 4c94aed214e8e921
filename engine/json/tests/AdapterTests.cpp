#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/json/Adapter.h"
#include "engine/json/ListDecode.h"

namespace Fixture {

struct Claim {
  int64_t id = 0;
  int64_t userId = 0;
  std::string type;
  std::string value;
  int64_t createdTimestamp = 0;
  bool operator==(const Claim&) const = default;
};

struct Suspension {
  std::string code;
  int64_t startTimestamp = 0;
  int64_t endTimestamp = 0;
  std::string suspensionTypeKey;
  std::vector<Claim> claims;
  bool operator==(const Suspension&) const = default;
};

enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
enum class Tiny : int8_t { Zero = 0 };

struct ValueRange {
  int32_t min = 0;
  int32_t max = 0;
  bool operator==(const ValueRange&) const = default;
};

// A card with defaults that are not all zero, to show that missing members keep initialisers.
struct Card {
  int64_t id = 0;
  std::string name = "unnamed";
  int32_t quality = 3;
  Rarity rarity = Rarity::Rare;
  double height = 1.5;
  float weight = 80.5f;
  bool legend = false;
  ValueRange sellValue{10, 20};
  std::vector<int32_t> ratings{50};
  std::optional<int32_t> focus;
  std::optional<std::string> nickname;
  std::map<std::string, int32_t> bonuses;
  bool operator==(const Card&) const = default;
};

// Read from a text such as "#ff8000"; not from an object.
struct Colour {
  uint32_t rgb = 0;
  bool operator==(const Colour&) const = default;
};

// An adapter that reads its members in an order of its own, with a missing one in between.
struct Shuffled {
  int32_t a = 0, b = 0, c = 0, d = 0;
  bool operator==(const Shuffled&) const = default;
};

// Counts its decodes, so a test can tell which elements were read at all.
struct Counted {
  int64_t id = 0;
  inline static int reads = 0;
  bool operator==(const Counted&) const = default;
};

}  // namespace Fixture

template <>
struct Engine::Json::Adapter<Fixture::Counted> {
  static void Read(ObjectReader& object, Fixture::Counted& out) {
    ++Fixture::Counted::reads;
    object.Read("id", out.id);
  }
};

template <>
struct Engine::Json::Adapter<Fixture::Claim> {
  static void Read(ObjectReader& object, Fixture::Claim& out) {
    object.Read("id", out.id);
    object.Read("userId", out.userId);
    object.Read("type", out.type);
    object.Read("value", out.value);
    object.Read("createdTimestamp", out.createdTimestamp);
  }
};

template <>
struct Engine::Json::Adapter<Fixture::Suspension> {
  static void Read(ObjectReader& object, Fixture::Suspension& out) {
    object.Read("code", out.code);
    object.Read("startTimestamp", out.startTimestamp);
    object.Read("endTimestamp", out.endTimestamp);
    object.Read("suspensionTypeKey", out.suspensionTypeKey);
    object.Read("claims", out.claims);
  }
};

template <>
struct Engine::Json::Adapter<Fixture::ValueRange> {
  static void Read(ObjectReader& object, Fixture::ValueRange& out) {
    object.Read("min", out.min);
    object.Read("max", out.max);
  }
};

template <>
struct Engine::Json::Adapter<Fixture::Card> {
  static void Read(ObjectReader& object, Fixture::Card& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("quality", out.quality);
    object.Read("rarity", out.rarity);
    object.Read("height", out.height);
    object.Read("weight", out.weight);
    object.Read("legend", out.legend);
    object.Read("sellValue", out.sellValue);
    object.Read("ratings", out.ratings);
    object.Read("focus", out.focus);
    object.Read("nickname", out.nickname);
    object.Read("bonuses", out.bonuses);
  }
};

template <>
struct Engine::Json::Adapter<Fixture::Colour> {
  static void Read(const Value& value, Fixture::Colour& out) {
    const std::string_view text = value.GetString();
    if (text.size() != 7 || text[0] != '#') throw JsonException("expected a colour such as #ff8000");
    out.rgb = static_cast<uint32_t>(std::stoul(std::string(text.substr(1)), nullptr, 16));
  }
};

template <>
struct Engine::Json::Adapter<Fixture::Shuffled> {
  static void Read(ObjectReader& object, Fixture::Shuffled& out) {
    object.Read("c", out.c);
    object.Read("a", out.a);
    object.Read("missing", out.d);
    object.Read("d", out.d);
    object.Read("b", out.b);
    object.Read("a", out.a);
  }
};

namespace {

using namespace Fixture;
using Engine::Json::Decode;
using Engine::Json::DecodeAtMost;
using Engine::Json::DecodeFirst;
using Engine::Json::Document;
using Engine::Json::JsonException;
using Engine::Json::Parse;
using Engine::Json::Value;

Claim WithId(int64_t id) {
  Claim claim;
  claim.id = id;
  return claim;
}

template <class T>
std::string DecodeFailure(std::string_view text) {
  try {
    Decode<T>(text);
  } catch (const JsonException& failure) {
    return failure.Message();
  }
  return "";
}

TEST(JsonAdapter, DecodesNestedRecordsByMemberName) {
  const Suspension suspension = Decode<Suspension>(R"({
    "code": "authentication-userissuspended",
    "startTimestamp": 1700000000,
    "endTimestamp": 0,
    "suspensionTypeKey": "cheating",
    "unknownMember": {"ignored": [1, 2, 3]},
    "claims": [
      {"id": 1, "userId": 77, "type": "user", "value": "77", "createdTimestamp": 1699999999},
      {"type": "email", "value": "x@example.com"}
    ]
  })");
  const Suspension expected{"authentication-userissuspended", 1700000000, 0, "cheating",
                            {{1, 77, "user", "77", 1699999999}, {0, 0, "email", "x@example.com", 0}}};
  EXPECT_EQ(suspension, expected);
}

TEST(JsonAdapter, DecodesEveryFieldKind) {
  const Card card = Decode<Card>(R"({
    "id": 9007199254740993, "name": "Ray \"Rocket\" Q\u00e9", "quality": 5, "rarity": 2,
    "height": 1.93, "weight": 104.25, "legend": true, "sellValue": {"min": 1200, "max": 5400},
    "ratings": [88, 90, 75], "focus": 40, "nickname": "Rocket", "bonuses": {"speed": 3, "power": -1}
  })");
  Card expected;
  expected.id = 9007199254740993;
  expected.name = "Ray \"Rocket\" Q\xc3\xa9";
  expected.quality = 5;
  expected.rarity = Rarity::Epic;
  expected.height = 1.93;
  expected.weight = 104.25f;
  expected.legend = true;
  expected.sellValue = {1200, 5400};
  expected.ratings = {88, 90, 75};
  expected.focus = 40;
  expected.nickname = "Rocket";
  expected.bonuses = {{"speed", 3}, {"power", -1}};
  EXPECT_EQ(card, expected);
}

TEST(JsonAdapter, MissingAndNullMembersKeepTheInitialisers) {
  for (const char* text : {
           "{}",
           R"({"other": 1, "Name": "wrong case", "QUALITY": 9})",
           R"({"id": null, "name": null, "quality": null, "rarity": null, "height": null, "weight": null,
               "legend": null, "sellValue": null, "ratings": null, "focus": null, "nickname": null,
               "bonuses": null})",
           "null",
       }) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Decode<Card>(text), Card{});
  }
  Card partial = Decode<Card>(R"({"sellValue": {"max": 99}})");
  EXPECT_EQ(partial.sellValue, (ValueRange{10, 99}));
}

TEST(JsonAdapter, AWrongKindFailsTheDecodeNamingThePath) {
  struct Case {
    const char* text;
    const char* message;
  };
  const std::vector<Case> suspensions = {
      {R"({"claims": [{"id": 1}, {"userId": "7"}]})", "claims[1].userId: expected an integer, found a string"},
      {R"({"code": 5})", "code: expected a string, found an integer"},
      {R"({"claims": {}})", "claims: expected an array, found an object"},
      {R"({"claims": [3]})", "claims[0]: expected an object, found an integer"},
      {R"({"startTimestamp": 1.0})", "startTimestamp: expected an integer, found a floating-point number"},
      {"[]", "expected an object, found an array"},
      {R"("text")", "expected an object, found a string"},
  };
  for (const Case& c : suspensions) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecodeFailure<Suspension>(c.text), c.message);
  }
  const std::vector<Case> cards = {
      {R"({"sellValue": {"min": 1.5}})", "sellValue.min: expected an integer, found a floating-point number"},
      {R"({"ratings": [1, 2, "3"]})", "ratings[2]: expected an integer, found a string"},
      {R"({"bonuses": {"speed": true}})", "bonuses.speed: expected an integer, found a boolean"},
      {R"({"legend": 1})", "legend: expected a boolean, found an integer"},
      {R"({"height": "1.9"})", "height: expected a number, found a string"},
      {R"({"focus": []})", "focus: expected an integer, found an array"},
      {R"({"rarity": "Epic"})", "rarity: expected an integer, found a string"},
  };
  for (const Case& c : cards) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecodeFailure<Card>(c.text), c.message);
  }
  EXPECT_EQ(DecodeFailure<std::vector<std::vector<Claim>>>(R"([[], [{}, {"id": {}}]])"),
            "[1][1].id: expected an integer, found an object");
}

TEST(JsonAdapter, FailuresAreFormatExceptionsWithReasonAndPathApart) {
  try {
    Decode<Suspension>(R"({"claims": [{"type": 12}]})");
    FAIL() << "decoded";
  } catch (const Engine::FormatException& failure) {
    const auto* json = dynamic_cast<const JsonException*>(&failure);
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->Path(), "claims[0].type");
    EXPECT_EQ(json->Reason(), "expected a string, found an integer");
  }
}

template <class T>
void ExpectIntegers(const std::vector<std::pair<const char*, std::optional<T>>>& cases, const char* range) {
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    if (expected) {
      EXPECT_EQ(Decode<T>(text), *expected);
    } else {
      EXPECT_EQ(DecodeFailure<T>(text), std::string("expected an integer from ") + range);
    }
  }
}

TEST(JsonAdapter, IntegersMustFitTheirFieldNothingIsTruncated) {
  ExpectIntegers<int32_t>({{"2147483647", INT32_MAX},
                           {"-2147483648", INT32_MIN},
                           {"2147483648", std::nullopt},
                           {"-2147483649", std::nullopt},
                           {"1099511627776", std::nullopt},
                           {"18446744073709551615", std::nullopt}},
                          "-2147483648 to 2147483647");
  ExpectIntegers<int64_t>({{"9223372036854775807", INT64_MAX},
                           {"-9223372036854775808", INT64_MIN},
                           {"9223372036854775808", std::nullopt}},
                          "-9223372036854775808 to 9223372036854775807");
  ExpectIntegers<uint8_t>({{"255", 255}, {"256", std::nullopt}, {"-1", std::nullopt}}, "0 to 255");
  ExpectIntegers<uint32_t>({{"4294967295", UINT32_MAX}, {"4294967296", std::nullopt}, {"-1", std::nullopt}},
                           "0 to 4294967295");
  ExpectIntegers<uint64_t>({{"18446744073709551615", UINT64_MAX}, {"0", 0}, {"-1", std::nullopt}},
                           "0 to 18446744073709551615");
  ExpectIntegers<int16_t>({{"-32768", INT16_MIN}, {"32768", std::nullopt}}, "-32768 to 32767");
  EXPECT_EQ(DecodeFailure<Tiny>("200"), "expected an integer from -128 to 127");
  EXPECT_EQ(Decode<Rarity>("7"), static_cast<Rarity>(7));  // values without an enumerator are kept
  EXPECT_EQ(DecodeFailure<Card>(R"({"quality": 1099511627776})"),
            "quality: expected an integer from -2147483648 to 2147483647");
}

TEST(JsonAdapter, FloatingPointFieldsTakeAnyNumber) {
  EXPECT_EQ(Decode<float>("0.1"), 0.1f);
  EXPECT_EQ(Decode<float>("16777217"), 16777216.0f);  // rounds to single precision
  EXPECT_EQ(Decode<float>("3.4028234663852886e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(Decode<float>("1e-50"), 0.0f);
  EXPECT_EQ(DecodeFailure<float>("1e39"), "expected a number within single-precision range");
  EXPECT_EQ(DecodeFailure<float>("-1e39"), "expected a number within single-precision range");
  EXPECT_EQ(Decode<double>("7"), 7.0);
  EXPECT_EQ(Decode<double>("-9223372036854775808"), -9223372036854775808.0);
  EXPECT_EQ(Decode<double>("18446744073709551615"), 18446744073709551615.0);
  EXPECT_EQ(Decode<double>("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(JsonAdapter, NullsInsideContainersGiveDefaultElements) {
  EXPECT_EQ(Decode<std::vector<int32_t>>("[1, null, 3]"), (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(Decode<std::vector<std::optional<int32_t>>>("[1, null]"),
            (std::vector<std::optional<int32_t>>{1, std::nullopt}));
  EXPECT_EQ(Decode<std::vector<Claim>>(R"([null, {"id": 2}])"), (std::vector<Claim>{Claim{}, WithId(2)}));
  EXPECT_EQ(Decode<std::vector<bool>>("[true, null, false, true]"), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ((Decode<std::map<std::string, std::string>>(R"({"a": null, "b": "x"})")),
            (std::map<std::string, std::string>{{"a", ""}, {"b", "x"}}));
  EXPECT_EQ(Decode<std::optional<std::string>>("null"), std::nullopt);
  EXPECT_EQ(Decode<std::optional<std::string>>(R"("")"), std::optional<std::string>(""));
  EXPECT_EQ(Decode<std::vector<int32_t>>("null"), std::vector<int32_t>{});
}

TEST(JsonAdapter, ContainersReplaceTheFieldAndMapsKeepTheFirstOfARepeatedName) {
  EXPECT_EQ(Decode<Card>(R"({"ratings": [70, 71]})").ratings, (std::vector<int32_t>{70, 71}));
  EXPECT_EQ(Decode<Card>(R"({"ratings": []})").ratings, std::vector<int32_t>{});
  EXPECT_EQ((Decode<std::unordered_map<std::string, int32_t>>(R"({"x": 1, "y": 2, "x": 3})")),
            (std::unordered_map<std::string, int32_t>{{"x", 1}, {"y", 2}}));
  const std::vector<Claim> claims = Decode<std::vector<Claim>>(R"([{"id": 1}, {"id": 2}, {"id": 3}])");
  ASSERT_EQ(claims.size(), 3u);
  EXPECT_EQ(claims[2].id, 3);
}

TEST(JsonAdapter, ReadingMembersInAnyOrderGivesTheSameRecord) {
  const Shuffled expected{1, 2, 3, 4};
  for (const char* text : {
           R"({"a": 1, "b": 2, "c": 3, "d": 4})",
           R"({"d": 4, "c": 3, "b": 2, "a": 1})",
           R"({"c": 3, "x": 0, "a": 1, "d": 4, "b": 2})",
           R"({"b": 2, "d": 4, "a": 1, "c": 3})",
       }) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Decode<Shuffled>(text), expected);
  }
  EXPECT_EQ(Decode<Shuffled>(R"({"b": 2})"), (Shuffled{0, 2, 0, 0}));
}

TEST(JsonAdapter, ValueAdaptersReadNonNullValues) {
  EXPECT_EQ(Decode<Colour>(R"("#ff8000")"), Colour{0xff8000});
  EXPECT_EQ(Decode<std::vector<Colour>>(R"(["#000001", null])"), (std::vector<Colour>{{1}, {0}}));
  EXPECT_EQ((DecodeFailure<std::map<std::string, Colour>>(R"({"team": "red"})")),
            "team: expected a colour such as #ff8000");
}

TEST(JsonAdapter, DecodesFromAValueOfALiveDocument) {
  const Document document = Parse(R"({"code": "authentication-userissuspended", "claims": [{"id": 5}],
                                      "extra": {"a": [1], "b": "x"}})");
  const Value root = document.Root();
  ASSERT_EQ(root.Find("code")->GetString(), "authentication-userissuspended");
  EXPECT_EQ(Decode<Suspension>(root).claims, std::vector<Claim>{WithId(5)});

  // Views are fine while the Document lives.
  const auto members = Decode<std::map<std::string, Value>>(*root.Find("extra"));
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members.at("a").ToText(), "[1]");
  EXPECT_EQ(members.at("b").GetString(), "x");
  static_assert(Engine::Json::internal::HoldsViews<std::map<std::string, std::vector<Value>>>::value);
  static_assert(!Engine::Json::internal::HoldsViews<std::vector<Card>>::value);
}

TEST(JsonAdapter, DecodesOnSeveralThreadsAtOnce) {
  // Each thread decodes its own answers, holding several Documents at once, and hands Documents to
  // the next thread to release there.
  constexpr int kThreads = 8;
  constexpr int kRounds = 200;
  std::atomic<int> failures{0};
  std::vector<std::vector<Document>> handedOver(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &failures, &handedOver] {
      for (int round = 0; round < kRounds; ++round) {
        std::string text = "[";
        const int count = 1 + (round * 7 + t) % 40;
        for (int i = 0; i < count; ++i) {
          if (i) text += ",";
          text += R"({"id":)" + std::to_string(t * 100000 + round * 100 + i) + R"(,"userId":)" + std::to_string(t) +
                  R"(,"type":"user","value":")" + std::string(static_cast<std::size_t>(i % 30), 'v') + R"("})";
        }
        text += "]";
        Document held = Parse(text);
        const std::vector<Claim> claims = Decode<std::vector<Claim>>(text);
        bool good = static_cast<int>(claims.size()) == count && held.Root().Size() == claims.size();
        for (int i = 0; good && i < count; ++i) {
          good = claims[i].id == t * 100000 + round * 100 + i && claims[i].userId == t &&
                 claims[i].value.size() == static_cast<std::size_t>(i % 30);
        }
        if (!good) ++failures;
        if (round % 50 == 0) handedOver[(t + 1) % kThreads].push_back(std::move(held));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  std::vector<std::thread> releasers;
  for (int t = 0; t < kThreads; ++t) {
    releasers.emplace_back([&handedOver, t, &failures] {
      for (Document& document : handedOver[t])
        if (!document.Root().IsArray()) ++failures;
      handedOver[t].clear();
    });
  }
  for (std::thread& thread : releasers) thread.join();
  EXPECT_EQ(failures.load(), 0);
}

// A list whose length the sender decides costs what the reader asked for: the elements past the
// limit are never decoded, nor is room made for them.
TEST(JsonAdapter, DecodeFirstReadsOnlyTheElementsAskedFor) {
  std::string many = "[";
  for (int i = 1; i <= 1000; ++i) many += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + "}";
  many += R"(,{"id":"not a number"}])";
  struct Case {
    std::size_t limit;
    std::size_t size;
  };
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{1000, 1000}}) {
    SCOPED_TRACE(c.limit);
    Counted::reads = 0;
    const auto first = DecodeFirst<std::vector<Counted>>(many, c.limit);
    EXPECT_EQ(first.size(), c.size);
    EXPECT_LE(first.capacity(), c.limit);
    EXPECT_EQ(Counted::reads, static_cast<int>(c.size)) << "the elements past the limit were decoded";
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].id, static_cast<int64_t>(i + 1));
  }
  EXPECT_EQ(DecodeFirst<std::vector<Counted>>(R"([{"id":1},{"id":2}])", 5), (std::vector<Counted>{{1}, {2}}));
  EXPECT_TRUE(DecodeFirst<std::vector<Counted>>("null", 5).empty());
  EXPECT_THROW(DecodeFirst<std::vector<Counted>>(many, 1001), JsonException) << "within the limit every element is checked";
  EXPECT_THROW(DecodeFirst<std::vector<Counted>>(R"({"id":1})", 5), JsonException);
  EXPECT_THROW(DecodeFirst<std::vector<Counted>>(R"([1,2)", 1), JsonException) << "the text still parses whole";
}

TEST(JsonAdapter, DecodeAtMostRefusesALongerArrayBeforeDecodingAnyElement) {
  Counted::reads = 0;
  try {
    (void)DecodeAtMost<std::vector<Counted>>(R"([{"id":1},{"id":2},{"id":3}])", 2);
    ADD_FAILURE() << "three elements of at most two were accepted";
  } catch (const JsonException& failure) {
    EXPECT_EQ(failure.Reason(), "expected at most 2 elements, found 3");
  }
  EXPECT_EQ(Counted::reads, 0);
  EXPECT_EQ(DecodeAtMost<std::vector<Counted>>(R"([{"id":1},{"id":2}])", 2), (std::vector<Counted>{{1}, {2}}));
  EXPECT_TRUE(DecodeAtMost<std::vector<Counted>>("null", 0).empty());
}

}  // namespace
