// The replay view's drive timeline on a 1000-wide field, stepped by the view itself each harness
// frame (1/240 s): where each step of a play lands, hidden drives and plays, the clock and quarter,
// pausing, the list freezing the field, a scoring drive's end and the outros. Indicator animations
// are recorders noting the timeline position they were played at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/match/presentation/MatchExperienceView.h"

namespace VNT::Match {
namespace {

constexpr double kFrame = 1.0 / 240.0;
constexpr float kNear = 0.011f;

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent, float width = 0, float height = 0) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({width, height});
  return object;
}

struct Log {
  std::vector<std::pair<std::string, float>> entries;
  std::function<float()> now;
};

// Notes each playback with the timeline position; completes at once unless held.
class Recorder final : public Engine::Testing::SequenceControllerStub {
 public:
  Recorder(Log& log, std::string name, bool hold = false) : _log(log), _name(std::move(name)), _hold(hold) {}
  void Play(Engine::TweenCallback onComplete) override {
    _log.entries.emplace_back(_name, _log.now ? _log.now() : 0);
    ++plays;
    if (_hold) {
      _playing = true;
      _completion = std::move(onComplete);
    } else if (onComplete) {
      onComplete();
    }
  }
  bool IsPlaying() const override { return _playing; }
  void Finish() {
    _playing = false;
    if (auto completion = std::move(_completion)) completion();
  }
  int plays = 0;

 private:
  Log& _log;
  std::string _name;
  bool _hold;
  bool _playing = false;
  Engine::TweenCallback _completion;
};

Players::UserPlayerViewModelPtr Card(std::int64_t id) {
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  player->id = id;
  return player;
}

class MatchExperienceTimelineTest : public ::testing::Test {
 protected:
  MatchExperienceTimelineTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Match");
    table->AddEntry("quarter", "Q{0}");
    table->AddEntry("overtime", "OT");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();

