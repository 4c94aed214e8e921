// The create view and its controllers: the first logo, the continue button, the contract that opens
// by itself, the busy and locked states, continue and create through the controller, and the logo
// step handing its choice back.
#include <set>

#include "shell/session/SessionCreateView.h"
#include "game/profile/tests/LogoTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"

namespace VNT::Shell {
namespace {

using Strings = std::vector<std::string>;

// Stands in for both contract animations. Just Play is counted, and since only Kill clears the
// playing flag, a false IsPlaying after a Play proves that the view stopped it.
class CountingAnimation final : public Engine::IAnimationSequenceController {
 public:
  int plays = 0;
  bool playing = false;
  Engine::Sequence GenerateSequence() override { return {}; }
  // The callback runs inside the call, so whatever the view chains to the end of the animation has
  // happened by the time Play returns. The flag stays true even then.
  void Play(Engine::TweenCallback onComplete = {}) override {
    ++plays;
    playing = true;
    if (onComplete) onComplete();
  }
  void PlayForward(bool, Engine::TweenCallback) override {}
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool) override { playing = false; }
  bool IsPlaying() const override { return playing; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }
};

// Empty overrides let a button go busy and back without a real indicator.
class Spinner final : public Orvex::UI::UIActivityIndicator {
 protected:
  void Show(bool) override {}
  void Hide(bool) override {}
};

// Notes what the controller asks for and answers nothing. It keeps no view, so results reach the
// screen only when a test calls the view's callbacks by hand.
class ScriptedCreatePresenter final : public ISessionCreatePresenter {
 public:
  Strings calls;
  void Bind(std::shared_ptr<ISessionCreateView>) override {}
  void Unbind() override {}
  void LoadData() override { calls.push_back("load"); }
  // Completes at once without reporting success or failure, so the screen stays busy after the tap
  // and the test can look at that state.
  Engine::Task<void> DidTapCreateAsync(std::string userName, std::string franchiseName, std::int32_t styleId) override {
    calls.push_back("create " + userName + " / " + franchiseName + " / " + std::to_string(styleId));
    return Engine::CompletedTask();
  }
  void DidDisappear() override { calls.push_back("disappeared"); }
};

// The definition at position i gets the id 1000 + i, so a test can tell a position from an id:
// position 4 is id 1004.
std::shared_ptr<Orvex::Content::CollectibleDefinitionCollection> Logos(int count) {
  auto collection = std::make_shared<Orvex::Content::CollectibleDefinitionCollection>();
  for (int i = 0; i < count; ++i) collection->GetAll().push_back(Profile::Testing::LogoDefinition(1000 + i));
  return collection;
}

class SessionCreateViewTest : public ::testing::Test {
 protected:
  SessionCreateViewTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so entries left by earlier tests are removed
    // before the new ones go in.
    c.ClearAll();
    c.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    // The member initializers have run before this body, so the presenter already exists. It must
    // be registered before Make switches the screen on.
    c.RegisterSingleton<ISessionCreatePresenter>(presenter);
  }
  // Lets go of the presenter, which the container would otherwise hold beyond this test.
  ~SessionCreateViewTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // A null parent makes a root object, as for the two screens.
  static std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  // Wires by hand the parts of a button. The shared pointers end with this function, so the
  // returned raw pointer is good only while the parent's tree holds the object.
  static UI::BaseButton* Button(const char* name, Engine::GameObject* parent) {
    auto object = Ui(name, parent);
    auto button = object->AddComponent<UI::BaseButton>();
    button->_rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
    button->_contentCanvasGroup = Ui("Content", object.get())->AddComponent<Engine::CanvasGroup>().get();
    button->_backgroundImageView = Ui("Background", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
    button->_hasIndicator = true;
    auto spinner = Ui("Spinner", object.get());
    button->_indicator = spinner->AddComponent<Spinner>().get();
    // One style for each colour value from 0 to 7, so that a change of colour within that range
    // finds a definition.
    for (int c = 0; c <= 7; ++c) {
      auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
      style->sprite = Engine::Sprite::Create({.name = "colour " + std::to_string(c)});
      button->_styles.push_back({.color = static_cast<UI::BaseButton::ButtonColor>(c), .definition = style});
    }
    return button.get();
  }
  static NameValidationInputView* Input(const char* name, Engine::GameObject* parent) {
    auto object = Ui(name, parent);
    auto input = object->AddComponent<NameValidationInputView>();
    auto field = Ui("Field", object.get())->AddComponent<Orvex::UI::BaseInputView>();
    // The limits decide when a name counts as valid: 3 to 16 characters, both ends included. The
    // cases of the continue test are built around these numbers.
    field->_hasCharacterLimit = true;
    field->_characterCountMin = 3;
    field->_characterCountMax = 16;
    input->nameBaseInputView = field.get();
    input->nameCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
    input->nameEditCanvasGroup = Ui("Edit", object.get())->AddComponent<Engine::CanvasGroup>().get();
    input->nameValidCanvasGroup = Ui("Valid", object.get())->AddComponent<Engine::CanvasGroup>().get();
    return input.get();
  }

  // The create screen as its template makes it, its logo draw seeded.
  std::shared_ptr<SessionCreateViewController> Make(int logos = 100, unsigned seed = 7) {
    screenObject = Ui("SessionCreate", nullptr);
    // Kept inactive while the fields are filled, so the components start only once every reference
    // is in place.
    screenObject->SetActive(false);
    auto view = screenObject->AddComponent<SessionCreateView>();
    // Seeded before the screen is switched on, because the first logo is drawn during that start;
    // a later seed would not affect it.
    view->random.seed(seed);
    view->collectibleDefinitionCollection = Logos(logos);
    view->canvasGroup = screenObject->AddComponent<Engine::CanvasGroup>().get();
    view->franchiseLogoImageView = Ui("Logo", screenObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
    view->chooseLogoButton = Ui("ChooseLogo", screenObject.get())->AddComponent<Orvex::UI::UIButton>().get();
    auto tapLayer = Ui("TapToOpen", screenObject.get());
    view->tapToOpenCanvasGroup = tapLayer->AddComponent<Engine::CanvasGroup>().get();
    view->tapToOpenButton = tapLayer->AddComponent<Orvex::UI::UIButton>().get();
    // The contract cannot be tapped at first; the view enables this button once the contract has
    // appeared.
    view->tapToOpenButton->SetInteractable(false);
    // Both animations belong to the fixture and not to the screen, so their counts go on if a test
    // calls Make more than once.
    view->tapToOpenAnimation = idle;
    view->appearContractContentAnimation = opening;
    // The contract tests advance the clock to points before and after these two seconds.
    view->automaticallyOpenContractAfterSeconds = 2.0f;
    view->userNameValidationInputView = Input("UserName", screenObject.get());
    view->franchiseNameValidationInputView = Input("FranchiseName", screenObject.get());
    view->continueButton = Button("Continue", screenObject.get());
    auto controller = screenObject->AddComponent<SessionCreateViewController>();
    controller->view = view;
    screenObject->SetActive(true);
    // One frame lets the start-up work finish before a test looks at the screen.
    engine.RunFrames(1);
    return controller;
  }
  // Goes through the inner text field, so the range check and the continue button react to the new
  // text.
  static void Type(NameValidationInputView& input, const std::string& text) { input.nameBaseInputView->SetText(text); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<ScriptedCreatePresenter> presenter = std::make_shared<ScriptedCreatePresenter>();
  std::shared_ptr<CountingAnimation> idle = std::make_shared<CountingAnimation>();
  std::shared_ptr<CountingAnimation> opening = std::make_shared<CountingAnimation>();
  std::shared_ptr<Engine::GameObject> screenObject;
};

TEST_F(SessionCreateViewTest, TheFirstLogoIsOneOfTheFirst85OrOfAShorterList) {
  // One list is longer than the number of free logos and one is shorter, so each of the two upper
  // limits gets its turn.
  for (const int logos : {100, 3}) {
    SCOPED_TRACE(std::to_string(logos) + " definitions");
    // An ordered set, so the first and last elements below are the smallest and largest positions
    // drawn.
    std::set<std::int32_t> drawn;
    for (unsigned seed = 0; seed < 60; ++seed) {
      auto controller = Make(logos, seed);
      auto& view = *controller->view;
      drawn.insert(view.selectedFranchiseStyleIndex);
      // The id has to follow the drawn position: position 2 must give 1002, and the picture
      // checked next must carry the same id.
      EXPECT_EQ(view.consumableId(), 1000 + view.selectedFranchiseStyleIndex);
      EXPECT_EQ(Profile::Testing::SpriteName(view.franchiseLogoImageView->sprite()),
                "large" + std::to_string(1000 + view.selectedFranchiseStyleIndex));
      // The old screen is destroyed and given a frame to go before the next round builds another.
      Engine::Destroy(screenObject.get());
      engine.RunFrames(1);
    }
    EXPECT_GE(*drawn.begin(), 0);
    // The limit itself is excluded, so with 3 definitions the positions are 0 to 2.
    EXPECT_LT(*drawn.rbegin(), std::min(logos, SessionCreateView::maxFreeLogos));
    // A fixed first logo would pass the range checks above, but it would leave a single value
    // here.
    EXPECT_GT(drawn.size(), 1u) << "the draw is random";
  }
}

TEST_F(SessionCreateViewTest, ContinueIsInteractableOnlyWhileBothNamesAreInRange) {
  auto controller = Make();
  auto& view = *controller->view;
  EXPECT_FALSE(view.continueButton->interactable()) << "starts not interactable";
  struct Case {
    const char* user;
    const char* franchise;
    bool interactable;
  } cases[] = {{"Ada", "", false},    {"Ada", "Hawks", true},  {"Ad", "Hawks", false},
               {"Ada", "Hawks", true}, {"Ada", "HawksHawksHawksHa", false}, {"Ada Lovelace 123", "Hawks", true}};
  // All cases run on one screen and their results alternate, so the button has to turn off again
  // as well as on. "Ad" has 2 characters and is too short, the long franchise name has 17 and is
  // too long, and "Ada Lovelace 123" has exactly 16 and passes.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " / " + c.franchise);
    Type(*view.userNameValidationInputView, c.user);
    Type(*view.franchiseNameValidationInputView, c.franchise);
    EXPECT_EQ(view.continueButton->interactable(), c.interactable);
  }
}

TEST_F(SessionCreateViewTest, ATapOnTheContractAfterItOpenedByItselfDoesNothing) {
  auto controller = Make();
  auto& view = *controller->view;
  // Called by hand in place of the end of the appear animation. It starts the waiting time,
  // enables the tap and plays the idle animation.
  view.HandleOnContractDidAppear();
  EXPECT_TRUE(view.tapToOpenButton->interactable());
  EXPECT_EQ(idle->plays, 1);
  engine.Advance(1.0);
  EXPECT_EQ(opening->plays, 0) << "not yet";
  // Together with the first step this makes 2.5 seconds, past the 2 that Make sets.
  engine.Advance(1.5);
  EXPECT_EQ(opening->plays, 1) << "opened by itself";
  EXPECT_FALSE(view.tapToOpenButton->interactable());
  EXPECT_FALSE(idle->IsPlaying());
  // Calling the handler skips the disabled button, so it is the view itself that has to refuse a
  // second opening.
  view.HandleOnTapToOpen();
  EXPECT_EQ(opening->plays, 1);
}

TEST_F(SessionCreateViewTest, ATapBeforeTheTimerOpensItOnceAndCancelsTheTimer) {
  auto controller = Make();
  auto& view = *controller->view;
  view.HandleOnContractDidAppear();
  view.HandleOnTapToOpen();
  EXPECT_EQ(opening->plays, 1);
  // Three seconds would be enough for a timer still running to fire, which would raise the count
  // to 2.
  engine.Advance(3.0);
  EXPECT_EQ(opening->plays, 1);
}

TEST_F(SessionCreateViewTest, ContinueGoesBusyAndCreatesWithTheNamesAndTheChosenLogo) {
  auto controller = Make();
  auto& view = *controller->view;
  // The load was asked for during Make, before any input, and only once.
  EXPECT_EQ(presenter->calls, Strings{"load"});
  Type(*view.userNameValidationInputView, "Ada");
  Type(*view.franchiseNameValidationInputView, "Ada Hawks");
  // A position goes in, but the create call below carries the id of that definition, 1004.
  view.SetSelectedStyle(4);
  view.continueButton->onClick.Raise();
  EXPECT_EQ(presenter->calls, (Strings{"load", "create Ada / Ada Hawks / 1004"}));
  // The presenter's task has already completed here, yet the screen stays locked: a finished task
  // does not unlock it, only a callback does.
  EXPECT_FALSE(view.canvasGroup->interactable());
  EXPECT_FALSE(view.chooseLogoButton->interactable());
  EXPECT_FALSE(view.userNameValidationInputView->nameBaseInputView->interactable());
  EXPECT_FALSE(view.franchiseNameValidationInputView->nameBaseInputView->interactable());

  // A user made on the way stays locked when the screen is re-enabled; the franchise input does not.
  view.SetUserName("Ada");
  // The failure comes after the user name was reported, which is the state after a failed preload
  // or a refused franchise name.
  view.DidFailToCreateAsync();
  EXPECT_TRUE(view.canvasGroup->interactable());
  EXPECT_TRUE(view.chooseLogoButton->interactable());
  EXPECT_FALSE(view.userNameValidationInputView->nameBaseInputView->interactable());
  EXPECT_TRUE(view.franchiseNameValidationInputView->nameBaseInputView->interactable());
  // Being locked has its own look: the input is dimmed, the valid mark is shown and the edit mark
  // is hidden.
  EXPECT_FLOAT_EQ(view.userNameValidationInputView->nameCanvasGroup->alpha(), view.userNameValidationInputView->lockedAlpha);
  EXPECT_FLOAT_EQ(view.userNameValidationInputView->nameValidCanvasGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(view.userNameValidationInputView->nameEditCanvasGroup->alpha(), 0.0f);

  // No frame is run between this call and the check, so the presenter must hear of the
  // disappearance within the call.
  view.DidCreateAsync();
  EXPECT_EQ(presenter->calls.back(), "disappeared") << "created: the screen leaves, then the route";
}

TEST_F(SessionCreateViewTest, TheLogoStepHandsTheChosenPositionBack) {
  auto controller = Make();
  auto& createView = *controller->view;
  auto& c = Orvex::Core::DependencyContainer::Instance();
  auto logos = Logos(100);
  // A second list with the same ids as the create view's own, so a position means the same logo in
  // both. It is registered before the step is switched on.
  c.RegisterSingleton<Orvex::Content::ICollectibleDefinitionCollection>(logos);

  // The completion holds the view weakly, so it does not keep a closed screen alive, and a choice
  // that arrives after that is dropped.
  std::weak_ptr<SessionCreateView> weakView = controller->view;
  auto completion = std::make_shared<LogoSelectCompletion>([weakView](std::int32_t index) {
    if (auto v = weakView.lock()) v->SetSelectedStyle(index);
  });
  auto route = std::make_shared<Orvex::Core::Dictionary>();
  // The type is spelled out so that the value is stored as a 32-bit integer.
  route->Set(LogoSelectKeys::kStyleId, Orvex::Core::Value(std::int32_t{12}));
  route->Set(LogoSelectKeys::kCompletion, Orvex::Core::Value(completion));
  route->Set(LogoSelectKeys::kFranchiseName, Orvex::Core::Value(std::string("Ada Hawks")));
  route->Set(LogoSelectKeys::kUserName, Orvex::Core::Value(std::string("Ada")));

  auto stepObject = Ui("SessionUserLogoSelect", nullptr);
  stepObject->SetActive(false);
  auto stepView = stepObject->AddComponent<Profile::SessionUserLogoSelectView>();
  stepView->chooseFranchiseStyleButton = Ui("Choose", stepObject.get())->AddComponent<Orvex::UI::UIButton>().get();
  auto step = stepObject->AddComponent<SessionUserLogoSelectViewController>();
  step->view = stepView;
  // The route is handed over while the object is inactive, because the step takes its starting
  // position from it when it starts.
  step->SetContext(route);
  stepObject->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(stepView->GetSelectedStyleId(), 12) << "configured from the route";

  // Stands for scrolling to another logo. This alone only changes the step's selection; the create
  // view hears of it when the button is raised.
  stepView->OnSelectedPreviewChanged(30, logos->GetAll()[30]);
  stepView->chooseFranchiseStyleButton->onClick.Raise();
  EXPECT_EQ(createView.selectedFranchiseStyleIndex, 30);
  // The position 30 came back through the completion, and the create view turned it into an id
  // with its own list.
  EXPECT_EQ(createView.consumableId(), 1030);
  // The step's object is local to this test, so it is destroyed here.
  Engine::Destroy(stepObject.get());
}

}  // namespace
}  // namespace VNT::Shell
