// The report's drive list: rows by quarter, drive and play, what a tap opens or closes, row heights,
// quarter titles, and the load against the stand-in limited to the first quarters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/match/presentation/MatchDriveList.h"
#include "game/match/tests/MatchTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"

namespace VNT::Match {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Type = MatchDriveCollectionViewCellType;

// GetOrAdd guarantees the object a RectTransform before any list component is added to it.
std::shared_ptr<Engine::GameObject> Ui(const char* name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Always a cell path; the tap test spells out its header path by hand because this helper cannot
// make one.
IndexPath At(std::int32_t section, std::int32_t row) { return {.section = section, .row = row, .type = UICollectionViewCellType::Cell}; }

// A drive of `plays` plays in `quarter`; its last play is the primary one.
MatchDriveViewModelPtr Drive(std::int32_t number, std::int32_t quarter, int plays = 2, bool penaltyOnFirst = false) {
  // `plays` must be at least 1, since back() below is undefined on an empty vector. Play ids are
  // drive number x 100 + index, so drive 3 has 300 and 301, and ids stay distinct up to 100 plays
  // per drive.
  auto drive = std::make_shared<MatchDriveViewModel>();
  drive->drive = number;
  drive->quarterNumber = quarter;
  for (int i = 0; i < plays; ++i) {
    auto play = std::make_shared<MatchPlayViewModel>();
    play->id = number * 100 + i;
    play->drive = number;
    play->quarterNumber = quarter;
    // Only the first play can carry a penalty, which lets one drive show both kinds of play row.
    if (penaltyOnFirst && i == 0) {
      play->penalty = std::make_shared<PenaltyViewModel>();
      play->penalty->foulType = Modes::MatchPlay::Penalty::FoulType::OffensiveHolding;
    }
    drive->plays.push_back(play);
  }
  drive->primaryPlay = drive->plays.back();
  return drive;
}

// "Q3+" an open quarter row, "D5" a closed drive row, "D5+" an open one, "P501" a play row.
std::vector<std::string> Rows(const MatchDriveListCollectionView& list) {
  // Reads the rows afresh on each call, so the result is a snapshot after the latest tap. Quarters
  // are written in the order of the list's own container, and a closed quarter still contributes
  // its header row.
  std::vector<std::string> out;
  for (const auto& [quarter, rows] : *list.rows()) {
    for (const auto& row : *rows) {
      switch (row.type) {
        case Type::Quarter: out.push_back("Q" + std::to_string(quarter) + (row.expanded ? "+" : "")); break;
        case Type::Drive: out.push_back("D" + std::to_string(row.drive->drive) + (row.expanded ? "+" : "")); break;
        case Type::Play: out.push_back("P" + std::to_string(row.play->id)); break;
      }
    }
  }
  return out;
}

// Fixture for the list driven directly through its view, with no presenter or data source
// involved.
class MatchDriveListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept inactive while the components are added and wired, so the view already has its
    // collectionView when the object is activated.
    object->SetActive(false);
    list = object->AddComponent<MatchDriveListCollectionView>().get();
    // The raw pointers only borrow the components from `object`; they must not be used once
    // TearDown has destroyed it.
    view = object->AddComponent<MatchDriveListView>().get();
    view->collectionView = list;
    object->SetActive(true);
  }
  void TearDown() override {
    Engine::Destroy(object.get());
    // The frame after Destroy runs while the engine harness still exists, as the harness member is
    // only torn down after TearDown.
    engine.RunFrames(1);
  }
  // Quarters 1 (drives 1, 2), 3 (drives 3, 4) and 5 (drive 5): quarter 2 and 4 had none.
  void LoadGappedMatch() { view->DidLoadData({Drive(1, 1), Drive(2, 1, 3, true), Drive(3, 3), Drive(4, 3), Drive(5, 5)}); }

  // Declared before `object`, because members initialise in order and Ui already creates an engine
  // object in its initialiser. For the same reason the harness is destroyed last.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> object = Ui("Drive list");
  MatchDriveListCollectionView* list = nullptr;
  MatchDriveListView* view = nullptr;
};

