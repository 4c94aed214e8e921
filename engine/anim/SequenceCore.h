#pragma once
// Internal: the timeline behind a Sequence handle.
#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace Engine::TweenInternal {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  struct Item {
    double start = 0;  // placement time in the sequence (a nested tween's delay comes on top)
    std::shared_ptr<TweenCore> tween;
    TweenCallback callback;
    int order = 0;
  };
  std::vector<Item> items;
  double lastInsertTime = 0;
  int nextOrder = 0;

  void CheckEditable() const;
  void Adopt(const std::shared_ptr<TweenCore>& child);
  void Place(double start, std::shared_ptr<TweenCore> child);
  void PlaceCallback(double start, TweenCallback callback);
  void ShiftAll(double by);
  static double Span(const TweenCore& child);

 protected:
  bool Startup() override;
  void Render(int previousLoop, double previousPosition, bool fire, bool rewind) override;
  void OnKilled() override;
  void ReleaseResources() override;

 private:
  double LocalTime(int loop, double pos) const;
  // Moves the children and callbacks from local time `from` to `to`; false when killed meanwhile.
  bool MoveChildren(double from, double to, bool fire);
  void RewindChildren();
  void ChildrenToEnd();
  double lastLocal_ = -1;  // −1: before the start of the loop (callbacks at 0 still to fire)
};

}  // namespace Engine::TweenInternal
