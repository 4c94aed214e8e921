/*
 * Sets friend marks on images and canvas groups at bind time; a missing target is ignored, and a
 * missing model counts as not a friend.
 */
#include "game/friends/presentation/FriendBindings.h"

#include "engine/core/GameObject.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Friends {

void FranchisePortraitReplaceWithFriendIndicatorSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                                    std::shared_ptr<Account::FranchiseViewModel> model) {
  if (!image) return;
  image->SetSprite(model && IsFriend(model->userId) ? _friendIndicatorSprite : _portraitSprite);
}

void FranchiseIsFriendSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Account::FranchiseViewModel> model) {
  if (!image) return;
  Engine::GameObject* object = image->GetGameObject();
  // Activated before the check because an earlier bind may have switched the object off; a reused
  // view must be able to show the mark again. For a non-friend the last line switches it off.
  if (object) object->SetActive(true);
  if (model && IsFriend(model->userId)) {
    image->SetSprite(_friendIndicatorSprite);
    return;
  }
  if (object) object->SetActive(false);
}

void FriendIndicatorUserCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Account::UserViewModel> model) {
  if (!group) return;
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, model && IsFriend(model->id), true);
}

}  // namespace VNT::Friends
