#include <gtest/gtest.h>

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"

namespace {

std::string Nested(int levels) {
  return "{\"fields\":" + std::string(static_cast<std::size_t>(levels - 1), '[') +
         std::string(static_cast<std::size_t>(levels - 1), ']') + "}";
}

// Copying or writing a tree recurses per level: a data file nested a hundred thousand levels deep
// overflowed the stack when its fields were read. Nesting is limited as the JSON reader facade
// limits it.
TEST(AssetReaderNesting, DeepestAcceptedNestingReadsAndOneLevelMoreIsAFormatError) {
  const Engine::AssetReader deepest = Engine::AssetReader::Parse(Nested(1024), "Deep");
  EXPECT_EQ(deepest.Dump().size(), Nested(1024).size());

  EXPECT_THROW(Engine::AssetReader::Parse(Nested(1025), "Deep"), Engine::FormatException);
  try {
    Engine::AssetReader::Parse(Nested(100000), "Deep");
    FAIL() << "no FormatException";
  } catch (const Engine::FormatException& e) {
    EXPECT_EQ(e.Message(), "Asset Deep nests deeper than 1024 levels.");
  }
}

}  // namespace
