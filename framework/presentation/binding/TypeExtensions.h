#pragma once
// Two operations on record types, over explicit type descriptors (the client has no reflection):
//
//   IsRecord(type)                 whether the type carries the non-public "EqualityContract"
//                                  property every record has (declared or inherited)
//   CreateRecordInstance(type)     a new instance made by the public constructor with the most
//                                  parameters (strictly more than the best so far, starting at 0:
//                                  the first declared wins a tie, a parameterless one is never
//                                  chosen), with generated arguments: a record parameter is built by
//                                  CreateRecordInstance, another type by its public parameterless
//                                  constructor when it has one, else as an uninitialized instance
//                                  (every field zero, false or empty)
//
// CreateRecordInstance fails with InvalidOperationException "No suitable constructor found for the
// record type." when no constructor qualifies (also for a record among the parameters), and with
// an ArgumentException naming the type when a parameter type can be made neither way (an
// interface, an abstract class). Used by no other part of the client; main thread or any, stateless.
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Orvex::Presentation {

struct TypeDescriptor;

struct ConstructorDescriptor {
  std::vector<const TypeDescriptor*> parameters;
  std::function<std::any(const std::vector<std::any>& arguments)> invoke;
};

struct TypeDescriptor {
  std::string name;
  // Non-public instance property names, inherited ones included.
  std::vector<std::string> nonPublicProperties;
  // Public instance constructors, in declared order.
  std::vector<ConstructorDescriptor> publicConstructors;
  // An instance with every field zero, false or empty; absent for an interface or abstract class.
  std::function<std::any()> createUninitialized;
};

namespace TypeExtensions {

bool IsRecord(const TypeDescriptor& type);
std::any CreateRecordInstance(const TypeDescriptor& recordType);

}  // namespace TypeExtensions
}  // namespace Orvex::Presentation
