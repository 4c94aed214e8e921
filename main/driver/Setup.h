#pragma once
// Before the start-up: the phone's services as fakes, the game server (the loopback stand-in
// unless the active profile names an endpoint) and the configuration assets the splash lists.
#include <span>
#include <string>

namespace VNT::Driver {

struct Session;

// Consent given at once, crash reports recorded, Play services present, Play Games signing in
// as the stand-in's ready player, a recording rewarded-video SDK and a fixed advertising id.
void InstallPhoneFakes();

// The environment profiles, and the stand-in server the active profile points at when it names no
// endpoint (with client credentials made for this run), the configuration assets' entries and the
// logo definitions account creation offers.
void PrepareServer(Session& session);

// The marketing fake: the remote values and the inbox messages of data/liveops, their pictures on
// the stand-in, and its template files in the persistent folder.
void InstallMarketingService(const Session& session);

// The string tables of `folder` (data/localization) and the start-up language: the one the player
// chose before, else the tables' default.
void LoadTexts(const std::string& folder);
// Every localized text asked for so far into `file` (see Options::recordTexts); false when it
// cannot be written.
bool WriteAskedTexts(const std::string& file);

// The configuration assets the splash window lists, in order: each a data file of data/config.
std::span<const char* const> ConfigAssetKeys();

// The key the splash's configuration step loads an asset by: its own, except for the assets that
// typed references load (the settings, OrvexSettings::instance(); the training calculators), whose
// own key is taken by their typed entry.
std::string ConfigReferenceKey(const std::string& key);

}  // namespace VNT::Driver
