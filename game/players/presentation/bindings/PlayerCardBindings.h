#pragma once
// The bindings of a content player card (PlayerViewModel): one small designer asset per shown
// value, each written into the component its binding component hands it.
//
//   texts              names; age, height (feet and inches through `_heightLocalizedString`) and
//                      weight, "-" for 0; the ratings as "{0}" (the next rating one above the
//                      overall); a sub-rating over its localized title; the platoon's string (a
//                      position in no platoon is an ArgumentOutOfRangeException)
//   localized texts    position, rating titles and descriptions, city, quality name
//   rarity look        colours, backgrounds, layers, effects, portrait: from the card's rarity
//                      definition (GetByQualityAndRarity of its quality and rarity)
//   upgrade graphic    opaque exactly when the user's line-up answers a member the card would replace
//
// A card whose quality and rarity find no definition leaves every rarity-driven component as it
// was (there is nothing to draw it with). Collaborators arrive through each asset's Constructor
// when it is first initialized. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/MaterialBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserLineup.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "startup/account/bindings/FranchiseDefinitions.h"

namespace VNT::Players {

using PlayerTextBindingBase = Orvex::Presentation::TextBinding<PlayerViewModel>;
using PlayerLocalizedTextBindingBase = Orvex::Presentation::LocalizedTextBinding<PlayerViewModel>;

// The rarity definition of a card, or none (no collection, no card, no match).
UI::BasePlayerCardRarityDefinitionPtr RarityDefinitionOf(UI::IPlayerRarityDefinitionCollection* collection,
                                                         const PlayerViewModel* model);

// A binding asset that receives the card rarity definitions when it is first initialized.
template <class TBase>
class PlayerRarityBinding : public TBase {
 public:
  void Constructor(std::shared_ptr<UI::IPlayerRarityDefinitionCollection> collection) {
    _playerRarityDefinitionCollection = std::move(collection);
  }
  std::shared_ptr<UI::IPlayerRarityDefinitionCollection> _playerRarityDefinitionCollection;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    TBase::CollectInjectionMethods(methods);
    methods.Add(&PlayerRarityBinding::Constructor);
  }
  UI::BasePlayerCardRarityDefinitionPtr DefinitionOf(const PlayerViewModel* model) const {
    return RarityDefinitionOf(_playerRarityDefinitionCollection.get(), model);
  }
};

// ---- Texts ----------------------------------------------------------------------------------------

class PlayerFirstNameTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerLastNameTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerFullNameTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerAgeTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
// `_heightLocalizedString` with {0} feet and {1} inches.
class PlayerHeightTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
  Engine::LocalizedString _heightLocalizedString;
};
// `_weightLocalizedString` with {0} the weight.
class PlayerWeightTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
  Engine::LocalizedString _weightLocalizedString;
};
class PlayerPrimaryRatingTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerNextPrimaryRatingTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerRatingOneValueTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerRatingTwoValueTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerRatingThreeValueTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
};

// The rating above its localized title, the title smaller.
class BasePlayerRatingAndLocalizedTitleTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
  std::shared_ptr<PlayerLocalizedRatingTitleCollection> _playerLocalizedRatingTitleCollection;
  PlayerLocalizationType _playerRatingBindingType = PlayerLocalizationType::Title;

 protected:
  virtual std::int32_t GetRating(const PlayerViewModel& model) = 0;
};
class PlayerRatingOneAndLocalizedTitleTextBinding : public BasePlayerRatingAndLocalizedTitleTextBinding {
 protected:
  std::int32_t GetRating(const PlayerViewModel& model) override { return model.rating1(); }
};
class PlayerRatingTwoAndLocalizedTitleTextBinding : public BasePlayerRatingAndLocalizedTitleTextBinding {
 protected:
  std::int32_t GetRating(const PlayerViewModel& model) override { return model.rating2(); }
};
class PlayerRatingThreeAndLocalizedTitleTextBinding : public BasePlayerRatingAndLocalizedTitleTextBinding {
 protected:
  std::int32_t GetRating(const PlayerViewModel& model) override { return model.rating3(); }
};

// `_formatLocalizedString` with {0} the position's long name.
class PlayerLocalizedRatingsTitleTextBinding : public PlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) override;
  Engine::LocalizedString _formatLocalizedString;
  std::shared_ptr<PlayerLocalizedPositionCollection> _playerLocalizedPositionCollection;
};

// ---- Localized texts ------------------------------------------------------------------------------