    root = Ui("Replay", nullptr, 1000, 600);
    root->SetActive(false);
    view = root->AddComponent<MatchExperienceView>().get();
    BuildField();
    footer = Ui("Footer", root.get())->AddComponent<MatchExperienceFooterView>().get();
    view->_footerView = footer;
    view->_collectionView = Ui("Play list", root.get())->AddComponent<MatchExperiencePlayListCollectionView>().get();
    view->_awayScoreText = Text("Away score");
    view->_homeScoreText = Text("Home score");
    view->_timerTextView = Text("Clock");
    view->_quarterTextView = Text("Quarter");
    view->_quarterLocalizedString = Engine::LocalizedString("Match", "quarter");
    view->_overTimeLocalizedString = Engine::LocalizedString("Match", "overtime");
    view->_driveEndDelay = 0.4f;
    BuildIndicators();
    log.now = [this] { return view->timeline() ? view->timeline().Elapsed() : -1.0f; };
    root->SetActive(true);
    view->AddListeners();
    advance = view->onAdvance.Add([this](MatchExperienceMatchMode) {
      ++advances;
      advancedAt = Engine::Time::time();
    });
  }
  ~MatchExperienceTimelineTest() override {
    view->onAdvance.Remove(advance);
    view->RemoveListeners();
    Engine::DestroyImmediate(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  Orvex::UI::UITextView* Text(const char* name) { return Ui(name, root.get())->AddComponent<Orvex::UI::UITextView>().get(); }

  void BuildField() {
    auto object = Ui("Field", root.get(), 1000, 300);
    field = object->AddComponent<MatchExperienceFieldView>().get();
    field->_fieldContainer = &Engine::RectTransform::GetOrAdd(*Ui("Playing area", object.get(), 1000, 300));
    auto line = Ui("Line of scrimmage", object.get(), 4, 300);
    field->_lineOfScrimmageContainer = Engine::RectTransform::Of(line.get());
    field->_lineOfScrimmage = {Ui("Line", line.get())->AddComponent<Engine::Graphic>().get()};
    auto yardLine = Ui("First down", object.get(), 4, 300);
    field->_yardLineContainer = Engine::RectTransform::Of(yardLine.get());
    field->_yardLine = {Ui("Line", yardLine.get())->AddComponent<Engine::Graphic>().get()};
    auto indicator = [&](const char* name) {
      auto indicatorObject = Ui(name, object.get(), 40, 40);
      auto* made = indicatorObject->AddComponent<MatchExperiencePossessionIndicatorView>().get();
      made->_canvasGroup = indicatorObject->AddComponent<Engine::CanvasGroup>().get();
      return made;
    };
    field->_awayIndicatorView = indicator("Away indicator");
    field->_homeIndicatorView = indicator("Home indicator");
    auto carrier = Ui("Ball carrier", object.get(), 20, 20);
    field->_dukeContainer = Engine::RectTransform::Of(carrier.get());
    field->_dukeContainerCanvasGroup = carrier->AddComponent<Engine::CanvasGroup>().get();
    field->_duke = Engine::RectTransform::Of(Ui("Ball", carrier.get(), 20, 12).get());
    view->_fieldView = field;
  }

  void BuildIndicators() {
    auto object = Ui("Indicators", root.get());
    auto* manager = object->AddComponent<MatchExperiencePlayIndicatorManager>().get();
    manager->_footerView = footer;
    players = Ui("Players", object.get())->AddComponent<MatchExperiencePlayerIndicatorContainerView>().get();
    auto side = [&](const std::string& name) {
      auto* indicator = Ui(name.c_str(), object.get())->AddComponent<MatchExperiencePlayerIndicatorView>().get();
      indicator->_showAnimation = std::make_shared<Recorder>(log, name + ".show");
      indicator->_hideAnimation = std::make_shared<Recorder>(log, name + ".hide");
      indicator->_seekAnimation = std::make_shared<Recorder>(log, name + ".seek");
      indicator->_showDuration = 0.3f;
      indicator->_hideDuration = 0.2f;
      indicator->_moveDuration = 0.25f;
      indicator->_seekDuration = 0.4f;
      indicator->_runUpDuration = 0.35f;
      return indicator;
    };
    players->_leftPlayerIndicatorView = side("L");
    players->_rightPlayerIndicatorView = side("R");
    overlay = Ui("Overlay", object.get())->AddComponent<MatchExperiencePlayOverlayView>().get();
    overlay->_popOverAnimation = std::make_shared<Recorder>(log, "popOver");
    overlay->_fullScreenAnimation = std::make_shared<Recorder>(log, "fullScreen");
    overlay->_popOverDuration = 1.0f;
    overlay->_fullScreenDuration = 2.0f;
    manager->_playIndicators = {players, overlay};
    view->_playIndicatorManager = manager;
  }

  // An away play (franchise 8 against 7), visible in every mode.
  static MatchPlayViewModelPtr PlayOf(std::int32_t down, std::int32_t line, std::int32_t gained, EventType event, StrategyType strategy) {
    static auto away = [] {
      auto franchise = std::make_shared<Account::FranchiseViewModel>();
      franchise->id = 8;
      return franchise;
    }();
    static auto home = [] {
      auto franchise = std::make_shared<Account::FranchiseViewModel>();
      franchise->id = 7;
      return franchise;
    }();
    auto play = std::make_shared<MatchPlayViewModel>();
    play->down = down;
    play->lineOfScrimmage = line;
    play->yardsGained = gained;
    play->yardSpan = {line, line + gained};
    play->yardSpanDifference = std::abs(gained);
    play->firstDownLine = line + 10;
    play->eventType = event;
    play->playStrategyType = strategy;
    play->isAwayPlay = true;
    play->awayFranchise = away;
    play->homeFranchise = home;
    play->possessingFranchise = away;
    play->possessingFranchiseId = 8;
    play->quarterNumber = 1;
    play->totalQuarterTime = 900;
    play->quarterTimeLeft = 870;
    play->visibleInModes = MatchExperienceMatchMode::Scores | MatchExperienceMatchMode::Highlights | MatchExperienceMatchMode::Full;
    return play;
  }
  static MatchDriveViewModelPtr DriveOf(std::vector<MatchPlayViewModelPtr> plays,
                                        MatchExperienceMatchMode visibility = MatchExperienceMatchMode::Scores |
                                                                              MatchExperienceMatchMode::Highlights |
                                                                              MatchExperienceMatchMode::Full) {
    auto drive = std::make_shared<MatchDriveViewModel>();
    drive->plays = std::move(plays);
    drive->primaryPlay = drive->plays.back();
    drive->visibility = visibility;
    return drive;
  }

  // What the test watches, sampled after every frame with the timeline's position.
  struct Probe {
    std::string last;
    std::vector<float> changes;
  };
  void Watch(const std::string& name, std::function<std::string()> read) {
    probes[name] = {read(), {}};
    readers[name] = std::move(read);
  }
  void Sample(float at) {
    for (auto& [name, probe] : probes) {
      auto now = readers[name]();
      if (now != probe.last) probe.changes.push_back(at);
      probe.last = std::move(now);
    }
  }
  // Runs frames until the view asks for the next drive (or `limit` seconds pass).
  void RunDrive(double limit = 10) {
    const int before = advances;
    const double end = Engine::Time::time() + limit;
    while (advances == before && Engine::Time::time() < end) {
      const float at = view->timeline() ? view->timeline().Elapsed() : -1;
      engine.RunFrames(1, kFrame);
      Sample(view->timeline() ? view->timeline().Elapsed() : at + static_cast<float>(kFrame));
    }
  }
  // The spans [first, last] of consecutive changes (gaps of more than two frames split them).
  std::vector<std::pair<float, float>> Spans(const std::string& name) const {
    std::vector<std::pair<float, float>> spans;
    for (const float at : probes.at(name).changes) {
      if (!spans.empty() && at - spans.back().second <= 2.5f * static_cast<float>(kFrame)) {
        spans.back().second = at;
      } else {
        spans.emplace_back(at, at);
      }
    }
    return spans;
  }
  static void ExpectSpans(const std::vector<std::pair<float, float>>& got, const std::vector<std::pair<float, float>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, want[i].first, kNear) << "span " << i;
      EXPECT_NEAR(got[i].second, want[i].second, kNear) << "span " << i;
    }
  }
  float FirstPlayed(const std::string& name) const {
    for (const auto& [entry, at] : log.entries)
      if (entry == name) return at;
    return -1;
  }
  float X(Engine::Component* component) const { return Engine::RectTransform::Of(component->GetGameObject())->anchoredPosition().x; }
  std::string BallX() const { return std::to_string(std::lround(field->_dukeContainer->anchoredPosition().x)); }
  std::string LineX() const { return std::to_string(std::lround(field->_lineOfScrimmageContainer->anchoredPosition().x)); }
  std::size_t Listed() const {
    std::size_t count = 0;
    for (const auto& entry : *view->_collectionView->plays()) count += entry.second->size();
    return count;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  MatchExperienceView* view = nullptr;
  MatchExperienceFieldView* field = nullptr;
  MatchExperienceFooterView* footer = nullptr;
  MatchExperiencePlayerIndicatorContainerView* players = nullptr;
  MatchExperiencePlayOverlayView* overlay = nullptr;
  Log log;
  std::map<std::string, Probe> probes;
  std::map<std::string, std::function<std::string()>> readers;
  std::uint64_t advance = 0;
  int advances = 0;
  float advancedAt = 0;
};

