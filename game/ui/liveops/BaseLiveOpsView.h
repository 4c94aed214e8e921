#pragma once
// The base of the marketing popups' views (centre popup, players popup, triggered offers): keeps
// the popup's content hidden until its background image is in, shows it then, closes the popup
// when the download fails, and tells the template's owner when the popup goes away.
//
//   view->WithDismissHandler([owner] { owner->PopupClosed(); }).WithBackground(template.BackgroundImage);
//
// Hooks: Awake (after the base's) disables the content canvas group at once; WithBackground
// disables it again, loads the background through LiveOpsBackgroundSource (its address rule
// holds: https through the client's image download, local files only inside the marketing
// service's asset folder, anything else fails), puts the texture into the background and, when
// there is one, enables the content at once. A failure invokes the dismiss handler and destroys the
// popup's object; OnDestroy (after the base's) invokes the handler too, so a failed load tells it
// twice. A popup destroyed while its background loads is told once, by OnDestroy. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/services/IRemoteTextureDataSource.h"
#include "framework/ui/components/UIRawImageView.h"

namespace VNT::UI {

class BaseLiveOpsView : public Orvex::Presentation::BaseViewControllerView, public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> remoteTextureDataSource) {
    _remoteTextureDataSource = std::move(remoteTextureDataSource);
  }
  BaseLiveOpsView& WithDismissHandler(std::function<void()> handler) {
    onDismiss = std::move(handler);
    return *this;
  }
  // Starts loading the background; returns at once.
  BaseLiveOpsView& WithBackground(std::string file);

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIRawImageView> _backgroundImageView;
  std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> _remoteTextureDataSource;
  std::function<void()> onDismiss;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&BaseLiveOpsView::Constructor);
  }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace VNT::UI
