#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/Tweening.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/tests/InputTestSupport.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/UIButton.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

// A screen as the template makers make one: a column of buttons in a container, a field, and a
// text over the whole screen drawn after them, embedded in the 1000 × 2000 canvas as the
// navigation does.
class MakeTouchableTest : public InputFixture {
 protected:
  MakeTouchableTest() {
    screen = VNT::UI::Templates::MakeScreenObject("Screen");
    screen->SetParent(canvas.get());
    auto choices = VNT::UI::Templates::Part("Choices", screen.get());
    for (const char* name : {"First", "Second", "Third"}) {
      auto object = VNT::UI::Templates::Part(name, choices.get());
      object->AddComponent<Orvex::UI::UIButton>();
      VNT::UI::Templates::Part("Label", object.get())->AddComponent<TextGraphic>()->SetText(name);
      buttons.push_back(object.get());
    }
    VNT::UI::Templates::Part("Version", screen.get())->AddComponent<TextGraphic>()->SetText("1.0.0");
    VNT::UI::Templates::MakeTouchable(*screen);
    screen->SetActive(true);
    engine.RunFrames(1);
  }
  // The front-most object a pointer at `point` hits, or null.
  GameObject* HitAt(Vector2 point) {
    PointerEventData data(eventSystem.get());
    data.position = point;
    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
  static Vector2 Centre(GameObject& object) {
    const auto corners = RectTransform::Of(&object)->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  std::shared_ptr<GameObject> screen;
  std::vector<GameObject*> buttons;
};

}  // namespace

TEST_F(MakeTouchableTest, TheScreenFillsTheCanvasAndEachButtonTakesTouchesAtItsCentreTopDown) {
  const auto corners = RectTransform::Of(screen.get())->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[0].x, 0);
  EXPECT_FLOAT_EQ(corners[0].y, 0);
  EXPECT_FLOAT_EQ(corners[2].x, 1000);
  EXPECT_FLOAT_EQ(corners[2].y, 2000);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(buttons[i]->Name());
    // The full-screen text drawn last covers none of them.
    GameObject* hit = HitAt(Centre(*buttons[i]));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(buttons[i])) << hit->Name();
    if (i > 0) {
      EXPECT_GT(Centre(*buttons[i - 1]).y, Centre(*buttons[i]).y);
    }
  }
}

TEST_F(MakeTouchableTest, ATouchBesideTheButtonsHitsNothing) {
  // The left margin of the column: only the texts and containers are there.
  EXPECT_EQ(HitAt({20, Centre(*buttons[1]).y}), nullptr);
}

// A screen with buttons above a list: after MakeTouchable the container of the buttons is put in
// the top band; its buttons' bands shrink into it, each still taking the touches at its centre.
TEST_F(MakeTouchableTest, ABandedContainerKeepsItsButtonsTouchableInsideItsBand) {
  VNT::UI::Templates::Band(*RectTransform::Of(buttons[0]->Parent()), 0.75f, 1);
  for (auto* button : buttons) {
    SCOPED_TRACE(button->Name());
    const Vector2 centre = Centre(*button);
    EXPECT_GT(centre.y, 1500) << "inside the top quarter";
    GameObject* hit = HitAt(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(button)) << hit->Name();
  }
}

TEST(ScreenLinks, ALinkAddedAgainUnderItsKeyReplacesTheEarlierOne) {
  VNT::UI::Templates::ClearMainLinks();
  const TypeId type = TypeOf<Orvex::UI::UIButton>();
  VNT::UI::Templates::AddMainLink(VNT::UI::Templates::MakeLink("A", "vnt://a", type));
  VNT::UI::Templates::AddMainLink(VNT::UI::Templates::MakeLink("B", "vnt://b", type));
  auto again = VNT::UI::Templates::MakeLink("A", "vnt://a2", type);
  VNT::UI::Templates::AddMainLink(again);
  const auto& links = VNT::UI::Templates::AddedMainLinks();
  ASSERT_EQ(links.size(), 2u) << "a restart registers the same links again";
  EXPECT_EQ(links[0], again);
  EXPECT_EQ(links[1]->viewControllerTemplate, "B");
  VNT::UI::Templates::ClearMainLinks();
}

