/*
 * Checks how a DeeplinkCollection finds a definition by address or by view type, which addresses
 * parse, and how a definition asks its restrictions and builds its view controller. Both lookups
 * return the first match in the order of insertion, so the order in which a test adds its
 * definitions is part of what it expects. Definitions hold a view type by name, and the fixture
 * registers the view classes up front so that those names can be resolved.
 */
#include <gtest/gtest.h>

#include "framework/presentation/navigation/DeepLinkUri.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/contracts/IAlertView.h"
#include "framework/presentation/tests/NavigationTestSupport.h"

namespace Orvex::Presentation::Testing {
namespace {

// Two views share IAlertView, so a lookup by the interface has more than one candidate and the
// order decides.
class AlertViewA : public UIViewController::View, public IAlertView {};
class AlertViewB : public UIViewController::View, public IAlertView {};
class OtherView : public UIViewController::View {};

class DeepLinkTest : public NavigationFixture {
 protected:
  DeepLinkTest() {
    ViewTypeRegistry::Register<AlertViewA, IAlertView>();
    ViewTypeRegistry::Register<AlertViewB, IAlertView>();
    ViewTypeRegistry::Register<OtherView>();
  }
  std::shared_ptr<DeeplinkDefinition> Linked(std::string url, std::string name) {
    auto definition = std::make_shared<DeeplinkDefinition>(name);
    definition->url = std::move(url);
    // GetAll gives access to the live list, so pushing here is what makes the definition findable.
    collection.GetAll().push_back(definition);
    return definition;
  }
  template <class T>
  std::shared_ptr<DeeplinkDefinition> Typed(std::string name) {
    auto definition = std::make_shared<DeeplinkDefinition>(name);
    definition->type = Core::SerializableSystemType(Engine::TypeOf<T>()->FullName());
    collection.GetAll().push_back(definition);
    return definition;
  }
  DeeplinkCollection collection;
};

TEST_F(DeepLinkTest, GetByUrlComparesSchemeAndAuthorityOnly) {
  // These three stand ahead of the expected match and must be passed over: a stored url with a
  // path or a query does not equal a bare scheme and authority, and an empty one matches nothing.
  Linked("vnt://shop/promotions", "with path");
  Linked("vnt://shop?x=1", "with query");
  Linked("", "no url");
  auto shop = Linked("VNT://Shop", "shop");
  Linked("vnt://shop", "later");
  auto ported = Linked("vnt://host:8080", "ported");
  struct Case {
    std::string url;
    std::shared_ptr<DeeplinkDefinition> expected;
  } cases[] = {
      {.url = "vnt://shop?location=promotions", .expected = shop},
      {.url = "VNT://SHOP?LOCATION=PROMOTIONS", .expected = shop},
      {.url = "vnt://shop/some/path#frag", .expected = shop},
      {.url = "vnt://host:8080/x", .expected = ported},
      {.url = "vnt://host", .expected = nullptr},
      {.url = "other://shop", .expected = nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(collection.GetByUrl(c.url), c.expected) << c.url;
  // Malformed text throws, whereas a well-formed address without a definition gives null. "shop"
  // has no scheme.
  EXPECT_THROW(collection.GetByUrl("not a uri"), Engine::FormatException);
  EXPECT_THROW(collection.GetByUrl("shop"), Engine::FormatException);
}

TEST_F(DeepLinkTest, UriParserRefusesWhatIsNoAbsoluteUri) {
  // Among these are a scheme that is missing or starts with a digit, a missing host, a port above
  // 65535 or not numeric, a space, a line break and a bad bracketed host.
  for (const char* text : {"", ":x", "1vnt://a", "vnt://", "vnt://:80", "vnt://a:99999", "vnt://a:x", "vnt://a b",
                           "vnt://a\n", "vnt:", "vnt://[zz]"})
    EXPECT_THROW(DeepLinkUri::Parse(text), Engine::FormatException) << text;
  const auto uri = DeepLinkUri::Parse("vnt://user@main:12/p?tab=2");
  // The user part is dropped and the port kept, so links that differ just in the user share one
  // base. The rest starts at the path's slash and keeps the query.
  EXPECT_EQ(uri.BaseUrl(), "vnt://main:12");
  EXPECT_EQ(uri.rest, "/p?tab=2");
}

TEST_F(DeepLinkTest, GetByTypeFindsTheFirstAssignableDefinition) {
  // Placed first, so the lookup meets a name that resolves to no type and must go on instead of
  // failing.
  auto unresolved = std::make_shared<DeeplinkDefinition>("unresolved");
  unresolved->type = Core::SerializableSystemType("No.Such.Type");
  collection.GetAll().push_back(unresolved);
  Typed<OtherView>("other");
  auto first = Typed<AlertViewB>("first alert");
  Typed<AlertViewA>("second alert");
  // AlertViewB was added before AlertViewA, so it wins for the interface; the exact type below
  // still finds the later one.
  EXPECT_EQ(collection.GetByType<IAlertView>(), first);
  EXPECT_EQ(collection.GetByType<AlertViewA>()->Name(), "second alert");
  EXPECT_EQ(collection.GetByType<OtherView>()->Name(), "other");
  EXPECT_EQ(collection.GetByType<RecordingScreen>(), nullptr);
}

TEST_F(DeepLinkTest, IsRestrictedAsksEveryRestrictionWithItsOwnCopy) {
  DeeplinkDefinition definition;
  // With nothing to ask, a definition is not restricted.
  EXPECT_FALSE(definition.IsRestricted(nullptr).Result());

  auto yes = std::make_shared<FixedRestriction>();
  auto no = std::make_shared<FixedRestriction>();
  no->available = false;
  definition.restrictions = {yes, no};
  auto data = std::make_shared<Core::Dictionary>();
  data->Set("id", Core::Value("1"));
  // The result is the inverse of availability: one refusal among the two makes the definition
  // restricted.
  EXPECT_TRUE(definition.IsRestricted(data).Result());
  EXPECT_EQ(yes->asked, 1);
  EXPECT_EQ(no->asked, 1) << "all asked together";
  EXPECT_FALSE(data->ContainsKey("touched")) << "the caller's map is not changed";
  // The entries are copied into the map that the restriction receives, so it can still read the
  // caller's values.
  EXPECT_EQ(yes->lastContext->Find("id")->StringView(), "1");

  definition.restrictions = {yes};
  EXPECT_FALSE(definition.IsRestricted(nullptr).Result());
  ASSERT_TRUE(yes->lastContext) << "a null map arrives as an empty one";

  auto broken = std::make_shared<FixedRestriction>();
  broken->fail = true;
  definition.restrictions = {yes, broken};
  // A failing restriction passes its exception on to the caller and is not counted as either
  // answer.
  EXPECT_THROW(definition.IsRestricted(nullptr).Result(), Engine::InvalidOperationException);
}

TEST_F(DeepLinkTest, CreateViewControllerInstantiatesTheTemplateWithItsContext) {
  auto definition = Definition("Shop");
  auto data = std::make_shared<Core::Dictionary>();
  std::shared_ptr<UIViewController> made;
  definition->CreateViewController([&](std::shared_ptr<UIViewController> s) { made = std::move(s); }, data);
  ASSERT_TRUE(made) << "called back before the call returns";
  // The same dictionary object reaches the screen, unlike the copies given to restrictions.
  EXPECT_EQ(made->context(), data);
  EXPECT_EQ(made->GetGameObject()->Parent(), nullptr) << "at the scene's root";

  auto missing = std::make_shared<DeeplinkDefinition>();
  // A template name that cannot be found throws, so the callback is not relied on to report it.
  missing->viewControllerTemplate = "Nowhere";
  EXPECT_ANY_THROW(missing->CreateViewController([](auto) {}, nullptr));
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
