/*
 * Covers tag matching, tag parsing and activity windows as plain functions, and at the end the tag
 * list read through the container. The matching templates take a record with a tags member as well
 * as an object behind the taggable interface, so the filter table runs on both. The tables pay
 * most attention to empty input, because an empty list means "everything" in some calls and
 * "nothing" in others.
 */
#include <gtest/gtest.h>

#include "framework/content/core/ITimestampSegmentable.h"
#include "framework/content/core/TagFormatException.h"
#include "framework/content/core/TagGetAllAction.h"
#include "framework/content/core/TagStringExtensions.h"
#include "framework/content/core/TaggableExtensions.h"
#include "framework/content/tests/ContentTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

using TaggableExtensions::ContainsAnyTag;
using TaggableExtensions::ContainsTags;
using TaggableExtensions::GetByTags;

// Has no base class: a plain tags member is enough for the matching functions.
struct Reward {
  std::int64_t id = 0;
  TagList tags;
};

// A taggable through the interface, as a view model that computes its tags would be.
class ComputedTags : public ITaggable {
 public:
  explicit ComputedTags(TagList tags) : tags_(std::move(tags)) {}
  const TagList& Tags() const override { return tags_; }

 private:
  TagList tags_;
};

TEST(TagFilter, MatchesByIncludesAndExcludes) {
  // The flag decides how an entry's tags combine: true asks for all of them, false for at least
  // one.
  const TagFilter::Entry ab{{"A", "B"}, true};
  const TagFilter::Entry x{{"X"}, false};
  // All of no tags is trivially true, while one of no tags is impossible, so the two empty entries
  // behave as opposites.
  const TagFilter::Entry emptyAll{{}, true};
  const TagFilter::Entry emptyAny{{}, false};
  struct Case {
    const char* name;
    TagFilter filter;
    TagList tags;
    bool matches;
  };
  // A filter matches when at least one include entry matches and no exclude entry does. {"A", "B",
  // "X"} meets the include A and B but falls to the exclude X. With no include entries nothing
  // matches, whatever the excludes say.
  const Case cases[] = {
      {"all of A, B held", {{ab}, {x}}, {"A", "B", "C"}, true},
      {"excluded X", {{ab}, {x}}, {"A", "B", "X"}, false},
      {"only A of A, B", {{ab}, {x}}, {"A"}, false},
      {"any of A, B", {{{{"A", "B"}, false}}, {}}, {"A"}, true},
      {"case-sensitive", {{{{"Friend:Invite"}, false}}, {}}, {"friend:invite"}, false},
      {"empty entry with the flag matches everything", {{emptyAll}, {}}, {}, true},
      {"empty entry without the flag matches nothing", {{emptyAny}, {}}, {"A"}, false},
      {"no includes match nothing", {{}, {}}, {"A"}, false},
      {"no includes, whatever the excludes", {{}, {x}}, {"A"}, false},
      {"an empty exclude entry with the flag excludes all", {{ab}, {emptyAll}}, {"A", "B"}, false},
      {"an empty exclude entry without the flag excludes none", {{ab}, {emptyAny}}, {"A", "B"}, true},
      {"a second include entry", {{ab, {{"Z"}, false}}, {}}, {"Z"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.filter.Matches(Reward{1, c.tags}), c.matches);
    EXPECT_EQ(c.filter.Matches(ComputedTags(c.tags)), c.matches);
  }
}

TEST(TaggableExtensions, QueriesKeepTheListOrderAndTreatEmptyListsAsDesigned) {
  // Both calls get no tags to look for: asking for all of them holds, asking for one of them
  // doesn't.
  EXPECT_TRUE(ContainsTags(Reward{1, {}}, {}));
  EXPECT_FALSE(ContainsAnyTag(Reward{1, {"A"}}, {}));
  EXPECT_TRUE(ContainsAnyTag(Reward{1, {"A"}}, {"B", "A"}));
  EXPECT_FALSE(ContainsTags(Reward{1, {"A"}}, {"A", "B"}));

  // The null entry must be skipped by the queries; the lambda below dereferences what they return.
  std::vector<std::shared_ptr<Reward>> rewards{std::make_shared<Reward>(Reward{3, {"Friend:Invite", "Tier"}}), nullptr,
                                               std::make_shared<Reward>(Reward{5, {"Tier"}}),
                                               std::make_shared<Reward>(Reward{9, {"Friend:Invite"}})};
  auto ids = [](const std::vector<std::shared_ptr<Reward>>& list) {
    std::vector<std::int64_t> out;
    for (const auto& reward : list) out.push_back(reward->id);
    return out;
  };
  EXPECT_EQ(ids(GetByTags(rewards, TagList{"Friend:Invite"})), (std::vector<std::int64_t>{3, 9}));
  // An empty tag list keeps everything except the null entry.
  EXPECT_EQ(ids(GetByTags(rewards, TagList{})), (std::vector<std::int64_t>{3, 5, 9}));
  // Includes "Tier" and excludes "Friend:Invite": 3 has both and is dropped, 9 lacks "Tier", so 5
  // is left.
  const TagFilter tier{{{{"Tier"}, false}}, {{{"Friend:Invite"}, false}}};
  EXPECT_EQ(ids(GetByTags(rewards, &tier)), (std::vector<std::int64_t>{5}));
  // A null filter means no filtering, in contrast to a filter without include entries, which
  // matches nothing. The cast gives the null the filter's pointer type for the call.
  EXPECT_EQ(ids(GetByTags(rewards, static_cast<const TagFilter*>(nullptr))), (std::vector<std::int64_t>{3, 5, 9}));
}

TEST(TagStringExtensions, GroupsAndValuesOrAClearError) {
  // The group ends at the first colon and the value at the second, so "Type:Pack:Extra" gives
  // "Pack" and the rest is dropped. Blanks around the value are trimmed.
  auto pairs = TagStringExtensions::GetTags({"MatchMode: 2 ", "Type:Pack:Extra", " TierLevel:\t3\xC2\xA0", "Empty:"});
  EXPECT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs.at("MatchMode"), "2");
  EXPECT_EQ(pairs.at("Type"), "Pack");
  EXPECT_EQ(pairs.at(" TierLevel"), "3");  // a leading blank stays in the key; a no-break space is trimmed
  // A colon with nothing after it is valid and gives an empty value; what fails below is a tag
  // without a colon.
  EXPECT_EQ(pairs.at("Empty"), "");
  EXPECT_TRUE(TagStringExtensions::GetTags({}).empty());

  EXPECT_THROW(TagStringExtensions::GetTags({"Friend:Invite", "QuickMatchSeasonWins"}), TagFormatException);
  // A group may occur once per list. The next check repeats the identical tag, so equal values
  // don't excuse the repetition.
  EXPECT_THROW(TagStringExtensions::GetTags({"Friend:Invite", "Friend:"}), TagFormatException);
  EXPECT_THROW(TagStringExtensions::GetTags({"Friend:", "Friend:"}), TagFormatException);
  // Ill-formed bytes around a value are kept, not cut into.
  EXPECT_EQ(TagStringExtensions::GetTags({"K: \xE2\x80 "}).at("K"), "\xE2\x80");
}

