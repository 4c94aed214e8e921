/*
 * Turns a user view model into text, colours and sprites on the components the bindings are
 * handed. The logo bindings share one path: injection passes the collectible collection to
 * UserLogoStyleSource, StyleOf looks the style up anew on each bind, and a null style either
 * leaves the component alone or selects a fallback colour. The last-online text and the online
 * graphic measure the last login against the server clock, so they show the state as of the moment
 * of binding.
 */
#include "game/account/UserBindings.h"

#include <string>

#include "engine/text/FormatArg.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/assets/AssetReferenceSprite.h"

namespace VNT::Account {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;
// 300 seconds, shared by IsUserOnline and the last-online text so that the graphic and the text
// switch at the same age.
constexpr std::int64_t kOnlineSeconds = 5 * kSecondsPerMinute;
// Counted in days; the comparison multiplies it by kSecondsPerDay, giving 2592000 seconds.
constexpr std::int64_t kInactiveDays = 30;
constexpr const char* kUnnamedUser = "Zodudozodo";

// Negative when the login timestamp is ahead of the server clock, which then passes the online
// comparison.
std::int64_t SecondsSinceLastLogin(const UserViewModel& user) {
  return Orvex::Core::ServerDateTime::CurrentTimestamp() - user.lastLoginTimestamp;
}

}  // namespace

Content::FranchiseStyleDefinitionPtr GetUserFranchiseStyle(const Orvex::Content::ICollectibleViewModelCollection* collection,
                                                          const UserViewModel* user) {
  // Both pointers may be null: the collection before injection, the user when a binding has no
  // model. Each later link is likewise checked before it is dereferenced.
  if (!collection || !user) return nullptr;
  auto collectible = collection->GetByIdentifier(user->logoId);
  if (!collectible || !collectible->definition) return nullptr;
  auto metadata = collectible->definition->metaData.GetMetadata<Content::CollectibleFranchiseStyleMetadata>();
  return metadata ? metadata->franchiseStyleDefinition : nullptr;
}

std::optional<Engine::Color> GetFranchiseColor(const Content::FranchiseStyleDefinition& style, FranchiseColorType type) {
  switch (type) {
    case FranchiseColorType::Primary: return style.primaryColor;
    case FranchiseColorType::Secondary: return style.secondaryColor;
    case FranchiseColorType::Contrast: return style.contrastColor;
  }
  // Reached when data holds a number outside the enum; the empty result lets each caller choose
  // its own substitute.
  return std::nullopt;
}

bool IsUserOnline(const UserViewModel& user) { return user.isOwn || SecondsSinceLastLogin(user) <= kOnlineSeconds; }

void UserIdTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserViewModel> model) {
  // A missing model shows "0".
  text->SetText(std::to_string(model ? model->id : 0));
}

void UserNameTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserViewModel> model) {
  // A missing model is treated like an empty name, so the text of an earlier user is overwritten
  // in both cases.
  text->SetText(model && !model->name.empty() ? model->name : std::string(kUnnamedUser));
}

void UserLastOnlineTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserViewModel> model) {
  if (!model) return;
  const std::int64_t span = SecondsSinceLastLogin(*model);
  // Repeats the rule of IsUserOnline on the span already read, so all branches judge the same
  // clock reading; a change to one must be made in the other.
  if (model->isOwn || span <= kOnlineSeconds) {
    FormatString(*text, _onlineLocalizedString, {});
  } else if (span <= kSecondsPerHour) {
    FormatString(*text, _lessThenOneHourLocalizedString, {});
  } else if (span <= kSecondsPerDay) {
    // Integer division drops the remainder: 7199 seconds give 1 hour, and exactly 86400 still
    // lands here as 24. The earlier branches keep the count from being 0.
    const Engine::FormatArg hours = static_cast<std::int32_t>(span / kSecondsPerHour);
    FormatString(*text, _hoursLocalizedString, std::span(&hours, 1));
  } else if (span < kInactiveDays * kSecondsPerDay) {
    const Engine::FormatArg days = static_cast<std::int32_t>(span / kSecondsPerDay);
    FormatString(*text, _daysLocalizedString, std::span(&days, 1));
  } else {
    FormatString(*text, _inactiveLocalizedString, {});
  }
}

void UserOnlineGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<UserViewModel> model) {
  if (!model) return;
  const auto& style = IsUserOnline(*model) ? _onlineColor : _offlineColor;
  // An unassigned colour style leaves the graphic's colour unchanged.
  if (style) graphic->SetColor(style->color);
}

void UserSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserViewModel> model) {
  if (auto style = StyleOf(model.get())) image->SetSprite(style->sprite);
}

void UserSpriteBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  SpriteBinding::CollectInjectionMethods(methods);
  // Added on top of the base class's methods; without the collection StyleOf finds no style and
  // the image keeps its sprite.
  methods.Add(&UserLogoStyleSource::Constructor);
}

void UserGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<UserViewModel> model) {
  auto style = StyleOf(model.get());
  if (!style) return;
  const Engine::Color current = graphic->color();
  // An unknown type falls back to the colour the graphic already has, so setting it below changes
  // nothing.
  Engine::Color color = GetFranchiseColor(*style, type).value_or(current);
  // Takes only red, green and blue from the style: a graphic at alpha 0.5 stays at 0.5 even if the
  // style's colour is opaque.
  if (_preserveAlpha) color.a = current.a;
  graphic->SetColor(color);
}

void UserGraphicBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  GraphicBinding::CollectInjectionMethods(methods);
  methods.Add(&UserLogoStyleSource::Constructor);
}

void UserProgressBarColorBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<UserViewModel> firstModel,
                                       std::shared_ptr<UserViewModel> otherModel) {
  // The two halves are independent: a first user without a style, or a bar without a fill, does
  // not stop the background from being coloured.
  if (auto style = StyleOf(firstModel.get()); style && bar->fill.get()) bar->fill.get()->SetColor(style->secondaryColor);
  if (auto style = StyleOf(otherModel.get()); style && bar->background.get())
    bar->background.get()->SetColor(style->secondaryColor);
}

void UserProgressBarColorBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ProgressBarBinding::CollectInjectionMethods(methods);
  methods.Add(&UserLogoStyleSource::Constructor);
}

void UserAssetSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent> loader,
                                  std::shared_ptr<UserViewModel> model) {
  auto style = StyleOf(model.get());
  if (!style || !style->largeSpriteAssetReference || !style->largeSpriteAssetReference->RuntimeKeyIsValid()) return;
  // Builds a separate reference from the GUID and sub-object name, so the one moved into the
  // loader is not the style's own, which later binds read again.
  Orvex::UI::AssetReferenceSprite reference(style->largeSpriteAssetReference->AssetGUID());
  reference.SetSubObjectName(style->largeSpriteAssetReference->SubObjectName());
  loader->LoadAssetAsync(std::move(reference), {}, true).Forget();
}

void UserAssetSpriteBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  AssetReferenceComponentBinding::CollectInjectionMethods(methods);
  methods.Add(&UserLogoStyleSource::Constructor);
}

Engine::Color FranchiseParticlePrimaryColorBinding::GetPrimaryColor(const std::shared_ptr<UserViewModel>& model) {
  auto style = StyleOf(model.get());
  // The fallback covers two cases: no style for the user, and a type outside the enum.
  return style ? GetFranchiseColor(*style, _type).value_or(_fallbackColor) : _fallbackColor;
}

void FranchiseParticlePrimaryColorBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ParticlePrimaryColorBinding::CollectInjectionMethods(methods);
  methods.Add(&UserLogoStyleSource::Constructor);
}

std::pair<Engine::Color, Engine::Color> FranchiseParticleMinMaxColorBinding::GetMinMaxColors(
    const std::shared_ptr<UserViewModel>& model) {
  auto style = StyleOf(model.get());
  if (!style) return {_fallbackColor, _fallbackColor};
  // Each end falls back by itself: a valid minimum type with an unknown maximum gives the style's
  // colour paired with the fallback.
  return {GetFranchiseColor(*style, _minColorType).value_or(_fallbackColor),
          GetFranchiseColor(*style, _maxColorType).value_or(_fallbackColor)};
}

void FranchiseParticleMinMaxColorBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ParticleMinMaxColorBinding::CollectInjectionMethods(methods);
  methods.Add(&UserLogoStyleSource::Constructor);
}

}  // namespace VNT::Account
