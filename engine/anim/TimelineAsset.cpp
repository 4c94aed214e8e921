/*
 * Holds the time arithmetic of clips and keeps each track's clips ordered by start. The director
 * takes its playable times, weights and end of play from here.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

double Wrap(double u, double d) {
  if (d <= 0) return 0;
  // fmod keeps the sign of u, so negatives are lifted: -0.5 in a length of 2 gives 1.5.
  double r = std::fmod(u, d);
  return r < 0 ? r + d : r;
}

double PingPong(double u, double d) {
  if (d <= 0) return 0;
  double r = Wrap(u, 2 * d);
  // The second half runs back: 2.5 in a length of 2 gives 1.5.
  return r <= d ? r : 2 * d - r;
}

double Extrapolate(ClipExtrapolation mode, double u, double d, bool before) {
  switch (mode) {
    case ClipExtrapolation::Hold: return before ? 0 : d;
    case ClipExtrapolation::Loop: return Wrap(u, d);
    case ClipExtrapolation::PingPong: return PingPong(u, d);
    default: return u;
  }
}

}  // namespace

double TimelineClip::ToLocalTime(double time) const {
  double u = time - start;
  if (time < start) u = Extrapolate(preExtrapolationMode, u, duration, true);
  else if (time > end()) u = Extrapolate(postExtrapolationMode, u, duration, false);
  // With start 1, clipIn 0.5 and timeScale 2, time 2 gives 0.5 + 1 * 2 = 2.5.
  return clipIn + u * timeScale;
}

// Overlapping eases take the smaller weight; outside the clip the weight is 1.
float TimelineClip::EvaluateWeight(double time) const {
  double weight = 1;
  if (easeInDuration > 0 && time >= start && time < start + easeInDuration)
    weight = std::min(weight, (time - start) / easeInDuration);
  if (easeOutDuration > 0 && time <= end() && time > end() - easeOutDuration)
    weight = std::min(weight, (end() - time) / easeOutDuration);
  return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

TimelineClip& TrackAsset::CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration) {
  auto clip = std::make_unique<TimelineClip>();
  clip->asset = std::move(asset);
  clip->start = start;
  clip->duration = duration;
  clip->track_ = this;
  // The director derives ranges from neighbouring clips, so order matters; equal starts keep
  // creation order.
  auto at = std::upper_bound(clips_.begin(), clips_.end(), start,
                             [](double s, const std::unique_ptr<TimelineClip>& c) { return s < c->start; });
  return **clips_.insert(at, std::move(clip));
}

Playable TrackAsset::CreatePlayable(PlayableGraph& graph, GameObject& owner, TimelineClip& clip) {
  if (!clip.asset) return {};
  Playable playable = clip.asset->CreatePlayable(graph, owner);
  playable.SetDuration(clip.duration);
  return playable;
}

// Extrapolation does not count; without clips the result is 0.
double TimelineAsset::duration() const {
  double end = 0;
  for (const auto& track : tracks_)
    for (const auto& clip : track->GetClips()) end = std::max(end, clip->end());
  return end;
}

}  // namespace Engine
