#pragma once
// What the inbox screen calls on its presenter (AnnouncementPresenter.h). The tasks are not awaited
// by the screen. Main thread.
#include <memory>

#include "shell/liveops/inbox/IAnnouncementView.h"
#include "engine/async/Task.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::LiveOps {

class IAnnouncementPresenter : public virtual Orvex::Presentation::IPresenter<IAnnouncementView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> BuyProductVirtualAsync(AnnouncementViewModelPtr announcement,
                                                    std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
  virtual Engine::Task<void> DidTapDeepLinkAsync(AnnouncementViewModelPtr announcement) = 0;
  virtual Engine::Task<void> DidTapOpenAsync(AnnouncementViewModelPtr announcement) = 0;
  virtual void DidTapInstagram() = 0;
  virtual void DidTapReddit() = 0;
  virtual void DidTapDiscord() = 0;
};

}  // namespace VNT::LiveOps
