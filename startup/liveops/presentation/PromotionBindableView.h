#pragma once
// The view through which the carousel shows one promotion, and the binding components listed
// under it; the components add nothing to their bases.
#include "startup/liveops/presentation/PromotionViewModel.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"

namespace VNT::LiveOps {

class PromotionBindableView : public Orvex::Presentation::BaseBindableView<PromotionViewModel> {};

class PromotionCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<PromotionViewModel> {};
class PromotionRemoteSpriteBindingWrapper : public Orvex::Services::RemoteSpriteBindingWrapper<PromotionViewModel> {};
class PromotionTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<PromotionViewModel> {};

}  // namespace VNT::LiveOps
