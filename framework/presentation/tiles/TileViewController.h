#pragma once
// The tile bases: a tile is a small screen inside a grid screen that sums up one feature and
// leads to it when tapped.
//
//   TileViewController<TView>                            a tile
//   TileViewController<TView, TViewInterface, TPresenter> a tile with an injected presenter
//
// TView derives from TileViewControllerView. Both bases receive the restriction handler by
// method injection when the tile wakes (beside the presenter, in the presenter form). Then:
//
//   ViewDidLoad   (when the tile starts; the start does not wait) asks the handler whether the
//                 feature is open, with the definition's isAlwaysAvailable and restrictions and no
//                 context. Closed: the reason is asked, the view shows the overlay with it
//                 (SetTileToUnavailable(true, reason)) and `_button` turns not interactable.
//                 Open with `_deeplinkOnClick`: HandleOnTileTap becomes a click handler of
//                 `_button`; nothing else changes. Each continuation runs on the main thread and
//                 ends quietly when the tile was destroyed meanwhile; a failing check (or no
//                 handler injected) ends the step, is logged as an unhandled error and leaves the
//                 tile as its template made it.
//   HandleOnTileTap  without a deep link nothing; else OnWillDeeplink, then Deeplink: Open on the
//                 tile's navigation controller with the link, the view's GetDeeplinkParameters()
//                 at that moment, animated, no completion, not forced.
//   HandleDestroy does nothing: a tile goes with the screen that contains it.
//
// Main thread.
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewController.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"

namespace Orvex::Presentation {

namespace internal {

template <class TBase>
class TileViewControllerCore : public TBase {
 public:
  using View = TileViewControllerView;

  void Constructor(std::shared_ptr<IContentRestrictionHandler> contentRestrictionHandler) {
    _contentRestrictionHandler = std::move(contentRestrictionHandler);
  }

  void ViewDidLoad() override {
    UIViewController::ViewDidLoad();
    LoadAsync(Engine::WeakGuard<TileViewControllerCore>(this)).Forget();
  }
  void HandleDestroy() override {}

  virtual void HandleOnTileTap() {
    if (!_deepLinkDefinition) return;
    OnWillDeeplink();
    Deeplink();
  }
  virtual void OnWillDeeplink() {}
  void Deeplink() {
    auto navigation = this->navigationController.lock();
    if (!navigation || !this->view) return;
    navigation->Open(_deepLinkDefinition, this->view->GetDeeplinkParameters(), true, {}, false);
  }

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::UIButton> _button;
  Engine::ComponentRef<UI::TaskNotificationIndicatorView> _taskNotificationIndicatorView;
  bool _deeplinkOnClick = true;
  std::shared_ptr<DeeplinkDefinition> _deepLinkDefinition;
  std::shared_ptr<IContentRestrictionHandler> _contentRestrictionHandler;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    TBase::CollectInjectionMethods(methods);
    methods.Add(&TileViewControllerCore::Constructor);
  }

 private:
  static Engine::Task<void> LoadAsync(Engine::WeakGuard<TileViewControllerCore> guard) {
    auto self = guard.Lock();
    if (!self) co_return;
    auto handler = self->_contentRestrictionHandler;
    // A tile woken where no handler is registered cannot tell whether it is open: it fails the step
    // like a failing check, so the tile stays as its template made it.
    if (!handler) throw Engine::InvalidOperationException("TileViewController: no IContentRestrictionHandler is registered");
    // A tile without a definition is always available, as a definition's defaults say.
    const auto definition = self->definition ? self->definition : std::make_shared<TileViewControllerDefinition>();
    const std::optional<ContentRestrictionList> restrictions = definition->restrictions;
    self.reset();
    const bool isAvailable = co_await handler->IsContentAvailableAsync(definition->isAlwaysAvailable, restrictions, nullptr);
    if (!isAvailable) {
      const auto reason = co_await handler->GetUnavailableReasonAsync(definition->isAlwaysAvailable, restrictions, nullptr);
      self = guard.Lock();
      if (!self) co_return;
      if (self->view) self->view->SetTileToUnavailable(true, reason ? *reason : Engine::LocalizedString{});
      if (auto* button = self->_button.get()) button->SetInteractable(false);
      co_return;
    }
    self = guard.Lock();
    if (!self || !self->_deeplinkOnClick) co_return;
    if (auto* button = self->_button.get()) button->onClick.Add([guard] {
        if (auto tile = guard.Lock()) tile->HandleOnTileTap();
      });
  }
};

}  // namespace internal

template <class TView, class TViewInterface = void, class TPresenter = void>
class TileViewController
    : public internal::TileViewControllerCore<
          BaseViewController<TView, TViewInterface, TPresenter, TileViewControllerDefinition>> {};

template <class TView>
class TileViewController<TView, void, void>
    : public internal::TileViewControllerCore<BaseViewController<TView, TileViewControllerDefinition>> {};

}  // namespace Orvex::Presentation
