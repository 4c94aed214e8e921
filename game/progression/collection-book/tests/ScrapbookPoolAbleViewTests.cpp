// The page engine: layout into numbered spreads, single turns and section jumps through a recording
// flipper and the real curl, and the configuration check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/testing/EngineHarness.h"
#include "game/progression/collection-book/tests/ScrapbookTestSupport.h"

namespace VNT::Progression {
namespace {

using Testing::BookFixture;
using Testing::MakeGroup;
using Testing::MakeReward;
using Testing::MakeRewards;

// Checks the book as a whole: how loaded groups and rewards become spreads, how turns and jumps
// move between them, and which views get drawn. SpreadShape is the comparable summary of a spread;
// Shapes builds it and ExpectSpreads compares a section with a written table. ThreeGroupBook loads
// a small book before each test. A turn or jump starts with a recording flipper that holds its
// completion, so a test can look at the half-way state and then call Complete. Each section has a
// front view 0 and a back buffer 1, the latter drawn before the turn lands.
struct SpreadShape {
  std::int32_t pageNumber;
  std::int32_t startIndex;
  std::int32_t pageIndex;
  std::vector<std::int64_t> groups;  // definition ids of the spread's groups
  std::size_t rewards;
};

std::vector<SpreadShape> Shapes(const std::vector<PagePtr>& pages) {
  std::vector<SpreadShape> shapes;
  for (const auto& page : pages) {
    // Sections without content hold a null page. It is written as -1 in the three numbers so that
    // it can be listed in the expected tables and not confused with a real spread at index 0.
    if (!page) {
      shapes.push_back({-1, -1, -1, {}, 0});
      continue;
    }
    SpreadShape shape{page->pageNumber, page->startIndex, page->pageIndex, {}, page->rewardViewModels.size()};
    for (const auto& group : page->models) shape.groups.push_back(group->definition->id);
    shapes.push_back(shape);
  }
  return shapes;
}

void ExpectSpreads(const std::vector<PagePtr>& pages, const std::vector<SpreadShape>& expected, const char* section) {
  const auto actual = Shapes(pages);
  // The size is a hard requirement because the loop indexes both lists by the expected count.
  // ASSERT leaves only this helper, so the calling test goes on with its next section.
  ASSERT_EQ(actual.size(), expected.size()) << section;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].pageNumber, expected[i].pageNumber) << section << " spread " << i;
    EXPECT_EQ(actual[i].startIndex, expected[i].startIndex) << section << " spread " << i;
    EXPECT_EQ(actual[i].pageIndex, expected[i].pageIndex) << section << " spread " << i;
    EXPECT_EQ(actual[i].groups, expected[i].groups) << section << " spread " << i;
    EXPECT_EQ(actual[i].rewards, expected[i].rewards) << section << " spread " << i;
  }
}

// Groups g0 (8 cards, id 10), g1 (none, id 11), g2 (17 cards, id 12); nine rewards.
struct ThreeGroupBook : ::testing::Test {
  Engine::Testing::EngineHarness engine;
  BookFixture fixture;
  // The third argument is the number of cards in earlier groups. It is 8 for both later groups,
  // because the empty one in between adds nothing.
  std::vector<ScrapbookViewModelPtr> groups{MakeGroup(10, 8), MakeGroup(11, 0, 8), MakeGroup(12, 17, 8)};
  std::vector<ScrapbookRewardViewModelPtr> rewards = MakeRewards(9);

  // The final false marks a first load; true, used in the reload test, keeps the current section
  // and spread.
  void SetUp() override { fixture.book->DidLoadData(groups, rewards, false); }
  ScrapbookPoolAbleView& book() { return *fixture.book; }
};

