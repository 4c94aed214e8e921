/*
 * Exercises the shop's component views on engine objects built by hand: the pack badge, the pack
 * group, the promotion alert and the multi-step explanation with its screen. Views are created
 * under an inactive root, given their fields and only then activated, so that waking sees complete
 * data. Alerts are caught on the message bus by a recorder and opened addresses by the external
 * browser's static list. Animations are replaced by doubles that write to a log, which lets the
 * tests check the order of phases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ExternalBrowser.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/shop/presentation/MultiStepExplanationView.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ProductPackView.h"
#include "game/shop/tests/ShopScreenTestSupport.h"

namespace VNT::Shop {
namespace {

using namespace Testing;

class ProductComponentViewTest : public ::testing::Test {
 protected:
  ProductComponentViewTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    bus->Subscribe(recorder);
    // The list of opened addresses is static, so it is emptied before and after each test.
    Engine::ExternalBrowser::Reset();
  }
  ~ProductComponentViewTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::ExternalBrowser::Reset();
  }

  // Replaces `root` with a fresh pack view whose badge and text are wired before it wakes.
  std::shared_ptr<ProductPackView> Pack(bool shouldShowAmount) {
    root = Inactive("Pack");
    auto group = Engine::GameObject::Create("Badge", root.get())->AddComponent<Engine::CanvasGroup>();
    auto text = Engine::GameObject::Create("Amount", root.get())->AddComponent<Orvex::UI::UITextView>();
    auto view = root->AddComponent<ProductPackView>();
    view->_amountContainerCanvasGroup = group.get();
    view->_amountTextView = text.get();
    view->_shouldShowAmount = shouldShowAmount;
    root->SetActive(true);
    return view;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<Engine::GameObject> root;
};

TEST_F(ProductComponentViewTest, ThePackBadgeShowsFromTwoPacksAndNeverWhenTheAmountIsOff) {
  struct Case {
    bool shouldShowAmount;
    std::int64_t amount;
    bool shown;
    std::string text;
  };
  // A single pack still gets its text "x1" written although the badge stays hidden. With the
  // amount switched off, the text is not written at all.
  for (const Case& c : {Case{true, 1, false, "x1"}, Case{true, 4, true, "x4"}, Case{false, 4, false, ""}}) {
    auto view = Pack(c.shouldShowAmount);
    // Checked before SetAmount, so the badge cannot flash up between waking and the first amount.
    EXPECT_EQ(view->_amountContainerCanvasGroup->alpha(), 0.0f) << "hidden when it wakes";
    view->SetAmount(c.amount);
    EXPECT_EQ(view->_amountContainerCanvasGroup->alpha(), c.shown ? 1.0f : 0.0f) << c.amount;
    EXPECT_EQ(view->_amountTextView->text(), c.text) << c.amount;
  }
}

TEST_F(ProductComponentViewTest, APackGroupShowsOnlyTheProductsWhoseFirstEntityIsAPackInOrder) {
  root = Inactive("Group");
  auto content = Engine::GameObject::Create("Content", root.get())->AddComponent<Engine::CanvasGroup>();
  std::vector<std::shared_ptr<ProductPackView>> views;
  auto group = root->AddComponent<ProductPackGroupView>();
  group->_contentCanvasGroup = content.get();
  for (int i = 0; i < 3; ++i) {
    // Tiles and bindable views are parallel lists: index i in both must end up with the same
    // product.
    views.push_back(Make<ProductPackView>("Tile" + std::to_string(i), root.get()));
    group->_views.emplace_back(views.back().get());
    group->_bindableViews.emplace_back(
        Make<Orvex::Economy::ProductBindableView>("Bindable" + std::to_string(i), root.get()).get());
  }
  root->SetActive(true);
  EXPECT_EQ(content->alpha(), 0.0f);
  // pack, coin stack, pack, pack, player: the fifth is no pack, and there are three tiles anyway.
  const std::vector<Orvex::Economy::ProductViewModelPtr> products{Product(1, {1}), Product(2, {2}), Product(3, {1, 3}),
                                                                  Product(4, {1}), Product(5, {3})};
  // Products 1, 3 and 4 pass. Product 3 counts because its first entity is a pack, even though a
  // player follows it.
  group->Configure(products);
  EXPECT_EQ(content->alpha(), 1.0f);
  ASSERT_EQ(group->packs().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::int64_t expected = std::vector<std::int64_t>{1, 3, 4}[i];
    EXPECT_TRUE(views[i]->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(views[i]->product);
    EXPECT_EQ(views[i]->product->id, expected);
    EXPECT_EQ(views[i]->amount(), 1);
    EXPECT_EQ(group->_bindableViews[i]->model->id, expected);
  }
  // Configuring again with a single pack must reuse the first tile for product 7 and switch off
  // the two tiles left over from the earlier call.
  group->Configure(std::vector<Orvex::Economy::ProductViewModelPtr>{Product(6, {2}), Product(7, {1})});
  EXPECT_EQ(views[0]->product->id, 7);
  EXPECT_FALSE(views[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(views[2]->GetGameObject()->ActiveSelf());
}

TEST_F(ProductComponentViewTest, ThePromotionAlertNamesTheWindowsDaysAndOpensOnlyAnHttpsAddress) {
  // Month names such as "January 1" depend on the culture, so it is fixed for this test.
  Engine::ScopedCulture culture(Engine::Culture("en-US"));
  const auto product = Product(784);
  auto promotion = product->definition->metadata.GetOrCreateMetadata<ProductDefinitionPromotionMetadata>();
  promotion->startTimestamp = 1'735'689'600;
  // 604,800 seconds after the start, which is seven days: January 1 becomes January 8.
  promotion->endTimestamp = 1'736'294'400;
  root = Inactive("Promotion");
  auto button = Make<Orvex::UI::UIButton>("Info", root.get());
  auto view = root->AddComponent<ProductPromotionView>();
  view->_openAlertButton = button.get();
  root->SetActive(true);
  view->SetProduct(product);

  for (const char* url : {"https://promo.invalid/offer", "http://promo.invalid/offer"}) {
    // Set after SetProduct, so the alert has to take the address from the metadata at the tap or
    // later, not from a copy made when the product was set.
    promotion->promotionUrl = url;
    recorder->alerts.clear();
    Tap(*button);
    ASSERT_EQ(recorder->alerts.size(), 1u);
    RecordingAlert alert;
    // The bus message carries a builder rather than a finished alert. Running it against the
    // recording alert exposes the texts, the buttons and their completions.
    recorder->alerts[0].builder(alert);
    EXPECT_EQ(alert.title, "Packs/PromotionInformation_Title");
    ASSERT_EQ(alert.texts.size(), 1u);
    EXPECT_EQ(alert.texts[0], "Packs/PromotionInformation_Message 36 January 1|January 8|January 8");
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(alert.buttons[0].color, Orvex::Presentation::AlertViewButtonColor::Blue);
    EXPECT_EQ(alert.buttons[0].title, "Packs/PromotionInformation_OpenLink");
    EXPECT_EQ(alert.buttons[1].color, Orvex::Presentation::AlertViewButtonColor::Red);
    EXPECT_EQ(alert.buttons[1].title, "Packs/PromotionInformation_Cancel");
    // Cancel runs first, while no address has been opened, to show that it dismisses the alert and
    // does nothing else.
    alert.buttons[1].completion(alert, nullptr);
    EXPECT_EQ(alert.dismissed, 1);
    EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty());
    alert.buttons[0].completion(alert, nullptr);
    // The count accumulates over both buttons: the open button dismisses the alert too, even when
    // its address is refused.
    EXPECT_EQ(alert.dismissed, 2);
    // The address comes from remote configuration: plain http is refused, nothing connects.
    const std::vector<std::string> opened = std::string(url).rfind("https", 0) == 0 ? std::vector<std::string>{url}
                                                                                  : std::vector<std::string>{};
    EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), opened) << url;
    // Clears the list so that the http round cannot see the https address of the round before.
    Engine::ExternalBrowser::Reset();
  }
  // No promotion metadata: no alert.
  recorder->alerts.clear();
  view->SetProduct(Product(5));
  Tap(*button);
  EXPECT_TRUE(recorder->alerts.empty());
}

// An animation of fixed length on the test's frames; Play's completion runs at its end.
class Timed final : public Engine::IAnimationSequenceController {
 public:
  // The log is held by reference, so Play and Complete may run only while the test's vector
  // exists.
  explicit Timed(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
  Engine::Sequence GenerateSequence() override { return {}; }
  // Nothing here advances with time: once started, the animation counts as playing until Complete
  // or Kill is called.
  void Play(Engine::TweenCallback onComplete = {}) override {
    _log.push_back(_name + " plays");
    _playing = true;
    _onComplete = std::move(onComplete);
  }
  void PlayForward(bool, Engine::TweenCallback onComplete = {}) override { Play(std::move(onComplete)); }
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {
    // Completing an animation that is not playing does nothing, so neither the log entry nor the
    // callback can occur twice for one Play.
    if (!_playing) return;
    _log.push_back(_name + " completes");
    _playing = false;
    // The flag is cleared and the callback moved out before it runs, so a callback may start this
    // animation again without its new state being overwritten.
    if (auto done = std::move(_onComplete)) done();
  }
  // Kill(true) ends like Complete, with log entry and callback. Kill(false) only stops and never
  // calls the callback.
  void Kill(bool complete = false) override {
    if (complete) return Complete();
    _playing = false;
  }
  bool IsPlaying() const override { return _playing; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }

 private:
  std::string _name;
  std::vector<std::string>& _log;
  bool _playing = false;
  Engine::TweenCallback _onComplete;
};

TEST_F(ProductComponentViewTest, EachSkipOfTheMultistepExplanationHurriesThePhaseItLeadsToOncePerTenthOfASecond) {
  std::vector<std::string> log;
  root = Inactive("Explanation");
  auto skip = Make<Orvex::UI::UIButton>("Skip", root.get());
  auto view = root->AddComponent<MultiStepExplanationView>();
  view->_skipButton = skip.get();
  view->_appearAnimation = std::make_shared<Timed>("appear", log);
  view->_tapToContinueAnimation = std::make_shared<Timed>("tap", log);
  view->_disappearAnimation = std::make_shared<Timed>("disappear", log);
  int disappeared = 0;
  view->onDisappear.Add([&disappeared] { ++disappeared; });
  root->SetActive(true);

  view->Appear();
  // The state names the phase the next skip leads to, not the one now playing: the appear
  // animation is still running here.
  EXPECT_EQ(view->state(), MultiStepExplanationView::State::TapToContinue);
  Tap(*skip);
  Tap(*skip);  // within 0.1 s: ignored
  // The first tap completes the appear animation and so starts the tap phase. Had the second tap
  // counted, "tap completes" would follow in the log.
  EXPECT_EQ(log, (std::vector<std::string>{"appear plays", "appear completes", "tap plays"}));
  EXPECT_EQ(view->state(), MultiStepExplanationView::State::Disappear);
  EXPECT_FALSE(skip->interactable());
  // 0.15 seconds takes the clock past the 0.1 second lock, so the button accepts taps again.
  engine.Advance(0.15);
  EXPECT_TRUE(skip->interactable());
  Tap(*skip);
  EXPECT_EQ(log.back(), "disappear plays");
  EXPECT_EQ(log[log.size() - 2], "tap completes");
  EXPECT_EQ(view->state(), MultiStepExplanationView::State::Complete);
  // The event belongs to the end of the disappear animation, which has only started at this point.
  EXPECT_EQ(disappeared, 0);
  engine.Advance(0.15);
  Tap(*skip);
  EXPECT_EQ(log.back(), "disappear completes");
  EXPECT_EQ(disappeared, 1);
}

// The editor's explanation screen hands the controller its root canvas.
class ExplanationScreen final : public MultiStepExplanationViewController {
 public:
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> baseDefinition() const override {
    return std::make_shared<Orvex::Presentation::UIViewControllerDefinition>();
  }
  // Must be called before the object is activated and the screen is added to a stack, as both uses
  // below do.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

TEST_F(ProductComponentViewTest, TheExplanationScreenAppearsWhenLoadedAndLeavesItsStackOnceItsViewDisappeared) {
  auto stackObject = Inactive("Navigation");
  auto stackViewObject = Inactive("View", stackObject.get());
  // Active in itself, but its parent stays inactive until the stack has its template, so nothing
  // wakes early.
  stackViewObject->SetActive(true);
  auto stackView = Engine::RectTransform::Of(stackViewObject.get());
  auto stack = stackObject->AddComponent<Orvex::Presentation::UINavigationController>();
  stack->SetTemplate(stackView ? stackView->SharedAs<Engine::RectTransform>() : nullptr, nullptr, {}, false);
  stackObject->SetActive(true);
  // The screen below, which stays.
  auto belowObject = Inactive("Below");
  auto below = belowObject->AddComponent<ExplanationScreen>();
  below->Supply(belowObject->AddComponent<Engine::Canvas>(), belowObject->AddComponent<Engine::CanvasGroup>());
  below->view = belowObject->AddComponent<MultiStepExplanationView>();
  belowObject->SetActive(true);
  stack->Add(below, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  // Gives the stack a few frames to finish presenting the lower screen before the next one is
  // added.
  engine.RunFrames(4);

  std::vector<std::string> log;
  root = Inactive("Explanation");
  auto view = root->AddComponent<MultiStepExplanationView>();
  view->_appearAnimation = std::make_shared<Timed>("appear", log);
  view->_tapToContinueAnimation = std::make_shared<Timed>("tap", log);
  auto screen = root->AddComponent<ExplanationScreen>();
  screen->Supply(root->AddComponent<Engine::Canvas>(), root->AddComponent<Engine::CanvasGroup>());
  screen->view = view;
  root->SetActive(true);
  // Presented over the current context, so the screen below keeps its place in the stack.
  stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  engine.RunFrames(4);
  // Stops the test before front() would be called on an empty log.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "appear plays") << "the appear starts once the screen is loaded";
  // Asks the stack afresh on each call, so the same check serves before and after the removal.
  const auto visible = [&] {
    const auto screens = stack->GetVisibleViewControllers();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  };
  ASSERT_TRUE(visible());

  // Raised by hand, without playing the disappear phase: the screen's removal hangs on this event
  // alone.
  view->onDisappear.Raise();
  engine.RunFrames(30);
  EXPECT_FALSE(visible()) << "removed once its view disappeared";
  view->onDisappear.Raise();  // no longer listened: nothing is removed twice
  engine.RunFrames(4);
  EXPECT_FALSE(visible());
}

}  // namespace
}  // namespace VNT::Shop
