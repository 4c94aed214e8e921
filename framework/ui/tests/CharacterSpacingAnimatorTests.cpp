/*
 * Plays the character spacing animator on a text and checks how far each character's quad is moved
 * from its laid-out place. The fixture uses a linear ease over one second, so the elapsed time is
 * also the fraction of the full shift. Tests set the text and directions, call Play, step frames,
 * then read the mesh back through Pushed and compare it with Expect. They cover the placement
 * rules, both growth directions, a repeated Play and a text that changes while the animation runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/text/CharacterSpacingAnimator.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI {
namespace {

using A = CharacterSpacingAnimator;
using Shifts = std::vector<float>;

class CharacterSpacingTest : public Testing::UiComponentFixture {
 protected:
  CharacterSpacingTest() : canvas(MakeCanvas()), object(MakeUi("title", canvas.get())) {
    // The wide box and the disabled wrapping keep the short texts on one line, so a shift is never
    // mixed up with a line break.
    RT(*object).SetSizeDelta({800, 100});
    text = object->AddComponent<UITextView>();
    text->SetEnableWordWrapping(false);
    animator = object->AddComponent<CharacterSpacingAnimator>();
    animator->_textComponent = text.get();
    animator->SetDuration(1);
    animator->SetEase(Engine::Ease::Linear);
  }
  // How far each visible character's pushed quad stands from its laid-out place (x or y);
  // invisible characters read as NaN.
  Shifts Pushed(bool vertical = false) const {
    Shifts out;
    const auto& info = text->textInfo();
    for (const auto& c : info.characterInfo) {
      // A space has no quad to read. Pushing NaN instead of skipping it keeps the result aligned
      // with the character index, on which the expected shifts depend.
      if (!c.isVisible) {
        out.push_back(std::numeric_limits<float>::quiet_NaN());
        continue;
      }
      // Characters can sit in different meshes by material, so the mesh is looked up per
      // character. The vertex at vertexIndex is the quad's bottom-left corner, hence the
      // subtraction of bottomLeft below.
      const auto& p = info.meshInfo[static_cast<size_t>(c.materialReferenceIndex)].mesh.vertices[static_cast<size_t>(c.vertexIndex)].position;
      out.push_back(vertical ? p.y - c.bottomLeft.y : p.x - c.bottomLeft.x);
    }
    return out;
  }
  void Expect(const Shifts& actual, const Shifts& expected) {
    // Stops the helper before the loop can index past the shorter list. It returns from this
    // helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      // NaN is not equal to anything, itself included, so an invisible character needs its own
      // check.
      if (std::isnan(expected[i])) EXPECT_TRUE(std::isnan(actual[i])) << i;
      else EXPECT_NEAR(actual[i], expected[i], 1e-3) << "character " << i;
    }
  }
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<CharacterSpacingAnimator> animator;
};

// Spacing is a step per character index, not an even gap. Middle centres the steps: ABCD at 10
// gives (0 - 1.5) * 10 = -15 for A and 15 for D. Spaces count as well, so in "A B" the B has index
// 2 and moves 20.
TEST_F(CharacterSpacingTest, GrowPlacesEveryCharacterByItsIndex) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* text;
    A::HorizontalSpacingDirection horizontal;
    A::VerticalSpacingDirection vertical;
    // With it, the character at the fixed end stays put: Right gives 0 for the first, Left gives 0
    // for the last. Without it, Right moves the first character by a full step too, giving 10, 20
    // and so on.
    bool firstLeading;
    Engine::Vector3 spacing;
    bool readVertical;
    Shifts shifts;
  } cases[] = {
      {.text = "ABCD", .horizontal = A::HorizontalSpacingDirection::Middle, .vertical = A::VerticalSpacingDirection::None,
       .firstLeading = false, .spacing = {10, 0, 0}, .readVertical = false, .shifts = {-15, -5, 5, 15}},
      {.text = "ABC", .horizontal = A::HorizontalSpacingDirection::None, .vertical = A::VerticalSpacingDirection::Center,
       .firstLeading = false, .spacing = {0, 6, 0}, .readVertical = true, .shifts = {6, 0, -6}},
      {.text = "A B", .horizontal = A::HorizontalSpacingDirection::Right, .vertical = A::VerticalSpacingDirection::None,
       .firstLeading = true, .spacing = {10, 0, 0}, .readVertical = false, .shifts = {0, nan, 20}},
      {.text = "ABCDE", .horizontal = A::HorizontalSpacingDirection::Right, .vertical = A::VerticalSpacingDirection::None,
       .firstLeading = false, .spacing = {10, 0, 0}, .readVertical = false, .shifts = {10, 20, 30, 40, 50}},
      {.text = "ABCDE", .horizontal = A::HorizontalSpacingDirection::Left, .vertical = A::VerticalSpacingDirection::None,
       .firstLeading = true, .spacing = {10, 0, 0}, .readVertical = false, .shifts = {-40, -30, -20, -10, 0}},
      {.text = "ABC", .horizontal = A::HorizontalSpacingDirection::None, .vertical = A::VerticalSpacingDirection::Top,
       .firstLeading = true, .spacing = {0, 5, 0}, .readVertical = true, .shifts = {0, 5, 10}},
  };
  // One animator serves all rows, so every setting is written again before Play and nothing
  // carries over from the row before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    text->SetText(c.text);
    animator->SetGrowthDirection(A::GrowthDirection::Grow);
    animator->SetHorizontalSpacingDirection(c.horizontal);
    animator->SetVerticalSpacingDirection(c.vertical);
    animator->SetFirstLeading(c.firstLeading);
    animator->SetCharacterSpacing(c.spacing);
    animator->Play();
    // Half a second of one second, which under the linear ease is half of every shift.
    engine.RunFrames(2, 0.25);
    Shifts half = c.shifts;
    for (float& s : half) s /= 2;
    Expect(Pushed(c.readVertical), half);
    // Brings the total to 1.25 s, past the end, so the row finishes before the next one replaces
    // the text.
    engine.RunFrames(3, 0.25);
    Expect(Pushed(c.readVertical), c.shifts);
  }
}

TEST_F(CharacterSpacingTest, ShrinkStartsSpreadAndEndsOnTheLaidOutText) {
  text->SetText("ABCD");
  animator->SetGrowthDirection(A::GrowthDirection::Shrink);
  animator->SetHorizontalSpacingDirection(A::HorizontalSpacingDirection::Middle);
  animator->SetCharacterSpacing({10, 0, 0});
  animator->Play();
  Expect(Pushed(), {0, 0, 0, 0});  // Play puts the characters at the end state
  // A frame of zero length lets the tween write its starting value without any time passing, so
  // the full spread can be seen.
  engine.RunFrames(1, 0);
  Expect(Pushed(), {-15, -5, 5, 15});
  engine.RunFrames(2, 0.25);
  // Half a second in, half of the spread is left: -15 becomes -7.5.
  Expect(Pushed(), {-7.5f, -2.5f, 2.5f, 7.5f});
  engine.RunFrames(3, 0.25);
  Expect(Pushed(), {0, 0, 0, 0});
}

TEST_F(CharacterSpacingTest, ASecondPlayKillsTheFirst) {
  text->SetText("ABCD");
  animator->SetHorizontalSpacingDirection(A::HorizontalSpacingDirection::Middle);
  animator->SetCharacterSpacing({10, 0, 0});
  const Engine::Tween first = animator->Play();
  engine.RunFrames(1, 0.25);
  const Engine::Tween second = animator->Play();
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), 1);
  engine.RunFrames(2, 0.25);
  // Half a second into the second run gives half the spread. If the first run's quarter second
  // still counted, the text would be at 0.75 and these numbers would not match.
  Expect(Pushed(), {-7.5f, -2.5f, 2.5f, 7.5f});
  EXPECT_TRUE(second.IsActive());
}

TEST_F(CharacterSpacingTest, ATextRegeneratedMidAnimationIsLeftAloneBeyondTheCopy) {
  text->SetText("AB");
  animator->SetHorizontalSpacingDirection(A::HorizontalSpacingDirection::Right);
  animator->SetCharacterSpacing({10, 0, 0});
  animator->Play();
  // Play has copied the quads of two characters; the text now grows to eight under the running
  // animation.
  text->SetText("ABCDEFGH");
  // Rebuilds the mesh now, so the next frame meets eight quads with a copy of only two.
  text->ForceMeshUpdate();
  engine.RunFrames(3, 0.5);  // placement must not read past the two copied quads
  const Shifts pushed = Pushed();
  ASSERT_EQ(pushed.size(), 8u);
  // Exact zero is right here, because an untouched vertex is the laid-out corner itself.
  for (size_t i = 2; i < 8; ++i) EXPECT_EQ(pushed[i], 0) << "character " << i << " keeps its laid-out place";
}

}  // namespace
}  // namespace Orvex::UI