namespace {

// A screen laid out by its own code: a cell of three buttons with no graphic of their own, and a
// continue button inside a tool bar, under a full-screen text.
class LaidOutScreenTest : public InputFixture {
 protected:
  LaidOutScreenTest() {
    screen = VNT::UI::Templates::MakeScreenObject("Screen");
    screen->SetParent(canvas.get());
    auto cell = VNT::UI::Templates::Part("Cell", screen.get());
    VNT::UI::Templates::Band(*RectTransform::Of(cell.get()), 0.5f, 1);
    for (const char* name : {"Price0", "Price1", "Store"}) {
      auto object = VNT::UI::Templates::Part(name, cell.get());
      object->AddComponent<Orvex::UI::UIButton>();
      prices.push_back(object.get());
    }
    VNT::UI::Templates::StackTouchable({prices[0], prices[1], prices[2]});
    auto bar = VNT::UI::Templates::Part("ToolBar", screen.get());
    auto button = VNT::UI::Templates::Part("Continue", bar.get());
    button->AddComponent<Orvex::UI::UIButton>();
    next = button.get();
    VNT::UI::Templates::TouchableAtBottom(*screen, *next);
    auto cover = VNT::UI::Templates::Part("Title", screen.get());
    VNT::UI::Templates::Stretch(*RectTransform::Of(cover.get()));
    auto text = cover->AddComponent<TextGraphic>();
    text->SetText("Title");
    text->SetRaycastTarget(false);
    screen->SetActive(true);
    engine.RunFrames(1);
  }
  GameObject* HitAt(Vector2 point) {
    PointerEventData data(eventSystem.get());
    data.position = point;
    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
  static Vector2 Centre(GameObject& object) {
    const auto corners = RectTransform::Of(&object)->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  std::shared_ptr<GameObject> screen;
  std::vector<GameObject*> prices;
  GameObject* next = nullptr;
};

}  // namespace

TEST_F(LaidOutScreenTest, ACellsButtonsTakeTouchesTopDownInItsBandAndTheContinueButtonAlongTheBottom) {
  for (std::size_t i = 0; i < prices.size(); ++i) {
    SCOPED_TRACE(prices[i]->Name());
    const Vector2 centre = Centre(*prices[i]);
    EXPECT_EQ(HitAt(centre), prices[i]);
    EXPECT_GT(centre.y, 1000) << "inside the cell's upper half of the screen";
    if (i > 0) {
      EXPECT_GT(Centre(*prices[i - 1]).y, centre.y);
    }
  }
  // The tool bar fills the screen; its button is a band near the bottom edge, taking the touch.
  const Vector2 centre = Centre(*next);
  EXPECT_LT(centre.y, 0.1f * 2000);
  EXPECT_GT(centre.y, 0);
  EXPECT_EQ(HitAt(centre), next);
  EXPECT_EQ(HitAt({500, 700}), nullptr) << "between the cell and the bar nothing takes the touch";
}

// A grid's appear fades its tiles together; a tile gone before it plays leaves the others fading
// (its group is held weakly) and the disappear takes the rest back to 0.
TEST_F(MakeTouchableTest, AFadeSequenceFadesEveryGroupTogetherAndPassesOverOneGone) {
  std::vector<std::shared_ptr<GameObject>> tiles;
  std::vector<CanvasGroup*> groups;
  for (const char* name : {"One", "Two", "Three"}) {
    tiles.push_back(VNT::UI::Templates::Part(name, screen.get()));
    groups.push_back(tiles.back()->AddComponent<CanvasGroup>().get());
    groups.back()->SetAlpha(0);
  }
  auto appear = VNT::UI::Templates::FadeSequence(screen.get(), "Appear", groups, 1, 0.2f);
  auto disappear = VNT::UI::Templates::FadeSequence(screen.get(), "Disappear", groups, 0, 0.2f);
  Destroy(tiles[1].get());
  tiles[1].reset();
  engine.RunFrames(1);
  appear->GenerateSequence().Play();
  engine.RunFrames(6);
  EXPECT_GT(groups[0]->alpha(), 0);
  EXPECT_LT(groups[0]->alpha(), 1);
  EXPECT_FLOAT_EQ(groups[0]->alpha(), groups[2]->alpha());
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(groups[0]->alpha(), 1);
  EXPECT_FLOAT_EQ(groups[2]->alpha(), 1);
  disappear->GenerateSequence().Play();
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(groups[0]->alpha(), 0);
  EXPECT_FLOAT_EQ(groups[2]->alpha(), 0);
}

namespace {

// A pager made in code: its viewport the canvas's upper half, its pages added to the content the
// way a tab screen adds them (no size of their own).
class SizePagesTest : public InputFixture {
 protected:
  SizePagesTest() {
    auto pager = VNT::UI::Templates::Part("Pages", canvas.get());
    auto* rect = RectTransform::Of(pager.get());
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    scroll = pager->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->content = RectTransform::Of(VNT::UI::Templates::Part("Content", pager.get()).get());
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->isPaginated = true;
    VNT::UI::Templates::SizePages(*scroll, [this] { ++resized; });
  }
  GameObject* AddPage(const char* name) { return VNT::UI::Templates::Part(name, scroll->content->GetGameObject()).get(); }

  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  int resized = 0;
};

}  // namespace

TEST_F(SizePagesTest, EachPageIsOneViewportAndTheContentAsLongAsThePagesOnceEachTimeTheyChange) {
  for (const char* name : {"Home", "Team", "Friends"}) AddPage(name);
  engine.RunFrames(2);
  EXPECT_EQ(resized, 1) << "one change, one call";
  EXPECT_FLOAT_EQ(scroll->content->pivot().x, 0) << "the pages' positions are read from the content's left edge";
  EXPECT_FLOAT_EQ(scroll->content->sizeDelta().x, 3000);
  for (const auto& page : scroll->content->GetGameObject()->Children()) {
    SCOPED_TRACE(page->Name());
    EXPECT_FLOAT_EQ(RectTransform::Of(page.get())->rect().width, 1000);
    EXPECT_FLOAT_EQ(RectTransform::Of(page.get())->rect().height, 1000);
  }
  AddPage("Store");
  engine.RunFrames(2);
  EXPECT_EQ(resized, 2);
  EXPECT_FLOAT_EQ(scroll->content->sizeDelta().x, 4000);
  engine.RunFrames(3);
  EXPECT_EQ(resized, 2) << "nothing changed";
}

namespace {

// A badge presenter that loads nothing: the cases drive the badge's amount themselves.
class QuietBadgePresenter : public Orvex::UI::ITaskNotificationIndicatorPresenter {
 public:
  void Bind(std::shared_ptr<Orvex::UI::ITaskNotificationIndicatorView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(Orvex::UI::TaskNotificationIdentifiers) override { co_return; }
};

// A badge as the tab buttons and the inbox item carry one: faded by its canvas group, with the
// attention pulse; kept in an inactive template that is copied, as the tab bar copies its button.
class AttentionPulseTest : public InputFixture {
 protected:
  AttentionPulseTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::UI::ITaskNotificationIndicatorPresenter>(
        std::make_shared<QuietBadgePresenter>());
    templates = VNT::UI::Templates::Part("Templates", canvas.get());
    templates->SetActive(false);
    auto object = VNT::UI::Templates::Part("Badge", templates.get());
    auto badge = object->AddComponent<Orvex::UI::TaskNotificationIndicatorView>();
    badge->_canvasGroup = object->AddComponent<CanvasGroup>().get();
    badge->_animation = VNT::UI::Templates::AttentionPulse(object.get());
  }
  ~AttentionPulseTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  Orvex::UI::TaskNotificationIndicatorView& Copy() {
    auto copy = Instantiate(*templates->GetChild(0), canvas.get());
    copies.push_back(copy);
    engine.RunFrames(1);
    return *copy->GetComponent<Orvex::UI::TaskNotificationIndicatorView>();
  }
  static float Scale(Orvex::UI::TaskNotificationIndicatorView& badge) {
    return RectTransform::Of(badge.GetGameObject())->localScale().x;
  }
  static float Alpha(Orvex::UI::TaskNotificationIndicatorView& badge) { return badge._canvasGroup->alpha(); }