TEST_F(MatchExperienceTimelineTest, ADetailedThirdDownPassPlacesEveryStepWhereTheIndicatorsLeaveRoom) {
  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  auto pass = PlayOf(3, 40, 20, EventType::CompletePass, StrategyType::ShortPass);
  pass->firstDownLine = 50;
  pass->isDetailed = true;
  pass->isSuccessfulFirstDown = true;
  pass->awayScore = 3;
  pass->involvedPlayers = {{Role::Passer, Card(1)}, {Role::Receiver, Card(2)}};
  Watch("ball", [this] { return BallX(); });
  Watch("line", [this] { return LineX(); });
  Watch("score", [this] { return view->_awayScoreText->text(); });
  Watch("shown", [this] { return std::to_string(field->_dukeContainerCanvasGroup->alpha()); });
  const float started = Engine::Time::time();
  view->ShowDrive(DriveOf({pass}));
  EXPECT_EQ(view->_timerTextView->text(), "14:30") << "the drive starts at its first play's time";
  Watch("clock", [this] { return view->_timerTextView->text(); });
  RunDrive();

  ExpectSpans(Spans("ball"), {{0.075f, 0.075f}, {1.75f, 2.4f}});  // set-up at 0.075, then 0.65 s of flight
  ExpectSpans(Spans("shown"), {{0.575f, 0.575f}});                  // play set-up
  ExpectSpans(Spans("line"), {{0.575f, 0.825f}});                   // third down: the line moves over 0.25 s
  EXPECT_NEAR(Spans("clock").front().first, 0.775f, kNear);          // 15:00 at the clock start
  ExpectSpans(Spans("score"), {{3.425f, 3.425f}});
  EXPECT_EQ(view->_timerTextView->text(), "14:30");
  EXPECT_EQ(view->_quarterTextView->text(), "Q1");
  EXPECT_NEAR(FirstPlayed("L.show"), 0.775f, kNear);   // the passer before the ball
  EXPECT_NEAR(FirstPlayed("L.seek"), 1.075f, kNear);
  EXPECT_NEAR(FirstPlayed("popOver"), 2.425f, kNear);  // the end step, beside the receiver
  EXPECT_NEAR(advancedAt - started, 3.425f, 2 * kNear);
  EXPECT_EQ(advances, 1);
  EXPECT_EQ(Listed(), 1u);
}

