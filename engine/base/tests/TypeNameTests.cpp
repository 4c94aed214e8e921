/*
 * Checks the names and identities that TypeOf, TypeOfDynamic and TypeName give for C++ types.
 */
#include <gtest/gtest.h>

#include "engine/base/TypeName.h"

#include <string>
#include <vector>

namespace Orvex::Core {
class IThing {};
template <class T>
class IBox {};
}  // namespace Orvex::Core

namespace {
class Hidden {};
}  // namespace

TEST(TypeName, FullNameIsDottedNamespacePathAndShortNameDropsIt) {
  using Engine::TypeOf;
  EXPECT_EQ(TypeOf<Orvex::Core::IThing>()->FullName(), "Orvex.Core.IThing");
  EXPECT_EQ(TypeOf<Orvex::Core::IThing>()->ShortName(), "IThing");
  EXPECT_EQ(Engine::TypeName<Orvex::Core::IBox<Orvex::Core::IThing>>(), "Orvex.Core.IBox<Orvex.Core.IThing>");
  // Only the outer path is dropped; a template argument keeps its full one.
  EXPECT_EQ(Engine::ShortTypeName<Orvex::Core::IBox<Orvex::Core::IThing>>(), "IBox<Orvex.Core.IThing>");
  EXPECT_EQ(Engine::ShortTypeName<Hidden>(), "Hidden");
}

TEST(TypeName, IdentityIsOnePointerPerTypeAlsoForRunTimeTypes) {
  struct Base {
    virtual ~Base() = default;
  };
  struct Derived : Base {};
  Derived d;
  // The static type here is Base; its virtual destructor makes it polymorphic, so the object's
  // real type, Derived, can be found at run time.
  const Base& asBase = d;
  EXPECT_EQ(Engine::TypeOf<Derived>(), Engine::TypeOfDynamic(asBase));
  EXPECT_NE(Engine::TypeOf<Base>(), Engine::TypeOf<Derived>());
}

TEST(TypeName, TheStandardTextTypeHasItsEverydayName) {
  EXPECT_EQ(Engine::TypeName<std::string>(), "std.string");
}
