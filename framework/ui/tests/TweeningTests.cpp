/*
 * Checks how timeline assets play on a director, singly or as a list, along with the tweening
 * library's set-up and a scale tween that depends on element size. Time moves when a test advances
 * the inherited engine harness, and the playback under test runs inside those steps. The assets
 * carry a name, so the fixture can tell which one is playing, and the callbacks write to a shared
 * log whose order shows what ended and when. The tasks returned by the play calls tell when a
 * sequence is over and whether it failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/Tweening.h"
#include "framework/ui/tweening/OrvexTweeningInitializer.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "framework/ui/tweening/TimelineDirectorExtensions.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

namespace TDE = TimelineDirectorExtensions;
using Mode = TDE::TimelinePlayMode;
using Lines = std::vector<std::string>;

struct NamedTimeline : Engine::TimelineAsset {
  std::string label;
};
// The cast is unchecked: it holds only while the assets given to the director come from
// Timeline(), which builds a NamedTimeline.
std::string NameOf(const std::shared_ptr<Engine::TimelineAsset>& asset) {
  return static_cast<const NamedTimeline&>(*asset).label;
}

// One clip from 0 to `seconds` gives the asset its length, so an asset of 0.5 is over once a test
// has advanced 0.6.
std::shared_ptr<Engine::TimelineAsset> Timeline(const std::string& name, double seconds) {
  auto asset = std::make_shared<NamedTimeline>();
  asset->label = name;
  asset->CreateTrack("Main")->CreateClip(nullptr, 0, seconds);
  return asset;
}

class TweeningTest : public Testing::UiComponentFixture {
 protected:
  TweeningTest() : director(Engine::GameObject::Create("director")->AddComponent<Engine::PlayableDirector>()) {}

  // Gives "-" when the director is not playing or has no asset, so that idle time compares like a
  // name.
  std::string Playing() const {
    return director->state() == Engine::PlayState::Playing && director->playableAsset() ? NameOf(director->playableAsset())
                                                                                        : "-";
  }
  // The callbacks hold a plain `this`, so the fixture has to outlive the tasks that call them.
  TDE::PlayableCompletion Record() {
    return [this](const std::shared_ptr<Engine::TimelineAsset>& a) { log.push_back("done " + NameOf(a)); };
  }
  std::function<void()> Finish(const std::string& list) {
    return [this, list] { log.push_back(list + " finished"); };
  }

  std::shared_ptr<Engine::PlayableDirector> director;
  Lines log;
};

TEST_F(TweeningTest, InitializerSetsTheLibraryUp) {
  OrvexTweeningInitializer initializer;
  auto task = initializer.InitializeAsync();
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(Engine::Tweening::useSafeMode);
  EXPECT_EQ(Engine::Tweening::TweenersCapacity(), 2500);
  EXPECT_EQ(Engine::Tweening::SequencesCapacity(), 2500);
}

TEST_F(TweeningTest, TimelinesOfAListPlayOneAfterAnother) {
  auto task = TDE::PlaySequentially(director, {Timeline("a", 0.5), Timeline("b", 0.5), Timeline("c", 0.5)}, Record(),
                                    Finish("list"));
  EXPECT_EQ(Playing(), "a");
  // 0.6 is past the end of "a" but too short for "b" to end as well, so a single "done" line is
  // expected.
  engine.Advance(0.6);
  EXPECT_EQ(Playing(), "b");
  EXPECT_EQ(log, (Lines{"done a"}));
  engine.Advance(0.6);
  EXPECT_EQ(Playing(), "c");
  engine.RunUntil([&] { return task.IsCompleted(); });
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(log, (Lines{"done a", "done b", "done c", "list finished"}));
}

TEST_F(TweeningTest, APlayingDirectorIsStoppedSkippedOrWaitedForByMode) {
  // ForcePlay (the default): the running asset is stopped and the new one plays.
  director->Play(Timeline("running", 10));
  auto forced = TDE::Play(director, Timeline("new", 0.2), Finish("forced"));
  EXPECT_EQ(Playing(), "new");
  engine.RunUntil([&] { return forced.IsCompleted(); });
  EXPECT_EQ(log, (Lines{"forced finished"}));

  // TryPlay: nothing plays and nothing is called.
  log.clear();
  director->Play(Timeline("running", 10));
  auto tried = TDE::Play(director, Timeline("new", 0.2), Finish("tried"), Mode::TryPlay);
  // The refused call still returns a successful task, so the task alone does not tell whether
  // anything played.
  EXPECT_TRUE(tried.IsCompletedSuccessfully());
  EXPECT_EQ(Playing(), "running");
  EXPECT_TRUE(log.empty());

  // Enqueue: the new asset starts at the first frame check after the running one stopped.
  auto queued = TDE::Play(director, Timeline("queued", 0.2), Finish("queued"), Mode::Enqueue);
  // The 10 second asset from the TryPlay step still holds the director, so the queued one waits
  // until Stop frees it.
  engine.RunFrames(3);
  EXPECT_EQ(Playing(), "running");
  director->Stop();
  EXPECT_EQ(Playing(), "-");
  engine.RunFrames(1);
  EXPECT_EQ(Playing(), "queued");
  engine.RunUntil([&] { return queued.IsCompleted(); });
  EXPECT_EQ(log, (Lines{"queued finished"}));
}

TEST_F(TweeningTest, AForcedListTakesTheDirectorOverInsteadOfInterleaving) {
  auto first = TDE::PlaySequentially(director, {Timeline("a1", 0.5), Timeline("a2", 0.5)}, Record(), Finish("A"));
  engine.Advance(0.1);
  auto second = TDE::PlaySequentially(director, {Timeline("b1", 0.5), Timeline("b2", 0.5)}, Record(), Finish("B"));
  Lines played;
  engine.RunUntil([&] {
    // The predicate doubles as a sampler: it notes a name only when it differs from the last one,
    // so a stretch of playing gives one entry, and the closing "-" shows the director idle at the
    // end.
    if (played.empty() || played.back() != Playing()) played.push_back(Playing());
    return first.IsCompleted() && second.IsCompleted();
  });
  EXPECT_EQ(played, (Lines{"b1", "b2", "-"})) << "a2 never plays between or after B's assets";
  // The list that lost the director reports neither its cut-off asset nor its finish, yet its task
  // ends as a success.
  EXPECT_EQ(log, (Lines{"done b1", "done b2", "B finished"}));
  EXPECT_TRUE(first.IsCompletedSuccessfully());
}

TEST_F(TweeningTest, NothingHappensWithoutADirectorOrAssetsAndADestroyedDirectorFailsTheList) {
  EXPECT_TRUE(TDE::PlaySequentially(nullptr, {Timeline("a", 1)}, Record(), Finish("x")).IsCompletedSuccessfully());
  EXPECT_TRUE(TDE::PlaySequentially(director, {}, Record(), Finish("x")).IsCompletedSuccessfully());
  EXPECT_TRUE(log.empty());

  auto task = TDE::PlaySequentially(director, {Timeline("a", 5), Timeline("b", 5)}, Record(), Finish("list"));
  engine.RunFrames(2);
  Engine::DestroyImmediate(director->GetGameObject());
  engine.RunUntil([&] { return task.IsCompleted(); });
  // "a" is cut short by the destruction, which still produces its "done" line. Starting "b" then
  // fails, so the task faults and the finish callback is left out.
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(log, (Lines{"done a"})) << "the wait ends with the director; the next asset cannot play";
}

TEST_F(TweeningTest, RelativeScaleAgainstScreenAndElementSizes) {
  Engine::Screen::SetSize(1080, 1920);
  auto canvas = MakeCanvas();
  auto& small = RT(*MakeUi("small", canvas.get()));
  small.SetSizeDelta({200, 100});
  // The expected value follows from the diagonals: sqrt(200² + 100²) ≈ 223.6 over sqrt(1080² +
  // 1920²) ≈ 2202.9 is about 0.1015, and 0.9 + 0.1 × 0.1015 = 0.91015.
  EXPECT_NEAR(QVTweenExtensions::RelativeScale(small, 0.9f), 0.91015f, 1e-5);

  auto& screenSized = RT(*MakeUi("screen", canvas.get()));
  screenSized.SetSizeDelta({1080, 1920});
  // With an element as large as the screen the ratio is 1, so e + (1 - e) × 1 gives 1 whatever e
  // is.
  for (float e : {0.0f, 0.5f, 0.95f}) EXPECT_NEAR(QVTweenExtensions::RelativeScale(screenSized, e), 1, 1e-6) << e;

  auto tween = QVTweenExtensions::DORelativeScale(small, 0.9f, 0.2f);
  EXPECT_EQ(tween.Target(), &small);
  // 0.25 is longer than the tween's 0.2, so the scale has reached its end value on the three axes.
  engine.Advance(0.25);
  EXPECT_NEAR(small.localScale().x, 0.91015f, 1e-5);
  EXPECT_NEAR(small.localScale().y, 0.91015f, 1e-5);
  EXPECT_NEAR(small.localScale().z, 0.91015f, 1e-5);
}

}  // namespace
}  // namespace Orvex::UI
