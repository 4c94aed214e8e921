// The replay's footer (its detail mode stored in a real SQLite preference file between replays, the
// drop-down around the current mode, the display switch), the play list's sections, row styles and
// quarter titles, and the header's sides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchExperienceFooterView.h"
#include "game/match/presentation/MatchExperiencePlayListCollectionView.h"

namespace VNT::Match {
namespace {

using Mode = MatchExperienceMatchMode;

// Runs the replay's footer, play list and header as live objects with hand-wired parts and checks
// what they show and store. The fixture loads the texts and registers the message bus and the
// preference wrapper in the shared container. A footer reads its detail mode from the preferences
// when it wakes and writes it back on a choice, which is how one replay hands the mode to the
// next. Buttons are pressed by raising their click events. A frame is run after destroying an
// object, before the next one is made.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class MatchExperienceFooterTest : public ::testing::Test {
 protected:
  MatchExperienceFooterTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Match");
    // The overtime texts q5 and q6 differ on purpose from the word \"Overtime\" expected later, so
    // a title taken from them by mistake would be noticed.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"mode_full", "Full"}, {"mode_highlights", "Highlights"}, {"mode_scores", "Scores"}, {"q0", "Pre-game"}, {"q1", "1st"},
             {"q2", "2nd"}, {"q3", "3rd"}, {"q4", "4th"}, {"q5", "Extra"}, {"q6", "Double extra"}})
      table->AddEntry(key, text);
    // The container is shared by the whole process, so it is emptied before registering and again
    // in the destructor; otherwise registrations would leak from one test into another.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
  }
  ~MatchExperienceFooterTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // A replay's footer as its template makes it; it reads the stored mode when it wakes.
  struct Footer {
    std::shared_ptr<Engine::GameObject> object;
    MatchExperienceFooterView* view = nullptr;
    static std::string TitleOf(UI::BaseButton* button) { return button->_titleTextView->text(); }
    // The order is previous, selected, next, as the expected lists below assume.
    std::vector<std::string> titles() const {
      return {TitleOf(view->_previousOptionDropdownButton), TitleOf(view->_selectedDropdownButton), TitleOf(view->_nextOptionDropdownButton)};
    }
    std::shared_ptr<Engine::Sprite> icon() const { return view->_switchDisplay->_iconImageView->sprite(); }
  };
  // The footer stays inactive until its buttons, icons and texts are set, because waking reads the
  // stored mode and fills the titles. A stored value meant for a footer must be written before
  // this call.
  Footer MakeFooter() {
    Footer footer;
    footer.object = Ui("Footer", nullptr);
    footer.object->SetActive(false);
    footer.view = footer.object->AddComponent<MatchExperienceFooterView>().get();
    auto button = [&](const char* name) {
      auto buttonObject = Ui(name, footer.object.get());
      auto* made = buttonObject->AddComponent<UI::BaseButton>().get();
      made->_hasTitle = true;
      made->_titleTextView = Ui("Title", buttonObject.get())->AddComponent<Orvex::UI::UITextView>().get();
      made->_hasIcon = true;
      made->_iconImageView = Ui("Icon", buttonObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
      return made;
    };
    footer.view->_switchDisplay = button("Switch");
    footer.view->_selectedDropdownButton = button("Selected");
    footer.view->_previousOptionDropdownButton = button("Previous");
    footer.view->_nextOptionDropdownButton = button("Next");
    // The two sprites have equal definitions and are told apart by pointer, so each needs an
    // object of its own.
    footer.view->_switchToFieldIcon = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{});
    footer.view->_switchToListIcon = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{});
    footer.view->_fullModeLocalizedString = Engine::LocalizedString("Match", "mode_full");
    footer.view->_highlightsModeLocalizedString = Engine::LocalizedString("Match", "mode_highlights");
    footer.view->_scoresModeLocalizedString = Engine::LocalizedString("Match", "mode_scores");
    footer.object->SetActive(true);
    return footer;
  }
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> Prefs() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IPlayerPrefWrapper>();
  }

  Engine::Testing::EngineHarness engine;
};

