/*
 * Covers two parts: the metadata bag with its lookups, and the inspector attributes with the
 * values their constructors store. The bag tests build small class hierarchies and check that
 * lookup by type honours inheritance and list order, while lookup by object compares identity. The
 * attribute tests run a table of constructor calls through one shared checking helper, and use
 * compile-time checks for the base classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/TypeName.h"
#include "framework/core/foundation/EditorAttributes.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/core/foundation/Value.h"

using namespace Orvex::Core;

namespace {

// Not derived from IOrvexMetadata, so a bag can find it only by asking the entry's dynamic type.
// The virtual destructor makes the class polymorphic.
class IHasTitle {
 public:
  virtual ~IHasTitle() = default;
};

class PromotionMetadata : public IOrvexMetadata {
 public:
  std::string badge;
};
class LimitedPromotionMetadata : public PromotionMetadata {};
class TitleMetadata : public IOrvexMetadata, public IHasTitle {};
class StyleMetadata : public IOrvexMetadata {};

// Uses at(), so an index past the end throws std::out_of_range instead of reading outside the
// list.
std::shared_ptr<IOrvexMetadata> At(const OrvexMetadataCollection& bag, size_t i) { return bag.entries().at(i); }

}  // namespace

TEST(MetadataCollection, AnEmptyBagFindsNothing) {
  OrvexMetadataCollection bag;
  // Starts out non-null on purpose: the null check after TryGetMetaData then proves that the call
  // overwrote it.
  std::shared_ptr<PromotionMetadata> found = std::make_shared<PromotionMetadata>();
  EXPECT_EQ(bag.GetMetadata<PromotionMetadata>(), nullptr);
  EXPECT_FALSE(bag.HasMetadata<PromotionMetadata>());
  EXPECT_FALSE(bag.TryGetMetaData(found));
  EXPECT_EQ(found, nullptr);  // the out value is set also when nothing is found
  EXPECT_FALSE(bag.Contains<PromotionMetadata>());
  EXPECT_FALSE(bag.Contains<IHasTitle>());
  EXPECT_FALSE(bag.RemoveMetadata<PromotionMetadata>());
  // Removing an object that was never added reports false and does not throw.
  EXPECT_FALSE(bag.RemoveMetadata(std::make_shared<StyleMetadata>()));
}

// The list is null, style, limited, plain. A PromotionMetadata lookup must step over the null
// entry and stop at limited, although plain is the exact class.
TEST(MetadataCollection, LookupsByTypeTakeTheFirstMatchInListOrderIncludingDerivedClasses) {
  OrvexMetadataCollection bag;
  auto style = std::make_shared<StyleMetadata>();
  auto limited = std::make_shared<LimitedPromotionMetadata>();
  auto plain = std::make_shared<PromotionMetadata>();
  bag.AddMetadata(nullptr);  // a reference the editor lost: kept, matches nothing
  bag.AddMetadata(style);
  bag.AddMetadata(limited);
  bag.AddMetadata(plain);

  EXPECT_EQ(bag.GetMetadata<PromotionMetadata>(), limited);  // a derived class is a PromotionMetadata
  EXPECT_EQ(bag.GetMetadata<LimitedPromotionMetadata>(), limited);
  EXPECT_EQ(bag.GetMetadata<StyleMetadata>(), style);
  EXPECT_EQ(bag.GetMetadata<TitleMetadata>(), nullptr);

  // TryGetMetaData must give the same answer as GetMetadata, here through its out parameter.
  std::shared_ptr<PromotionMetadata> found;
  EXPECT_TRUE(bag.TryGetMetaData(found));
  EXPECT_EQ(found, limited);

  // Removing by type removes that first match; the next one becomes the answer.
  EXPECT_TRUE(bag.RemoveMetadata<PromotionMetadata>());
  EXPECT_EQ(bag.GetMetadata<PromotionMetadata>(), plain);
  EXPECT_TRUE(bag.RemoveMetadata<PromotionMetadata>());
  // Both promotions are gone by now, so the third removal finds no match and leaves the null entry
  // and style alone.
  EXPECT_FALSE(bag.RemoveMetadata<PromotionMetadata>());
  // Asserted, because the index checks below need exactly these two entries.
  ASSERT_EQ(bag.entries().size(), 2u);
  EXPECT_EQ(At(bag, 0), nullptr);
  EXPECT_EQ(At(bag, 1), style);
}

TEST(MetadataCollection, TwoEntriesOfTheSameClassAnswerTheFirstUntilItIsRemoved) {
  OrvexMetadataCollection bag;
  auto first = std::make_shared<PromotionMetadata>();
  auto second = std::make_shared<PromotionMetadata>();
  bag.AddMetadata(first);
  bag.AddMetadata(second);
  EXPECT_EQ(bag.GetMetadata<PromotionMetadata>(), first);
  // Removal by type takes out one entry, not all entries of the class.
  EXPECT_TRUE(bag.RemoveMetadata<PromotionMetadata>());
  EXPECT_EQ(bag.GetMetadata<PromotionMetadata>(), second);
}

TEST(MetadataCollection, GetOrCreateAppendsExactlyOneNewEntryAndThenReturnsIt) {
  OrvexMetadataCollection bag;
  bag.AddMetadata(std::make_shared<StyleMetadata>());
  // The bag holds a style but no promotion, so a new entry is appended behind it, at index 1.
  auto created = bag.GetOrCreateMetadata<PromotionMetadata>();
  ASSERT_NE(created, nullptr);
  // Written through the returned pointer. Reading it back from the second call shows that the bag
  // handed out the stored object and not a copy.
  created->badge = "HOT";
  EXPECT_EQ(bag.entries().size(), 2u);
  EXPECT_EQ(At(bag, 1), created);

  auto again = bag.GetOrCreateMetadata<PromotionMetadata>();
  EXPECT_EQ(again, created);
  EXPECT_EQ(again->badge, "HOT");
  EXPECT_EQ(bag.entries().size(), 2u);

  // An existing entry of a derived class is returned, not duplicated.
  OrvexMetadataCollection other;
  auto limited = std::make_shared<LimitedPromotionMetadata>();
  other.AddMetadata(limited);
  EXPECT_EQ(other.GetOrCreateMetadata<PromotionMetadata>(), limited);
  EXPECT_EQ(other.entries().size(), 1u);
}

TEST(MetadataCollection, EntriesCompareByIdentityAndDuplicatesAreKept) {
  OrvexMetadataCollection bag;
  auto a = std::make_shared<StyleMetadata>();
  auto twin = std::make_shared<StyleMetadata>();  // equal content, another object
  bag.AddMetadata(a);
  bag.AddMetadata(twin);
  // The same pointer goes in again: the list becomes a, twin, a, with no check for duplicates.
  bag.AddMetadata(a);
  EXPECT_EQ(bag.entries().size(), 3u);
  EXPECT_TRUE(bag.Contains(a));
  EXPECT_FALSE(bag.Contains(std::make_shared<StyleMetadata>()));

  // Removes index 0 and leaves twin, a. Contains(a) therefore stays true until the second
  // occurrence goes as well.
  EXPECT_TRUE(bag.RemoveMetadata(a));  // the first occurrence only
  ASSERT_EQ(bag.entries().size(), 2u);
  EXPECT_EQ(At(bag, 0), twin);
  EXPECT_EQ(At(bag, 1), a);
  EXPECT_TRUE(bag.Contains(a));

  bag.Clear();
  EXPECT_TRUE(bag.entries().empty());
  EXPECT_FALSE(bag.Contains(a));
}

TEST(MetadataCollection, ContainsOfAnInterfaceIsTrueWhenAnyEntryImplementsIt) {
  OrvexMetadataCollection bag;
  bag.AddMetadata(std::make_shared<StyleMetadata>());
  EXPECT_FALSE(bag.Contains<IHasTitle>());
  // The only matching entry sits between two styles, so the search must neither give up at the
  // first entry nor depend on the last.
  bag.AddMetadata(std::make_shared<TitleMetadata>());
  bag.AddMetadata(std::make_shared<StyleMetadata>());
  EXPECT_TRUE(bag.Contains<IHasTitle>());
  EXPECT_TRUE(bag.Contains<IOrvexMetadata>());

  // Through the interface, as definitions expose their bags.
  const IOrvexMetadataCollection& view = bag;
  EXPECT_TRUE(view.Contains<IHasTitle>());
  EXPECT_NE(view.GetMetadata<TitleMetadata>(), nullptr);
}

// ---- Inspector attributes ----------------------------------------------------------------------

namespace {
// Lets a Value be built from an enumerator; the table expects its text to be the name, "Bundle".
enum class Kind { Bundle, Single };

// What one constructor form must store. An empty rawValues means that the form took no values,
// which differs from a list with no elements.
struct Expected {
  std::vector<std::string> fields;
  std::optional<std::vector<std::string>> rawValues;  // as their texts
  ComparisionOperator comparisonOperator;
  bool shouldShow;
};

// Compares raw values by their text, so the number 1 and the string "1" would count as equal here.
// The fatal check on has_value comes first because the expected list is dereferenced below; it
// leaves only this helper, and the calling loop goes on with its next case.
void ExpectCondition(const ConditionalVisibilityAttribute& attribute, const Expected& expected) {
  EXPECT_EQ(attribute.fields, expected.fields);
  ASSERT_EQ(attribute.rawValues.has_value(), expected.rawValues.has_value());
  if (attribute.rawValues) {
    std::vector<std::string> texts;
    for (const Value& v : *attribute.rawValues) texts.push_back(v.ToString());
    EXPECT_EQ(texts, *expected.rawValues);
  }
  EXPECT_EQ(attribute.comparisonOperator, expected.comparisonOperator);
  EXPECT_EQ(attribute.shouldShow(), expected.shouldShow);
}
}  // namespace

TEST(MetadataInspectorAttributes, ConditionalVisibilityConstructorFormsStoreTheirValues) {
  using Op = ComparisionOperator;
  const std::vector<std::string> ab{"a", "b"};
  struct Case {
    // A label for the trace, so a failure inside the helper names the constructor form that caused
    // it.
    const char* form;
    std::shared_ptr<ConditionalVisibilityAttribute> attribute;
    Expected expected;
  };
  // The rows fix two defaults: the operator is And unless one is passed, and ShowWhen yields true
  // where HideWhen yields false. They also fix the texts of the values: true gives "True", 2.5
  // gives "2.5" and nullptr gives the empty text.
  const Case cases[] = {
      {"ShowWhen(field)", std::make_shared<ShowWhen>("a"), {{"a"}, std::nullopt, Op::And, true}},
      {"ShowWhen(field, rawValue)", std::make_shared<ShowWhen>("a", Value(true)), {{"a"}, {{"True"}}, Op::And, true}},
      {"ShowWhen(fields)", std::make_shared<ShowWhen>(ab), {ab, std::nullopt, Op::And, true}},
      {"ShowWhen(op, fields)", std::make_shared<ShowWhen>(Op::Or, ab), {ab, std::nullopt, Op::Or, true}},
      {"ShowWhen(fields, rawValues)", std::make_shared<ShowWhen>(ab, std::vector<Value>{1, "x"}),
       {ab, {{"1", "x"}}, Op::And, true}},
      {"ShowWhen(fields, rawValues, op)", std::make_shared<ShowWhen>(ab, std::vector<Value>{1, "x"}, Op::Or),
       {ab, {{"1", "x"}}, Op::Or, true}},
      {"HideWhen(field)", std::make_shared<HideWhen>("a"), {{"a"}, std::nullopt, Op::And, false}},
      {"HideWhen(field, rawValue)", std::make_shared<HideWhen>("a", Value(Kind::Bundle)),
       {{"a"}, {{"Bundle"}}, Op::And, false}},
      {"HideWhen(fields)", std::make_shared<HideWhen>(ab), {ab, std::nullopt, Op::And, false}},
      {"HideWhen(op, fields)", std::make_shared<HideWhen>(Op::Or, ab), {ab, std::nullopt, Op::Or, false}},
      {"HideWhen(fields, rawValues)", std::make_shared<HideWhen>(ab, std::vector<Value>{2.5, nullptr}),
       {ab, {{"2.5", ""}}, Op::And, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ExpectCondition(*c.attribute, c.expected);
  }
}

TEST(MetadataInspectorAttributes, KindsAndDefaultsOfTheOtherAttributes) {
  // Being a field drawer and being an IAttribute are separate traits: AssetDropdownAttribute has
  // both, AssetPathAttribute only the first. These are compile-time checks, so a changed base
  // class stops the build instead of failing a test.
  static_assert(std::is_base_of_v<FieldDrawerAttribute, AssetDropdownAttribute> &&
                std::is_base_of_v<IAttribute, AssetDropdownAttribute>);
  static_assert(std::is_base_of_v<FieldDrawerAttribute, AssetPathAttribute> &&
                !std::is_base_of_v<IAttribute, AssetPathAttribute>);
  static_assert(std::is_base_of_v<FieldDrawerAttribute, FolderPathAttribute> &&
                !std::is_base_of_v<IAttribute, FolderPathAttribute>);
  static_assert(std::is_base_of_v<FieldDrawerAttribute, SortingLayerAttribute> &&
                std::is_base_of_v<IAttribute, SortingLayerAttribute>);
  static_assert(std::is_base_of_v<FieldDrawerAttribute, RequireComponentInheritingFromAttribute> &&
                !std::is_base_of_v<IAttribute, RequireComponentInheritingFromAttribute>);
  static_assert(std::is_base_of_v<IAttribute, ConditionalVisibilityAttribute> &&
                !std::is_base_of_v<IAttribute, OrvexMetadataProviderAttribute>);

  // A null type means that none was forced.
  EXPECT_EQ(AssetDropdownAttribute().forcedAssetType, nullptr);
  EXPECT_EQ(AssetDropdownAttribute(Engine::TypeOf<StyleMetadata>()).forcedAssetType, Engine::TypeOf<StyleMetadata>());
  EXPECT_EQ(GroupAttribute("Rewards").depth, 0);
  EXPECT_EQ(GroupAttribute("Rewards", 2).depth, 2);
  EXPECT_EQ(TabGroupAttribute({"Main", "Shop", "Debug"}).tabs, (std::vector<std::string>{"Main", "Shop", "Debug"}));
  EXPECT_EQ(OrvexMetadataProviderAttribute(Engine::TypeOf<PromotionMetadata>()).type(),
            Engine::TypeOf<PromotionMetadata>());
}
