/*
 * Turns a user mission into what its UI components show. Each Bind takes a component and a view
 * model, reads progress, claim state or a metadata entry of the mission's definition, and sets one
 * aspect of the component. The rules for fill, progress text and timer visibility sit in free
 * functions, and the metadata lookup in one template, so bindings that need the same answer agree.
 * With a null model the text, sprite and fill bindings set nothing of their own, while those that
 * switch a state still act and treat the mission as neither claimable nor claimed. The
 * registration at the end connects the metadata readers to the type names used in data.
 */
#include "game/missions/screens/MissionBindings.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/anim/UIEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "game/missions/screens/MissionLockedByTier.h"
#include "game/ui/kit/KitUtilities.h"

namespace VNT::Missions {
namespace {

// A null pointer and an empty reference count the same: both give a new entry in table "Missions"
// under the given key and default text.
Engine::LocalizedString TextOrFallback(const Engine::LocalizedString* text, const std::string& key, const std::string& defaultText) {
  if (text && !text->IsEmpty()) return *text;
  return UI::LocalizationHelpers::CreateLocalization("Missions", key, defaultText);
}

// Walks model, content and definition and gives null as soon as one is missing. A non-null result
// therefore proves that model->content exists, and callers rely on that.
template <class T>
std::shared_ptr<T> MissionMetadata(const UserMissionModel& model) {
  std::shared_ptr<T> entry;
  if (model && model->content && model->content->definition && model->content->definition->metadata.TryGetMetaData(entry)) return entry;
  return nullptr;
}

// The group mission itself is never a member, even if its groupMissionId is set.
bool IsGroupMember(const MissionViewModel& content) { return !content.isGroup && content.groupMissionId != 0; }

// Switches the whole object that owns the component, so everything on it and below it goes with
// it.
void SetObjectActive(Engine::Component& component, bool active) {
  if (auto* object = component.GetGameObject()) object->SetActive(active);
}

std::shared_ptr<Orvex::Core::IOrvexMetadata> ReadTitleMetadata(const Engine::AssetReader& fields) {
  auto metadata = std::make_shared<MissionTitleMetadata>();
  metadata->localization = Orvex::Content::ReadLocalizedString(fields, "localization");
  return metadata;
}
std::shared_ptr<Orvex::Core::IOrvexMetadata> ReadDescriptionMetadata(const Engine::AssetReader& fields) {
  auto metadata = std::make_shared<MissionDescriptionMetadata>();
  metadata->localization = Orvex::Content::ReadLocalizedString(fields, "localization");
  return metadata;
}
// A missing field reads as true. IsMissionTimerShown looks only for the presence of this entry,
// not at the flag.
std::shared_ptr<Orvex::Core::IOrvexMetadata> ReadTimerHideMetadata(const Engine::AssetReader& fields) {
  return std::make_shared<MissionTimerHideMetadata>(fields.GetBool("shouldShowTimer", true));
}
// The integer is cast as read, so the data has to hold the enumerator's number, such as 47400 for
// Daily, and not its name.
std::shared_ptr<Orvex::Core::IOrvexMetadata> ReadGroupByIndexMetadata(const Engine::AssetReader& fields) {
  auto metadata = std::make_shared<MissionChallengeGroupByIndexMetadata>();
  metadata->challengeGroupingIndex = static_cast<ChallengeGroupingIndex>(fields.GetInt("challengeGroupingIndex"));
  return metadata;
}

}  // namespace

// Mission 12 without a text gets key "Mission_Name_12" with default text "mission_title_12".
MissionTitleMetadata::MissionTitleMetadata(const MissionDefinition& definition, const Engine::LocalizedString* localizedString)
    : localization(TextOrFallback(localizedString, "Mission_Name_" + std::to_string(definition.id),
                                  "mission_title_" + std::to_string(definition.id))) {}

MissionDescriptionMetadata::MissionDescriptionMetadata(const MissionDefinition& definition, const Engine::LocalizedString* description)
    : localization(TextOrFallback(description, "Mission_Description_" + std::to_string(definition.id),
                                  "mission_description_" + std::to_string(definition.id))) {}

// Progress 5 of 20 gives 0.25. Nothing is clamped here: 30 of 20 gives 1.5 and the image has to
// limit it. A model without content counts as full.
float MissionFillAmount(const UserMissionViewModel& model) noexcept {
  if (!model.content || model.content->threshold <= 0) return 1.0f;
  return static_cast<float>(model.progress) / static_cast<float>(model.content->threshold);
}

std::string MissionProgressText(const UserMissionViewModel& model) {
  const std::int32_t threshold = model.content ? model.content->threshold : 0;
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. Progress
  // 1500 of 1000 is shown as 1000 of 1000, and a model without content as 0 of 0.
  const double progress = static_cast<double>(std::clamp<std::int64_t>(model.progress, 0, std::max(threshold, 0)));
  const std::array<Engine::FormatArg, 2> args{Engine::FormatArg(progress), Engine::FormatArg(threshold)};
  return Engine::Format("{0:N0}/{1:N0}", std::span<const Engine::FormatArg>(args), Engine::Culture::Current());
}

bool IsMissionTimerShown(const UserMissionViewModel& model) {
  // An end below 1 means the mission has no end.
  if (model.endTimestamp < 1 || !model.content) return false;
  const auto& content = *model.content;
  // This test must come before the membership test: a group with the entry shows its timer
  // whatever its groupMissionId is. A group without the entry falls through and gets false from
  // one of the last two returns.
  if (content.isGroup && content.definition && content.definition->metadata.HasMetadata<MissionTimerHideMetadata>()) return true;
  if (content.groupMissionId != 0) return false;
  return !content.isGroup;
}

void MissionNameLocalizedStringBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component, UserMissionModel model) {
  if (!component) return;
  if (auto title = MissionMetadata<MissionTitleMetadata>(model)) component->SetStringReference(title->localization);
}

