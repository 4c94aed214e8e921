// The design-time preview of a franchise style and the session scene's curtain.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/screens/logo/FranchiseEditorBootstrap.h"
#include "shell/session/SessionCurtainTransitionAnimation.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Shell::Testing {
namespace {

using namespace Profile;

// Builds a style whose parts all carry its id, so a wrong sprite or colour can be traced to its
// source. Style(12) has the sprites small12 and large12, and 0.12 in red for the primary, green
// for the secondary and blue for the contrast colour. Using a different channel for each colour
// means a mix-up reads as 0. Ids should stay within 0 to 100 to keep the channels between 0 and 1.
Content::FranchiseStyleDefinitionPtr Style(std::int32_t id) {
  auto style = std::make_shared<Content::FranchiseStyleDefinition>();
  style->styleId = id;
  style->sprite = Engine::Sprite::Create({.name = "small" + std::to_string(id)});
  style->largeSprite = Engine::Sprite::Create({.name = "large" + std::to_string(id)});
  const float f = static_cast<float>(id) / 100.0f;
  style->primaryColor = {f, 0, 0, 1};
  style->secondaryColor = {0, f, 0, 1};
  style->contrastColor = {0, 0, f, 1};
  return style;
}

class FranchisePreviewTest : public ::testing::Test {
 protected:
  // Each call replaces object, dropping the fixture's hold on the previous preview's object, so
  // only the newest preview should be used. The name matters: it is the text from which the style
  // id is read.
  std::shared_ptr<FranchiseEditorBootstrap> Preview(const std::string& name) {
    object = Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*object);
    auto preview = object->AddComponent<FranchiseEditorBootstrap>();
    preview->_franchiseStyleCollection = collection;
    preview->_smallLogoGraphic = Part<Orvex::UI::UIImageView>("Small");
    preview->_largeLogoGraphic = Part<Orvex::UI::UIImageView>("Large");
    preview->_backgroundGraphic = Part<Orvex::UI::UIImageView>("Background");
    preview->_primaryTextView = Part<Orvex::UI::UITextView>("Primary");
    preview->_secondaryTextView = Part<Orvex::UI::UITextView>("Secondary");
    preview->_contrastTextView = Part<Orvex::UI::UITextView>("Contrast");
    return preview;
  }
  template <class T>
  T* Part(const std::string& name) {
    auto part = Engine::GameObject::Create(name, object.get());
    Engine::RectTransform::GetOrAdd(*part);
    return part->AddComponent<T>().get();
  }
  // "<small> <large> <background r> <primary r> <secondary g> <contrast b>", colours in hundredths.
  static std::string Shown(const FranchiseEditorBootstrap& p) {
    // Adding 0.5 before the cast rounds instead of truncating: 0.12 scaled by 100 may come out
    // just under 12 as a float, and would otherwise print as 11. This works for non-negative
    // channels only.
    const auto hundredths = [](float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)); };
    const auto name = [](const std::shared_ptr<Engine::Sprite>& s) { return s ? s->name() : std::string("none"); };
    return name(p._smallLogoGraphic->sprite()) + " " + name(p._largeLogoGraphic->sprite()) + " " +
           hundredths(p._backgroundGraphic->color().r) + " " + hundredths(p._primaryTextView->color().r) + " " +
           hundredths(p._secondaryTextView->color().g) + " " + hundredths(p._contrastTextView->color().b);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Content::FranchiseStyleCollection> collection = [] {
    auto c = std::make_shared<Content::FranchiseStyleCollection>();
    // The ids 3 and 12 are the only ones that can be found; 99 lives outside the list as the
    // fallback, so seeing 99 means that the lookup failed.
    c->styles() = {Style(3), Style(12)};
    c->_fallbackDefinition = Style(99);
    return c;
  }();
  std::shared_ptr<Engine::GameObject> object;
};

TEST_F(FranchisePreviewTest, TheNumberAfterTheLastUnderscoreNamesTheStyleAMissingOneShowsTheFallback) {
  struct Case {
    std::string name;
    std::string shown;
  };
  // Two kinds of failure end at the fallback: a well-formed id that is not in the collection (40),
  // and a name without a usable id (nothing after the underscore, no underscore, or trailing
  // letters as in "12a"). "Franchise_Logo_12" has two underscores and shows that the last one
  // counts.
  for (const Case& c : {Case{"Franchise_Logo_12", "small12 large12 12 12 12 12"}, Case{"Logo_3", "small3 large3 3 3 3 3"},
                        Case{"Logo_40", "small99 large99 99 99 99 99"}, Case{"Logo_", "small99 large99 99 99 99 99"},
                        Case{"Logo", "small99 large99 99 99 99 99"}, Case{"Logo_12a", "small99 large99 99 99 99 99"}}) {
    auto preview = Preview(c.name);
    preview->OnValidate();
    EXPECT_EQ(Shown(*preview), c.shown) << c.name;
  }
}

TEST(FranchiseEditorBootstrapStyleId, ReadsOnlyAWholeNumberAfterTheLastUnderscore) {
  EXPECT_EQ(FranchiseEditorBootstrap::StyleIdOf("A_B_12"), 12);
  // The sign belongs to the number, so a negative id is parsed and returned; whether such a style
  // exists is left to the lookup.
  EXPECT_EQ(FranchiseEditorBootstrap::StyleIdOf("Logo_-4"), -4);
  EXPECT_EQ(FranchiseEditorBootstrap::StyleIdOf("Logo_"), std::nullopt);
  EXPECT_EQ(FranchiseEditorBootstrap::StyleIdOf("Logo12"), std::nullopt);
  // The digits are well formed but exceed the 32-bit maximum of 2147483647; the result must be
  // empty, not a wrapped or clamped id.
  EXPECT_EQ(FranchiseEditorBootstrap::StyleIdOf("Logo_99999999999"), std::nullopt) << "out of range";
}

// Counts the playbacks it is asked for.
class CountingSequence final : public Engine::Testing::SequenceControllerStub {
 public:
  int plays = 0;
  // The callback is ignored, so code waiting for the end of the playback would never be told.
  void Play(Engine::TweenCallback = {}) override { ++plays; }
};

TEST(SessionCurtainTransitionAnimationTest, AppearAndDisappearEachPlayTheirOwnSequence) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("Curtain");
  Engine::RectTransform::GetOrAdd(*object);
  auto curtain = object->AddComponent<SessionCurtainTransitionAnimation>();
  curtain->Appear();  // no sequences yet: nothing to play, nothing fails
  auto appear = std::make_shared<CountingSequence>();
  auto disappear = std::make_shared<CountingSequence>();
  // The sequences are assigned after the first Appear, so that call cannot add to either count.
  curtain->_appearSequence = appear;
  curtain->_disappearSequence = disappear;
  curtain->Appear();
  EXPECT_EQ(appear->plays, 1);
  EXPECT_EQ(disappear->plays, 0);
  // Called twice in a row to show that a repeated Disappear plays again: the count reaches 2 while
  // the appear sequence stays at 1.
  curtain->Disappear();
  curtain->Disappear();
  EXPECT_EQ(appear->plays, 1);
  EXPECT_EQ(disappear->plays, 2);
}

}  // namespace
}  // namespace VNT::Shell::Testing
