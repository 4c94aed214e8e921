/*
 * Shows one message and reports clicks on its two buttons. Awake attaches the click handlers once;
 * Configure then only changes the bound message, and a handler looks that message up through Bound
 * at the moment of the click. OnDestroy detaches the same handlers, using the buttons and tokens
 * Awake stored.
 */
#include "shell/liveops/inbox/AnnouncementSelectedView.h"

#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace VNT::LiveOps {

void AnnouncementSelectedView::Awake() {
  BaseView::Awake();
  // Handlers hold the pane weakly: a strong pointer would let the button keep the pane alive.
  std::weak_ptr<AnnouncementSelectedView> weak = SharedAs<AnnouncementSelectedView>();
  if (auto* cta = _ctaButton.get()) {
    // Kept so that OnDestroy removes the token from the very button it was added to, without
    // resolving the reference again.
    _listenedCta = cta->SharedAs<Orvex::UI::UIButton>();
    _ctaToken = cta->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->onOpen.Raise(self->Bound());
    });
  }
  if (auto* buy = _buyProductButton.get()) {
    _listenedBuy = buy->SharedAs<UI::BaseButton>();
    _buyToken = buy->onClick.Add([weak] {
      auto self = weak.lock();
      if (!self || self->isNullOrDestroyed()) return;
      auto context = std::make_shared<Orvex::Core::Dictionary>();
      if (self->_listenedBuy) context->Set(kOriginKey, Orvex::Core::Value(self->_listenedBuy->rectTransform().SharedAs<Engine::RectTransform>()));
      self->onBuy.Raise(self->Bound(), context);
    });
  }
}

void AnnouncementSelectedView::OnDestroy() {
  // Null when Awake found no such button, in which case there is no token to remove.
  if (_listenedCta) _listenedCta->onClick.Remove(_ctaToken);
  if (_listenedBuy) _listenedBuy->onClick.Remove(_buyToken);
  _listenedCta.reset();
  _listenedBuy.reset();
  BaseView::OnDestroy();
}

AnnouncementViewModelPtr AnnouncementSelectedView::Bound() const {
  auto* bindable = _announcementBindable.get();
  return bindable ? bindable->model : nullptr;
}

void AnnouncementSelectedView::Configure(AnnouncementViewModelPtr announcement) {
  if (auto* bindable = _announcementBindable.get()) bindable->Bind(announcement);
  // A null message has been bound by now, which clears what Bound returns; the buttons and the
  // scroll position stay as they were.
  if (!announcement) return;
  if (auto* cta = _ctaButton.get()) cta->GetGameObject()->SetActive(FindAnnouncementData(announcement->data.get(), kCallToActionKey) != nullptr);
  if (auto* buy = _buyProductButton.get()) {
    buy->GetGameObject()->SetActive(announcement->product != nullptr);
    buy->SetStyle(announcement->isRead ? UI::BaseButton::ButtonColor::Gray : UI::BaseButton::ButtonColor::Orange);
  }
  std::weak_ptr<AnnouncementSelectedView> weak = SharedAs<AnnouncementSelectedView>();
  // The pane may be destroyed before the frame ends, so the callback checks it again.
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<AnnouncementSelectedView>(), [weak] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    if (auto* scroll = self->_scrollView.get()) scroll->ScrollToVerticalNormalizedPosition(0, false);
  }));
}

}  // namespace VNT::LiveOps