  std::shared_ptr<GameObject> templates;
  std::vector<std::shared_ptr<GameObject>> copies;
};

}  // namespace

TEST_F(AttentionPulseTest, APulsePlaysOnceEachTimeTheBadgeShowsOnItsOwnCopyAndEndsAtItsSize) {
  auto& badge = Copy();
  auto& other = Copy();
  ASSERT_NE(badge._animation, other._animation) << "each copy holds its own pulse";
  ASSERT_FLOAT_EQ(Alpha(badge), 0);

  badge.SetAmount(2);
  EXPECT_FALSE(badge._animation->IsPlaying()) << "a shown amount applies at the end of the frame";
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Alpha(badge), 1);
  EXPECT_TRUE(badge._animation->IsPlaying());
  engine.RunFrames(5);
  EXPECT_GT(Scale(badge), 1.0f) << "the copy itself grows";
  EXPECT_FLOAT_EQ(Scale(other), 1.0f) << "the other copy does not";
  EXPECT_FALSE(other._animation->IsPlaying());
  engine.RunFrames(60);
  EXPECT_FALSE(badge._animation->IsPlaying()) << "the pulse ends, so the client goes idle";
  EXPECT_EQ(Tweening::TotalPlayingTweens(), 0);
  EXPECT_FLOAT_EQ(Scale(badge), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(badge), 1) << "the badge stays shown after its pulse";

