#pragma once
// What designers attach to mission and collection definitions, and the binding assets that show a
// user mission (or a collection) on rows, cards and toasts.
//
//   MissionTitleMetadata / MissionDescriptionMetadata  a localized text; built without one, a
//       fallback entry in table "Missions" ("Mission_Name_{id}" / "mission_title_{id}",
//       "Mission_Description_{id}" / "mission_description_{id}")
//   MissionIconMetadata, MissionCollectionBackgroundMetadata, MissionChallengeGroupByIndexMetadata
//   (MissionTimerHideMetadata is the mission presentation's, the challenge timers read it too)
//
// Claimable and claimed are the view model's own tests. The timer shows for a mission with an end
// that stands outside any group; a group mission shows it only with MissionTimerHideMetadata
// (whatever its flag); a member of a group never does. The progress text is "{0:N0}/{1:N0}" with the
// progress clamped to 0..threshold. Mended: the fill of a threshold of 0 or less is full instead of
// dividing by zero. A binding whose metadata entry is missing leaves its component as it was.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/wrappers/ButtonBinding.h"
#include "framework/presentation/binding/wrappers/ButtonBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBinding.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SlicedFilledImageBinding.h"
#include "framework/presentation/binding/wrappers/SlicedFilledImageBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteSheetAnimatorBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/UserMissionViewModel.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Missions {

class MissionTitleMetadata : public IMissionMetadata {
 public:
  MissionTitleMetadata() = default;
  // Tools' constructor: without text (none or an empty reference) the fallback entry is made.
  MissionTitleMetadata(const MissionDefinition& definition, const Engine::LocalizedString* localizedString);
  Engine::LocalizedString localization;
};

class MissionDescriptionMetadata : public IMissionMetadata {
 public:
  MissionDescriptionMetadata() = default;
  MissionDescriptionMetadata(const MissionDefinition& definition, const Engine::LocalizedString* description);
  Engine::LocalizedString localization;
};

class MissionIconMetadata : public IMissionMetadata {
 public:
  MissionIconMetadata() = default;
  explicit MissionIconMetadata(std::shared_ptr<Engine::Sprite> missionIcon) : icon(std::move(missionIcon)) {}
  std::shared_ptr<Engine::Sprite> icon;
};

class MissionCollectionBackgroundMetadata : public IMissionCollectionMetadata {
 public:
  std::shared_ptr<Engine::Sprite> defaultSprite;
  std::shared_ptr<Engine::Sprite> claimSprite;
};

enum class ChallengeGroupingIndex : std::int32_t {
  None = 0,
  Event = 47832,
  Daily = 47400,
  Weekly = 47425,
  Tier = 47707,
  Career = 47523,
  Repeatable = 47516,
};

class MissionChallengeGroupByIndexMetadata : public IMissionCollectionMetadata {
 public:
  ChallengeGroupingIndex challengeGroupingIndex = ChallengeGroupingIndex::None;
};

struct VNTMissionsPresentationConstants {
  static constexpr const char* userMissionOverivewABRemoteConfigKey = "AB.UserMissionOverview";
};

// Settings asset of the module; nothing reads its one field.
class VNTMissionSettingsDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::shared_ptr<Orvex::Core::BaseConfigAsset> challengesDefaultLockedBy;
};

class BaseMissionLockedConditionDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  virtual bool IsLocked() = 0;
};

// The fill of a mission's progress (0..1 after the image's clamp): progress / threshold; a
// threshold of 0 or less is full.
float MissionFillAmount(const UserMissionViewModel& model) noexcept;
// "{0:N0}/{1:N0}" in the current culture, the progress clamped to 0..threshold.
std::string MissionProgressText(const UserMissionViewModel& model);
// Whether the mission timer is shown (see the header comment).
bool IsMissionTimerShown(const UserMissionViewModel& model);

using UserMissionModel = std::shared_ptr<UserMissionViewModel>;

class MissionNameLocalizedStringBinding : public Orvex::Presentation::LocalizedTextBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component, UserMissionModel model) override;
};

class MissionDescriptionTextBinding : public Orvex::Presentation::TextBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, UserMissionModel model) override;
};

class MissionProgressTextBinding : public Orvex::Presentation::TextBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, UserMissionModel model) override;
};

class MissionSlicedFilledImageBinding : public Orvex::Presentation::SlicedFilledImageBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISlicedFilledImageView> component, UserMissionModel model) override;
};

