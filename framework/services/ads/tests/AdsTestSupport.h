#pragma once
// What the ads tests share: the recording ads SDK installed on an Android engine, the ads client's
// run-wide state reset around each test, the real consent manager over the consent SDK's fake
// (answering at once with consent, unless a test holds it), the ads configuration from its data
// file (fields back to their defaults), and a recorder of the video messages.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeviceFacts.h"
#include "engine/platform/FakeAdvertisingIdClient.h"
#include "engine/platform/FakeConsentSdk.h"
#include "engine/platform/FakeZadexSdk.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/ads-client/AdHandlers.h"
#include "framework/services/ads-client/Configurator.h"
#include "framework/services/ads-client/MainThreadDispatcher.h"
#include "framework/services/ads-client/ZadexSDK.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/ads/OrvexAdsConfiguration.h"
#include "framework/services/ads/ZadexAdProvider.h"
#include "framework/services/consent/ConsentManager.h"
#include "framework/services/consent/tamsel/TamselBridge.h"

namespace Orvex::Ads::Testing {

// "opened", "closed", "unavailable:<placement>", "impression:<placement>:<network>:<revenue>", "watched:<placement>".
class VideoMessageRecorder : public Core::ISubscriber<VideoAdOpenedMessage>,
                             public Core::ISubscriber<VideoAdClosedMessage>,
                             public Core::ISubscriber<VideoAdUnavailableMessage>,
                             public Core::ISubscriber<VideoAdImpressionMessage>,
                             public Core::ISubscriber<VideoAdWatchedMessage> {
 public:
  std::vector<std::string> events;
  std::vector<VideoAdImpressionMessage> impressions;
  void OnMessage(const VideoAdOpenedMessage&) override { events.push_back("opened"); }
  void OnMessage(const VideoAdClosedMessage&) override { events.push_back("closed"); }
  void OnMessage(const VideoAdUnavailableMessage& m) override { events.push_back("unavailable:" + m.placement); }
  void OnMessage(const VideoAdWatchedMessage& m) override {
    events.push_back("watched:" + m.placement + ":" + std::to_string(m.productId) + ":" + std::to_string(m.priceId));
  }
  void OnMessage(const VideoAdImpressionMessage& m) override {
    impressions.push_back(m);
    events.push_back("impression");
  }
};

inline void ResetAdsClient() {
  AdsClient::ZadexSDK::Reset();
  AdsClient::Configurator::Reset();
  AdsClient::ZadexAdManagementAux::Clear();
  AdsClient::ResetListenerLists();
}

// The SDK side, installed for the test's life. Construct it after the engine.
class AdsSdkScope {
 public:
  AdsSdkScope() {
    Engine::DeviceFacts::Reset();
    ResetAdsClient();
    Consent::TamselBridge::Reset();
    Engine::AndroidActivity::Reset();
    sdk->Install();
    consentSdk->answerAtOnce = true;
    consentSdk->consentGiven = true;
    Engine::ConsentSdk().Install(consentSdk);
    ids->id = "ad-id-1";
    Engine::AdvertisingIdClient().Install(ids);
    RegisterAdsAssetTypes();
    if (auto configuration = OrvexAdsConfiguration::instance()) {
      configuration->_isAndroidDelayedInitEnabled = false;
      configuration->_maxDelayedInitSdkVersion = 33;
      configuration->_loadTimeoutSeconds = 30;
    }
    AdsClient::MainThreadDispatcher::Setup();
    Core::MessageBus::Default()->Subscribe(recorder);
  }
  ~AdsSdkScope() {
    if (provider) provider->Dispose();
    ResetAdsClient();
    Engine::FakeZadexSdk::Uninstall();
    Engine::ConsentSdk().Install(nullptr);
    Engine::AdvertisingIdClient().Install(nullptr);
    Consent::TamselBridge::Reset();
    Engine::AndroidActivity::Reset();
    Engine::DeviceFacts::Reset();
  }

  // A provider over the real consent manager; kept and disposed with the scope.
  std::shared_ptr<ZadexAdProvider> MakeProvider() {
    provider = ZadexAdProvider::Create(Core::MessageBus::Default(), consent);
    return provider;
  }

  std::shared_ptr<Engine::FakeZadexSdk> sdk = std::make_shared<Engine::FakeZadexSdk>();
  std::shared_ptr<Engine::FakeConsentSdk> consentSdk = std::make_shared<Engine::FakeConsentSdk>();
  std::shared_ptr<Engine::FakeAdvertisingIdClient> ids = std::make_shared<Engine::FakeAdvertisingIdClient>();
  std::shared_ptr<Consent::ConsentManager> consent = std::make_shared<Consent::ConsentManager>();
  std::shared_ptr<VideoMessageRecorder> recorder = std::make_shared<VideoMessageRecorder>();
  std::shared_ptr<ZadexAdProvider> provider;
};

}  // namespace Orvex::Ads::Testing