TEST(TimestampSegmentable, BothBoundsAreInclusiveAndOnlyBothZeroMeansAlways) {
  // The check needs no base class or interface, just the two timestamp members.
  struct Window {
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
  };
  struct Case {
    Window window;
    std::int64_t now;
    bool active;
  };
  // One zero is an ordinary bound: {0, 900} is active at 10, while {500, 0} is not at 600, because
  // 600 lies past the end 0. With both zero the bounds aren't compared, so even -5 is active.
  const Case cases[] = {
      {{500, 900}, 500, true}, {{500, 900}, 900, true}, {{500, 900}, 499, false}, {{500, 900}, 901, false},
      {{0, 900}, 10, true},    {{500, 0}, 600, false},  {{0, 0}, -5, true},       {{0, 0}, 1'900'000'000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.startTimestamp) + ".." + std::to_string(c.window.endTimestamp) + " at " +
                 std::to_string(c.now));
    EXPECT_EQ(ITimestampSegmentableExtensions::IsActive(c.window, c.now), c.active);
  }
}

// Gives the one test that needs the server and the container its own suite; the tests above run
// without them.
class TagListTest : public ContentServerTest {};

TEST_F(TagListTest, TheTagListIsVersionedAndCachedUnderItsClassName) {
  RegisterContent();
  auto action = Core::DependencyContainer::Instance().Resolve<ITagGetAllAction>();
  auto tags = Await(action->ProcessAsync()).Result();
  Await(action->ProcessAsync());

  ASSERT_NE(tags, nullptr);
  ASSERT_FALSE(tags->empty());
  // Compares the records and not the pointers, hence the dereference.
  EXPECT_EQ(*tags->front(), (Tag{1, "Friend:Register"}));
  EXPECT_FALSE(*tags->front() == (Tag{1, "Friend:Invite"}));  // every member counts
  // The cached entry is the same list object the first call returned.
  EXPECT_EQ(cache->Get<ContentList<Tag>>("Tag"), tags);
  // Two calls, one request: the second was answered from the cache.
  EXPECT_EQ(RequestCount("api/v2/content/tags"), 1u);
}

}  // namespace
}  // namespace Orvex::Content::Testing
