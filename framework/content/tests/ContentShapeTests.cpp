/*
 * Checks the building blocks of the content catalogue, first in memory and then against a scripted
 * server. View model collections and definition collections share the rule that the first entry of
 * an identifier wins and a fallback answers for absent ones. The server tests follow settings
 * along their path: the get-all action fetches and caches the list, a map handler turns it into
 * view models on a worker, and identifiers look those up through the container. The order matters
 * there, since settings must be served before the first fetch and mapped before an identifier can
 * find them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/AssetReader.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/ContentDefinitionCollection.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/content/tests/ContentTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

// The label tells apart view models that were added under the same identifier.
struct Item {
  int label = 0;
};
using Items = OrvexViewModelCollection<std::int64_t, Item>;
std::shared_ptr<Item> Make(int label) { return std::make_shared<Item>(Item{label}); }

// Walks the collection through its interface and writes -1 for a null entry, so an empty place
// stays visible in the result.
std::vector<int> LabelsOf(const IViewModelCollection<std::int64_t, Item>& collection) {
  std::vector<int> labels;
  for (const auto& item : collection) labels.push_back(item ? item->label : -1);
  return labels;
}

TEST(ViewModelCollection, TheFirstViewModelOfAnIdentifierStaysAndTheFallbackOutlivesClear) {
  Items collection;
  auto a = Make(1);
  collection.Add(5, a);
  collection.Add(5, Make(2));
  collection.Add(6, nullptr);  // an empty entry reads as absent

  // The second add under 5 left no trace, while the null under 6 keeps its place in the sequence,
  // hence two entries.
  EXPECT_EQ(LabelsOf(collection), (std::vector<int>{1, -1}));
  EXPECT_EQ(collection.ViewModels().size(), 2u);
  // Pointers are compared, so this asks for the very object added first and not an equal one.
  EXPECT_EQ(collection.GetByIdentifier(5), a);
  EXPECT_EQ(collection.GetByIdentifier(4), nullptr);
  EXPECT_EQ(collection.GetByIdentifier(6), nullptr);

  auto fallback = Make(9);
  collection.SetFallback(fallback);
  EXPECT_EQ(collection.GetByIdentifier(4), fallback);
  // A null entry counts as absent for the lookup too, so identifier 6 gets the fallback although
  // it has a place in the list.
  EXPECT_EQ(collection.GetByIdentifier(6), fallback);
  collection.Clear();
  EXPECT_TRUE(collection.ViewModels().empty());
  EXPECT_EQ(collection.GetByIdentifier(5), fallback);
}

// The lookup's flat index grows as entries arrive and is emptied by Clear: every identifier finds its
// own first view model, whatever the identifiers' spread (consecutive, one low-bit pattern, negative).
TEST(ViewModelCollection, ManyIdentifiersEachFindTheirFirstViewModelAcrossGrowthAndRefill) {
  // Identifiers run as first + i * step, and absent must lie outside that series or the fallback
  // check would find a real entry.
  struct Case {
    const char* name;
    std::int64_t first, step, absent;
  };
  // For i = 3 the three cases give 4, 3 * 2^32 and -22. In the second case the low 32 bits are
  // zero for each identifier, so an index that looked at those bits alone would put them all in
  // one place.
  const Case cases[] = {
      {"consecutive", 1, 1, 0}, {"same low bits", 0, std::int64_t{1} << 32, std::int64_t{1} << 31}, {"negative", -1, -7, -4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Items collection;
    auto fallback = Make(-2);
    collection.SetFallback(fallback);
    for (int round = 0; round < 2; ++round) {  // the second round refills after Clear
      constexpr int kCount = 5'000;
      // Labels continue at 5000 in the second round, so an entry left over from the first would
      // show up as a wrong label.
      for (int i = 0; i < kCount; ++i) collection.Add(c.first + i * c.step, Make(round * kCount + i));
      // Repeats every third identifier with label -1. Neither the size nor the labels checked
      // below may change.
      for (int i = 0; i < kCount; i += 3) collection.Add(c.first + i * c.step, Make(-1));  // later Adds change nothing
      ASSERT_EQ(collection.ViewModels().size(), static_cast<std::size_t>(kCount));
      for (int i = 0; i < kCount; ++i) {
        auto found = collection.GetByIdentifier(c.first + i * c.step);
        // Must stop the test on null, because the next line dereferences the result.
        ASSERT_NE(found, nullptr) << i;
        ASSERT_EQ(found->label, round * kCount + i) << i;
      }
      // This is the identifier just past the end of the series, 5001 in the consecutive case.
      EXPECT_EQ(collection.GetByIdentifier(c.first + kCount * c.step), fallback);
      EXPECT_EQ(collection.GetByIdentifier(c.absent), fallback);
      collection.Clear();
      EXPECT_EQ(collection.GetByIdentifier(c.first), fallback);
    }
  }
  OrvexViewModelCollection<std::string, Item> named;
  named.Add("Rookie", Make(1));
  named.Add("rookie", Make(2));  // ordinal, case-sensitive
  named.Add("Rookie", Make(3));
  EXPECT_EQ(named.GetByIdentifier("Rookie")->label, 1);
  EXPECT_EQ(named.GetByIdentifier("rookie")->label, 2);
  // No fallback was set on this collection, so a miss gives null.
  EXPECT_EQ(named.GetByIdentifier("ROOKIE"), nullptr);
}

// ---- definitions ---------------------------------------------------------------------------------

class ItemDefinition : public Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  // Takes the id from the asset's "fields" object, so the Coin file further down yields 7.
  void Deserialize(const Engine::AssetReader& fields) override { id = fields.GetLong("id"); }
};
// A kind's collection: its own interface by forwarding to the base.
class ItemDefinitionCollection : public ContentDefinitionCollection<ItemDefinition>,
                                 public IContentCollectionGettable<ItemDefinition> {
 public:
  using DefinitionPtr = std::shared_ptr<ItemDefinition>;
  // The qualified name is needed in these forwards: a plain GetAll() would call this override
  // again without end.
  std::vector<DefinitionPtr>& GetAll() override { return ContentDefinitionCollection::GetAll(); }
  DefinitionPtr GetById(std::int64_t id) override { return ContentDefinitionCollection::GetById(id); }
  DefinitionPtr GetByIdOrFallback(std::int64_t id) override { return ContentDefinitionCollection::GetByIdOrFallback(id); }
  DefinitionPtr GetFallback() override { return ContentDefinitionCollection::GetFallback(); }

 protected:
  // Tells the base which member is the id, and the lookups by id depend on it.
  std::int64_t _getIdFunc(const ItemDefinition& definition) const override { return definition.id; }
};

// Each call makes a separate object, so two results with one id differ by identity.
std::shared_ptr<ItemDefinition> Definition(std::int64_t id) {
  auto definition = std::make_shared<ItemDefinition>();
  definition->id = id;
  return definition;
}

TEST(DefinitionCollection, LookupsTakeTheFirstOfAnIdAndFallBack) {
  ItemDefinitionCollection collection;
  auto first = Definition(3);
  // The leading null must be skipped by the lookup, and the first of the two entries with id 3
  // must win.
  collection.definitions() = {nullptr, first, Definition(3), Definition(4)};

  EXPECT_EQ(collection.GetById(3), first);
  EXPECT_EQ(collection.GetById(8), nullptr);
  EXPECT_EQ(collection.GetByIdOrFallback(8), nullptr);  // no fallback: none, no error
  auto fallback = Definition(0);
  collection._fallbackDefinition = fallback;
  EXPECT_EQ(collection.GetByIdOrFallback(8), fallback);
  // A real match takes precedence over the fallback.
  EXPECT_EQ(collection.GetByIdOrFallback(4)->id, 4);
  EXPECT_EQ(collection.GetFallback(), fallback);
}

TEST(DefinitionCollection, RemoveDefinitionsKeepsPersistedAndFallbackEntriesByIdentity) {
  ItemDefinitionCollection collection;
  auto persisted = Definition(1);
  auto fallback = Definition(2);
  auto plain = Definition(3);
  auto lookalike = Definition(1);  // the persisted one's id, another object
  collection.definitions() = {persisted, nullptr, fallback, plain, lookalike};
  collection._persistedDefinitions = {persisted};
  collection._fallbackDefinition = fallback;

  // All four are requested for removal, but the persisted entry and the fallback are held back.
  // The lookalike goes despite sharing id 1 with the persisted one, because protection goes by
  // object and not by id.
  auto removed = collection.RemoveDefinitions({persisted, fallback, plain, lookalike});

  EXPECT_EQ(removed, (std::vector<std::shared_ptr<ItemDefinition>>{plain, lookalike}));
  // The null entry disappears as well, although it was not in the request.
  EXPECT_EQ(collection.definitions(), (std::vector<std::shared_ptr<ItemDefinition>>{persisted, fallback}));
}

TEST(DefinitionCollection, AKeyNamedInSeveralPlacesIsOneObject) {
  Engine::Testing::EngineHarness engine;
  auto folder = std::filesystem::path(engine.PersistentPath()) / "assets";
  std::filesystem::create_directories(folder);
  // The key becomes the file name, so "Coin" is written to assets/Coin.json. The temporary stream
  // closes at the end of the statement, which puts the text on disk before the load.
  auto write = [&](const std::string& key, const std::string& text) { std::ofstream(folder / (key + ".json")) << text; };
  write("Coin", R"({"type": "ItemDefinition", "name": "Coin", "fields": {"id": 7}})");
  write("Gem", R"({"type": "ItemDefinition", "name": "Gem", "fields": {"id": 8}})");
  // Coin is named as an item and as the fallback, Gem as an item and as persisted, while the third
  // item is written inline without a key.
  write("Items", R"({"type": "ItemDefinitionCollection", "name": "Items", "fields": {
      "items": ["Coin", "Gem", {"id": 9}], "fallbackDefinition": "Coin", "persistedDefinitions": ["Gem"]}})");
  // The content path is shared static state. It is put back before the first ASSERT, which could
  // otherwise leave the test early with the path still changed.
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(folder.string());
  Core::ConfigAssetRegistry::RegisterType<ItemDefinition>();
  Core::ConfigAssetRegistry::RegisterType<ItemDefinitionCollection>();
  // The cast gives null if the loaded asset is of another type, which the first ASSERT catches.
  auto collection = std::dynamic_pointer_cast<ItemDefinitionCollection>(Core::ConfigAssetRegistry::Load("Items"));
  Engine::ConfigAssetFiles::SetContentPath(previous);

  ASSERT_NE(collection, nullptr);
  ASSERT_EQ(collection->definitions().size(), 3u);
  // Equal pointers show that the key "Coin" led to one object in both places.
  EXPECT_EQ(collection->GetFallback(), collection->GetById(7));
  const auto nine = collection->GetById(9);  // looked up before the removal takes it out
  EXPECT_EQ(nine->id, 9);
  // Coin and Gem survive because the list holds the same objects as the fallback and persisted
  // fields. Had a key been loaded twice, its list entry would be removed here along with nine.
  EXPECT_TRUE(collection->RemoveDefinitions(collection->definitions()) == (std::vector<std::shared_ptr<ItemDefinition>>{nine}));
}

// ---- against the server --------------------------------------------------------------------------

class ContentShapeTest : public ContentServerTest {
 protected:
  // The base set-up comes first because it creates the client that RegisterContent puts into the
  // container.
  void SetUp() override {
    ContentServerTest::SetUp();
    RegisterContent();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    // Resolves from the global container, which the base fixture clears after each test.
    return Core::DependencyContainer::Instance().Resolve<T>();
  }
};

TEST_F(ContentShapeTest, AMapHandlerRunTwiceKeepsOneEntryPerIdentifierTheFirstOfEach) {
  // Two settings share a name under different ids and one entry is null. View models are keyed by
  // name, so this gives two entries.
  ServeSettings(R"([{"id": 1, "name": "MaxFriends", "value": 50}, {"id": 2, "name": "MaxFriends", "value": 99},
                    null, {"id": 3, "name": "MaxFriendRequests", "value": 25}])");
  auto collection = Get<ISettingViewModelCollection>();
  SettingViewModelCollectionMapHandler handler(collection, Get<IBaseSettingGetAllAction>(), Get<ISettingViewModelMapper>());
  Await(handler.HandleAsync());
  auto second = Await(handler.HandleAsync());

  ASSERT_TRUE(second.IsCompletedSuccessfully());
  // The second run meets the names already present and adds nothing, so the count stays at 2 and
  // MaxFriends keeps 50 rather than 99.
  EXPECT_EQ(collection->ViewModels().size(), 2u);
  EXPECT_EQ(collection->GetByIdentifier("MaxFriends")->value, 50);
  EXPECT_EQ(RequestCount("api/v1/configuration/settings"), 1u);  // the cached list, read twice
}

// A mapping that throws on the worker reaches the group on the main thread and fails it.
class ThrowingMapper : public ISettingViewModelMapper {
 public:
  SettingViewModelPtr MapSingle(const BaseSettingPtr& input) override {
    // Set before the throw and never reset, so a single call off the main thread is enough, even
    // one that fails.
    mappedOffMain = mappedOffMain || !Engine::MainThread::IsCurrent();
    if (input->name == "Broken") throw Engine::FormatException("cannot map Broken");
    return std::make_shared<SettingViewModel>(SettingViewModel{input->id, input->name, input->value});
  }
  // The handler under test maps item by item through MapSingle, so an empty answer here does not
  // affect the result.
  std::vector<SettingViewModelPtr> MapMany(const std::vector<BaseSettingPtr>&) override { return {}; }
  bool mappedOffMain = false;
};

TEST_F(ContentShapeTest, AFailingMappingFailsThePreloadGroupOnTheMainThread) {
  // The failing entry sits in the middle: First is stored before it, and the walk ends before the
  // third.
  ServeSettings(R"([{"id": 1, "name": "First", "value": 1}, {"id": 2, "name": "Broken", "value": 2},
                    {"id": 3, "name": "Never", "value": 3}])");
  auto collection = Get<ISettingViewModelCollection>();
  auto mapper = std::make_shared<ThrowingMapper>();
  ContentPreloadGroupAction group;
  group.innerActions.push_back(Get<IBaseSettingGetAllAction>());
  group.handlers.push_back(
      std::make_shared<SettingViewModelCollectionMapHandler>(collection, Get<IBaseSettingGetAllAction>(), mapper));
  bool failedOnMain = false;
  auto run = group.ProcessAsync();
  // Registered before the pumping starts, so the callback notes which thread the completion is
  // delivered on.
  run.OnCompleted([&] { failedOnMain = Engine::MainThread::IsCurrent(); });
  Await(run);

  EXPECT_THROW(Rethrow(run), Engine::FormatException);
  EXPECT_TRUE(failedOnMain);
  EXPECT_TRUE(mapper->mappedOffMain);
  ASSERT_EQ(collection->ViewModels().size(), 1u);  // partly filled, as far as the walk came
  EXPECT_NE(collection->GetByIdentifier("First"), nullptr);
}

TEST_F(ContentShapeTest, GetDataGivesTheViewModelOrNothingAndNeverRaises) {
  ServeSettings(R"([{"id": 1, "name": "MaxFriends", "value": 50}])");
  SettingViewModelCollectionMapHandler handler(Get<ISettingViewModelCollection>(), Get<IBaseSettingGetAllAction>(),
                                               Get<ISettingViewModelMapper>());
  Await(handler.HandleAsync());
  SettingIdentifier maxFriends;
  maxFriends.identifier = "MaxFriends";
  SettingIdentifier absent;
  // Differs from the stored name in case alone, and identifiers are compared case-sensitively, so
  // it finds nothing.
  absent.identifier = "maxfriends";
  // This local interface is not registered in the container, so there is no collection to resolve,
  // and GetData has to answer null instead of passing on a failure.
  class IUnregisteredCollection : public IViewModelCollection<std::string, SettingViewModel> {};
  BaseSerializableIdentifier<std::string, SettingViewModel, IUnregisteredCollection> unregistered;
  unregistered.identifier = "MaxFriends";

  ASSERT_NE(maxFriends.GetData(), nullptr);
  EXPECT_EQ(maxFriends.GetData()->value, 50);
  EXPECT_EQ(absent.GetData(), nullptr);
  EXPECT_NO_THROW(EXPECT_EQ(unregistered.GetData(), nullptr));
}

TEST_F(ContentShapeTest, GetByIdOfAnAbsentIdGivesNoneAndSendsNoRequest) {
  auto get = Get<IBaseSettingGetAction>();
  EXPECT_NE(Await(get->ProcessAsync("MaxFriends")).Result(), nullptr);
  // Counted after the first lookup has loaded the list, so a request caused by the absent name
  // would change the number.
  const std::size_t before = server.Requests().size();
  EXPECT_EQ(Await(get->ProcessAsync("NoSuchSetting")).Result(), nullptr);
  EXPECT_EQ(server.Requests().size(), before);

  // Holds a null and two entries with id 4, so the search must step over the null and stop at the
  // first match.
  auto list = std::make_shared<std::vector<BaseSettingPtr>>(std::vector<BaseSettingPtr>{
      nullptr, std::make_shared<BaseSetting>(BaseSetting{.id = 4, .name = "first"}),
      std::make_shared<BaseSetting>(BaseSetting{.id = 4, .name = "second"})});
  EXPECT_EQ(FindFirstById<BaseSetting>(list, 4)->name, "first");
  EXPECT_EQ(FindFirstById<BaseSetting>(list, 5), nullptr);
  // A null list is accepted and reads as having no match.
  EXPECT_EQ(FindFirstById<BaseSetting>(nullptr, 4), nullptr);
}

}  // namespace
}  // namespace Orvex::Content::Testing
