#pragma once
// The twin of BaseLiveOpsView with a close handler (`_onClose`, set by WithCloseHandler) in place
// of the dismiss handler; it behaves the same in every other respect (see BaseLiveOpsView.h). No
// popup of the game derives from it yet. Main thread only.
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

class BaseMarketingPopupView : public Orvex::Presentation::BaseViewControllerView, public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> remoteTextureDataSource) {
    _remoteTextureDataSource = std::move(remoteTextureDataSource);
  }
  BaseMarketingPopupView& WithCloseHandler(std::function<void()> handler) {
    _onClose = std::move(handler);
    return *this;
  }
  // Starts loading the background; returns at once.
  BaseMarketingPopupView& WithBackground(std::string file);

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIRawImageView> _backgroundImageView;
  std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> _remoteTextureDataSource;
  std::function<void()> _onClose;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&BaseMarketingPopupView::Constructor);
  }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace VNT::UI