TEST_F(MatchExperienceFooterTest, TheDetailModeIsStoredAndTheNextReplayStartsInIt) {
  // With a value left over from elsewhere, the default and its first write would not be exercised.
  ASSERT_FALSE(Prefs()->HasKey("com.quorvane.matchexperience.matchmode"));
  auto first = MakeFooter();
  EXPECT_EQ(first.view->matchMode(), Mode::Highlights);
  EXPECT_EQ(Prefs()->GetInt("com.quorvane.matchexperience.matchmode"), 2) << "written the first time it is missing";
  // The choices form a ring, Scores, Highlights, Full and back to Scores, stored as 1, 2 and 4.
  // With Highlights selected, Scores comes before it and Full after it; once Full is chosen, the
  // next one wraps round to Scores.
  EXPECT_EQ(first.titles(), (std::vector<std::string>{"Scores", "Highlights", "Full"}));

  first.view->_selectedDropdownButton->onClick.Raise();
  EXPECT_TRUE(first.view->isDropdownOpen());
  first.view->_nextOptionDropdownButton->onClick.Raise();  // Full
  EXPECT_FALSE(first.view->isDropdownOpen()) << "choosing closes the drop-down";
  EXPECT_EQ(first.view->matchMode(), Mode::Full);
  EXPECT_EQ(Prefs()->GetInt("com.quorvane.matchexperience.matchmode"), 4);
  EXPECT_EQ(first.titles(), (std::vector<std::string>{"Highlights", "Full", "Scores"}));
  // The first footer is gone before the second is made, so the stored preference is what carries
  // Full across.
  Engine::Destroy(first.object.get());
  engine.RunFrames(1);

  auto next = MakeFooter();
  EXPECT_EQ(next.view->matchMode(), Mode::Full) << "the next replay starts in Full";
  // An option can be raised without opening the drop-down first, and it still changes the mode.
  next.view->_previousOptionDropdownButton->onClick.Raise();
  EXPECT_EQ(next.view->matchMode(), Mode::Highlights);
  Engine::Destroy(next.object.get());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceFooterTest, TheModesGoRoundAndAStoredModeNoneCanChooseReadsAsHighlights) {
  struct Case {
    std::int32_t stored;
    Mode mode;
    Mode previous;
    Mode next;
    std::int32_t after;
  };
  // Of the stored values, 1, 2 and 4 each name one mode and are kept. 3 and 7 are combinations of
  // mode bits, which a play's visibility may have but the footer cannot select; like 0 and -1 they
  // read as Highlights. The last column shows that the replacement is also written back as 2.
  const Case cases[] = {
      {1, Mode::Scores, Mode::Full, Mode::Highlights, 1},
      {2, Mode::Highlights, Mode::Scores, Mode::Full, 2},
      {4, Mode::Full, Mode::Highlights, Mode::Scores, 4},
      {0, Mode::Highlights, Mode::Scores, Mode::Full, 2},
      {3, Mode::Highlights, Mode::Scores, Mode::Full, 2},
      {7, Mode::Highlights, Mode::Scores, Mode::Full, 2},
      {-1, Mode::Highlights, Mode::Scores, Mode::Full, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Written before the footer is made, since the mode is read on waking.
    Prefs()->SetInt("com.quorvane.matchexperience.matchmode", c.stored);
    auto footer = MakeFooter();
    EXPECT_EQ(footer.view->matchMode(), c.mode);
    EXPECT_EQ(footer.view->GetPreviousMatchMode(), c.previous);
    EXPECT_EQ(footer.view->GetNextMatchMode(), c.next);
    EXPECT_EQ(Prefs()->GetInt("com.quorvane.matchexperience.matchmode"), c.after);
    Engine::Destroy(footer.object.get());
    engine.RunFrames(1);
  }
}

TEST_F(MatchExperienceFooterTest, TheSwitchTogglesTheDisplayAndAlwaysOffersTheOther) {
  auto footer = MakeFooter();
  std::vector<MatchExperienceDisplayMode> heard;
  // The listener is added after the footer woke, so the list holds the two switches and not the
  // Camera display it starts in.
  footer.view->onDisplayModeChanged.Add([&heard](MatchExperienceDisplayMode mode) { heard.push_back(mode); });
  EXPECT_EQ(footer.view->displayMode(), MatchExperienceDisplayMode::Camera);
  // The icon shows where a press leads, not the current display: on Camera it is the list icon.
  EXPECT_EQ(footer.icon(), footer.view->_switchToListIcon);
  footer.view->_switchDisplay->onClick.Raise();
  EXPECT_EQ(footer.view->displayMode(), MatchExperienceDisplayMode::List);
  EXPECT_EQ(footer.icon(), footer.view->_switchToFieldIcon);
  footer.view->_switchDisplay->onClick.Raise();
  EXPECT_EQ(heard, (std::vector<MatchExperienceDisplayMode>{MatchExperienceDisplayMode::List, MatchExperienceDisplayMode::Camera}));
  EXPECT_EQ(footer.icon(), footer.view->_switchToListIcon);
  Engine::Destroy(footer.object.get());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceFooterTest, PlaysFillQuarterSectionsInOrderWithOddRowsHighlighted) {
  auto object = Ui("Play list", nullptr);
  object->SetActive(false);
  auto* list = object->AddComponent<MatchExperiencePlayListCollectionView>().get();
  object->SetActive(true);
  std::vector<MatchPlayViewModelPtr> plays;
  for (std::int32_t quarter : {1, 1, 3}) {
    auto play = std::make_shared<MatchPlayViewModel>();
    play->quarterNumber = quarter;
    // The id is taken before the play is appended, so the plays are numbered 1, 2 and 3.
    play->id = static_cast<std::int64_t>(plays.size()) + 1;
    plays.push_back(play);
    list->AddPlay(play, false);
  }
  const auto& data = *list->plays();
  // Three plays of quarters 1, 1 and 3 make two sections; no empty section is added for quarter 2.
  ASSERT_EQ(data.Count(), 2u);
  std::vector<std::int32_t> keys;
  for (const auto& entry : data) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::int32_t>{1, 3})) << "a quarter not yet in the list starts a section at the end";
  EXPECT_EQ(data.At(1)->size(), 2u);
  // At looks a section up by its quarter and not by its position: with two sections, 3 still finds
  // the last one.
  EXPECT_EQ(data.At(3)->front(), plays[2]);
  using State = Orvex::UI::StyleBootstrap::State;
  Orvex::CollectionView::IndexPath first{.section = 0, .row = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
  Orvex::CollectionView::IndexPath second{.section = 0, .row = 1, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
  // Rows count from 0, so the second row of a section is the first one highlighted.
  EXPECT_EQ(MatchExperiencePlayListCollectionViewCell::StateOf(first), State::Default);
  EXPECT_EQ(MatchExperiencePlayListCollectionViewCell::StateOf(second), State::Highlighted);
  Engine::Destroy(object.get());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceFooterTest, QuarterTitlesComeFromTheTextsUpToTheFourthThenOvertime) {
  auto object = Ui("Header", nullptr);
  auto* header = object->AddComponent<MatchExperiencePlayListCollectionViewHeader>().get();
  // Gives q0 up to one below the count, so a quarter's number is also its index and the pre-game
  // text takes index 0.
  auto texts = [](int count) {
    std::vector<Engine::LocalizedString> list;
    for (int i = 0; i < count; ++i) list.emplace_back("Match", "q" + std::to_string(i));
    return list;
  };
  struct Case {
    int texts;
    std::int32_t quarter;
    const char* title;
  };
  // With six or seven texts the quarters after the fourth are titled Overtime, although q5 has a
  // text of its own. With five texts, q0 to q4, quarters 5 and 6 fall back on the last one, 4th.
  // An empty list gives an empty title instead of reading out of range.
  const Case cases[] = {
      {7, 1, "1st"}, {7, 4, "4th"}, {7, 5, "Overtime"}, {7, 6, "Overtime"}, {6, 5, "Overtime"},
      {5, 5, "4th"}, {5, 6, "4th"}, {5, 3, "3rd"}, {0, 1, ""}, {0, 5, ""},
  };
  for (const auto& c : cases) {
    header->_quarterTexts = texts(c.texts);
    EXPECT_EQ(header->TitleOf(c.quarter), c.title) << c.texts << " texts, quarter " << c.quarter;
  }
  Engine::Destroy(object.get());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceFooterTest, TheHeaderShowsEachSideWhereItPlaysOrSwapped) {
  auto object = Ui("Header", nullptr);
  auto* header = object->AddComponent<MatchExperienceHeaderView>().get();
  header->_awayFranchiseBindableView = Ui("Away", object.get())->AddComponent<Account::FranchiseBindableView>().get();
  header->_homeFranchiseBindableView = Ui("Home", object.get())->AddComponent<Account::FranchiseBindableView>().get();
  auto match = std::make_shared<MatchViewModel>();
  // The two franchises are empty models, so the checks compare pointers to see which side each
  // view received.
  match->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
  match->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
  header->Bind(match, false);
  EXPECT_EQ(header->_awayFranchiseBindableView->model, match->awayFranchise);
  EXPECT_EQ(header->_homeFranchiseBindableView->model, match->homeFranchise);
  // The second argument swaps the sides: the away view then gets the home franchise and the other
  // way round. Binding the same header again replaces the earlier models.
  header->Bind(match, true);
  EXPECT_EQ(header->_awayFranchiseBindableView->model, match->homeFranchise);
  EXPECT_EQ(header->_homeFranchiseBindableView->model, match->awayFranchise);
  Engine::Destroy(object.get());
  engine.RunFrames(1);
}

}  // namespace
}  // namespace VNT::Match