TEST_F(MatchExperienceTimelineTest, AnAcceptedFoulWalksTheBallToTheNewLineBeforeTheNextPlay) {
  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  auto sack = PlayOf(2, 30, -7, EventType::Sack, StrategyType::LongPass);
  sack->penalty = std::make_shared<PenaltyViewModel>();
  sack->penalty->yards = 5;
  sack->penalty->side = 2;
  sack->homeScore = 6;
  auto next = PlayOf(1, 40, 4, EventType::Tackle, StrategyType::Run);
  next->homeScore = 6;
  Watch("ball", [this] { return BallX(); });
  Watch("line", [this] { return LineX(); });
  Watch("score", [this] { return view->_homeScoreText->text(); });
  view->ShowDrive(DriveOf({sack, next}));
  RunDrive();

  const auto ball = Spans("ball");
  ASSERT_GE(ball.size(), 4u);
  EXPECT_NEAR(ball[0].first, 0.075f, kNear);
  EXPECT_NEAR(ball[1].first, 0.775f, kNear);  // the sack's ball 0.775 .. 1.0025
  EXPECT_NEAR(ball[1].second, 1.0025f, kNear);
  EXPECT_NEAR(ball[2].first, 1.5025f, kNear);  // 23 to 35 after the foul's delay, over 0.2275 s
  EXPECT_NEAR(ball[2].second, 1.73f, kNear);
  EXPECT_NEAR(ball[3].first, 1.98f + 0.075f, kNear);  // the next play starts at 1.98
  ExpectSpans(Spans("score"), {{1.0025f, 1.0025f}});
  const auto line = Spans("line");
  ASSERT_GE(line.size(), 2u);
  EXPECT_NEAR(line[1].first, 1.73f, kNear);  // line (and indicator) to 35 over 0.25 s
  EXPECT_LE(line[1].second, 1.98f + kNear);
  EXPECT_GT(line[1].second, 1.8f);
}

