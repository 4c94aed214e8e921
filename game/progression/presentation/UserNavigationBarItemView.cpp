/*
 * Binds the current user, tier and franchise to their views, then keeps them fresh through session
 * events. Start does the first binding and subscribes, and OnDestroy unsubscribes using the tokens
 * Start stored. A points change passes through the optional trail animation first, while the other
 * events rebind directly.
 */
#include "game/progression/presentation/UserNavigationBarItemView.h"

#include "engine/core/GameObject.h"

namespace VNT::Progression {

void UserNavigationBarItemView::Constructor(std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Content::ITier> tier,
                                            std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                            std::shared_ptr<Account::IFranchise> franchise) {
  _user = std::move(user);
  _tier = std::move(tier);
  _messageBus = std::move(messageBus);
  _franchise = std::move(franchise);
}

void UserNavigationBarItemView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  UINavigationBarItem::CollectInjectionMethods(methods);
  methods.Add(&UserNavigationBarItemView::Constructor);
}

void UserNavigationBarItemView::Awake() {
  UINavigationBarItem::Awake();
  // A rectangle assigned before waking wins. Otherwise it stays null when there is no image or the
  // image's object has no RectTransform.
  if (tierImageRectTransform) return;
  auto* image = _tierImageView.get();
  if (auto* rect = image ? Engine::RectTransform::Of(image->GetGameObject()) : nullptr)
    tierImageRectTransform = rect->SharedAs<Engine::RectTransform>();
}

// With no current value Bind is not called, so the view keeps what it last showed. The tier and
// franchise versions follow the same rule.
void UserNavigationBarItemView::BindUser() {
  auto* view = _userBindableView.get();
  const auto& current = _user ? _user->current() : nullptr;
  if (view && current) view->Bind(current);
}

void UserNavigationBarItemView::BindTier() {
  auto* view = _tierBindableView.get();
  const auto& current = _tier ? _tier->current() : nullptr;
  if (view && current) view->Bind(current);
}

void UserNavigationBarItemView::BindFranchise() {
  auto* view = _franchiseBindableView.get();
  const auto& current = _franchise ? _franchise->current() : nullptr;
  if (view && current) view->Bind(current);
}

void UserNavigationBarItemView::Start() {
  UINavigationBarItem::Start();
  BindUser();
  BindTier();
  BindFranchise();
  // The sessions' events hold these handlers, so a strong capture would let a session keep this
  // item alive. Each handler locks the weak pointer and does nothing once the item is gone.
  std::weak_ptr<UserNavigationBarItemView> weak = SharedAs<UserNavigationBarItemView>();
  if (_tier) {
    _tierChangedToken = _tier->onTierChanged().Add([weak](std::int32_t, std::int32_t) {
      if (auto self = weak.lock()) self->BindTier();
    });
    _tierPointsChangedToken = _tier->onTierPointsChanged().Add([weak](std::int32_t oldTotal, std::int32_t newTotal) {
      if (auto self = weak.lock()) self->HandleTierPointsChanged(oldTotal, newTotal);
    });
  }
  if (_franchise) _franchiseUpdatedToken = _franchise->onUpdated().Add([weak] {
    if (auto self = weak.lock()) self->BindFranchise();
  });
  if (_user) _userUpdatedToken = _user->onUpdated().Add([weak] {
    if (auto self = weak.lock()) self->BindUser();
  });
}

void UserNavigationBarItemView::HandleTierPointsChanged(std::int32_t oldTotal, std::int32_t newTotal) {
  std::weak_ptr<UserNavigationBarItemView> weak = SharedAs<UserNavigationBarItemView>();
  auto rebind = [weak] {
    if (auto self = weak.lock()) {
      self->BindTier();
      self->BindFranchise();
    }
  };
  // With a trail, the rebind waits for its completion callback: going from 100 to 150, the views
  // are bound again only after the count ends. A tier change arriving meanwhile still binds the
  // tier at once.
  if (_profileTrailTweenView) _profileTrailTweenView->AnimateAmount(oldTotal, newTotal, rebind);
  else rebind();
}

void UserNavigationBarItemView::OnDestroy() {
  if (_tier) {
    if (_tierChangedToken) _tier->onTierChanged().Remove(_tierChangedToken);
    if (_tierPointsChangedToken) _tier->onTierPointsChanged().Remove(_tierPointsChangedToken);
  }
  if (_franchise && _franchiseUpdatedToken) _franchise->onUpdated().Remove(_franchiseUpdatedToken);
  if (_user && _userUpdatedToken) _user->onUpdated().Remove(_userUpdatedToken);
  // Zero means not subscribed, so a repeated call, or one before Start, removes nothing.
  _tierChangedToken = _tierPointsChangedToken = 0;
  _franchiseUpdatedToken = _userUpdatedToken = 0;
  UINavigationBarItem::OnDestroy();
}

}  // namespace VNT::Progression
