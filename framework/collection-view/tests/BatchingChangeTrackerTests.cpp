/*
 * Checks how a tracker records the inserts, removals and moves of one batch as maps from a cell's
 * old index path to its new one. The tests start from a small list of paths, apply changes and
 * compare the maps as readable text. In these maps the empty path stands for the missing side of a
 * change: it is the key of an inserted cell and the value of a removed one. Later tests cover
 * changes that must be ignored and the shift helper on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/collection-view/engine/UICollectionViewBatchingChangeTracker.h"

namespace Orvex::CollectionView {
namespace {

using Tracker = UICollectionViewBatchingChangeTracker<int>;
using Type = UICollectionViewCellType;

// Test paths follow one numbering: a header has row -1, items count from 0, and a footer takes the
// row after the last item.
IndexPath H(int s) { return {.section = s, .row = -1, .type = Type::Header}; }
IndexPath C(int s, int r) { return {.section = s, .row = r, .type = Type::Cell}; }
IndexPath F(int s, int r) { return {.section = s, .row = r, .type = Type::Footer}; }

std::string Name(const IndexPath& p) {
  // Tested first, so the empty path prints as its own word and not through its fields.
  if (p == IndexPath::empty) return "empty";
  const char* kind = p.type == Type::Header ? "H" : p.type == Type::Footer ? "F" : p.type == Type::Cell ? "C" : "?";
  return std::string(kind) + "(" + std::to_string(p.section) + "," + std::to_string(p.row) + ")";
}

// The map as sorted text, so a table can state it whole.
std::map<std::string, std::string> Text(const Tracker::Modifications& map) {
  // Sorting by name loses the order of recording, so the test of that order reads the tracker's
  // map directly.
  std::map<std::string, std::string> text;
  for (const auto& [from, to] : map) text[Name(from)] = Name(to);
  return text;
}
std::vector<std::string> Text(const std::vector<IndexPath>& list) {
  std::vector<std::string> text;
  for (const auto& p : list) text.push_back(Name(p));
  return text;
}

// One section: header, three items, footer.
std::vector<IndexPath> OneSection() { return {H(0), C(0, 0), C(0, 1), C(0, 2), F(0, 3)}; }

TEST(BatchingChangeTrackerTest, InsertShiftsTheRestOfItsSectionAndTakesTheDisplacedPlace) {
  Tracker tracker(OneSection());
  tracker.Insert(C(0, 1), 42);
  EXPECT_EQ(Text(tracker.insertModifications),
            (std::map<std::string, std::string>{{"empty", "C(0,1)"}, {"C(0,1)", "C(0,2)"}, {"C(0,2)", "C(0,3)"}, {"F(0,3)", "F(0,4)"}}));
  // C(0,1) appears twice, once for the new cell and once for the displaced one. The tracked paths
  // keep their old numbers; only the map holds the shifted places.
  EXPECT_EQ(Text(tracker.indexPaths()), (std::vector<std::string>{"H(0,-1)", "C(0,0)", "C(0,1)", "C(0,1)", "C(0,2)", "F(0,3)"}));
  ASSERT_EQ(tracker.insertions.size(), 1u);
  EXPECT_EQ(tracker.insertions[0].second, 42);

  Tracker withPrevious(OneSection());
  // The third argument also records the unmoved paths ahead of the insertion as mapping to
  // themselves: the header and row 0 join the four entries above, making 6.
  withPrevious.Insert(C(0, 1), 42, true);
  const auto map = Text(withPrevious.insertModifications);
  EXPECT_EQ(map.at("H(0,-1)"), "H(0,-1)");
  EXPECT_EQ(map.at("C(0,0)"), "C(0,0)");
  EXPECT_EQ(map.size(), 6u);
}

TEST(BatchingChangeTrackerTest, InsertionsAtRowZeroAccumulateAndTheMarkerKeepsTheLatest) {
  Tracker tracker(OneSection());
  tracker.Insert(C(0, 0), 1);
  // The header keeps its place; the former row 0 is the displaced entry.
  EXPECT_EQ(Text(tracker.insertModifications).count("H(0,-1)"), 0u);
  EXPECT_EQ(Text(tracker.insertModifications).at("empty"), "C(0,0)");
  tracker.Insert(C(0, 2), 2);
  const auto map = Text(tracker.insertModifications);
  // There is a single empty key, so the second insertion replaces the first one's marker.
  EXPECT_EQ(map.at("empty"), "C(0,2)");
  EXPECT_EQ(map.at("C(0,2)"), "C(0,4)");  // shifted by both insertions
  EXPECT_EQ(map.at("F(0,3)"), "F(0,5)");
  // Row 0 lies ahead of the second insertion and so keeps the single shift from the first.
  EXPECT_EQ(map.at("C(0,0)"), "C(0,1)");
}

// The animations visit entries in the order they were first recorded; a replaced value keeps its
// place and an erased entry leaves the others' order.
TEST(BatchingChangeTrackerTest, MapsKeepTheOrderEntriesWereFirstRecordedIn) {
  Tracker tracker(OneSection());
  tracker.Insert(C(0, 2), 1);
  tracker.Insert(C(0, 0), 2);
  std::vector<std::string> keys;
  for (const auto& [from, to] : tracker.insertModifications) keys.push_back(Name(from));
  // The insertion at row 2 records the marker, row 2 and the footer. The one at row 0 then updates
  // those three in place and appends only rows 0 and 1.
  EXPECT_EQ(keys, (std::vector<std::string>{"empty", "C(0,2)", "F(0,3)", "C(0,0)", "C(0,1)"}));
  tracker.insertModifications.erase(C(0, 2));
  keys.clear();
  for (const auto& [from, to] : tracker.insertModifications) keys.push_back(Name(from));
  EXPECT_EQ(keys, (std::vector<std::string>{"empty", "F(0,3)", "C(0,0)", "C(0,1)"}));
}

TEST(BatchingChangeTrackerTest, InsertWithoutAMatchingRowIsAppendedAndMarksItself) {
  // Sections 0 (header, rows 0-1) and 1 (header, rows 0-2): inserting (0,2) finds no row 2 in
  // section 0; section 1's row 2 is not taken for it.
  Tracker tracker({H(0), C(0, 0), C(0, 1), H(1), C(1, 0), C(1, 1), C(1, 2)});
  tracker.Insert(C(0, 2), 7);
  EXPECT_EQ(Text(tracker.insertModifications), (std::map<std::string, std::string>{{"empty", "C(0,2)"}}));
  EXPECT_EQ(Text(tracker.indexPaths()).back(), "C(0,2)");

  // With nothing tracked at all, the insertion still records its own marker.
  Tracker empty({});
  empty.Insert(C(0, 0), 1);
  EXPECT_EQ(Text(empty.insertModifications), (std::map<std::string, std::string>{{"empty", "C(0,0)"}}));
}

TEST(BatchingChangeTrackerTest, RemovalsMapTheRemovedRowToEmptyAndMoveTheRestUp) {
  Tracker one(OneSection());
  one.Remove(C(0, 1));
  EXPECT_EQ(Text(one.removalModifications),
            (std::map<std::string, std::string>{{"C(0,1)", "empty"}, {"C(0,2)", "C(0,1)"}, {"F(0,3)", "F(0,2)"}}));
  // A removal leaves the tracked list whole, so later calls in the batch go on naming rows by
  // their old numbers.
  EXPECT_EQ(one.indexPaths().size(), 5u);

  Tracker two(OneSection());
  two.Remove(C(0, 1));
  // Names the row by its old number, although the first removal has already moved it to row 1. Its
  // entry changes from C(0,1) to empty, and the footer goes from row 3 to 2 and then to 1.
  two.Remove(C(0, 2));
  EXPECT_EQ(Text(two.removalModifications),
            (std::map<std::string, std::string>{{"C(0,1)", "empty"}, {"C(0,2)", "empty"}, {"F(0,3)", "F(0,1)"}}));
  EXPECT_EQ(Text(two.removals), (std::vector<std::string>{"C(0,1)", "C(0,2)"}));

  // Sections 0 (header, rows 0-1) and 1 (header, row 0): later sections map to themselves.
  Tracker sections({H(0), C(0, 0), C(0, 1), H(1), C(1, 0)});
  // With the flag set, the header ahead of the removal and all of section 1 are recorded
  // unchanged, while row 1 still moves up to row 0.
  sections.Remove(C(0, 0), true);
  EXPECT_EQ(Text(sections.removalModifications),
            (std::map<std::string, std::string>{
                {"H(0,-1)", "H(0,-1)"}, {"C(0,0)", "empty"}, {"C(0,1)", "C(0,0)"}, {"H(1,-1)", "H(1,-1)"}, {"C(1,0)", "C(1,0)"}}));
}

TEST(BatchingChangeTrackerTest, MovesRecordOneDirectionBetweenTrackedItemRows) {
  Tracker tracker({H(0), C(0, 0), C(0, 1), C(0, 2), F(0, 3), C(1, 0)});
  tracker.Move(C(0, 0), C(0, 2));
  tracker.Move(C(0, 1), C(1, 0));
  // Only the source gets an entry. The destination rows and the rows in between are not shifted,
  // and a move may cross sections.
  EXPECT_EQ(Text(tracker.moveModifications), (std::map<std::string, std::string>{{"C(0,0)", "C(0,2)"}, {"C(0,1)", "C(1,0)"}}));
  ASSERT_EQ(tracker.moves.size(), 2u);
  EXPECT_EQ(tracker.moves[1].second, C(1, 0));
}

TEST(BatchingChangeTrackerTest, RecordsThatDoNotQualifyLeaveTheTrackerUnchanged) {
  struct Case {
    const char* name;
    void (*record)(Tracker&);
  };
  // Each case fails on one point, a path that is not an item or a row that is not tracked.
  // Inserting an untracked item row is absent because it does qualify and is appended.
  const Case cases[] = {
      {"move from a header", [](Tracker& t) { t.Move(H(0), C(0, 0)); }},
      {"move to an untracked row", [](Tracker& t) { t.Move(C(0, 0), C(0, 9)); }},
      {"insert at the footer's path", [](Tracker& t) { t.Insert(F(0, 3), 1); }},
      {"insert of a header", [](Tracker& t) { t.Insert(H(0), 1); }},
      {"remove an untracked row", [](Tracker& t) { t.Remove(C(0, 9)); }},
      {"remove the footer", [](Tracker& t) { t.Remove(F(0, 3)); }},
      {"remove the empty path", [](Tracker& t) { t.Remove(IndexPath::empty); }},
  };
  for (const Case& c : cases) {
    // A fresh tracker for each case keeps a wrongly accepted record from showing up in the next
    // one.
    Tracker tracker(OneSection());
    c.record(tracker);
    EXPECT_TRUE(tracker.insertions.empty() && tracker.moves.empty() && tracker.removals.empty()) << c.name;
    EXPECT_TRUE(tracker.insertModifications.empty() && tracker.moveModifications.empty() &&
                tracker.removalModifications.empty())
        << c.name;
    EXPECT_EQ(tracker.indexPaths().size(), 5u) << c.name;
  }
}

TEST(BatchingChangeTrackerTest, ShiftAddsToAStoredValueAndZeroNeverChangesIt) {
  Tracker::Modifications map;
  // For a key not yet in the map the shift starts from the key itself, so a shift of 0 stores the
  // path unchanged.
  Tracker::AddOrUpdateInDictionary(map, C(0, 1), 0);
  EXPECT_EQ(map.at(C(0, 1)), C(0, 1));
  Tracker::AddOrUpdateInDictionary(map, C(0, 1), IndexPath::empty);
  // A row already marked as removed has to stay empty when a zero shift passes over it.
  Tracker::AddOrUpdateInDictionary(map, C(0, 1), 0);
  EXPECT_EQ(map.at(C(0, 1)), IndexPath::empty);
  Tracker::AddOrUpdateInDictionary(map, C(0, 2), 1);
  Tracker::AddOrUpdateInDictionary(map, C(0, 2), 1);
  // The second shift adds to the stored C(0,3), not to the key, and so gives row 4.
  EXPECT_EQ(map.at(C(0, 2)), C(0, 4));
}

}  // namespace
}  // namespace Orvex::CollectionView
