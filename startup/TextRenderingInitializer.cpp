/*
 * Serves the text component's asset requests from the content catalogue. Load picks a route by
 * type, and fonts, sprite assets and some materials go through Lookup, which finds a catalogue
 * entry by the hash of the bare file name. Both routes end in LoadByKey, which blocks until the
 * asset is there. The name table and the kept load handles belong to the provider instance that
 * RegisterAPI installs as the engine's override.
 */
#include "startup/TextRenderingInitializer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/ui/FontAsset.h"
#include "engine/ui/Material.h"
#include "engine/ui/TextResources.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Startup {

namespace {

using Engine::ContentDelivery::ResourceLocation;

// The next code point of `text` from `i`; a malformed sequence is one U+FFFD per byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(text[i++]);
  if (byte < 0x80) return byte;
  int extra = byte >= 0xF0 && byte < 0xF5 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC2 && byte < 0xE0 ? 1 : -1;
  // Only the lead byte has been consumed here, so decoding resumes at the very next byte and the
  // caller's loop still advances.
  if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return U'\uFFFD';
  // The mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the mask 0x0F, so
  // value goes from 0x2 to 0x82 to 0x20AC.
  char32_t value = byte & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return U'\uFFFD';
    value = (value << 6) | (next & 0x3F);
  }
  // The continuation bytes are skipped only once all of them have proved valid.
  i += static_cast<std::size_t>(extra);
  return value;
}

// The file name of `path` without its extension ('/' and '\\' both separate folders).
std::string_view FileNameWithoutExtension(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  // Only the last dot cuts, so "Fonts/Title.SDF.asset" gives "Title.SDF".
  const auto dot = path.find_last_of('.');
  if (dot != std::string_view::npos) path = path.substr(0, dot);
  return path;
}

// The extension with its dot ("" when none), as the key spells it.
std::string_view ExtensionOf(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  const auto dot = path.find_last_of('.');
  // A dot before the last separator belongs to a folder: "a.b/c" has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot);
}

// Sizes are compared first because std::equal reads as many characters from b as a has. The casts
// matter because std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string TypeText(Engine::TypeId type) { return type ? type->ShortName() : "none"; }

}  // namespace

std::uint32_t TextNameHash(std::string_view name) {
  std::uint32_t hash = 0;
  // For "Ab" the hash goes from 0 to 65, then 65 * 33 = 2145, and 2145 xor 98 = 2051.
  auto mix = [&hash](std::uint32_t unit) { hash = (hash * 33u) ^ unit; };
  for (std::size_t i = 0; i < name.size();) {
    const char32_t c = NextCodePoint(name, i);
    // Code points above the 16-bit range are mixed as two surrogates, since the hash counts UTF-16
    // units: U+1F600 gives 0xD83D, then 0xDE00.
    if (c >= 0x10000) {
      mix(0xD800u + ((static_cast<std::uint32_t>(c) - 0x10000u) >> 10));
      mix(0xDC00u + ((static_cast<std::uint32_t>(c) - 0x10000u) & 0x3FFu));
    } else {
      mix(static_cast<std::uint32_t>(c));
    }
  }
  return hash;
}

std::shared_ptr<void> TextRenderingResourcesAPI::Load(const std::string& path, Engine::TypeId type) {
  // A request that arrives while LoadByKey waits must not start another keyed load inside the
  // first, so this test comes before the type tests.
  if (_isLoading) return ResourcesAPI::Load(path, type);
  if (type == Engine::TypeOf<Engine::TextSettings>()) return LoadByKey(path, type);
  if (type == Engine::TypeOf<Engine::FontAsset>() || type == Engine::TypeOf<Engine::SpriteAsset>()) return Lookup(path);
  // The type is compared first, so the settings instance is read only for material requests.
  if (type == Engine::TypeOf<Engine::Material>() && path.starts_with(Engine::TextSettings::instance()->defaultFontAssetPath))
    return Lookup(path);
  return ResourcesAPI::Load(path, type);
}

