// The reveal step: which drawn players walk out and on which template (thresholds from the settings
// collection), the reveal view placing the walk-out, and the walk-out driving the experience's
// state machine on real engine objects (timeline, video stand-in, particles, canvas groups).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"
#include "game/packs/experience/tests/PackExperienceFakes.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {
namespace {

using Orvex::Content::Rarity;
using Players::UserPlayerViewModelPtr;
using Ids = std::vector<std::int64_t>;
using Lines = std::vector<std::string>;
using State = PackExperienceState;
using GameObjectPtr = std::shared_ptr<Engine::GameObject>;

// A drawn card: owned id = card id = `id`, of `rarity`, rated `rating` with position ratings summing
// to `positionSum`.
UserPlayerViewModelPtr Drawn(std::int64_t id, Rarity rarity, std::int32_t rating, std::int32_t positionSum = 150) {
  // The last position rating takes the remainder, so the three add up exactly: 150 gives 50, 50,
  // 50 and 200 gives 66, 66, 68.
  auto model = std::make_shared<Players::UserPlayerViewModel>();
  model->id = id;
  model->content = std::make_shared<Players::PlayerViewModel>();
  model->content->id = id;
  model->content->rarity = rarity;
  model->content->ratings = {rating, positionSum / 3, positionSum / 3, positionSum - 2 * (positionSum / 3)};
  return model;
}

// A second view model of the same owned card: equal by value, another object.
UserPlayerViewModelPtr CopyOf(const UserPlayerViewModelPtr& model) { return std::make_shared<Players::UserPlayerViewModel>(*model); }

Ids IdsOf(const std::vector<UserPlayerViewModelPtr>& players) {
  Ids ids;
  // A null player reads as 0, so it stays visible in a comparison.
  for (const auto& player : players) ids.push_back(player ? player->id : 0);
  return ids;
}

// What the experience's presenter is asked for, in order.
class Requests final : public Orvex::Core::ISubscriber<PackExperienceStateChangeMessage> {
 public:
  // Holds the requested states as numbers. In these tests "request 1" goes with RevealStarted and
  // "request 2" with RevealCompleted.
  Lines heard;
  void OnMessage(const PackExperienceStateChangeMessage& message) override {
    heard.push_back("request " + std::to_string(static_cast<int>(message.requestedState)));
  }
};

// The experience screen's view as its presenter sees it.
class ExperienceStates final : public IPackExperienceView {
 public:
  std::vector<State> states;
  void DidChangeState(State state) override { states.push_back(state); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Provides a walk-out definition with thresholds 70, 80 and 88, a double template and a fallback.
// Tests either query the definition directly, or call MakeRevealScreen, MakeExperience and Draw in
// that order to run both presenters over one bus.
class PackExperienceRevealTest : public ::testing::Test {
 protected:
  PackExperienceRevealTest() {
    Engine::Application::SetPlaying(true);
    // This local reference hides the member of the same name, which points to the screen's
    // background.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    Setting("WalkOutDoubleMax", 85);
    Setting("WalkOut70", 70);
    Setting("WalkOut80", 80);
    Setting("WalkOut88", 88);
    // The templates live under an inactive root, so none of them is active itself; what gets shown
    // is a copy placed under the screen.
    templates = Engine::GameObject::Create("Templates");
    templates->SetActive(false);
    definition->_doubleMaxRatingThreshold.identifier = "WalkOutDoubleMax";
    // Tests address these entries by index: 1 is "Eighty" and 2 is "EightyEight".
    definition->_data = {{Threshold("WalkOut70"), Template<PackExperienceWalkOutNormalView>("Seventy")},
                         {Threshold("WalkOut80"), Template<PackExperienceWalkOutEnhancedView>("Eighty")},
                         {Threshold("WalkOut88"), Template<PackExperienceWalkOutMaxView>("EightyEight")}};
    definition->_doubleWalkOutViewTemplate = Template<PackExperienceWalkOutDoubleMaxView>("Double", 2);
    definition->_noneWalkOutViewTemplate = Template<PackExperienceWalkOutNoneView>("None");
    // Hands out the fixture's own definition object, not a copy, so a template that a test swaps
    // in later is the one the reveal view uses.
    Engine::AssetRegistry::Register<PackExperienceWalkOutDefinition>("Test.WalkOutDefinition", [this] { return definition; });
  }
  ~PackExperienceRevealTest() override {
    // Tests that query just the definition create no screen. Where there is one, it goes before
    // the templates its walk-out was copied from.
    if (screenObject) Engine::DestroyImmediate(screenObject.get());
    Engine::DestroyImmediate(templates.get());
    Engine::ContentDelivery::ResetAssets();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  void Setting(const std::string& name, std::int64_t value) {
    // Updates an existing setting in place and adds it otherwise. The definition reads the value
    // when asked, so a test can move a threshold between two queries.
    auto model = settings->GetByIdentifier(name);
    if (!model) {
      model = std::make_shared<Orvex::Content::SettingViewModel>();
      model->name = name;
      settings->Add(name, model);
    }
    model->value = value;
  }
  // Stores the setting's name and no number; the value is looked up in the settings collection
  // when a walk-out is chosen.
  static Orvex::Content::SettingIdentifier Threshold(const char* name) {
    Orvex::Content::SettingIdentifier identifier;
    identifier.identifier = name;
    return identifier;
  }

  // A walk-out template named `name` with `cards` player cards (each with a boarding card and a
  // canvas group), a 2 s background timeline (`seconds`), one effect hidden and one shown at the end.
  template <class TWalkOut>
  GameObjectPtr Template(const std::string& name, int cards = 1, double seconds = 2) {
    auto root = Engine::GameObject::Create(name, templates.get());
    // An anchor away from the corner, so that the placing test can tell that the reveal view
    // really stretched the copy to (0, 0).
    Engine::RectTransform::GetOrAdd(*root).SetAnchorMin({0.5f, 0.5f});
    auto walkOut = root->AddComponent<TWalkOut>();
    auto part = [&](const std::string& partName) {
      auto object = Engine::GameObject::Create(partName, root.get());
      Engine::RectTransform::GetOrAdd(*object);
      return object;
    };
    // The three lists run in parallel: index i is one player's card, its boarding card and the
    // canvas group that fades the card. The group sits on the card's object, not on the boarding
    // card's.
    for (int i = 0; i < cards; ++i) {
      auto card = part("Card" + std::to_string(i));
      walkOut->_userPlayerBindableViews.push_back(card->template AddComponent<Players::UserPlayerBindableView>().get());
      walkOut->_boardingUserPlayerBindableView.push_back(
          part("Boarding" + std::to_string(i))->template AddComponent<Players::UserPlayerBindableView>().get());
      walkOut->_playerCardCanvasGroups.push_back(card->template AddComponent<Engine::CanvasGroup>().get());
    }
    auto director = part("Background")->template AddComponent<Engine::PlayableDirector>();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    // With 0 seconds the timeline gets no clip and so has no length, which is the case where it
    // starts and ends at once.
    if (seconds > 0) timeline->CreateTrack("Main")->CreateClip(nullptr, 0, seconds);
    director->SetPlayableAsset(timeline);
    walkOut->_backgroundTimelineDirector = director.get();
    auto effect = [&](const std::string& effectName, bool playing) {
      auto particle = part(effectName)->template AddComponent<Engine::UIParticle>();
      auto system = part(effectName + "System")->template AddComponent<Engine::ParticleSystem>();
      if (playing) system->Play();
      // The playing effect starts with 12 particles, so a test can tell clearing them from merely
      // stopping the system.
      system->SetParticleCount(playing ? 12 : 0);
      particle->particles().push_back(system);
      return particle;
    };
    // The two effects start opposite to their final state: Sparks plays and must end stopped and
    // empty, Glow is idle and must end playing.
    walkOut->_hideParticlesOnFinish.push_back(effect("Sparks", true).get());
    walkOut->_showParticlesOnFinish.push_back(effect("Glow", false).get());
    // The field is used for the Max view alone, and if constexpr keeps the line from being
    // compiled for the other walk-out types.
    if constexpr (std::is_same_v<TWalkOut, PackExperienceWalkOutMaxView>)
      walkOut->_particlePlayerBindableViews.push_back(part("EffectCard")->template AddComponent<Players::PlayerBindableView>().get());
    return root;
  }

  // The reveal screen embedded as in the experience, its presenter from the container.
  void MakeRevealScreen() {
    // Registered before the screen is activated, because the reveal controller takes its presenter
    // from the container.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IPackExperienceRevealPresenter>(revealPresenter);
    screenObject = Engine::GameObject::Create("Reveal");
    // Inactive until the view, its background, the asset name and the controller are wired; the
    // last line of this method activates it.
    screenObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*screenObject);
    revealView = screenObject->AddComponent<PackExperienceRevealView>();
    auto background = Engine::GameObject::Create("Background", screenObject.get());
    // A plain pointer into the screen's background object, valid as long as screenObject is not
    // destroyed.
    container = &Engine::RectTransform::GetOrAdd(*background);
    revealView->_backgroundContainerRectTransform = container;
    // Must be the name under which the constructor registered the definition, or the view would
    // find none.
    revealView->_packExperienceWalkoutDefinitionAssetReference = PackExperienceWalkoutDefinitionAssetReference("Test.WalkOutDefinition");
    revealController = screenObject->AddComponent<PackExperienceRevealViewController>();
    revealController->view = revealView;
    screenObject->SetActive(true);
  }

  // The experience presenter over a granted player (type 3) of card 3004 rated `rating`, bound.
  void MakeExperience(std::int32_t rating) {
    auto owned = std::make_shared<Testing::OwnedPlayers>();
    // The owned id 501 and the card id 3004 must agree with the reference that Draw builds, since
    // the presenter looks up the granted player among these.
    owned->answer = {Testing::Owned(501, 3004, rating)};
    auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
    experience = std::make_shared<PackExperiencePresenter>(bus, nullptr, owned, std::make_shared<Testing::CardMapper>(),
                                                           std::make_shared<Testing::ReferenceMapper>(), franchise, nullptr);
    experience->Bind(experienceView);
  }
  // Loads the granted player and thereby starts the reveal. The owned players answer at once, so
  // when this returns the reveal view already has its walk-out, provided that the screen and the
  // experience were made first.
  void Draw() {
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->id = 501;
    reference->entity = std::make_shared<Orvex::Content::EntityReference>();
    reference->entity->id = 3004;
    reference->entity->typeId = 3;
    experience->LoadDataAsync(reference).Forget();
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<PackExperienceWalkOutDefinition> definition = std::make_shared<PackExperienceWalkOutDefinition>();
  GameObjectPtr templates;
  // Members are initialised in declaration order, so bus must stay above this line.
  std::shared_ptr<PackExperienceRevealPresenter> revealPresenter = std::make_shared<PackExperienceRevealPresenter>(bus);
  GameObjectPtr screenObject;
  Engine::RectTransform* container = nullptr;
  std::shared_ptr<PackExperienceRevealView> revealView;
  std::shared_ptr<PackExperienceRevealViewController> revealController;
  std::shared_ptr<PackExperiencePresenter> experience;
  std::shared_ptr<ExperienceStates> experienceView = std::make_shared<ExperienceStates>();
};

// With two or more players at or above WalkOutDoubleMax, the best two walk out together; otherwise
// the best one goes alone and its rating picks the template. Rarity decides between equal ratings,
// then the position sum. At threshold 87 neither 86 qualifies, so gold player 3 walks alone, and
// 86 lies between 80 and 88, which gives "Eighty".
TEST_F(PackExperienceRevealTest, TheBestDrawnPlayersAreRevealedAndTheirRatingsPickTheWalkOut) {
  const auto normal79 = Drawn(1, Rarity::Normal, 79), normal86 = Drawn(2, Rarity::Normal, 86), gold86 = Drawn(3, Rarity::GoldWorldChampion, 86);
  const auto card90 = Drawn(4, Rarity::Normal, 90);
  // Same rating and rarity, so the position sums 200 and 240 are what separates them.
  const auto low = Drawn(5, Rarity::Normal, 86, 200), high = Drawn(6, Rarity::Normal, 86, 240);
  struct Case {
    const char* name;
    std::int64_t threshold;
    std::vector<UserPlayerViewModelPtr> drawn;
    Ids revealed;
    const char* walkOut;
  };
  const Case cases[] = {
      {"two top players walk out together, special first", 85, {normal79, normal86, gold86}, {3, 2}, "Double"},
      {"above the only top player: alone, by its own rating", 87, {normal79, normal86, gold86}, {3}, "Eighty"},
      {"two copies of one card count once", 85, {card90, CopyOf(card90)}, {4}, "EightyEight"},
      {"three top players: the first two by the order", 85, {normal86, Drawn(7, Rarity::Normal, 88), card90}, {4, 7}, "Double"},
      {"equal rating and rarity: the higher position sum", 90, {low, high}, {6}, "Eighty"},
      {"none usable", 85, {nullptr, std::make_shared<Players::UserPlayerViewModel>()}, {}, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Changes the shared setting for this case; each case sets its own value, so none depends on
    // the one before.
    Setting("WalkOutDoubleMax", c.threshold);
    const auto revealed = definition->GetRevealPlayers(c.drawn);
    EXPECT_EQ(IdsOf(revealed), c.revealed);
    // The number of revealed players comes first in this choice: two take the double template, one
    // goes by the thresholds and none takes the fallback.
    const auto chosen = definition->GetBackgroundViewByPlayer(revealed);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Name(), c.walkOut);
  }
}

// The comparison includes equality: 88 already takes "EightyEight", 86 stays with "Eighty", and 65
// is below the lowest threshold of 70 and falls back to "None". An empty list gives the fallback
// even for a 95.
TEST_F(PackExperienceRevealTest, ASinglePlayersWalkOutIsTheHighestThresholdAtOrBelowItsRating) {
  struct Case {
    const char* name;
    std::int32_t rating;
    bool emptyData;
    const char* walkOut;
  };
  for (const Case& c : {Case{"86", 86, false, "Eighty"}, Case{"88", 88, false, "EightyEight"}, Case{"65", 65, false, "None"},
                        Case{"an empty list", 95, true, "None"}}) {
    SCOPED_TRACE(c.name);
    // Works on a copy, so clearing its list leaves the fixture's definition as it was.
    auto local = *definition;
    if (c.emptyData) local._data.clear();
    const auto chosen = local.GetBackgroundViewByPlayer({Drawn(1, Rarity::Normal, c.rating)});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Name(), c.walkOut);
  }
  auto unresolved = *definition;
  // A 95 would take this entry if its setting existed. Passed over, it leaves 80 as the highest
  // threshold that still applies.
  unresolved._data[2].threshold.identifier = "NoSuchSetting";
  EXPECT_EQ(unresolved.GetBackgroundViewByPlayer({Drawn(1, Rarity::Normal, 95)})->Name(), "Eighty")
      << "a threshold the settings do not hold is passed over";
}

TEST_F(PackExperienceRevealTest, TheRevealPlacesTheWalkOutOverItsContainerReplacingTheLastOne) {
  MakeRevealScreen();
  // Started before the first SetPlayers, so the single warning expected at the end also shows that
  // the two successful placements logged none.
  Engine::ConsoleCapture capture;
  revealView->SetPlayers({Drawn(1, Rarity::Normal, 86)});
  auto* first = revealView->walkOutView();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetGameObject()->Name(), "Eighty(Clone)");
  EXPECT_EQ(first->GetGameObject()->Parent(), container->GetGameObject());
  // The copy fills its container: anchors at opposite corners, no offsets and unit scale, whatever
  // the template had. Its lower anchor was (0.5, 0.5).
  const auto* rect = Engine::RectTransform::Of(first->GetGameObject());
  EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{1, 1}));
  EXPECT_EQ(rect->offsetMin(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(rect->offsetMax(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(rect->localScale(), (Engine::Vector3{1, 1, 1}));
  auto* card = first->_userPlayerBindableViews[0].get();
  ASSERT_TRUE(card);
  EXPECT_NE(card->GetGameObject()->Parent(), definition->_data[1].walkOutViewTemplate.get()) << "the copy's own card";
  ASSERT_TRUE(card->model);
  EXPECT_EQ(card->model->id, 1);

  // Shared ownership keeps the object readable after it is destroyed, so IsDestroyed can be asked;
  // the plain pointer first must not be used after that.
  auto firstObject = first->GetGameObject()->SharedAs<Engine::GameObject>();
  revealView->SetPlayers({Drawn(2, Rarity::Normal, 90), Drawn(3, Rarity::Normal, 89)});
  // Lets a frame pass before checking that the old walk-out is gone.
  engine.RunFrames(1);
  EXPECT_TRUE(firstObject->IsDestroyed()) << "the last walk-out goes first";
  ASSERT_TRUE(revealView->walkOutView());
  EXPECT_EQ(revealView->walkOutView()->GetGameObject()->Name(), "Double(Clone)");
  EXPECT_EQ(IdsOf(revealView->revealPlayers()), (Ids{2, 3}));

  // A 60 is below the lowest threshold and needs the fallback template, so without it there is
  // nothing to place. The double walk-out then stays, and one warning is logged.
  definition->_noneWalkOutViewTemplate = nullptr;
  auto* double_ = revealView->walkOutView();
  revealView->SetPlayers({Drawn(4, Rarity::Normal, 60)});
  EXPECT_EQ(revealView->walkOutView(), double_) << "no template: the walk-out stays as it was";
  const auto warnings = capture.Texts(Engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("No walk-out template received"), std::string::npos);
}

TEST_F(PackExperienceRevealTest, AWalkOutWithFewerCardsThanPlayersBindsThoseItHas) {
  MakeRevealScreen();
  // The double template has a single card here, while two players are revealed. The first player,
  // 2, is bound to the card and the boarding card; the second is left out with one warning instead
  // of an access past the end of the list.
  definition->_doubleWalkOutViewTemplate = Template<PackExperienceWalkOutDoubleMaxView>("ShortDouble", 1);
  Engine::ConsoleCapture capture;
  revealView->SetPlayers({Drawn(2, Rarity::Normal, 90), Drawn(3, Rarity::Normal, 89)});
  auto* walkOut = revealView->walkOutView();
  ASSERT_TRUE(walkOut);
  ASSERT_EQ(walkOut->_userPlayerBindableViews.size(), 1u);
  ASSERT_TRUE(walkOut->_userPlayerBindableViews[0]->model);
  EXPECT_EQ(walkOut->_userPlayerBindableViews[0]->model->id, 2);
  EXPECT_EQ(walkOut->_boardingUserPlayerBindableView[0]->model->id, 2);
  EXPECT_EQ(capture.Texts(Engine::LogType::Warning).size(), 1u);
}

// Follows the loop between the two presenters: the walk-out's timeline asks for a state, the
// experience presenter changes to it and announces it, and the announcement of RevealCompleted
// brings the walk-out to its final look.
TEST_F(PackExperienceRevealTest, TheWalkOutsTimelineStartsAndEndsTheRevealAndTheEndIsFinal) {
  auto requests = std::make_shared<Requests>();
  bus->Subscribe(requests);
  MakeRevealScreen();
  MakeExperience(90);
  Draw();
  auto* walkOut = revealView->walkOutView();
  ASSERT_TRUE(walkOut);
  EXPECT_EQ(walkOut->GetGameObject()->Name(), "EightyEight(Clone)");
  EXPECT_EQ(requests->heard, Lines{"request 1"}) << "the timeline plays at once: onPlay";
  EXPECT_EQ(experienceView->states, std::vector<State>{State::RevealStarted});

  // The template's timeline lasts 2 s: at 1.5 it still runs, and the further 0.7 takes it to 2.2,
  // past its end.
  engine.Advance(1.5);
  EXPECT_EQ(requests->heard.size(), 1u) << "still playing";
  engine.Advance(0.7);
  EXPECT_EQ(requests->heard, (Lines{"request 1", "request 2"})) << "its end: onCompleted";
  EXPECT_EQ(experienceView->states, (std::vector<State>{State::RevealStarted, State::RevealCompleted}));

  // RevealCompleted announced: the walk-out jumps to its final look.
  auto* director = walkOut->_backgroundTimelineDirector.get();
  EXPECT_NE(director->state(), Engine::PlayState::Playing);
  // Sparks was playing with 12 particles in the template, so both the stop and the clearing are
  // real changes.
  auto* hidden = walkOut->_hideParticlesOnFinish[0].get();
  EXPECT_FALSE(hidden->particles()[0]->isPlaying());
  EXPECT_EQ(hidden->particles()[0]->particleCount(), 0) << "what it emitted is cleared";
  EXPECT_TRUE(walkOut->_showParticlesOnFinish[0]->particles()[0]->isPlaying());
  // The card is hidden through its canvas group, which also stops taking input.
  EXPECT_EQ(walkOut->_playerCardCanvasGroups[0]->alpha(), 0.0f);
  EXPECT_FALSE(walkOut->_playerCardCanvasGroups[0]->interactable());
  bus->Unsubscribe(requests.get());
}

TEST_F(PackExperienceRevealTest, ASkipFinishesTheWalkOutAndItsTimelinesLateEndChangesNothing) {
  auto requests = std::make_shared<Requests>();
  bus->Subscribe(requests);
  MakeRevealScreen();
  MakeExperience(90);
  Draw();
  auto* walkOut = revealView->walkOutView();
  ASSERT_TRUE(walkOut);
  engine.Advance(0.5);
  // Skips a quarter of the way into the 2 s timeline. The presenter announces RevealCompleted
  // itself, and the walk-out reacts to that announcement as it does after a normal end.
  experience->SkipState();
  EXPECT_EQ(experienceView->states, (std::vector<State>{State::RevealStarted, State::RevealCompleted}));
  EXPECT_NE(walkOut->_backgroundTimelineDirector->state(), Engine::PlayState::Playing) << "stopped by the announcement";
  EXPECT_TRUE(walkOut->_showParticlesOnFinish[0]->particles()[0]->isPlaying());

  // Goes well past the timeline's length, to give a late end the chance to report itself.
  engine.Advance(3);
  EXPECT_EQ(experienceView->states, (std::vector<State>{State::RevealStarted, State::RevealCompleted})) << "no second transition";
  // Allows for one late request from the timeline but does not demand it; what must not grow is
  // the list of states above.
  EXPECT_LE(requests->heard.size(), 2u);
  bus->Unsubscribe(requests.get());
}

TEST_F(PackExperienceRevealTest, AZeroLengthTimelineStartsAndEndsAtOnceAndAVideoWaitsForItsPreparation) {
  auto requests = std::make_shared<Requests>();
  bus->Subscribe(requests);
  // Entry 2 has threshold 88, so the 90 drawn below gets this template. It is replaced before the
  // screen exists.
  definition->_data[2].walkOutViewTemplate = Template<PackExperienceWalkOutMaxView>("Instant", 1, 0);
  MakeRevealScreen();
  MakeExperience(90);
  Draw();
  EXPECT_EQ(requests->heard, (Lines{"request 1", "request 2"})) << "onPlay and onCompleted at once";

  requests->heard.clear();
  auto withVideo = Template<PackExperienceWalkOutMaxView>("WithVideo");
  auto video = Engine::GameObject::Create("Video", withVideo.get())->AddComponent<Engine::VideoPlayer>();
  // Set on the template before it is copied, so the copy must point to its own video player and
  // not to this one.
  withVideo->GetComponent<PackExperienceWalkOutMaxView>()->_videoPlayer = video.get();
  definition->_data[2].walkOutViewTemplate = withVideo;
  // Goes straight to the view without another draw, so the requests below come from the new
  // walk-out alone.
  revealView->SetPlayers({Drawn(9, Rarity::Normal, 95)});
  auto* walkOut = revealView->walkOutView();
  ASSERT_TRUE(walkOut);
  auto* copy = walkOut->_videoPlayer.get();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, video.get()) << "the copy's own video";
  EXPECT_TRUE(copy->isPreparing());
  EXPECT_TRUE(requests->heard.empty()) << "nothing plays before the video is prepared";
  // Preparation ends when the test says so. The timeline starts from that moment, which gives the
  // request that was held back.
  copy->CompletePreparation();
  EXPECT_EQ(requests->heard, Lines{"request 1"});
  // Finishing does not stop the video: it keeps playing, but on its own clock.
  walkOut->FinishPlayerReveal();
  EXPECT_EQ(copy->timeReference, Engine::VideoTimeReference::FreeRunning);
  EXPECT_TRUE(copy->isPlaying());
  bus->Unsubscribe(requests.get());
}

// The effect starts with the last player and steps backwards, wrapping round: of two players index
// 1 gives B, index 0 gives A, and the next step returns to B.
TEST_F(PackExperienceRevealTest, TheMaxWalkOutsEffectsShowThePlayersFromTheLast) {
  auto object = Engine::GameObject::Create("Max");
  auto walkOut = object->AddComponent<PackExperienceWalkOutMaxView>();
  auto effect = Engine::GameObject::Create("Effect", object.get())->AddComponent<Players::PlayerBindableView>();
  walkOut->_particlePlayerBindableViews.push_back(effect.get());
  const auto a = Drawn(1, Rarity::Normal, 91), b = Drawn(2, Rarity::Normal, 90);
  Lines shown;
  // Compares by pointer with the players' content, so the effect must show the very same object
  // and not an equal one.
  auto show = [&] { shown.push_back(effect->model == a->content ? "A" : effect->model == b->content ? "B" : "?"); };
  walkOut->SetPlayers({a, b});
  show();
  walkOut->BindParticles(1);
  show();
  walkOut->BindParticles(1);
  show();
  EXPECT_EQ(shown, (Lines{"B", "A", "B"}));
  walkOut->SetPlayers({});
  walkOut->BindParticles(1);  // no players: nothing to take the index modulo
  // This object belongs to neither the screen nor the templates, so the fixture's destructor would
  // not remove it.
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Packs
