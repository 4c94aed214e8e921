/*
 * Pins down sequence helpers that filter, sort, pick at random, average, search and cut a list
 * into index ranges. Counters inside the selectors show when and how often a helper calls back,
 * and sources changed after a DistinctBy or OrderBy call show that the work waits until the result
 * is read. The random tests share one global generator and seed it where the draws must repeat.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IEnumerableExtensions.h"

using namespace Orvex::Core::Extensions;

namespace {

struct Tagged {
  std::string name;  // letter + number: "a1"
  // Key for the OrderBy and TryGetValue tests; the DistinctBy tests leave it at 0 and use the
  // letter.
  int rank = 0;
  // Needs a non-empty name, since front() on an empty string is undefined.
  char Letter() const { return name.front(); }
};

// The forwarding reference accepts named results as well as temporaries. One call walks the range
// once, which the key counts below rely on.
template <class R>
std::vector<std::string> Names(R&& range) {
  std::vector<std::string> names;
  for (const auto& element : range) names.push_back(element.name);
  return names;
}

using Strings = std::vector<std::string>;
using Calls = std::vector<std::pair<int32_t, Range>>;

}  // namespace

// ---- DistinctBy --------------------------------------------------------------------------------

TEST(SequenceDistinctBy, FirstElementOfEachKeyWinsAndEveryEnumerationStartsAfresh) {
  std::vector<Tagged> source{{"a1"}, {"b1"}, {"a2"}, {"c1"}, {"b2"}};
  int keysComputed = 0;
  auto distinct = DistinctBy(source, [&](const Tagged& t) {
    ++keysComputed;
    return t.Letter();
  });
  EXPECT_EQ(keysComputed, 0);  // deferred: nothing read until enumerated
  EXPECT_EQ(Names(distinct), (Strings{"a1", "b1", "c1"}));
  EXPECT_EQ(Names(distinct), (Strings{"a1", "b1", "c1"}));
  // Five elements read in two passes give 5 + 5 keys: nothing is remembered between passes, and
  // dropped duplicates still cost a key.
  EXPECT_EQ(keysComputed, 10);

  // The source is read when enumerated, as it is then.
  source.insert(source.begin(), Tagged{"b0"});
  // b0 now comes before b1 and takes the key 'b' from it. The insert may also have moved the
  // vector's storage, so iterators kept from an earlier pass would dangle.
  EXPECT_EQ(Names(distinct), (Strings{"b0", "a1", "c1"}));
}

TEST(SequenceDistinctBy, EdgeCasesAndOwnedSources) {
  struct Case {
    const char* name;
    std::vector<std::string> source;
    Strings expected;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"one", {"a1"}, {"a1"}},
      {"all one key", {"a1", "a2", "a3"}, {"a1"}},
      {"all distinct", {"a1", "b1", "c1"}, {"a1", "b1", "c1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A temporary source is moved into the result.
    std::vector<std::string> names;
    // Before C++23 the loop keeps the returned range alive but not the temporary vector passed to
    // it, so the result has to own its elements.
    for (const std::string& s : DistinctBy(std::vector<std::string>(c.source), [](const std::string& s) { return s[0]; }))
      names.push_back(s);
    EXPECT_EQ(names, c.expected);
  }
}

TEST(SequenceDistinctBy, AKeySelectorFailurePassesToTheCallerWhenEnumerated) {
  std::list<int> source{1, 2, 3};
  auto distinct = DistinctBy(source, [](int v) {
    if (v == 2) throw std::runtime_error("bad key");
    return v;
  });
  std::vector<int> seen;
  EXPECT_THROW(
      {
        for (int v : distinct) seen.push_back(v);
      },
      std::runtime_error);
  // The 1 was handed out before the selector threw on 2, so results arrive one by one rather than
  // after a full pass.
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

// ---- GetRandomOrDefault ------------------------------------------------------------------------

TEST(SequenceGetRandomOrDefault, EmptyGivesTheDefaultAndOneElementAlwaysThatElement) {
  const std::vector<std::string> none;
  // With no default given, the answer is a value-initialized element: an empty string here, a null
  // pointer for the shared_ptr list below.
  EXPECT_EQ(GetRandomOrDefault(none), "");
  EXPECT_EQ(GetRandomOrDefault(none, std::string("tip-0")), "tip-0");
  const std::vector<std::shared_ptr<int>> noPointers;
  EXPECT_EQ(GetRandomOrDefault(noPointers), nullptr);

  const std::vector<std::string> one{"only"};
  // The default "x" differs from the element, so a draw that wrongly counted the default as a
  // candidate would show up within the 20 tries.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GetRandomOrDefault(one, std::string("x")), "only");
}

TEST(SequenceGetRandomOrDefault, DrawsEveryIndexAndRepeatsUnderTheSameSeed) {
  const std::list<int> source{10, 20, 30, 40};  // not indexable: walked to the drawn position
  SharedRandom::InitState(1234);
  std::vector<int> first;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    first.push_back(GetRandomOrDefault(source, -1));
    seen.insert(first.back());
  }
  // The default -1 is not in the set, which also shows that no draw ran past the end of the list.
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));

  SharedRandom::InitState(1234);
  std::vector<int> second;
  for (int i = 0; i < 200; ++i) second.push_back(GetRandomOrDefault(source, -1));
  EXPECT_EQ(first, second);
}

// ---- OrderBy -----------------------------------------------------------------------------------

TEST(SequenceOrderBy, StableInBothDirectionsAndRefinedByFurtherKeys) {
  // Equal ranks are kept apart in the source so that stability is visible. Descending is not the
  // ascending result reversed: that would give c1, b2, b1, a2, a1 and swap the equal ranks.
  const std::vector<Tagged> source{{"b1", 2}, {"a1", 1}, {"b2", 2}, {"c1", 3}, {"a2", 1}};
  auto rank = [](const Tagged& t) { return t.rank; };
  struct Case {
    const char* name;
    bool ascending;
    Strings expected;
  };
  const Case cases[] = {
      {"ascending keeps equal ranks in source order", true, {"a1", "a2", "b1", "b2", "c1"}},
      {"descending keeps equal ranks in source order", false, {"c1", "b1", "b2", "a1", "a2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(OrderBy(source, c.ascending, rank)), c.expected);
    // Walking the result and copying it out with ToVector must agree.
    EXPECT_EQ(Names(OrderBy(source, c.ascending, rank).ToVector()), c.expected);
  }

  // The second key decides only between equal ranks: a1 and a2 tie at 1 and come out as a2, a1,
  // still ahead of the rank 2 pair.
  auto byRankThenNameDescending = OrderBy(source, true, rank).ThenByDescending([](const Tagged& t) { return t.name; });
  EXPECT_EQ(Names(byRankThenNameDescending), (Strings{"a2", "a1", "b2", "b1", "c1"}));
  auto byRankDescendingThenName = OrderBy(source, false, rank).ThenBy([](const Tagged& t) { return t.name; });
  EXPECT_EQ(Names(byRankDescendingThenName), (Strings{"c1", "b1", "b2", "a1", "a2"}));
}

TEST(SequenceOrderBy, DeferredAndKeysComputedOncePerElement) {
  std::vector<int> source{3, 1, 2};
  int keys = 0;
  auto ordered = OrderBy(source, true, [&](int v) {
    ++keys;
    return v;
  });
  EXPECT_EQ(keys, 0);
  source.push_back(0);
  // The 0 was added after OrderBy returned, yet it is sorted in. Four elements cost four keys, so
  // the comparisons work on stored keys instead of calling the selector again.
  EXPECT_EQ(ordered.ToVector(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(keys, 4);
}

// ---- SafeAverage -------------------------------------------------------------------------------

TEST(SequenceSafeAverage, EmptyIsZeroOtherwiseTheMeanInTheSelectorsPrecision) {
  const std::vector<int> empty;
  const std::vector<int> oneTwo{1, 2};
  auto asDouble = [](int v) { return static_cast<double>(v); };
  auto asFloat = [](int v) { return static_cast<float>(v); };

  // The result type follows the selector's return type, not the element type, which is int in both
  // cases.
  static_assert(std::is_same_v<decltype(SafeAverage(empty, asDouble)), double>);
  static_assert(std::is_same_v<decltype(SafeAverage(empty, asFloat)), float>);
  EXPECT_EQ(SafeAverage(empty, asDouble), 0.0);
  EXPECT_EQ(SafeAverage(empty, asFloat), 0.0f);
  EXPECT_EQ(SafeAverage(oneTwo, asDouble), 1.5);
  EXPECT_EQ(SafeAverage(oneTwo, asFloat), 1.5f);

  // Floats are summed in double, as the platform averages them: a float sum would lose both ones
  // (2^24 + 1 == 2^24 in float) and give 5592405.5.
  const std::vector<float> large{16777216.0f, 1.0f, 1.0f};
  // In double the sum is 16777218, and a third of it is exactly 5592406, which a float holds
  // without rounding, so an exact comparison works.
  EXPECT_EQ(SafeAverage(large, [](float v) { return v; }), 5592406.0f);
}

// ---- TryGetValue -------------------------------------------------------------------------------

TEST(SequenceTryGetValue, FirstMatchOrTheDefault) {
  auto a = std::make_shared<Tagged>(Tagged{"a1", 1});
  auto b = std::make_shared<Tagged>(Tagged{"b1", 2});
  auto b2 = std::make_shared<Tagged>(Tagged{"b2", 2});
  // b and b2 share rank 2, so the one returned tells a first match from a last one.
  const std::vector<std::shared_ptr<Tagged>> cards{a, b, b2};

  std::shared_ptr<Tagged> found;
  EXPECT_TRUE(TryGetValue(cards, [](const auto& c) { return c->rank == 2; }, found));
  EXPECT_EQ(found, b);

  // Preset to a non-null value so that the null below proves a miss overwrites the output.
  found = a;
  EXPECT_FALSE(TryGetValue(cards, [](const auto& c) { return c->rank == 9; }, found));
  EXPECT_EQ(found, nullptr);

  // A matching null element is no value.
  const std::vector<std::shared_ptr<Tagged>> withNull{nullptr, a};
  // The predicate accepts everything, so the null is the first match. The search ends there
  // instead of going on to a.
  EXPECT_FALSE(TryGetValue(withNull, [](const auto&) { return true; }, found));
  EXPECT_EQ(found, nullptr);

  // Value types: found is true only when an element matched.
  const std::vector<int> numbers{4, 0, 7};
  // Starting from 5 shows that both outcomes write the output. Both leave 0, so only the return
  // value tells a matched 0 from a miss.
  int number = 5;
  EXPECT_TRUE(TryGetValue(numbers, [](int v) { return v == 0; }, number));
  EXPECT_EQ(number, 0);
  number = 5;
  EXPECT_FALSE(TryGetValue(numbers, [](int v) { return v > 100; }, number));
  EXPECT_EQ(number, 0);
}

// ---- TakeRanges --------------------------------------------------------------------------------

TEST(SequenceTakeRanges, CutsTheListIntoConsecutiveRanges) {
  struct Case {
    size_t count;
    int32_t segmentSize;
    // Pairs the running index with a half-open range: 5 by 2 gives 0-2, 2-4 and a shortened 4-5.
    Calls expected;
  };
  // With INT32_MAX as the size, adding it to any start above 0 would overflow 32 bits. An empty
  // list makes no call, not one call with an empty range.
  const Case cases[] = {
      {5, 2, {{0, {0, 2}}, {1, {2, 4}}, {2, {4, 5}}}},
      {4, 2, {{0, {0, 2}}, {1, {2, 4}}}},
      {3, 1, {{0, {0, 1}}, {1, {1, 2}}, {2, {2, 3}}}},
      {3, 3, {{0, {0, 3}}}},
      {3, 10, {{0, {0, 3}}}},
      {3, INT32_MAX, {{0, {0, 3}}}},
      {0, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " by " << c.segmentSize);
    const std::vector<int> source(c.count, 7);
    Calls calls;
    TakeRanges(source, c.segmentSize, [&](int32_t index, Range range) { calls.emplace_back(index, range); });
    EXPECT_EQ(calls, c.expected);
  }
}

TEST(SequenceTakeRanges, TheCountIsReadAgainBeforeEveryRange) {
  std::vector<int> source{1, 2, 3};
  Calls calls;
  TakeRanges(source, 2, [&](int32_t index, Range range) {
    calls.emplace_back(index, range);
    // The second range ends at 4 because the list now holds five elements; a count taken once at
    // the start would have ended it at 3. Growing on every call would never finish, as two
    // elements are added for every two cut.
    if (index == 0) source.insert(source.end(), {4, 5});  // grows while being cut
  });
  EXPECT_EQ(calls, (Calls{{0, {0, 2}}, {1, {2, 4}}, {2, {4, 5}}}));
}

TEST(SequenceTakeRanges, BadArgumentsAreNamedAndCheckedInOrderBeforeAnyCall) {
  const std::vector<int> source{1, 2, 3};
  // The list can be passed by reference or by pointer; the pointer form is what lets a null source
  // be expressed.
  const std::vector<int>* none = nullptr;
  int calls = 0;
  const std::function<void(int32_t, Range)> count = [&](int32_t, Range) { ++calls; };
  const std::function<void(int32_t, Range)> missing;

  struct Case {
    const char* name;
    std::function<void()> call;
    std::string expectedParam;
    bool outOfRange;
  };
  // The first rows drop one wrong argument at a time, so the reported name reveals the order of
  // the checks: source, then callback, then size.
  const Case cases[] = {
      {"no source, no callback, size 0", [&] { TakeRanges(none, 0, missing); }, "source", false},
      {"no callback, size 0", [&] { TakeRanges(source, 0, missing); }, "segmentCallback", false},
      {"size 0", [&] { TakeRanges(source, 0, count); }, "segmentSize", true},
      {"size -1", [&] { TakeRanges(&source, -1, count); }, "segmentSize", true},
      {"size INT32_MIN", [&] { TakeRanges(source, INT32_MIN, count); }, "segmentSize", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each handler also checks outOfRange, so the right parameter name under the wrong exception
    // type still fails.
    try {
      c.call();
      ADD_FAILURE() << "no failure";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
      EXPECT_TRUE(c.outOfRange);
      EXPECT_EQ(e.ParamName(), c.expectedParam);
    } catch (const Engine::ArgumentNullException& e) {
      EXPECT_FALSE(c.outOfRange);
      EXPECT_EQ(e.ParamName(), c.expectedParam);
    }
  }
  EXPECT_EQ(calls, 0);

  // A callback failure passes through unchanged and ends the cutting.
  EXPECT_THROW(TakeRanges(source, 1,
                          [&](int32_t index, Range) {
                            ++calls;
                            if (index == 1) throw std::logic_error("stop");
                          }),
               std::logic_error);
  // The count was still 0 before this call. Indexes 0 and 1 were delivered, and the throw at 1
  // kept the third range from being cut.
  EXPECT_EQ(calls, 2);
}
