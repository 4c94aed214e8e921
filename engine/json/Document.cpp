// The reader facade over simdjson's DOM parser. Values and iterators carry simdjson's own element
// and iterator objects as opaque bytes (both are a document pointer and a tape index), so the
// accessors below are thin: restore the simdjson object, ask it, translate failures.
#include "engine/json/Document.h"

#include <simdjson.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace Engine::Json {

namespace dom = simdjson::dom;

struct internal::DocumentStorage {
  dom::document document;
};

namespace {

template <class T>
constexpr bool kFitsHandle = sizeof(T) == sizeof(internal::Handle) && alignof(T) <= alignof(internal::Handle) &&
                             std::is_trivially_copyable_v<T>;
static_assert(kFitsHandle<dom::element>);
static_assert(kFitsHandle<dom::array::iterator>);
static_assert(kFitsHandle<dom::object::iterator>);

template <class T>
T Restore(const internal::Handle& handle) noexcept {
  return std::bit_cast<T>(handle);
}

template <class T>
internal::Handle Keep(const T& object) noexcept {
  return std::bit_cast<internal::Handle>(object);
}

dom::element ElementOf(const Value& value) noexcept {
  return Restore<dom::element>(internal::Access::HandleOf(value));
}

Value ValueOf(const dom::element& element) noexcept {
  return internal::Access::MakeValue(Keep(element));
}

const char* KindName(const dom::element& element) noexcept {
  switch (element.type()) {
    case dom::element_type::NULL_VALUE:
      return "null";
    case dom::element_type::BOOL:
      return "a boolean";
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
      return "an integer";
    case dom::element_type::DOUBLE:
      return "a floating-point number";
    case dom::element_type::STRING:
      return "a string";
    case dom::element_type::ARRAY:
      return "an array";
    case dom::element_type::OBJECT:
      return "an object";
  }
  return "an unknown value";
}

[[noreturn]] void ThrowKind(const char* expected, const dom::element& found) {
  throw JsonException(std::string("expected ") + expected + ", found " + KindName(found));
}

[[noreturn]] void ThrowSignedRange(std::int64_t min, std::int64_t max) {
  throw JsonException("expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
}

[[noreturn]] void ThrowUnsignedRange(std::uint64_t max) {
  throw JsonException("expected an integer from 0 to " + std::to_string(max));
}

// Member names are short: compare them in a few word loads rather than through a library call.
// Both texts hold at least `length` bytes; nothing beyond them is read.
bool SameBytes(const char* a, const char* b, std::size_t length) noexcept {
  auto load8 = [](const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
  };
  auto load4 = [](const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
  };
  if (length >= 8) {
    if (length > 16) return std::memcmp(a, b, length) == 0;
    return load8(a) == load8(b) && load8(a + length - 8) == load8(b + length - 8);
  }
  if (length >= 4) return load4(a) == load4(b) && load4(a + length - 4) == load4(b + length - 4);
  for (std::size_t i = 0; i < length; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool KeyIs(const dom::object::iterator& member, std::string_view name) noexcept {
  return member.key_length() == name.size() && SameBytes(member.key_c_str(), name.data(), name.size());
}

dom::object ObjectOf(const dom::element& element) {
  dom::object object;
  if (element.get_object().get(object) != simdjson::SUCCESS) ThrowKind("an object", element);
  return object;
}

dom::array ArrayOf(const dom::element& element) {
  dom::array array;
  if (element.get_array().get(array) != simdjson::SUCCESS) ThrowKind("an array", element);
  return array;
}

// One parser per thread, reused for every parse on it, and one spare document whose buffers the
// next parse reuses: most answers then parse without a single allocation. Both take about ten bytes
// per byte of text, so after a text above this size neither is kept and one giant answer does not
// pin its memory for the life of the thread.
constexpr std::size_t kLargestKeptCapacity = std::size_t{4} << 20;

thread_local bool t_threadParsingGone = false;

struct ThreadParsing {
  dom::parser parser;
  std::unique_ptr<internal::DocumentStorage> spare;
  ~ThreadParsing() { t_threadParsingGone = true; }
};

ThreadParsing& LocalParsing() {
  thread_local ThreadParsing parsing;
  return parsing;
}

void Recycle(std::unique_ptr<internal::DocumentStorage>& storage) noexcept {
  if (!storage || t_threadParsingGone) return;
  ThreadParsing& local = LocalParsing();
  if (!local.spare && storage->document.capacity() <= kLargestKeptCapacity) local.spare = std::move(storage);
}

[[noreturn]] void ThrowParseError(simdjson::error_code error, std::size_t length) {
  throw JsonException("Invalid JSON (" + std::to_string(length) + " bytes): " + simdjson::error_message(error));
}

// The Value of a default construction: the root of a document holding "null".
const internal::Handle& NullHandle() noexcept {
  static const struct NullDocument {
    dom::document document;
    internal::Handle root;
    NullDocument() noexcept {
      dom::parser parser;
      dom::element element;
      [[maybe_unused]] auto error = parser.parse_into_document(document, "null", 4).get(element);
      root = Keep(element);
    }
  } null;
  return null.root;
}

}  // namespace

// ---- Value ---------------------------------------------------------------------------------------

Value::Value() noexcept : handle_(NullHandle()) {}

bool Value::IsNull() const noexcept { return ElementOf(*this).is_null(); }
bool Value::IsBool() const noexcept { return ElementOf(*this).type() == dom::element_type::BOOL; }
bool Value::IsNumber() const noexcept {
  const dom::element_type type = ElementOf(*this).type();
  return type == dom::element_type::INT64 || type == dom::element_type::UINT64 || type == dom::element_type::DOUBLE;
}
bool Value::IsInteger() const noexcept {
  const dom::element_type type = ElementOf(*this).type();
  return type == dom::element_type::INT64 || type == dom::element_type::UINT64;
}
bool Value::IsString() const noexcept { return ElementOf(*this).type() == dom::element_type::STRING; }
bool Value::IsObject() const noexcept { return ElementOf(*this).type() == dom::element_type::OBJECT; }
bool Value::IsArray() const noexcept { return ElementOf(*this).type() == dom::element_type::ARRAY; }

bool Value::GetBool() const {
  const dom::element element = ElementOf(*this);
  bool result;
  if (element.get_bool().get(result) != simdjson::SUCCESS) ThrowKind("a boolean", element);
  return result;
}

std::int64_t Value::GetInt64() const {
  const dom::element element = ElementOf(*this);
  std::int64_t result;
  switch (element.get_int64().get(result)) {
    case simdjson::SUCCESS:
      return result;
    case simdjson::NUMBER_OUT_OF_RANGE:
      ThrowSignedRange(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    default:
      ThrowKind("an integer", element);
  }
}

std::uint64_t Value::GetUInt64() const {
  const dom::element element = ElementOf(*this);
  std::uint64_t result;
  switch (element.get_uint64().get(result)) {
    case simdjson::SUCCESS:
      return result;
    case simdjson::NUMBER_OUT_OF_RANGE:
      ThrowUnsignedRange(std::numeric_limits<std::uint64_t>::max());
    default:
      ThrowKind("an integer", element);
  }
}

double Value::GetDouble() const {
  const dom::element element = ElementOf(*this);
  double result;
  if (element.get_double().get(result) != simdjson::SUCCESS) ThrowKind("a number", element);
  return result;
}

std::string_view Value::GetString() const {
  const dom::element element = ElementOf(*this);
  std::string_view result;
  if (element.get_string().get(result) != simdjson::SUCCESS) ThrowKind("a string", element);
  return result;
}

std::optional<Value> Value::Find(std::string_view name) const {
  const dom::object object = ObjectOf(ElementOf(*this));
  for (auto member = object.begin(), end = object.end(); member != end; ++member) {
    if (KeyIs(member, name)) return ValueOf(member.value());
  }
  return std::nullopt;
}

Range<MemberIterator> Value::Members() const {
  const dom::object object = ObjectOf(ElementOf(*this));
  return {internal::Access::MakeIterator<MemberIterator>(Keep(object.begin())),
          internal::Access::MakeIterator<MemberIterator>(Keep(object.end()))};
}

Range<ElementIterator> Value::Elements() const {
  const dom::array array = ArrayOf(ElementOf(*this));
  return {internal::Access::MakeIterator<ElementIterator>(Keep(array.begin())),
          internal::Access::MakeIterator<ElementIterator>(Keep(array.end()))};
}

namespace {

// The tape records a container's size in 24 bits and saturates there; beyond that, count.
constexpr std::size_t kSaturatedSize = 0xFFFFFF;

template <class Container>
std::size_t CountOf(const Container& container) {
  std::size_t size = container.size();
  if (size < kSaturatedSize) return size;
  size = 0;
  for (auto position = container.begin(), end = container.end(); position != end; ++position) ++size;
  return size;
}

}  // namespace

std::size_t Value::Size() const {
  const dom::element element = ElementOf(*this);
  switch (element.type()) {
    case dom::element_type::ARRAY:
      return CountOf(element.get_array().value_unsafe());
    case dom::element_type::OBJECT:
      return CountOf(element.get_object().value_unsafe());
    default:
      ThrowKind("an array or an object", element);
  }
}

std::string Value::ToText() const { return simdjson::minify(ElementOf(*this)); }

// ---- Iterators -----------------------------------------------------------------------------------

Value ElementIterator::operator*() const noexcept { return ValueOf(*Restore<dom::array::iterator>(position_)); }

ElementIterator& ElementIterator::operator++() noexcept {
  auto position = Restore<dom::array::iterator>(position_);
  ++position;
  position_ = Keep(position);
  return *this;
}

bool ElementIterator::operator==(const ElementIterator& other) const noexcept {
  return !(Restore<dom::array::iterator>(position_) != Restore<dom::array::iterator>(other.position_));
}

Member MemberIterator::operator*() const noexcept {
  const auto position = Restore<dom::object::iterator>(position_);
  return Member{position.key(), ValueOf(position.value())};
}

MemberIterator& MemberIterator::operator++() noexcept {
  auto position = Restore<dom::object::iterator>(position_);
  ++position;
  position_ = Keep(position);
  return *this;
}

bool MemberIterator::operator==(const MemberIterator& other) const noexcept {
  return Restore<dom::object::iterator>(position_) == Restore<dom::object::iterator>(other.position_);
}

// ---- Document ------------------------------------------------------------------------------------

Document::Document(std::unique_ptr<internal::DocumentStorage> storage, Value root) noexcept
    : storage_(std::move(storage)), root_(root) {}

Document::Document(Document&& other) noexcept : storage_(std::move(other.storage_)), root_(other.root_) {
  other.root_ = Value();
}

Document& Document::operator=(Document&& other) noexcept {
  if (this != &other) {
    Recycle(storage_);
    storage_ = std::move(other.storage_);
    root_ = other.root_;
    other.root_ = Value();
  }
  return *this;
}

Document::~Document() { Recycle(storage_); }

Document internal::Access::MakeDocument(std::unique_ptr<DocumentStorage> storage, const Handle& root) noexcept {
  return Document(std::move(storage), MakeValue(root));
}

Document Parse(std::string_view text) {
  // simdjson would copy from a null pointer for an empty view; it is the empty-document error anyway.
  if (text.empty()) ThrowParseError(simdjson::EMPTY, 0);
  ThreadParsing& local = LocalParsing();
  std::unique_ptr<internal::DocumentStorage> storage =
      local.spare ? std::move(local.spare) : std::make_unique<internal::DocumentStorage>();
  dom::element root;
  const simdjson::error_code error =
      local.parser.parse_into_document(storage->document, text.data(), text.size()).get(root);
  if (text.size() > kLargestKeptCapacity) local.parser = dom::parser();
  if (error != simdjson::SUCCESS) {
    Recycle(storage);
    ThrowParseError(error, text.size());
  }
  return internal::Access::MakeDocument(std::move(storage), Keep(root));
}

// ---- Field readers -------------------------------------------------------------------------------

namespace internal {

bool ReadBool(const Value& value, bool& out) {
  const dom::element element = ElementOf(value);
  if (element.get_bool().get(out) == simdjson::SUCCESS) return true;
  if (element.is_null()) return false;
  ThrowKind("a boolean", element);
}

bool ReadSigned(const Value& value, std::int64_t min, std::int64_t max, std::int64_t& out) {
  const dom::element element = ElementOf(value);
  std::int64_t result;
  switch (element.get_int64().get(result)) {
    case simdjson::SUCCESS:
      if (result < min || result > max) ThrowSignedRange(min, max);
      out = result;
      return true;
    case simdjson::NUMBER_OUT_OF_RANGE:
      ThrowSignedRange(min, max);
    default:
      if (element.is_null()) return false;
      ThrowKind("an integer", element);
  }
}

bool ReadUnsigned(const Value& value, std::uint64_t max, std::uint64_t& out) {
  const dom::element element = ElementOf(value);
  std::uint64_t result;
  switch (element.get_uint64().get(result)) {
    case simdjson::SUCCESS:
      if (result > max) ThrowUnsignedRange(max);
      out = result;
      return true;
    case simdjson::NUMBER_OUT_OF_RANGE:
      ThrowUnsignedRange(max);
    default:
      if (element.is_null()) return false;
      ThrowKind("an integer", element);
  }
}

bool ReadDouble(const Value& value, double& out) {
  const dom::element element = ElementOf(value);
  if (element.get_double().get(out) == simdjson::SUCCESS) return true;
  if (element.is_null()) return false;
  ThrowKind("a number", element);
}

bool ReadFloat(const Value& value, float& out) {
  double wide;
  if (!ReadDouble(value, wide)) return false;
  // Narrowing a double beyond float's range is undefined behaviour, and JSON has no infinities.
  if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
    throw JsonException("expected a number within single-precision range");
  out = static_cast<float>(wide);
  return true;
}

bool ReadString(const Value& value, std::string& out) {
  const dom::element element = ElementOf(value);
  std::string_view text;
  if (element.get_string().get(text) == simdjson::SUCCESS) {
    out.assign(text.data(), text.size());
    return true;
  }
  if (element.is_null()) return false;
  ThrowKind("a string", element);
}

bool EnterObject(const Value& value, MemberSpan& members) {
  const dom::element element = ElementOf(value);
  dom::object object;
  if (element.get_object().get(object) == simdjson::SUCCESS) {
    members.first = Keep(object.begin());
    members.last = Keep(object.end());
    return true;
  }
  if (element.is_null()) return false;
  ThrowKind("an object", element);
}

bool EnterArray(const Value& value, Range<ElementIterator>& elements, std::size_t& size) {
  const dom::element element = ElementOf(value);
  dom::array array;
  if (element.get_array().get(array) == simdjson::SUCCESS) {
    elements = Range<ElementIterator>(Access::MakeIterator<ElementIterator>(Keep(array.begin())),
                                      Access::MakeIterator<ElementIterator>(Keep(array.end())));
    size = CountOf(array);
    return true;
  }
  if (element.is_null()) return false;
  ThrowKind("an array", element);
}


bool FindFrom(const MemberSpan& members, Handle& cursor, std::string_view name, Handle& found) {
  const auto first = Restore<dom::object::iterator>(members.first);
  const auto last = Restore<dom::object::iterator>(members.last);
  const auto start = Restore<dom::object::iterator>(cursor);
  for (auto member = start; member != last; ++member) {
    if (KeyIs(member, name)) {
      found = Keep(member.value());
      cursor = Keep(++member);
      return true;
    }
  }
  for (auto member = first; member != start; ++member) {
    if (KeyIs(member, name)) {
      found = Keep(member.value());
      cursor = Keep(++member);
      return true;
    }
  }
  return false;
}

}  // namespace internal

}  // namespace Engine::Json
