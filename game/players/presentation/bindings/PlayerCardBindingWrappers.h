/*
 * Fixes the generic binding templates to the two card models, so that each combination of
 * component and model is a distinct named type. Nearly all classes here have empty bodies and take
 * their whole behaviour from their base. The exception is the behaviour binding at the end, which
 * passes a part of the owned card on to a nested view.
 */
#pragma once
// The binding components of player cards: each pairs one component kind with the binding asset of
// one view model (BaseComponentBindingWrapper). The canvas-group components also carry the pair
// form (model, other model) to their asset, which the comparison marks need. Main thread.
#include "framework/content/presentation/entities/EntityBindingElements.h"
#include "framework/presentation/binding/wrappers/AnimationSequenceControllerBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/MaterialBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SliderBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"
#include "framework/ui/assets/UINonAtlasedSpriteAssetReferenceComponent.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

namespace P = Orvex::Presentation;

// Content card.
class PlayerTextBindingWrapper : public P::TextBindingWrapper<PlayerViewModel> {};
class PlayerLocalizedTextBindingWrapper : public P::LocalizedTextBindingWrapper<PlayerViewModel> {};
class PlayerSpriteBindingWrapper : public P::SpriteBindingWrapper<PlayerViewModel> {};
class PlayerGraphicBindingWrapper : public P::GraphicBindingWrapper<PlayerViewModel> {};
class PlayerMaterialBindingWrapper : public P::MaterialBindingWrapper<PlayerViewModel> {};
class PlayerCanvasGroupBindingWrapper : public P::CanvasGroupBindingWrapper<PlayerViewModel> {};
// Comes from the services layer rather than the presentation wrappers, as its target is a remote
// image view and not a plain sprite image.
class PlayerRemoteSpriteBindingWrapper : public Orvex::Services::RemoteSpriteBindingWrapper<PlayerViewModel> {};

// Owned card.
class UserPlayerTextBindingWrapper : public P::TextBindingWrapper<UserPlayerViewModel> {};
class UserPlayerSpriteBindingWrapper : public P::SpriteBindingWrapper<UserPlayerViewModel> {};
class UserPlayerGraphicBindingWrapper : public P::GraphicBindingWrapper<UserPlayerViewModel> {};
class UserPlayerCanvasGroupBindingWrapper : public P::CanvasGroupBindingWrapper<UserPlayerViewModel> {};
// From here on some names lack the User prefix although the model is still UserPlayerViewModel;
// check the template argument, not the name, when choosing a wrapper.
class PlayerSliderBindingWrapper : public P::SliderBindingWrapper<UserPlayerViewModel> {};
class PlayerStackedProgressBarBindingWrapper : public P::StackedProgressBarWrapper<UserPlayerViewModel> {};
class PlayerAnimationSequenceControllerBindingWrapper : public P::AnimationSequenceControllerBindingWrapper<UserPlayerViewModel> {};
class PlayerEffectTweenerBindingWrapper : public P::EffectTweenerBindingWrapper<UserPlayerViewModel> {};
// Spells out the general base with its three arguments: the model, the binding asset type and the
// component. The component type occurs twice, inside the binding and as the last argument, and
// both have to stay the same.
class PlayerWalkoutBackgroundSpriteBindingWrapper
    : public P::BaseComponentBindingWrapper<
          UserPlayerViewModel,
          P::BaseBinding<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent, UserPlayerViewModel>,
          Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent> {};
class UserPlayerBehaviourBindingWrapper : public Orvex::Content::BehaviourBindableViewBindingWrapper<UserPlayerViewModel> {};

// Binds the behaviour bindable view with the card's behaviour.
class UserPlayerBehaviourBindableViewBinding : public Orvex::Content::BehaviourBindableViewBinding<UserPlayerViewModel> {
 public:
  // Both pointers are dereferenced unchecked, so the caller must pass a view and a model.
  void Bind(std::shared_ptr<Orvex::Content::BehaviourBindableView> view, std::shared_ptr<UserPlayerViewModel> model) override {
    // The view receives only the behaviour, not the card, so it can be the same view that shows
    // behaviours elsewhere. The behaviour is passed on as it is, with no test here for a card that
    // lacks one.
    view->Bind(model->behaviour);
  }
};

}  // namespace VNT::Players
