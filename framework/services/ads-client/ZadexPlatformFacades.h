#pragma once
// The facades of the two platforms this build has.
//
// Android: the SDK facade calls the SDK's setup class and is the SDK's initialisation callback
// object; the ad facade calls the ad-management class, and the first ad facade registers the one
// ad-event callback object with "setAdEventListener" before any ad call. Reports run on the SDK's
// thread: the init callback (the one of the last StartMediation) and the router.
// Editor: every call does nothing and answers false or the empty text.
#include <memory>
#include <mutex>

#include "engine/platform/ZadexSdk.h"
#include "framework/services/ads-client/ZadexFacades.h"

namespace Orvex::AdsClient {

namespace Android {

// None for no map or an empty one; otherwise a new hash map with every entry put into it.
std::shared_ptr<Engine::AndroidHashMap> ConvertDictionaryToHashMap(const std::map<std::string, std::string>& map);

class ZadexSdkFacade final : public IZadexSdkFacade {
 public:
  explicit ZadexSdkFacade(std::shared_ptr<Engine::IZadexSetupClass> setupClass);
  void SetUserId(std::string userId) override;
  bool IsZadexInitialized() override;
  std::optional<std::string> GetMediationName() override;
  void StartMediation(std::string zadexAppKey, std::shared_ptr<IDataProtection> dataProtection,
                      std::optional<bool> childrenProtection, std::int32_t contentRating,
                      std::optional<std::string> segmentName, std::map<std::string, std::string> segments,
                      bool debugLogsEnabled, bool testModeEnabled, std::string advertisingId,
                      std::optional<std::string> androidId, std::shared_ptr<Segmentation> segmentation,
                      ZadexInitCallback zadexInitCallback) override;
  void ShowMediationDebugger() override;

 private:
  class Callback;
  void Completed(bool initialised, std::optional<std::string> error);

  std::shared_ptr<Engine::IZadexSetupClass> _setupClass;
  std::shared_ptr<Callback> _callbackObject;
  std::mutex _mutex;
  ZadexInitCallback initialisationCallback;
};

class ZadexAdFacade final : public IZadexAdFacade {
 public:
  explicit ZadexAdFacade(std::shared_ptr<Engine::IZadexAdManagementClass> adManagementClass);
  bool IsReady(std::int32_t adFormat) override;
  bool LoadAd(std::int32_t adFormat) override;
  bool ShowAd(std::int32_t adFormat, std::string entryPointId, std::map<std::string, std::string> rewardToken) override;
  bool ShowBanner(std::int32_t adFormat, std::string entryPointId, BannerLayout layout) override;
  void Release(std::int32_t adFormat) override;

 private:
  std::shared_ptr<Engine::IZadexAdManagementClass> _class;
};

class ZadexInstanceFactory final : public IZadexInstanceFactory {
 public:
  std::shared_ptr<IZadexSdkFacade> BuildZadexSdkFacade() override;
  std::shared_ptr<IZadexAdFacade> BuildZadexAdFacade() override;
};

}  // namespace Android

namespace Editor {

class ZadexSdkFacade final : public IZadexSdkFacade {
 public:
  void SetUserId(std::string) override {}
  bool IsZadexInitialized() override { return false; }
  std::optional<std::string> GetMediationName() override { return std::string(); }
  void StartMediation(std::string, std::shared_ptr<IDataProtection>, std::optional<bool>, std::int32_t,
                      std::optional<std::string>, std::map<std::string, std::string>, bool, bool, std::string,
                      std::optional<std::string>, std::shared_ptr<Segmentation>, ZadexInitCallback) override {}
  void ShowMediationDebugger() override {}
};

class ZadexAdFacade final : public IZadexAdFacade {
 public:
  bool IsReady(std::int32_t) override { return false; }
  bool LoadAd(std::int32_t) override { return false; }
  bool ShowAd(std::int32_t, std::string, std::map<std::string, std::string>) override { return false; }
  bool ShowBanner(std::int32_t, std::string, BannerLayout) override { return false; }
  void Release(std::int32_t) override {}
};

class ZadexInstanceFactory final : public IZadexInstanceFactory {
 public:
  std::shared_ptr<IZadexSdkFacade> BuildZadexSdkFacade() override { return std::make_shared<ZadexSdkFacade>(); }
  std::shared_ptr<IZadexAdFacade> BuildZadexAdFacade() override { return std::make_shared<ZadexAdFacade>(); }
};

}  // namespace Editor

}  // namespace Orvex::AdsClient
