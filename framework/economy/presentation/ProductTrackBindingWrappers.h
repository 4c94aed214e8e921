/*
 * Gives each pairing of a track view model and a binding wrapper a plain class name of its own,
 * while the behaviour comes entirely from the wrapper template. Three view models are covered: the
 * content track, the player's track and the player's entry in it. A component has to use the class
 * of the view model that holds the value it shows, so a text for an entry's field takes the
 * entry's class, not the track's. The classes add no members and no state.
 */
#pragma once
// The product tracks' binding components: each only fixes the view-model type of the framework's
// wrapper; the binding assets placed in them decide what is shown (a timer's target among them: an
// entry's `unlockTimestamp`, a track's `endTimestamp`).
#include "framework/economy/presentation/OrvexButtonBindings.h"
#include "framework/economy/presentation/ProductTrackViewModels.h"
#include "framework/economy/presentation/UserProductTracks.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBindingWrapper.h"
#include "framework/presentation/binding/wrappers/OrvexButtonNonInteractableToastPublisherBindingWrapper.h"
#include "framework/presentation/binding/wrappers/RectTransformBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteSheetAnimatorBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TimerTextBindingWrapper.h"

namespace Orvex::Economy {

using UserProductTrackEntryViewModel = UserProductTrackViewModel::EntryViewModel;

// ---- ProductTrackViewModel ----
class ProductTrackCanvasGroupBindingWrapper : public Presentation::CanvasGroupBindingWrapper<ProductTrackViewModel> {};
// Of the three view models, the content track alone has a RectTransform class here.
class ProductTrackRectTransformBindingWrapper : public Presentation::RectTransformBindingWrapper<ProductTrackViewModel> {};
class ProductTrackTextBindingWrapper : public Presentation::TextBindingWrapper<ProductTrackViewModel> {};
class ProductTrackTimerTextBindingWrapper : public Presentation::TimerTextBindingWrapper<ProductTrackViewModel> {};

// ---- UserProductTrackViewModel ----
class UserProductTrackCanvasGroupBindingWrapper : public Presentation::CanvasGroupBindingWrapper<UserProductTrackViewModel> {};
class UserProductTrackTextBindingWrapper : public Presentation::TextBindingWrapper<UserProductTrackViewModel> {};
// This and the content track's timer class come from different template arguments, so they are
// distinct types: swapping one for the other changes which view model's timestamps can be bound.
class UserProductTrackTimerTextBindingWrapper : public Presentation::TimerTextBindingWrapper<UserProductTrackViewModel> {};

// ---- UserProductTrackViewModel::EntryViewModel ----
class UserProductTrackEntryButtonBindingWrapper : public OrvexButtonBindingWrapper<UserProductTrackEntryViewModel> {};
// The two button templates are named without Presentation::, so they are looked up from
// Orvex::Economy outwards, unlike the other wrappers.
class UserProductTrackEntryProductButtonBindingWrapper : public OrvexProductButtonBindingWrapper<UserProductTrackEntryViewModel> {};
class UserProductTrackEntryProductOrvexButtonNonInteractableToastPublisherBindingWrapper
    : public Presentation::OrvexButtonNonInteractableToastPublisherBindingWrapper<UserProductTrackEntryViewModel> {};
class UserProductTrackEntryCanvasGroupBindingWrapper : public Presentation::CanvasGroupBindingWrapper<UserProductTrackEntryViewModel> {};
class UserProductTrackEntrySpriteSheetAnimatorBindingWrapper
    : public Presentation::SpriteSheetAnimatorBindingWrapper<UserProductTrackEntryViewModel> {};
// The alias means the player's entry, not ProductTrackViewModel::EntryViewModel. Flags such as
// isPurchasable sit on it directly, while the product is one step further, at content->product.
class UserProductTrackEntryTextBindingWrapper : public Presentation::TextBindingWrapper<UserProductTrackEntryViewModel> {};
class UserProductTrackEntryTimerTextBindingWrapper : public Presentation::TimerTextBindingWrapper<UserProductTrackEntryViewModel> {};
class UserProductTrackEntryEffectTweenerBindingWrapper
    : public Presentation::EffectTweenerBindingWrapper<UserProductTrackEntryViewModel> {};

}  // namespace Orvex::Economy