// The localized text receives the threshold as argument 0, so a text can state the goal. Outside
// play mode the component is left untouched.
void MissionDescriptionTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component, UserMissionModel model) {
  if (!component || !Engine::Application::isPlaying()) return;
  auto description = MissionMetadata<MissionDescriptionMetadata>(model);
  if (!description) return;
  // Reading content unchecked is valid because the metadata was found through it.
  const Engine::FormatArg threshold = model->content->threshold;
  FormatString(*component, description->localization, std::span(&threshold, 1));
}

void MissionProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component, UserMissionModel model) {
  if (!component || !model) return;
  component->SetText(MissionProgressText(*model));
}

void MissionSlicedFilledImageBinding::Bind(std::shared_ptr<Orvex::UI::UISlicedFilledImageView> component, UserMissionModel model) {
  if (component && model) component->SetFillAmount(MissionFillAmount(*model));
}

// Same rule as MissionSlicedFilledImageBinding; a change to the fill belongs in MissionFillAmount
// and then reaches both.
void UserMissionSlicedFilledImageBinding::Bind(std::shared_ptr<Orvex::UI::UISlicedFilledImageView> component, UserMissionModel model) {
  if (component && model) component->SetFillAmount(MissionFillAmount(*model));
}

void MissionIconSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component, UserMissionModel model) {
  if (!component) return;
  // Only a missing entry keeps the old sprite; an entry whose icon is null is still passed on.
  if (auto icon = MissionMetadata<MissionIconMetadata>(model)) component->SetSprite(icon->icon);
}

void MissionBackgroundSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component, UserMissionModel model) {
  if (!component || !model || !model->content) return;
  // Claimable is tested first, so a claimable group member gets the claim sprite. The last branch
  // takes groups and also missions that stand outside any group.
  if (model->isClaimable()) {
    component->SetSprite(_claimBackground);
  } else if (IsGroupMember(*model->content)) {
    component->SetSprite(_defaultBackground);
  } else {
    component->SetSprite(_groupBackground);
  }
}

