/*
 * Exercises SeedMarketingService against a fake CleverTap service: a JSON file is read, the word
 * {standin} in its texts gives way to a base address, and the results are read back as a client
 * would. The first test loads the repository's own seed, so its expected numbers and links must
 * change together with that file. The other two write small seed files to a temporary folder to
 * pin down value kinds, failures and in-app templates. Values are read back by calling Define with
 * a default, which yields the seeded value where there is one and the default otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/MarketingSeed.h"
#include "engine/platform/DeepLinks.h"
#include "engine/base/Exceptions.h"
#include "engine/base/IOException.h"
#include "startup/liveops/RemoteConfigDictionaryVariable.h"
#include "startup/liveops/presentation/PromotionTilePresenter.h"
#include "startup/liveops/presentation/PromotionViewModel.h"

namespace {

using Engine::CleverTapValue;

// Scans the name and value pairs in order and returns a pointer into the dictionary, or null when
// no name matches. The pointer is good only while that dictionary lives.
const CleverTapValue* Find(const CleverTapValue::Dictionary& dictionary, const std::string& key) {
  for (const auto& [name, value] : dictionary)
    if (name == key) return &value;
  return nullptr;
}

// Steps one level down and returns a reference into the argument, so calls can be nested, but the
// outermost dictionary must be a named variable that outlives the result.
const CleverTapValue::Dictionary& At(const CleverTapValue::Dictionary& dictionary, const std::string& key) {
  const CleverTapValue* value = Find(dictionary, key);
  // gtest's fatal assertions work only in functions returning void, so a missing key or a value of
  // another kind leaves as an exception, which fails the test and names the key.
  if (!value || !value->If<CleverTapValue::Dictionary>()) throw std::runtime_error("no dictionary " + key);
  return *value->If<CleverTapValue::Dictionary>();
}

// The defined variable's value once the seed is in: what the client reads after a fetch.
CleverTapValue::Dictionary Seeded(Engine::FakeCleverTap& service, const std::string& name) {
  // The dictionary is returned by value, so the references that At and Find take from it point
  // into the caller's own copy and not into the service.
  return *service.Define(name, CleverTapValue::Dictionary{})->Value().If<CleverTapValue::Dictionary>();
}

TEST(MarketingSeed, TheRepositorySeedHoldsTheEventOverrideTheShopThePromotionsAndTheOutsideShopCountryWithImagesOnTheStandIn) {
  Engine::FakeCleverTap service;
  // The four variables counted are the ones read back below: Shop,
  // AllowedExternalPurchaseCountries, Event and Promotions.
  EXPECT_EQ(VNT::SeedMarketingService(service, VNT_LIVEOPS_DIR "/clevertap-variables.json",
                                      "http://127.0.0.1:5050/"),
            4);
  // The shop: ten sections; the bundle's picture on the stand-in, the product track's entry.
  const auto shop = Seeded(service, "Shop");
  EXPECT_EQ(shop.size(), 10u);
  const auto& promotions = At(At(shop, "promotions"), "products");
  const auto* texture = Find(At(promotions, "607"), "remoteTextureUrl");
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture->If<std::string>(), nullptr);
  // The base address already ends in a slash, so the picture's path follows it without another
  // one.
  EXPECT_EQ(*texture->If<std::string>(), "http://127.0.0.1:5050/images/banner-blue.png");
  const auto* track = Find(At(promotions, "1292"), "productStreakId");
  ASSERT_NE(track, nullptr);
  ASSERT_NE(track->If<std::int64_t>(), nullptr);
  EXPECT_EQ(*track->If<std::int64_t>(), 22);
  EXPECT_EQ(*service.Define("AllowedExternalPurchaseCountries", std::string())->Value().If<std::string>(), "us");

  const auto events = Seeded(service, "Event");
  const auto& products = At(At(At(events, "15"), "Shop"), "products");
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0].first, "1101");
  const auto& entry = *products[0].second.If<CleverTapValue::Dictionary>();
  const auto* url = Find(entry, "remoteTextureUrl");
  ASSERT_NE(url, nullptr);
  ASSERT_NE(url->If<std::string>(), nullptr);
  EXPECT_EQ(*url->If<std::string>(), "http://127.0.0.1:5050/images/banner-blue.png");
  // The address checks above compare text only; this one ties the picture's name to a real file in
  // the images folder.
  EXPECT_TRUE(std::filesystem::is_regular_file(VNT_STANDIN_IMAGES_DIR "/banner-blue.png"))
      << "the stand-in serves the seeded image";

  // The event shop of currency 21: its four products, five deep links and picture on the stand-in.
  const auto& event21 = At(At(events, "21"), "Shop");
  std::vector<std::string> keys;
  for (const auto& [key, value] : At(event21, "products")) keys.push_back(key);
  // Comparing whole vectors checks the order of the products as well as their keys.
  EXPECT_EQ(keys, (std::vector<std::string>{"1508", "1509", "1510", "1511"}));
  EXPECT_EQ(At(event21, "deeplinks").size(), 5u);
  const auto* picture = Find(event21, "promoImage");
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->If<std::string>(), nullptr);
  EXPECT_EQ(*picture->If<std::string>(), "http://127.0.0.1:5050/images/banner-blue.png");

  // The promotion tile's banners, read as the tile's presenter reads "Promotions": the event shop of
  // currency 21 first, then store product 4401, both pictured on the stand-in and open to a tap.
  const auto tiles = VNT::LiveOps::RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(Seeded(service, "Promotions"));
  const auto banners =
      VNT::LiveOps::PromotionViewModelMapper().MapMany(VNT::LiveOps::PromotionTilePresenter::ReadPromotions(*tiles));
  // This has to stop the test on a mismatch, because the loop below indexes the two links by the
  // number of banners.
  ASSERT_EQ(banners.size(), 2u);
  const std::vector<std::string> links = {"vnt://eventshop?currencyIdentifier=21", "vnt://triggeredoffer?productid=4401"};
  for (std::size_t i = 0; i < banners.size(); ++i) {
    SCOPED_TRACE(links[i]);
    EXPECT_EQ(banners[i]->deeplink, links[i]);
    EXPECT_EQ(banners[i]->imageUrl, "http://127.0.0.1:5050/images/banner-blue.png");
    // Priorities count from 1 in banner order: the event shop has 1 and product 4401 has 2.
    EXPECT_EQ(banners[i]->priority, static_cast<std::int64_t>(i + 1));
    EXPECT_TRUE(banners[i]->CanDeeplink());
    // A fixed time is passed instead of the current one, so the result does not depend on the day
    // the test runs; the seed's windows must keep containing it.
    EXPECT_TRUE(banners[i]->IsVisibleAt(1800000000)) << "enabled, inside its window";
  }
}

TEST(MarketingSeed, KindsAndFailures) {
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-seed-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(folder);
  const auto file = (folder / "seed.json").string();
  // The stream is a temporary that flushes and closes at the end of the statement, so the file is
  // complete before the seed reads it.
  std::ofstream(file) << R"({"Flag": true, "Count": 3, "Big": 9999999999, "Text": "{standin}x{standin}", "Nothing": null, "Many": [1]})";
  Engine::FakeCleverTap service;
  // Six keys give a count of 4, so unsupported kinds are passed over without failing the file.
  EXPECT_EQ(VNT::SeedMarketingService(service, file, "http://h/"), 4);
  EXPECT_EQ(*service.Define("Flag", false)->Value().If<bool>(), true);
  // The top-level number is read as a 32-bit integer, matching the default passed to Define,
  // whereas the number nested in the Shop dictionary above is read as a 64-bit one.
  EXPECT_EQ(*service.Define("Count", std::int32_t{0})->Value().If<std::int32_t>(), 3);
  EXPECT_EQ(*service.Define("Text", "")->Value().If<std::string>(), "http://h/xhttp://h/");

  // Opening the file again truncates it, so nothing of the earlier JSON remains.
  std::ofstream(file) << "not json";
  EXPECT_THROW(VNT::SeedMarketingService(service, file, ""), Engine::FormatException);
  // A file that cannot be opened and a file that cannot be parsed give different exception types,
  // so a caller can tell them apart.
  EXPECT_THROW(VNT::SeedMarketingService(service, (folder / "missing.json").string(), ""), Engine::IOException);
  std::filesystem::remove_all(folder);
}

// The seed's campaigns wait in the service for their event; a malformed one is the file's failure
// and sets nothing, not even the variables beside it.
TEST(MarketingSeed, InAppTemplatesWaitForTheirEventAndAMalformedOneSetsNothing) {
  // The folder prefix differs from the one in the test above, so the two tests do not write to the
  // same seed.json.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-seed-apps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(folder);
  const auto file = (folder / "seed.json").string();
  std::ofstream(file) << R"({"Flag": true, "InAppTemplates": [
      {"event": "MainMenu", "template": "VNTTriggeredOfferTemplate",
       "arguments": {"ProductId": 8801, "DiscountPercentage": 40, "Message": "At {standin}", "Wide": 9999999999}},
      {"event": "MainMenu", "template": "VNTCenterPopupTemplate",
       "files": {"BackgroundImage": "{standin}images/banner.png"}, "actions": {"ConfirmButtonAction": "vnt://inbox"}}]})";
  Engine::FakeCleverTap service;
  EXPECT_EQ(VNT::SeedMarketingService(service, file, "http://h/"), 1) << "the campaigns are no variable";
  EXPECT_EQ(*service.Define("Flag", false)->Value().If<bool>(), true);
  std::vector<Engine::CleverTapTemplateContextPtr> presented;
  // The listener must be added before the event is recorded, since presenting happens during
  // RecordEvent.
  service.TemplatePresented().Add([&](const Engine::CleverTapTemplateContextPtr& shown) { presented.push_back(shown); });
  service.RecordEvent("Other");
  EXPECT_TRUE(presented.empty());
  service.RecordEvent("MainMenu");
  // Both templates wait for the same event and are presented in file order, which the indexes 0
  // and 1 below rely on.
  ASSERT_EQ(presented.size(), 2u);
  EXPECT_EQ(presented[0]->TemplateName(), "VNTTriggeredOfferTemplate");
  EXPECT_EQ(presented[0]->GetLong("ProductId"), 8801);
  EXPECT_EQ(presented[0]->GetInt("DiscountPercentage"), 40);
  EXPECT_EQ(presented[0]->GetString("Message"), "At http://h/");
  // 9999999999 is above the 32-bit maximum of 2147483647, so it comes back through GetLong, while
  // GetInt gives an empty result instead of a truncated number.
  EXPECT_EQ(presented[0]->GetLong("Wide"), 9999999999);
  EXPECT_FALSE(presented[0]->GetInt("Wide").has_value()) << "too wide for 32 bits";
  EXPECT_EQ(presented[1]->TemplateName(), "VNTCenterPopupTemplate");
  EXPECT_FALSE(presented[1]->GetLong("ProductId").has_value());
  EXPECT_EQ(presented[1]->GetFile("BackgroundImage"), "http://h/images/banner.png");
  EXPECT_EQ(presented[1]->GetString("BackgroundImage"), "") << "a file is no text argument";
  EXPECT_EQ(presented[0]->GetFile("Message"), "") << "nor a text a file";
  // The service opens an action's link when the client triggers the action, and only that action's.
  std::vector<std::string> opened;
  // The signal is reached through a static function and outlives this test, while the listener
  // captures a local vector by reference; hence the token and the Remove call below.
  const auto token = Engine::DeepLinks::deepLinkActivated().Add([&](const std::string& url) { opened.push_back(url); });
  // The second template defines no DeclineAction, and the first defines no actions at all, so
  // neither call may open the link that the second template holds for ConfirmButtonAction.
  presented[1]->TriggerAction("DeclineAction");
  presented[0]->TriggerAction("ConfirmButtonAction");
  EXPECT_TRUE(opened.empty());
  presented[1]->TriggerAction("ConfirmButtonAction");
  Engine::DeepLinks::deepLinkActivated().Remove(token);
  EXPECT_EQ(opened, std::vector<std::string>{"vnt://inbox"});

  // Each text pairs a valid Flag with one broken template: a list or object of the wrong shape, a
  // missing event, an empty template name, or a value of a kind its section refuses, such as a
  // boolean or fractional argument.
  const char* malformed[] = {
      R"({"Flag": true, "InAppTemplates": {"event": "MainMenu"}})",
      R"({"Flag": true, "InAppTemplates": [7]})",
      R"({"Flag": true, "InAppTemplates": [{"template": "VNTTriggeredOfferTemplate"}]})",
      R"({"Flag": true, "InAppTemplates": [{"event": "MainMenu", "template": ""}]})",
      R"({"Flag": true, "InAppTemplates": [{"event": "MainMenu", "template": "T", "arguments": [1]}]})",
      R"({"Flag": true, "InAppTemplates": [{"event": "MainMenu", "template": "T", "arguments": {"On": true}}]})",
      R"({"Flag": true, "InAppTemplates": [{"event": "MainMenu", "template": "T", "arguments": {"Rate": 0.5}}]})",
      R"({"Flag": true, "InAppTemplates": [{"event": "MainMenu", "template": "T", "files": ["a.png"]}]})",
      R"({"Flag": true, "InAppTemplates": [{"event": "MainMenu", "template": "T", "files": {"BackgroundImage": 1}}]})",
      R"({"Flag": true, "InAppTemplates": [{"event": "MainMenu", "template": "T", "actions": {"ConfirmButtonAction": null}}]})",
  };
  for (const char* text : malformed) {
    SCOPED_TRACE(text);
    std::ofstream(file) << text;
    // A new service for each text keeps one case from hiding what another left behind.
    Engine::FakeCleverTap fresh;
    EXPECT_THROW(VNT::SeedMarketingService(fresh, file, ""), Engine::FormatException);
    EXPECT_EQ(fresh.WaitingTemplates(), 0u);
    // The file says true and the default is false, so reading false shows that Flag was not
    // applied before the template was rejected.
    EXPECT_EQ(*fresh.Define("Flag", false)->Value().If<bool>(), false) << "nothing set";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
