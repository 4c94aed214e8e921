#pragma once
// The line-up screens' controllers (the screen transitions read their views' timelines).
//
//   LineupViewController               loads once when its view has loaded; a tapped element opens
//                                      `_deeplinkDefinition` (the order editor) with "Position"
//                                      and a "completion" that saves while the presenter lives;
//                                      the share button opens the roster share screen
//   LineupPositionOrderViewController  the order editor: load by the context's "Position"; a
//                                      tapped player opens `_deeplinkDefinition` with "player" and
//                                      "initialtabindex" 0; the auto-order toast; on destroy the
//                                      roster rows to the "completion", only after a change
//   LineupPositionViewController       the position screen: needs "player"; on destroy the roster
//                                      to the "completion", only once it has loaded
//
// Links open animated, without completion and without forcing. Main thread.
#include <memory>

#include "engine/async/Task.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/playbook/presentation/lineup/LineupPosition.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"
#include "game/playbook/presentation/lineup/LineupView.h"

namespace VNT::Playbook {

class LineupViewController : public Orvex::Presentation::ViewController<LineupView, ILineupView, ILineupPresenter> {
  using Base = Orvex::Presentation::ViewController<LineupView, ILineupView, ILineupPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  // A tapped element: the order editor of the player's position.
  void DidSelect(Players::UserPlayerViewModelPtr player);

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _deeplinkDefinition;

 private:
  Engine::Task<void> _load;
  Engine::Event<>::Token _shareToken = 0;
};

class LineupPositionOrderViewController
    : public Orvex::Presentation::ModalViewController<LineupPositionOrderView, ILineupPositionOrderView, ILineupPositionOrderPresenter> {
  using Base = Orvex::Presentation::ModalViewController<LineupPositionOrderView, ILineupPositionOrderView, ILineupPositionOrderPresenter>;

 public:
  void ViewDidLoad() override;
  const LineupPositionOrderScreen* screen() const noexcept { return _screen.get(); }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _deeplinkDefinition;

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<LineupPositionOrderScreen> _screen;
  Engine::Task<void> _load;
  Engine::Event<>::Token _autoOrderToken = 0;
};

class LineupPositionViewController
    : public Orvex::Presentation::ModalViewController<LineupPositionView, ILineupPositionView, ILineupPositionPresenter> {
  using Base = Orvex::Presentation::ModalViewController<LineupPositionView, ILineupPositionView, ILineupPositionPresenter>;

 public:
  void ViewDidLoad() override;
  const LineupPositionScreen* screen() const noexcept { return _screen.get(); }

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<LineupPositionScreen> _screen;
  Engine::Task<void> _load;
};

}  // namespace VNT::Playbook
