#pragma once
// The inbox screen: a modal over AnnouncementView driven by AnnouncementPresenter.
//
//   AddListeners     (at wake) the list's onAnnouncementSelected → DidTapOpenAsync, the pane's
//                    onOpen → DidTapDeepLinkAsync and onBuy → BuyProductVirtualAsync; with a
//                    presenter, the Discord, Instagram and Reddit buttons → DidTapDiscord,
//                    DidTapInstagram, DidTapReddit
//   ViewDidLoad      the base's steps, then LoadDataAsync
//   RemoveListeners  (when destroyed) the three events let go; the base then unbinds the presenter
// The presenter's tasks are not awaited. Main thread.
#include <memory>

#include "shell/liveops/inbox/AnnouncementView.h"
#include "shell/liveops/inbox/IAnnouncementPresenter.h"
#include "framework/presentation/screens/ModalViewController.h"

namespace VNT::LiveOps {

class AnnouncementViewController
    : public Orvex::Presentation::ModalViewController<AnnouncementView, IAnnouncementView, IAnnouncementPresenter> {
  using Base = Orvex::Presentation::ModalViewController<AnnouncementView, IAnnouncementView, IAnnouncementPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<AnnouncementCollectionView> _listenedCollection;
  std::shared_ptr<AnnouncementSelectedView> _listenedPane;
  Engine::Event<AnnouncementViewModelPtr>::Token _selectedToken = 0;
  Engine::Event<AnnouncementViewModelPtr>::Token _openToken = 0;
  Engine::Event<AnnouncementViewModelPtr, std::shared_ptr<Orvex::Core::Dictionary>>::Token _buyToken = 0;
};

}  // namespace VNT::LiveOps