TEST_F(ThreeGroupBook, LaysTheContentOutAsNumberedSpreads) {
  const SpreadShape empty{-1, -1, -1, {}, 0};
  ExpectSpreads(book().Pages(PageType::Front), {empty}, "front");
  ExpectSpreads(book().Pages(PageType::Foreword), {empty}, "foreword");
  // The index lists all three groups, including the one without cards, which gets no collection
  // spread further down.
  ExpectSpreads(book().Pages(PageType::Index), {{1, 0, 0, {10, 11, 12}, 0}}, "index");
  // Fewer than 33 groups: the special index repeats the index's number.
  ExpectSpreads(book().Pages(PageType::SpecialIndex), {{1, 0, 0, {}, 0}}, "special index");
  // A spread holds 8 cards, so group 10 fills one and the 17 cards of group 12 need three,
  // starting at 0, 8 and 16. Numbers rise by 2 because a spread is two pages. pageIndex is 1 for
  // group 12, not 2, as the group without cards is skipped in the count.
  ExpectSpreads(book().Pages(PageType::Collection),
                {{3, 0, 0, {10}, 0}, {5, 0, 1, {12}, 0}, {7, 8, 1, {12}, 0}, {9, 16, 1, {12}, 0}}, "collection");
  // The first reward spread repeats the last collection number, the next skips one.
  ExpectSpreads(book().Pages(PageType::Rewards), {{9, 0, 0, {}, 4}, {13, 0, 1, {}, 4}, {15, 0, 2, {}, 1}}, "rewards");
  ExpectSpreads(book().Pages(PageType::Back), {empty}, "back");
}

TEST(ScrapbookLayout, TheIndexEndsAtGroup32AndTheSpecialIndexTakesTheRest) {
  struct Case {
    std::int32_t indexSide;  // each page of an index spread
    std::int64_t groupCount;
    std::vector<std::pair<std::int32_t, std::size_t>> index;  // (number, groups)
    std::int32_t specialNumber;
    std::vector<std::int64_t> special;
  };
  // The index takes groups 0 to 32, that is 33 of them. With 8 per side a spread holds 16, so they
  // split into 16 + 16 + 1 and groups 33 to 35 go to the special index; with 10 per side the split
  // is 20 + 13. With only 10 groups nothing is left over, and the special index repeats number 1.
  const std::vector<Case> cases = {
      {8, 36, {{1, 16}, {3, 16}, {5, 1}}, 7, {33, 34, 35}},
      {10, 40, {{1, 20}, {3, 13}}, 5, {33, 34, 35, 36, 37, 38, 39}},
      {10, 10, {{1, 10}}, 1, {}},
  };
  for (const auto& c : cases) {
    Engine::Testing::EngineHarness engine;
    auto shape = Testing::DefaultShape();
    // The three values are the number of spread views, then the capacity of the left and of the
    // right page. Sections 2 and 3 are the index and the special index.
    shape[2] = {2, c.indexSide, c.indexSide};
    shape[3] = {2, c.indexSide, c.indexSide};
    BookFixture fixture(shape);
    std::vector<ScrapbookViewModelPtr> groups;
    for (std::int64_t id = 0; id < c.groupCount; ++id) groups.push_back(MakeGroup(id, 0));
    fixture.book->DidLoadData(groups, {}, false);
    const auto& index = fixture.book->Pages(PageType::Index);
    ASSERT_EQ(index.size(), c.index.size()) << c.groupCount;
    for (std::size_t i = 0; i < index.size(); ++i) {
      EXPECT_EQ(index[i]->pageNumber, c.index[i].first) << c.groupCount;
      EXPECT_EQ(index[i]->models.size(), c.index[i].second) << c.groupCount;
    }
    const auto& special = fixture.book->Pages(PageType::SpecialIndex);
    ASSERT_EQ(special.size(), 1u);
    EXPECT_EQ(special[0]->pageNumber, c.specialNumber) << c.groupCount;
    std::vector<std::int64_t> ids;
    for (const auto& group : special[0]->models) ids.push_back(group->definition->id);
    EXPECT_EQ(ids, c.special) << c.groupCount;
    // Groups without cards get no collection spread.
    EXPECT_TRUE(fixture.book->Pages(PageType::Collection).empty());
  }
}

