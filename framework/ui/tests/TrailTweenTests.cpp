/*
 * Follows a trail of icons from its start point to the destination and checks the order of its
 * events. The fixture records the trail's own events and the two callbacks given to Play in one
 * list of lines, so their order across both sources can be compared. Time is advanced in steps of
 * 0.05 s, which lets a test look just before and just after an arrival. Icons are children of the
 * container and return to a pool when they arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/tweening/TrailTween.h"

namespace Orvex::UI {
namespace {

using Lines = std::vector<std::string>;

// A 600 x 400 container; the icon template and the destination anchored at its bottom-left corner.
class TrailTweenTest : public Testing::UiComponentFixture {
 protected:
  TrailTweenTest()
      : canvas(MakeCanvas()), container(MakeUi("container", canvas.get())), templ(MakeUi("icon", container.get())),
        destination(MakeUi("balance", container.get())) {
    RT(*container).SetSizeDelta({600, 400});
    // With both anchors in the corner, anchored positions count from the container's bottom-left,
    // the same space as the start point {100, 100}.
    for (auto* o : {templ.get(), destination.get()}) {
      RT(*o).SetAnchorMin({0, 0});
      RT(*o).SetAnchorMax({0, 0});
      RT(*o).SetSizeDelta({20, 20});
    }
    RT(*destination).SetAnchoredPosition({500, 300});
    templ->AddComponent<UIImageView>();
    templ->SetActive(false);
    auto host = MakeUi("trail", canvas.get());
    // The host stays inactive until the fields are set, so the component wakes with its container,
    // template and destination in place.
    host->SetActive(false);
    trail = host->AddComponent<TrailTween>();
    trail->_container = &RT(*container);
    trail->_template = templ->GetComponent<UIImageView>().get();
    trail->_destination = &RT(*destination);
    trail->SeedRandom(7);
    host->SetActive(true);
    trailObject = host;
    trail->onCloudExpand.Add([this] { lines.push_back("cloud"); });
    trail->onFirstHit.Add([this] { lines.push_back("first"); });
    trail->onHit.Add([this] { lines.push_back("hit"); });
    trail->onLastHit.Add([this] { lines.push_back("last"); });
  }
  void PlayTrail(int amount) {
    trail->Play(nullptr, amount, {100, 100}, [this] { lines.push_back("start"); }, [this] { lines.push_back("complete"); });
  }
  // Icons in flight are the container's active children with an image view. The template is
  // skipped, and the destination drops out because it has no such view.
  std::vector<UIImageView*> ActiveIcons() const {
    std::vector<UIImageView*> out;
    for (const auto& child : container->Children())
      if (child != templ && child->ActiveSelf())
        if (auto icon = child->GetComponent<UIImageView>()) out.push_back(icon.get());
    return out;
  }
  std::shared_ptr<Engine::GameObject> canvas, container, templ, destination, trailObject;
  std::shared_ptr<TrailTween> trail;
  Lines lines;
};

TEST_F(TrailTweenTest, IconsArriveInOrderAndTheirPoolIsReused) {
  // Without start delays the icons arrive together, at 0.75 + 0.4 = 1.15 s. The first check at 1.1
  // s falls before that and the second at 1.2 s after it.
  trail->SetStartDelayRange({0, 0});
  PlayTrail(3);
  engine.Advance(1.1, 0.05);
  EXPECT_EQ(lines, (Lines{"cloud", "start"})) << "nothing arrives before 0.75 + 0.4 s";
  engine.Advance(0.1, 0.05);
  EXPECT_EQ(lines, (Lines{"cloud", "start", "first", "hit", "hit", "hit", "last", "complete"}));
  EXPECT_TRUE(ActiveIcons().empty()) << "arrived icons go back to the pool";
  EXPECT_EQ(trail->pooledIcons(), 3);

  lines.clear();
  PlayTrail(3);
  EXPECT_EQ(trail->pooledIcons(), 3) << "a second trail reuses the three icons";
  engine.Advance(0.6, 0.05);
  for (auto* icon : ActiveIcons()) EXPECT_EQ(icon->rectTransform().anchoredPosition(), (Engine::Vector2{100, 100})) << "radius 0";
  engine.Advance(0.5, 0.05);
  for (auto* icon : ActiveIcons()) {
    const auto p = icon->rectTransform().anchoredPosition();
    EXPECT_NEAR(p.x, 500, 1);
    EXPECT_NEAR(p.y, 300, 1);
  }
}

TEST_F(TrailTweenTest, ALoneIconHopsUpThenFliesToTheDestination) {
  trail->SetStartDelayRange({0, 0});
  PlayTrail(1);
  engine.Advance(0.75, 0.05);
  ASSERT_EQ(ActiveIcons().size(), 1u);
  const auto hop = ActiveIcons()[0]->rectTransform().anchoredPosition();
  EXPECT_NEAR(hop.x, 100, 1e-3);
  // The lone icon has risen straight up by 125 units, from 100 to 225, when the first 0.75 s are
  // over.
  EXPECT_NEAR(hop.y, 225, 1e-3);
  engine.Advance(0.5, 0.05);
  EXPECT_EQ(lines, (Lines{"cloud", "start", "first", "hit", "last", "complete"}));
}

TEST_F(TrailTweenTest, TheAmountIsCappedAndAnEmptyTrailCompletesAtOnce) {
  // Of the 40 icons asked for only 5 fly, and the completion still follows the last of them.
  trail->_maxItems = 5;
  PlayTrail(40);
  engine.Advance(2, 0.05);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "hit"), 5);
  EXPECT_EQ(lines.back(), "complete");

  lines.clear();
  PlayTrail(0);
  engine.RunFrames(2, 0.05);
  EXPECT_EQ(lines, (Lines{"cloud", "start", "complete"})) << "a caller waiting for the end is not left waiting";
}

TEST_F(TrailTweenTest, ArrivalsDieWithTheComponent) {
  PlayTrail(3);
  // The component is destroyed while its icons are under way. The 2 s after that would cover their
  // arrival, so a surviving tween would add lines or show up in the count.
  engine.Advance(0.3, 0.05);
  Engine::Destroy(trailObject.get());
  engine.Advance(2, 0.05);
  EXPECT_EQ(lines, (Lines{"cloud", "start"}));
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), 0);
}

TEST_F(TrailTweenTest, ConvertsARectangleIntoContainerSpace) {
  auto centre = MakeUi("centre", container.get());
  RT(*centre).SetSizeDelta({50, 30});
  // The result counts from the container's bottom-left corner, so the centre of 600 x 400 is (300,
  // 200) for either pivot.
  for (Engine::Vector2 pivot : {Engine::Vector2{0.5f, 0.5f}, Engine::Vector2{0, 0}}) {
    RT(*container).SetPivot(pivot);
    const auto p = trail->ConvertTransformToAbsoluteScreenCoordinate(RT(*centre));
    EXPECT_NEAR(p.x, 300, 1e-3);
    EXPECT_NEAR(p.y, 200, 1e-3);
  }
}

}  // namespace
}  // namespace Orvex::UI