void MissionBackgroundEffectTweenerBinding::Bind(std::shared_ptr<Engine::UIEffectTweener> component, UserMissionModel model) {
  if (!component) return;
  // The base binding runs first, so the enabled and playing state set below is the final one.
  EffectTweenerBinding::Bind(component, model);
  if (model && model->isClaimable()) {
    // Enabled before Play, so that Play reaches an enabled tweener; the other branch stops it
    // before disabling it.
    component->SetEnabled(true);
    component->Play();
  } else {
    component->Stop();
    component->SetEnabled(false);
  }
}

void MissionClaimableButtonBinding::Bind(std::shared_ptr<Engine::Button> component, UserMissionModel model) {
  if (component) component->SetInteractable(model && model->isClaimable());
}

// Hides the object instead of greying the button out. With a null model the button stays visible.
void MissionNotClaimableButtonBinding::Bind(std::shared_ptr<Engine::Button> component, UserMissionModel model) {
  if (component) SetObjectActive(*component, !(model && model->isClaimable()));
}

void MissionClaimableCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) {
  if (!component) return;
  // The claimed test is separate, so a claimed mission never enables the group, whatever
  // isClaimable answers.
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*component, model && model->isClaimable() && !model->isClaimed(), false);
}

void MissionCompletedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) {
  if (!component) return;
  const bool claimed = model && model->isClaimed();
  // A claimed mission gets the asset's alpha, 0.5 unless changed, and any other gets 0.
  // Interactability follows the same test.
  component->SetAlpha(claimed ? _activeCanvasAlphaValue : 0.0f);
  SetInteractable(*component, claimed);
}

void MissionIndicateDeeplinkCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) {
  if (!component) return;
  const bool linked = model && model->content && model->content->definition && model->content->definition->hasDeeplink;
  // linked is tested first because it also proves that model is not null. The hint disappears once
  // the mission can be claimed or has been.
  SetAlpha(*component, linked && !model->isClaimable() && !model->isClaimed());
}

void MissionTimerCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) {
  if (component) SetObjectActive(*component, model && IsMissionTimerShown(*model));
}

void MissionTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component, UserMissionModel model) {
  VNTTimerTextBinding::Bind(component, model);
  if (!component || !model || !Engine::Application::isPlaying()) return;
  if (!_serverDateTime) _serverDateTime = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IServerDateTime>();
  // Both timestamps come in 64 bits while FormatTimer takes 32, so the difference is clamped
  // before the cast and cannot wrap: 3,000,000,000 becomes 2,147,483,647. With the end at 1000, a
  // clock of 940 gives 60 and one of 1060 gives -60, which is passed on as it is.
  const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
  FormatTimer(*component, static_cast<std::int32_t>(std::clamp<std::int64_t>(model->endTimestamp - now, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

// A model without a definition leaves the text already shown.
void MissionCollectionNameLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component,
                                                     std::shared_ptr<MissionCollectionViewModel> model) {
  if (component && model && model->definition) component->SetStringReference(model->definition->nameLocalizedSting);
}

// The strings are the names data files use for these entries, so renaming a class must not change
// them.
void RegisterMissionScreenAssetTypes() {
  Orvex::Content::RegisterMetadataType("MissionTitleMetadata", &ReadTitleMetadata);
  Orvex::Content::RegisterMetadataType("MissionDescriptionMetadata", &ReadDescriptionMetadata);
  Orvex::Content::RegisterMetadataType("MissionTimerHideMetadata", &ReadTimerHideMetadata);
  Orvex::Content::RegisterMetadataType("MissionChallengeGroupByIndexMetadata", &ReadGroupByIndexMetadata);
  // The tier lock a mission's condition list may name.
  if (!Orvex::Core::ConfigAssetRegistry::IsRegistered("MissionLockedByTier"))
    Orvex::Core::ConfigAssetRegistry::RegisterType<MissionLockedByTier>();
}

}  // namespace VNT::Missions
