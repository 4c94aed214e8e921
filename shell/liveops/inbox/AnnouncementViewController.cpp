/*
 * Routes taps on the inbox view to the presenter and starts the load once the view has loaded.
 * AddListeners keeps the list and pane it subscribed to beside their tokens, and RemoveListeners
 * unsubscribes through those pairs. The handlers look the presenter up at the moment of the tap
 * instead of holding it.
 */
#include "shell/liveops/inbox/AnnouncementViewController.h"

namespace VNT::LiveOps {

void AnnouncementViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void AnnouncementViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  // A shared pointer captured here would let the stored handlers keep the controller alive.
  std::weak_ptr<AnnouncementViewController> weak = SharedAs<AnnouncementViewController>();
  auto presenterOf = [weak]() -> std::shared_ptr<IAnnouncementPresenter> {
    auto self = weak.lock();
    // A destroyed controller can still be held by someone, so a successful lock alone is not
    // enough.
    return self && !self->IsDestroyed() ? self->_presenter : nullptr;
  };
  if (auto* list = view->collectionView.get()) {
    _listenedCollection = list->SharedAs<AnnouncementCollectionView>();
    _selectedToken = list->onAnnouncementSelected.Add([presenterOf](AnnouncementViewModelPtr announcement) {
      if (auto presenter = presenterOf()) presenter->DidTapOpenAsync(std::move(announcement)).Forget();
    });
  }
  if (auto* pane = view->announcementSelectedView.get()) {
    _listenedPane = pane->SharedAs<AnnouncementSelectedView>();
    _openToken = pane->onOpen.Add([presenterOf](AnnouncementViewModelPtr announcement) {
      if (auto presenter = presenterOf()) presenter->DidTapDeepLinkAsync(std::move(announcement)).Forget();
    });
    _buyToken = pane->onBuy.Add([presenterOf](AnnouncementViewModelPtr announcement, std::shared_ptr<Orvex::Core::Dictionary> context) {
      if (auto presenter = presenterOf()) presenter->BuyProductVirtualAsync(std::move(announcement), std::move(context)).Forget();
    });
  }
  // The handlers above are added even without a presenter and do nothing until one is set; the
  // three buttons need it now.
  if (!_presenter) return;
  auto wire = [presenterOf](Orvex::UI::UIButton* button, void (IAnnouncementPresenter::*tap)()) {
    if (!button) return;
    button->onClick.Add([presenterOf, tap] {
      if (auto presenter = presenterOf()) ((*presenter).*tap)();
    });
  };
  wire(view->discordButton.get(), &IAnnouncementPresenter::DidTapDiscord);
  wire(view->instagramButton.get(), &IAnnouncementPresenter::DidTapInstagram);
  wire(view->redditButton.get(), &IAnnouncementPresenter::DidTapReddit);
}

void AnnouncementViewController::RemoveListeners() {
  Base::RemoveListeners();
  // Null when the view or the list was unset, so there is no subscription to undo.
  if (_listenedCollection) _listenedCollection->onAnnouncementSelected.Remove(_selectedToken);
  if (_listenedPane) {
    _listenedPane->onOpen.Remove(_openToken);
    _listenedPane->onBuy.Remove(_buyToken);
  }
  _listenedCollection.reset();
  _listenedPane.reset();
}

}  // namespace VNT::LiveOps