class PlayerRatingTitleLocalizedTextBinding : public PlayerLocalizedTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) override;
  std::shared_ptr<PlayerLocalizedRatingTitleCollection> _playerLocalizedRatingTitleCollection;
  PlayerLocalizationType _playerRatingBindingType = PlayerLocalizationType::Title;
};
class PlayerPrimaryRatingTitleLocalizedTextBinding : public PlayerLocalizedTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) override;
  Engine::LocalizedString _localizedString;
};
class PlayerPositionLocalizedTextBinding : public PlayerLocalizedTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) override;
  std::shared_ptr<PlayerLocalizedPositionCollection> playerLocalizedPositionCollection;
  PlayerLocalizationType playerPositionBindingType = PlayerLocalizationType::Title;
};
class PlayerPlatoonLocalizedTextBinding : public PlayerLocalizedTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) override;
  Engine::LocalizedString _offensiveLocalizedString;
  Engine::LocalizedString _defensiveLocalizedString;
  Engine::LocalizedString _specialLocalizedString;
};
// Nothing without its collection.
class PlayerRatingDescriptionTextBinding : public PlayerLocalizedTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) override;
  std::shared_ptr<PlayerLocalizedRatingDescriptionCollection> _playerLocalizedRatingDescriptionCollection;
};
// The franchise's localized name; a franchise the definitions lack leaves the text as it was.
class PlayerCityTextBinding : public PlayerLocalizedTextBindingBase {
 public:
  void Constructor(std::shared_ptr<Account::IFranchiseDefinitionCollection> franchiseDefinitionCollection);
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&PlayerCityTextBinding::Constructor);
  }

 private:
  std::shared_ptr<Account::IFranchiseDefinitionCollection> _franchiseDefinitionCollection;
};
class PlayerQualityLocalizedTextBinding : public PlayerRarityBinding<PlayerLocalizedTextBindingBase> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) override;
};

// ---- Rarity look ----------------------------------------------------------------------------------

using PlayerGraphicBindingBase = Orvex::Presentation::GraphicBinding<PlayerViewModel>;
using PlayerSpriteBindingBase = Orvex::Presentation::SpriteBinding<PlayerViewModel>;

class PlayerMainStatsTextColorBinding : public PlayerRarityBinding<PlayerGraphicBindingBase> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerSubStatsTextColorBinding : public PlayerRarityBinding<PlayerGraphicBindingBase> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerNamesTextColorBinding : public PlayerRarityBinding<PlayerGraphicBindingBase> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerRarityPackOpenTextColorBinding : public PlayerRarityBinding<PlayerGraphicBindingBase> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) override;
};
// No sprite when the definition overrides the background's material.
class PlayerRarityBackgroundBinding : public PlayerRarityBinding<PlayerSpriteBindingBase> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerRarityBackgroundMaterialBinding : public PlayerRarityBinding<Orvex::Presentation::MaterialBinding<PlayerViewModel>> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) override;
};
class PlayerRaritySideBackgroundBinding : public PlayerRarityBinding<PlayerSpriteBindingBase> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) override;
};
// Enabled with `_color` only when there is a foreground; else fully transparent.
class PlayerRarityForegroundBinding : public PlayerRarityBinding<PlayerSpriteBindingBase> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) override;
  Engine::Color _color{1, 1, 1, 1};
};
class PlayerPrimaryRatingIndicatorSpriteBinding : public PlayerRarityBinding<PlayerSpriteBindingBase> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) override;
};
// The style at quality − 1 (Bronze first); a quality without an entry leaves the image.
class PlayerPrimaryRatingSpriteBinding : public PlayerSpriteBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) override;
  std::vector<std::shared_ptr<Orvex::UI::SpriteStyleDefinition>> _rarities;
};
// "player_" + id from the atlas, else "player_" + mainId, else the definition's placeholder.
class PlayerSpriteBinding : public PlayerRarityBinding<PlayerSpriteBindingBase> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) override;
  std::shared_ptr<Engine::SpriteAtlas> _atlas;
};
// The card's picture address, the definition's placeholder while it loads (none without one).
class PlayerRemoteSpriteBinding : public PlayerRarityBinding<Orvex::Services::RemoteSpriteBinding<PlayerViewModel>> {
 public:
  void Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image, std::shared_ptr<PlayerViewModel> model) override;
};
using PlayerCanvasGroupBindingBase = Orvex::Presentation::CanvasGroupBinding<PlayerViewModel>;
class PlayerRarityPackOpenEnableConfettiOverlayCanvasGroupBinding : public PlayerRarityBinding<PlayerCanvasGroupBindingBase> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<PlayerViewModel> model) override;
  bool _animated = false;
};
class PlayerRarityPackOpenEnableEffectsOverlayCanvasGroupBinding : public PlayerRarityBinding<PlayerCanvasGroupBindingBase> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<PlayerViewModel> model) override;
  bool _animated = false;
};
class PlayerUpgradeGraphicBinding : public PlayerGraphicBindingBase {
 public:
  void Constructor(std::shared_ptr<IUserLineup> userLineup);
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&PlayerUpgradeGraphicBinding::Constructor);
  }

 private:
  std::shared_ptr<IUserLineup> _userLineup;
};

}  // namespace VNT::Players