TEST_F(MatchExperienceTimelineTest, HiddenDrivesAndPlaysOnlyReachTheScoresAndTheList) {
  footer->SetMatchMode(MatchExperienceMatchMode::Scores);
  auto first = PlayOf(1, 25, 10, EventType::Tackle, StrategyType::Run);
  auto last = PlayOf(2, 35, 5, EventType::Tackle, StrategyType::Run);
  last->awayScore = 7;
  last->homeScore = 3;
  Watch("ball", [this] { return BallX(); });
  view->ShowDrive(DriveOf({first, last}, MatchExperienceMatchMode::Highlights | MatchExperienceMatchMode::Full));
  EXPECT_EQ(view->_awayScoreText->text(), "7");
  EXPECT_EQ(view->_homeScoreText->text(), "3");
  EXPECT_EQ(Listed(), 2u);
  EXPECT_EQ(advances, 0);
  engine.RunFrames(1, kFrame);
  EXPECT_EQ(advances, 1) << "the next drive one frame later";
  EXPECT_TRUE(probes["ball"].changes.empty());

  // In a shown drive a hidden play is listed where the timeline stands; t does not move.
  footer->SetMatchMode(MatchExperienceMatchMode::Highlights);
  auto hidden = PlayOf(3, 40, 6, EventType::Tackle, StrategyType::Run);
  hidden->visibleInModes = MatchExperienceMatchMode::Full;
  auto after = PlayOf(1, 46, 10, EventType::Tackle, StrategyType::Run);
  Watch("listed", [this] { return std::to_string(Listed()); });
  Watch("ball", [this] { return BallX(); });
  view->ShowDrive(DriveOf({first, hidden, after}));
  RunDrive();
  // first: 0.775 + 0.325 = 1.1 (listed), hidden at 1.1, after: its set-up at 1.175, listed at 2.2.
  ExpectSpans(Spans("listed"), {{1.1f, 1.1f}, {2.2f, 2.2f}});
  EXPECT_EQ(Listed(), 5u);
  EXPECT_NEAR(Spans("ball")[2].first, 1.175f, kNear);
}

TEST_F(MatchExperienceTimelineTest, TheClockStaysInsideAQuarterAndANewQuarterStartsAtItsClockStart) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  for (const Case c : {Case{900, "15:00"}, Case{600, "10:00"}, Case{61, "01:01"}, Case{0, "00:00"}, Case{-5, "00:00"},
                       Case{1000, "15:00"}}) {
    view->SetTime(c.seconds);
    EXPECT_EQ(view->_timerTextView->text(), c.text) << c.seconds;
  }
  for (const auto& [quarter, text] : std::vector<std::pair<std::int32_t, std::string>>{{1, "Q1"}, {4, "Q4"}, {5, "OT"}, {6, "OT"}}) {
    view->SetQuarter(quarter);
    EXPECT_EQ(view->_quarterTextView->text(), text);
  }

  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  auto first = PlayOf(1, 25, 10, EventType::Tackle, StrategyType::Run);
  first->quarterNumber = 2;
  first->quarterTimeLeft = 880;
  view->SetQuarter(1);
  view->SetTime(3);
  Watch("quarter", [this] { return view->_quarterTextView->text(); });
  Watch("fifteen", [this] { return std::to_string(view->_timerTextView->text() == "15:00"); });
  view->ShowDrive(DriveOf({first}));
  RunDrive();
  ExpectSpans(Spans("quarter"), {{0.775f, 0.775f}});
  EXPECT_NEAR(Spans("fifteen").front().first, 0.775f, kNear);
  EXPECT_EQ(view->_quarterTextView->text(), "Q2");
  EXPECT_EQ(view->_timerTextView->text(), "14:40");
  EXPECT_EQ(view->currentQuarter(), 2);
}

