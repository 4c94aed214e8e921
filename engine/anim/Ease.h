#pragma once
// Easing functions: map the elapsed fraction t of a tween (0..1) to its interpolation fraction.
//
// Formulas (t in 0..1, s = overshoot, a = amplitude, p = period; every standard ease answers
// exactly 0 at t = 0 and exactly 1 at t = 1):
//   Linear      t
//   InSine      1 − cos(t·π/2)          OutSine  sin(t·π/2)         InOutSine −(cos(π·t) − 1)/2
//   InQuad      t²                      OutQuad  −t·(t − 2)
//   InCubic     t³                      OutCubic (t − 1)³ + 1
//   InQuart     t⁴                      OutQuart −((t − 1)⁴ − 1)
//   InQuint     t⁵                      OutQuint (t − 1)⁵ + 1
//   InOut of the powers n = 2..5: u = 2t; u < 1: uⁿ/2; else 1 − |u − 2|ⁿ/2
//   InExpo      2^(10(t − 1))           OutExpo  1 − 2^(−10t)
//   InOutExpo   u = 2t; u < 1: 2^(10(u − 1))/2; else (2 − 2^(−10(u − 1)))/2
//   InCirc      1 − √(1 − t²)           OutCirc  √(1 − (t − 1)²)
//   InOutCirc   u = 2t; u < 1: (1 − √(1 − u²))/2; else (√(1 − (u − 2)²) + 1)/2
//   InBack      t²((s + 1)t − s)        OutBack  (t − 1)²((s + 1)(t − 1) + s) + 1
//   InOutBack   s' = 1.525s, u = 2t; u < 1: u²((s' + 1)u − s')/2; else ((u − 2)²((s' + 1)(u − 2) + s') + 2)/2
//   Elastic     p = 0.3 (0.45 for InOut) when p ≤ 0; a < 1: a = 1, q = p/4; else q = p/(2π)·asin(1/a)
//     InElastic     −a·2^(10(t − 1))·sin((t − 1 − q)·2π/p)
//     OutElastic     a·2^(−10t)·sin((t − q)·2π/p) + 1
//     InOutElastic  u = 2t; u < 1: −a·2^(10(u − 1))·sin((u − 1 − q)·2π/p)/2;
//                   else a·2^(−10(u − 1))·sin((u − 1 − q)·2π/p)/2 + 1
//   OutBounce   k = 7.5625, w = 2.75: t < 1/w: k·t²; t < 2/w: k(t − 1.5/w)² + 0.75;
//               t < 2.5/w: k(t − 2.25/w)² + 0.9375; else k(t − 2.625/w)² + 0.984375
//   InBounce    1 − OutBounce(1 − t)    InOutBounce t < ½: InBounce(2t)/2; else OutBounce(2t − 1)/2 + ½
//   Flash family: n = max(1, round(s)) flashes between start (0) and end (1); step k = ⌈t·n⌉
//     (1 at t = 0), u = t·n − (k − 1); odd steps rise f(u), even steps fall 1 − f(u), with
//     f = u (Flash), u² (InFlash), 1 − (1 − u)² (OutFlash), InOutQuad(u) (InOutFlash). With p > 0
//     the flashes fade towards the final value (weight ((n − k + 1)/n)^p), with p < 0 they grow
//     (weight (k/n)^−p); p = 0 keeps them whole. An odd n ends on 1, an even n on 0.
// Defaults: overshoot/amplitude 1.70158, period 0. The default ease of a new tween is OutQuad
// (Tweening::defaultEaseType); sequences ease Linear so that their children keep absolute times.
namespace Engine {

enum class Ease {
  Unset = 0,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

namespace EaseManager {
inline constexpr float kDefaultOvershoot = 1.70158f;
// The interpolation fraction for `time` of `duration` seconds (a duration ≤ 0 counts as done).
float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
               float period = 0);
// The same for a fraction t already in 0..1, in double precision.
double Evaluate01(Ease ease, double t, double overshootOrAmplitude = kDefaultOvershoot, double period = 0);
// Evaluate01 with the simplest eases done in line for 0 < t < 1, where a tween's frame step inside
// a loop always is: the same results, without the call and its range tests, for every tween of a
// frame that uses them (OutQuad is the default ease).
template <class Amplitude>
inline double Evaluate01Common(Ease ease, double t, Amplitude overshootOrAmplitude, Amplitude period) {
  if (t > 0 && t < 1) {
    if (ease == Ease::OutQuad) return -t * (t - 2);
    switch (ease) {
      case Ease::Unset:
      case Ease::Linear: return t;
      case Ease::InQuad: return t * t;
      case Ease::InCubic: return t * t * t;
      default: break;
    }
  }
  return Evaluate01(ease, t, overshootOrAmplitude, period);
}
}  // namespace EaseManager

}  // namespace Engine
