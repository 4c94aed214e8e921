/*
 * Opens the filter screen matching the current filter's layout and passes the applied result on to
 * listeners. SetFilter and Awake both bind the view, so a filter set before Awake is bound again
 * there. HandleOnClick then picks a definition, builds the completion and opens the screen with
 * both in the context.
 */
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"

#include <string>
#include <utility>

#include "engine/base/Console.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::UI {

void PlayerFilterDeeplinkButton::SetFilter(Players::PlayerFilterViewModelPtr filter) {
  _filter = std::move(filter);
  if (auto* view = _bindableView.get()) view->Bind(_filter);
}

void PlayerFilterDeeplinkButton::Awake() {
  BaseDeeplinkButton::Awake();
  if (auto* view = _bindableView.get()) view->Bind(_filter);
}

void PlayerFilterDeeplinkButton::HandleOnClick() {
  // A null filter is allowed and falls back to the full-screen layout.
  const auto viewType = _filter ? _filter->viewType : Players::PlayerFilterViewModel::ViewType::FullScreen;
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> definition;
  for (const Data& entry : _deeplinkDefinitions)
    if (entry.viewType == viewType) {
      definition = entry.definition;
      break;
    }
  // Also reached when the first matching entry has a null definition, since the search stops at
  // that entry.
  if (!definition) {
    Engine::Console::LogError("The filter button has no filter screen for view type " +
                                  std::to_string(static_cast<std::int32_t>(viewType)) + ".",
                              this);
    return;
  }
  auto navigation = NavigationController();
  if (!navigation) return;
  // The completion may outlive the button, so it holds a weak pointer. lock() covers a freed
  // button, isNullOrDestroyed() one that is destroyed but still referenced.
  std::weak_ptr<PlayerFilterDeeplinkButton> weak = SharedAs<PlayerFilterDeeplinkButton>();
  auto completion = std::make_shared<PlayerFilterCompletion>([weak](Players::PlayerFilterViewModelPtr model) {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    if (auto* view = self->_bindableView.get()) view->Bind(self->_filter);
    self->onFilterApplied.Raise(model);
  });
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set(PlayerFilterKeys::kFilter, Orvex::Core::Value(_filter));
  context->Set(PlayerFilterKeys::kCompletion, Orvex::Core::Value(completion));
  navigation->Open(definition, context, animated, {}, false);
}

}  // namespace VNT::UI