TEST_F(MatchExperienceTimelineTest, PausingHoldsBallAndClockAndAnAdvanceWaitsForPlay) {
  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  auto run = PlayOf(1, 20, 40, EventType::Tackle, StrategyType::Run);  // ball 0.775 .. 2.075
  run->quarterTimeLeft = 800;
  view->ShowDrive(DriveOf({run}));
  while (view->timeline().Elapsed() < 1.3f) engine.RunFrames(1, kFrame);
  view->Pause();
  const std::string ball = BallX(), clock = view->_timerTextView->text();
  const float at = view->timeline().Elapsed();
  engine.Advance(1.0, kFrame);
  EXPECT_EQ(BallX(), ball);
  EXPECT_EQ(view->_timerTextView->text(), clock);
  EXPECT_FLOAT_EQ(view->timeline().Elapsed(), at);
  view->TogglePause();
  EXPECT_FALSE(view->isPaused());
  engine.Advance(0.3, kFrame);
  EXPECT_NE(BallX(), ball);

  // The timeline ends while paused: the advance waits for Play, once.
  while (view->timeline() && view->timeline().Elapsed() < 2.0f) engine.RunFrames(1, kFrame);
  view->Pause();
  Engine::Sequence(view->timeline()).ManualUpdate(5);
  EXPECT_EQ(advances, 0);
  EXPECT_TRUE(view->pendingAdvance());
  view->Play();
  EXPECT_EQ(advances, 1);
  view->Pause();
  view->Play();
  EXPECT_EQ(advances, 1);
}

TEST_F(MatchExperienceTimelineTest, TheListFreezesTheFieldAndPlaysAddedUnderItAreListed) {
  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  Log lists;
  auto open = std::make_shared<Recorder>(lists, "open");
  auto close = std::make_shared<Recorder>(lists, "close");
  view->_openListSequencerController = open;
  view->_closeListSequencerController = close;
  view->ShowDrive(DriveOf({PlayOf(1, 20, 10, EventType::Tackle, StrategyType::Run)}));
  engine.Advance(0.5, kFrame);
  const float at = view->timeline().Elapsed();
  footer->HandleOnSwitchDisplay();  // List
  EXPECT_EQ(open->plays, 1);
  engine.Advance(2.0, kFrame);
  EXPECT_FLOAT_EQ(view->timeline().Elapsed(), at);
  EXPECT_EQ(advances, 0);
  footer->HandleOnSwitchDisplay();  // Camera
  EXPECT_EQ(close->plays, 1);
  RunDrive();
  EXPECT_EQ(advances, 1);
  EXPECT_EQ(Listed(), 1u);
}

TEST_F(MatchExperienceTimelineTest, AListOutOfSightKeepsItsPlaysAndIsGivenThemEachTimeItIsShown) {
  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  auto* list = view->_collectionView;
  auto first = PlayOf(1, 20, 10, EventType::Tackle, StrategyType::Run);
  first->quarterNumber = 1;
  auto second = PlayOf(2, 30, 5, EventType::Tackle, StrategyType::Run);
  second->quarterNumber = 2;
  view->ShowDrive(DriveOf({first, second}));
  RunDrive();
  EXPECT_EQ(Listed(), 2u);
  EXPECT_EQ(list->ItemCount(), 0) << "the field is shown: the list is not laid out at every play";
  footer->HandleOnSwitchDisplay();  // List
  EXPECT_EQ(list->ItemCount(), 2);

  footer->HandleOnSwitchDisplay();  // Camera
  auto third = PlayOf(1, 40, 5, EventType::Tackle, StrategyType::Run);
  third->quarterNumber = 3;
  view->ShowDrive(DriveOf({third}));
  RunDrive();
  EXPECT_EQ(Listed(), 3u);
  EXPECT_EQ(list->ItemCount(), 2) << "the new quarter's section waits for the list to be shown";
  footer->HandleOnSwitchDisplay();  // List
  EXPECT_EQ(list->ItemCount(), 3);
}

