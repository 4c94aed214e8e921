/*
 * Builds screen content in code: the helpers make named child objects, add a view component, a
 * wrapper and a binding, and hook the wrapper to a bindable view. The join screen is composed from
 * the same helpers and stores what they return in the view's fields, so its code can reach the
 * parts without a lookup by name. Parents are made before their children, since each part is
 * placed under an object that already exists.
 */
#include "game/leagues/presentation/LeagueTemplateParts.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/account/UserBindings.h"
#include "game/content/presentation/Tiers.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;

namespace {

// A text "Name" under `view`, written by a TBinding through a TWrapper.
template <class TWrapper, class TBinding, class TView>
void NameText(TView& view) {
  auto object = Part("Name", view.GetGameObject());
  // The wrapper joins the two halves: `component` is the text view written to, `binding` the rule
  // that writes it. Both are set before the view gets the wrapper, so it is complete when
  // registered.
  auto wrapper = object->template AddComponent<TWrapper>();
  wrapper->component = object->template AddComponent<Orvex::UI::UITextView>();
  wrapper->binding = std::make_shared<TBinding>();
  view.AddBinding(wrapper);
}

}  // namespace

namespace TileParts {

Account::FranchiseBindableView* FranchiseName(const char* name, Engine::GameObject* parent) {
  auto* view = With<Account::FranchiseBindableView>(name, parent);
  NameText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>(*view);
  return view;
}

Account::UserBindableView* UserName(const char* name, Engine::GameObject* parent) {
  auto* view = With<Account::UserBindableView>(name, parent);
  NameText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>(*view);
  return view;
}

Orvex::Content::TierDefinitionBindableView* TierEmblem(const char* name, Engine::GameObject* parent) {
  auto* tier = With<Orvex::Content::TierDefinitionBindableView>(name, parent);
  auto emblem = Part("Emblem", tier->GetGameObject());
  // Same pattern as the name texts, with an image view as the target and the tier's small sprite
  // as the binding.
  auto binding = emblem->AddComponent<Orvex::Content::TierDefinitionSpriteBindingWrapper>();
  binding->component = emblem->AddComponent<Orvex::UI::UIImageView>();
  binding->binding = std::make_shared<Orvex::Content::TierDefinitionSmallSpriteBinding>();
  tier->AddBinding(binding);
  return tier;
}

}  // namespace TileParts

void MakeLeagueJoinParts(LeagueJoinView& view, Engine::GameObject& screen) {
  // The tier, the inviter part and both buttons hang under this object, so its canvas group sits
  // above the whole content made here.
  auto entry = Part("Entry", &screen);
  view.entryContainer = entry->AddComponent<Engine::CanvasGroup>().get();
  view.tierView = TileParts::TierEmblem("Tier", entry.get());
  // The invitation: who invites, with the franchise, and how many friends play in that league.
  auto inviter = Part("Inviter", entry.get());
  // `inviterEntry` is the object and `inviterContent` the canvas group on that same object, so the
  // busy indicator, a child, sits inside both.
  view.inviterEntry = inviter.get();
  view.inviterContent = inviter->AddComponent<Engine::CanvasGroup>().get();
  view.inviterIndicator = With<UI::ActivityIndicator>("Busy", inviter.get());
  view.inviterTitle = With<Orvex::UI::UITextView>("Title", inviter.get());
  view.inviterSubtitle = With<Orvex::UI::UITextView>("Subtitle", inviter.get());
  view.userView = TileParts::UserName("User", inviter.get());
  view.franchiseView = TileParts::FranchiseName("Franchise", inviter.get());
  // Only stored here: the two text views above get no text yet, while the button labels below are
  // given their strings at once.
  view.inviterTitleString = Engine::LocalizedString("League", "League_Join_Inviter_Title");
  view.inviterSubtitleString = Engine::LocalizedString("League", "League_Join_Inviter_Subtitle");
  view.randomLeagueButton = MakeButton("RandomLeague", entry.get());
  Label("Title", view.randomLeagueButton->GetGameObject(), Engine::LocalizedString("League", "League_Join_Random_Button"));
  view.inviterLeagueButton = MakeButton("InviterLeague", entry.get());
  Label("Title", view.inviterLeagueButton->GetGameObject(), Engine::LocalizedString("League", "League_Join_Inviter_Button"));
}

}  // namespace VNT::Leagues
