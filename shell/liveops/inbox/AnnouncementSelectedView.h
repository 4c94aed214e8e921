#pragma once
// The inbox's detail pane: the selected message, its call-to-action button and its claim button.
//
//   Awake          the view's wake and injection; then the call-to-action click raises onOpen and
//                  the claim click raises onBuy, each with the message last bound to
//                  `_announcementBindable` (onBuy with a new context holding "origin" = the claim
//                  button's rect transform)
//   Configure(m)   `_announcementBindable` bound with m (none too); for a message: the
//                  call-to-action button active exactly when its data holds "cta", the claim
//                  button active exactly when it has a product and styled Orange while unread,
//                  Gray once read; at the end of the frame the scroll view at vertical position 0
//                  (its bottom end), unanimated
// Main thread.
#include <memory>

#include "shell/liveops/inbox/IAnnouncementView.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIButton.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::LiveOps {

class AnnouncementSelectedView : public Orvex::UI::BaseView {
 public:
  static constexpr const char* kCallToActionKey = "cta";
  static constexpr const char* kOriginKey = "origin";

  Engine::Event<AnnouncementViewModelPtr> onOpen;
  Engine::Event<AnnouncementViewModelPtr, std::shared_ptr<Orvex::Core::Dictionary>> onBuy;

  void Configure(AnnouncementViewModelPtr announcement);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _scrollView;
  Engine::ComponentRef<AnnouncementBindableView> _announcementBindable;
  Engine::ComponentRef<Orvex::UI::UIButton> _ctaButton;
  Engine::ComponentRef<UI::BaseButton> _buyProductButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AnnouncementViewModelPtr Bound() const;

  std::shared_ptr<Orvex::UI::UIButton> _listenedCta;
  std::shared_ptr<UI::BaseButton> _listenedBuy;
  Engine::Event<>::Token _ctaToken = 0;
  Engine::Event<>::Token _buyToken = 0;
};

}  // namespace VNT::LiveOps
