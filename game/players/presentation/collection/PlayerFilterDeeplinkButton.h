#pragma once
// The button that opens the player filter screen for the current filter's layout and reports the
// filter the screen applied.
//
// A tap opens the definition of the first entry whose view type is the filter's, with {"filter":
// the button's filter object, "completion": a PlayerFilterCompletion}; the completion re-binds the
// button's own filter, then raises onFilterApplied with the model it was given. No entry for the
// view type: logged, nothing opens. PlayerFilterBindableView shows a filter through its bindings.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "game/players/presentation/PlayerFilterViewModel.h"

namespace VNT::UI {

// Shows a filter on the button through its binding components (PlayerFilterBindings.h); counts
// its binds.
class PlayerFilterBindableView : public Orvex::Presentation::BaseBindableView<Players::PlayerFilterViewModel> {
 public:
  void Bind(Players::PlayerFilterViewModelPtr viewModel) override {
    ++_bindCount;
    BaseBindableView::Bind(std::move(viewModel));
  }
  using BaseBindableView::Bind;
  std::int32_t bindCount() const noexcept { return _bindCount; }

 private:
  std::int32_t _bindCount = 0;
};

// The filter screen's answer: the filter it applied.
using PlayerFilterCompletion = std::function<void(Players::PlayerFilterViewModelPtr)>;

namespace PlayerFilterKeys {
inline constexpr const char* kFilter = "filter";
inline constexpr const char* kCompletion = "completion";
}  // namespace PlayerFilterKeys

class PlayerFilterDeeplinkButton : public Orvex::Presentation::BaseDeeplinkButton {
 public:
  struct Data {
    Players::PlayerFilterViewModel::ViewType viewType = Players::PlayerFilterViewModel::ViewType::FullScreen;
    std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> definition;
  };

  Engine::Event<Players::PlayerFilterViewModelPtr> onFilterApplied;

  void SetFilter(Players::PlayerFilterViewModelPtr filter);
  const Players::PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Data> _deeplinkDefinitions;
  Engine::ComponentRef<PlayerFilterBindableView> _bindableView;

 protected:
  void Awake() override;
  void HandleOnClick() override;

 private:
  Players::PlayerFilterViewModelPtr _filter = std::make_shared<Players::PlayerFilterViewModel>();
};

}  // namespace VNT::UI
