#pragma once
// What the fuzz targets share: how a target tells libFuzzer that an input broke a promise.
//
// A target runs the code under test inside Fuzz::Run<Expected...>(where, body): the body may end
// normally or with one of the failure kinds its caller is documented to handle; any other exception
// is reported (its type and message) and aborts, and so does a failed FUZZ_CHECK, so libFuzzer saves
// the input as a crash. Sanitizer reports and time-outs (-timeout) are libFuzzer's own.
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/Exceptions.h"

namespace Fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\n==fuzz== %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline std::string CurrentExceptionType() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return "?";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type->name();
}

namespace internal {
template <class First, class... Rest>
bool IsOneOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const First&) {
    return true;
  } catch (...) {
  }
  if constexpr (sizeof...(Rest) > 0) {
    return IsOneOf<Rest...>(failure);
  } else {
    return false;
  }
}
}  // namespace internal

// True when `failure` is one of Expected (or derived from one).
template <class... Expected>
bool IsExpected(const std::exception_ptr& failure) {
  if constexpr (sizeof...(Expected) == 0) {
    return false;
  } else {
    return internal::IsOneOf<Expected...>(failure);
  }
}

// Aborts, naming the exception in flight; call inside a catch block.
[[noreturn]] inline void UnexpectedException(const std::string& where) {
  Fail(where + " raised an unexpected " + CurrentExceptionType() + ": " +
       Engine::DescribeException(std::current_exception()));
}

// Aborts unless `failure` is one of Expected.
template <class... Expected>
void RequireExpected(const std::exception_ptr& failure, const std::string& where) {
  if (!failure || IsExpected<Expected...>(failure)) return;
  try {
    std::rethrow_exception(failure);
  } catch (...) {
    UnexpectedException(where);
  }
}

// Runs `body`: true when it returned, false when it raised one of Expected; aborts otherwise.
template <class... Expected, class Body>
bool Run(const char* where, Body&& body) {
  std::exception_ptr failure;
  try {
    body();
    return true;
  } catch (...) {
    failure = std::current_exception();
  }
  RequireExpected<Expected...>(failure, where);
  return false;
}

}  // namespace Fuzz

#define FUZZ_STRINGIFY2(x) #x
#define FUZZ_STRINGIFY(x) FUZZ_STRINGIFY2(x)
#define FUZZ_CHECK(condition)                                                                    \
  do {                                                                                           \
    if (!(condition)) ::Fuzz::Fail("check failed: " #condition " (" __FILE__ ":" FUZZ_STRINGIFY(__LINE__) ")"); \
  } while (0)