// One continuous session: each tap works on the rows the previous taps left behind, so inserting
// or removing a step shifts the row numbers of those after it.
TEST_F(MatchDriveListTest, TapsOpenQuartersAndDrivesAndOnlyThePrimaryPlayClosesItsDrive) {
  LoadGappedMatch();
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3", "Q5"})) << "a fresh list shows the quarter headers only";

  list->Select(At(1, 0));  // quarter 3 sits in section 1: its own key opens, not section + 1
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3+", "D3", "D4", "Q5"}));

  // Row 0 of a section is its quarter header, so with quarter 3 open row 1 is drive 3.
  list->Select(At(1, 1));
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3+", "D3+", "P300", "P301", "D4", "Q5"})) << "plays right under their drive";

  list->Select(At(1, 2));  // a play that is not the primary one
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3+", "D3+", "P300", "P301", "D4", "Q5"}));

  // With drive 3 open the section reads Q3, D3, P300, P301, so row 3 is P301, the last play, which
  // Drive() made the primary one.
  list->Select(At(1, 3));  // the primary play's row closes the drive
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3+", "D3", "D4", "Q5"}));

  list->Select(At(1, 1));
  list->Select(At(1, 1));  // the drive row closes it again
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3+", "D3", "D4", "Q5"}));

  // Section 2 is quarter 5. It is opened along with its drive before quarter 3 is closed, which
  // shows that closing one quarter leaves another's open rows alone.
  list->Select(At(2, 0));
  list->Select(At(2, 1));
  list->Select(At(1, 0));
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3", "Q5+", "D5+", "P500", "P501"}));

  // This builds new drive objects with the same numbers, so the open state cannot hang on the
  // identity of the old view models.
  LoadGappedMatch();  // a new data source keeps what is open
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3", "Q5+", "D5+", "P500", "P501"}));
  // As a cell, section 0 row 0 would open quarter 1; the unchanged rows show that the path's type
  // is checked as well.
  list->Select({.section = 0, .row = 0, .type = UICollectionViewCellType::Header});
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"Q1", "Q3", "Q5+", "D5+", "P500", "P501"})) << "only cells select";
}

// Quarter 1 is used because its drive 2 is the one loaded with a penalty.
TEST_F(MatchDriveListTest, RowHeightsByKindAndPenalty) {
  LoadGappedMatch();
  list->Select(At(0, 0));
  // Both drives are still closed here, so row 2 is drive 2; once drive 1 was open, its plays would
  // push drive 2 further down.
  list->Select(At(0, 2));  // drive 2, its first play carries a penalty
  // An ASSERT, since the heights below are looked up by row number and mean nothing if the layout
  // differs.
  ASSERT_EQ(Rows(*list), (std::vector<std::string>{"Q1+", "D1", "D2+", "P200", "P201", "P202", "Q3", "Q5"}));
  struct Case {
    std::int32_t row;
    float height;
  };
  // In row order: quarter header 80, closed drive 180, open drive 180, play with a penalty 120,
  // play without one 80. Drives are equally tall whether open or closed.
  for (const Case& c : {Case{0, 80}, Case{1, 180}, Case{2, 180}, Case{3, 120}, Case{4, 80}}) {
    SCOPED_TRACE(c.row);
    EXPECT_FLOAT_EQ(list->SizeForItemAtIndexPath(At(0, c.row)).y, c.height);
  }
}

