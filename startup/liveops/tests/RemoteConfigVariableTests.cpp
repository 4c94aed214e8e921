/*
 * Follows remote configuration variables through their life: loading from preferences or a
 * designer default, registration with the service, taking changed values, storing them and reading
 * them back in a next run. Most tests write variable files and preferences first and then load,
 * because the stored value is taken during loading. Define hands the defaults to the service fake,
 * and OnVariablesChanged moves its values into the variables and the preferences. Two tests need
 * no fixture and call the dictionary converter and the index mapping directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigBoolVariable.h"
#include "startup/liveops/RemoteConfigDictionaryToIntListVariable.h"
#include "startup/liveops/RemoteConfigDictionaryVariableTiles.h"
#include "startup/liveops/RemoteConfigFloatVariable.h"
#include "startup/liveops/RemoteConfigIntVariable.h"
#include "startup/liveops/RemoteConfigStringVariable.h"
#include "startup/liveops/tests/LiveOpsTestSupport.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"
#include "framework/core/text/CultureInfo.h"

namespace VNT::LiveOps {
namespace {

using Engine::CleverTapValue;
using Engine::PlayerPrefs;
using Orvex::Core::Dictionary;
using Orvex::Core::List;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class RemoteConfigVariableTest : public Testing::LiveOpsTest {};

// A variable of each kind, in this order, named after its kind.
const char* const kCollection = R"({"items": ["Switch", "Number", "Ratio", "Text", "Tiles", "Indexes"]})";


TEST_F(RemoteConfigVariableTest, LoadingTakesTheStoredValueInItsKindsFormElseTheDesignerDefault) {
  // German writes 0.5 as "0,5". Core and engine each keep a current culture, so both are set to
  // show that neither affects how stored numbers are read.
  const Orvex::Core::ScopedCurrentCulture coreCulture(Orvex::Core::CultureInfo("de-DE"));
  const Engine::ScopedCulture engineCulture(Engine::Culture("de-DE"));
  struct Case {
    const char* type;
    const char* defaultField;
    // A plain function pointer is enough because the lambdas capture nothing. Null means that
    // nothing is stored and the default must appear.
    void (*store)(const std::string& key);
    const char* expected;  // the value's text form
  };
  // For a flag only a stored 1 is true: 2 and 0 give False against a default of true, so a stored
  // number always displaces the default here. A ratio takes spaces and an exponent, as " -2E+3 "
  // gives -2000, but "0,5" is no number even under the German culture and falls back to 1.25. An
  // empty stored text is a value like any other and replaces "d".
  const Case cases[] = {
      {"RemoteConfigBoolVariable", R"("defaultValue": true)", [](const std::string& k) { PlayerPrefs::SetInt(k, 1); }, "True"},
      {"RemoteConfigBoolVariable", R"("defaultValue": true)", [](const std::string& k) { PlayerPrefs::SetInt(k, 2); }, "False"},
      {"RemoteConfigBoolVariable", R"("defaultValue": true)", [](const std::string& k) { PlayerPrefs::SetInt(k, 0); }, "False"},
      {"RemoteConfigBoolVariable", R"("defaultValue": true)", nullptr, "True"},
      {"RemoteConfigIntVariable", R"("defaultValue": 4)", [](const std::string& k) { PlayerPrefs::SetInt(k, -9); }, "-9"},
      {"RemoteConfigIntVariable", R"("defaultValue": 4)", nullptr, "4"},
      {"RemoteConfigFloatVariable", R"("defaultValue": 1.25)", [](const std::string& k) { PlayerPrefs::SetString(k, "0.5"); }, "0.5"},
      {"RemoteConfigFloatVariable", R"("defaultValue": 1.25)", [](const std::string& k) { PlayerPrefs::SetString(k, "0,5"); }, "1.25"},
      {"RemoteConfigFloatVariable", R"("defaultValue": 1.25)", [](const std::string& k) { PlayerPrefs::SetString(k, "x"); }, "1.25"},
      {"RemoteConfigFloatVariable", R"("defaultValue": 1.25)", [](const std::string& k) { PlayerPrefs::SetString(k, " -2E+3 "); }, "-2000"},
      {"RemoteConfigFloatVariable", R"("defaultValue": 1.25)", nullptr, "1.25"},
      {"RemoteConfigStringVariable", R"("defaultValue": "d")", [](const std::string& k) { PlayerPrefs::SetString(k, ""); }, ""},
      {"RemoteConfigStringVariable", R"("defaultValue": "d")", nullptr, "d"},
  };
  int index = 0;
  for (const Case& c : cases) {
    // A key per case keeps what one case stored from being read by the next.
    const std::string key = "Variable" + std::to_string(index++);
    WriteVariable(key, c.type, c.defaultField);
    if (c.store) c.store(key);
    auto variable = Load<RemoteConfigVariableBase>(key);
    ASSERT_TRUE(variable);
    Value value;
    // The variable is loaded through its base, so its kind comes from the file. The cast that fits
    // fills value, whose text form lets one table cover all four kinds.
    if (auto v = std::dynamic_pointer_cast<RemoteConfigBoolVariable>(variable)) value = Value(v->value);
    if (auto v = std::dynamic_pointer_cast<RemoteConfigIntVariable>(variable)) value = Value(v->value);
    if (auto v = std::dynamic_pointer_cast<RemoteConfigFloatVariable>(variable)) value = Value(v->value);
    if (auto v = std::dynamic_pointer_cast<RemoteConfigStringVariable>(variable)) value = Value(v->value);
    // The index was already advanced when the key was made, hence the subtraction to name the
    // current case.
    EXPECT_EQ(value.ToString(), c.expected) << c.type << " case " << index - 1;
  }
}

TEST_F(RemoteConfigVariableTest, AStoredDictionaryComesBackWithItsNestingNumbersAndArrays) {
  // The built-in default has two entries and the stored text five members, so the counts alone
  // tell which one was used.
  WriteVariable("Tiles", "RemoteConfigDictionaryVariableTiles", R"("_amount": 2)");
  PlayerPrefs::SetString("Tiles", R"({"a": {"b": {"c": 1}}, "n": 9007199254740993, "d": 0.5, "list": [1, {"x": true}], "t": "x"})");
  auto tiles = Load<RemoteConfigDictionaryVariableTiles>("Tiles");
  const auto& value = *tiles->value;
  ASSERT_EQ(value.Count(), 5u) << "the stored value replaces the default entirely";
  const auto b = value.At("a").As<std::shared_ptr<Dictionary>>()->At("b").As<std::shared_ptr<Dictionary>>();
  EXPECT_EQ(b->At("c").As<std::int64_t>(), 1);
  // This is 2^53 + 1, which a double cannot hold. Had the number passed through one, it would come
  // back as 9007199254740992.
  EXPECT_EQ(value.At("n").As<std::int64_t>(), 9007199254740993);
  EXPECT_EQ(value.At("d").As<double>(), 0.5);
  const auto list = value.At("list").As<std::shared_ptr<List>>();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].As<std::int64_t>(), 1);
  EXPECT_TRUE((*list)[1].As<std::shared_ptr<Dictionary>>()->At("x").As<bool>());
  EXPECT_EQ(value.At("t").As<std::string>(), "x");

  PlayerPrefs::DeleteKey("Tiles");
  // A new load is needed, since the value is chosen at load time and the object loaded earlier
  // keeps the one it took.
  tiles = Load<RemoteConfigDictionaryVariableTiles>("Tiles");
  EXPECT_EQ(tiles->value->Count(), 2u) << "no stored value: the built-in default";
}

// A large remote dictionary (50,000 entries, each nested) is written member for member in its
// order, nested members included, and reads back equal; its speed is bench/LiveOpsBench.cpp's.
TEST(NestedDictionaryConverterSize, FiftyThousandEntriesWriteInOrderAndReadBackEqual) {
  constexpr int kEntries = 50000;
  CleverTapValue::Dictionary service;
  std::string expected = "{";
  // The expected text is built by hand beside the input: it starts with
  // "k0":{"order":50000,"on":true} and goes on with "k1":{"order":49999,"on":false}. The orders
  // fall while the keys rise, and as text "k10" would sort before "k2", so sorting by either would
  // change the result.
  for (int i = 0; i < kEntries; ++i) {
    CleverTapValue::Dictionary entry;
    entry.emplace_back("order", CleverTapValue(static_cast<std::int64_t>(kEntries - i)));
    entry.emplace_back("on", CleverTapValue(i % 3 == 0));
    service.emplace_back("k" + std::to_string(i), CleverTapValue(std::move(entry)));
    if (i) expected += ',';
    expected += "\"k" + std::to_string(i) + "\":{\"order\":" + std::to_string(kEntries - i) +
                ",\"on\":" + (i % 3 == 0 ? "true" : "false") + "}";
  }
  expected += "}";
  // The service's dictionary is first turned into the string-keyed kind, which is what Write
  // takes.
  const auto dictionary = RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(service);
  const std::string text = NestedDictionaryConverter::Write(*dictionary);
  EXPECT_EQ(text, expected);

  const auto back = NestedDictionaryConverter::ReadDictionary(text);
  ASSERT_EQ(back->Count(), static_cast<std::size_t>(kEntries));
  int i = 0;
  for (const auto& [key, value] : *back) {
    // Stops at the first wrong key; a single shift would otherwise report nearly every entry after
    // it.
    ASSERT_EQ(key, "k" + std::to_string(i));
    EXPECT_EQ(value.As<std::shared_ptr<Dictionary>>()->At("order").As<std::int64_t>(), kEntries - i);
    ++i;
  }
  // Also covers the "on" members, which the loop does not look at.
  EXPECT_EQ(NestedDictionaryConverter::Write(*back), text);
}

TEST_F(RemoteConfigVariableTest, StoredDictionaryTextThatIsNoObjectGivesTheDefaultWithOneWarning) {
  WriteVariable("Tiles", "RemoteConfigDictionaryVariableTiles", R"("_amount": 1)");
  // Some of these are not JSON at all and some are JSON of another kind. The last begins with a
  // complete object, which a reader that ignored the rest would accept; it would then hold "a"
  // instead of the default's "0".
  for (const char* stored : {"", "{broken", "[1, 2]", "\"text\"", "null", "12", "{\"a\": 1} trailing"}) {
    PlayerPrefs::SetString("Tiles", stored);
    // A capture for each text, so that the single warning expected is the one this load wrote.
    Engine::ConsoleCapture console;
    std::shared_ptr<RemoteConfigDictionaryVariableTiles> tiles;
    ASSERT_NO_THROW(tiles = Load<RemoteConfigDictionaryVariableTiles>("Tiles")) << stored;
    ASSERT_TRUE(tiles->value);
    EXPECT_TRUE(tiles->value->ContainsKey("0")) << stored;
    const auto warnings = console.Texts(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u) << stored;
    // The warning has to name the variable in quotes, so that a bad value can be found among many.
    EXPECT_NE(warnings[0].find("\"Tiles\""), std::string::npos);
  }
  PlayerPrefs::SetInt("Tiles", 3);  // a key of another type reads as empty text
  Engine::ConsoleCapture console;
  EXPECT_TRUE(Load<RemoteConfigDictionaryVariableTiles>("Tiles")->value->ContainsKey("0"));
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 1u);
}

TEST_F(RemoteConfigVariableTest, DefineRegistersInListOrderAndChangesStoreEachKindsFormThatTheNextRunReadsBack) {
  // Kept for the whole test, since a ratio is both written and read back here and a comma in its
  // text would break the second step.
  const Orvex::Core::ScopedCurrentCulture coreCulture(Orvex::Core::CultureInfo("de-DE"));
  const Engine::ScopedCulture engineCulture(Engine::Culture("de-DE"));
  WriteAsset("Collection", "RemoteConfigCollection", kCollection);
  WriteVariable("Switch", "RemoteConfigBoolVariable", R"("defaultValue": true)");
  WriteVariable("Number", "RemoteConfigIntVariable", R"("defaultValue": 3)");
  WriteVariable("Ratio", "RemoteConfigFloatVariable", R"("defaultValue": 0.75)");
  WriteVariable("Text", "RemoteConfigStringVariable", R"("defaultValue": "plain")");
  WriteVariable("Tiles", "RemoteConfigDictionaryVariableTiles", R"("_amount": 1)");
  WriteVariable("Indexes", "RemoteConfigDictionaryToIntListVariable", R"("defaultValue": [9, 8, 7])");

  auto collection = Load<RemoteConfigCollection>("Collection");
  EXPECT_EQ(collection->GetValue<std::vector<std::int32_t>>("Indexes"), (std::vector<std::int32_t>{9, 8, 7}));
  // A reader that changes the value it was given does not change the default the service gets.
  collection->GetValue<std::shared_ptr<Dictionary>>("Tiles")->Add("changed", Value(true));
  // The order matters: the reader's change to Tiles above has to happen first, or the check for a
  // fresh default below would prove nothing.
  collection->Define();

  const auto& defines = service->Defines();
  ASSERT_EQ(defines.size(), 6u);
  const char* names[] = {"Switch", "Number", "Ratio", "Text", "Tiles", "Indexes"};
  for (std::size_t i = 0; i < defines.size(); ++i) EXPECT_EQ(defines[i].name, names[i]);
  // If gives a pointer to the value when it has exactly the named type, so these lines check the
  // type handed to the service as well as the value.
  EXPECT_EQ(*defines[0].defaultValue.If<bool>(), true);
  EXPECT_EQ(*defines[1].defaultValue.If<std::int32_t>(), 3);
  EXPECT_EQ(*defines[2].defaultValue.If<float>(), 0.75f);
  EXPECT_EQ(*defines[3].defaultValue.If<std::string>(), "plain");
  const auto* tilesDefault = defines[4].defaultValue.If<CleverTapValue::Dictionary>();
  ASSERT_TRUE(tilesDefault);
  ASSERT_EQ(tilesDefault->size(), 1u) << "a fresh default, without the reader's change";
  EXPECT_EQ(tilesDefault->front().first, "0");
  const auto* indexesDefault = defines[5].defaultValue.If<CleverTapValue::Dictionary>();
  ASSERT_TRUE(indexesDefault);
  // The service is given an empty dictionary for this kind. The designer's 9, 8, 7 stay with the
  // variable and are not turned into keys.
  EXPECT_TRUE(indexesDefault->empty());

  // The handler holds its own reference to the collection, so the collection lives as long as the
  // handler does. It has to be added before the event is raised further down.
  service->VariablesChanged().Add([collection] { collection->OnVariablesChanged(); });
  service->SetRemoteValue("Switch", false);
  service->SetRemoteValue("Number", std::int32_t{7});
  service->SetRemoteValue("Ratio", 0.1f);
  service->SetRemoteValue("Text", std::string("remote"));
  // Nested dictionaries as the service hands them over: keyed by plain values.
  service->SetRemoteValue("Tiles", CleverTapValue::Dictionary{
                                       {"0", CleverTapValue::ObjectDictionary{{"deeplink", "vnt://shop"}, {"priority", std::int32_t{2}}}},
                                       {"list", CleverTapValue::List{std::int64_t{1}, 2.5}}});
  // The keys are one-based positions: "1" gives the first element and "2" the second, so the list
  // becomes 5, 7.
  service->SetRemoteValue("Indexes", CleverTapValue::Dictionary{{"1", std::int64_t{5}}, {"2", std::int64_t{7}}});
  // Runs the handler added above, and the collection takes all six values in one pass.
  service->RaiseVariablesChanged();

  EXPECT_FALSE(collection->GetValue<bool>("Switch"));
  // A flag is stored as an integer, 0 or 1, which is the form that loading expects.
  EXPECT_EQ(PlayerPrefs::TryGetInt("Switch"), 0);
  EXPECT_EQ(PlayerPrefs::TryGetInt("Number"), 7);
  EXPECT_EQ(PlayerPrefs::TryGetString("Ratio"), "0.1") << "invariant text whatever the culture";
  EXPECT_EQ(PlayerPrefs::TryGetString("Text"), "remote");
  // Both inner containers are written in the order they were given, without spaces. The check on
  // the next run's text relies on this fixed form.
  EXPECT_EQ(PlayerPrefs::TryGetString("Tiles"), R"({"0":{"deeplink":"vnt://shop","priority":2},"list":[1,2.5]})");
  EXPECT_EQ(PlayerPrefs::TryGetString("Indexes"), R"({"1":5,"2":7})") << "the service's dictionary, not the list";
  EXPECT_EQ(collection->GetValue<std::vector<std::int32_t>>("Indexes"), (std::vector<std::int32_t>{5, 7}));

  // The next run.
  auto next = Load<RemoteConfigCollection>("Collection");
  // The new collection has not been defined yet, so these values come from the preferences alone.
  EXPECT_FALSE(next->GetValue<bool>("Switch"));
  EXPECT_EQ(next->GetValue<std::int32_t>("Number"), 7);
  // The text "0.1" has to give back exactly the float that was stored, not merely one near it.
  EXPECT_EQ(next->GetValue<float>("Ratio"), 0.1f);
  EXPECT_EQ(next->GetValue<std::string>("Text"), "remote");
  EXPECT_EQ(next->GetValueByKeyPath<std::string>("Tiles", "0.deeplink", ""), "vnt://shop");
  // The priority was sent as a 32-bit number, but JSON text does not keep the width and whole
  // numbers are read back as 64-bit.
  EXPECT_EQ(next->GetValueByKeyPath<std::int64_t>("Tiles", "0.priority", 0), 2);
  // Reading and writing again must not change the text, or the stored value would drift from run
  // to run.
  EXPECT_EQ(NestedDictionaryConverter::Write(*next->GetValue<std::shared_ptr<Dictionary>>("Tiles")),
            *PlayerPrefs::TryGetString("Tiles"));
  EXPECT_EQ(next->GetValue<std::vector<std::int32_t>>("Indexes"), (std::vector<std::int32_t>{9, 8, 7}))
      << "the list keeps its designer value until Define";
  next->Define();
  EXPECT_EQ(next->GetValue<std::vector<std::int32_t>>("Indexes"), (std::vector<std::int32_t>{5, 7}));
}

TEST_F(RemoteConfigVariableTest, WithoutTheServiceNothingIsDefinedAndChangesKeepTheValues) {
  // Takes the service fake away before anything is loaded or defined, so both calls below have to
  // cope without one.
  Engine::CleverTap().Install(nullptr);
  WriteAsset("Collection", "RemoteConfigCollection", R"({"items": ["Switch", "Indexes"]})");
  WriteVariable("Switch", "RemoteConfigBoolVariable", R"("defaultValue": true)");
  WriteVariable("Indexes", "RemoteConfigDictionaryToIntListVariable", R"("defaultValue": [1])");
  PlayerPrefs::SetString("Indexes", R"({"0": 4})");
  auto collection = Load<RemoteConfigCollection>("Collection");
  collection->Define();
  collection->OnVariablesChanged();
  EXPECT_TRUE(collection->GetValue<bool>("Switch"));
  // Neither call may write the default into the preferences. A stored default would win over a
  // changed designer default at later loads.
  EXPECT_FALSE(PlayerPrefs::HasKey("Switch"));
  EXPECT_EQ(collection->GetValue<std::vector<std::int32_t>>("Indexes"), (std::vector<std::int32_t>{1}))
      << "one-based: the stored {\"0\": 4} does not map and the designer's list stands";
}

TEST_F(RemoteConfigVariableTest, AVariableWhoseNewValueCannotBeReadKeepsItsValueWhileTheOthersTakeTheirs) {
  // The two variables that will fail come before the one that succeeds, so "Text" can take its
  // value only if a failure does not end the pass. The order also fixes which error comes first.
  WriteAsset("Collection", "RemoteConfigCollection", R"({"items": ["Tiles", "Indexes", "Text"]})");
  WriteVariable("Tiles", "RemoteConfigDictionaryVariableTiles", R"("_amount": 1)");
  WriteVariable("Indexes", "RemoteConfigDictionaryToIntListVariable", R"("defaultValue": [3])");
  WriteVariable("Text", "RemoteConfigStringVariable");
  PlayerPrefs::SetString("Tiles", R"({"kept": 1})");
  PlayerPrefs::SetString("Indexes", R"({"1": 3})");
  auto collection = Load<RemoteConfigCollection>("Collection");
  collection->Define();

  // The inner dictionary has a number as its key and cannot be turned into a string-keyed one.
  service->SetRemoteValue("Tiles", CleverTapValue::Dictionary{
                                       {"0", CleverTapValue::ObjectDictionary{{std::int64_t{1}, "key is a number"}}}});
  // Two entries need the keys 1 and 2. Here 3 lies past the end and 2 is missing, so no list can
  // be made.
  service->SetRemoteValue("Indexes", CleverTapValue::Dictionary{{"1", std::int64_t{5}}, {"3", std::int64_t{7}}});
  service->SetRemoteValue("Text", std::string("taken"));
  Engine::ConsoleCapture console;
  ASSERT_NO_THROW(collection->OnVariablesChanged());

  EXPECT_TRUE(collection->GetValue<std::shared_ptr<Dictionary>>("Tiles")->ContainsKey("kept"));
  // The spacing is that of the text stored by the test, which the writer would not produce, so
  // equality shows that the key was not rewritten at all. Value and stored text must stay
  // together, or the next run would start from something this one refused.
  EXPECT_EQ(PlayerPrefs::TryGetString("Tiles"), R"({"kept": 1})");
  EXPECT_EQ(collection->GetValue<std::vector<std::int32_t>>("Indexes"), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(PlayerPrefs::TryGetString("Indexes"), R"({"1": 3})");
  EXPECT_EQ(collection->GetValue<std::string>("Text"), "taken");
  EXPECT_EQ(PlayerPrefs::TryGetString("Text"), "taken");
  const auto errors = console.Texts(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"Tiles\" keeps its value"), std::string::npos);
  EXPECT_NE(errors[1].find("\"Indexes\" keeps its value"), std::string::npos);
  // Each failure leaves two entries: the error naming the variable, and the exception itself.
  EXPECT_EQ(console.Texts(Engine::LogType::Exception).size(), 2u);
}

TEST(RemoteConfigIndexedList, KeysMapToPositionsOnlyWhenTheyAreExactlyTheIndexes) {
  // Gives the braced lists below a type, so that each case can be written as plain key and value
  // pairs.
  auto dictionary = [](std::initializer_list<Dictionary::Entry> entries) { return Dictionary(entries); };
  using Map = RemoteConfigDictionaryToIntListVariable;
  // The flag says whether the keys count from zero. With false, "1" goes to position 0 and "2" to
  // position 1. The expected vector stands in parentheses because the macro would otherwise split
  // it at the comma.
  EXPECT_EQ(Map::MapDictionaryToIndexedList(dictionary({{"1", Value(5)}, {"2", Value(7)}}), false),
            (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(Map::MapDictionaryToIndexedList(dictionary({{"2", Value(std::int64_t{7})}, {"1", Value("5")}}), false),
            (std::vector<std::int32_t>{5, 7}))
      << "in any order; numbers of any width and numeric texts convert";
  // 2.5 lies halfway between 2 and 3 and goes to the even 2.
  EXPECT_EQ(Map::MapDictionaryToIndexedList(dictionary({{"0", Value(5)}, {"1", Value(2.5)}}), true),
            (std::vector<std::int32_t>{5, 2})) << "halves round to even";
  // No entries are a valid, empty list and not an error.
  EXPECT_TRUE(Map::MapDictionaryToIndexedList(Dictionary(), true).empty());

  // Two entries counted from zero leave room for 0 and 1, so the key "2" is past the end.
  EXPECT_THROW(Map::MapDictionaryToIndexedList(dictionary({{"1", Value(5)}, {"2", Value(7)}}), true),
               Engine::ArgumentOutOfRangeException) << "zero-based needs 0 and 1";
  // Counted from one, the key "0" would land at position -1.
  EXPECT_THROW(Map::MapDictionaryToIndexedList(dictionary({{"0", Value(5)}, {"1", Value(7)}}), false),
               Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(Map::MapDictionaryToIndexedList(dictionary({{"1", Value(5)}, {"3", Value(7)}}), false),
               Engine::ArgumentOutOfRangeException) << "a gap";
  // A key that is no number is a format error, unlike a number out of range.
  EXPECT_THROW(Map::MapDictionaryToIndexedList(dictionary({{"1", Value(5)}, {"one", Value(7)}}), false),
               Engine::FormatException);
  // Both keys read as 1, since the space is ignored. Each index is in range, but position 0 is
  // filled twice and position 1 not at all, so a range check alone would not notice.
  EXPECT_THROW(Map::MapDictionaryToIndexedList(dictionary({{"1", Value(5)}, {" 1", Value(7)}}), false),
               Engine::FormatException) << "one index twice leaves a hole";
  EXPECT_THROW(Map::MapDictionaryToIndexedList(dictionary({{"1", Value("five")}}), false), Engine::FormatException);
  // 2^40 is 1099511627776, far above the 32-bit maximum of 2147483647, and must be refused rather
  // than cut down.
  EXPECT_THROW(Map::MapDictionaryToIndexedList(dictionary({{"1", Value(std::int64_t{1} << 40)}}), false),
               Engine::OverflowException);
}

}  // namespace
}  // namespace VNT::LiveOps
