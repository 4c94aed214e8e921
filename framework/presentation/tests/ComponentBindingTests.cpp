/*
 * Checks how a bindable view pushes one view model into many kinds of UI component. The view walks
 * its list of binding components; each of these pairs a target component with a binding asset and
 * hands both the target and the model to the asset's Bind. The assets here each write one aspect
 * of a card and log their kind, so a test can assert both the resulting component state and the
 * order of the writes. The fixture builds an inactive card object with string tables in two
 * languages, and its Add helper attaches further bindings. Other tests cover text formatting,
 * sequence completion, effect switching, destroyed targets and copied views.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/AnimationSequenceControllerBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ButtonBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ImageViewBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/MaterialBindingWrapper.h"
#include "framework/presentation/binding/wrappers/OrvexButtonNonInteractableToastPublisherBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ParticleSystemBindingWrapper.h"
#include "framework/presentation/binding/wrappers/RectTransformBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteSheetAnimatorBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarWrapper.h"
#include "framework/presentation/binding/wrappers/StepperBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ViewBindingWrapper.h"

namespace Orvex::Presentation {
namespace {

// Points at the running fixture's order list, and is null outside a test. The assets have no
// access to the fixture, so they report through this pointer.
std::vector<std::string>* gOrder = nullptr;
void Wrote(const std::string& kind) {
  // Without a fixture the entry is dropped, so a binding can still be used on its own.
  if (gOrder) gOrder->push_back(kind);
}

struct CardViewModel : IBindable {
  int rating = 0;
  bool owned = false;
  bool highlighted = false;
};

// ---- Feature bindings, one per kind, each writing one value of the card ----------------------------

class RatingTextBinding : public TextBinding<CardViewModel> {
 public:
  // The table and entry names must match those the fixture registers, otherwise there is no format
  // to look up.
  Engine::LocalizedString _rating{"Cards", "Rating"};
  void Bind(std::shared_ptr<UI::UITextView> view, std::shared_ptr<CardViewModel> model) override {
    Wrote("text");
    const Engine::FormatArg rating = model->rating;
    // The span refers to the local argument and is valid only during this call. With rating 85 and
    // the English format "{0} OVR" the text becomes "85 OVR".
    FormatString(*view, _rating, std::span(&rating, 1));
  }
  using TextBinding::FormatString;
};
class OwnedLocalizedTextBinding : public LocalizedTextBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<CardViewModel> model) override {
    Wrote("localized text");
    // Only the reference to the entry changes here; the test compares the entry name, "Owned" or
    // "NotOwned", rather than displayed text.
    text->SetStringReference(Engine::LocalizedString("Cards", model->owned ? "Owned" : "NotOwned"));
  }
};
class HighlightGraphicBinding : public GraphicBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<CardViewModel> model) override {
    Wrote("graphic");
    // Both branches write a colour, so a card that stops being highlighted goes back to blue
    // instead of keeping the red of the earlier bind.
    graphic->SetColor(model->highlighted ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 0, 1, 1});
  }
};
class GoldMaterialBinding : public MaterialBinding<CardViewModel> {
 public:
  std::shared_ptr<Engine::Material> _gold = std::make_shared<Engine::Material>("UI/Gold");
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<CardViewModel> model) override {
    Wrote("material");
    // Writes only from 80 upward: 85 assigns the gold material, while 40 leaves the graphic's
    // current material as it is.
    if (model->rating >= 80) graphic->SetMaterial(_gold);
  }
};
class RatingFillBinding : public ImageViewBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CardViewModel> model) override {
    Wrote("image view");
    // The cast comes before the division, because 85 / 100 in integers would be 0 rather than
    // 0.85.
    image->SetFillAmount(static_cast<float>(model->rating) / 100);
  }
};
class BadgeSpriteBinding : public SpriteBinding<CardViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> _badge = Engine::Sprite::Create({.name = "badge"});
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CardViewModel> model) override {
    Wrote("sprite");
    // Null is written on purpose for a card that is not owned, which clears a badge left by an
    // earlier bind.
    image->SetSprite(model->owned ? _badge : nullptr);
  }
};
class SparkleAnimatorBinding : public SpriteSheetAnimatorBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UISpriteSheetAnimator> animator, std::shared_ptr<CardViewModel> model) override {
    Wrote("sprite-sheet animator");
    animator->SetEnabled(model->highlighted);
  }
};
class SparkParticleBinding : public ParticleSystemBinding<CardViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> _star = Engine::Sprite::Create({.name = "star"});
  std::shared_ptr<Engine::Sprite> _dot = Engine::Sprite::Create({.name = "dot"});
  void Bind(std::shared_ptr<Engine::ParticleSystem> particles, std::shared_ptr<CardViewModel> model) override {
    Wrote("particle effect");
    // Replaces the sprite in slot 0 and does not add one, so the particle system needs that slot
    // beforehand; the test adds an empty one.
    particles->textureSheetAnimation().SetSprite(0, model->highlighted ? _star : _dot);
  }
};
class OwnedRectBinding : public RectTransformBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::RectTransform> rect, std::shared_ptr<CardViewModel> model) override {
    Wrote("rect");
    // Switches the whole object the rect sits on. The fixture puts the binding component on that
    // same object, which is why a later bind must still work while it is inactive: the second bind
    // in the test reaches an object hidden this way.
    rect->GetGameObject()->SetActive(model->owned);
  }
};
class SellButtonBinding : public ButtonBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Button> button, std::shared_ptr<CardViewModel> model) override {
    Wrote("button");
    button->SetInteractable(model->owned);
  }
};
class OwnedGroupBinding : public CanvasGroupBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<CardViewModel> model) override {
    Wrote("canvas group");
    // The base helpers turn the flag into group state: alpha 1 or 0, and interactable together
    // with raycast blocking.
    SetAlpha(*group, model->owned);
    SetInteractable(*group, model->owned);
  }
};
class LockViewBinding : public ViewBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIView> view, std::shared_ptr<CardViewModel> model) override {
    Wrote("view");
    // The inverse of the ownership flag: the lock shows only on cards that are not owned.
    view->GetGameObject()->SetActive(!model->owned);
  }
};
class LevelStepperBinding : public StepperBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIStepper> stepper, std::shared_ptr<CardViewModel> model) override {
    Wrote("stepper");
    stepper->min = 0;
    stepper->max = 10;
    // Integer division drops the remainder, so 85 gives step 8 and 40 gives step 4. Ratings from 0
    // to 100 stay inside the 0 to 10 range set above. The index is set without notifying, so
    // binding a model does not look like user input.
    stepper->SetIndexWithoutNotify(model->rating / 10);
  }
};
// Takes its colour from the inherited ranges asset, which it reads without a null check; the asset
// must be assigned before the first bind.
class FocusStackBinding : public StackedProgressBarBinding<CardViewModel> {
 public:
  using StackedProgressBarBinding::_ranges;
  void Bind(std::shared_ptr<View::Elements::UIStackedProgressBar> bar, std::shared_ptr<CardViewModel> model) override {
    Wrote("stacked progress bar");
    bar->SetRange(0, 100);
    bar->SetValue(0, static_cast<float>(model->rating));
    // The colour is picked by the same value as the bar length. With a black to white range over 0
    // to 100, a rating of 85 gives a red component of 0.85.
    bar->SetColor(0, _ranges->GetColor(static_cast<float>(model->rating)));
  }
};
class RevealSequenceBinding : public AnimationSequenceControllerBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::AnimationSequenceController> controller,
            std::shared_ptr<CardViewModel> model) override {
    Wrote("animation sequence");
    // The base bind finishes a sequence that is still running, so it has to come before Play. In
    // the reverse order it would end the sequence just started.
    AnimationSequenceControllerBinding::Bind(controller, model);
    if (model->highlighted) controller->Play();
  }
};
class GlowEffectBinding : public EffectBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::UIEffect> effect, std::shared_ptr<CardViewModel> model) override {
    Wrote("effect");
    effect->SetEnabled(model->highlighted);
  }
};
class GlowTweenerBinding : public EffectTweenerBinding<CardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::UIEffectTweener> tweener, std::shared_ptr<CardViewModel> model) override {
    Wrote("effect tweener");
    // Leaves the switching to the base, which asks GetEffectBaseEnabled for the wanted state and
    // acts on it only when _canDisableEffect is set.
    EffectTweenerBinding::Bind(tweener, model);
  }

 protected:
  bool GetEffectBaseEnabled(const std::shared_ptr<CardViewModel>& model) override { return model->highlighted; }
};
class ToastPublisherBinding : public OrvexButtonNonInteractableToastPublisherBinding<CardViewModel> {
 public:
  // Only logs its turn. What matters here is that this kind of wrapper is reached in list order,
  // so neither argument is used.
  void Bind(std::shared_ptr<UI::OrvexButtonNonInteractableToastPublisher>, std::shared_ptr<CardViewModel>) override {
    Wrote("toast publisher");
  }
};

// Named binding components of the card, as a feature module declares them.
class CardTextWrapper : public TextBindingWrapper<CardViewModel> {};
class CardImageWrapper : public ImageViewBindingWrapper<CardViewModel> {};
class CardParticleWrapper : public ParticleSystemBindingWrapper<CardViewModel> {};
class CardRectWrapper : public RectTransformBindingWrapper<CardViewModel> {};
class CardViewWrapper : public ViewBindingWrapper<CardViewModel> {};
class CardStepperWrapper : public StepperBindingWrapper<CardViewModel> {};
class CardStackWrapper : public StackedProgressBarWrapper<CardViewModel> {};
class CardSequenceWrapper : public AnimationSequenceControllerBindingWrapper<CardViewModel> {};
class CardToastWrapper : public OrvexButtonNonInteractableToastPublisherBindingWrapper<CardViewModel> {};

// Makes the inherited binding list public, so the fixture can append to it directly and the copy
// test can inspect it.
class CardView : public BaseBindableView<CardViewModel> {
 public:
  using BaseBindableView::_bindings;
};

// Builds the card and its global services for each test and tears them down afterwards. The
// container, the localization settings and gOrder are all process-wide, so what one test leaves
// behind would be seen by the next.
class ComponentBindingTest : public ::testing::Test {
 protected:
  ComponentBindingTest() {
    // Members are constructed before this body runs, so the list already exists when its address
    // is taken.
    gOrder = &order;
    // Registered before any component is created, so that one asking for the bus on waking can
    // resolve it.
    Core::DependencyContainer::Instance().RegisterSingleton<Core::IMessageBus>(std::make_shared<Core::MessageBus>());
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    for (const char* code : {"en", "de"}) {
      auto cards = std::make_shared<Engine::StringTable>("Cards", code);
      // Only the rating format differs between the languages, "{0} OVR" against "{0} GES", so the
      // resulting text shows which table was used.
      cards->AddEntry("Rating", std::string(code) == "en" ? "{0} OVR" : "{0} GES");
      cards->AddEntry("Plain", "No rating");
      cards->AddEntry("Owned", "Owned");
      Engine::LocalizationSettings::StringDatabase().AddTable(cards);
    }
    Select("en");
    root = Engine::GameObject::Create("Card");
    Engine::RectTransform::GetOrAdd(*root);
    // Deactivated before the view is added, so neither the view nor the children added later wake
    // while a test is still filling in their fields. Binding does not depend on the card being
    // active.
    root->SetActive(false);
    view = root->AddComponent<CardView>();
  }
  ~ComponentBindingTest() override {
    // Cleared first, because the list it points to is destroyed with the fixture right after this
    // body.
    gOrder = nullptr;
    Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  static void Select(const std::string& code) {
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale(code));
  }

  // A binding component of type W on its own child object, writing a new component of type C.
  template <class W, class C, class B>
  std::shared_ptr<W> Add(const std::string& name, std::shared_ptr<B> asset) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    auto wrapper = object->AddComponent<W>();
    // A RectTransform already exists on the object from the line that ensured it, so the wrapper
    // shares that one. Every other component type is added fresh.
    if constexpr (std::is_same_v<C, Engine::RectTransform>) wrapper->component = Engine::RectTransform::GetOrAdd(*object).template SharedAs<Engine::RectTransform>();
    else wrapper->component = object->AddComponent<C>();
    wrapper->binding = std::move(asset);
    // The position in this list is the order of binding, so the sequence of Add calls in a test
    // decides the sequence of writes.
    view->_bindings.push_back(wrapper);
    return wrapper;
  }
  static std::shared_ptr<CardViewModel> Card(int rating, bool owned, bool highlighted) {
    auto model = std::make_shared<CardViewModel>();
    model->rating = rating;
    model->owned = owned;
    model->highlighted = highlighted;
    return model;
  }

  // Declared first so that it is constructed before the objects below and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::vector<std::string> order;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<CardView> view;
};

TEST_F(ComponentBindingTest, EachTypedBindingWritesItsComponentInListOrder) {
  auto text = Add<CardTextWrapper, UI::UITextView>("Text", std::make_shared<RatingTextBinding>());
  auto localized = Add<LocalizedTextBindingWrapper<CardViewModel>, UI::LocalizeStringEvent>(
      "Localized", std::make_shared<OwnedLocalizedTextBinding>());
  auto graphic = Add<GraphicBindingWrapper<CardViewModel>, UI::UIImageView>("Graphic", std::make_shared<HighlightGraphicBinding>());
  auto materialAsset = std::make_shared<GoldMaterialBinding>();
  auto material = Add<MaterialBindingWrapper<CardViewModel>, UI::UIImageView>("Material", materialAsset);
  auto image = Add<CardImageWrapper, UI::UIImageView>("Image", std::make_shared<RatingFillBinding>());
  auto spriteAsset = std::make_shared<BadgeSpriteBinding>();
  auto sprite = Add<SpriteBindingWrapper<CardViewModel>, UI::UIImageView>("Sprite", spriteAsset);
  auto animator = Add<SpriteSheetAnimatorBindingWrapper<CardViewModel>, UI::UISpriteSheetAnimator>(
      "Animator", std::make_shared<SparkleAnimatorBinding>());
  auto particleAsset = std::make_shared<SparkParticleBinding>();
  auto particles = Add<CardParticleWrapper, Engine::ParticleSystem>("Particles", particleAsset);
  // Creates the empty slot 0 that the particle binding then overwrites.
  particles->component->textureSheetAnimation().AddSprite(nullptr);
  auto rect = Add<CardRectWrapper, Engine::RectTransform>("Rect", std::make_shared<OwnedRectBinding>());
  auto button = Add<ButtonBindingWrapper<CardViewModel>, Engine::Button>("Button", std::make_shared<SellButtonBinding>());
  auto group = Add<CanvasGroupBindingWrapper<CardViewModel>, Engine::CanvasGroup>("Group", std::make_shared<OwnedGroupBinding>());
  auto lock = Add<CardViewWrapper, UI::UIView>("Lock", std::make_shared<LockViewBinding>());
  auto stepper = Add<CardStepperWrapper, UI::UIStepper>("Stepper", std::make_shared<LevelStepperBinding>());
  auto stackAsset = std::make_shared<FocusStackBinding>();
  stackAsset->_ranges = std::make_shared<View::Elements::PlayerTrainingStackedProgressBarColorRanges>();
  stackAsset->_ranges->_ranges = {{.startColor = {0, 0, 0, 1}, .endColor = {1, 1, 1, 1}, .start = 0, .end = 100}};
  auto stack = Add<CardStackWrapper, View::Elements::UIStackedProgressBar>("Stack", stackAsset);
  // One segment has to exist before binding, since the asset writes value and colour at index 0.
  stack->component->_data.resize(1);
  auto sequence = Add<CardSequenceWrapper, Engine::AnimationSequenceController>("Sequence", std::make_shared<RevealSequenceBinding>());
  auto effect = Add<EffectBindingWrapper<CardViewModel>, Engine::UIEffect>("Effect", std::make_shared<GlowEffectBinding>());
  auto tweenerAsset = std::make_shared<GlowTweenerBinding>();
  tweenerAsset->_canDisableEffect = true;
  auto tweener = Add<EffectTweenerBindingWrapper<CardViewModel>, Engine::UIEffectTweener>("Tweener", tweenerAsset);
  // Placed on the same object as the tweener, which is where the tweener binding finds the effect
  // it may switch.
  auto tweenerEffect = tweener->GetGameObject()->AddComponent<Engine::UIEffect>();
  Add<CardToastWrapper, UI::OrvexButtonNonInteractableToastPublisher>("Toast", std::make_shared<ToastPublisherBinding>());

  // All values are on and the rating is above the gold threshold. The second bind further down
  // flips the flags and lowers the rating, so a binding that ignored the new model would keep its
  // first state and fail there.
  view->Bind(Card(85, true, true));
  EXPECT_EQ(order, (std::vector<std::string>{"text", "localized text", "graphic", "material", "image view", "sprite",
                                             "sprite-sheet animator", "particle effect", "rect", "button", "canvas group", "view",
                                             "stepper", "stacked progress bar", "animation sequence", "effect",
                                             "effect tweener", "toast publisher"}));
  EXPECT_EQ(text->component->text(), "85 OVR");
  EXPECT_EQ(localized->component->StringReference().TableEntryReference(), "Owned");
  EXPECT_EQ(graphic->component->color(), (Engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(material->component->material(), materialAsset->_gold);
  EXPECT_FLOAT_EQ(image->component->fillAmount(), 0.85f);
  EXPECT_EQ(sprite->component->sprite(), spriteAsset->_badge);
  EXPECT_TRUE(animator->component->Enabled());
  EXPECT_EQ(particles->component->textureSheetAnimation().GetSprite(0), particleAsset->_star);
  EXPECT_TRUE(rect->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(button->component->interactable());
  EXPECT_EQ(group->component->alpha(), 1.0f);
  EXPECT_TRUE(group->component->interactable() && group->component->blocksRaycasts());
  EXPECT_FALSE(lock->GetGameObject()->ActiveSelf());
  // 85 / 10 in integers.
  EXPECT_EQ(stepper->component->index(), 8);
  EXPECT_FLOAT_EQ(stack->component->GetValue(0), 85);
  EXPECT_FLOAT_EQ(stack->component->_data[0].color.r, 0.85f);
  EXPECT_TRUE(effect->component->Enabled());
  EXPECT_TRUE(tweenerEffect->Enabled());

  order.clear();
  view->Bind(Card(40, false, false));
  // One entry for each of the 18 bindings, including those whose objects the first bind had
  // switched off.
  EXPECT_EQ(order.size(), 18u);
  EXPECT_EQ(text->component->text(), "40 OVR");
  EXPECT_EQ(localized->component->StringReference().TableEntryReference(), "NotOwned");
  EXPECT_EQ(graphic->component->color(), (Engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(sprite->component->sprite(), nullptr);
  EXPECT_FALSE(animator->component->Enabled());
  EXPECT_EQ(particles->component->textureSheetAnimation().GetSprite(0), particleAsset->_dot);
  EXPECT_FALSE(rect->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(button->component->interactable());
  EXPECT_EQ(group->component->alpha(), 0.0f);
  EXPECT_FALSE(group->component->interactable() || group->component->blocksRaycasts());
  // The lock object was deactivated by the first bind and is brought back here, so an inactive
  // object still receives its binding.
  EXPECT_TRUE(lock->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(effect->component->Enabled());
  EXPECT_FALSE(tweenerEffect->Enabled()) << "the override answered false: the effect is switched off";
}

TEST_F(ComponentBindingTest, FormatStringFormatsTheCurrentLanguageOnlyWhilePlaying) {
  RatingTextBinding binding;
  auto text = Engine::GameObject::Create("Text")->AddComponent<UI::UITextView>();
  const Engine::FormatArg rating = 91;
  binding.FormatString(*text, binding._rating, std::span(&rating, 1));
  EXPECT_EQ(text->text(), "91 OVR");
  // Only the selected locale changes; the binding and its reference are the same objects as
  // before.
  Select("de");
  binding.FormatString(*text, binding._rating, std::span(&rating, 1));
  EXPECT_EQ(text->text(), "91 GES") << "looked up in the current language at each call";
  binding.FormatString(*text, Engine::LocalizedString("Cards", "Plain"), {});
  EXPECT_EQ(text->text(), "No rating") << "an empty argument array";
  // The failed call also leaves the text alone: the last check in this test still finds "No
  // rating" from the call before.
  EXPECT_THROW(binding.FormatString(*text, binding._rating, {}), Engine::FormatException)
      << "a format naming an argument it was not given is the formatter's error";

  // The argument would yield "91 GES" if it were formatted, so an unchanged text shows that the
  // call returned without writing.
  Engine::Application::SetPlaying(false);
  binding.FormatString(*text, binding._rating, std::span(&rating, 1));
  Engine::Application::SetPlaying(true);
  EXPECT_EQ(text->text(), "No rating") << "in the editor the text is left alone";
}

TEST_F(ComponentBindingTest, SetAlphaAndSetInteractableWhateverTheGroupWas) {
  // Republishes the inherited helpers so that they can be called directly, without a model or a
  // wrapper.
  class Exposed : public CanvasGroupBinding<CardViewModel> {
   public:
    using CanvasGroupBinding::SetAlpha;
    using CanvasGroupBinding::SetInteractable;
  } binding;
  auto group = Engine::GameObject::Create("Group")->AddComponent<Engine::CanvasGroup>();
  // Starts from hidden, partly visible and fully visible, so the result cannot depend on the
  // earlier alpha: 0.3 must become exactly 0 or 1.
  for (float before : {0.0f, 0.3f, 1.0f}) {
    for (bool visible : {false, true}) {
      group->SetAlpha(before);
      binding.SetAlpha(*group, visible);
      EXPECT_EQ(group->alpha(), visible ? 1.0f : 0.0f) << before;
    }
  }
  for (bool was : {false, true}) {
    for (bool value : {false, true}) {
      group->SetInteractable(was);
      // Starts as the opposite of interactable, so for either target value one of the two flags is
      // wrong beforehand. Both must be written for the checks to pass.
      group->SetBlocksRaycasts(!was);
      binding.SetInteractable(*group, value);
      EXPECT_EQ(group->interactable(), value);
      EXPECT_EQ(group->blocksRaycasts(), value);
    }
  }
}

TEST_F(ComponentBindingTest, EveryAnimationSequenceBindStartsFromACompletedSequence) {
  auto wrapper = Add<CardSequenceWrapper, Engine::AnimationSequenceController>("Sequence", std::make_shared<RevealSequenceBinding>());
  float reveal = 0;
  auto controller = wrapper->component;
  Engine::AnimationSequenceDefinition definition;
  // The target name ties the step to the value bound below under "reveal". Played to its end, the
  // step brings that value to 1.
  definition.steps.push_back({.target = "reveal", .to = {.x = 1}, .duration = 1});
  controller->SetDefinition(definition);
  controller->BindValue<float>("reveal", [&] { return reveal; }, [&](float v) { reveal = v; });

  view->Bind(Card(50, true, true));
  // Ten frames are too few to finish the step, so the next bind meets a sequence that is still
  // running.
  engine.RunFrames(10);
  ASSERT_TRUE(controller->IsPlaying());
  EXPECT_LT(reveal, 1.0f);
  // Not highlighted, so the asset does not play again and only the completion done by the base
  // bind can be seen.
  view->Bind(Card(50, true, false));
  EXPECT_FALSE(controller->IsPlaying()) << "killed";
  EXPECT_EQ(reveal, 1.0f) << "with completion: the end state";

  // Reset so that the 1 expected below can only come from completing the new run, not from the
  // previous one.
  reveal = 0;
  view->Bind(Card(50, true, true));
  engine.RunFrames(5);
  view->Bind(Card(50, true, true));
  // The sequence has been started again by now, but no frame has run since, so the value still
  // shows the completed end state.
  EXPECT_EQ(reveal, 1.0f) << "the second bind completed what the first left running";
  EXPECT_TRUE(controller->IsPlaying()) << "and played anew";
  view->Bind(Card(50, true, false));
  EXPECT_FALSE(controller->IsPlaying());
  view->Bind(Card(50, true, false));
  EXPECT_FALSE(controller->IsPlaying()) << "no running sequence: nothing happens";
}

TEST_F(ComponentBindingTest, TheEffectTweenerSwitchesTheEffectOnlyWhenAllowed) {
  // One combination of permission, presence of an effect and model state, with the enabled state
  // expected after binding. In the row without an effect expectedEnabled is not checked; it only
  // shows that binding copes with a missing effect.
  struct Case {
    bool canDisable;
    bool hasEffect;
    bool highlighted;
    bool expectedEnabled;
  };
  const Case cases[] = {
      {.canDisable = false, .hasEffect = true, .highlighted = false, .expectedEnabled = true},  // never touched
      {.canDisable = true, .hasEffect = true, .highlighted = false, .expectedEnabled = false},
      {.canDisable = true, .hasEffect = true, .highlighted = true, .expectedEnabled = true},
      {.canDisable = true, .hasEffect = false, .highlighted = false},
  };
  for (const auto& c : cases) {
    auto asset = std::make_shared<GlowTweenerBinding>();
    asset->_canDisableEffect = c.canDisable;
    auto object = Engine::GameObject::Create("Tweener");
    auto tweener = object->AddComponent<Engine::UIEffectTweener>();
    std::shared_ptr<Engine::UIEffect> effect = c.hasEffect ? object->AddComponent<Engine::UIEffect>() : nullptr;
    // The asset is bound directly, without a wrapper or a view, so the result depends on the asset
    // alone.
    asset->Bind(tweener, Card(1, true, c.highlighted));
    if (effect) {
      EXPECT_EQ(effect->Enabled(), c.expectedEnabled) << c.canDisable << c.highlighted;
    }
  }

  // The shader-effect asset used as it is writes nothing.
  EffectBinding<CardViewModel> plain;
  auto effect = Engine::GameObject::Create("Effect")->AddComponent<Engine::UIEffect>();
  // Disabled beforehand and bound to a highlighted card, so a binding that did copy the flag would
  // switch it on and be noticed.
  effect->SetEnabled(false);
  plain.Bind(effect, Card(1, true, true));
  EXPECT_FALSE(effect->Enabled());
}

TEST_F(ComponentBindingTest, ABindingWhoseComponentWasDestroyedDoesNothing) {
  auto first = Add<CardTextWrapper, UI::UITextView>("First", std::make_shared<RatingTextBinding>());
  auto group = Add<CanvasGroupBindingWrapper<CardViewModel>, Engine::CanvasGroup>("Group", std::make_shared<OwnedGroupBinding>());
  auto last = Add<CardTextWrapper, UI::UITextView>("Last", std::make_shared<RatingTextBinding>());
  view->Bind(Card(10, true, false));
  // The first bind only shows a working state; its entries are removed so that the list holds just
  // the bind after the destruction.
  order.clear();

  // The wrapper still holds its reference, so its pointer is not null. The binding has to be
  // skipped because the component is destroyed, which a plain null check would miss.
  Engine::DestroyImmediate(group->component.get());
  view->Bind(Card(20, false, false));
  EXPECT_EQ(order, (std::vector<std::string>{"text", "text"})) << "the asset is not handed the destroyed component";
  EXPECT_EQ(last->component->text(), "20 OVR") << "the bindings after it proceed";

  // A component the designer left empty is treated the same way.
  group->component = nullptr;
  order.clear();
  view->Bind(Card(30, false, false));
  // Also calls the wrapper's two-model Bind directly, bypassing the view. It must skip the empty
  // component too, so the list still holds only the two text entries.
  group->Bind(Card(30, false, false), Card(40, false, false));
  EXPECT_EQ(order, (std::vector<std::string>{"text", "text"}));
}

}  // namespace
}  // namespace Orvex::Presentation

namespace Orvex::Presentation {
namespace {

// A cell is a copy of its template: the copy's view binds through its own binding components
// into its own texts, leaving the template's as they were; a text outside the copied tree stays
// the one written.
TEST_F(ComponentBindingTest, ACopiedViewBindsIntoTheCopysOwnComponents) {
  auto inside = Add<CardTextWrapper, UI::UITextView>("Rating", std::make_shared<RatingTextBinding>());
  auto outsideObject = Engine::GameObject::Create("Elsewhere");
  auto outsideText = outsideObject->AddComponent<UI::UITextView>();
  auto outside = Add<CardTextWrapper, UI::UITextView>("Shared", std::make_shared<RatingTextBinding>());
  // Replaces the text that Add created, leaving a binding component inside the card tree whose
  // target lies outside it.
  outside->component = outsideText;
  // A marker value: if the copy's binding still pointed at the template's text, this would be
  // overwritten with "75 OVR".
  inside->component->SetText("template");

  auto copy = Engine::Instantiate(*root);
  // The template root is inactive, so the copy is activated explicitly; the template itself stays
  // inactive.
  copy->SetActive(true);
  auto copiedView = copy->GetComponent<CardView>();
  ASSERT_TRUE(copiedView);
  // Asserted rather than expected, because the list is indexed below.
  ASSERT_EQ(copiedView->_bindings.size(), 2u);
  copiedView->Bind(Card(75, false, false));

  auto copiedInside = std::dynamic_pointer_cast<CardTextWrapper>(copiedView->_bindings[0]);
  ASSERT_TRUE(copiedInside);
  EXPECT_NE(copiedInside, inside) << "the copy's own binding component";
  EXPECT_EQ(copiedInside->GetGameObject()->Parent(), copy.get());
  EXPECT_EQ(copiedInside->component->text(), "75 OVR");
  // Text and binding component sit on the same copied object, so the reference between them was
  // redirected to the copy, not only the entry in the view's list.
  EXPECT_EQ(copiedInside->component->GetGameObject(), copiedInside->GetGameObject());
  EXPECT_EQ(inside->component->text(), "template") << "the template's text is not written";
  // Written through the second copied binding, whose target had no counterpart in the copy and
  // therefore still refers to the original text.
  EXPECT_EQ(outsideText->text(), "75 OVR") << "a part outside the copied tree is kept";
}

}  // namespace
}  // namespace Orvex::Presentation
