/*
 * Builds a complete loading screen in code and drives it through showing, hiding, progress,
 * pausing and the restart offer, then reads its styles from JSON. The LoadingScreenTest fixture
 * fills process-wide state first (container, localization, assets, clock, sorting layers), then
 * Build wires the object tree. Tests change a style definition, call Show or Hide, step time with
 * Advance and read the result from the views; alerts and restart requests arrive at a recorder on
 * the default message bus. The plain TEST cases use no screen and check how style fields are
 * parsed, defaulted and rejected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "startup/ApplicationRestartRequestMessage.h"
#include "startup/OrvexSettings.h"
#include "startup/UserSessionVariable.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "game/ui/LoadingScreenStyles.h"
#include "game/ui/UIKitAssetTypes.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::UI {
namespace {

using Layer = UILoadingScreenSingleton::Layer;
using State = UILoadingScreenSingleton::State;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;

// An appear or disappear animation of a fixed length.
class TimedAnimation : public Engine::Testing::SequenceControllerStub {
 public:
  explicit TimedAnimation(float seconds) : seconds(seconds) {}
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(seconds);
    // Handed back paused, so the length counts from when the screen plays it and not from when it
    // was built.
    sequence.Pause();
    return sequence;
  }

  float seconds;
  // Tells whether a Show really applied a style: a repeated show of the visible style leaves the
  // count alone, another style adds one.
  int generated = 0;
};

// Runs an alert's builder and records what it set; Dismiss completes at once.
class RecordingAlertView : public IAlertView {
 public:
  // One entry per recorded builder call, in call order, so a whole alert can be compared at once.
  // Localized strings appear as table and entry key, which keeps the expectation independent of
  // the loaded language.
  std::vector<std::string> calls;
  // Holds the completions of buttons added with a localized title; a test presses a button by
  // calling its entry. The overload with a plain string title records only the text.
  std::vector<ButtonCompletion> buttons;

  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>&) override {
    calls.push_back("title " + title.TableReference() + "/" + title.TableEntryReference());
    return *this;
  }
  IAlertView& SetTitle(const std::string& title) override { return Raw("title", title); }
  IAlertView& SetTapToClose(bool enabled) override { return Raw("tapToClose", enabled ? "on" : "off"); }
  IAlertView& AddText(const Engine::LocalizedString& text, float fontSize, const std::vector<Engine::FormatArg>&) override {
    // The cast drops the decimals std::to_string would write for a float: size 36 ends the entry
    // with "36" rather than "36.000000".
    calls.push_back("text " + text.TableReference() + "/" + text.TableEntryReference() + " " +
                    std::to_string(static_cast<int>(fontSize)));
    return *this;
  }
  IAlertView& AddText(const std::string& text, float) override { return Raw("text", text); }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return Raw("image", ""); }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>,
                            int32_t, int32_t, bool) override {
    return Raw("input", "");
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title, ButtonCompletion completion) override {
    // The colour is written as its enum number, as in "button 3 LoadScreen/TakingTooLong_Button".
    calls.push_back("button " + std::to_string(static_cast<int>(color)) + " " + title.TableReference() + "/" +
                    title.TableEntryReference());
    buttons.push_back(std::move(completion));
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor, const std::string& title, ButtonCompletion) override {
    return Raw("button", title);
  }
  IAlertView& SetHideCloseButton(bool hidden) override { return Raw("closeButton", hidden ? "hidden" : "shown"); }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  // "dismiss" is noted before the completion runs, and the completion runs inside this call, so
  // its effects can be checked right after a button press. A null completion is accepted.
  void Dismiss(std::function<void()> completion) override {
    calls.push_back("dismiss");
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 private:
  // Notes a call whose value is plain text as "what value". An empty value still leaves the space,
  // so an image becomes "image ".
  IAlertView& Raw(const std::string& what, const std::string& value) {
    calls.push_back(what + " " + value);
    return *this;
  }
};

// Keeps a copy of each alert message so that a test can run its builder later on a
// RecordingAlertView; nothing here displays the alert. Restart requests are only counted.
class AlertAndRestartRecorder : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                                public Orvex::Core::ISubscriber<Startup::ApplicationRestartRequestMessage> {
 public:
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  int restarts = 0;
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override { alerts.push_back(message); }
  void OnMessage(const Startup::ApplicationRestartRequestMessage&) override { ++restarts; }
};

// Time stands still until a test assigns `now`; stepping the engine does not move it. Both offsets
// are zero, so local time and UTC are the same and the event window reads alike in either.
class FixedClock final : public Engine::IDeviceClockSource {
 public:
  explicit FixedClock(Engine::DateTime now) : now(now) {}
  Engine::DateTime UtcNow() override { return now; }
  int64_t LocalOffsetSeconds() override { return 0; }
  int64_t LocalOffsetSecondsAt(Engine::DateTime) override { return 0; }
  Engine::DateTime now;
};

// The constructor body runs after the member initializers, so the sprites, styles and animations
// exist before Build uses them. Much of what it sets up is shared by the process, so the
// destructor resets the localization, clock, layers, container and screen size for the next test.
class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() {
    Engine::Screen::SetSize(1080, 1920);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Startup::IUser>(user);
    Orvex::Core::MessageBus::Default()->Subscribe(recorder);
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // Added after the localization data is loaded, with texts known here, so the tips do not
    // depend on the contents of VNT_LOCALIZATION_DIR.
    auto tips = std::make_shared<Engine::StringTable>("LoadScreenTips", "en");
    tips->AddEntry("Tip_Roster", "Train your starters first.");
    tips->AddEntry("Tip_Market", "Relist expired players.");
    // The user id format shares the table with the tips, so the tip test also accepts this entry,
    // with its placeholder unfilled.
    tips->AddEntry("Id_Available", "Player {0}");
    Engine::LocalizationSettings::StringDatabase().AddTable(tips);
    Engine::Application::SetVersion("1.4.2");
    Engine::AssetRegistry::Register<Startup::OrvexSettings>("OrvexSettings", [] {
      auto settings = std::make_shared<Startup::OrvexSettings>();
      settings->androidBuildNumber = "310";
      return settings;
    });
    // These keys are the ones Style() puts into each definition. A key that is not registered is
    // how the failed-art test gets its error.
    Engine::AssetRegistry::Register<Engine::Sprite>("background", [this] { return backgroundSprite; });
    Engine::AssetRegistry::Register<Engine::Sprite>("player-1", [this] { return playerSprite; });
    Engine::DeviceClock::SetSource(clock);
    // With a server offset of 0 the fixed clock alone decides whether the event is running.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    frontLayer = Engine::SortingLayer::Add("LoadingFront");
    backLayer = Engine::SortingLayer::Add("LoadingBack");
    Build();
  }
  ~LoadingScreenTest() override {
    Engine::ContentDelivery::ResetAssets();
    Engine::LocalizationSettings::Reset();
    Engine::DeviceClock::SetSource(previousClock);
    Engine::SortingLayer::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  // Makes a usable definition whose durations and tips are left at their defaults, that is off, so
  // each test switches on only what it checks.
  std::shared_ptr<UILoadingScreenLayoutDefinition> Style(const std::string& id) {
    auto d = std::make_shared<UILoadingScreenLayoutDefinition>();
    d->styleIdentifier = id;
    d->backgroundAssetReference = Orvex::UI::AssetReferenceSprite("background");
    d->playerAssetReferences = {Orvex::UI::AssetReferenceSprite("player-1")};
    d->gameLogo = logo;
    d->progressFormat = "{0}%";
    d->progressBarFillColor = Engine::Color::green();
    d->effectsColor = Engine::Color::blue();
    d->_stringTable = "LoadScreenTips";
    return d;
  }

  std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
    auto o = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*o);
    return o;
  }
  // Returns the component, not the object; GetGameObject leads back to it, as Build does to put a
  // group or loader beside it.
  template <class T>
  std::shared_ptr<T> Child(const std::string& name, Engine::GameObject* parent) {
    return Ui(name, parent)->AddComponent<T>();
  }

  // The root stays inactive until the screen's fields are set, so the screen wakes fully wired.
  // There are two nested groups: hiding fades the content group and leaves the root group at 1, so
  // tests have to look at both.
  void Build() {
    root = Engine::GameObject::Create("LoadingScreen");
    root->SetActive(false);
    Engine::RectTransform::GetOrAdd(*root);
    canvas = root->AddComponent<Engine::Canvas>();
    group = root->AddComponent<Engine::CanvasGroup>();
    auto content = Ui("Content", root.get());
    contentGroup = content->AddComponent<Engine::CanvasGroup>();
    barGroup = Ui("Bar", content.get())->AddComponent<Engine::CanvasGroup>();
    bar = barGroup->GetGameObject()->AddComponent<Orvex::UI::UIProgressBar>();
    bar->fill = Child<Orvex::UI::UISlicedFilledImageView>("Fill", barGroup->GetGameObject()).get();
    percentText = Child<Orvex::UI::UITextView>("Percent", content.get());
    tipText = Child<Orvex::UI::UITextView>("Tip", content.get());
    tipGroup = tipText->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    versionText = Child<Orvex::UI::UITextView>("Version", content.get());
    idText = Child<Orvex::UI::UITextView>("UserId", content.get());
    background = Child<Orvex::UI::UIImageView>("Background", content.get());
    backgroundLoader = background->GetGameObject()->AddComponent<VNTNonAtlassedSpriteAssetReferenceComponent>();
    backgroundLoader->_component = background.get();
    player = Child<Orvex::UI::UIImageView>("Player", content.get());
    playerLoader = player->GetGameObject()->AddComponent<VNTNonAtlassedSpriteAssetReferenceComponent>();
    playerLoader->_component = player.get();
    logoView = Child<Orvex::UI::UIImageView>("Logo", content.get());
    logoView->GetGameObject()->SetActive(false);
    effect = Child<Orvex::UI::UIImageView>("Glow", content.get());

    screen = root->AddComponent<UILoadingScreenSingleton>();
    // "friendduel" is not among them, which gives the tests an identifier that has to fall back to
    // "default".
    screen->_layoutDefinitions = {defaultStyle, quickGame, weekendLeague};
    screen->_layoutDefinitionOverride = festive;
    screen->_conditionalOverrideConditionBase = eventCondition;
    // The day comes before the month: the window is one day in December, so the fixture's November
    // clock lies outside it.
    eventCondition->_startDateTime = "01/12/2025 00:00";
    eventCondition->_endDateTime = "02/12/2025 00:00";
    screen->_canvas = canvas.get();
    screen->_canvasGroup = group.get();
    screen->_contentCanvasGroup = contentGroup.get();
    screen->_progressBarCanvasGroup = barGroup.get();
    screen->_backgroundLayer = backLayer;
    screen->_foregroundLayer = frontLayer;
    screen->_tipTextView = tipText.get();
    screen->_tipContainerCanvasGroup = tipGroup.get();
    screen->_gameVersionTextView = versionText.get();
    screen->_userIdTextView = idText.get();
    screen->_idAvailableLocalizedString = Engine::LocalizedString("LoadScreenTips", "Id_Available");
    screen->_backgroundImageView = background.get();
    screen->_backgroundNonAtlassedSpriteAssetReferenceComponent = backgroundLoader.get();
    screen->_playerImageView = player.get();
    screen->_playerNonAtlassedSpriteAssetReferenceComponent = playerLoader.get();
    screen->_appearAnimationController = appear;
    screen->_disappearAnimationController = disappear;
    screen->_gameLogo = logoView.get();
    screen->_progressBar = bar.get();
    screen->_progressBarTextView = percentText.get();
    // A percentage of the bar's range: with 0 to 100 the fake progress ends at 60, which
    // GetProgress returns as 0.6 and the text shows as "60%".
    screen->_fakeProgressBarAnimationPercentage = 60;
    screen->_effectImageViews = {effect.get()};
    // Both groups start invisible, so an alpha of 1 after Show is Show's doing.
    group->SetAlpha(0);
    contentGroup->SetAlpha(0);
    root->SetActive(true);
    screen->ConfigureProgressBar(0, 100);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<FixedClock> clock =
      std::make_shared<FixedClock>(Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2025, 11, 20, 12, 0, 0));
  // Read in an initializer, before the constructor body replaces the source, so the destructor can
  // put the old one back.
  std::shared_ptr<Engine::IDeviceClockSource> previousClock = Engine::DeviceClock::Source();
  std::shared_ptr<Startup::UserSessionVariable> user = std::make_shared<Startup::UserSessionVariable>();
  std::shared_ptr<AlertAndRestartRecorder> recorder = std::make_shared<AlertAndRestartRecorder>();
  std::shared_ptr<Engine::Sprite> backgroundSprite = Engine::Sprite::Create({.name = "stadium"});
  std::shared_ptr<Engine::Sprite> playerSprite = Engine::Sprite::Create({.name = "quarterback"});
  std::shared_ptr<Engine::Sprite> logo = Engine::Sprite::Create({.name = "logo"});
  // Style() copies `logo` into the definition, and members are initialized in declaration order,
  // so the styles have to stay below it.
  std::shared_ptr<UILoadingScreenLayoutDefinition> defaultStyle = Style("default");
  std::shared_ptr<UILoadingScreenLayoutDefinition> quickGame = Style("quickgame");
  std::shared_ptr<UILoadingScreenLayoutDefinition> weekendLeague = Style("weekendleague");
  // Carries the same identifier as defaultStyle, so only a pointer comparison tells the override
  // apart.
  std::shared_ptr<UILoadingScreenLayoutDefinition> festive = Style("default");
  std::shared_ptr<Orvex::UI::IsEventOverrideCondition> eventCondition = std::make_shared<Orvex::UI::IsEventOverrideCondition>();
  std::shared_ptr<TimedAnimation> appear = std::make_shared<TimedAnimation>(0.5f);
  std::shared_ptr<TimedAnimation> disappear = std::make_shared<TimedAnimation>(0.5f);
  int frontLayer = 0;
  int backLayer = 0;

  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Engine::Canvas> canvas;
  std::shared_ptr<Engine::CanvasGroup> group, contentGroup, barGroup, tipGroup;
  std::shared_ptr<Orvex::UI::UIProgressBar> bar;
  std::shared_ptr<Orvex::UI::UITextView> percentText, tipText, versionText, idText;
  std::shared_ptr<Orvex::UI::UIImageView> background, player, logoView, effect;
  std::shared_ptr<VNTNonAtlassedSpriteAssetReferenceComponent> backgroundLoader, playerLoader;
  std::shared_ptr<UILoadingScreenSingleton> screen;
};

TEST_F(LoadingScreenTest, ShowAppliesTheStyleAndTheLayerPerCaller) {
  struct Case {
    const char* style;
    Layer layer;
    bool eventRunning;
    const char* expectedStyle;
    bool expectOverride;
  };
  // The third row asks for an identifier the screen does not have and gets "default", while
  // styleIdentifier() still returns what was asked for. The last two rows show that a running
  // event replaces the default style but not "weekendleague".
  const Case cases[] = {
      {.style = "default", .layer = Layer::Background, .eventRunning = false, .expectedStyle = "default", .expectOverride = false},
      {.style = "quickgame", .layer = Layer::Foreground, .eventRunning = false, .expectedStyle = "quickgame", .expectOverride = false},
      {.style = "friendduel", .layer = Layer::Foreground, .eventRunning = false, .expectedStyle = "default", .expectOverride = false},
      {.style = "default", .layer = Layer::Background, .eventRunning = true, .expectedStyle = "default", .expectOverride = true},
      {.style = "weekendleague", .layer = Layer::Background, .eventRunning = true, .expectedStyle = "weekendleague", .expectOverride = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // Month 12 puts noon of the first inside the event window, month 11 outside.
    clock->now = Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2025, c.eventRunning ? 12 : 11, 1, 12, 0, 0);
    bool completed = false;
    screen->Show(c.layer, c.style, false, [&] { completed = true; });
    EXPECT_EQ(screen->state(), State::Visible);
    EXPECT_EQ(screen->styleIdentifier(), c.style);
    const auto& shown = screen->currentDefinition();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->styleIdentifier, c.expectedStyle);
    EXPECT_EQ(shown == festive, c.expectOverride);
    EXPECT_EQ(group->alpha(), 1.0f) << "not animated: at once";
    EXPECT_EQ(contentGroup->alpha(), 1.0f);
    if (c.layer == Layer::Foreground) {
      EXPECT_TRUE(canvas->overrideSorting());
      EXPECT_EQ(canvas->sortingOrder(), 100);
      EXPECT_EQ(canvas->sortingLayerName(), "LoadingFront");
    } else {
      EXPECT_FALSE(canvas->overrideSorting());
      EXPECT_EQ(canvas->sortingOrder(), 1);
      EXPECT_EQ(canvas->sortingLayerName(), "LoadingBack");
    }
    EXPECT_EQ(logoView->sprite(), logo);
    EXPECT_TRUE(logoView->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->fill->color(), Engine::Color::green());
    EXPECT_EQ(effect->color(), Engine::Color::blue());
    // Even without animation the completion waits for the 0.5 s appear sequence, though both
    // groups are opaque at once.
    engine.Advance(0.6);
    EXPECT_TRUE(completed) << "after the appear sequence";
    EXPECT_EQ(background->sprite(), backgroundSprite);
    EXPECT_EQ(player->sprite(), playerSprite);

    // Starts true so that the check below passes only if the completion ran and saw a state other
    // than Hidden.
    bool hiddenAtCompletion = true;
    screen->Hide(false, [&] { hiddenAtCompletion = screen->state() == State::Hidden; });
    engine.Advance(0.3);
    EXPECT_EQ(screen->state(), State::Hidden);
    EXPECT_FALSE(hiddenAtCompletion) << "the completion runs before the state changes";
    EXPECT_EQ(contentGroup->alpha(), 0.0f);
    EXPECT_EQ(group->alpha(), 1.0f) << "hiding leaves the root group alone";
    // Hiding lets go of the art and the progress, so the next case cannot pass on what this one
    // left behind.
    EXPECT_EQ(background->sprite(), nullptr);
    EXPECT_EQ(player->color(), Engine::Color::clear());
    EXPECT_EQ(screen->GetProgress(), 0.0f);
  }
}

TEST_F(LoadingScreenTest, ShowingTheVisibleStyleAgainOnlyChangesTheLayer) {
  int appeared = 0, disappeared = 0, completions = 0;
  screen->onDidAppear.Add([&] { ++appeared; });
  screen->onDidDisappear.Add([&] { ++disappeared; });
  screen->Show(Layer::Background, "quickgame", false, [&] { ++completions; });
  engine.Advance(0.6);
  const std::string tip = tipText->text();
  screen->Show(Layer::Foreground, "quickgame", false, [&] { ++completions; });
  engine.Advance(0.6);
  EXPECT_EQ(appeared, 1);
  EXPECT_EQ(disappeared, 1);
  EXPECT_EQ(completions, 1) << "the repeated show calls no completion";
  EXPECT_EQ(appear->generated, 1) << "no second appear sequence";
  EXPECT_TRUE(canvas->overrideSorting());

  // No Hide is needed in between: another style takes over a visible screen, with its own appear
  // sequence and the progress back at 0.
  screen->Show(Layer::Foreground, "weekendleague", false, [&] { ++completions; });
  EXPECT_EQ(appear->generated, 2) << "another style is applied anew";
  EXPECT_EQ(screen->GetProgress(), 0.0f);
}

TEST_F(LoadingScreenTest, AnAnimatedHideEndsWithTheDisappearSequence) {
  screen->Show(Layer::Background, "default", true);
  engine.Advance(0.6);
  // Starts false, so it turns true only if the completion ran with the state already Hidden. The
  // unanimated hide has the opposite order.
  bool hiddenAtCompletion = false;
  screen->Hide(true, [&] { hiddenAtCompletion = screen->state() == State::Hidden; });
  engine.Advance(0.3);
  EXPECT_EQ(screen->state(), State::Visible) << "the disappear sequence is still playing";
  EXPECT_EQ(screen->GetProgress(), 1.0f) << "the bar jumps to its top when the hide begins";
  EXPECT_EQ(percentText->text(), "100%");
  engine.Advance(0.3);
  EXPECT_EQ(screen->state(), State::Hidden);
  EXPECT_TRUE(hiddenAtCompletion) << "animated: the state changes before the completion";

  // An animated hide leaves the state change to the end of the sequence, so without a controller
  // the screen is still Visible after 2 s.
  screen->_disappearAnimationController = nullptr;
  screen->Show(Layer::Background, "quickgame");
  screen->Hide(true);
  engine.Advance(2);
  EXPECT_EQ(screen->state(), State::Visible) << "nothing ends an animated hide without a disappear sequence";
}

TEST_F(LoadingScreenTest, TheMinimumDurationRunsTheFakeProgressAndDelaysTheHide) {
  quickGame->hasMinDuration = true;
  quickGame->minDuration = 3;
  // The fake progress starts when the 0.5 s appear sequence ends and runs for the 3 s minimum, so
  // it is over 3.5 s after Show. The three advances below come to 3.65 s.
  screen->Show(Layer::Foreground, "quickgame", false);
  engine.Advance(0.55);  // the appear sequence has ended
  engine.Advance(1.5);
  const float midway = screen->GetProgress();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.6f);
  engine.Advance(1.6);
  EXPECT_FLOAT_EQ(screen->GetProgress(), 0.6f) << "to the fake percentage in the bar's range";
  EXPECT_EQ(percentText->text(), "60%");

  // The minimum is counted anew from Hide: 3.65 s have already passed since Show, yet the content
  // stays for another 3 s before it fades.
  screen->Hide(false);
  engine.Advance(2.9);
  EXPECT_EQ(contentGroup->alpha(), 1.0f) << "the hide waits the minimum duration";
  engine.Advance(0.2);
  EXPECT_LT(contentGroup->alpha(), 1.0f);
  engine.Advance(0.3);
  EXPECT_EQ(screen->state(), State::Hidden);
}

TEST_F(LoadingScreenTest, TheDefaultStyleRunsNoFakeProgress) {
  defaultStyle->hasMinDuration = true;
  defaultStyle->minDuration = 3;
  screen->Show(Layer::Background, "default");
  // Past the 0.5 s appear sequence and the 3 s minimum, where a fake progress would have reached
  // 0.6.
  engine.Advance(4);
  EXPECT_EQ(screen->GetProgress(), 0.0f);
}

TEST_F(LoadingScreenTest, TheMaximumDurationOffersARestartOnce) {
  quickGame->hasMaxDuration = true;
  quickGame->maxDuration = 30;
  screen->Show(Layer::Foreground, "quickgame");
  // The count runs from Show. Counted from the end of the 0.5 s appear sequence, the alert would
  // come at 30.5 s and be missing at 30.1 s.
  engine.Advance(29.9);
  EXPECT_TRUE(recorder->alerts.empty());
  engine.Advance(0.2);
  ASSERT_EQ(recorder->alerts.size(), 1u);
  engine.Advance(60);
  EXPECT_EQ(recorder->alerts.size(), 1u) << "raised once";

  const auto& alert = recorder->alerts[0];
  EXPECT_EQ(alert.priority, Orvex::Presentation::OverlayPriority::High);
  RecordingAlertView view;
  // The message carries a builder; running it here on the recording view gives the alert's
  // contents without any alert UI.
  alert.builder(view);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"tapToClose off", "closeButton hidden",
                                                  "title LoadScreen/TakingTooLong_Title",
                                                  "text LoadScreen/TakingTooLong_Description 36",
                                                  "button 3 LoadScreen/TakingTooLong_Button"}));
  ASSERT_EQ(view.buttons.size(), 1u);
  EXPECT_EQ(recorder->restarts, 0);
  // Pressing the button dismisses the view, and the dismissal's completion publishes the restart
  // request. The recording view completes at once, so the count is already 1 on return.
  view.buttons[0](view, nullptr);
  EXPECT_EQ(view.calls.back(), "dismiss");
  EXPECT_EQ(recorder->restarts, 1) << "the restart is requested once the alert is dismissed";
}

TEST_F(LoadingScreenTest, HidingBeforeTheMaximumDurationCancelsTheWatch) {
  quickGame->hasMaxDuration = true;
  quickGame->maxDuration = 30;
  screen->Show(Layer::Foreground, "quickgame");
  engine.Advance(20);
  screen->Hide(false);
  // The watch ends with the call to Hide and not when the screen has become Hidden, so the time a
  // hide takes cannot raise the alert.
  EXPECT_FALSE(screen->IsRebootWatchRunning());
  engine.Advance(60);
  EXPECT_TRUE(recorder->alerts.empty());
  // A resume starts a watch again only if the pause stopped one, so the watch that Hide ended must
  // not come back here.
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  engine.Advance(60);
  EXPECT_TRUE(recorder->alerts.empty()) << "a pause after the hide arms nothing";
}

// Pausing stops the count; resuming starts the full length again. A resume that did not restart
// the watch would leave a load that hangs after the player came back without any restart offer.
TEST_F(LoadingScreenTest, PauseStopsTheWatchAndResumeStartsItAgainInFull) {
  quickGame->hasMaxDuration = true;
  quickGame->maxDuration = 30;
  screen->Show(Layer::Foreground, "quickgame");
  engine.Advance(20);
  Engine::Application::NotifyPause(true);
  EXPECT_FALSE(screen->IsRebootWatchRunning());
  engine.Advance(60);
  EXPECT_TRUE(recorder->alerts.empty()) << "nothing counts while paused";
  Engine::Application::NotifyPause(false);
  EXPECT_TRUE(screen->IsRebootWatchRunning());
  engine.Advance(29.9);
  EXPECT_TRUE(recorder->alerts.empty()) << "the full 30 s again, not the 10 s left";
  engine.Advance(0.2);
  EXPECT_EQ(recorder->alerts.size(), 1u);

  // After the alert, pause and resume do not raise it again.
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  engine.Advance(60);
  EXPECT_EQ(recorder->alerts.size(), 1u);
}

TEST_F(LoadingScreenTest, WithoutAWatchPauseAndResumeDoNothing) {
  // hasMaxDuration is off in this style, so the resume has nothing to start again.
  screen->Show(Layer::Foreground, "quickgame");
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  EXPECT_FALSE(screen->IsRebootWatchRunning());
  engine.Advance(60);
  EXPECT_TRUE(recorder->alerts.empty());
}

TEST_F(LoadingScreenTest, TipVersionAndUserIdTexts) {
  auto model = std::make_shared<Startup::UserViewModel>();
  // Larger than 32 bits can hold, so a narrowing on the way to the text would change the digits.
  model->id = 4'200'000'000'123;
  user->SetCurrent(model);
  EXPECT_EQ(idText->text(), "Player 4200000000123") << "a user update writes the id without the prefix";

  // Seeded, so the drawn tip repeats from run to run; the test still accepts any entry of the
  // table and does not depend on which one the generator gives.
  Orvex::Core::Extensions::SharedRandom::InitState(7);
  quickGame->hasTips = true;
  screen->Show(Layer::Background, "quickgame");
  EXPECT_EQ(tipGroup->alpha(), 1.0f);
  const std::vector<std::string> tips{"Train your starters first.", "Relist expired players.", "Player {0}"};
  EXPECT_NE(std::find(tips.begin(), tips.end(), tipText->text()), tips.end()) << tipText->text();
  EXPECT_EQ(versionText->text(), "1.4.2 (310)");
  // Show writes the id behind " - ", while an update of the user writes it bare.
  EXPECT_EQ(idText->text(), " - Player 4200000000123");

  const std::string shownTip = tipText->text();
  screen->Show(Layer::Background, "default");
  EXPECT_EQ(tipGroup->alpha(), 0.0f) << "a style without tips hides the container";
  EXPECT_EQ(tipText->text(), shownTip) << "and leaves the text as it was";

  user->Reset();
  screen->Show(Layer::Background, "quickgame");
  EXPECT_EQ(idText->text(), "") << "no user, no id";

  quickGame->_stringTable.clear();
  // "quickgame" is the visible style, and showing it again would change only the layer. The detour
  // over another style makes the emptied table count.
  screen->Show(Layer::Background, "weekendleague");
  screen->Show(Layer::Background, "quickgame");
  EXPECT_EQ(tipText->text(), "") << "a style without a tip table shows no tip";
}

TEST_F(LoadingScreenTest, ThePercentageTextTruncatesTheFill) {
  screen->Show(Layer::Background, "quickgame");
  struct Case {
    float value;  // in the bar's range units, 0..100
    const char* text;
  };
  // Truncating keeps "100%" for a full bar: 99.99 gives 99. The 12.0 row guards whole numbers,
  // since 12 / 100 has no exact float form and must not come out as 11.
  const Case cases[] = {
      {.value = 45.6f, .text = "45%"}, {.value = 100.0f, .text = "100%"}, {.value = 99.99f, .text = "99%"},
      {.value = 0.4f, .text = "0%"},   {.value = 12.0f, .text = "12%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    screen->SetProgress(c.value, 0);
    engine.RunFrames(1);
    EXPECT_EQ(percentText->text(), c.text);
  }
}

TEST_F(LoadingScreenTest, ProgressIsSetInRangeUnitsAndReadNormalized) {
  screen->Show(Layer::Background, "default");
  screen->SetProgress(40, 1);
  engine.Advance(0.5);
  EXPECT_GT(screen->GetProgress(), 0.0f);
  EXPECT_LT(screen->GetProgress(), 0.4f);
  // Called half way through a 1 s run to 40. That run is first finished, so the new one goes from
  // 0.4 to 0.7 and not from where the bar stood.
  screen->SetProgress(70, 1);
  EXPECT_FLOAT_EQ(screen->GetProgress(), 0.4f) << "a running progress completes before the next";
  engine.Advance(1.1);
  EXPECT_FLOAT_EQ(screen->GetProgress(), 0.7f);
  EXPECT_EQ(percentText->text(), "70%");
}

TEST_F(LoadingScreenTest, ASecondScreenRemovesItself) {
  auto copy = Engine::GameObject::Create("LoadingScreen (2)");
  // The second screen has none of its fields set, so its removal cannot depend on them. The frame
  // that follows lets the removal happen, and `copy` keeps the object for the IsDestroyed check.
  auto second = copy->AddComponent<UILoadingScreenSingleton>();
  engine.RunFrames(1);
  EXPECT_TRUE(copy->IsDestroyed());
  EXPECT_EQ(UILoadingScreenSingleton::Instance(), screen);
}

TEST_F(LoadingScreenTest, AFailedArtLoadIsLoggedAndTheScreenGoesOn) {
  // Nothing is registered under this key, so only the background fails; the player art must still
  // arrive and the state still become Visible.
  quickGame->backgroundAssetReference = Orvex::UI::AssetReferenceSprite("missing-background");
  Engine::ConsoleCapture console;
  screen->Show(Layer::Background, "quickgame");
  engine.Advance(0.6);
  const auto errors = console.Texts(Engine::LogType::Exception);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("missing-background"), std::string::npos) << errors[0];
  EXPECT_EQ(background->sprite(), nullptr);
  EXPECT_EQ(player->sprite(), playerSprite);
  EXPECT_EQ(screen->state(), State::Visible);
}

// ---- Styles as data files ----------------------------------------------------------------------------

std::shared_ptr<UILoadingScreenLayoutDefinition> ReadStyle(const std::string& fieldsJson) {
  // Create finds the type by name, so the types have to be registered first; repeated calls are
  // fine, as the format error test shows by calling this in a loop. The result is null if the
  // asset is of another type.
  RegisterUIKitAssetTypes();
  return std::dynamic_pointer_cast<UILoadingScreenLayoutDefinition>(Orvex::Core::ConfigAssetRegistry::Create(
      "UILoadingScreenLayoutDefinition", Engine::AssetReader::Parse(fieldsJson, "LoadingScreenStyle.test"), "LoadingScreenStyle.test"));
}

TEST(UILoadingScreenLayoutDefinitionTest, ReadsItsFieldsFromItsDataFile) {
  const auto style = ReadStyle(R"({"_stringTable": "LoadScreenTips", "styleIdentifier": "quickgame",
      "backgroundAssetReference": "stadium", "playerAssetReferences": ["qb", "rb"], "gameLogo": "logo",
      "hasMinDuration": true, "progressFormat": "{0}%", "minDuration": 3, "hasMaxDuration": true, "maxDuration": 45,
      "hasTips": true, "progressBarFillColor": {"r": 0, "g": 1, "b": 0}, "effectsColor": {"r": 0, "g": 0, "b": 1, "a": 0.5},
      "_currentTipIndex": 2})");
  ASSERT_TRUE(style);
  EXPECT_EQ(style->Name(), "LoadingScreenStyle.test");
  EXPECT_EQ(style->_stringTable, "LoadScreenTips");
  EXPECT_EQ(style->styleIdentifier, "quickgame");
  // Art references are compared as keys and not loaded, so nothing has to be registered for them.
  EXPECT_EQ(style->backgroundAssetReference.RuntimeKey(), "stadium");
  ASSERT_EQ(style->playerAssetReferences.size(), 2u);
  EXPECT_EQ(style->playerAssetReferences[0].RuntimeKey(), "qb");
  EXPECT_EQ(style->playerAssetReferences[1].RuntimeKey(), "rb");
  ASSERT_TRUE(style->gameLogo);
  EXPECT_EQ(style->gameLogo->name(), "logo");
  EXPECT_TRUE(style->hasMinDuration);
  EXPECT_EQ(style->progressFormat, "{0}%");
  EXPECT_EQ(style->minDuration, 3);
  EXPECT_TRUE(style->hasMaxDuration);
  EXPECT_EQ(style->maxDuration, 45);
  EXPECT_TRUE(style->hasTips);
  EXPECT_EQ(style->progressBarFillColor, (Engine::Color{0, 1, 0, 1})) << "alpha 1 when not given";
  EXPECT_EQ(style->effectsColor, (Engine::Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(style->_currentTipIndex, 2);
}

TEST(UILoadingScreenLayoutDefinitionTest, MissingFieldsKeepTheDefaults) {
  const auto style = ReadStyle("{}");
  ASSERT_TRUE(style);
  EXPECT_TRUE(style->_stringTable.empty()) << "no tips table";
  EXPECT_TRUE(style->styleIdentifier.empty());
  EXPECT_FALSE(style->backgroundAssetReference.RuntimeKeyIsValid());
  EXPECT_TRUE(style->playerAssetReferences.empty());
  EXPECT_EQ(style->gameLogo, nullptr);
  EXPECT_FALSE(style->hasMinDuration);
  EXPECT_EQ(style->minDuration, 0);
  EXPECT_FALSE(style->hasMaxDuration);
  // The length has a default even though the watch is off: a file that sets only hasMaxDuration
  // gets 30 s.
  EXPECT_EQ(style->maxDuration, 30);
  EXPECT_FALSE(style->hasTips);
  EXPECT_EQ(style->progressBarFillColor, Engine::Color::white());
  EXPECT_EQ(style->effectsColor, Engine::Color::white());
  EXPECT_EQ(style->_currentTipIndex, 0);
}

TEST(UILoadingScreenLayoutDefinitionTest, AFieldOfTheWrongTypeIsAFormatErrorNamingTheAssetAndTheField) {
  struct Case {
    const char* fields;
    const char* field;
  };
  // Nothing is converted: a quoted number, a fraction for a whole number and 1 for true are all
  // errors. A bad element in a list is reported under the list's field.
  const Case cases[] = {
      {R"({"styleIdentifier": 5})", "styleIdentifier"},
      {R"({"maxDuration": "30"})", "maxDuration"},
      {R"({"minDuration": 2.5})", "minDuration"},
      {R"({"hasMaxDuration": 1})", "hasMaxDuration"},
      {R"({"backgroundAssetReference": {"key": "stadium"}})", "backgroundAssetReference"},
      {R"({"playerAssetReferences": "qb"})", "playerAssetReferences"},
      {R"({"playerAssetReferences": ["qb", 7]})", "playerAssetReferences"},
      {R"({"gameLogo": true})", "gameLogo"},
      {R"({"progressBarFillColor": "green"})", "progressBarFillColor"},
      {R"({"effectsColor": {"r": "1"}})", "effectsColor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    try {
      (void)ReadStyle(c.fields);
      ADD_FAILURE() << "read without an error";
    } catch (const Engine::FormatException& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find("LoadingScreenStyle.test"), std::string::npos) << text;
      EXPECT_NE(text.find(c.field), std::string::npos) << text;
    }
  }
}

// The shipped styles: one per identifier the game asks for, stored under its own key.
TEST(UILoadingScreenLayoutDefinitionTest, EveryShippedStyleReadsUnderItsIdentifier) {
  RegisterUIKitAssetTypes();
  // The content path is shared by the process and another test points it at a temporary folder, so
  // it is set before loading by key.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  for (const std::string identifier : {"default", "quickgame", "weekendleague", "friendduel"}) {
    SCOPED_TRACE(identifier);
    const auto style = std::dynamic_pointer_cast<UILoadingScreenLayoutDefinition>(
        Orvex::Core::ConfigAssetRegistry::Load("LoadingScreenStyle." + identifier));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->styleIdentifier, identifier);
    EXPECT_EQ(style->progressFormat, "{0}%");
    EXPECT_TRUE(style->backgroundAssetReference.RuntimeKeyIsValid());
    EXPECT_FALSE(style->playerAssetReferences.empty());
    EXPECT_TRUE(style->hasMaxDuration) << "every load offers the restart";
    // The start-up's style adds no wait of its own; the match styles run the fake progress.
    EXPECT_EQ(style->hasMinDuration, identifier != "default");
    // Flag and length have to agree: a match style with the flag but no length would fail here, as
    // would "default" with a length.
    EXPECT_EQ(style->minDuration > 0, identifier != "default");
  }
}

// The styles the screen is given at start-up, from a folder holding the shipped ones with one of
// them changed: every fault names its file and leaves that style out, the others are read.
TEST_F(LoadingScreenTest, ReadingTheStylesNamesEachOneNotReadAndKeepsTheOthers) {
  RegisterUIKitAssetTypes();
  struct Case {
    const char* name;
    const char* changed;   // the style whose file is changed
    const char* contents;  // its new text; null removes the file
    const char* problem;   // what the answer says of it; null: all read
  };
  const Case cases[] = {
      {"the shipped styles", nullptr, nullptr, nullptr},
      {"a style missing", "weekendleague", nullptr, "\"LoadingScreenStyle.weekendleague\" is missing from "},
      {"a style naming another", "quickgame",
       R"({"type": "UILoadingScreenLayoutDefinition", "name": "LoadingScreenStyle.quickgame", "fields": {"styleIdentifier": "default"}})",
       "\"LoadingScreenStyle.quickgame\" names the style \"default\""},
      {"a style that is no JSON", "friendduel", "{\"type\": ", "\"LoadingScreenStyle.friendduel\" cannot be read: "},
  };
  // The process id keeps test runs on the same machine out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-styles-" + std::to_string(::getpid()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* identifier : LoadingScreenStyleIdentifiers()) {
      const std::string file = std::string("LoadingScreenStyle.") + identifier + ".json";
      // For the changed style the shipped file is not copied: either the new text is written or,
      // with null contents, the file is simply absent.
      if (c.changed && std::string(c.changed) == identifier) {
        if (c.contents) std::ofstream(folder / file) << c.contents;
        continue;
      }
      std::filesystem::copy_file(std::filesystem::path(VNT_CONFIG_DIR) / file, folder / file);
    }
    Engine::ConfigAssetFiles::SetContentPath(folder.string());
    // Build has already given the screen three styles, and a screen that holds styles is not read
    // into.
    screen->_layoutDefinitions.clear();
    const auto problems = ReadLoadingScreenStyles(*screen);

    std::vector<std::string> read;
    for (const auto& style : screen->_layoutDefinitions) read.push_back(style->styleIdentifier);
    std::vector<std::string> expected;
    // The identifiers' order is kept, so the comparison also fixes the order of the styles read.
    // `problem` is tested first because `changed` is null in the row without a fault and cannot be
    // made into a string.
    for (const char* identifier : LoadingScreenStyleIdentifiers())
      if (!c.problem || std::string(c.changed) != identifier) expected.push_back(identifier);
    EXPECT_EQ(read, expected);
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    // Read once: a screen that holds styles is left as it is, even when the files changed since.
    std::filesystem::remove_all(folder);
    // The folder is gone, so a second read would report missing files; an empty answer means it
    // was not tried.
    EXPECT_TRUE(ReadLoadingScreenStyles(*screen).empty());
    EXPECT_EQ(screen->_layoutDefinitions.size(), expected.size());
  }
}

TEST_F(LoadingScreenTest, TheFriendDuelStyleFromItsDataFileIsApplied) {
  RegisterUIKitAssetTypes();
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  auto load = [](const std::string& identifier) {
    return std::dynamic_pointer_cast<UILoadingScreenLayoutDefinition>(
        Orvex::Core::ConfigAssetRegistry::Load("LoadingScreenStyle." + identifier));
  };
  const auto duel = load("friendduel");
  ASSERT_TRUE(duel);
  // The art is registered under the keys found in the data file, so whatever keys the file names
  // will load. The factory holds its own copy of the sprite pointer.
  auto duelBackground = Engine::Sprite::Create({.name = "duel stadium"});
  Engine::AssetRegistry::Register<Engine::Sprite>(duel->backgroundAssetReference.RuntimeKey(), [duelBackground] { return duelBackground; });
  for (const auto& reference : duel->playerAssetReferences)
    Engine::AssetRegistry::Register<Engine::Sprite>(reference.RuntimeKey(), [this] { return playerSprite; });
  // "default" is there as well, so that a fallback could happen and would be noticed.
  screen->_layoutDefinitions = {load("default"), duel};

  bool completed = false;
  screen->Show(Layer::Foreground, "friendduel", true, [&] { completed = true; });
  EXPECT_EQ(screen->currentDefinition(), duel) << "its own style, not the fallback";
  ASSERT_TRUE(logoView->sprite());
  EXPECT_EQ(logoView->sprite()->name(), duel->gameLogo->name());
  EXPECT_EQ(bar->fill->color(), duel->progressBarFillColor);
  EXPECT_EQ(effect->color(), duel->effectsColor);
  EXPECT_EQ(tipGroup->alpha(), duel->hasTips ? 1.0f : 0.0f);
  EXPECT_TRUE(screen->IsRebootWatchRunning());
  engine.Advance(0.55);
  EXPECT_TRUE(completed);
  EXPECT_EQ(background->sprite(), duelBackground);
  EXPECT_EQ(player->sprite(), playerSprite);
  // Together with the 0.55 s above this is past the appear sequence and the minimum duration. The
  // time is taken from the style, so the file's length need not be repeated here.
  engine.Advance(duel->minDuration + 0.1);
  EXPECT_FLOAT_EQ(screen->GetProgress(), 0.6f) << "the fake progress over the style's minimum duration";
  EXPECT_EQ(percentText->text(), "60%");

  screen->Hide(false);
  EXPECT_FALSE(screen->IsRebootWatchRunning());
  engine.Advance(duel->minDuration - 0.1);
  EXPECT_EQ(contentGroup->alpha(), 1.0f) << "the hide waits the style's minimum duration";
  engine.Advance(0.5);
  EXPECT_EQ(screen->state(), State::Hidden);
}

}  // namespace
}  // namespace VNT::UI
