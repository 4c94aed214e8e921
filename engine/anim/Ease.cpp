/*
 * Computes easing curves in double precision from pure functions without shared state. Evaluate
 * turns a time and duration into a fraction and passes it to Evaluate01, which deals with NaN, the
 * flash family and both ends before choosing a formula. That order lets the formulas assume a
 * fraction strictly between 0 and 1. Results are not clamped, so back and elastic curves can leave
 * the 0 to 1 range.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::EaseManager {
namespace {

constexpr double kPi = std::numbers::pi;

// The absolute value matters for odd powers, where u - 2 is negative and would push the result
// above 1. For t = 0.75 and n = 2, u is 1.5 and the result is 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int n) {
  double u = 2 * t;
  if (u < 1) return std::pow(u, n) / 2;
  return 1 - std::pow(std::abs(u - 2), n) / 2;
}

// Four parabolas that meet at 1, so the curve has no jumps. For t = 0.5 the second applies: t
// becomes about -0.045 and the result is 0.765625.
double OutBounce(double t) {
  constexpr double k = 7.5625, w = 2.75;
  if (t < 1 / w) return k * t * t;
  if (t < 2 / w) {
    t -= 1.5 / w;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / w) {
    t -= 2.25 / w;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / w;
  return k * t * t + 0.984375;
}

struct ElasticShape {
  double a, p, q;
};
ElasticShape Elastic(double amplitude, double period, double defaultPeriod) {
  double p = period > 0 ? period : defaultPeriod;
  double a = amplitude;
  double q;
  // An amplitude below 1 would put asin outside its domain. The quarter period is what the other
  // branch gives for exactly 1, so the two join smoothly.
  if (a < 1) {
    a = 1;
    q = p / 4;
  } else {
    q = p / (2 * kPi) * std::asin(1 / a);
  }
  return {a, p, q};
}

double FlashShape(Ease ease, double u) {
  switch (ease) {
    case Ease::InFlash: return u * u;
    case Ease::OutFlash: return 1 - (1 - u) * (1 - u);
    case Ease::InOutFlash: return u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    default: return u;
  }
}

double FlashEase(Ease ease, double t, double count, double period) {
  // The cap keeps the cast within int range, and a count below 1 or NaN becomes one flash. The
  // default overshoot of 1.70158 rounds to 2, so a flash ease with default settings ends on 0.
  int n = count >= 1 ? static_cast<int>(std::nearbyint(std::min(count, 1e6))) : 1;
  // The lower bound covers t = 0, where the ceiling is 0.
  int k = std::clamp(static_cast<int>(std::ceil(t * n)), 1, n);
  double u = t * n - (k - 1);
  double f = FlashShape(ease, u);
  double raw = (k % 2 == 1) ? f : 1 - f;
  double finalValue = (n % 2 == 1) ? 1 : 0;
  double weight = 1;
  // With 4 flashes, period 1 and t = 0.625, k is 3 and u is 0.5; plain Flash gives 0.5, the weight
  // is 2/4 and the result 0.25.
  if (period > 0) weight = std::pow(static_cast<double>(n - k + 1) / n, period);
  if (period < 0) weight = std::pow(static_cast<double>(k) / n, -period);
  return finalValue + (raw - finalValue) * weight;
}

bool IsFlash(Ease e) { return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash; }

}  // namespace

double Evaluate01(Ease ease, double t, double s, double period) {
  if (std::isnan(t)) t = 0;
  // Must come before the end tests, because an even flash count ends on 0 rather than 1.
  if (IsFlash(ease)) return FlashEase(ease, std::clamp(t, 0.0, 1.0), s, period);
  // Exact ends are needed because some formulas miss them: InExpo would give 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return std::pow(t - 1, 3) + 1;
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return std::pow(t, 4);
    case Ease::OutQuart: return -(std::pow(t - 1, 4) - 1);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return std::pow(t, 5);
    case Ease::OutQuint: return std::pow(t - 1, 5) + 1;
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo: {
      double u = 2 * t;
      if (u < 1) return std::pow(2, 10 * (u - 1)) / 2;
      return (2 - std::pow(2, -10 * (u - 1))) / 2;
    }
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc: {
      double u = 2 * t;
      if (u < 1) return (1 - std::sqrt(1 - u * u)) / 2;
      return (std::sqrt(1 - (u - 2) * (u - 2)) + 1) / 2;
    }
    case Ease::InElastic: {
      auto [a, p, q] = Elastic(s, period, 0.3);
      return -a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - q) * 2 * kPi / p);
    }
    case Ease::OutElastic: {
      auto [a, p, q] = Elastic(s, period, 0.3);
      return a * std::pow(2, -10 * t) * std::sin((t - q) * 2 * kPi / p) + 1;
    }
    case Ease::InOutElastic: {
      auto [a, p, q] = Elastic(s, period, 0.45);
      double u = 2 * t;
      if (u < 1) return -a * std::pow(2, 10 * (u - 1)) * std::sin((u - 1 - q) * 2 * kPi / p) / 2;
      return a * std::pow(2, -10 * (u - 1)) * std::sin((u - 1 - q) * 2 * kPi / p) / 2 + 1;
    }
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      double s2 = s * 1.525;
      double u = 2 * t;
      if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
      u -= 2;
      return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : OutBounce(2 * t - 1) / 2 + 0.5;
    default: return t;
  }
}

float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
  // A zero, negative or NaN duration goes to the end of the curve without dividing.
  double t = duration > 0 ? static_cast<double>(time) / duration : 1.0;
  return static_cast<float>(Evaluate01(ease, t, overshootOrAmplitude, period));
}

}  // namespace Engine::EaseManager
