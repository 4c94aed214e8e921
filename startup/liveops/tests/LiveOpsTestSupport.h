#pragma once
// A fresh engine (real SQLite preferences in its own folder), a content folder for the test's own
// data files, the fake marketing service installed, and the asset types known.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "startup/liveops/RemoteConfigAssetTypes.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::LiveOps::Testing {

class LiveOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(Engine::Application::temporaryCachePath()) / "liveops-data";
    std::filesystem::create_directories(folder_);
    Engine::ConfigAssetFiles::SetContentPath(folder_.string());
    RegisterRemoteConfigAssetTypes();
    Engine::CleverTap().Install(service);
  }
  void TearDown() override {
    Engine::CleverTap().Install(nullptr);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Writes the data file of asset `key`; `fields` is the JSON text of its fields.
  void WriteAsset(const std::string& key, const std::string& type, const std::string& fields) {
    std::ofstream(folder_ / (key + ".json")) << R"({"type": ")" << type << R"(", "name": ")" << key
                                             << R"(", "fields": )" << fields << "}";
  }
  // A variable asset under the key of its name.
  void WriteVariable(const std::string& name, const std::string& type, const std::string& moreFields = "") {
    WriteAsset(name, type, R"({"variableName": ")" + name + "\"" + (moreFields.empty() ? "" : ", " + moreFields) + "}");
  }

  template <class T>
  std::shared_ptr<T> Load(const std::string& key) {
    auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
    EXPECT_TRUE(asset) << key;
    return asset;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::FakeCleverTap> service = std::make_shared<Engine::FakeCleverTap>();

 private:
  std::filesystem::path folder_;
};

}  // namespace VNT::LiveOps::Testing
