/*
 * Turns a configuration asset's fields into an animation definition, and a definition into a
 * paused sequence ready to play. Reading goes from the sequence's own settings to each step in
 * turn, translating names into enum values and throwing at the first unknown one, so a caller gets
 * a complete definition or none. Building walks the steps in the same order, which matters because
 * append and join place a step relative to those already added. Tweens and event handling come
 * from the caller through two functions, so this code knows nothing of the objects animated.
 */
#include "engine/anim/AnimationSequenceDefinition.h"

#include <array>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"

namespace Engine {
namespace {

// Names must match exactly, case included. The array size has to equal the number of entries: a
// spare slot would hold a null name, which ParseEase would then compare with a string.
constexpr std::array<std::pair<const char*, Ease>, 36> kEases{{
    {"Unset", Ease::Unset},         {"Linear", Ease::Linear},         {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},     {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},   {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},   {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},   {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},     {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},     {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},     {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce}, {"Flash", Ease::Flash},
    {"InFlash", Ease::InFlash},     {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash},
}};

// Being noreturn, it lets callers dereference a parsed optional straight after their check.
[[noreturn]] void Bad(const AssetReader& reader, const std::string& what) {
  throw FormatException("Asset " + reader.Origin() + ": " + what + ".");
}

StepValue ReadValue(const AssetReader& object) {
  return {.x = object.GetFloat("x"), .y = object.GetFloat("y"), .z = object.GetFloat("z"), .w = object.GetFloat("w")};
}

// The names are checked even where the step's kind makes no use of them, so an interval with a
// misspelt ease still throws.
AnimationStep ReadStep(const AssetReader& step) {
  AnimationStep out;
  std::string type = step.GetString("type", "tween");
  if (type == "tween") out.kind = AnimationStep::Kind::Tween;
  else if (type == "interval") out.kind = AnimationStep::Kind::Interval;
  else if (type == "callback") out.kind = AnimationStep::Kind::Callback;
  else Bad(step, "the unknown type \"" + type + "\"");

  std::string placement = step.GetString("placement", "append");
  if (placement == "append") out.placement = AnimationStep::Placement::Append;
  else if (placement == "join") out.placement = AnimationStep::Placement::Join;
  else if (placement == "insert") out.placement = AnimationStep::Placement::Insert;
  else Bad(step, "the unknown placement \"" + placement + "\"");

  // Read for every step, but it only has an effect with the insert placement.
  out.at = step.GetFloat("at");
  // One field serves two kinds: a callback keeps its event name where the others keep their target
  // name.
  out.target = out.kind == AnimationStep::Kind::Callback ? step.GetString("event") : step.GetString("target");
  out.to = ReadValue(step.GetObject("to"));
  // Testing for presence keeps a missing start value distinct from one of all zeros; without the
  // field, `from` stays nullopt.
  if (step.Has("from")) out.from = ReadValue(step.GetObject("from"));
  out.relative = step.GetBool("relative");
  out.duration = step.GetFloat("duration");
  out.delay = step.GetFloat("delay");
  std::string ease = step.GetString("ease", "OutQuad");
  auto parsedEase = ParseEase(ease);
  if (!parsedEase) Bad(step, "the unknown ease \"" + ease + "\"");
  out.ease = *parsedEase;
  out.loops = step.GetInt("loops", 1);
  std::string loopType = step.GetString("loopType", "Restart");
  auto parsedLoop = ParseLoopType(loopType);
  if (!parsedLoop) Bad(step, "the unknown loop type \"" + loopType + "\"");
  out.loopType = *parsedLoop;
  return out;
}

}  // namespace

std::optional<Ease> ParseEase(const std::string& name) {
  for (const auto& [text, ease] : kEases)
    if (name == text) return ease;
  return std::nullopt;
}

std::optional<LoopType> ParseLoopType(const std::string& name) {
  if (name == "Restart") return LoopType::Restart;
  if (name == "Yoyo") return LoopType::Yoyo;
  if (name == "Incremental") return LoopType::Incremental;
  return std::nullopt;
}

// Steps keep the asset's order, and their position here is the index that BuildAnimationSequence
// later hands to makeTween.
AnimationSequenceDefinition AnimationSequenceDefinition::FromAsset(const AssetReader& fields) {
  AnimationSequenceDefinition out;
  out.loops = fields.GetInt("loops", 1);
  std::string loopType = fields.GetString("loopType", "Restart");
  auto parsed = ParseLoopType(loopType);
  if (!parsed) Bad(fields, "the unknown loop type \"" + loopType + "\"");
  out.loopType = *parsed;
  out.delay = fields.GetFloat("delay");
  out.updateIndependent = fields.GetBool("updateIndependent");
  auto steps = fields.GetObjectList("steps");
  out.steps.reserve(steps.size());
  for (size_t i = 0; i < steps.size(); ++i) out.steps.push_back(ReadStep(steps[i]));
  return out;
}

// `makeTween` must be callable if the definition has a tween step, since calling an empty
// std::function throws; `raise` may be empty, and events are then dropped.
Sequence BuildAnimationSequence(const AnimationSequenceDefinition& definition,
                                const std::function<Tween(const AnimationStep&, size_t)>& makeTween,
                                std::function<void(const std::string&)> raise) {
  Sequence sequence = Tweening::Sequence();
  sequence.Pause();
  // All callbacks share this one function object, which lives as long as the last of them, so the
  // caller's `raise` need not outlive this call.
  auto shared = std::make_shared<std::function<void(const std::string&)>>(std::move(raise));
  for (size_t i = 0; i < definition.steps.size(); ++i) {
    const AnimationStep& step = definition.steps[i];
    if (step.kind == AnimationStep::Kind::Callback) {
      // The name is copied into the callback because the definition may be gone by the time the
      // event is raised.
      TweenCallback callback = [shared, name = step.target] {
        if (*shared) (*shared)(name);
      };
      if (step.placement == AnimationStep::Placement::Insert) sequence.InsertCallback(step.at, std::move(callback));
      else sequence.AppendCallback(std::move(callback));
      continue;
    }
    // Stays a handle to none for intervals, and for tween steps whose makeTween gives none; both
    // then take the placeholder branch below.
    Tween piece;
    if (step.kind == AnimationStep::Kind::Tween) piece = makeTween(step, i);
    if (piece) {
      // Set after makeTween returns, so the step's data has the last word over the ease, delay and
      // loops chosen there.
      piece.SetEase(step.ease).SetDelay(step.delay).SetLoops(step.loops, step.loopType);
    } else {
      // An empty tween holds the step's time, so that later joins and appends keep their places.
      float span = step.delay + step.duration * static_cast<float>(step.loops > 0 ? step.loops : 1);
      // A delay of 0.1, a duration of 0.2 and 3 loops give a span of 0.7 seconds. The delay and
      // loops are already in that span, so they are not set again on this tween, and a negative
      // span is held at 0.
      piece = Tweening::To<float>([] { return 0.0f; }, [](float) {}, 0, span > 0 ? span : 0).SetEase(Ease::Linear);
    }
    switch (step.placement) {
      case AnimationStep::Placement::Append: sequence.Append(piece); break;
      case AnimationStep::Placement::Join: sequence.Join(piece); break;
      case AnimationStep::Placement::Insert: sequence.Insert(step.at, piece); break;
    }
  }
  // These apply to the whole sequence on top of the steps' own settings: a step with 2 loops in a
  // sequence with 3 runs six times.
  sequence.SetLoops(definition.loops, definition.loopType)
      .SetDelay(definition.delay)
      .SetUpdate(definition.updateIndependent);
  return sequence;
}

}  // namespace Engine
