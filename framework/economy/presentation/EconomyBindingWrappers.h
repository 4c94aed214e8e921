/*
 * Fixes the view model of each framework wrapper template, so that a pairing such as a balance
 * with a slider becomes a concrete class. Each class is empty and takes all behaviour from its
 * base, so a change to a base reaches every model bound through it. They are classes rather than
 * aliases because an alias would only be another name for the template instance, not a type of its
 * own. The groups below follow the model, and a model has just the component kinds listed in its
 * group.
 */
#pragma once
// The economy's binding components: one per pair of component kind and view model, each the
// framework's wrapper for that model and adding nothing. Designers place them in a bindable view's
// list and give each a binding asset.
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/OrvexButtonBindings.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ParticleSystemBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/presentation/binding/wrappers/RectTransformBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SliderBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TimerTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ViewBindingWrapper.h"

namespace Orvex::Economy {

using Presentation::CanvasGroupBindingWrapper;

// ---- ProductViewModel ----
class ProductButtonBindingWrapper : public OrvexButtonBindingWrapper<ProductViewModel> {};
// The base needs no Presentation:: prefix because of the using declaration above; the balance and
// store definition groups rely on it as well.
class ProductCanvasGroupBindingWrapper : public CanvasGroupBindingWrapper<ProductViewModel> {};
class ProductGraphicBindingWrapper : public Presentation::GraphicBindingWrapper<ProductViewModel> {};
class ProductLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<ProductViewModel> {};
class ProductRectTransformBindingWrapper : public Presentation::RectTransformBindingWrapper<ProductViewModel> {};
class ProductSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<ProductViewModel> {};
class ProductTextBindingWrapper : public Presentation::TextBindingWrapper<ProductViewModel> {};
class ProductTimerTextBindingWrapper : public Presentation::TimerTextBindingWrapper<ProductViewModel> {};
// Pairs with OrvexProductButton, whereas ProductButtonBindingWrapper pairs with the plain
// UI::OrvexButton. The binding asset type is fixed by the button type too, so an asset made for
// one does not fit the other.
class ProductOrvexProductButtonBindingWrapper : public OrvexProductButtonBindingWrapper<ProductViewModel> {};
class ProductViewBindingWrapper : public Presentation::ViewBindingWrapper<ProductViewModel> {};

// ---- CurrencyViewModel ----
class CurrencyLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<CurrencyViewModel> {};
class CurrencyParticleSystemBindingWrapper : public Presentation::ParticleSystemBindingWrapper<CurrencyViewModel> {};
class CurrencySpriteBindingWrapper : public Presentation::SpriteBindingWrapper<CurrencyViewModel> {};
class CurrencyTextBindingWrapper : public Presentation::TextBindingWrapper<CurrencyViewModel> {};

// ---- BalanceViewModel ----
class BalanceCanvasGroupBindingWrapper : public CanvasGroupBindingWrapper<BalanceViewModel> {};
class BalanceLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<BalanceViewModel> {};
// Progress bar and slider are separate component kinds with separate binding types, so a balance
// shown on both needs one wrapper for each.
class BalanceProgressBarBindingWrapper : public Presentation::ProgressBarBindingWrapper<BalanceViewModel> {};
class BalanceSliderBindingWrapper : public Presentation::SliderBindingWrapper<BalanceViewModel> {};
class BalanceSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<BalanceViewModel> {};
class BalanceTextBindingWrapper : public Presentation::TextBindingWrapper<BalanceViewModel> {};
class BalanceTimerTextBindingWrapper : public Presentation::TimerTextBindingWrapper<BalanceViewModel> {};

// ---- StoreDefinition ----
class StoreDefinitionCanvasGroupBindingWrapper : public CanvasGroupBindingWrapper<StoreDefinition> {};
// The model here is the store definition asset itself, the same type that is registered as a
// configuration asset, and not a view model built from it.
class StoreDefinitionSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<StoreDefinition> {};
class StoreDefinitionTimerTextBindingWrapper : public Presentation::TimerTextBindingWrapper<StoreDefinition> {};

}  // namespace Orvex::Economy
