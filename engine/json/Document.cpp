// Parsing with simdjson's DOM parser, and the out-of-line parts of reading: failures, counting
// saturated containers, writing a value's text. The inline readers in Document.h walk the tape that
// simdjson builds; the checks below tie their copy of its format to the simdjson being compiled.
#include "engine/json/Document.h"

#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <string>

namespace Engine::Json {

namespace dom = simdjson::dom;

namespace {

using TapeType = simdjson::internal::tape_type;
// The readers compare tape bytes with their own constants, so a simdjson that numbered its types
// differently would make them misread values at run time. Here it stops the build instead.
static_assert(internal::tape::kStartArray == static_cast<std::uint8_t>(TapeType::START_ARRAY));
static_assert(internal::tape::kStartObject == static_cast<std::uint8_t>(TapeType::START_OBJECT));
static_assert(internal::tape::kString == static_cast<std::uint8_t>(TapeType::STRING));
static_assert(internal::tape::kInt64 == static_cast<std::uint8_t>(TapeType::INT64));
static_assert(internal::tape::kUInt64 == static_cast<std::uint8_t>(TapeType::UINT64));
static_assert(internal::tape::kDouble == static_cast<std::uint8_t>(TapeType::DOUBLE));
static_assert(internal::tape::kTrue == static_cast<std::uint8_t>(TapeType::TRUE_VALUE));
static_assert(internal::tape::kFalse == static_cast<std::uint8_t>(TapeType::FALSE_VALUE));
static_assert(internal::tape::kNull == static_cast<std::uint8_t>(TapeType::NULL_VALUE));
static_assert(internal::tape::kPayloadMask == simdjson::internal::JSON_VALUE_MASK);
static_assert(internal::tape::kCountMask == simdjson::internal::JSON_COUNT_MASK);
// Parse stores raw pointers taken from both buffers in a Tape, which relies on these exact element
// types.
static_assert(std::is_same_v<decltype(dom::document::tape), std::unique_ptr<std::uint64_t[]>>);
static_assert(std::is_same_v<decltype(dom::document::string_buf), std::unique_ptr<std::uint8_t[]>>);

// The top-level value's place on the tape, after the root word (as dom::document::root() has it).
constexpr std::size_t kRootIndex = 1;

}  // namespace

// Values refer to the tape member by address, and the tape refers to the document's buffers. The
// storage therefore lives on the heap and changes hands only by unique_ptr: moving a Document
// leaves those addresses valid.
struct internal::DocumentStorage {
  dom::document document;
  Tape tape{};
};

// ---- Failures --------------------------------------------------------------------------------------

namespace internal {

namespace {

const char* KindName(const Value& value) noexcept {
  switch (Access::Kind(value)) {
    case tape::kNull:
      return "null";
    case tape::kTrue:
    case tape::kFalse:
      return "a boolean";
    case tape::kInt64:
    case tape::kUInt64:
      return "an integer";
    case tape::kDouble:
      return "a floating-point number";
    case tape::kString:
      return "a string";
    case tape::kStartArray:
      return "an array";
    case tape::kStartObject:
      return "an object";
    default:
      return "an unknown value";
  }
}

}  // namespace

// Only kinds are named, never the value itself: a string where an integer was wanted gives
// "expected an integer, found a string".
void ThrowKind(const char* expected, const Value& found) {
  throw JsonException(std::string("expected ") + expected + ", found " + KindName(found));
}

void ThrowSignedRange(std::int64_t min, std::int64_t max) {
  throw JsonException("expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
}

void ThrowUnsignedRange(std::uint64_t max) {
  throw JsonException("expected an integer from 0 to " + std::to_string(max));
}

void ThrowFloatRange() { throw JsonException("expected a number within single-precision range"); }

// Walks the container one element at a time. The low 32 bits of its start word give the index just
// past its end word, so last is the end word. For the text [1,2] the start word is at index 1 and
// points to 7, last is 6, and as each integer takes two words the index goes 2, 4, 6 for a count
// of 2. An empty container starts at last and gives 0.
std::size_t CountSlowly(const Value& container) noexcept {
  const Tape& tape = *Access::TapeOf(container);
  const std::size_t last = static_cast<std::uint32_t>(Access::Word(container)) - std::size_t{1};
  const bool object = Access::Kind(container) == tape::kStartObject;
  std::size_t count = 0;
  // In an object each value is preceded by its name, a single string word, so one more word is
  // skipped before stepping over the value.
  for (std::size_t index = Access::IndexOf(container) + 1; index != last; ++count)
    index = AfterElement(tape, object ? index + 1 : index);
  return count;
}

}  // namespace internal

// ---- Text ------------------------------------------------------------------------------------------

namespace {

void AppendEscaped(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

template <class Number>
void AppendNumber(Number number, std::string& out) {
  // Large enough for every number passed here: the longest 64-bit integer takes 20 characters and
  // the longest shortest-form double 24, so to_chars does not run out of room.
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
  out.append(digits, end);
  // A floating-point number stays one when read back: 1.0 is written "1.0", not "1".
  if constexpr (std::is_floating_point_v<Number>) {
    // An exponent also marks a floating-point number, so 1e+30 is left as it is.
    if (std::string_view(digits, static_cast<std::size_t>(end - digits)).find_first_of(".e") == std::string_view::npos)
      out += ".0";
  }
}

// Appends compact JSON, recursing once per level of nesting. The depth is bounded by the parser's
// own depth limit, since deeper texts fail to parse.
void AppendText(const Value& value, std::string& out) {
  if (value.IsObject()) {
    out += '{';
    bool first = true;
    for (const Member member : value.Members()) {
      if (!first) out += ',';
      first = false;
      AppendEscaped(member.name, out);
      out += ':';
      AppendText(member.value, out);
    }
    out += '}';
  } else if (value.IsArray()) {
    out += '[';
    bool first = true;
    for (const Value element : value.Elements()) {
      if (!first) out += ',';
      first = false;
      AppendText(element, out);
    }
    out += ']';
  } else if (value.IsString()) {
    AppendEscaped(value.GetString(), out);
  } else if (value.IsBool()) {
    out += value.GetBool() ? "true" : "false";
  } else if (value.IsInteger()) {
    // The sign picks the getter, because neither 64-bit type holds every integer: -1 needs the
    // signed one, 18446744073709551615 the unsigned one. Rounding to double can't turn a negative
    // integer into zero or a positive one, so the test is exact.
    if (value.GetDouble() < 0)
      AppendNumber(value.GetInt64(), out);
    else
      AppendNumber(value.GetUInt64(), out);
  } else if (value.IsNumber()) {
    AppendNumber(value.GetDouble(), out);
  } else {
    out += "null";
  }
}

}  // namespace

std::string Value::ToText() const {
  std::string text;
  AppendText(*this, text);
  return text;
}

// ---- Parsing ---------------------------------------------------------------------------------------

namespace {

// One parser per thread, reused for every parse on it, and one spare document whose buffers the
// next parse reuses: most answers then parse without a single allocation. Both take about ten bytes
// per byte of text, so after a text above this size neither is kept and one giant answer does not
// pin its memory for the life of the thread.
constexpr std::size_t kLargestKeptCapacity = std::size_t{4} << 20;

// Kept outside ThreadParsing so that it can still be read after that object's destructor has run.
// A Document destroyed later in the thread's exit then frees its storage instead of reaching for a
// spare slot that no longer exists.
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

// Offers storage to the thread on which the Document dies, which need not be the one that parsed
// it. When the slot is taken or the buffers are too large, storage stays with the caller, whose
// pointer then frees it as usual.
void Recycle(std::unique_ptr<internal::DocumentStorage>& storage) noexcept {
  if (!storage || t_threadParsingGone) return;
  ThreadParsing& local = LocalParsing();
  if (!local.spare && storage->document.capacity() <= kLargestKeptCapacity) local.spare = std::move(storage);
}

[[noreturn]] void ThrowParseError(simdjson::error_code error, std::size_t length) {
  throw JsonException("Invalid JSON (" + std::to_string(length) + " bytes): " + simdjson::error_message(error));
}

}  // namespace

Document::Document(std::unique_ptr<internal::DocumentStorage> storage, Value root) noexcept
    : storage_(std::move(storage)), root_(root) {}

// The root can be copied as it stands because the storage does not move. The source's root is
// reset, or it would still point into storage it no longer owns.
Document::Document(Document&& other) noexcept : storage_(std::move(other.storage_)), root_(other.root_) {
  other.root_ = Value();
}

Document& Document::operator=(Document&& other) noexcept {
  // Without this check, self-assignment would hand the document's own storage to the spare slot
  // and leave its root pointing at buffers the next parse overwrites.
  if (this != &other) {
    Recycle(storage_);
    storage_ = std::move(other.storage_);
    root_ = other.root_;
    other.root_ = Value();
  }
  return *this;
}

Document::~Document() { Recycle(storage_); }

Document internal::Access::MakeDocument(std::unique_ptr<DocumentStorage> storage, const Value& root) noexcept {
  return Document(std::move(storage), root);
}

Document Parse(std::string_view text) {
  // simdjson would copy from a null pointer for an empty view; it is the empty-document error anyway.
  if (text.empty()) ThrowParseError(simdjson::EMPTY, 0);
  ThreadParsing& local = LocalParsing();
  // Taking the spare empties the slot, so two living Documents never share buffers: a second parse
  // while the first result is alive allocates its own.
  std::unique_ptr<internal::DocumentStorage> storage =
      local.spare ? std::move(local.spare) : std::make_unique<internal::DocumentStorage>();
  dom::element root;
  // simdjson copies the input into a padded buffer of its own when needed and puts strings in the
  // document's buffer, so text needs no padding or terminator and may go away after the return.
  const simdjson::error_code error =
      local.parser.parse_into_document(storage->document, text.data(), text.size()).get(root);
  // Comes before the error check so that a huge malformed text releases the parser's memory too.
  // The parsed document has its own buffers and is unaffected.
  if (text.size() > kLargestKeptCapacity) local.parser = dom::parser();
  if (error != simdjson::SUCCESS) {
    Recycle(storage);
    ThrowParseError(error, text.size());
  }
  // Set again after each parse, since a reused document may have been given new buffers to fit a
  // longer text and the old pointers would dangle.
  storage->tape = {storage->document.tape.get(), storage->document.string_buf.get()};
  const Value rootValue = internal::Access::MakeValue(&storage->tape, kRootIndex);
  return internal::Access::MakeDocument(std::move(storage), rootValue);
}

}  // namespace Engine::Json