TEST_F(ThreeGroupBook, JumpsLandOnTheGroupsFirstSpreadAndTheRewardToOpen) {
  // Index entries pass the group's definition id.
  book().SetPageType(PageType::Index);
  // The argument is a definition id, not a position: group 12 owns spreads 1 to 3 and the jump
  // must land on the first of them.
  fixture.Jump(PageType::Collection, 12);
  EXPECT_EQ(book().pageType(), PageType::Collection);
  EXPECT_EQ(book().index(), 1);
  // The book goes back to the index first, because a jump to the section already shown does
  // nothing.
  book().SetPageType(PageType::Index);
  fixture.Jump(PageType::Collection, 11);  // a group without cards: the first collection spread
  EXPECT_EQ(book().index(), 0);

  struct Case {
    std::size_t claimable;  // reward position, or npos
    std::size_t current;
    std::int32_t expected;
  };
  constexpr auto none = static_cast<std::size_t>(-1);
  // Position divided by four rewards per spread gives the result: 5 / 4 = 1 and 8 / 4 = 2. A
  // claimable reward wins over the current one, so claimable 0 with current 8 gives 0. With
  // neither, the last spread, 2, is chosen.
  for (const Case& c : {Case{5, none, 1}, Case{none, 8, 2}, Case{none, none, 2}, Case{0, 8, 0}}) {
    auto list = MakeRewards(9);
    if (c.claimable != none) list[c.claimable]->isClaimAble = true;
    if (c.current != none) list[c.current]->isCurrent = true;
    book().DidLoadData(groups, list, false);
    EXPECT_EQ(book().GetRewardIndex(), c.expected) << c.claimable << " " << c.current;
  }
}

TEST_F(ThreeGroupBook, AButtonTurnAnnouncesItselfAndRendersTheNextSpread) {
  book().SetPageType(PageType::Collection);
  // Drops what was announced while the section was being set, so that only the turn's own
  // announcements are compared.
  fixture.willChange.clear();
  fixture.book->FlipPage(FlipMode::RightToLeft, {});
  // Asked, then from the curl's start of the turn.
  ASSERT_EQ(fixture.willChange, (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}}));
  ASSERT_EQ(fixture.flipper->turns.size(), 1u);
  EXPECT_FLOAT_EQ(fixture.flipper->turns[0].duration, 0.75f);
  EXPECT_EQ(fixture.curl->currentPaper(), 1);
  // The back buffer holds the next spread before the turn completes.
  EXPECT_EQ(fixture.Left(PageType::Collection, 1).calls.back().page, book().Pages(PageType::Collection)[1]);
  // The right page starts 4 cards into the spread, just after those on the left page.
  EXPECT_EQ(fixture.Right(PageType::Collection, 1).calls.back().startIndex, 4);
  bool completed = false;
  // Wraps the completion the flipper holds so the test can see that it ran. The old callback is
  // moved into the lambda and is still called first, or the turn would never land.
  fixture.flipper->pending = [pending = std::move(fixture.flipper->pending), &completed] {
    pending();
    completed = true;
  };
  fixture.flipper->Complete();
  EXPECT_TRUE(completed);
  EXPECT_EQ(fixture.changed, 2);
  EXPECT_EQ(book().index(), 1);
  // After landing, the front view holds the new spread too, which leaves the back buffer free for
  // the next turn.
  EXPECT_EQ(fixture.Left(PageType::Collection, 0).calls.back().page, book().Pages(PageType::Collection)[1]);
}

