#pragma once
// The card of a UserPlayerViewModel as lists and popups show it. Bind(model): first every binding
// component of the owned card in list order (BaseBindableView), then `_playerBindableView`, the
// content card's view, with `model.content` (with none when the model is none). The pair form
// (a card compared with another) reaches the owned card's bindings only. BindChanged after a change
// of only the focus or the fitness moment reaches the owned card's bindings that read them. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

class UserPlayerBindableView : public Orvex::Presentation::BaseBindableView<UserPlayerViewModel> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<UserPlayerViewModel> viewModel) override {
    BaseBindableView::Bind(viewModel);
    if (auto* card = _playerBindableView.get()) card->Bind(viewModel ? viewModel->content : nullptr);
  }
  // The content card reads none of the owned player's focus and fitness moment.
  void BindChanged(std::shared_ptr<UserPlayerViewModel> viewModel, Orvex::Presentation::BoundFields changed) override {
    constexpr Orvex::Presentation::BoundFields kOwnOnly =
        UserPlayerViewModel::kFocusField | UserPlayerViewModel::kFitnessReplenishedTimestampField;
    if (!viewModel || viewModel != model || (changed & ~kOwnOnly) != 0) {
      Bind(std::move(viewModel));
      return;
    }
    BaseBindableView::BindChanged(std::move(viewModel), changed);
  }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerBindableView> _playerBindableView;
};

}  // namespace VNT::Players
