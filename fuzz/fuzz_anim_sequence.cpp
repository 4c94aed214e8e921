// Animation-sequence data on any text: the fields of a configuration asset read as a sequence
// definition (AnimationSequenceDefinition::FromAsset), then built and played the way a controller
// does it, with value targets of every kind.
//
// Reading fails only with FormatException. Building and playing never fail, whatever the numbers
// (negative, huge, non-finite durations, delays, times and loop counts): the sequence advances by
// hand for a bounded number of frames, jumps about with Goto, and Kill(true) always ends it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/AnimationSequenceDefinition.h"
#include "engine/anim/Tweening.h"
#include "engine/content/AssetReader.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Engine;

struct Values {
  float f = 0;
  double d = 0;
  std::int32_t i = 0;
  std::int64_t l = 0;
  Vector2 v2;
  Vector3 v3;
  Color c;
};

Tween MakeTween(Values& values, const AnimationStep& step) {
  // The same value targets a controller binds, chosen by the target's name.
  auto bind = [&]<class T>(T& slot) -> Tween {
    T* p = &slot;
    T* tag = nullptr;
    auto tween = Tweening::To<T>([p] { return *p; }, [p](T v) { *p = v; }, AnimationStepValues::As(step.to, tag),
                                 step.duration);
    if (step.from) tween.From(AnimationStepValues::As(*step.from, tag));
    tween.SetRelative(step.relative);
    return tween;
  };
  if (step.target == "f") return bind(values.f);
  if (step.target == "d") return bind(values.d);
  if (step.target == "i") return bind(values.i);
  if (step.target == "l") return bind(values.l);
  if (step.target == "v2") return bind(values.v2);
  if (step.target == "v3") return bind(values.v3);
  if (step.target == "c") return bind(values.c);
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  AnimationSequenceDefinition definition;
  bool read = Fuzz::Run<FormatException>("AnimationSequenceDefinition::FromAsset", [&] {
    definition = AnimationSequenceDefinition::FromAsset(AssetReader::Parse(text, "Fuzz"));
  });
  if (!read) return 0;

  Values values;
  int events = 0;
  Fuzz::Run<>("BuildAnimationSequence and playing", [&] {
    Sequence sequence = BuildAnimationSequence(
        definition, [&](const AnimationStep& step, size_t) { return MakeTween(values, step); },
        [&](const std::string&) { ++events; });
    sequence.SetUpdate(UpdateType::Manual);
    sequence.Play();
    FUZZ_CHECK(sequence.Duration(false) >= 0);
    for (int frame = 0; frame < 64 && sequence.IsActive(); ++frame)
      Tweening::ManualUpdate(frame % 7 == 0 ? 0.5f : 1.0f / 60.0f, 1.0f / 60.0f);
    sequence.Goto(sequence.Duration(false) * 0.5f);
    sequence.Goto(-1);
    sequence.Goto(1e30f);
    sequence.Kill(true);
    FUZZ_CHECK(!sequence.IsActive());
    Tweening::KillAll();
    Tweening::ManualUpdate(0, 0);
    FUZZ_CHECK(Tweening::TotalActiveTweens() == 0);
  });
  return 0;
}
