/*
 * Fetches challenge content, posts completions and keeps half-built squads in the device
 * preferences. The content read goes through a cache, while a completion is passed straight on
 * because each call must reach the server. Squads are saved by formatting their slots into one
 * text and read by parsing it back, so the formatter and the parser must change together. Squad
 * reads and writes happen during the call itself, and the returned task only carries the result.
 */
#include "game/missions/challenges/data/ChallengeDataSources.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "framework/content/core/VersionDataSource.h"

namespace VNT::Missions {

namespace {

// The whole of `field` as a decimal integer of T's range (an optional leading '-'), or none.
template <class T>
std::optional<T> Decimal(std::string_view field) {
  T value{};
  const char* end = field.data() + field.size();
  auto [stop, error] = std::from_chars(field.data(), end, value);
  // std::from_chars stops at the first character it can't use, so "12x" is refused by the end
  // check. "2147483648" is out of range for a 32-bit field but fits a 64-bit one.
  if (field.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// "3:9001:57:2" becomes slot 3, owned 9001, content 57, type 2. In "3:9001:57:2:8" the loop ends
// after the fourth field, which was cut at its own colon, so the 8 is not looked at.
std::optional<ChallengeSlot> ParseSlot(std::string_view part) {
  std::string_view fields[4];
  std::size_t count = 0;
  std::size_t start = 0;
  while (count < 4) {
    const std::size_t colon = part.find(':', start);
    fields[count++] = part.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (count < 4) return std::nullopt;
  auto index = Decimal<std::int32_t>(fields[0]);
  auto owned = Decimal<std::int64_t>(fields[1]);
  auto content = Decimal<std::int64_t>(fields[2]);
  auto type = Decimal<std::int32_t>(fields[3]);
  // An empty field, as in "3::57:2", still counts towards the four and is refused here.
  if (!index || !owned || !content || !type) return std::nullopt;
  return ChallengeSlot{*index, *owned, *content, *type};
}

}  // namespace

std::string ChallengeProgressKey(std::int64_t challengeId) { return "challenge_" + std::to_string(challengeId) + "_progress"; }

std::optional<std::vector<ChallengeSlot>> ParseChallengeProgress(std::string_view text) {
  std::vector<ChallengeSlot> slots;
  std::size_t start = 0;
  // The bound includes text.size() because a trailing comma puts start exactly there; substr then
  // yields an empty part, which is skipped, and the loop ends.
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (!part.empty()) {
      auto slot = ParseSlot(part);
      // One bad part rejects the whole text, so callers don't get a squad with some cards silently
      // left out.
      if (!slot) return std::nullopt;
      slots.push_back(*slot);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return slots;
}

std::string FormatChallengeProgress(const std::vector<ChallengeSlot>& slots) {
  std::string text;
  for (const auto& [index, owned, content, type] : slots) {
    if (!text.empty()) text += ',';
    text += std::to_string(index) + ':' + std::to_string(owned) + ':' + std::to_string(content) + ':' + std::to_string(type);
  }
  return text;
}

Engine::Task<ChallengeList> ChallengeDataSource::GetAllAsync() {
  return ExecuteAsync<ChallengeList>("api/v2/content/challenges");
}

Engine::Task<ChallengeList> ChallengeCachedDataSource::GetAllAsync() {
  // The lambda captures this copy instead of the data source itself, so the fetch does not depend
  // on this object.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<ChallengeList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                               Orvex::Content::kContentLifetime);
}

Engine::Task<Orvex::Content::UserEntityReferenceList> UserChallengeDataSource::CompleteAsync(
    std::int64_t challengeId, std::vector<std::int64_t> ownedEntityIds) {
  nlohmann::ordered_json body;
  body["OwnedEntityIds"] = ownedEntityIds;
  return _apiClient->PostAsync<Orvex::Content::UserEntityReferenceList>(
      "api/v2/user/challenges/" + std::to_string(challengeId) + "/complete", &body);
}

Engine::Task<Orvex::Content::UserEntityReferenceList> UserChallengeCachedDataSource::CompleteAsync(
    std::int64_t challengeId, std::vector<std::int64_t> ownedEntityIds) {
  return _innerComponent->CompleteAsync(challengeId, std::move(ownedEntityIds));
}

UserChallengeProgressPtr UserChallengeProgressCachedDataSource::Read(std::int64_t challengeId) {
  // The result is non-null even when nothing usable is stored, and callers change its slots
  // without a check. The id comes from the argument, as the stored text doesn't hold it.
  auto progress = std::make_shared<UserChallengeProgress>();
  progress->challengeId = challengeId;
  // A text that does not parse whole is left stored as it is; the squad simply starts empty.
  if (auto slots = ParseChallengeProgress(_prefs->GetString(ChallengeProgressKey(challengeId), "")))
    progress->slots = std::move(*slots);
  return progress;
}

Engine::Task<UserChallengeProgressPtr> UserChallengeProgressCachedDataSource::GetAsync(std::int64_t challengeId) {
  return Engine::Task<UserChallengeProgressPtr>::FromResult(Read(challengeId));
}

Engine::Task<std::vector<UserChallengeProgressPtr>> UserChallengeProgressCachedDataSource::GetAllAsync(
    std::vector<std::int64_t> challengeIds) {
  std::vector<UserChallengeProgressPtr> all;
  all.reserve(challengeIds.size());
  // One result per requested id, in the same order; a repeated id yields separate objects.
  for (std::int64_t id : challengeIds) all.push_back(Read(id));
  return Engine::Task<std::vector<UserChallengeProgressPtr>>::FromResult(std::move(all));
}

Engine::Task<UserChallengeProgressPtr> UserChallengeProgressCachedDataSource::SaveAsync(UserChallengeProgressPtr progress) {
  // The progress must not be null. Key and text are built before the pointer is moved into the
  // result, which is the caller's own object.
  _prefs->SetString(ChallengeProgressKey(progress->challengeId), FormatChallengeProgress(progress->slots));
  return Engine::Task<UserChallengeProgressPtr>::FromResult(std::move(progress));
}

}  // namespace VNT::Missions
