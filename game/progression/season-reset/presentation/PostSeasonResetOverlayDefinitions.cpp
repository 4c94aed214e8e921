/*
 * Decides whether the post-season-reset screens are due and reads the settings their overlay
 * definitions need from asset data. The gate definition turns the remote text into a reset time,
 * compares it with the server clock, looks for a matching unclaimed reward and then has the router
 * run the nested queue. The three sequence definitions take no decision of their own here and just
 * load an optional deep link. Injection must have supplied the data source, router and reward
 * collection before the gate is asked, because its later steps use them without a null check.
 */
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/content/core/TaggableExtensions.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::SeasonReset {

namespace Content = Orvex::Content;

// An ordinary member function despite its name: it is handed to the injection through
// CollectInjectionMethods and fills in the services after the object has been created.
void PostSeasonResetOverlayDefinition::Constructor(std::shared_ptr<Content::IUserRewardDataSource> userRewardDataSource,
                                                   std::shared_ptr<Orvex::Presentation::IRouter> router,
                                                   std::shared_ptr<Content::IRewardViewModelCollection> rewardViewModelCollection) {
  _userRewardDataSource = std::move(userRewardDataSource);
  _router = std::move(router);
  _rewardViewModelCollection = std::move(rewardViewModelCollection);
}

void PostSeasonResetOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  // The cast fixes the exact signature, so a change to Constructor's parameters has to be repeated
  // here or the code stops compiling.
  methods.Add(static_cast<void (PostSeasonResetOverlayDefinition::*)(std::shared_ptr<Content::IUserRewardDataSource>,
                                                                     std::shared_ptr<Orvex::Presentation::IRouter>,
                                                                     std::shared_ptr<Content::IRewardViewModelCollection>)>(
      &PostSeasonResetOverlayDefinition::Constructor));
}

void PostSeasonResetOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  const std::string key = fields.GetString("seasonResetTimeStampRemoteConfig");
  // Without a key the variable stays null, which ReadResetTime later turns into time 0, so the
  // clock check no longer holds the screens back.
  if (key.empty()) return;
  _seasonResetTimeStampRemoteConfig =
      std::dynamic_pointer_cast<LiveOps::RemoteConfigStringVariable>(Orvex::Core::ConfigAssetRegistry::Load(key));
  // The cast also yields null for an asset of another type, so a wrong reference fails at load
  // time rather than passing for a missing variable.
  if (!_seasonResetTimeStampRemoteConfig)
    throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no RemoteConfigStringVariable.");
}

std::optional<std::int64_t> PostSeasonResetOverlayDefinition::ReadResetTime(const std::string* text) {
  if (!text) return 0;
  // Trims surrounding blanks, drops one leading plus and requires the rest to be consumed whole.
  // For example " +1700\n" becomes "1700" and gives 1700, while "12.5" stops at the point and
  // gives none.
  std::string_view digits(*text);
  const auto first = digits.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  digits = digits.substr(first, digits.find_last_not_of(" \t\r\n") - first + 1);
  // from_chars accepts a minus but no plus, hence the manual removal. "+-5" keeps its plus and is
  // refused instead of being read as -5, and a lone "+" is refused too.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  std::int64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // The error covers text without digits and values beyond 64 bits; the end check covers trailing
  // characters.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Settles the text synchronously and passes the parsed number by value to the coroutine, so
// nothing in Gate depends on the variable's string after a suspension.
Engine::Task<bool> PostSeasonResetOverlayDefinition::ShouldShow() {
  const std::string* text = _seasonResetTimeStampRemoteConfig ? &_seasonResetTimeStampRemoteConfig->value : nullptr;
  const std::optional<std::int64_t> resetTime = ReadResetTime(text);
  if (!resetTime) {
    // Dereferencing text is valid here because a null pointer yields 0 and never reaches this
    // branch.
    Engine::Console::LogWarning("The season reset's time \"" + *text + "\" is no whole number of seconds; the post-season-reset screens are not due.");
    return Engine::Task<bool>::FromResult(false);
  }
  return Gate(*resetTime);
}

// The definition is a configuration asset, kept for the whole run.
Engine::Task<bool> PostSeasonResetOverlayDefinition::Gate(std::int64_t resetTime) {
  // The comparison is strict, so the screens become due in the very second of the reset: with a
  // reset at 1000, time 999 is refused and 1000 goes on.
  if (Orvex::Core::ServerDateTime::CurrentTimestamp() < resetTime) co_return false;
  const bool due = co_await HasUnClaimedSeasonResetRewards();
  if (!due) co_return false;
  // Awaited, so the enclosing queue gets this definition's answer after the nested queue has been
  // processed.
  co_await _router->GenerateAndProcessOverlaysAsync(kQueue, true, {}, {});
  co_return false;
}

// Matches by id: a user reward points through rewardId at a reward's content id. One match is
// enough, and null entries on either side are skipped.
Engine::Task<bool> PostSeasonResetOverlayDefinition::HasUnClaimedSeasonResetRewards() {
  const Content::TagList tags(1, kSeasonResetTag);
  const std::vector<Content::RewardViewModelPtr> seasonResetRewards =
      Content::TaggableExtensions::GetByTags(_rewardViewModelCollection->ViewModels(), tags);
  const Content::UserRewardList waiting = co_await _userRewardDataSource->GetAllAsync();
  // A missing list counts as nothing to claim.
  if (!waiting) co_return false;
  for (const auto& reward : *waiting) {
    if (!reward) continue;
    for (const auto& content : seasonResetRewards)
      if (content && content->id == reward->rewardId) co_return true;
  }
  co_return false;
}

namespace {

// A sequence screen's "deeplink": the key of the deep link asset that opens it (absent: none).
void ReadSequenceDeeplink(Orvex::Presentation::OverlayDefinition& definition, const Engine::AssetReader& fields) {
  const std::string key = fields.GetString("deeplink", "");
  if (key.empty()) return;
  definition._deeplink = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(Orvex::Core::ConfigAssetRegistry::Load(key));
  if (!definition._deeplink) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no DeeplinkDefinition.");
}

}  // namespace

void PostSeasonResetIntroOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  ReadSequenceDeeplink(*this, fields);
}

void PostSeasonResetInfoOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  ReadSequenceDeeplink(*this, fields);
}

void PostSeasonResetTierOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  ReadSequenceDeeplink(*this, fields);
}

// Has to run before assets of these types are loaded through the registry.
void RegisterPostSeasonResetOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<PostSeasonResetOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<PostSeasonResetIntroOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<PostSeasonResetInfoOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<PostSeasonResetTierOverlayDefinition>();
  // The sequence's deep links.
  Orvex::Presentation::RegisterDeeplinkAssetType();
}

}  // namespace VNT::SeasonReset