  // Hidden mid-pulse: the pulse stops; shown again, it pulses from its size again.
  badge.SetAmount(1);
  engine.RunFrames(4);
  badge.SetAmount(0);
  engine.RunFrames(1);
  EXPECT_FALSE(badge._animation->IsPlaying());
  EXPECT_FLOAT_EQ(Alpha(badge), 0);
  badge.SetAmount(3);
  engine.RunFrames(1);
  EXPECT_TRUE(badge._animation->IsPlaying());
  engine.RunFrames(60);
  EXPECT_FLOAT_EQ(Scale(badge), 1.0f);
}

TEST_F(AttentionPulseTest, NoPulseWhenTheBadgeStaysHiddenOrIsShownWhileInactive) {
  auto& badge = Copy();
  // Shown and hidden again within one frame: only the last amount is applied.
  badge.SetAmount(1);
  badge.SetAmount(0);
  engine.RunFrames(1);
  EXPECT_FALSE(badge._animation->IsPlaying());
  EXPECT_FLOAT_EQ(Alpha(badge), 0);
  // An amount below 1 never pulses.
  badge.SetAmount(0);
  engine.RunFrames(1);
  EXPECT_FALSE(badge._animation->IsPlaying());
  // Inactive (its page not shown): applied at once, without the pulse.
  badge.GetGameObject()->SetActive(false);
  badge.SetAmount(1);
  EXPECT_FLOAT_EQ(Alpha(badge), 1);
  EXPECT_FALSE(badge._animation->IsPlaying());
  badge.GetGameObject()->SetActive(true);
  engine.RunFrames(2);
  EXPECT_FALSE(badge._animation->IsPlaying());
  EXPECT_EQ(Tweening::TotalPlayingTweens(), 0);
}
