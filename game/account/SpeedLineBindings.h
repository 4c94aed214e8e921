#pragma once
// Bindings of speed lines: SpeedLineBinding<T> (a binding whose component is a SpeedLinesView), its
// component SpeedLineBindingWrapper<T>, and FranchiseSpeedLineBinding, which sets the lines' colour
// list to the one colour `type` (Primary 0, Secondary 1, Contrast 2, Cutout 3) of the user's logo
// style. A user without such a style, or a type outside the four, leaves the colours as they are.
// Lines take the new colour on their next run. Main thread only.
#include <cstdint>
#include <memory>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "game/account/UserBindings.h"
#include "startup/account/presentation/UserViewModel.h"
#include "startup/effects/SpeedLines.h"

namespace VNT::Effects {

template <Orvex::Presentation::Bindable TViewModel>
class SpeedLineBinding : public Orvex::Presentation::BaseBinding<SpeedLinesView, TViewModel> {};

template <Orvex::Presentation::Bindable TViewModel>
class SpeedLineBindingWrapper
    : public Orvex::Presentation::BaseComponentBindingWrapper<TViewModel, SpeedLineBinding<TViewModel>, SpeedLinesView> {};

class FranchiseSpeedLineBinding final : public SpeedLineBinding<Account::UserViewModel>, public Account::UserLogoStyleSource {
 public:
  enum class Type : std::int32_t { Primary = 0, Secondary = 1, Contrast = 2, Cutout = 3 };
  Type type = Type::Primary;

  void Bind(std::shared_ptr<SpeedLinesView> view, std::shared_ptr<Account::UserViewModel> model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

class FranchiseSpeedLineBindingWrapper final : public SpeedLineBindingWrapper<Account::UserViewModel> {};

}  // namespace VNT::Effects
