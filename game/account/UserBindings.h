#pragma once
// The binding assets that show a user: id, name, online state, last-online text, and the logo with
// its franchise style's colours on images, graphics, progress bars, loaded sprites and particles.
//
// A user's logo style: the collectible of `logoId` in ICollectibleViewModelCollection (an id it
// does not hold gives its fallback), the first CollectibleFranchiseStyleMetadata of that
// collectible's definition, and its FranchiseStyleDefinition. Where that chain ends early (no
// model, no collectible, no definition, no such metadata) the logo bindings leave their component
// as it is; the particle bindings use their `_fallbackColor`.
//
// Online: `isOwn`, or at most 5 minutes since `lastLoginTimestamp` on the server clock. The
// last-online text picks, by the span from the last login to the server clock's now:
//   own, or at most 5 minutes        _onlineLocalizedString
//   at most 1 hour                   _lessThenOneHourLocalizedString
//   at most 1 day                    _hoursLocalizedString with the whole hours as argument 0
//   below 30 days                    _daysLocalizedString with the whole days as argument 0
//   otherwise                        _inactiveLocalizedString
// A login in the future counts as online. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/presentation/assets/AssetReferenceComponentBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/ProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/ui/assets/UINonAtlasedSpriteAssetReferenceComponent.h"
#include "framework/ui/styling/ColorStyleDefinition.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "startup/account/presentation/UserViewModel.h"
#include "startup/effects/ParticleBindings.h"

namespace VNT::Account {

// Which of a franchise style's colours a binding takes. Values outside these come from data.
enum class FranchiseColorType : std::int32_t { Primary = 0, Secondary = 1, Contrast = 2 };

// The logo style of `user` (see above), or none.
Content::FranchiseStyleDefinitionPtr GetUserFranchiseStyle(const Orvex::Content::ICollectibleViewModelCollection* collection,
                                                          const UserViewModel* user);
// The style's colour of `type`; none for a value outside the three.
std::optional<Engine::Color> GetFranchiseColor(const Content::FranchiseStyleDefinition& style, FranchiseColorType type);
// Whether `user` counts as online at the server clock's now.
bool IsUserOnline(const UserViewModel& user);

// A logo binding's collaborator, received through injection.
class UserLogoStyleSource {
 public:
  virtual ~UserLogoStyleSource() = default;
  void Constructor(std::shared_ptr<Orvex::Content::ICollectibleViewModelCollection> collection) {
    _collectibleViewModelCollection = std::move(collection);
  }

 protected:
  Content::FranchiseStyleDefinitionPtr StyleOf(const UserViewModel* user) const {
    return GetUserFranchiseStyle(_collectibleViewModelCollection.get(), user);
  }
  std::shared_ptr<Orvex::Content::ICollectibleViewModelCollection> _collectibleViewModelCollection;
};

class UserIdTextBinding final : public Orvex::Presentation::TextBinding<UserViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserViewModel> model) override;
};

class UserNameTextBinding final : public Orvex::Presentation::TextBinding<UserViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserViewModel> model) override;
};

class UserLastOnlineTextBinding final : public Orvex::Presentation::TextBinding<UserViewModel> {
 public:
  Engine::LocalizedString _onlineLocalizedString;
  Engine::LocalizedString _lessThenOneHourLocalizedString;
  Engine::LocalizedString _hoursLocalizedString;
  Engine::LocalizedString _daysLocalizedString;
  Engine::LocalizedString _inactiveLocalizedString;

  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserViewModel> model) override;
};

class UserOnlineGraphicBinding final : public Orvex::Presentation::GraphicBinding<UserViewModel> {
 public:
  std::shared_ptr<Orvex::UI::ColorStyleDefinition> _onlineColor;
  std::shared_ptr<Orvex::UI::ColorStyleDefinition> _offlineColor;

  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<UserViewModel> model) override;
};

class UserSpriteBinding final : public Orvex::Presentation::SpriteBinding<UserViewModel>, public UserLogoStyleSource {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserViewModel> model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

class UserGraphicBinding final : public Orvex::Presentation::GraphicBinding<UserViewModel>, public UserLogoStyleSource {
 public:
  using Type = FranchiseColorType;
  Type type = Type::Primary;
  bool _preserveAlpha = false;

  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<UserViewModel> model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

// The pair form only: the bar's fill in the first user's secondary colour, its background in the
// other user's.
class UserProgressBarColorBinding final : public Orvex::Presentation::ProgressBarBinding<UserViewModel>,
                                          public UserLogoStyleSource {
 public:
  using ProgressBarBinding::Bind;
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<UserViewModel> firstModel,
            std::shared_ptr<UserViewModel> otherModel) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

// Starts loading the style's large logo into the loader (blocking until loaded, not awaited); a
// user without franchise-style metadata or without a valid large-logo key loads nothing.
class UserAssetSpriteBinding final
    : public Orvex::UI::AssetReferenceComponentBinding<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent, UserViewModel>,
      public UserLogoStyleSource {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent> loader,
            std::shared_ptr<UserViewModel> model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

class FranchiseParticlePrimaryColorBinding final : public Effects::ParticlePrimaryColorBinding<UserViewModel>,
                                                   public UserLogoStyleSource {
 public:
  FranchiseColorType _type = FranchiseColorType::Primary;
  Engine::Color _fallbackColor = Engine::Color::white();

 protected:
  Engine::Color GetPrimaryColor(const std::shared_ptr<UserViewModel>& model) override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

class FranchiseParticleMinMaxColorBinding final : public Effects::ParticleMinMaxColorBinding<UserViewModel>,
                                                  public UserLogoStyleSource {
 public:
  FranchiseColorType _minColorType = FranchiseColorType::Primary;
  FranchiseColorType _maxColorType = FranchiseColorType::Contrast;
  Engine::Color _fallbackColor = Engine::Color::white();

 protected:
  std::pair<Engine::Color, Engine::Color> GetMinMaxColors(const std::shared_ptr<UserViewModel>& model) override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

}  // namespace VNT::Account
