#include <gtest/gtest.h>

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"

namespace {

// An element naming an asset is read as its key; one that could name no asset (a path out of the
// content folder, an empty text, a character keys never hold) was passed on and refused later by
// the key loader as a bad argument, so a damaged designer file broke start-up with the wrong kind
// of error. The reader refuses it as bad data and names the key.
TEST(AssetReaderElements, AnIllFormedItemKeyIsAFormatErrorNamingIt) {
  for (const std::string key : {"../secrets", "", ".hidden", "a/b", "name with space", "caf\xc3\xa9"}) {
    SCOPED_TRACE(key);
    const Engine::AssetReader reader =
        Engine::AssetReader::Parse(R"({"items": ["Good_Key-1.v2", ")" + key + R"("]})", "Collection");
    try {
      reader.GetElements("items");
      FAIL() << "no FormatException";
    } catch (const Engine::ArgumentException&) {
      FAIL() << "an argument error";
    } catch (const Engine::FormatException& e) {
      EXPECT_EQ(e.Message(), "Asset Collection: field 'items' element 1 is no valid asset key: '" + key + "'.");
    }
  }

  const auto elements =
      Engine::AssetReader::Parse(R"({"items": ["Good_Key-1.v2", {"id": 3}]})", "Collection").GetElements("items");
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].key, "Good_Key-1.v2");
  ASSERT_TRUE(elements[1].object.has_value());
  EXPECT_EQ(elements[1].object->GetInt("id"), 3);
}

}  // namespace
