/*
 * Exercises a view of page dots: adding and removing them, marking one active, replacing the
 * sprite, and turning the row into a column. The fixture puts the view on one object and the dots
 * in a child container, so the container's child count is the number of dots. The view's own list
 * and the engine objects behind it have to stay in step, which is why tests look at both. The axis
 * tests turn to the container's layout component, which is exchanged for one of another type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/collection-view/controls/UIPageIndicatorView.h"
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"

namespace Orvex::CollectionView {
namespace {

// The fixture sets no colours on the view, so these two are the ones it is expected to start with.
const Engine::Color kActive{0, 1, 1, 1};
const Engine::Color kInactive{0, 0, 1, 1};

class IndicatorTest : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so `editorSprite` already exists when it is assigned here.
  IndicatorTest() {
    root = Engine::GameObject::Create("Dots");
    Engine::RectTransform::GetOrAdd(*root);
    container = Engine::GameObject::Create("Container", root.get());
    Engine::RectTransform::GetOrAdd(*container);
    dots = root->AddComponent<UIPageIndicatorView>();
    dots->Container = container;
    dots->_sprite = editorSprite;
  }
  // Does no bounds check: the index must name a dot that was already added.
  Engine::Color ColorOf(int index) const { return dots->Indicators()[static_cast<std::size_t>(index)]->ImageView->color(); }

  // Declared first, so it is constructed before the sprite and the objects below and destroyed
  // after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::Sprite> editorSprite = Engine::Sprite::Create({.name = "dot"});
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Engine::GameObject> container;
  std::shared_ptr<UIPageIndicatorView> dots;
};

TEST_F(IndicatorTest, TheActiveDotFollowsSetActiveIndicatorInColourAndFlag) {
  for (int i = 0; i < 3; ++i) dots->Add();
  ASSERT_EQ(container->ChildCount(), 3u);
  EXPECT_EQ(container->GetChild(0)->Name(), "UIPageIndicator");
  EXPECT_TRUE(dots->Indicators()[0]->ImageView->preserveAspect());
  EXPECT_EQ(ColorOf(2), kInactive);  // new dots start inactive-coloured

  // Old and new index are the same on a first activation. Dot 0 must end up active, so switching
  // off the old dot can't come after switching on the new one.
  dots->SetActiveIndicator(0, 0);
  EXPECT_TRUE(dots->Indicators()[0]->IsActive);
  EXPECT_EQ(ColorOf(0), kActive);
  EXPECT_EQ(ColorOf(1), kInactive);

  dots->SetActiveIndicator(0, 2);
  EXPECT_EQ(ColorOf(0), kInactive);
  EXPECT_EQ(ColorOf(2), kActive);
  EXPECT_FALSE(dots->Indicators()[0]->IsActive);
  EXPECT_TRUE(dots->Indicators()[2]->IsActive);
  EXPECT_EQ(dots->PreviousIndex(), 0);
  EXPECT_EQ(dots->CurrentIndex(), 2);
}

TEST_F(IndicatorTest, IndicesOutsideTheListAreOutOfRangeErrors) {
  for (int i = 0; i < 3; ++i) dots->Add();
  // With three dots the valid indices are 0 to 2. A pair holds one bad value, on either side and
  // in either direction, so both arguments are shown to be checked.
  const std::pair<int, int> cases[] = {{0, 3}, {-1, 0}, {3, 1}, {0, -2}};
  for (const auto& [from, to] : cases)
    EXPECT_THROW(dots->SetActiveIndicator(from, to), Engine::ArgumentOutOfRangeException) << from << " " << to;
  dots->Container.reset();
  EXPECT_THROW(dots->Add(), Engine::InvalidOperationException);  // no container: no dot is made
  // The failed Add left the list as it was.
  EXPECT_EQ(dots->Indicators().size(), 3u);
}

TEST_F(IndicatorTest, RemoveDestroysTheLastDotAtOnceEvenWhenActive) {
  for (int i = 0; i < 3; ++i) dots->Add();
  dots->SetActiveIndicator(0, 2);
  // This handle keeps the component reachable after the view drops it, so that its destroyed state
  // can be read.
  std::shared_ptr<UIPageIndicator> last = dots->Indicators()[2];
  dots->Remove();
  EXPECT_TRUE(last->IsDestroyed());  // its object went within the call
  EXPECT_EQ(dots->Indicators().size(), 2u);
  EXPECT_EQ(container->ChildCount(), 2u);
  // Remove doesn't touch CurrentIndex: it still says 2, although the remaining dots are 0 and 1.
  EXPECT_EQ(dots->CurrentIndex(), 2);
  dots->Remove();
  dots->Remove();
  dots->Remove();  // an empty view stays empty
  EXPECT_TRUE(dots->Indicators().empty());
}

TEST_F(IndicatorTest, SetSpriteReachesTheExistingDotsAndLaterOnesGetTheEditorSprite) {
  dots->Add();
  int changes = 0;
  // Subscribed after Add, so the sprite a dot gets on creation isn't counted.
  dots->Indicators()[0]->ImageView->onSpriteChanged.Add([&] { ++changes; });
  auto replacement = Engine::Sprite::Create({.name = "ring"});
  // Changes the images of the dots present now and leaves `_sprite` alone. Add takes its sprite
  // from `_sprite`, which is why the second dot differs from the first.
  dots->SetSprite(replacement);
  EXPECT_EQ(changes, 1);
  dots->Add();
  EXPECT_EQ(dots->Indicators()[0]->ImageView->sprite(), replacement);
  EXPECT_EQ(dots->Indicators()[1]->ImageView->sprite(), editorSprite);
}

TEST_F(IndicatorTest, SetAxisSwapsTheLayoutAndCarriesItsNineSettings) {
  // This reference is good until the switch to Vertical removes the component; from there on the
  // checks read `column` and `back`.
  auto& row = *container->AddComponent<UI::UIHorizontalLayoutGroup>();
  row.SetSpacing(12);
  // Four different values, so that sides exchanged while copying would show.
  row.SetPadding({.left = 1, .right = 2, .top = 3, .bottom = 4});
  row.SetChildAlignment(Engine::TextAnchor::LowerRight);
  row.SetChildControlWidth(true);
  row.SetChildControlHeight(true);
  row.SetChildScaleWidth(true);
  row.SetChildScaleHeight(true);
  row.SetChildForceExpandWidth(false);
  row.SetChildForceExpandHeight(false);
  dots->ContainerLayout = &row;

  dots->SetAxis(UIIndicatorAxis::Horizontal);  // the current axis: nothing changes
  // The same address means the component was kept, not replaced by an equal one.
  EXPECT_EQ(container->GetComponent<UI::UIHorizontalLayoutGroup>().get(), &row);

  dots->SetAxis(UIIndicatorAxis::Vertical);
  EXPECT_EQ(dots->Axis, UIIndicatorAxis::Vertical);
  EXPECT_FALSE(container->GetComponent<UI::UIHorizontalLayoutGroup>());
  auto column = container->GetComponent<Engine::VerticalLayoutGroup>();
  ASSERT_TRUE(column);
  // The view's reference has to move to the new component, or it would still name the removed row.
  EXPECT_EQ(dots->ContainerLayout.get(), column.get());
  EXPECT_EQ(column->spacing(), 12);
  EXPECT_EQ(column->padding().left, 1);
  EXPECT_EQ(column->padding().right, 2);
  EXPECT_EQ(column->padding().top, 3);
  EXPECT_EQ(column->padding().bottom, 4);
  EXPECT_EQ(column->childAlignment(), Engine::TextAnchor::LowerRight);
  EXPECT_TRUE(column->childControlWidth() && column->childControlHeight());
  EXPECT_TRUE(column->childScaleWidth() && column->childScaleHeight());
  EXPECT_FALSE(column->childForceExpandWidth() || column->childForceExpandHeight());

  // The settings are now copied from the column, so 12 and LowerRight have to survive two
  // exchanges.
  dots->SetAxis(UIIndicatorAxis::Horizontal);  // and back, as the framework's row
  auto back = container->GetComponent<UI::UIHorizontalLayoutGroup>();
  ASSERT_TRUE(back);
  EXPECT_FALSE(container->GetComponent<Engine::VerticalLayoutGroup>());
  EXPECT_EQ(back->spacing(), 12);
  EXPECT_EQ(back->childAlignment(), Engine::TextAnchor::LowerRight);
}

TEST_F(IndicatorTest, SetAxisOnAContainerWithoutTheOldLayoutAddsTheNewOne) {
  dots->SetAxis(UIIndicatorAxis::Vertical);
  auto column = container->GetComponent<Engine::VerticalLayoutGroup>();
  ASSERT_TRUE(column);
  EXPECT_EQ(dots->ContainerLayout.get(), column.get());
  // A fresh instance supplies the default spacing to compare with.
  EXPECT_EQ(column->spacing(), Engine::VerticalLayoutGroup().spacing());  // nothing to carry over
}

}  // namespace
}  // namespace Orvex::CollectionView
