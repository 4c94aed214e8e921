// The overview's sections on its real tab bar through loads and ticks (pooled rows, their taps),
// its states and first tab; the group screen's
// claim button; the tile's texts. The server clock is moved to a fixed second for each case.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/anim/UIEffect.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"
#include "game/missions/challenges/screens/tests/ChallengeScreensTestSupport.h"

namespace VNT::Missions {
namespace {

using G = ChallengeGroupingIndex;

// The tests compare the entry key of such a reference, so a key like "empty" needs no entry in the
// string table.
Engine::LocalizedString Text(const std::string& key) { return Engine::LocalizedString("Challenges", key); }

// Stores the registrations and never sends a tick, so a test can look at the mode a listener asked
// for and see whether it was taken off again.
class RecordingTicker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::pair<Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.emplace_back(mode, std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // Matches on the listener pointer alone, so a listener added under several modes loses all its
    // entries in one call.
    std::erase_if(listeners, [&](const auto& l) { return l.second == listener; });
  }
};

// The overview over a real section tab bar: a 400-wide page whose sections are copies of the two
// section templates (header text named after its template, an inactive row template with its open
// button), and tab buttons that show their title.
class ChallengeOverviewScreenTest : public Testing::ChallengeScreenTest {
 protected:
  // The locale has to exist and be selected before headers can resolve their text. Entries carry a
  // "T-" prefix so that a resolved text such as "T-daily" can't be mistaken for its key "daily".
  void SetUp() override {
    ChallengeScreenTest::SetUp();
    // Puts now between the end times the cases use: a challenge ending at 100 is over, while those
    // ending at 9000 or 20000 are still open.
    SetServerNow(8000);
    Engine::Screen::SetSize(1080, 1920);
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Challenges", "en");
    for (const char* key : {"event", "daily", "weekly", "repeatable", "career", "tier"}) table->AddEntry(key, std::string("T-") + key);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    root->AddComponent<Engine::Canvas>();
  }
  // The server clock offset, the localization settings and the screen size are shared by the whole
  // process, so they are put back here or the next test would start with them.
  void TearDown() override {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    ChallengeScreenTest::TearDown();
    Engine::LocalizationSettings::Reset();
    Engine::Screen::Reset();
  }
  // The offset is cleared first because the current timestamp already includes it. With a raw
  // clock of 1000000 moved to 8000, a second move to 9500 without the clearing would work out 9500
  // - 8000 = 1500 and land on 1001500.
  static void SetServerNow(std::int64_t now) {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(now - Orvex::Core::ServerDateTime::CurrentTimestamp());
  }
  // The header object's name starts with the kind, and copies made by the bar keep it. Sections()
  // relies on that name to tell which template a section came from, so renaming the header breaks
  // its output.
  std::shared_ptr<ChallengeOverviewSection> SectionTemplate(const std::string& kind, Engine::GameObject& parent) {
    auto object = Part(kind + "Section", &parent);
    auto section = object->AddComponent<ChallengeOverviewSection>();
    section->_headerText = Part(kind + "Header", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    auto rowObject = Part("Row", object.get());
    // The row template stays switched off, so a copy counts as shown in Sections() only after the
    // section has activated it.
    rowObject->SetActive(false);
    auto row = rowObject->AddComponent<ChallengeOverviewChallengeView>();
    row->_openChallengeButton = Button("Open", rowObject.get()).get();
    section->_challengeOverviewChallengeView = row.get();
    return section;
  }
  // Builds the complete screen without activating root. The tests activate root afterwards, so the
  // view wakes with its bar, templates and texts already in place.
  std::shared_ptr<ChallengeOverViewView> Overview() {
    auto templates = Part("Templates", root.get());
    // The parent of the templates is inactive, which keeps the section and tab templates out of
    // the running screen while their copies live under the bar.
    templates->SetActive(false);
    auto page = Part("Page", root.get());
    Engine::RectTransform::Of(page.get())->SetSizeDelta({400, 100});
    auto scroll = page->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->vertical = false;
    scroll->inertia = false;
    auto content = Part("Content", page.get());
    scroll->content = Engine::RectTransform::Of(content.get());
    auto layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    auto tabTemplate = Part("Tab", templates.get())->AddComponent<Orvex::UI::BaseTabBarButton>();
    tabTemplate->_titleLocalizeStringEvent = Part("Title", tabTemplate->GetGameObject())->AddComponent<Orvex::UI::LocalizeStringEvent>().get();
    auto tabs = Part("Tabs", root.get());
    bar = Part("Bar", root.get())->AddComponent<VNT::UI::SectionTabBarView>();
    bar->_newSectionButton = tabTemplate.get();
    bar->_scrollView = scroll.get();
    bar->_horizontalLayout = layout.get();
    bar->_tabsContainerRectTransform = Engine::RectTransform::Of(tabs.get());

    auto view = root->AddComponent<ChallengeOverViewView>();
    view->_sectionTabBarView = bar.get();
    view->_challengeRepeatableOverviewSectionTemplate = SectionTemplate("Repeatable", *templates).get();
    view->_challengeBaseOverviewSectionTemplate = SectionTemplate("Base", *templates).get();
    view->_contentCanvasGroup = Add<Engine::CanvasGroup>("Content").get();
    view->_failedLoadDataCanvasgroup = Add<Engine::CanvasGroup>("Failed").get();
    view->_statusTextView = Add<Orvex::UI::UITextView>("Status").get();
    view->_emptyStateLocalizedString = Text("empty");
    view->_failedToLoadDataLocalizedString = Text("failed");
    view->_eventGroupIndexLocalization = Text("event");
    view->_dailyGroupIndexLocalization = Text("daily");
    view->_weeklyGroupIndexLocalization = Text("weekly");
    view->_repeatableGroupIndexLocalization = Text("repeatable");
    view->_careerGroupIndexLocalization = Text("career");
    view->_tierGroupIndexLocalization = Text("tier");
    // Records the mission id of a selected challenge, or -1 for a null one, so a selection without
    // a challenge would still show up in the list.
    view->onChallengeSelected.Add([this](UserChallengeViewModelPtr c) { selected.push_back(c ? c->mission->id : -1); });
    return view;
  }
  // Each section of the bar in its order: "<header> <template> tab=<tab title> <shown rows>" with
  // " hidden" / " no-tab" when the section or its tab is off.
  std::vector<std::string> Sections() const {
    std::vector<std::string> out;
    // Walks the bar's own entries, so the result includes sections that were switched off after a
    // reload or a tick as well as the visible ones.
    for (const auto& entry : bar->_sections) {
      auto* section = dynamic_cast<ChallengeOverviewSection*>(entry.baseSectionTabBarView.get());
      auto* header = section->_headerText.get();
      // The template is recognised by the header's object name, since copies of both templates are
      // the same section type.
      const std::string kind = header->GetGameObject()->Name().starts_with("Repeatable") ? "repeatable" : "base";
      int shown = 0;
      // Counts the active row views and compares them with the section's data rows. A row returned
      // to the pool but left in the views, or the reverse, fails here for whichever test is
      // running.
      for (const auto& row : section->views()) shown += row->GetGameObject()->ActiveSelf() ? 1 : 0;
      EXPECT_EQ(static_cast<std::size_t>(shown), section->rows().size()) << "rows and their views run in parallel";
      auto* tab = entry.button.get();
      // The header contributes its resolved text and the tab its entry key, so "T-event ...
      // tab=event" checks the header's translation and the tab's reference separately.
      std::string line = header->text() + " " + kind + " tab=" + tab->_titleLocalizeStringEvent->StringReference().TableEntryReference() + " " +
                         std::to_string(shown);
      if (!section->GetGameObject()->ActiveSelf()) line += " hidden";
      if (!tab->GetGameObject()->ActiveSelf()) line += " no-tab";
      out.push_back(line);
    }
    return out;
  }
  // The index is the place in the bar, not a grouping. After a reload the same place can hold
  // another grouping.
  ChallengeOverviewSection* SectionAt(std::size_t i) const {
    return dynamic_cast<ChallengeOverviewSection*>(bar->_sections[i].baseSectionTabBarView.get());
  }

  std::shared_ptr<VNT::UI::SectionTabBarView> bar;
  std::vector<std::int64_t> selected;
};

// Follows one set of sections through a load, a tap, two ticks and a reload, checking that rows
// return to the pool and are taken from it again.
TEST_F(ChallengeOverviewScreenTest, SectionsFollowGroupingsTicksAndReloadsWithPooledRows) {
  auto view = Overview();
  root->SetActive(true);
  engine.RunFrames(2);
  // e1 is repeatable and e2 is not, and the mixed group still uses the repeatable template. Only
  // d1 has an end time, so only the daily section can run out in the ticks below.
  auto e1 = Challenge(1, 0, true), e2 = Challenge(2), d1 = Challenge(3, 9000);
  view->DidLoadData({{G::Event, {e1, e2}}, {G::Daily, {d1}}}, {});
  // The bar is rebuilt at the end of the frame, so the sections can't be read before one frame has
  // run.
  engine.RunFrames(1);
  EXPECT_EQ(Sections(), (std::vector<std::string>{"T-event repeatable tab=event 2", "T-daily base tab=daily 1"}));
  EXPECT_EQ(bar->tabCount(), 2);
  // Both the none value and a number outside the enum fall back to the event title.
  for (G other : {G::None, static_cast<G>(12345)}) EXPECT_EQ(view->TitleFor(other).TableEntryReference(), "event");

  // A row's open button raises the overview's selection with its own challenge.
  SectionAt(0)->views()[1]->_openChallengeButton->onClick.Raise();
  EXPECT_EQ(selected, (std::vector<std::int64_t>{2}));

  // The end time itself counts as over: d1 ends at 9000 and is gone at exactly 9000. The section
  // empties and takes its tab with it, but stays in the bar.
  view->Tick(9000);
  EXPECT_EQ(Sections()[1], "T-daily base tab=daily 0 hidden no-tab");
  EXPECT_EQ(SectionAt(1)->pool().countInactive(), 1) << "the expired row went back to the pool";
  view->Tick(9001);
  EXPECT_EQ(Sections()[1], "T-daily base tab=daily 0 hidden no-tab") << "stays hidden";

  // A reload bringing an open daily shows the section and its tab again, on a row from the pool.
  SetServerNow(9500);
  // Now is 9500, past the first daily's end at 9000 and before the new one's at 20000, so a
  // visible row can only belong to challenge 4.
  view->DidLoadData({{G::Event, {e1, e2}}, {G::Daily, {Challenge(4, 20000)}}}, {});
  engine.RunFrames(1);
  EXPECT_EQ(Sections(), (std::vector<std::string>{"T-event repeatable tab=event 2", "T-daily base tab=daily 1"}));
  // One row was ever made for the daily section, so challenge 4 is shown on the row that d1 gave
  // back. The event section still has its first two.
  EXPECT_EQ(SectionAt(1)->pool().countAll(), 1);
  EXPECT_EQ(SectionAt(0)->pool().countAll(), 2);
  EXPECT_EQ(bar->_sections.size(), 2u) << "sections are reused, not made again";
}

TEST_F(ChallengeOverviewScreenTest, AGroupingWithoutChallengesGetsNoSection) {
  auto view = Overview();
  root->SetActive(true);
  engine.RunFrames(2);
  // The event grouping is present with an empty list. Unlike a section whose rows have expired, it
  // never enters the bar, so daily becomes the first section.
  view->DidLoadData({{G::Event, {}}, {G::Daily, {Challenge(3, 9000)}}}, {});
  engine.RunFrames(1);
  EXPECT_EQ(Sections(), (std::vector<std::string>{"T-daily base tab=daily 1"}));
}

// Sections are reused by place. Weekly's section becomes daily's, and the old daily section in
// third place is left without a grouping.
TEST_F(ChallengeOverviewScreenTest, AShorterReloadRetitlesReusedTabsAndEmptiesTheSectionsLeftOver) {
  auto view = Overview();
  root->SetActive(true);
  engine.RunFrames(2);
  view->DidLoadData({{G::Event, {Challenge(1)}}, {G::Weekly, {Challenge(2, 20000)}}, {G::Daily, {Challenge(3, 20000)}}}, {});
  engine.RunFrames(1);
  view->DidLoadData({{G::Event, {Challenge(1)}}, {G::Daily, {Challenge(3, 20000)}}}, {});
  engine.RunFrames(1);
  // The left-over section has lost its header text and rows. Its tab still holds the "daily" key
  // from the first load, but is switched off.
  EXPECT_EQ(Sections(), (std::vector<std::string>{"T-event base tab=event 1", "T-daily base tab=daily 1", " base tab=daily 0 hidden no-tab"}));
  EXPECT_EQ(bar->tabCount(), 3) << "the left-over tab stays in the bar, switched off";
  // Challenge 3 ends at 20000 and would still be open at 8001, so a section that had kept its old
  // rows would show one again here.
  view->Tick(8001);
  EXPECT_EQ(Sections()[2], " base tab=daily 0 hidden no-tab") << "a tick brings back none of its old rows";
}

// Checks the tab rule first as a plain function and then on the live bar, where the choice is made
// only for the first load.
TEST_F(ChallengeOverviewScreenTest, TheFirstLoadOpensTheFirstOpenGroupingAndLaterLoadsKeepTheTab) {
  auto expired = Challenge(1, 100), daily = Challenge(2, 9000), weekly = Challenge(5, 9000);
  // At 8000 the event challenge ended long ago at 100 and weekly runs to 9000, so the answer is
  // index 1.
  EXPECT_EQ(ChallengeOverviewInitialTab({{G::Event, {expired}}, {G::Weekly, {weekly}}, {G::Daily, {daily}}}, 8000), 1)
      << "the open grouping itself, not the one before it";
  EXPECT_EQ(ChallengeOverviewInitialTab({{G::Event, {expired}}}, 8000), 0);
  EXPECT_EQ(ChallengeOverviewInitialTab({}, 8000), 0);
  // The index counts tabs, not groupings. Event is empty and gets no tab, so expired weekly is tab
  // 0 and daily, third in the list, is tab 1.
  EXPECT_EQ(ChallengeOverviewInitialTab({{G::Event, {}}, {G::Weekly, {expired}}, {G::Daily, {daily}}}, 8000), 1) << "empty groupings hold no tab";

  auto view = Overview();
  root->SetActive(true);
  engine.RunFrames(2);
  view->DidLoadData({{G::Event, {expired}}, {G::Weekly, {weekly}}, {G::Daily, {daily}}}, {});
  EXPECT_FALSE(view->hasAppeared()) << "the tab is chosen at the end of the frame";
  EXPECT_EQ(bar->tabCount(), 0) << "the bar is rebuilt at the end of the frame";
  engine.RunFrames(1);
  EXPECT_TRUE(view->hasAppeared());
  EXPECT_EQ(bar->GetInitialTab(), 1);
  EXPECT_EQ(bar->selectedTab(), 1);
  // Moves to a tab that differs from the initial one, so the next load would be noticed if it
  // chose again.
  bar->SetSelectedTab(2, true);
  // Event now holds the open challenge 7, and the first-load rule would give tab 0 for this data.
  // Staying on 2 shows that the rule isn't applied again.
  view->DidLoadData({{G::Event, {Challenge(7)}}, {G::Weekly, {weekly}}, {G::Daily, {daily}}}, {});
  engine.RunFrames(1);
  EXPECT_EQ(bar->selectedTab(), 2) << "the tab stays where the player left it";
  EXPECT_EQ(bar->tabCount(), 3);
}

TEST_F(ChallengeOverviewScreenTest, SpinnerAfterAFifthOfASecondAndTheStatusTexts) {
  auto view = Overview();
  root->SetActive(true);
  EXPECT_FLOAT_EQ(view->_contentCanvasGroup->alpha(), 0.0f);
  // The first step ends at 0.1 seconds, below the limit of 0.2, and the second at 0.25, above it.
  engine.Advance(0.1);
  EXPECT_FALSE(view->isIndicatorShown());
  engine.Advance(0.15);
  EXPECT_TRUE(view->isIndicatorShown());
  view->DidLoadNoData();
  EXPECT_EQ(view->statusText().TableEntryReference(), "empty");
  // Having no data also uses the canvas group of the failed state. The text alone tells the two
  // cases apart.
  EXPECT_FLOAT_EQ(view->_failedLoadDataCanvasgroup->alpha(), 1.0f);
  view->DidFailToLoadData();
  EXPECT_EQ(view->statusText().TableEntryReference(), "failed");
  EXPECT_TRUE(view->sections().empty());
}

TEST_F(ChallengeOverviewScreenTest, TheOverviewTicksInMainMenuModeUntilDestroyed) {
  auto view = Overview();
  root->SetActive(true);
  auto ticker = std::make_shared<RecordingTicker>();
  view->Constructor(ticker);
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Orvex::Core::TimestampTickerUpdateMode::MainMenu);
  // Destruction happens at once, so the listener must be gone by the check below. The fixture's
  // handle is then dropped because its object no longer exists.
  Engine::DestroyImmediate(root.get());
  root.reset();
  EXPECT_TRUE(ticker->listeners.empty());
}

// Holds a group screen with just a claim button and its effect, activated once both are assigned.
class ChallengeGroupScreenTest : public Testing::ChallengeScreenTest {
 protected:
  void SetUp() override {
    ChallengeScreenTest::SetUp();
    view = root->AddComponent<ChallengeGroupView>();
    view->claimButton = Button("Claim").get();
    view->_claimButtonEffectTweener = Add<Engine::UIEffectTweener>("Effect").get();
    root->SetActive(true);
  }
  // Visibility is tested first, so a hidden button reads "hidden" whatever its interactable flag
  // or effect. Otherwise the word covers both the flag and the effect.
  std::string Claim() const {
    auto* claim = view->claimButton.get();
    if (!claim->GetGameObject()->ActiveInHierarchy()) return "hidden";
    return std::string(claim->interactable() ? "live" : "off") + (view->_claimButtonEffectTweener->isPlaying() ? " effect" : "");
  }
  std::shared_ptr<ChallengeGroupView> view;
};

TEST_F(ChallengeGroupScreenTest, TheClaimRuleAndItsOutcomes) {
  EXPECT_EQ(Claim(), "off");
  struct Case {
    std::int64_t progress, claimed;
    const char* shown;
  };
  // Progress without a claim makes the button live, no progress leaves it off, and a non-zero
  // claimed value hides it. The cases run on one view, so each load must also undo the state of
  // the one before, such as the running effect.
  for (const auto& c : std::vector<Case>{{1, 0, "live effect"}, {0, 0, "off"}, {1, 1700000000, "hidden"}}) {
    view->DidLoadData(Challenge(318, 0, false, 5, c.progress, c.claimed));
    EXPECT_EQ(Claim(), c.shown) << c.progress << "/" << c.claimed;
  }
  view->DidLoadData(Challenge(318, 0, false, 5, 1, 0));
  // The update for 319 has no progress and would turn the button off if it were applied. The id
  // check keeps 318 and its live button.
  view->DidUpdateChallenge(Challenge(319, 0, false, 5, 0, 0));
  EXPECT_EQ(Claim(), "live effect") << "another group's update is ignored";
  EXPECT_EQ(view->model()->mission->id, 318);
  view->DidUpdateChallenge(nullptr);
  EXPECT_EQ(Claim(), "live effect");
  // Reloads 318 for each outcome, so both start from a live button. Success and failure alike end
  // the busy state and leave the button off.
  for (bool claimed : {true, false}) {
    view->DidLoadData(Challenge(318, 0, false, 5, 1, 0));
    view->WillClaim();
    EXPECT_TRUE(view->isClaimBusy());
    if (claimed) view->DidClaimGroupChallenge();
    else view->DidFailToClaimGroupChallenge();
    EXPECT_FALSE(view->isClaimBusy());
    EXPECT_EQ(Claim(), "off");
  }
}

class ChallengeTileScreenTest : public Testing::ChallengeScreenTest {};

TEST_F(ChallengeTileScreenTest, TheTileTextFollowsTheFirstMatchingState) {
  auto tile = root->AddComponent<ChallengeTileView>();
  tile->_defaultTitleLocalizedString = Text("default");
  tile->_temporaryTitleLocalizedString = Text("temporary");
  tile->_claimTitleLocalizedString = Text("claim");
  tile->_emptyTitleLocalizedString = Text("empty");
  root->SetActive(true);
  using S = ChallengeTileView::TileState;
  struct Case {
    bool temporary, claimable, empty;
    const char* text;
    S state;
  };
  // The rows drop one flag at a time, which gives the order: empty wins over claimable, claimable
  // over temporary, and temporary over the default. Only the claim text comes with the claimable
  // state.
  for (const auto& c : std::vector<Case>{{true, true, true, "empty", S::Default},
                                         {true, true, false, "claim", S::Claimable},
                                         {true, false, false, "temporary", S::Default},
                                         {false, false, false, "default", S::Default}}) {
    tile->DidLoadData(c.temporary, c.claimable, c.empty);
    EXPECT_EQ(tile->title().TableEntryReference(), c.text);
    EXPECT_EQ(tile->state(), c.state) << c.text;
  }
}

}  // namespace
}  // namespace VNT::Missions
