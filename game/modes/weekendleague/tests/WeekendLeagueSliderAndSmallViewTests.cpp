// The weekend league's rank progress slider on engine components, its small views and bindings,
// and the explanation presenters against the stand-in's scripted season of 42.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/localization/ITimeSpanFormatter.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/presentation/SeasonDefinitions.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueProgressionOverlay.h"
#include "game/modes/weekendleague/WeekendLeagueRankProgressSlider.h"
#include "game/modes/weekendleague/WeekendLeagueSmallViews.h"
#include "game/modes/weekendleague/tests/WeekendLeagueTestSupport.h"

namespace VNT::Modes {
namespace {

using Orvex::Economy::BalanceViewModel;
using Orvex::Economy::CurrencyViewModel;
using Strings = std::vector<std::string>;

// Builds one rank of the track. In the lists below each step's maximum is the next step's minimum,
// and the expected values place a shared boundary in the higher rank: 12 points are rank 5
// (12..20), no longer rank 6 (8..12).
SeasonRewardTrackRewardViewModelPtr Step(std::int32_t rank, std::int32_t min, std::int32_t max, bool last = false) {
  auto step = std::make_shared<SeasonRewardTrackRewardViewModel>();
  step->rank = rank;
  step->minProgress = min;
  step->maxProgress = max;
  step->isLast = last;
  return step;
}

// Eight ranks, rank 8 first: 0..4, 4..8, 8..12, 12..20, 20..28, 28..36, 36..44, and rank 1 from 44.
SeasonRewardTrackRewardViewModelList EightRanks() {
  // List order is the order of progress, so ranks count down while points go up. The final step
  // has no width (44..44) and is flagged last, which is how 50 points can still end on rank 1
  // although no range reaches that far.
  return {Step(8, 0, 4), Step(7, 4, 8), Step(6, 8, 12), Step(5, 12, 20), Step(4, 20, 28), Step(3, 28, 36), Step(2, 36, 44), Step(1, 44, 44, true)};
}

// Stands in for an animation and plays nothing. The counter shows whether a view asked for this
// part while building its own sequence.
class Highlight final : public Engine::Testing::SequenceControllerStub {
 public:
  int generated = 0;
  Engine::Sequence GenerateSequence() override {
    ++generated;
    return Engine::Tweening::Sequence();
  }
};

// Formatter with predictable output, so expected texts can be written as plain seconds: 7200
// becomes "7200s". Only the overloads that format an integer count of seconds give text; the
// others return empty values because no test here reads them.
class Seconds final : public Orvex::Localization::ITimeSpanFormatter {
 public:
  using Options = Orvex::Localization::TimeSpanFormatOptions;
  void SetDefaultFormatOptions(Options) override {}
  std::string Format(std::int64_t s) override { return std::to_string(s) + "s"; }
  std::string Format(std::int64_t s, Options) override { return Format(s); }
  std::string FormatWithAdditionalOptions(std::int64_t s, Options) override { return Format(s); }
  std::string Format(Engine::TimeSpan) override { return {}; }
  std::string Format(Engine::TimeSpan, Options) override { return {}; }
  std::string FormatWithAdditionalOptions(Engine::TimeSpan, Options) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t, Options) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemainingWithAdditionalOptions(std::int64_t, Options) override { return {}; }
};

// Keeps every applied state in order, repeats included, so a test can check each styling pass and
// not just the final look.
class StateLog final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  std::vector<Orvex::UI::StyleBootstrap::State> states;
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { states.push_back(state); }
};

