#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/ui/buttons/BaseButton.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"
#include "shell/session/SessionCreateView.h"

namespace VNT::Driver {

namespace {

// The position of the first logo of the free section in the definition list (the fallback entry
// left out), else none: the view's draw stands.
std::optional<std::int32_t> FirstFreeLogo(const Session& session) {
  if (!session.logos) return std::nullopt;
  const auto& all = session.logos->GetAll();
  const auto fallback = session.logos->GetFallback();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i] || all[i] == fallback || all[i]->id == 0) continue;
    auto style = all[i]->metaData.GetMetadata<VNT::Content::CollectibleFranchiseStyleMetadata>();
    if (style && style->franchiseStyleDefinition &&
        style->franchiseStyleDefinition->logoSection == VNT::Content::LogoSection::Free)
      return static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

}  // namespace

void FillInAccountCreation(Session& session, const std::shared_ptr<VNT::Shell::SessionCreateViewController>& screen) {
  if (!screen->presenter()) return;
  auto& view = *screen->view;
  session.actedOn = screen;
  if (session.options->leaveAtAccountCreation) {
    Print("account creation: left without creating");
    session.leftAtAccountCreation = true;
    return;
  }
  // A platform account without a user reaches account creation too: without --guest names vnt
  // takes the default ones.
  static const std::pair<std::string, std::string> defaults{"Rookie", "Rookie Rams"};
  const auto& [userName, franchiseName] = session.options->guest ? *session.options->guest : defaults;
  if (!view.hasUser) view.userNameValidationInputView->nameBaseInputView->SetText(userName);
  view.franchiseNameValidationInputView->nameBaseInputView->SetText(franchiseName);
  if (auto logo = FirstFreeLogo(session)) view.SetSelectedStyle(*logo);
  Print("account creation: user \"" + view.userName() + "\", franchise \"" + view.franchiseName() + "\", logo " +
        std::to_string(view.consumableId()));
  if (!view.continueButton->interactable()) {
    Fail(session, "account creation does not take these names: each needs 3 to 16 characters");
    return;
  }
  view.continueButton->onClick.Raise();
}

}  // namespace VNT::Driver