std::shared_ptr<void> TextRenderingResourcesAPI::Lookup(const std::string& path) {
  const auto hash = TextNameHash(FileNameWithoutExtension(path));
  if (!_filled) FillLocations();
  auto found = _locations.find(hash);
  if (found == _locations.end()) return nullptr;
  // The load uses the entry's own key and type; the caller's path served only to find it.
  return LoadByKey(found->second.primaryKey, found->second.resourceType);
}

std::shared_ptr<void> TextRenderingResourcesAPI::LoadByKey(const std::string& key, Engine::TypeId type) {
  _isLoading = true;
  Engine::AsyncOperationHandle<> handle(Engine::ContentDelivery::internal::LoadAsset(key, type));
  // Kept before the wait, so the handle of a load that fails is also in the list ReleaseOperations
  // empties.
  _operations.push_back(handle);
  try {
    handle.WaitForCompletion();
  } catch (const std::exception& e) {
    // As a failed catalogue load answers: none, with the reason logged.
    _isLoading = false;
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::Assets, "Text resource '" + key + "' did not load: " + e.what());
    return nullptr;
  }
  _isLoading = false;
  return handle.Operation()->result;
}

void TextRenderingResourcesAPI::FillLocations() {
  // Set before the waits, so a lookup made during them searches the table as it stands instead of
  // starting a second fill.
  _filled = true;
  auto fonts = Engine::ContentDelivery::LoadResourceLocationsAsync("glf_fonts");
  auto sprites = Engine::ContentDelivery::LoadResourceLocationsAsync("glf_sprites");
  const auto fontLocations = fonts.WaitForCompletion();
  const auto spriteLocations = sprites.WaitForCompletion();
  // Enough for all groups: a location has one resource type, so it enters the table at most once
  // even though the font locations are scanned twice.
  _locations.reserve(fontLocations->size() + spriteLocations->size());
  // The order decides name clashes: with "Title.asset" and "Title.mat" the font is added first and
  // keeps the entry.
  AddGroup(*fontLocations, Engine::TypeOf<Engine::FontAsset>(), ".asset");
  AddGroup(*fontLocations, Engine::TypeOf<Engine::Material>(), ".mat");
  AddGroup(*spriteLocations, Engine::TypeOf<Engine::SpriteAsset>(), ".asset");
  // The table holds its own copies of the locations, so the query results are no longer needed.
  fonts.Release();
  sprites.Release();
}

void TextRenderingResourcesAPI::AddGroup(const std::vector<ResourceLocation>& locations, Engine::TypeId requiredType,
                                         std::string_view requiredExtension) {
  for (const auto& location : locations) {
    if (location.resourceType != requiredType || !EqualsIgnoringCase(ExtensionOf(location.primaryKey), requiredExtension))
      continue;
    const auto hash = TextNameHash(FileNameWithoutExtension(location.primaryKey));
    // Folders are not part of the hash, so "a/Title.asset" and "b/Title.asset" collide here.
    if (_locations.contains(hash)) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::Assets,
                              "Trying to register multiple font assets: " + location.primaryKey + " - " +
                                  TypeText(location.resourceType) + ". Required type: " + TypeText(requiredType));
      continue;
    }
    _locations.emplace(hash, location);
  }
}

// Releases the handles of finished loads but leaves the name table filled, so later lookups need
// no new catalogue query.
void TextRenderingResourcesAPI::ReleaseOperations() {
  for (auto& handle : _operations)
    if (handle.IsValid()) handle.Release();
  _operations.clear();
}

void TextRenderingInitializer::InitializeRuntime() { RegisterAPI(); }

// Each call installs a new provider, whose table stays empty until its first lookup.
void TextRenderingInitializer::RegisterAPI() {
  _api = std::make_shared<TextRenderingResourcesAPI>();
  Engine::ResourcesAPI::SetOverrideAPI(_api);
}

}  // namespace VNT::Startup