// Fixture for views that need an engine but no server. It owns the scene root and the shared
// pointers behind the raw references handed to the views.
class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() {
    // Localization is process-wide. It is reset first so that nothing from an earlier test
    // remains, and the locale is selected only after loading and after the test table has been
    // added.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    // The entries behind the localized strings the tests assign to views. With one argument filled
    // in, "Left" gives "2 left", "Next" gives "next in 7200s" and "Earned" gives "+5".
    auto table = std::make_shared<Engine::StringTable>("League", "en");
    table->AddEntry("Left", "{0} left");
    table->AddEntry("Next", "next in {0}");
    table->AddEntry("Earned", "+{0}");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  // Runs before the members are destroyed, so the scene root goes while the engine harness still
  // exists. The container and the localization settings are global and would otherwise leak into
  // the next test.
  ~ComponentTest() override {
    Engine::Destroy(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  template <class T>
  std::shared_ptr<T> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
    // Without a parent the object hangs under the root, so destroying the root at the end covers
    // it too. The rect transform is put on before the component, which may rely on it.
    auto object = Engine::GameObject::Create(name, parent ? parent : root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>();
  }
  // A slider of range 0..1 with four icons anchored at the points 0.2, 0.5, 0.8 and 0.95.
  std::shared_ptr<WeekendLeagueRankProgressSliderView> Slider() {
    // Each call replaces the slider member but appends to icons and highlights. After a second
    // call the slider is the newest one, while indexes 0 to 3 still mean the first view's icons.
    auto view = Ui<WeekendLeagueRankProgressSliderView>("Progress");
    slider = Ui<Orvex::UI::UISlider>("Slider", view->GetGameObject());
    // The view refers to its parts without owning them here; the fixture's shared pointers keep
    // them reachable for the assertions.
    view->_slider = slider.get();
    for (const float x : {0.2f, 0.5f, 0.8f, 0.95f}) {
      auto icon = Ui<WeekendLeagueRankProgressIconView>("Icon", view->GetGameObject());
      // Minimum and maximum anchors are equal, so an icon's slider value is simply its x. The
      // expected numbers in the tests rest on this.
      icon->rectTransform().SetAnchorMin({x, 0.5f});
      icon->rectTransform().SetAnchorMax({x, 0.5f});
      auto bindable = Ui<SeasonRewardTracksRewardBindableView>("Rank", icon->GetGameObject());
      icon->tracksRewardBindableView = bindable.get();
      auto highlight = std::make_shared<Highlight>();
      icon->highlightAnimationController = highlight;
      highlights.push_back(highlight);
      icons.push_back(icon);
      view->_rankIconViews.emplace_back(icon.get());
    }
    return view;
  }
  // Reads the rank bound to each icon, in icon order, with 0 for an icon that has no model. It
  // walks the icons of every slider built so far, so it describes a single view only after one
  // Slider() call.
  std::vector<std::int32_t> ShownRanks() const {
    std::vector<std::int32_t> ranks;
    for (const auto& icon : icons) {
      const auto& model = icon->tracksRewardBindableView.get()->model;
      ranks.push_back(model ? model->rank : 0);
    }
    return ranks;
  }

  // Declared first, so it is constructed before every other member and destroyed after them. Scene
  // objects held below need it for their whole life.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Orvex::UI::UISlider> slider;
  std::vector<std::shared_ptr<WeekendLeagueRankProgressIconView>> icons;
  std::vector<std::shared_ptr<Highlight>> highlights;
};

// ---- rank progress slider -------------------------------------------------------------------------

TEST_F(ComponentTest, TheIconsShowTheCurrentRankAndTheRanksAfterItWithoutRunningPastRankOne) {
  // The window holds as many ranks as there are icons and starts at the current rank unless that
  // would run past the end. At 40 points the current rank is 2, index 6 of 8; four entries from
  // there do not fit, so the window starts at index 8 - 4 = 4, which is rank 4.
  auto view = Slider();
  struct Case {
    std::int32_t points;
    std::vector<std::int32_t> ranks;
  };
  const Case cases[] = {
      {10, {6, 5, 4, 3}},  // rank 6
      {0, {8, 7, 6, 5}},   // rank 8, the first
      {40, {4, 3, 2, 1}},  // rank 2: the window slides back
      {50, {4, 3, 2, 1}},  // past the last threshold: rank 1
  };
  // One view is configured again and again, so each row also checks that the previous window is
  // fully replaced.
  for (const auto& c : cases) {
    view->Configure(EightRanks(), c.points);
    EXPECT_EQ(ShownRanks(), c.ranks) << c.points << " points";
    ASSERT_EQ(view->rankEntries().size(), 4u);
    EXPECT_EQ(view->rankEntries()[2].iconIndex, 2);
  }

  // Fewer ranks than icons: only as many icons as ranks.
  view->Configure({Step(2, 0, 10), Step(1, 10, 10, true)}, 3);
  // Two steps against four icons. The entry list, not the icon count, is what later mapping has to
  // go by.
  ASSERT_EQ(view->rankEntries().size(), 2u);
  EXPECT_EQ(view->rankEntries()[0].rankTrackRewardModel->rank, 2);
  EXPECT_EQ(view->rankEntries()[1].rankTrackRewardModel->rank, 1);

  // Points no step holds and a rank an icon needs that is missing: an error, the entries kept.
  view->Configure(EightRanks(), 10);
  // -1 lies below the first minimum of 0. This differs from points above the last threshold, which
  // count as rank 1 and do not throw.
  EXPECT_THROW(view->Configure(EightRanks(), -1), Engine::InvalidOperationException);
  auto gap = EightRanks();
  // At 10 points the window needs ranks 6, 5, 4 and 3, so removing index 4 of the list takes out
  // one of them.
  gap.erase(gap.begin() + 4);  // rank 4
  EXPECT_THROW(view->Configure(gap, 10), Engine::InvalidOperationException);
  // Still the window of the last successful call. Both failures must therefore be noticed before
  // any icon is bound anew; binding while searching would leave the icons half changed.
  EXPECT_EQ(ShownRanks(), (std::vector<std::int32_t>{6, 5, 4, 3}));
}

TEST_F(ComponentTest, PointsMapBetweenTheIconsOfTheirRankAndTheNext) {
  struct Anchors {
    float min, max, value;
  };
  // The three rows agree with maximum + (maximum - minimum): 0.2 + 0.1 = 0.3, 0.4 + 0 = 0.4 and
  // 0.3 + 0.1 = 0.4. For an icon anchored at a point this comes down to the anchor itself.
  for (const auto& a : {Anchors{0.1f, 0.2f, 0.3f}, Anchors{0.4f, 0.4f, 0.4f}, Anchors{0.2f, 0.3f, 0.4f}}) {
    auto icon = Ui<WeekendLeagueRankProgressIconView>("Icon");
    icon->rectTransform().SetAnchorMin({a.min, 0});
    icon->rectTransform().SetAnchorMax({a.max, 1});
    EXPECT_FLOAT_EQ(WeekendLeagueRankProgressSliderView::GetSliderValueForRankIcon(*icon), a.value) << a.min << ".." << a.max;
  }

  auto view = Slider();
  // 16 is halfway through 12..20, so the slider stands halfway between the first two icons: 0.2 +
  // 0.5 * 0.3 = 0.35. Configure already moves it there; no separate move is needed.
  view->Configure(EightRanks(), 16);  // icons: ranks 5 (12..20) at 0.2, 4 at 0.5, 3 at 0.8, 2 at 0.95
  EXPECT_FLOAT_EQ(slider->value(), 0.35f) << "configured at the points";
  struct Case {
    std::int32_t points;
    float value;
  };
  // Within a rank the value runs linearly to the next icon: 24 is halfway through 20..28, giving
  // 0.5 + 0.5 * 0.3 = 0.65. Rank 2 sits on the last icon with no next one to run towards, so 36,
  // 40 and 43 all stay at 0.95.
  const Case cases[] = {{12, 0.2f}, {16, 0.35f}, {20, 0.5f}, {24, 0.65f}, {36, 0.95f}, {40, 0.95f}, {43, 0.95f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(view->GetSliderValueForPointAmount(c.points), c.value) << c.points << " points";
  // 8 points belong to the step 8..12, which lies before the window. The mapping throws instead of
  // falling back to the nearest icon.
  EXPECT_THROW(view->GetSliderValueForPointAmount(8), Engine::InvalidOperationException) << "rank 6 has no icon";

  // Moves are clamped to the first and the last icon.
  view->MoveSliderToValue(0.05f, false);
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  view->MoveSliderToValue(1, false);
  EXPECT_FLOAT_EQ(slider->value(), 0.95f);
  // 20 points put the slider at 0.5, and the relative move then gives 0.5 - 0.25 = 0.25. That is
  // inside 0.2..0.95, so the clamp does not touch it.
  view->MoveSliderToPointAmount(20, false);
  view->MoveSliderValueBy(-0.25f, false);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);

  // A step without width (here one marked last inside the window) keeps its own value: no 0 / 0.
  auto flat = Slider();
  // Rank 2 covers 10..10, so interpolating would divide (10 - 10) by (10 - 10). Three steps fill
  // three of the four icons, and rank 2's entry is index 1.
  flat->Configure({Step(3, 0, 10), Step(2, 10, 10, true), Step(1, 10, 20)}, 10);
  const float value = flat->GetSliderValueForPointAmount(10);
  EXPECT_FALSE(std::isnan(value));
  EXPECT_FLOAT_EQ(value, flat->rankEntries()[1].sliderValue) << "rank 2's own value";
}

TEST_F(ComponentTest, AnimatedMovesReplaceEachOtherAndTheGainEndsOnTheReachedIconsHighlight) {
  auto view = Slider();
  view->Configure(EightRanks(), 12);
  // The slider starts at 0.2 for 12 points. The first move heads for rank 3 at 0.8 and the second
  // for rank 4 at 0.5, both on the same slider. If the first stayed alive, the two would write
  // competing values.
  auto first = view->MoveSliderToPointAmount(28, true);
  ASSERT_TRUE(first);
  auto second = view->MoveSliderToPointAmount(20, true);
  EXPECT_FALSE(first.IsActive()) << "the running move is killed";
  EXPECT_TRUE(second.IsActive());
  // One second is enough for the move to finish, so the value checked is its end and not a point
  // on the way.
  engine.Advance(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "the second move's end";
  EXPECT_FALSE(view->MoveSliderToValue(0.3f, false)) << "not animated: no tween";
  EXPECT_FLOAT_EQ(slider->value(), 0.3f);

  auto gain = view->GenerateRankPointGainAnimationSequence(30);  // rank 3: icon 2
  // The highlight is requested while the sequence is being built, before Play. Building the
  // sequence is thus enough to raise the counter.
  EXPECT_EQ(highlights[2]->generated, 1);
  gain.Play();
  engine.Advance(1);
  // 30 is 2 points into 28..36, a quarter of the way from 0.8 to 0.95, which gives 0.8375.
  EXPECT_FLOAT_EQ(slider->value(), 0.8f + 2.0f / 8.0f * 0.15f);
  // 5 points are rank 7, outside the window of ranks 5 to 2. Unlike the direct mapping from points
  // to a value, which throws, the gain sequence falls back to the first icon.
  view->GenerateRankPointGainAnimationSequence(5);  // nobody holds it: icon 0
  EXPECT_EQ(highlights[0]->generated, 1);
}

// ---- small views and bindings ---------------------------------------------------------------------

TEST_F(ComponentTest, MatchAvailabilityShowsTheMatchesLeftOrTheRefill) {
  // The number shown is the smaller of the tokens held and the fixtures still open. With 10
  // fixtures, 6 wins and 2 losses, 2 are open: 4 tokens show 2, and 1 token shows 1.
  auto view = Ui<WeekendLeagueMatchAvailabilityView>("Availability");
  auto text = Ui<Orvex::UI::UITextView>("Text");
  auto balanceView = Ui<Orvex::Economy::BalanceBindableView>("Balance");
  view->_opponentAmountReplenishmentTextView = text.get();
  view->_balanceBindableView = balanceView.get();
  view->_matchesLeftLocalizedString = Engine::LocalizedString("League", "Left");
  auto season = std::make_shared<SeasonViewModel>();
  season->settingViewModel = std::make_shared<SeasonSettingViewModel>();
  season->settingViewModel->maxFixtures = 10;
  season->wins = 6;
  season->losses = 2;
  auto balance = std::make_shared<BalanceViewModel>(70, std::make_shared<CurrencyViewModel>());

  struct Case {
    std::int64_t tokens;
    bool fallback;
    std::string text;
    bool bound;
  };
  // The fallback flag matters only at zero. With it the balance is bound and the text stays empty;
  // without it the text says "0 left" and nothing is bound. The second row has the flag set but a
  // token left, so it still shows text.
  const Case cases[] = {
      {4, false, "2 left", false},  // capped by the fixtures left
      {1, true, "1 left", false},
      {0, true, "", true},          // the refill countdown
      {0, false, "0 left", false},
  };
  for (const auto& c : cases) {
    // Text and model are cleared for each row, so a value left by the row before cannot pass for
    // this row's result.
    text->SetText("");
    balanceView->model = nullptr;
    balance->amount = c.tokens;
    view->_useBalanceBindingAsFallback = c.fallback;
    view->Configure(season, balance);
    EXPECT_EQ(text->text(), c.text) << c.tokens << " tokens";
    EXPECT_EQ(balanceView->model == balance, c.bound) << c.tokens << " tokens";
  }
}

TEST_F(ComponentTest, RankBindingsCountFromTheOffset) {
  WeekendLeagueRankRewardCanvasGroupBinding visible;
  // With offset 2 the visible ranks are 3 to 12, that is ten ranks starting right after the
  // offset.
  visible._currentRankOffset = 2;
  auto group = Ui<Engine::CanvasGroup>("Group");
  std::vector<std::int32_t> shown;
  for (std::int32_t rank = 1; rank <= 14; ++rank) {
    // The same group is bound for every rank, so the binding has to hide as well as show. Rank 13
    // arrives with the alpha rank 12 left at 1, and passes only if it is lowered again.
    visible.Bind(group, Step(rank, 0, 1));
    if (group->alpha() == 1) shown.push_back(rank);
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  WeekendLeagueCurrentTierRewardSpriteBinding sprite;
  sprite._currentRankOffset = 2;
  sprite._collection = std::make_shared<SeasonRewardTrackRankSpriteCollection>();
  for (const char* name : {"gold", "silver", "bronze"}) sprite._collection->sprites.push_back(Engine::Sprite::Create({.name = name}));
  auto image = Ui<Orvex::UI::UIImageView>("Image");
  // Rank 4 less offset 2 is position 2 counted from one, so index 1 of the collection: silver.
  sprite.Bind(image, Step(4, 0, 1));
  EXPECT_EQ(image->sprite(), sprite._collection->sprites[1]) << "rank 4 − 2";
}

TEST_F(ComponentTest, TheTokenTimerIsWrittenOnlyBelowTheRefillMaximum) {
  WeekendLeagueFixtureBalanceAmountTimerTextBinding timer;
  // The formatter is handed over directly, so this test needs nothing registered in the dependency
  // container.
  timer.Constructor(std::make_shared<Seconds>());
  timer._formatLocalizedString = Engine::LocalizedString("League", "Next");
  auto currency = std::make_shared<CurrencyViewModel>();
  // One token per 10800 seconds, refilled up to 3. The cycle below began 3600 seconds ago, which
  // leaves 10800 - 3600 = 7200 seconds to the next token.
  currency->settings.replenishmentPerCycle = 1;
  currency->settings.replenishmentCycleDuration = 10800;
  currency->settings.replenishmentMaximum = 3;
  auto balance = std::make_shared<BalanceViewModel>(70, currency);
  balance->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>();
  balance->replenishment->cycleStartTimestamp = Orvex::Core::ServerDateTime::CurrentTimestamp() - 3600;
  auto text = Ui<Orvex::UI::UITextView>("Timer");
  // Checks both the maximum itself and an amount above it. The text must be left exactly as it
  // was, not cleared, which is why it is preset to a recognisable word.
  for (const std::int64_t amount : {3, 4}) {
    text->SetText("full");
    balance->amount = amount;
    timer.Bind(text, balance);
    EXPECT_EQ(text->text(), "full") << amount << " tokens";
  }
  balance->amount = 2;
  timer.Bind(text, balance);
  // The clock is read once for the cycle start and again while binding. If a second passes in
  // between, 7199 is just as right.
  EXPECT_TRUE(text->text() == "next in 7200s" || text->text() == "next in 7199s") << text->text();
}

TEST_F(ComponentTest, QualificationPointsAreHighlightedFromTheCurrencysMaximumUp) {
  auto view = Ui<WeekendLeagueQualificationPointsAmountProgressView>("Points");
  auto group = Ui<Engine::CanvasGroup>("Group");
  group->SetAlpha(1);
  auto balanceView = Ui<Orvex::Economy::BalanceBindableView>("Balance");
  view->_canvasGroup = group.get();
  view->_balanceBindableView = balanceView.get();
  auto currency = std::make_shared<CurrencyViewModel>();
  currency->settings.maxAmount = 5;
  auto balance = std::make_shared<BalanceViewModel>(71, currency);
  balance->amount = 4;

  // The style reference is still unset at this point. Binding the balance must not depend on it.
  view->DidLoadBalance(balance);  // no style bootstrap: only the styling is skipped
  EXPECT_EQ(balanceView->model, balance);

  auto style = Ui<Orvex::UI::StyleBootstrap>("Style");
  auto log = std::make_shared<StateLog>();
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{log};
  view->_styleBootstrap = style.get();
  using State = Orvex::UI::StyleBootstrap::State;
  // The threshold is inclusive: 5 of 5 is already highlighted. The last 4 shows that the highlight
  // is taken back, and the two Highlighted entries in a row show that each update applies a state
  // even when it has not changed.
  for (const std::int64_t amount : {4, 5, 6, 4}) {
    balance->amount = amount;
    view->DidUpdateBalance(balance, nullptr);
  }
  EXPECT_EQ(log->states, (std::vector<State>{State::Default, State::Highlighted, State::Highlighted, State::Default}));
}

// ---- explanations ---------------------------------------------------------------------------------

class ExplanationView final : public IWeekendLeagueEarnExplanationView, public IWeekendLeaguePlayExplanationView {
 public:
  // One view serves both presenters. Each callback adds a line of text, so comparing the whole
  // list checks which callbacks came, in what order and how often.
  Strings calls;
  void DidLoadData(SeasonViewModelPtr model) override { calls.push_back("season " + std::to_string(model ? model->id : 0)); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Receives the removal requests sent over the message bus and notes how they were made. The view
// test is ignored, so these tests do not check which view a request names.
class Removals final : public Testing::RouteLog {
 public:
  Strings removals;
  // Returns itself so that a caller can go on chaining router calls. A call with false and no
  // completion is logged as "at once".
  IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
    removals.push_back(std::string(animated ? "animated" : "at once") + (completion ? " with a completion" : ""));
    return *this;
  }
};

class ExplanationTest : public Testing::WeekendLeagueTest {
 protected:
  void SetUp() override {
    // The base is set up first and torn down last; the subscription to the shared bus lives in
    // between. The presenters are given this same bus, which is how their requests reach the log.
    WeekendLeagueTest::SetUp();
    Orvex::Core::MessageBus::Default()->Subscribe(removals);
  }
  void TearDown() override {
    // Covers a test that an ASSERT ended early while the presenter was still bound. A test that
    // unbinds it itself sets the pointer to null, so it is not unbound twice.
    if (earn) earn->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(removals);
    WeekendLeagueTest::TearDown();
  }
  std::shared_ptr<ExplanationView> view = std::make_shared<ExplanationView>();
  std::shared_ptr<Removals> removals = std::make_shared<Removals>();
  std::shared_ptr<WeekendLeagueEarnExplanationPresenter> earn;
};

TEST_F(ExplanationTest, BothExplanationsShowTheWeekendLeagueSeasonOrFail) {
  auto play = std::make_shared<WeekendLeaguePlayExplanationPresenter>(Orvex::Core::MessageBus::Default(), franchise, Get<ISeasonGetAction>(),
                                                                      Get<ISeasonViewModelMapper>());
  play->Bind(view);
  Result(play->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"season 311"}));
  // The season read now answers with status 500. The presenter has to report the failure to the
  // view and must not show the season loaded before.
  Script(54000, R"([])", [this] { Answer("GET", "api/v1/franchises/42/seasons/4", "", 500); });
  view->calls.clear();
  Result(play->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"failed"}));
  play->Unbind();
}

TEST_F(ExplanationTest, TheEarnExplanationRemovesItselfAtTheFirstTickFromTheNextSeasonStart) {
  earn = std::make_shared<WeekendLeagueEarnExplanationPresenter>(Orvex::Core::MessageBus::Default(), franchise, Get<ISeasonGetAction>(),
                                                                 Get<ISeasonViewModelMapper>(), ticker);
  earn->Bind(view);
  ASSERT_EQ(ticker->listeners.size(), 1u) << "ticking while bound";
  // The time is far in the future, so only the lack of a loaded season can hold the removal back.
  earn->Tick(kNow + 10'000'000);
  EXPECT_TRUE(removals->removals.empty()) << "nothing before a season is loaded";
  Result(earn->LoadDataAsync());
  ASSERT_EQ(view->calls, (Strings{"season 311"}));
  const std::int64_t next = earn->seasonViewModel()->settingViewModel->nextStartTimestamp;
  // Guards the loop below: if the next start were not after kNow, the tick at kNow would rightly
  // ask for a removal and the check would mean nothing.
  ASSERT_GT(next, kNow);
  // next - 1 is the last moment without a removal and next is the first with one, so the
  // comparison includes the start itself.
  for (const std::int64_t at : {kNow, next - 1}) earn->Tick(at);
  EXPECT_TRUE(removals->removals.empty());
  // The presenter does not remember having asked. Two ticks from the start on give two requests,
  // each without animation or completion.
  earn->Tick(next);
  earn->Tick(next + 1);
  EXPECT_EQ(removals->removals, (Strings{"at once", "at once"})) << "repeated until the screen is gone";
  earn->Unbind();
  EXPECT_TRUE(ticker->listeners.empty());
  earn = nullptr;
}


// ---- progression overlay --------------------------------------------------------------------------

// Steps 0..12 (rank 3), 12..20 (rank 2) and 20..28 (rank 1), the one holding the season's points
// current; the tier level it was asked with is kept.
class Track final : public ISeasonRewardTrackRewardViewModelMapper {
 public:
  // Starts at a value no test sets as a level, so a mapper that was never asked can be told from
  // one asked with a real level.
  std::int32_t tier = -1;
  bool markCurrent = true;
  SeasonRewardTrackRewardViewModelList MapMany(std::int32_t level, const SeasonViewModelPtr& season, const SeasonRewardTrackDefinitionPtr&) override {
    tier = level;
    SeasonRewardTrackRewardViewModelList steps{Step(3, 0, 12), Step(2, 12, 20), Step(1, 20, 28)};
    for (std::size_t i = 0; i < steps.size(); ++i) {
      auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
      // Ids follow the index from 1, so a reward id reveals which step the presenter picked. At 14
      // points the step 12..20 is current, which gives reward 2.
      reward->id = static_cast<std::int64_t>(i) + 1;
      steps[i]->rewardViewModels = {reward};
      // Switching the mark off leaves a complete track with no current step, a case that season
      // points alone could not produce as long as they stay inside 0..28.
      steps[i]->isCurrent = markCurrent && steps[i]->ContainsProgress(season->points);
    }
    return steps;
  }
};
// Supplies no definition at all. That is enough here because the mapper above ignores that
// argument.
class NoDefinitions final : public ISeasonRewardTrackDefinitionCollection {
 public:
  SeasonRewardTrackDefinitionPtr GetByMatchMode(MatchMode) override { return nullptr; }
};

// Writes a successful load as one line with the step count, the first reward's id (0 if there are
// none) and both point values, so a single string comparison covers all the arguments.
class OverlayView final : public IWeekendLeagueProgressionOverlayView {
 public:
  Strings calls;
  void DidLoadData(const SeasonRewardTrackRewardViewModelList& steps, const std::vector<Orvex::Content::RewardViewModelPtr>& rewards,
                   std::int32_t oldPoints, std::int32_t newPoints) override {
    calls.push_back(std::to_string(steps.size()) + " steps, reward " + std::to_string(rewards.empty() ? 0 : rewards.front()->id) + ", " +
                    std::to_string(oldPoints) + " to " + std::to_string(newPoints));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class OverlayPresenterTest : public ExplanationTest {
 protected:
  void SetUp() override {
    ExplanationTest::SetUp();
    auto level = std::make_shared<Orvex::Content::TierViewModel>();
    // An arbitrary level that must come out again as the mapper's argument, which shows that the
    // presenter reads the current tier.
    level->level = 4;
    tier->SetCurrent(level);
    presenter = std::make_shared<WeekendLeagueProgressionOverlayPresenter>(Orvex::Core::MessageBus::Default(), franchise, tier, prefs, track,
                                                                           Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>(),
                                                                           std::make_shared<NoDefinitions>());
    presenter->Bind(overlay);
  }
  void TearDown() override {
    // Unbinds while the bus and the base fixture are still up. The key is deleted because stored
    // preferences can outlive the fixture and would give another test a starting value.
    presenter->Unbind();
    prefs->DeleteKey(key);
    ExplanationTest::TearDown();
  }
  // The season of 42 at 14 points.
  void Fourteen() {
    // The id 311 has to match the one in the preference key below; otherwise the stored points
    // would belong to a different season.
    Script(54000, R"([])", [this] {
      Answer("GET", "api/v1/franchises/42/seasons/4",
             R"({"id": 311, "franchiseId": 42, "wins": 3, "losses": 1, "points": 14, "startTimestamp": )" + std::to_string(kNow - 50000) +
                 R"(, "endTimestamp": )" + std::to_string(kNow + 54000) + R"(, "matchMode": 4})");
    });
  }
  const std::string key = SeasonProgressionOverlayDefinition::GetPlayerPrefKey(MatchMode::WeekendLeague, 311);
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<Track> track = std::make_shared<Track>();
  std::shared_ptr<OverlayView> overlay = std::make_shared<OverlayView>();
  std::shared_ptr<WeekendLeagueProgressionOverlayPresenter> presenter;
};

TEST_F(OverlayPresenterTest, TheOverlayRunsFromTheStoredPointsToTheSeasonsWithoutWritingThem) {
  // Pins the literal key. A changed format would no longer find values that were already stored,
  // and the overlay would then count from 0.
  EXPECT_EQ(key, "season_WeekendLeague_311_SeasonProgressionOverlayDefinition");
  Fourteen();
  prefs->DeleteKey(key);
  Result(presenter->LoadDataAsync());
  EXPECT_EQ(track->tier, 4) << "the current tier's level";
  prefs->SetInt(key, 9);
  Result(presenter->LoadDataAsync());
  EXPECT_EQ(overlay->calls, (Strings{"3 steps, reward 2, 0 to 14", "3 steps, reward 2, 9 to 14"})) << "absent: from 0";
  // The stored 9 remains although the season stands at 14. Loading only reads it; the -1 default
  // would show a key that had gone missing.
  EXPECT_EQ(prefs->GetInt(key, -1), 9) << "never written here";

  struct Case {
    const char* what;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"the season read fails", [this] { Script(54000, R"([])", [this] { Answer("GET", "api/v1/franchises/42/seasons/4", "", 500); }); }},
      {"no step is current", [this] { track->markCurrent = false; }},
      {"the stored points lie outside the track", [this] { prefs->SetInt(key, 40); }},
  };
  // Every row first restores the working state, then breaks one thing, so a failure comes from
  // that one cause. In the last row the stored 40 lies beyond the track's end at 28.
  for (const auto& c : cases) {
    Fourteen();
    track->markCurrent = true;
    prefs->SetInt(key, 9);
    c.setUp();
    overlay->calls.clear();
    Engine::ConsoleCapture log;
    Result(presenter->LoadDataAsync());
    EXPECT_EQ(overlay->calls, (Strings{"failed"})) << c.what;
  }

  presenter->Dismiss();
  EXPECT_EQ(removals->removals, (Strings{"animated"})) << "removed animated, without a completion";
}

class OverlayViewTest : public ComponentTest {
 protected:
  std::shared_ptr<WeekendLeagueProgressionOverlayView> Overlay() {
    // Woken once wired, as a screen's prefab is.
    auto object = Engine::GameObject::Create("Overlay", root.get());
    Engine::RectTransform::GetOrAdd(*object);
    // Adding the component to an active object would wake it before its references are set. It
    // stays inactive until everything is assigned, and the activation at the end wakes it.
    object->SetActive(false);
    auto view = object->AddComponent<WeekendLeagueProgressionOverlayView>();
    content = Ui<Engine::CanvasGroup>("Content", view->GetGameObject());
    // Starts visible, so an alpha of 0 after waking can only have come from the view.
    content->SetAlpha(1);
    view->contentCanvasGroup = content.get();
    rewards = Ui<Progression::RewardCollectionView>("Rewards", view->GetGameObject());
    view->_collectionView = rewards.get();
    // Also points the slider member at this overlay's slider. A test that builds several overlays
    // can check only the newest one through the fixture's members.
    auto progress = Slider();
    view->_progressSliderView = progress.get();
    counter = Ui<Orvex::UI::UITextView>("Counter", view->GetGameObject());
    earned = Ui<Orvex::UI::UITextView>("Earned", view->GetGameObject());
    view->_progressionTextView = counter.get();
    view->_pointsEarnedTextView = earned.get();
    view->_pointsEarnedLocalizedString = Engine::LocalizedString("League", "Earned");
    // The three stubs belong to the fixture and are shared by every overlay a test builds, so
    // their counters add up across overlays.
    view->_appearAnimationController = appear;
    view->_rewardAnimationController = reward;
    view->_actionsAnimationController = actions;
    view->_appearRewardDelay = 0.5f;
    object->SetActive(true);
    return view;
  }
  // The same ranges as the presenter's track. With three steps only the icons at 0.2, 0.5 and 0.8
  // are used.
  static SeasonRewardTrackRewardViewModelList Steps() { return {Step(3, 0, 12), Step(2, 12, 20), Step(1, 20, 28)}; }

  std::shared_ptr<Engine::CanvasGroup> content;
  std::shared_ptr<Progression::RewardCollectionView> rewards;
  std::shared_ptr<Orvex::UI::UITextView> counter;
  std::shared_ptr<Orvex::UI::UITextView> earned;
  std::shared_ptr<Highlight> appear = std::make_shared<Highlight>();
  std::shared_ptr<Highlight> reward = std::make_shared<Highlight>();
  std::shared_ptr<Highlight> actions = std::make_shared<Highlight>();
};

TEST_F(OverlayViewTest, ARankUpCountsToTheNewPointsAndThenRevealsTheRewards) {
  auto view = Overlay();
  EXPECT_FLOAT_EQ(content->alpha(), 0) << "hidden on waking";
  auto prize = std::make_shared<Orvex::Content::RewardViewModel>();
  // 9 lies in 0..12 and 14 in 12..20, so the rank changes from 3 to 2.
  view->DidLoadData(Steps(), {prize}, 9, 14);
  EXPECT_TRUE(view->isRankUp());
  // The counter starts at the old points but already shows the new rank's maximum: 9/20, not 9/12.
  // The gain is 14 - 9 = 5.
  EXPECT_EQ(counter->text(), "9/20");
  EXPECT_EQ(earned->text(), "+5");
  EXPECT_EQ(rewards->GetTotalRowCount(), 1) << "the rewards are the list's one section";
  EXPECT_EQ(appear->generated, 1);
  EXPECT_EQ(reward->generated, 1) << "the rewards part is part of the sequence";
  EXPECT_EQ(actions->generated, 0);
  // Long enough to get past the reward delay of 0.5 seconds and let the count finish.
  engine.Advance(2);
  EXPECT_EQ(counter->text(), "14/20");
  // 14 is 2 points into the 8 of rank 2, a quarter of the way from 0.5 to 0.8, so 0.575.
  EXPECT_FLOAT_EQ(slider->value(), 0.5f + 2.0f / 8.0f * 0.3f) << "rank 2 of icons 0.2, 0.5, 0.8";

  // Within one rank: no rewards part.
  auto same = Overlay();
  // 13 and 14 both lie in 12..20. The reward counter stays at the 1 from the first overlay, so
  // this one never asked for that part.
  same->DidLoadData(Steps(), {prize}, 13, 14);
  EXPECT_FALSE(same->isRankUp());
  EXPECT_EQ(reward->generated, 1);

  // A failed load: the appear part and the actions.
  auto failed = Overlay();
  failed->DidFailToLoadData();
  // This is the first request for the actions part in the whole test; neither successful load
  // asked for it on being called.
  EXPECT_EQ(actions->generated, 1);
  EXPECT_TRUE(failed->sequence().IsActive());
}

}  // namespace
}  // namespace VNT::Modes
