#pragma once
// The user's item on the navigation bar: the player's name, franchise and tier.
//
//   Start        the current user, tier (ITier.current) and franchise bound; then its handlers on
//                the tier session's points and tier events and on the user and franchise sessions'
//                updates. A session value that is unset binds nothing.
//   points changed (old, new)  the profile trail counts from old to new, then the tier and the
//                franchise are bound again (at once without a trail)
//   tier changed               the tier bound again at once
//   franchise / user updated   that view bound again
//   OnDestroy    the four handlers removed
// `tierImageRectTransform` is the rectangle the tier-up claim screen flies its tier to: the tier
// image's (`_tierImageView`), taken when the item wakes unless set before. Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/UINavigationBarItem.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/content/presentation/Tiers.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {

// What the item needs of the profile's trail view (game/profile implements it): a count from one
// total to another, then `onComplete`.
class ITierPointsTrailView {
 public:
  virtual ~ITierPointsTrailView() = default;
  virtual void AnimateAmount(std::int64_t previousValue, std::int64_t newValue, std::function<void()> onComplete) = 0;
};

class UserNavigationBarItemView : public Orvex::Presentation::UINavigationBarItem {
 public:
  std::shared_ptr<Engine::RectTransform> tierImageRectTransform;

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Orvex::Content::TierBindableView> _tierBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  std::shared_ptr<ITierPointsTrailView> _profileTrailTweenView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Orvex::UI::UIImageView> _tierImageView;

  void Constructor(std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Content::ITier> tier,
                   std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BindUser();
  void BindTier();
  void BindFranchise();
  void HandleTierPointsChanged(std::int32_t oldTotal, std::int32_t newTotal);

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::shared_ptr<Account::IFranchise> _franchise;
  Engine::Event<std::int32_t, std::int32_t>::Token _tierChangedToken = 0;
  Engine::Event<std::int32_t, std::int32_t>::Token _tierPointsChangedToken = 0;
  Engine::Event<>::Token _franchiseUpdatedToken = 0;
  Engine::Event<>::Token _userUpdatedToken = 0;
};

}  // namespace VNT::Progression
