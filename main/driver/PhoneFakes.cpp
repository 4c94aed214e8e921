#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/FakeAdvertisingIdClient.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/platform/FakeConsentSdk.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/platform/FakeFirebase.h"
#include "engine/platform/FakeLocalNotificationScheduler.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/FakeGoogleApiAvailability.h"
#include "engine/platform/FakePlayGamesSignIn.h"
#include "engine/platform/FakeStore.h"
#include "engine/platform/FakeZadexSdk.h"
#include "engine/platform/HeadlessAgeSignals.h"
#include "engine/platform/PlayServicesAvailability.h"
#include "engine/ui/reader/ScreenJson.h"
#include "engine/ui/reader/ScreenReader.h"
#include "main/InboxSeed.h"
#include "main/driver/FollowedLinks.h"
#include "main/MarketingSeed.h"
#include "main/driver/Session.h"
#include "main/driver/Setup.h"
#include "startup/script/ClientState.h"
#include "tools/standin/StandInServer.h"

#ifndef VNT_LIVEOPS_DIR
#define VNT_LIVEOPS_DIR "data/liveops"
#endif

namespace VNT::Driver {

namespace {

// The marketing fake's device inbox holds the data set's messages, their pictures on the stand-in.
void SeedMarketingInbox(const Session& session) {
  auto marketing = std::dynamic_pointer_cast<Engine::FakeCleverTap>(Engine::CleverTap().Installed());
  if (!marketing) {
    marketing = std::make_shared<Engine::FakeCleverTap>();
    Engine::CleverTap().Install(marketing);
  }
  try {
    const auto count = VNT::SeedInboxMessages(*marketing, std::string(VNT_LIVEOPS_DIR) + "/InboxMessages.json",
                                              session.standIn ? session.standIn->BaseUrl() : std::string());
    Print("marketing inbox: " + std::to_string(count) + " messages");
  } catch (const std::exception& error) {
    Print(std::string("marketing inbox: ") + error.what());
  }
}

// The phone's share sheet: each share printed. A shared file is named with its type
// and size; what the picture shows is the top screen at that moment (the screen that draws it),
// read as `show json` reads a screen, since a headless picture holds no pixels to look at.
class PrintedShareSheet final : public Engine::IShareSheet {
 public:
  void ShareText(std::string text, std::string chooserTitle) override {
    Print("share sheet: text \"" + text + "\" under \"" + chooserTitle + "\"");
  }
  void ShareFile(std::string text, std::string filePath, std::string chooserTitle, std::string mimeType) override {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(filePath, error);
    Print("share sheet: file " + filePath + " (" + mimeType + ", " + (error ? std::string("unreadable") : std::to_string(bytes) + " bytes") +
          ") with \"" + text + "\" under \"" + chooserTitle + "\"");
    const auto screens = Engine::Reader::Read(VNT::Script::VisibleScreens());
    if (!screens.empty()) Print("share sheet: picture " + Engine::Reader::ToJson(screens.front()).dump());
  }
};

}  // namespace

void InstallPhoneFakes() {
  // No phone here: the consent SDK is a fake that answers every request at once, consent given;
  // crash reports are recorded.
  auto consentSdk = std::make_shared<Engine::FakeConsentSdk>();
  consentSdk->answerAtOnce = true;
  consentSdk->consentGiven = true;
  Engine::ConsentSdk().Install(consentSdk);
  Engine::CrashReporter().Install(std::make_shared<Engine::FakeCrashReporter>());
  Engine::LocalNotificationScheduler().Install(std::make_shared<Engine::FakeLocalNotificationScheduler>());
  // The push service delivers what a script's `push` hands it; it gives no token, so no device is
  // registered with the server.
  Engine::FirebaseMessaging().Install(std::make_shared<Engine::FakeFirebaseMessaging>());
  // Play services are there, and Play Games signs in as the stand-in's ready player.
  auto playServices = std::make_shared<Engine::FakeGoogleApiAvailability>();
  playServices->result = 0;
  Engine::GoogleApiAvailability().Install(playServices);
  auto playGames = std::make_shared<Engine::FakePlayGamesSignIn>();
  // A run may sign in as another of the data set's players ("VNT_PLAY_GAMES_PLAYER": its identity).
  const char* player = std::getenv("VNT_PLAY_GAMES_PLAYER");
  playGames->playerId = player && *player ? player : "ready-player-gpg";
  Engine::PlayGamesPlatform().Install(playGames);
  // The ads listener starts the rewarded-video SDK with the advertising id once the player is
  // known: a recording SDK (its start stays pending, as no ad is shown here) and a fixed id. A run
  // may have it play as a phone's does ("VNT_REWARDED_VIDEO": watched, skipped or failed, how
  // each video ends); any other value is the run's failure, not a run without videos.
  auto ads = std::make_shared<Engine::FakeZadexSdk>();
  if (const char* play = std::getenv("VNT_REWARDED_VIDEO"); play && *play) {
    ads->plays = Engine::FakeZadexSdk::PlayNamed(play);
    if (!ads->plays) throw std::invalid_argument(std::string("VNT_REWARDED_VIDEO is \"") + play + "\", not watched, skipped or failed");
  }
  ads->Install();
  Engine::AdvertisingIdClient().Install(std::make_shared<Engine::FakeAdvertisingIdClient>());
  // No age-signal service without a phone: the headless plugin answers as the editor does, so the
  // consent step's age request is no error here.
  Engine::AgeGatingAndroidPluginClass().Install(std::make_shared<Engine::HeadlessAgeSignals>());
  // The phone's store knows the app and answers at once; it offers the data set's gold bars, and
  // its purchase dialog is confirmed at once (the stand-in validates each purchase).
  auto store = std::make_shared<Engine::FakeStore>();
  store->answerAtOnce = true;
  store->buyAtOnce = true;
  store->Offer("250", {"$1.99", "USD", 1.99});
  store->Offer("251", {"$9.99", "USD", 9.99});
  Engine::StorePurchasing().Install(store);
  Engine::ShareSheet().Install(std::make_shared<PrintedShareSheet>());
  InstallAttributionService();
}

void InstallMarketingService(const Session& session) {
  // The remote values of data/liveops: one product override, its image on the stand-in's static route.
  auto marketing = std::make_shared<Engine::FakeCleverTap>();
  marketing->SetTemplateFileFolder(Engine::Application::persistentDataPath() + "/clevertap-templates");
  std::filesystem::create_directories(marketing->TemplateFileFolder());
  if (session.standIn) {
    const int seeded = VNT::SeedMarketingService(*marketing, std::string(VNT_LIVEOPS_DIR) + "/clevertap-variables.json",
                                                 session.standIn->BaseUrl());
    Print("marketing service: " + std::to_string(seeded) + " remote variable(s) seeded");
  }
  // A file that cannot be read is the run's failure, not a silent run on the data set's values.
  if (!session.options->marketingValues.empty()) {
    const int set = VNT::SeedMarketingService(*marketing, session.options->marketingValues,
                                              session.standIn ? session.standIn->BaseUrl() : std::string());
    Print("marketing service: " + std::to_string(set) + " remote variable(s) set from " + session.options->marketingValues);
  }
  // The seed's campaigns: each template the service presents and each answer the client gives it
  // are printed, the marketing service's side of a run as the stand-in's lines are the server's.
  if (const std::size_t waiting = marketing->WaitingTemplates())
    Print("marketing service: " + std::to_string(waiting) + " in-app template(s) waiting for their events");
  marketing->TemplatePresented().Add([](const Engine::CleverTapTemplateContextPtr& context) {
    if (!context) return;
    const std::string name = context->TemplateName();
    Print("marketing service: template \"" + name + "\" presented");
    if (auto seeded = std::dynamic_pointer_cast<Engine::FakeCleverTapTemplateContext>(context)) {
      seeded->actionTriggered.Add([name](const std::string& action) {
        Print("marketing service: template \"" + name + "\" answered \"" + action + "\"");
      });
      seeded->dismissed.Add([name] { Print("marketing service: template \"" + name + "\" dismissed"); });
    }
  });
  Engine::CleverTap().Install(marketing);
  SeedMarketingInbox(session);
}

}  // namespace VNT::Driver