TEST_F(MatchDriveListTest, QuarterTitlesTakeTheLastTextBeyondTheListAndNoneBelowTheFirst) {
  struct Case {
    std::size_t texts;
    std::int32_t quarter;
    std::int32_t index;
  };
  // With at least one text and a quarter from 1 up, the expected index is min(quarter, texts) - 1:
  // 3 texts and quarter 5 give 2, 4 texts and quarter 5 give 3. Without texts, or for a quarter of
  // 0 or less, it is -1.
  const Case cases[] = {{3, 1, 0}, {3, 2, 1}, {3, 3, 2}, {3, 4, 2}, {3, 5, 2}, {5, 5, 4},
                        {4, 5, 3}, {0, 2, -1}, {3, 0, -1}, {3, -2, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(MatchDriveListHeader::TextIndexOf(c.quarter, c.texts), c.index) << c.texts << " texts, quarter " << c.quarter;
  auto header = Ui("Header")->AddComponent<MatchDriveListHeader>();
  EXPECT_EQ(header->TitleOf(2), "") << "no texts: no title";
  // With a text present, an empty title can only come from the quarter number, not from an empty
  // list as in the check before.
  header->_quarterTexts.emplace_back("Match", "q0");
  EXPECT_EQ(header->TitleOf(0), "") << "quarter 0: no title";
}

// ---- the load against the stand-in -------------------------------------------------------------

class RecordingDriveListView final : public IMatchDriveListView {
 public:
  // Every load is kept, not just the last, so that LoadedDrives can insist on exactly one.
  std::vector<std::vector<MatchDriveViewModelPtr>> loads;
  int failed = 0;
  void DidLoadData(std::vector<MatchDriveViewModelPtr> models) override { loads.push_back(std::move(models)); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failed; }
};

// Fixture that runs the presenter, the mappers and the player data source together, with prepared
// answers in place of the server's.
class MatchDriveListLoadTest : public Modes::Testing::ModesTest {
 protected:
  void SetUp() override {
    // Goes first because the registrations below use the base fixture's client and cache.
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Players::IUserPlayerDataSource>(std::make_shared<Players::UserPlayerCachedDataSource>(
        std::make_shared<Players::UserPlayerDataSource>(client), cache));
    container.Register<Players::IUserPlayerGetAllInMatchAction, Players::UserPlayerGetAllInMatchAction>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(std::make_shared<Testing::CardMapper>());
    container.Register<IMatchPlayViewModelMapper, MatchPlayViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<IMatchDriveViewModelMapper, MatchDriveViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    // Registered per resolve, so each load in a test starts with its own presenter, while the
    // mappers are shared singletons.
    container.Register<IMatchDriveListPresenter, MatchDriveListPresenter>(Orvex::Core::DependencyScope::PerResolve);
    nlohmann::json plays = nlohmann::json::array();
    // Drives 1..6 in quarters 1, 2, 3, 4, 4 and 5 (overtime), two plays each.
    const int quarters[] = {1, 2, 3, 4, 4, 5};
    int id = 1;
    // Drive d gets play ids 2d - 1 and 2d, at 100 and 150 seconds of its quarter. Odd drives have
    // franchise 7 on offence and even ones franchise 8, matching the two players answered below.
    for (int drive = 1; drive <= 6; ++drive)
      for (int i = 0; i < 2; ++i)
        plays.push_back({{"id", id++}, {"matchId", 900}, {"drive", drive}, {"quarterNumber", quarters[drive - 1]},
                         {"quarterTimeInSeconds", 100 + 50 * i}, {"down", 1 + i}, {"lineOfScrimmage", 25}, {"yardsToGo", 10},
                         {"yardsGained", 5}, {"eventYards", 5}, {"eventType", 12}, {"playStrategyType", 4},
                         {"offensiveFranchiseId", drive % 2 ? 7 : 8}, {"defensiveFranchiseId", drive % 2 ? 8 : 7}, {"homeScore", 0},
                         {"awayScore", 0}, {"involvedPlayers", nlohmann::json::array()}, {"penalty", nullptr}});
    Answer("GET", "api/v1/matches/900/plays", plays.dump());
    Answer("GET", "api/v3/matches/900/players", R"([{"id": 1, "franchiseId": 7}, {"id": 2, "franchiseId": 8}])");
  }
  // Returns the drive numbers in delivered order, or an empty list unless the view got exactly one
  // load. A failed, missing or repeated load therefore shows up as a mismatch in the caller's
  // comparison.
  std::vector<std::int32_t> LoadedDrives(std::int32_t tillQuarter) {
    auto presenter = Get<IMatchDriveListPresenter>();
    auto view = std::make_shared<RecordingDriveListView>();
    presenter->Bind(view);
    // The load's result is taken before Unbind, so the view is still bound when the drives are
    // delivered.
    Result(presenter->LoadDataAsync(std::make_shared<MatchViewModel>(Testing::LeagueMatch()), tillQuarter));
    presenter->Unbind();
    std::vector<std::int32_t> drives;
    // Reading after Unbind works because the recorded loads live in the view, which this function
    // still holds.
    if (view->loads.size() == 1)
      for (const auto& drive : view->loads[0]) drives.push_back(drive->drive);
    return drives;
  }
};

TEST_F(MatchDriveListLoadTest, TheListKeepsTheDrivesUpToItsLastQuarter) {
  EXPECT_EQ(LoadedDrives(0), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6})) << "0: every quarter, overtime included";
  EXPECT_EQ(LoadedDrives(3), (std::vector<std::int32_t>{1, 2, 3})) << "quarter 4 and overtime dropped";
  // Drives 4 and 5 are both in quarter 4, so both stay and only overtime's drive 6 goes: the limit
  // counts quarters, not drives.
  EXPECT_EQ(LoadedDrives(4), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace VNT::Match
