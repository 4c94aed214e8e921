#pragma once
// The binding components a screen lists under a UserBindableView, one per kind of user-interface
// component; they add nothing to their bases. The particle wrapper carries the user: a
// franchise's logo colours belong to its user's logo.
#include "startup/account/presentation/UserViewModel.h"
#include "startup/effects/ParticleBindingWrapper.h"
#include "framework/presentation/assets/AssetReferenceComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/ui/assets/UINonAtlasedSpriteAssetReferenceComponent.h"

namespace VNT::Account {

class UserCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<UserViewModel> {};
class UserGraphicBindingWrapper : public Orvex::Presentation::GraphicBindingWrapper<UserViewModel> {};
class UserSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<UserViewModel> {};
class UserTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<UserViewModel> {};
class UserAssetSpriteBindingWrapper
    : public Orvex::UI::AssetReferenceComponentBindingWrapper<UserViewModel, Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent> {};
class FranchiseParticleBindingWrapper : public Effects::ParticleBindingWrapper<UserViewModel> {};

}  // namespace VNT::Account
