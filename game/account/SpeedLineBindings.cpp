/*
 * Resolves the user's logo style from the injected collectible collection and passes one of its
 * colours to the speed lines.
 */
#include "game/account/SpeedLineBindings.h"

#include <optional>

namespace VNT::Effects {

void FranchiseSpeedLineBinding::Bind(std::shared_ptr<SpeedLinesView> view, std::shared_ptr<Account::UserViewModel> model) {
  if (!view) return;
  auto style = StyleOf(model.get());
  if (!style) return;
  std::optional<Engine::Color> color;
  switch (type) {
    case Type::Primary: color = style->primaryColor; break;
    case Type::Secondary: color = style->secondaryColor; break;
    case Type::Contrast: color = style->contrastColor; break;
    case Type::Cutout: color = style->cutoutColor; break;
  }
  if (color) view->SetColors({*color});
}

void FranchiseSpeedLineBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  SpeedLineBinding::CollectInjectionMethods(methods);
  // Lets injection supply the collection; while it is null, StyleOf gives nothing and Bind returns
  // before it touches the view.
  methods.Add(&Account::UserLogoStyleSource::Constructor);
}

}  // namespace VNT::Effects
