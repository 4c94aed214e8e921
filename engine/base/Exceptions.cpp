/*
 * Rethrows the stored failure to name its type and message, catching Exception before its base
 * std::exception; a null pointer gives an empty string.
 */
#include "engine/base/Exceptions.h"

#include "engine/base/TypeName.h"

namespace Engine {

std::string DescribeException(const std::exception_ptr& failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const Exception& e) {
    return TypeOfDynamic(e)->FullName() + ": " + e.Message();
  } catch (const std::exception& e) {
    return TypeOfDynamic(e)->FullName() + ": " + e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace Engine
