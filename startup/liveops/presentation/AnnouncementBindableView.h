#pragma once
// The view through which the inbox shows one message, and the binding components listed under it;
// the components add nothing to their bases. The call-to-action button's binding sits in a
// ButtonBindingWrapper<AnnouncementViewModel>.
#include "startup/liveops/presentation/AnnouncementViewModel.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/ButtonBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"

namespace VNT::LiveOps {

class AnnouncementBindableView : public Orvex::Presentation::BaseBindableView<AnnouncementViewModel> {};

class AnnouncementCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<AnnouncementViewModel> {};
class AnnouncementLocalizedTextBindingWrapper
    : public Orvex::Presentation::LocalizedTextBindingWrapper<AnnouncementViewModel> {};
class AnnouncementRemoteSpriteBindingWrapper : public Orvex::Services::RemoteSpriteBindingWrapper<AnnouncementViewModel> {};
class AnnouncementTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<AnnouncementViewModel> {};

}  // namespace VNT::LiveOps