TEST_F(ThreeGroupBook, TurnsCrossSectionsAndStopAtTheLastRewardSpread) {
  book().SetPageType(PageType::Collection);
  // The collection has four spreads, so three turns go from 0 to the last one, 3, and the next
  // turn has to cross into the rewards.
  for (int i = 0; i < 3; ++i) fixture.Flip(FlipMode::RightToLeft);
  ASSERT_EQ(book().index(), 3);
  fixture.Flip(FlipMode::RightToLeft);
  EXPECT_EQ(book().pageType(), PageType::Rewards);
  EXPECT_EQ(book().index(), 0);
  EXPECT_FALSE(fixture.Left(PageType::Collection).Active());
  EXPECT_TRUE(fixture.Left(PageType::Rewards).Active());

  fixture.Flip(FlipMode::LeftToRight);
  EXPECT_EQ(book().pageType(), PageType::Collection);
  // Turning back over a section border lands on the last spread of the earlier section, not on its
  // first.
  EXPECT_EQ(book().index(), 3);
  EXPECT_EQ(fixture.curl->currentPaper(), 2);
  EXPECT_EQ(fixture.Left(PageType::Collection).calls.back().page, book().Pages(PageType::Collection)[3]);

  for (int i = 0; i < 3; ++i) fixture.Flip(FlipMode::RightToLeft);
  ASSERT_EQ(book().pageType(), PageType::Rewards);
  ASSERT_EQ(book().index(), 2);
  EXPECT_TRUE(book().IsLastPage(PageType::Rewards));
  // The number of turns is noted so the refused one can be recognised: the flipper gets no new
  // turn, nothing is announced and the index stays. The back section exists in the layout, yet a
  // forward turn does not enter it from here.
  const auto turns = fixture.flipper->turns.size();
  fixture.willChange.clear();
  fixture.book->FlipPage(FlipMode::RightToLeft, {});
  EXPECT_EQ(fixture.flipper->turns.size(), turns);
  EXPECT_TRUE(fixture.willChange.empty());
  EXPECT_EQ(book().index(), 2);
}

