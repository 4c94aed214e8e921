#pragma once
// The binding components a screen lists under a FranchiseBindableView, one per kind of
// user-interface component; they add nothing to their bases.
#include "startup/account/presentation/AccountViewModels.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"

namespace VNT::Account {

class FranchiseCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<FranchiseViewModel> {};
class FranchiseGraphicBindingWrapper : public Orvex::Presentation::GraphicBindingWrapper<FranchiseViewModel> {};
class FranchiseProgressBarBindingWrapper : public Orvex::Presentation::ProgressBarBindingWrapper<FranchiseViewModel> {};
class FranchiseSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<FranchiseViewModel> {};
class FranchiseTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<FranchiseViewModel> {};

}  // namespace VNT::Account
