#pragma once
// The friend marks any franchise or user view can carry; each asks the application's friend look-up
// (injected once, the first time the asset is initialised) when it is bound, so a view already
// showing a franchise changes only when bound again. Their sprites are designer data.
//
//   FranchisePortraitReplaceWithFriendIndicatorSpriteBinding  the friend sprite for a friend's
//       franchise (IsFriend(model.userId)), else the portrait sprite
//   FranchiseIsFriendSpriteBinding  the image's object active with the friend sprite for a friend,
//       inactive otherwise
//   FriendIndicatorUserCanvasGroupBinding  a friend: fades in to 1 over 0.2 s in-out-sine after
//       0.1 s, raycasts and interaction on; otherwise fades out to 0 over 0.2 s at once, both off
//
// Without a model or a look-up a view shows the not-a-friend state. Main thread.
#include <memory>

#include "engine/ui/Sprite.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "game/friends/logic/FriendLookUp.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Friends {

// The look-up's injection, shared by the three.
template <class TBase>
class FriendLookUpBinding : public TBase {
 public:
  void Constructor(std::shared_ptr<IFriendLookUp> friendLookUp) { _friendLookUp = std::move(friendLookUp); }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    TBase::CollectInjectionMethods(methods);
    methods.Add(&FriendLookUpBinding::Constructor);
  }
  bool IsFriend(std::int64_t userId) const { return _friendLookUp && _friendLookUp->IsFriend(userId); }

 private:
  std::shared_ptr<IFriendLookUp> _friendLookUp;
};

class FranchisePortraitReplaceWithFriendIndicatorSpriteBinding final
    : public FriendLookUpBinding<Orvex::Presentation::SpriteBinding<Account::FranchiseViewModel>> {
 public:
  std::shared_ptr<Engine::Sprite> _friendIndicatorSprite;
  std::shared_ptr<Engine::Sprite> _portraitSprite;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Account::FranchiseViewModel> model) override;
};

class FranchiseIsFriendSpriteBinding final : public FriendLookUpBinding<Orvex::Presentation::SpriteBinding<Account::FranchiseViewModel>> {
 public:
  std::shared_ptr<Engine::Sprite> _friendIndicatorSprite;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Account::FranchiseViewModel> model) override;
};

class FriendIndicatorUserCanvasGroupBinding final
    : public FriendLookUpBinding<Orvex::Presentation::CanvasGroupBinding<Account::UserViewModel>> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Account::UserViewModel> model) override;
};

}  // namespace VNT::Friends
