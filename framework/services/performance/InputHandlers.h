#pragma once
// The input questions the input boosters ask every frame, and their answers from the engine's
// polled input.
//   LegacyInputManagerTouchHandler  a touch exists and the first one is moving (a finger that
//                                   begins, rests or ends does not count)
//   LegacyInputManagerMouseHandler  the left button went down in this frame or is held
//   HybridInput*Handler             true as soon as one handler of its list says so, asked in order;
//                                   the list starts with the legacy handler
// Main thread only.
#include <memory>
#include <vector>

namespace Orvex::Performance {

class IInputTouchHandler {
 public:
  virtual ~IInputTouchHandler() = default;
  virtual bool HasActiveTouch() = 0;
  virtual void Cleanup() = 0;
};

class IInputMouseHandler {
 public:
  virtual ~IInputMouseHandler() = default;
  virtual bool IsLeftMouseClicked() = 0;
};

class LegacyInputManagerTouchHandler : public IInputTouchHandler {
 public:
  bool HasActiveTouch() override;
  void Cleanup() override {}
};

class LegacyInputManagerMouseHandler : public IInputMouseHandler {
 public:
  bool IsLeftMouseClicked() override;
};

class HybridInputTouchHandler : public IInputTouchHandler {
 public:
  HybridInputTouchHandler();
  bool HasActiveTouch() override;
  void Cleanup() override;

  std::vector<std::shared_ptr<IInputTouchHandler>> _handlers;
};

class HybridInputMouseHandler : public IInputMouseHandler {
 public:
  HybridInputMouseHandler();
  bool IsLeftMouseClicked() override;

  std::vector<std::shared_ptr<IInputMouseHandler>> _handlers;
};

}  // namespace Orvex::Performance