TEST_F(ThreeGroupBook, TheCoverTurnIsNotAnnouncedAndOpensOnTheForeword) {
  fixture.willChange.clear();
  fixture.Flip(FlipMode::RightToLeft);
  // An ordinary turn gives a second announcement, {false, true}, when the curl starts. Leaving the
  // cover gives only the first one.
  EXPECT_EQ(fixture.willChange, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_EQ(book().pageType(), PageType::Foreword);
  EXPECT_EQ(book().index(), 0);
  EXPECT_TRUE(fixture.Left(PageType::Foreword).Active());
  EXPECT_FALSE(fixture.Left(PageType::Front).Active());
  // The foreword is only shown: its views never receive a model.
  EXPECT_TRUE(fixture.Left(PageType::Foreword).calls.empty());
}

TEST_F(ThreeGroupBook, ABackwardJumpFromTheRewardsHidesTheCollectionFirst) {
  book().SetPageType(PageType::Index);
  // No reward is claimable or current in this fixture, so GetRewardIndex gives the last spread, 2.
  fixture.Jump(PageType::Rewards, book().GetRewardIndex());
  ASSERT_EQ(book().pageType(), PageType::Rewards);
  EXPECT_EQ(book().index(), 2);
  // Landing shows the target and hides where the jump began.
  EXPECT_TRUE(fixture.Left(PageType::Rewards).Active());
  EXPECT_FALSE(fixture.Left(PageType::Index).Active());
  // The collection lies between the rewards and the index. It is switched on by hand so that the
  // test can see the jump hide it.
  fixture.Left(PageType::Collection).GetGameObject()->SetActive(true);
  fixture.willChange.clear();
  fixture.changed = 0;

  // MoveToPage is called directly and the flipper is not completed yet, so the checks that follow
  // see the book in the middle of the jump.
  book().MoveToPage(PageType::Index, 0);
  // Before the turn: the collection hidden, the index drawn into its front buffer, the jump running.
  EXPECT_FALSE(fixture.Left(PageType::Collection, 0).Active());
  EXPECT_FALSE(fixture.Left(PageType::Collection, 1).Active());
  EXPECT_TRUE(fixture.Left(PageType::Index, 0).Active());
  EXPECT_EQ(fixture.Left(PageType::Index, 0).calls.back().page, book().Pages(PageType::Index)[0]);
  EXPECT_EQ(fixture.curl->currentPaper(), 2);
  EXPECT_TRUE(book().isForwarding());
  // The target section lies before the current one, so the pages turn from left to right although
  // isForwarding is true; that flag means a jump is running, not a direction.
  ASSERT_EQ(fixture.flipper->turns.back().mode, FlipMode::LeftToRight);
  // The curl's start of the turn is ignored while a jump runs.
  EXPECT_EQ(fixture.willChange, (std::vector<std::pair<bool, bool>>{{false, false}}));
  fixture.flipper->Complete();
  EXPECT_EQ(book().pageType(), PageType::Index);
  EXPECT_EQ(book().index(), 0);
  EXPECT_FALSE(book().isForwarding());
  EXPECT_EQ(fixture.changed, 1);
  EXPECT_FALSE(fixture.Left(PageType::Rewards).Active());
  // A jump to the current section does nothing.
  book().MoveToPage(PageType::Index, 0);
  EXPECT_EQ(fixture.changed, 1);
  EXPECT_FALSE(book().isForwarding());
}

TEST_F(ThreeGroupBook, EachSectionRendersOnlyIntoItsTwoSpreadViews) {
  // A long walk through the whole book: every configuration lands on one of the section's two views.
  book().SetPageType(PageType::Index);
  // The index, special index, collection and rewards have 1 + 1 + 4 + 3 = 9 spreads, at most eight
  // turns from first to last. Twelve turns therefore reach the end, and any surplus tests the stop
  // as well.
  for (int i = 0; i < 12; ++i) fixture.Flip(FlipMode::RightToLeft);
  for (int i = 0; i < 12; ++i) fixture.Flip(FlipMode::LeftToRight);
  std::size_t calls = 0;
  for (std::size_t s = 0; s < fixture.pages.size(); ++s)
    for (auto& [left, right] : fixture.pages[s]) {
      for (const auto& call : left->calls) {
        ++calls;
        // The section number doubles as the PageType value, so the views in fixture.pages must be
        // in the order of the enum. The page is looked up by pointer, so one from another section
        // would not be found.
        const auto& list = book().Pages(static_cast<PageType>(s));
        EXPECT_NE(std::find(list.begin(), list.end(), call.page), list.end()) << "section " << s;
        EXPECT_EQ(call.startIndex, 0);
      }
      // A right page must start where the left page's capacity ends, whatever spread it shows.
      for (const auto& call : right->calls) EXPECT_EQ(call.startIndex, Testing::DefaultShape()[s].left);
    }
  // Without this the test would also pass if no view had been configured at all.
  EXPECT_GT(calls, 0u);
}

TEST_F(ThreeGroupBook, AReloadKeepsTheSectionAndSpreadAndRendersThemAgain) {
  book().SetPageType(PageType::Collection);
  fixture.Flip(FlipMode::RightToLeft);
  fixture.Flip(FlipMode::RightToLeft);
  // The card is changed in the view model the book already holds, as if it had been collected
  // while the book was open.
  groups[2]->playerViewModels[16].collected = true;
  book().DidLoadData(groups, rewards, true);
  EXPECT_EQ(book().pageType(), PageType::Collection);
  EXPECT_EQ(book().index(), 2);
  // Pages is read after the reload, so both the front view and the back buffer must hold a spread
  // of the new layout. A buffer left with an old spread would show outdated cards at the next
  // turn.
  EXPECT_EQ(fixture.Left(PageType::Collection, 0).calls.back().page, book().Pages(PageType::Collection)[2]);
  EXPECT_EQ(fixture.Left(PageType::Collection, 1).calls.back().page, book().Pages(PageType::Collection)[2]);
}

TEST_F(ThreeGroupBook, ClaimsAndCardTapsOnAnyPageReachTheBook) {
  std::vector<std::int64_t> claims;
  int filters = 0;
  book().onClaimButtonPressed.Add([&](std::int64_t id, ClaimContext) { claims.push_back(id); });
  book().onPlayerFilterButtonPressed.Add([&](Players::PlayerFilterViewModelPtr) { ++filters; });
  // The events are raised on the views themselves, one of them a back buffer, to show that views
  // are subscribed whether or not their section is visible. Null arguments are enough because
  // these listeners do not read them.
  fixture.Right(PageType::Rewards, 1).onClaimButtonClicked.Raise(77, nullptr);
  fixture.Left(PageType::Index).onPlayerFilterButtonPressed.Raise(nullptr);
  // Laying out again does not subscribe twice.
  book().DidLoadData(groups, rewards, false);
  // If the second load had subscribed again, 78 would be in the list twice.
  fixture.Left(PageType::Collection).onClaimButtonClicked.Raise(78, nullptr);
  EXPECT_EQ(claims, (std::vector<std::int64_t>{77, 78}));
  EXPECT_EQ(filters, 1);
}

TEST(ScrapbookConfiguration, ABookThatCannotRenderLogsAndLaysOutNothing) {
  struct Case {
    const char* name;
    std::size_t section;
    Testing::SectionShape shape;
  };
  // Each case spoils a single section and leaves the others at their defaults. One bad section is
  // enough to refuse the whole book, so the collection and the rewards are both expected to be
  // empty each time.
  const std::vector<Case> cases = {
      {"collection capacity 0", 4, {2, 0, 0}},
      {"rewards without a back buffer", 5, {1, 2, 2}},
      {"index capacity 0", 2, {2, 0, 0}},
  };
  for (const auto& c : cases) {
    Engine::Testing::EngineHarness engine;
    // The capture starts before the book is built, so an error logged during construction is
    // caught as well as one logged while loading.
    Engine::ConsoleCapture console;
    auto shape = Testing::DefaultShape();
    shape[c.section] = c.shape;
    BookFixture fixture(shape);
    EXPECT_FALSE(fixture.book->isConfigurationValid()) << c.name;
    // The data itself would fill both sections, so their being empty can only come from the
    // refused configuration.
    fixture.book->DidLoadData({MakeGroup(1, 5)}, MakeRewards(3), false);
    EXPECT_TRUE(fixture.book->Pages(PageType::Collection).empty()) << c.name;
    EXPECT_TRUE(fixture.book->Pages(PageType::Rewards).empty()) << c.name;
    EXPECT_FALSE(console.Texts(Engine::LogType::Error).empty()) << c.name;
  }
  // A book with too few sections is refused the same way.
  Engine::Testing::EngineHarness engine;
  Engine::ConsoleCapture console;
  auto shape = Testing::DefaultShape();
  // Removes the last section, leaving the others intact, so only the number of sections is wrong.
  shape.pop_back();
  BookFixture fixture(shape);
  EXPECT_FALSE(fixture.book->isConfigurationValid());
  fixture.book->DidLoadData({MakeGroup(1, 5)}, {}, false);
  EXPECT_TRUE(fixture.book->Pages(PageType::Index).empty());
  EXPECT_FALSE(console.Texts(Engine::LogType::Error).empty());
}

TEST_F(ThreeGroupBook, PageNumbersOnLeftAndRightPages) {
  auto numberObject = Testing::MakeUi("Number", fixture.root.get());
  auto number = numberObject->AddComponent<Orvex::UI::UITextView>();
  auto& left = fixture.Left(PageType::Collection);
  auto& right = fixture.Right(PageType::Collection);
  // One text object is wired to the left view and then to the right, so each check reads what the
  // last configured view wrote.
  left._pageNumberTextView = number.get();
  const auto& spread = book().Pages(PageType::Collection)[3];
  left.Configure(spread, 0, {});
  EXPECT_EQ(number->text(), "9");
  right._pageNumberTextView = number.get();
  right.Configure(spread, 4, {});
  // The left page shows the spread's own number, 9, and the right page adds one.
  EXPECT_EQ(number->text(), "10");
  right._pageNumberTextView = nullptr;
  // The first collection spread has number 3, so its right page would write 4. With the text
  // detached, Configure has to skip the write, and the old 10 stays.
  right.Configure(book().Pages(PageType::Collection)[0], 4, {});  // no number text: nothing to show
  EXPECT_EQ(number->text(), "10");
}

}  // namespace
}  // namespace VNT::Progression
