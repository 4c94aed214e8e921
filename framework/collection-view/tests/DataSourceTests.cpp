/*
 * Checks how a collection view stores and looks up its data, and the section dictionary beneath
 * it. Views are built on an inactive object, given a source with SetDataSource, and then queried
 * by section and row. The typed tests repeat the same steps for four key types, because section
 * numbers must follow the order of adding and not the keys' values. The last two tests use the
 * dictionary alone, without an engine or a view.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/collection-view/engine/UICollectionView.h"

namespace Orvex::CollectionView {
namespace {

enum class Group : std::int32_t { None = 0, Fit = 1, Tired = 2 };
// Held by pointer, so tests can tell a shared object from a copy. In PresetModel the bool is
// copied with the tuple while the preset stays shared.
struct Preset {
  std::string name;
};
using PresetModel = std::tuple<bool, std::shared_ptr<Preset>>;

// A view over any key and model, never woken (only its data is exercised).
template <class TKey, class TModel>
class DataView : public UICollectionView<TKey, TModel> {
 protected:
  // Fixed answers are enough here, because the tests call only SetDataSource, GetValue,
  // GetValuesInSection and Exists.
  std::shared_ptr<UICollectionViewCell<>> GetCellForIndexPath(const IndexPath&) override { return nullptr; }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {}; }
};

template <class TKey, class TModel>
std::shared_ptr<DataView<TKey, TModel>> MakeDataView(std::shared_ptr<Engine::GameObject>& holder) {
  holder = Engine::GameObject::Create("Data");
  // Must come before AddComponent, or the view would wake without a scroll view or layout. The
  // caller's holder keeps the object alive.
  holder->SetActive(false);
  return holder->AddComponent<DataView<TKey, TModel>>();
}

IndexPath Item(int section, int row) {
  // The index and type are wrong for an item row on purpose: lookups must go by section and row
  // alone.
  return IndexPath{.section = section, .row = row, .index = 99, .type = UICollectionViewCellType::Header};
}

// Key values for each key type: three distinct ones in an order that is not sorted.
template <class TKey>
std::vector<TKey> Keys();
// Sorted keys would put 2 first; in order of adding, section 0 is key 5, section 1 key 2 and
// section 2 key 9.
template <>
std::vector<std::int32_t> Keys() { return {5, 2, 9}; }
template <>
std::vector<Group> Keys() { return {Group::Tired, Group::None, Group::Fit}; }
// The first key does not fit in 32 bits, and the last is negative.
template <>
std::vector<std::int64_t> Keys() { return {5'000'000'000'000, 2, -9}; }
template <>
std::vector<std::string> Keys() { return {"sorting", "all", "free"}; }
// A fourth key, not among those.
template <class TKey>
TKey ExtraKey() {
  // A string cannot be cast from 7, hence the compile-time branch. For Group, 7 names no
  // enumerator but is still a valid value, because the enum has a fixed underlying type.
  if constexpr (std::is_same_v<TKey, std::string>) return "extra";
  else return static_cast<TKey>(7);
}

template <class TKey>
class SectionKeyTest : public ::testing::Test {
 protected:
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> holder;
};
using KeyTypes = ::testing::Types<std::int32_t, Group, std::int64_t, std::string>;
// Runs each typed test once per key type, with TypeParam as the key.
TYPED_TEST_SUITE(SectionKeyTest, KeyTypes);

TYPED_TEST(SectionKeyTest, SectionsFollowTheKeysInTheOrderTheyWereAdded) {
  using Model = std::shared_ptr<Preset>;
  auto view = MakeDataView<TypeParam, Model>(this->holder);
  auto data = std::make_shared<SectionDictionary<TypeParam, Model>>();
  const auto keys = Keys<TypeParam>();
  std::vector<std::shared_ptr<std::vector<Model>>> lists;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    // The lists have 1, 2 and 3 entries, so section 1 has a row 1 to ask for below. Entries of one
    // list all point to the same preset.
    lists.push_back(std::make_shared<std::vector<Model>>(k + 1, std::make_shared<Preset>(Preset{.name = std::to_string(k)})));
    data->Add(keys[k], lists.back());
  }
  view->SetDataSource(data);
  // Compares the pointers, so the view must hand back the very list that was added and not an
  // equal copy.
  for (int s = 0; s < 3; ++s) EXPECT_EQ(view->GetValuesInSection(s), lists[static_cast<std::size_t>(s)]) << s;
  // A reference model is the stored object itself, whatever the path's index and type.
  EXPECT_EQ(view->GetValue(Item(1, 1)), lists[1]->at(1));
  // The key set is a snapshot: a key added afterwards shows only after the next SetDataSource.
  data->Add(ExtraKey<TypeParam>(), std::make_shared<std::vector<Model>>());
  EXPECT_THROW(view->GetValuesInSection(3), Engine::ArgumentOutOfRangeException);
}

TYPED_TEST(SectionKeyTest, TheListFormNeedsAKeyWithADefault) {
  auto view = MakeDataView<TypeParam, int>(this->holder);
  auto before = std::make_shared<SectionDictionary<TypeParam, int>>();
  // A first source holding the value 7 gives the string case something to find unchanged after the
  // refused call.
  before->Add(Keys<TypeParam>()[0], std::make_shared<std::vector<int>>(std::vector<int>{7}));
  view->SetDataSource(before);
  auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
  if constexpr (std::is_same_v<TypeParam, std::string>) {
    EXPECT_THROW(view->SetDataSource(list), Engine::ArgumentException);
    EXPECT_EQ(view->GetValue(Item(0, 0)), 7);  // nothing changed
  } else {
    view->SetDataSource(list);
    // The list becomes the one section, number 0, and takes the place of the earlier source;
    // section 1 therefore no longer resolves.
    EXPECT_EQ(view->GetValuesInSection(0), list);
    EXPECT_EQ(view->GetValue(Item(0, 2)), 3);
    EXPECT_THROW(view->GetValuesInSection(1), Engine::ArgumentOutOfRangeException);
  }
}

class DataSourceTest : public ::testing::Test {
 protected:
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> holder;
};

TEST_F(DataSourceTest, TupleModelsAreStoredByValueAndReturnedAsCopies) {
  auto view = MakeDataView<std::int32_t, PresetModel>(holder);
  auto preset = std::make_shared<Preset>(Preset{.name = "4-3"});
  auto list = std::make_shared<std::vector<PresetModel>>(std::vector<PresetModel>{{true, preset}, {true, preset}});
  view->SetDataSource(list);
  auto copy = view->GetValue(Item(0, 0));
  // Changes only the copy's flag. The stored tuple must still read true, while the preset pointer
  // in a copy still leads to the original object.
  std::get<0>(copy) = false;
  EXPECT_TRUE(std::get<0>(view->GetValue(Item(0, 0))));
  EXPECT_EQ(std::get<1>(view->GetValue(Item(0, 1))), preset);
}

TEST_F(DataSourceTest, ExistsOnlyForItemRowsOfExistingSections) {
  auto view = MakeDataView<std::int32_t, int>(holder);
  auto data = std::make_shared<SectionDictionary<std::int32_t, int>>();
  // Key 3 is added first and so is section 0 with two rows; key 1 is section 1 and empty, so even
  // its row 0 does not exist.
  data->Add(3, std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
  data->Add(1, std::make_shared<std::vector<int>>());
  view->SetDataSource(data);
  struct Case {
    int section, row;
    bool exists;
  };
  const Case cases[] = {
      {.section = 0, .row = 0, .exists = true},   {.section = 0, .row = 1, .exists = true},
      {.section = 0, .row = -1, .exists = false},  // a header
      {.section = 0, .row = 2, .exists = false},   // a footer: row = count
      {.section = 1, .row = 0, .exists = false},   {.section = -1, .row = 0, .exists = false},
      {.section = 2, .row = 0, .exists = false},   // = the number of sections
  };
  for (const auto& c : cases) EXPECT_EQ(view->Exists(Item(c.section, c.row)), c.exists) << c.section << "/" << c.row;
  // Where Exists answers false for a footer or header row, GetValue throws instead of returning a
  // default.
  EXPECT_THROW(view->GetValue(Item(0, 2)), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(view->GetValue(Item(0, -1)), Engine::ArgumentOutOfRangeException);
  // Key 3 is already present: Add refuses a repeated key, whereas Set replaces its list.
  EXPECT_THROW(data->Add(3, nullptr), Engine::ArgumentException);
}

// The dictionary grows its index as sections come: every key stays found, in the order added, with
// keys that share their low bits (powers of two), negative ones and texts alike.
TEST(SectionDictionaryTest, EveryKeyIsFoundInTheOrderAddedAsTheIndexGrows) {
  // Needs at least two distinct keys, since keys[1] is replaced below, and an absent key that is
  // not among them. A failed ASSERT ends this call of the lambda, not the whole test.
  auto check = [](auto keys, auto absent) {
    using Key = typename decltype(keys)::value_type;
    SectionDictionary<Key, int> data;
    std::vector<std::shared_ptr<std::vector<int>>> lists;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      lists.push_back(std::make_shared<std::vector<int>>(1, static_cast<int>(i)));
      data.Add(keys[i], lists.back());
      ASSERT_EQ(data.Count(), i + 1);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // Find gives a pointer to the stored list pointer, or null for a missing key, so it is
      // checked before it is dereferenced.
      ASSERT_NE(data.Find(keys[i]), nullptr) << i;
      EXPECT_EQ(*data.Find(keys[i]), lists[i]) << i;
    }
    std::size_t place = 0;
    for (const auto& [key, list] : data) {
      EXPECT_EQ(key, keys[place]);
      EXPECT_EQ(list, lists[place]);
      ++place;
    }
    EXPECT_EQ(data.Find(absent), nullptr);
    EXPECT_FALSE(data.ContainsKey(absent));
    EXPECT_THROW(data.At(absent), Engine::KeyNotFoundException);
    // The refused key must leave nothing behind: the later count of keys.size() + 1 allows for the
    // absent key and no other.
    EXPECT_THROW(data.Add(keys[keys.size() / 2], nullptr), Engine::ArgumentException);
    // Set replaces in place; a new key goes last.
    auto replaced = std::make_shared<std::vector<int>>();
    data.Set(keys[1], replaced);
    EXPECT_EQ(data.At(keys[1]), replaced);
    EXPECT_EQ(std::next(data.begin())->second, replaced);
    data.Set(absent, replaced);
    EXPECT_EQ(data.Count(), keys.size() + 1);
    EXPECT_EQ(std::prev(data.end())->first, absent);
  };
  std::vector<std::int32_t> powers;
  // Gives 0, -64, 128, -192 and so on: distinct multiples of 64 whose low six bits are all zero.
  // An index using just those bits would put them all in one place. The absent key 1 is no
  // multiple of 64.
  for (int i = 0; i < 300; ++i) powers.push_back((i % 2 ? -1 : 1) * (i << 6));
  check(powers, std::int32_t{1});
  std::vector<std::int64_t> wide;
  // The keys differ only from bit 40 up, so cut to 32 bits they would all be 0.
  for (std::int64_t i = 0; i < 100; ++i) wide.push_back(i << 40);
  check(wide, std::int64_t{3});
  std::vector<std::string> texts;
  for (int i = 0; i < 50; ++i) texts.push_back("section " + std::to_string(i));
  check(texts, std::string("absent"));
}

// Room reserved ahead keeps what is there; sections up to it are then added without a new index.
TEST(SectionDictionaryTest, ReservingKeepsTheSectionsAndTheirOrder) {
  SectionDictionary<std::int32_t, int> data;
  data.Add(4, std::make_shared<std::vector<int>>(1, 4));
  data.Add(1, std::make_shared<std::vector<int>>(1, 1));
  // The 40 counts the sections already there: 2 plus the 38 keys from 10 to 47.
  data.Reserve(40);
  for (std::int32_t key = 10; key < 48; ++key) data.Add(key, std::make_shared<std::vector<int>>(1, key));
  ASSERT_EQ(data.Count(), 40u);
  EXPECT_EQ(data.begin()->first, 4);
  EXPECT_EQ(std::next(data.begin())->first, 1);
  // Each list holds its own key, so a lookup that landed on the wrong section would show. The four
  // keys cover both sides of the Reserve call.
  for (std::int32_t key : {4, 1, 10, 47}) EXPECT_EQ(data.At(key)->front(), key);
  EXPECT_FALSE(data.ContainsKey(48));
}

}  // namespace
}  // namespace Orvex::CollectionView