class UserMissionSlicedFilledImageBinding : public Orvex::Presentation::SlicedFilledImageBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISlicedFilledImageView> component, UserMissionModel model) override;
};

class MissionIconSpriteBinding : public Orvex::Presentation::SpriteBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, UserMissionModel model) override;
};

class MissionBackgroundSpriteBinding : public Orvex::Presentation::SpriteBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, UserMissionModel model) override;
  std::shared_ptr<Engine::Sprite> _defaultBackground;
  std::shared_ptr<Engine::Sprite> _groupBackground;
  std::shared_ptr<Engine::Sprite> _claimBackground;
};

class MissionBackgroundEffectTweenerBinding : public Orvex::Presentation::EffectTweenerBinding<UserMissionViewModel> {
 public:
  using EffectTweenerBinding::Bind;
  void Bind(std::shared_ptr<Engine::UIEffectTweener> component, UserMissionModel model) override;
};

class MissionClaimableButtonBinding : public Orvex::Presentation::ButtonBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Button> component, UserMissionModel model) override;
};

class MissionNotClaimableButtonBinding : public Orvex::Presentation::ButtonBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Button> component, UserMissionModel model) override;
};

class MissionClaimableCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) override;
};

class MissionCompletedCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) override;
  float _activeCanvasAlphaValue = 0.5f;
};

class MissionIndicateDeeplinkCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) override;
};

class MissionTimerCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, UserMissionModel model) override;
};

// The seconds to the mission's end on the server clock (resolved when first bound), while the
// game runs.
class MissionTimerTextBinding : public UI::VNTTimerTextBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, UserMissionModel model) override;

 private:
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class MissionCollectionNameLocalizedTextBinding : public Orvex::Presentation::LocalizedTextBinding<MissionCollectionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component, std::shared_ptr<MissionCollectionViewModel> model) override;
};

// Types that only fix the view model of a generic binding or wrapper: the typed binding bases a
// designer's binding asset of a user mission derives from, and the components they plug into.
class MissionButtonBinding : public Orvex::Presentation::ButtonBinding<UserMissionViewModel> {};
class MissionCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserMissionViewModel> {};
class MissionLocalizedTextBinding : public Orvex::Presentation::LocalizedTextBinding<UserMissionViewModel> {};
class MissionTextBinding : public Orvex::Presentation::TextBinding<UserMissionViewModel> {};
class MissionEffectTweenerBinding : public Orvex::Presentation::EffectTweenerBinding<UserMissionViewModel> {};
class MissionButtonBindingWrapper final : public Orvex::Presentation::ButtonBindingWrapper<UserMissionViewModel> {};
class MissionCanvasGroupBindingWrapper final : public Orvex::Presentation::CanvasGroupBindingWrapper<UserMissionViewModel> {};
class MissionLocalizedTextBindingWrapper final : public Orvex::Presentation::LocalizedTextBindingWrapper<UserMissionViewModel> {};
class MissionSlicedFilledImageBindingWrapper final : public Orvex::Presentation::SlicedFilledImageBindingWrapper<UserMissionViewModel> {};
class UserMissionSlicedFilledImageBindingWrapper final
    : public Orvex::Presentation::SlicedFilledImageBindingWrapper<UserMissionViewModel> {};
class MissionSpriteBindingWrapper final : public Orvex::Presentation::SpriteBindingWrapper<UserMissionViewModel> {};
class MissionTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<UserMissionViewModel> {};
class MissionEffectTweenerBindingWrapper final : public Orvex::Presentation::EffectTweenerBindingWrapper<UserMissionViewModel> {};
class UserMissionSpriteSheetAnimatorBindingWrapper final
    : public Orvex::Presentation::SpriteSheetAnimatorBindingWrapper<UserMissionViewModel> {};
class MissionTimerTextBindingWrapper final : public UI::VNTTimerTextBindingWrapper<UserMissionViewModel> {};
class MissionCollectionLocalizedTextBindingWrapper final
    : public Orvex::Presentation::LocalizedTextBindingWrapper<MissionCollectionViewModel> {};
class MissionCollectionSpriteBindingWrapper final : public Orvex::Presentation::SpriteBindingWrapper<MissionCollectionViewModel> {};
class MissionCollectionTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<MissionCollectionViewModel> {};

// Makes the metadata entries above and the tier lock condition loadable from data files by their
// type names (once).
void RegisterMissionScreenAssetTypes();

}  // namespace VNT::Missions
