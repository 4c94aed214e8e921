/*
 * Turns the compiler's type information into dotted and short names and keeps one TypeInfo per
 * type. TypeOfIndex looks the type up in a locked table; on the first request the TypeInfo
 * constructor demangles the name, rewrites it with DottedName and cuts it with ShortName.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
  // mangled name stands in.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

}  // namespace

std::string DottedName(const std::string& input) {
  // The standard text type reads as its everyday name, not its full template spelling.
  std::string demangled = input;
  // Has to run before the loop below, which changes :: to dots and drops spaces after commas, so
  // these spellings would no longer match.
  for (const std::string longForm : {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
                                     "std::basic_string<char, std::char_traits<char>, std::allocator<char> >"}) {
    for (size_t at; (at = demangled.find(longForm)) != std::string::npos;) demangled.replace(at, longForm.size(), "std::string");
  }
  std::string out;
  out.reserve(demangled.size());
  for (size_t i = 0; i < demangled.size(); ++i) {
    if (demangled[i] == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
      out += '.';
      ++i;
    } else if (demangled[i] == ' ' && i > 0 && (demangled[i - 1] == ',')) {
      // "A<B, C>" -> "A<B,C>": one spelling for every compiler.
    } else {
      out += demangled[i];
    }
  }
  // Strip the anonymous and inline namespaces the compiler spells out.
  for (const std::string noise : {"(anonymous namespace).", "{anonymous}."}) {
    // Matched with a dot because :: is already converted: A.(anonymous namespace).B becomes A.B.
    for (size_t at; (at = out.find(noise)) != std::string::npos;) out.erase(at, noise.size());
  }
  return out;
}

std::string ShortName(const std::string& full) {
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    // Dots inside template arguments do not move the cut: A.B<C.D> gives B<C.D>.
    if (full[i] == '<') ++depth;
    else if (full[i] == '>') --depth;
    else if (full[i] == '.' && depth == 0) cut = i + 1;
  }
  return full.substr(cut);
}

// fullName_ is declared before shortName_ and so is ready when the short name is cut from it. The
// free ShortName needs its qualifier because the member of that name hides it.
TypeInfo::TypeInfo(const std::type_info& info)
    : index_(info), fullName_(DottedName(Demangle(info.name()))), shortName_(::Engine::ShortName(fullName_)) {}

TypeId internal::TypeOfIndex(const std::type_info& info) {
  static std::mutex mutex;
  // Never deleted, so a TypeId stays valid even while static objects are destroyed at exit.
  static auto* known = new std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>>();
  std::lock_guard lock(mutex);
  // The table holds pointers, so a rehash moves no TypeInfo and handed-out ids keep their address.
  auto& slot = (*known)[std::type_index(info)];
  if (!slot) slot = std::make_unique<TypeInfo>(info);
  return slot.get();
}

}  // namespace Engine
