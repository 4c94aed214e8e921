/*
 * Checks how a bootstrap component pushes the look of one state onto its targets: colours,
 * sprites, text styles, materials and effects. ApplyStyles walks the entry list, an entry picks
 * the state's definition or its default, and the definition writes to the listed components. The
 * tests fill the list by hand once the component exists, apply states and read the targets back.
 * Nested bootstraps are followed through entries that write to a log in the fixture, which exposes
 * the order of calls. Targets keep what the previous state gave them, so the order of calls inside
 * a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "framework/ui/styling/EffectStyleData.h"
#include "framework/ui/styling/MaterialStyleData.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using State = StyleBootstrap::State;
using Lines = std::vector<std::string>;

std::shared_ptr<ColorStyleDefinition> ColorDef(Engine::Color color) {
  auto d = std::make_shared<ColorStyleDefinition>();
  d->color = color;
  return d;
}
std::shared_ptr<TextColorStyleDefinition> TextColorDef(Engine::Color color) {
  auto d = std::make_shared<TextColorStyleDefinition>();
  d->color = color;
  return d;
}

// An entry that records the states it was asked to apply.
class RecordingStyleData : public StyleBootstrap::BaseStyleData {
 public:
  // The log is borrowed, not owned, so it has to outlive the last ApplyStyles call on this entry.
  RecordingStyleData(Lines* log, std::string label) : log_(log), label_(std::move(label)) {}
  // Label, colon and the state's number: "p1" under Selected gives "p1:2", under Highlighted
  // "p1:1".
  void ApplyStyles(State state) override { log_->push_back(label_ + ":" + std::to_string(static_cast<int>(state))); }

 private:
  Lines* log_;
  std::string label_;
};

// The components 0, 0.5 and 1 are exact as floats, so the tests can compare colours without a
// tolerance.
const Engine::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// The recording entries made here share one log, which makes the order across several bootstraps
// visible. A test that applies more than once clears the log in between.
class StylingTest : public Testing::UiComponentFixture {
 protected:
  // The bootstrap sits on an object with no parent, so a nesting under test comes from
  // _childStyleBootstraps alone and not from the object hierarchy.
  std::shared_ptr<StyleBootstrap> MakeBootstrap(const std::string& name, std::vector<std::string> labels) {
    auto b = MakeUi(name)->AddComponent<StyleBootstrap>();
    // The list is optional and has to hold a value before push_back can go through it. Resetting
    // it later is a case of its own, different from filling it with no labels.
    b->_styleData.emplace();
    for (auto& label : labels) b->_styleData->push_back(std::make_shared<RecordingStyleData>(&log, label));
    return b;
  }
  Lines log;
};

TEST_F(StylingTest, EachStateTakesItsDefinitionOrFallsBackToTheDefault) {
  auto object = MakeUi("view");
  auto image = MakeUi("background", object.get())->AddComponent<UITextView>();
  auto label = MakeUi("label", object.get())->AddComponent<UITextView>();
  auto entry = std::make_shared<StyleBootstrap::GraphicStyleData>();
  // Inactive gets no definition, so it has to use the white default.
  entry->defaultDefinition = ColorDef(kWhite);
  entry->highlightedDefinition = ColorDef(kRed);
  entry->selectedDefinition = ColorDef(kGreen);
  entry->graphics = {image.get(), label.get()};
  auto bootstrap = object->AddComponent<StyleBootstrap>();
  bootstrap->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{entry};

  struct Step {
    State state;
    Engine::Color expected;
  };
  EXPECT_EQ(image->color(), kWhite) << "nothing is applied when the bootstrap wakes";
  // The steps are ordered so that a fallback shows. Inactive comes right after Selected, so white
  // can only be the default written over green. The value 7 matches no definition and also ends at
  // white, and the last Selected proves that such a state does not stop later ones from working.
  for (const Step& step : {Step{State::Highlighted, kRed}, Step{State::Selected, kGreen},
                           Step{State::Inactive, kWhite}, Step{State::Default, kWhite},
                           Step{static_cast<State>(7), kWhite}, Step{State::Selected, kGreen}}) {
    SCOPED_TRACE(static_cast<int>(step.state));
    bootstrap->ApplyStyles(step.state);
    EXPECT_EQ(image->color(), step.expected);
    EXPECT_EQ(label->color(), step.expected);
  }

  // Without a default, a state that has no definition changes nothing.
  entry->defaultDefinition = nullptr;
  // Grey belongs to none of the definitions, so a write from the entry would be noticed.
  image->SetColor(kGrey);
  bootstrap->ApplyStyles(State::Default);
  EXPECT_EQ(image->color(), kGrey);
}

TEST_F(StylingTest, SpriteEntriesTintThenAssignTheSpriteThroughTheProperty) {
  auto image = MakeUi("background")->AddComponent<UIImageView>();
  auto green = Engine::Sprite::Create({.name = "green"});
  auto defaultDef = std::make_shared<SpriteStyleDefinition>();
  defaultDef->color = kWhite;
  defaultDef->sprite = green;
  // Only the colour is set. Unlike a missing definition, which falls back to the default as a
  // whole, a missing sprite inside a definition is taken as the value to assign.
  auto inactiveDef = std::make_shared<SpriteStyleDefinition>();
  inactiveDef->color = kGrey;  // and no sprite: null is assigned too
  auto entry = std::make_shared<StyleBootstrap::SpriteStyleData>();
  entry->defaultDefinition = defaultDef;
  entry->inactiveDefinition = inactiveDef;
  entry->imageViews = {image.get()};
  auto bootstrap = image->GetGameObject()->AddComponent<StyleBootstrap>();
  bootstrap->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{entry};
  Lines heard;
  // The handler reads the property while the event is raised, so the new sprite must already be
  // stored by then. A change to null is heard as "none".
  image->onSpriteChanged.Add([&] { heard.push_back(image->sprite() ? image->sprite()->name() : "none"); });

  bootstrap->ApplyStyles(State::Selected);  // no selected definition: the default
  EXPECT_EQ(image->color(), kWhite);
  bootstrap->ApplyStyles(State::Inactive);
  EXPECT_EQ(image->color(), kGrey);
  // Two applications give exactly two events: none to green, then green to none.
  EXPECT_EQ(heard, (Lines{"green", "none"}));
}

// Style and colour are looked up separately, so a state that defines one half takes the other half
// from the default pair.
TEST_F(StylingTest, TextPairsFallBackMemberByMember) {
  auto text = MakeUi("title")->AddComponent<UITextView>();
  auto defaultStyle = std::make_shared<TextStyleDefinition>();
  defaultStyle->fontSize = 40;
  auto selectedStyle = std::make_shared<TextStyleDefinition>();
  selectedStyle->fontSize = 50;
  selectedStyle->fontStyle = Engine::FontStyles::Bold;
  auto entry = std::make_shared<StyleBootstrap::TextStyleData>();
  entry->defaultDefinition = defaultStyle;
  entry->defaultColorDefinition = TextColorDef(kWhite);
  entry->selectedColorDefinition = TextColorDef(kRed);  // the selected pair has only a colour
  entry->highlightedDefinition = selectedStyle;         // the highlighted pair has only a style
  entry->textViews = {text.get()};
  auto bootstrap = text->GetGameObject()->AddComponent<StyleBootstrap>();
  bootstrap->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{entry};

  bootstrap->ApplyStyles(State::Selected);
  // Size 40 comes from the default style, because the selected pair has no style of its own, while
  // red comes from the selected colour.
  EXPECT_EQ(text->fontSize(), 40);
  EXPECT_EQ(text->color(), kRed);
  bootstrap->ApplyStyles(State::Highlighted);
  EXPECT_EQ(text->fontSize(), 50);
  EXPECT_EQ(text->fontStyle(), Engine::FontStyles::Bold);
  // White has to be written again here: the label was still red from the Selected step, so leaving
  // the missing half untouched would fail.
  EXPECT_EQ(text->color(), kWhite);
}

TEST_F(StylingTest, NestedBootstrapsFollowTheirParentDepthFirstInListOrder) {
  auto parent = MakeBootstrap("parent", {"p1", "p2"});
  auto first = MakeBootstrap("first", {"a"});
  auto grandchild = MakeBootstrap("grandchild", {"g"});
  auto gone = MakeBootstrap("gone", {"x"});
  auto second = MakeBootstrap("second", {"b"});
  // The flag of the first child is set from the start, so the grandchild is held back only by the
  // parent's flag.
  first->_hasChildStyleBootstraps = true;
  first->_childStyleBootstraps = {grandchild.get()};
  parent->_childStyleBootstraps = {first.get(), gone.get(), second.get()};

  parent->ApplyStyles(State::Selected);
  EXPECT_EQ(log, (Lines{"p1:2", "p2:2"})) << "children only when the flag is set";

  log.clear();
  parent->_hasChildStyleBootstraps = true;
  // Destroyed after the parent's list was filled, so the list still has an entry for it. The
  // traversal has to step over it and go on to the second child, which is why "x" is missing below
  // and "b" is not.
  Engine::DestroyImmediate(gone->GetGameObject());
  parent->ApplyStyles(State::Highlighted);
  // The parent's own entries come first, then the first child with its whole subtree, then the
  // second child. A breadth-first walk would put "b:1" before "g:1".
  EXPECT_EQ(log, (Lines{"p1:1", "p2:1", "a:1", "g:1", "b:1"}));

  log.clear();
  // The child flag is still set, so the empty log is due to the missing list alone.
  parent->_styleData.reset();
  parent->ApplyStyles(State::Default);
  EXPECT_TRUE(log.empty()) << "no entry list: the children are not visited either";
}

// Selected turns on auto sizing and the gradient, and Default has to undo both, because the flags
// would otherwise stay on the label after the switch.
TEST_F(StylingTest, SwitchingStatesAtRunTimeRestylesEveryKindOfTarget) {
  auto button = MakeUi("button");
  auto title = MakeUi("title", button.get())->AddComponent<UITextView>();
  auto style = std::make_shared<StyleBootstrap::TextStyleData>();
  auto autoSized = std::make_shared<TextStyleDefinition>();
  autoSized->isAutoSizing = true;
  autoSized->minFontSize = 20;
  autoSized->maxFontSize = 60;
  auto fixed = std::make_shared<TextStyleDefinition>();
  fixed->fontSize = 30;
  auto gradient = std::make_shared<TextColorStyleDefinition>();
  gradient->isGradient = true;
  gradient->gradient = std::make_shared<Engine::VertexGradient>();
  // The default pair is a plain one, size 30 in grey, so returning to it must clear what the
  // selected pair switched on.
  style->defaultDefinition = fixed;
  style->defaultColorDefinition = TextColorDef(kGrey);
  style->selectedDefinition = autoSized;
  style->selectedColorDefinition = gradient;
  style->textViews = {title.get()};
  auto material = std::make_shared<Engine::Material>();
  auto materialStyle = std::make_shared<MaterialStyleDefinition>();
  materialStyle->material = material;
  auto bootstrap = button->AddComponent<StyleBootstrap>();
  bootstrap->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{style};

  bootstrap->ApplyStyles(State::Selected);
  EXPECT_TRUE(title->enableAutoSizing());
  EXPECT_EQ(title->fontSizeMin(), 20);
  EXPECT_EQ(title->fontSizeMax(), 60);
  EXPECT_TRUE(title->enableVertexGradient());
  EXPECT_TRUE(title->overrideColorTags());
  EXPECT_EQ(title->colorGradientPreset(), gradient->gradient);
  EXPECT_EQ(title->color(), kWhite) << "the gradient shows over white";

  bootstrap->ApplyStyles(State::Default);
  EXPECT_FALSE(title->enableAutoSizing());
  EXPECT_EQ(title->fontSize(), 30);
  EXPECT_FALSE(title->enableVertexGradient());
  EXPECT_FALSE(title->overrideColorTags());
  EXPECT_EQ(title->color(), kGrey);

  // A fixed size that already matches leaves auto sizing as it is; a matching colour leaves the
  // gradient flags as they are.
  title->SetEnableAutoSizing(true);
  title->SetEnableVertexGradient(true);
  // The size is still 30 and the colour still grey, so both comparisons find nothing to write and
  // the flags raised by hand survive.
  bootstrap->ApplyStyles(State::Default);
  EXPECT_TRUE(title->enableAutoSizing());
  EXPECT_TRUE(title->enableVertexGradient());

  auto materials = std::make_shared<MaterialStyleData>();
  materials->defaultDefinition = std::make_shared<MaterialStyleDefinition>();  // no material: the default one
  materials->selectedDefinition = materialStyle;
  materials->graphics = {title.get()};
  // Appended to the live list, so the next call runs the text entry and the material entry on the
  // same label.
  bootstrap->_styleData->push_back(materials);
  bootstrap->ApplyStyles(State::Selected);
  EXPECT_EQ(title->material(), material);
  // Inactive has no definition, so the default one applies, and its empty material brings back the
  // label's own default instead of assigning null.
  bootstrap->ApplyStyles(State::Inactive);
  EXPECT_EQ(title->material(), title->defaultMaterial());
}

TEST_F(StylingTest, EffectEntriesSwitchTheEffectAndItsTweener) {
  auto glowing = MakeUi("glowing");
  auto effect = glowing->AddComponent<Engine::UIEffect>();
  auto tweener = glowing->AddComponent<Engine::UIEffectTweener>();
  auto plain = MakeUi("plain")->AddComponent<Engine::UIEffect>();  // no tweener beside it
  auto glow = std::make_shared<Engine::UIEffectPreset>("Glow");
  glow->values["intensity"] = 0.8f;
  // The tweener flag keeps its initial value, which has to be on: the Selected step expects a
  // running tweener, and an error where there is none.
  auto on = std::make_shared<EffectStyleDefinition>();
  on->effectPreset = glow;
  auto off = std::make_shared<EffectStyleDefinition>();  // no preset; the tweener flag still counts
  off->effectTweenerEnabled = false;
  auto entry = std::make_shared<EffectStyleData>();
  entry->defaultDefinition = off;
  entry->selectedDefinition = on;
  // One entry drives both effects, so the missing tweener of the second must not keep the first
  // from being styled.
  entry->effects = {effect.get(), plain.get()};
  auto bootstrap = glowing->AddComponent<StyleBootstrap>();
  bootstrap->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{entry};

  // Has to exist before the first application, since the error is raised during it.
  Engine::ConsoleCapture capture;
  bootstrap->ApplyStyles(State::Selected);
  EXPECT_TRUE(effect->Enabled());
  EXPECT_EQ(effect->loadedPreset(), glow);
  EXPECT_EQ(effect->values.at("intensity"), 0.8f);
  EXPECT_TRUE(tweener->Enabled());
  const auto errors = capture.Texts(Engine::LogType::Error);
  // An assertion that stops the test, because the next line reads element 0.
  ASSERT_EQ(errors.size(), 1u) << "the effect without a tweener that should run is reported";
  EXPECT_NE(errors[0].find("The effect's tweener is missing from the effect plain."), std::string::npos);

  bootstrap->ApplyStyles(State::Default);
  EXPECT_FALSE(effect->Enabled());
  EXPECT_FALSE(plain->Enabled());
  EXPECT_FALSE(tweener->Enabled()) << "an effect without a preset still sets its tweener's flag";
  // The capture still holds the error of the first call, so a count of 1 means that the second
  // call added none.
  EXPECT_EQ(capture.Texts(Engine::LogType::Error).size(), 1u) << "a tweener that should be off may be missing";
}

TEST_F(StylingTest, DefinitionsSkipMissingListsAndDestroyedTargets) {
  auto live = MakeUi("live")->AddComponent<UITextView>();
  auto gone = MakeUi("gone")->AddComponent<UITextView>();
  std::vector<Engine::ComponentRef<Engine::Graphic>> graphics{gone.get(), live.get()};
  // The reference was taken while the target was alive and now points to a destroyed component. It
  // stands first in the list, so the live target behind it is reached only if the loop continues.
  Engine::DestroyImmediate(gone->GetGameObject());
  auto red = ColorDef(kRed);
  red->ApplyStyle(&graphics);
  // The casts choose the overload: a bare nullptr would fit both the list and the single-target
  // version.
  red->ApplyStyle(static_cast<const std::vector<Engine::ComponentRef<Engine::Graphic>>*>(nullptr));
  red->ApplyStyle(static_cast<Engine::Graphic*>(nullptr));
  EXPECT_EQ(live->color(), kRed);
  // The shared pointer still keeps the object in memory after the engine destroyed it, so its
  // colour can be read.
  EXPECT_NE(gone->color(), kRed);
}

}  // namespace
}  // namespace Orvex::UI
