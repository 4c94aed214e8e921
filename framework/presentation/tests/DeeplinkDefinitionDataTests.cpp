// Deep links read from data files: the template, address, view type and presentation mode; the
// default mode; a link without template or with a mode the navigation has not fails, naming the
// asset, rather than a link that opens nothing or shows in a mode no screen knows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"

namespace Orvex::Presentation {
namespace {

std::shared_ptr<DeeplinkDefinition> Read(const std::string& fields) {
  RegisterDeeplinkAssetType();
  return std::dynamic_pointer_cast<DeeplinkDefinition>(
      Core::ConfigAssetRegistry::Create("DeeplinkDefinition", Engine::AssetReader::Parse(fields, "Deeplink.Test"), "Deeplink.Test"));
}

TEST(DeeplinkDefinitionData, ReadsTheScreenItOpensAndHowItShows) {
  struct Case {
    const char* fields;
    const char* type;
    UIViewControllerPresentationMode mode;
  };
  const Case cases[] = {
      {R"({"viewControllerTemplate": "Lineup", "url": "vnt://lineup", "type": "VNT.Playbook.LineupView"})", "VNT.Playbook.LineupView",
       UIViewControllerPresentationMode::FullScreen},
      {R"({"viewControllerTemplate": "Lineup", "url": "vnt://lineup", "type": "VNT.Playbook.LineupView", "presentationMode": 1})",
       "VNT.Playbook.LineupView", UIViewControllerPresentationMode::OverCurrentContext},
      // No type: the link still opens its template; the router cannot find it by view type.
      {R"({"viewControllerTemplate": "Lineup", "url": "vnt://lineup"})", "", UIViewControllerPresentationMode::FullScreen},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.fields);
    auto link = Read(entry.fields);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->viewControllerTemplate, "Lineup");
    EXPECT_EQ(link->type.AssemblyQualifiedName(), entry.type);
    EXPECT_EQ(link->presentationMode, entry.mode);
  }
  EXPECT_EQ(Read(R"({"viewControllerTemplate": "Lineup", "url": "vnt://lineup"})")->url, "vnt://lineup");
}

TEST(DeeplinkDefinitionData, ALinkThatCouldOpenNothingFailsNamingTheAsset) {
  for (const char* fields : {R"({"url": "vnt://lineup"})", R"({"viewControllerTemplate": ""})",
                             R"({"viewControllerTemplate": "Lineup", "presentationMode": 2})",
                             R"({"viewControllerTemplate": "Lineup", "presentationMode": -1})"}) {
    SCOPED_TRACE(fields);
    try {
      Read(fields);
      ADD_FAILURE() << "read";
    } catch (const Engine::FormatException& failure) {
      EXPECT_NE(std::string(failure.what()).find("Deeplink.Test"), std::string::npos) << failure.what();
    }
  }
}

}  // namespace
}  // namespace Orvex::Presentation