TEST_F(MatchExperienceTimelineTest, AScoringDriveHidesBallAndLinesAndWaitsBeforeTheNextDrive) {
  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  auto touchdown = PlayOf(1, 90, 10, EventType::Touchdown, StrategyType::Run);  // ends at 1.1
  touchdown->yardSpan = {90, 104};
  touchdown->yardSpanDifference = 14;  // ball 0.775 .. 1.23
  const float started = Engine::Time::time();
  Watch("shown", [this] { return std::to_string(field->_dukeContainerCanvasGroup->alpha()); });
  view->ShowDrive(DriveOf({touchdown}));
  RunDrive();
  ExpectSpans(Spans("shown"), {{0.575f, 0.575f}, {1.23f, 1.23f}});
  EXPECT_FLOAT_EQ(field->_dukeContainerCanvasGroup->alpha(), 0);
  EXPECT_EQ(field->_lineOfScrimmage.front()->color(), Engine::Color::clear());
  EXPECT_EQ(field->_yardLine.front()->color(), Engine::Color::clear());
  EXPECT_NEAR(advancedAt - started, 1.23f + 0.4f, 2 * kNear);
}

TEST_F(MatchExperienceTimelineTest, OutrosByOwnershipAndResultAndNothingMoreOnceOneRuns) {
  struct Case {
    const char* name;
    bool own, won;
    std::vector<std::string> played;
  };
  const Case cases[] = {{"another's match", false, false, {"plain"}},
                        {"another's match won by its viewer", false, true, {"plain"}},
                        {"own loss", true, false, {"own"}},
                        {"own win", true, true, {"won", "own"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log outros;
    auto plain = std::make_shared<Recorder>(outros, "plain", true);
    auto own = std::make_shared<Recorder>(outros, "own", true);
    auto won = std::make_shared<Recorder>(outros, "won", true);
    view->_outroSequencerController = plain;
    view->_outroOwnMatchSequencerController = own;
    view->_outroHasWonMatchSequencerController = won;
    int completions = 0;
    view->AnimateOutro(c.own, c.won, [&completions] { ++completions; });
    view->AnimateOutro(c.own, c.won, [&completions] { completions += 10; });
    std::vector<std::string> played;
    for (const auto& [name, at] : outros.entries) played.push_back(name);
    EXPECT_EQ(played, c.played);
    EXPECT_TRUE(view->isPaused());
    (c.own ? own : plain)->Finish();
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(MatchExperienceTimelineTest, AfterTheOutroNeitherPlayNorTogglePauseAsksForAnotherDrive) {
  footer->SetMatchMode(MatchExperienceMatchMode::Full);
  view->ShowDrive(DriveOf({PlayOf(1, 20, 10, EventType::Tackle, StrategyType::Run)}));
  engine.Advance(0.5, kFrame);
  view->Pause();
  Engine::Sequence(view->timeline()).ManualUpdate(5);  // ends while paused: an advance is pending
  ASSERT_TRUE(view->pendingAdvance());
  view->ShowDrive(DriveOf({PlayOf(1, 20, 10, EventType::Tackle, StrategyType::Run)}));
  int completions = 0;
  view->AnimateOutro(false, false, [&completions] { ++completions; });
  EXPECT_FALSE(view->timeline());
  EXPECT_FALSE(view->pendingAdvance());
  view->Play();
  view->TogglePause();
  view->TogglePause();
  engine.Advance(3.0, kFrame);
  EXPECT_EQ(advances, 0);
  EXPECT_EQ(completions, 1);  // no outro animation set: completed at once
}

}  // namespace
}  // namespace VNT::Match
