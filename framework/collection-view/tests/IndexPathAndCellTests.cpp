/*
 * Checks what a collection view needs to address its elements and follow them on screen: index
 * paths, cells with their visibility states, and the cache from a path to its laid-out rectangle.
 * Lookups rest on one rule tested first, that `index` takes no part in equality or hashing. Cells
 * are engine components and need a harness, so their tests share a fixture; path and cache tests
 * work on plain values. A recording cell turns hook calls into strings that carry the current
 * state, so comparing one vector checks both the order of the hooks and the state they saw.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/IndexPath.h"
#include "framework/collection-view/engine/IndexPathRectCache.h"
#include "framework/collection-view/engine/UICollectionViewCell.h"

namespace Orvex::CollectionView {
namespace {

using Type = UICollectionViewCellType;
using State = UICollectionViewCellState;

// Takes the section before the row, the reverse of the order in which ToString prints them.
IndexPath Path(int section, int row, int index, Type type) {
  return IndexPath{.section = section, .row = row, .index = index, .type = type};
}

// Section, row and type decide equality. The fourth case shows that `IndexPath::empty` is section
// 0, row 0 of type Unknown, so the type is what tells it from the first cell of the first section.
TEST(IndexPathTest, EqualityAndHashIgnoreTheRunningIndex) {
  struct Case {
    IndexPath a, b;
    bool equal;
  };
  const Case cases[] = {
      {.a = Path(2, 5, 7, Type::Cell), .b = Path(2, 5, 9, Type::Cell), .equal = true},
      {.a = Path(2, 5, 7, Type::Cell), .b = Path(2, 5, 7, Type::Header), .equal = false},
      {.a = Path(0, -1, 0, Type::Header), .b = IndexPath::empty, .equal = false},
      {.a = Path(0, 0, 12, Type::Unknown), .b = IndexPath::empty, .equal = true},
      {.a = Path(1, 0, 0, Type::Cell), .b = Path(0, 1, 0, Type::Cell), .equal = false},
  };
  const IndexPathEqualityComparer comparer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " / " + c.b.ToString());
    // Operators, typed Equals, the std::any overload and the comparer have to agree, since direct
    // comparisons and hashed containers take different routes to the answer.
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
    EXPECT_EQ(c.a.Equals(c.b), c.equal);
    EXPECT_EQ(c.a.Equals(std::any(c.b)), c.equal);
    EXPECT_EQ(comparer.Equals(c.a, c.b), c.equal);
    // Equal paths must share a hash, or a hashed lookup would miss. Unequal paths may collide, so
    // nothing is asked of their hashes.
    if (c.equal) { EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode()); }
  }
  // Dictionaries keyed by the comparer find an element whatever index the key carries.
  std::unordered_map<IndexPath, int, IndexPathEqualityComparer, IndexPathEqualityComparer> byPath;
  byPath[Path(3, 4, 100, Type::Cell)] = 1;
  EXPECT_EQ(byPath.count(Path(3, 4, 0, Type::Cell)), 1u);
}

TEST(IndexPathTest, ObjectEqualityIsFalseForNothingAndOtherTypes) {
  const IndexPath path = Path(1, 2, 3, Type::Cell);
  EXPECT_FALSE(path.Equals(std::any()));
  // This string is exactly what `path.ToString()` returns, so an equality that compared texts
  // would fail here.
  EXPECT_FALSE(path.Equals(std::any(std::string("row: 2 in section 1"))));
  EXPECT_FALSE(path.Equals(std::any(42)));
}

TEST(IndexPathTest, TextNamesRowThenSection) { EXPECT_EQ(Path(2, 5, 0, Type::Cell).ToString(), "row: 5 in section 2"); }

TEST(IndexPathTest, HashWrapsInThirtyTwoBitsAndBothHashesAgree) {
  const IndexPath path = Path(10'000'000, 3, 0, Type::Footer);
  // ((s × 397) ^ r) × 397 ^ t, reduced modulo 2^32.
  const std::uint64_t s = 10'000'000;
  // Worked through: 10,000,000 × 397 = 3,970,000,000; ^ 3 = 3,970,000,003; × 397 =
  // 1,576,090,001,191; ^ 3 = 1,576,090,001,188. The low 32 bits are 4,131,970,852, which reads as
  // -162,996,444 when signed. The 64-bit type holds the whole product, so the reduction happens
  // once, at the end.
  const auto expected = static_cast<std::int32_t>(static_cast<std::uint32_t>((((s * 397) ^ 3) * 397) ^ 3));
  EXPECT_EQ(path.GetHashCode(), expected);
  EXPECT_EQ(IndexPathEqualityComparer().GetHashCode(path), expected);
  // Negative parts are converted to unsigned first, where -1 becomes 4,294,967,295. Unsigned
  // products wrap by definition, while overflow in a signed product would be undefined behaviour.
  EXPECT_EQ(Path(-7, -1, 0, Type::Header).GetHashCode(),
            static_cast<std::int32_t>(((static_cast<std::uint32_t>(-7) * 397u) ^ static_cast<std::uint32_t>(-1)) * 397u ^ 1u));
}

// Records every hook with the state the cell is in when the hook runs.
class RecordingCell : public UICollectionViewCell<std::string> {
 public:
  // An entry is the hook's name, "@", the number of the state, and " h" or " a" for a flag that
  // was true, as in "willAppear@1 h a". The disappear hooks take no flags, so their entries end
  // with the number.
  std::vector<std::string> calls;
  void CellWillAppear(bool h, bool a) override { Record("willAppear", h, a); }
  void CellDidAppear(bool h, bool a) override { Record("didAppear", h, a); }
  void CellWillDisappear() override { calls.push_back("willDisappear@" + std::to_string(static_cast<int>(_state))); }
  void CellDidDisappear() override { calls.push_back("didDisappear@" + std::to_string(static_cast<int>(_state))); }
  const std::string& model() const { return _model; }
  // Returns the path stored by Configure, which is a separate field from the public `IndexPath`
  // member. The type needs its namespace here because that member hides the type's name inside the
  // class.
  const CollectionView::IndexPath& configuredPath() const { return _indexPath; }

 private:
  void Record(const std::string& hook, bool h, bool a) {
    calls.push_back(hook + "@" + std::to_string(static_cast<int>(_state)) + (h ? " h" : "") + (a ? " a" : ""));
  }
};

// Keeps an engine running around the test body, because a cell lives on a game object. The handles
// to the cells are locals of the test body and are released before the harness goes.
class CellTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingCell> MakeCell() {
    auto object = Engine::GameObject::Create("Cell");
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<RecordingCell>();
  }
  Engine::Testing::EngineHarness engine;
};

// One call may take two steps: Hidden with both flags true passes through Appearing to Visible and
// fires both appear hooks. The state is written before its hook runs, hence @1 and then @2. Two
// ways back are silent: Appearing to Hidden, and Disappearing to Visible.
TEST_F(CellTest, VisibilityMachineStepsEachHookSeeingTheNewState) {
  struct Case {
    State from;
    bool min, max;
    State to;
    std::vector<std::string> calls;
  };
  // States: Hidden 0, Appearing 1, Visible 2, Disappearing 3.
  const Case cases[] = {
      {.from = State::Hidden, .min = true, .max = true, .to = State::Visible, .calls = {"willAppear@1 h a", "didAppear@2 h a"}},
      {.from = State::Hidden, .min = false, .max = true, .to = State::Appearing, .calls = {"willAppear@1 h a"}},
      {.from = State::Hidden, .min = false, .max = false, .to = State::Hidden, .calls = {}},
      {.from = State::Appearing, .min = true, .max = true, .to = State::Visible, .calls = {"didAppear@2 h a"}},
      {.from = State::Appearing, .min = false, .max = false, .to = State::Hidden, .calls = {}},
      {.from = State::Appearing, .min = true, .max = false, .to = State::Appearing, .calls = {}},
      {.from = State::Visible, .min = true, .max = false, .to = State::Disappearing, .calls = {"willDisappear@3"}},
      {.from = State::Visible, .min = false, .max = false, .to = State::Hidden, .calls = {"willDisappear@3", "didDisappear@0"}},
      {.from = State::Visible, .min = true, .max = true, .to = State::Visible, .calls = {}},
      {.from = State::Disappearing, .min = false, .max = false, .to = State::Hidden, .calls = {"didDisappear@0"}},
      {.from = State::Disappearing, .min = true, .max = true, .to = State::Visible, .calls = {}},
      {.from = State::Disappearing, .min = false, .max = true, .to = State::Disappearing, .calls = {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + (c.min ? " min" : "") + (c.max ? " max" : ""));
    auto cell = MakeCell();
    // Writing the state directly starts a case in mid-cycle without the hooks that would have led
    // there, so the log holds the tested call alone.
    cell->_state = c.from;
    cell->UpdateContentVisibility(c.min, c.max, true, true);
    EXPECT_EQ(cell->_state, c.to);
    EXPECT_EQ(cell->calls, c.calls);
  }
}

// Losing either flag starts the disappearance: here `max` stays true, while the table above also
// leaves Visible with `min` true. The second identical call finds the cell in Disappearing and
// fires nothing.
TEST_F(CellTest, ARepeatedHalfVisibleStepChangesNothingUntilTheCellIsGone) {
  auto cell = MakeCell();
  cell->_state = State::Visible;
  cell->UpdateContentVisibility(false, true, false, false);
  cell->UpdateContentVisibility(false, true, false, false);
  EXPECT_EQ(cell->calls, (std::vector<std::string>{"willDisappear@3"}));
  cell->UpdateContentVisibility(false, false, false, false);
  EXPECT_EQ(cell->_state, State::Hidden);
  EXPECT_EQ(cell->calls, (std::vector<std::string>{"willDisappear@3", "didDisappear@0"}));
}

// PrepareForReuse fires its hooks while the old state still stands, unlike
// UpdateContentVisibility: a visible cell logs willDisappear@2, not @3. An Appearing cell gets
// didDisappear here, though a visibility update takes it back to Hidden in silence.
TEST_F(CellTest, ResetClosesAnOpenCycleBeforeTheStateChanges) {
  struct Case {
    State from;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {.from = State::Hidden, .calls = {}},
      {.from = State::Appearing, .calls = {"didDisappear@1"}},
      {.from = State::Visible, .calls = {"willDisappear@2", "didDisappear@2"}},
      {.from = State::Disappearing, .calls = {"didDisappear@3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    auto cell = MakeCell();
    cell->_state = c.from;
    cell->PrepareForReuse();
    EXPECT_EQ(cell->_state, State::Hidden);
    EXPECT_EQ(cell->calls, c.calls);
  }
}

TEST_F(CellTest, ConfigureKeepsTheLastModelAndLeavesTheBoundIndexPath) {
  auto cell = MakeCell();
  // Row 4 differs from the rows of both Configure calls, so a Configure that also wrote to
  // `IndexPath` would be noticed.
  cell->IndexPath = Path(0, 4, 4, Type::Cell);
  cell->Configure("first", Path(1, 1, 1, Type::Cell));
  cell->Configure("second", Path(2, 3, 9, Type::Cell));
  EXPECT_EQ(cell->model(), "second");
  // Checked by itself because the comparison in the next line ignores it: indices 9 and 0 count as
  // equal there.
  EXPECT_EQ(cell->configuredPath().index, 9);
  EXPECT_EQ(cell->configuredPath(), Path(2, 3, 0, Type::Cell));
  EXPECT_EQ(cell->IndexPath.row, 4);
}

// The rectangle cache finds an element by arithmetic on its section's place: every kind of path
// must land on its own rectangle, and a path of the same section that was not laid out on none.
TEST(IndexPathRectCacheTest, FindsEachLaidOutPathAndNoOther) {
  const auto P = [](int s, int r, Type t) { return IndexPath{.section = s, .row = r, .type = t}; };
  IndexPathRectCache cache;
  // Section 0: header, rows 0-1, footer; section 1 empty (not laid out); section 2: rows 0-2;
  // section 3: header and one row, cut short by a failing pass (no footer).
  const std::vector<IndexPath> order = {P(0, -1, Type::Header), P(0, 0, Type::Cell), P(0, 1, Type::Cell),
                                        P(0, 2, Type::Footer),  P(2, 0, Type::Cell), P(2, 1, Type::Cell),
                                        P(2, 2, Type::Cell),    P(3, -1, Type::Header), P(3, 0, Type::Cell)};
  for (std::size_t i = 0; i < order.size(); ++i) cache.Append(order[i], Engine::Rect(0, -100.0f * static_cast<float>(i), 600, 100));
  // Stops the test on a mismatch, since the loop below uses the same i for `order` and rects().
  ASSERT_EQ(cache.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The address is compared below, not the value, so Find has to point into the cache's own
    // storage.
    const Engine::Rect* r = cache.Find(order[i]);
    ASSERT_NE(r, nullptr) << i;
    EXPECT_EQ(r, &cache.rects()[i]) << "in layout order, at " << i;
  }
  const IndexPath absent[] = {
      P(0, 2, Type::Cell),    // the footer's row as an item
      P(0, 0, Type::Header),  // a header is row -1
      P(0, 1, Type::Footer),  // a footer is row = the row count
      P(0, -1, Type::Cell),   P(1, 0, Type::Cell), P(1, -1, Type::Header), P(2, -1, Type::Header),
      P(2, 3, Type::Cell),    P(2, 3, Type::Footer), P(3, 1, Type::Cell), P(3, 1, Type::Footer),
      P(4, 0, Type::Cell),    P(-1, 0, Type::Cell), IndexPath::empty,
  };
  // Place arithmetic alone would give false hits. In section 0 the header has place 0 and row r
  // place 1 + r, so row 2 as a cell would land on the footer at place 3. In section 2, which has
  // no header, row 3 would land on place 7, the header of section 3. Type and section bounds have
  // to be checked as well.
  for (const IndexPath& path : absent) {
    EXPECT_EQ(cache.Find(path), nullptr) << path.section << "/" << path.row << "/" << static_cast<int>(path.type);
    // A miss is null from Find but an exception from at(), so callers of at() need no null check.
    EXPECT_THROW((void)cache.at(path), std::out_of_range);
  }
  // `index` takes no part, as in every index-path lookup.
  EXPECT_EQ(cache.Find(IndexPath{.section = 2, .row = 1, .index = 99, .type = Type::Cell}), &cache.rects()[5]);

  // A copy keeps the layout it was taken from.
  const IndexPathRectCache old = cache;
  // Refilling the live cache must not reach `old`: (0, 1) is gone from the one, while the other
  // still has (2, 2) at place 6, with y = -100 × 6 = -600.
  cache.Clear();
  cache.Append(P(0, 0, Type::Cell), Engine::Rect(1, 2, 3, 4));
  EXPECT_EQ(cache.Find(P(0, 1, Type::Cell)), nullptr);
  ASSERT_NE(old.Find(P(2, 2, Type::Cell)), nullptr);
  EXPECT_FLOAT_EQ(old.Find(P(2, 2, Type::Cell))->y, -600);
}

// Append takes the direct successor within a section or the start of a later one; whole sections
// may be left out, as the test above goes from 0 to 2. The "earlier section" case offers row 1 of
// section 1, which would follow row 0 had section 2 not been started. Find depends on this order
// because it computes places.
TEST(IndexPathRectCacheTest, RefusesPathsOutOfLayoutOrder) {
  const auto P = [](int s, int r, Type t) { return IndexPath{.section = s, .row = r, .type = t}; };
  struct Case {
    const char* what;
    std::vector<IndexPath> before;
    IndexPath next;
  };
  const std::vector<Case> cases = {
      {"a skipped row", {P(0, 0, Type::Cell)}, P(0, 2, Type::Cell)},
      {"a row again", {P(0, 0, Type::Cell)}, P(0, 0, Type::Cell)},
      {"a header after a row", {P(0, 0, Type::Cell)}, P(0, -1, Type::Header)},
      {"a row after the footer", {P(0, 0, Type::Cell), P(0, 1, Type::Footer)}, P(0, 1, Type::Cell)},
      {"an earlier section", {P(1, 0, Type::Cell), P(2, 0, Type::Cell)}, P(1, 1, Type::Cell)},
      {"no type", {}, IndexPath::empty},
  };
  for (const auto& c : cases) {
    IndexPathRectCache cache;
    for (const IndexPath& p : c.before) cache.Append(p, {});
    EXPECT_THROW(cache.Append(c.next, {}), std::invalid_argument) << c.what;
  }
}

}  // namespace
}  // namespace Orvex::CollectionView
