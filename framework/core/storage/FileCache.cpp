/*
 * Stores each cache entry as one binary file and reads it back, turning a key into a path and a
 * value into tagged bytes. A write encodes the whole entry in memory through EncodeEntry and
 * WriteValue, then hands the bytes to WriteEntryFile; a read loads the whole file and takes it
 * apart in the same order through DecodeEntry and ReadValue. Enumerations and records go through a
 * process-wide registry of codecs, which Register must have filled before such a value is written
 * or read. The writing and reading halves mirror each other, so a change to one needs the same
 * change in the other.
 */
#include "framework/core/storage/FileCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/base/AtomicFile.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"

namespace Orvex::Core {

// ---------------------------------------------------------------------------------------------------
// FileCache: registered types

namespace {

namespace fs = std::filesystem;

// Two maps that Register keeps in step: a name found in nameByType also has a codec in byName,
// which is why CodecFor may use at() without a check of its own. Writing looks a codec up by type,
// reading by name.
struct TypeRegistry {
  std::unordered_map<std::string, internal::FileCacheTypeCodec> byName;
  std::unordered_map<Engine::TypeId, std::string> nameByType;
};

// A function-local static is built on first use, so a registration made during static
// initialisation finds it ready whichever source file runs first.
TypeRegistry& Types() {
  static TypeRegistry registry;
  return registry;
}

// The reference points into the registry. Map growth does not move it, but registering the same
// name again overwrites the codec behind it.
const internal::FileCacheTypeCodec& CodecFor(const Value& value) {
  const TypeRegistry& types = Types();
  if (const auto name = types.nameByType.find(value.Type()); name != types.nameByType.end()) {
    return types.byName.at(name->second);
  }
  throw Engine::ArgumentException("FileCache cannot store a value of type '" + value.Type()->FullName() +
                                      "': register the type with FileCache first.",
                                  "value");
}

// ---------------------------------------------------------------------------------------------------
// FileCache: keys to files

constexpr std::size_t kMaxPlainKeyBytes = 512;
// Applies to the segment before ".bytes" is added, so the longest plain file name is 128 + 6 = 134
// bytes.
constexpr std::size_t kMaxSegmentBytes = 128;

// Refusing a leading '.' rules out "." and "..", so a plain key cannot climb out of its folder.
// "v1.2" passes; "" and ".hidden" do not. Bytes above 127 fall outside the ranges whether char is
// signed or not.
bool IsPlainSegment(std::string_view segment) {
  if (segment.empty() || segment.size() > kMaxSegmentBytes || segment.front() == '.') return false;
  for (const char c : segment) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// Tests each piece between slashes, including empty ones: "/a", "a/" and "a//b" all produce an
// empty segment and are refused. After a trailing slash, start equals the key's size, which substr
// still accepts.
bool IsPlainKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxPlainKeyBytes) return false;
  for (std::size_t start = 0;;) {
    const std::size_t slash = key.find('/', start);
    if (!IsPlainSegment(key.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start))) {
      return false;
    }
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// The result becomes part of a file name, so any change here makes existing files of hashed keys
// unreachable. The cast to unsigned char stops a byte such as 0xC3 from being sign-extended and
// altering the upper bits, which would make names depend on the platform's char.
std::uint64_t Fnv1a64(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Fills from the right, lowest four bits first, and keeps leading zeros so the length is fixed:
// 0x1F gives "000000000000001f".
std::string Hex16(std::uint64_t number) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, number >>= 4) text[static_cast<std::size_t>(i)] = kDigits[number & 0xF];
  return text;
}

// ---------------------------------------------------------------------------------------------------
// FileCache: the entry format

constexpr char kMagic[4] = {'V', 'N', 'T', 'C'};
// DecodeEntry accepts this number alone. Raising it makes GetValue log and delete each older file
// when it is next read, while UpdateValue throws on one.
constexpr std::uint8_t kVersion = 1;
// Shared by WriteValue and ReadValue, which both start at depth 0, so whatever nesting is written
// can be read back. Depth 64 is still accepted, 65 is refused.
constexpr int kMaxDepth = 64;

// These numbers are stored in the files: an existing one must keep its meaning, and a new kind
// needs an unused number plus a case in both WriteValue and ReadValue.
enum class Tag : std::uint8_t {
  Null = 0,
  Bool = 1,
  Int32 = 2,
  Int64 = 3,
  Double = 4,
  Float = 5,
  String = 6,
  Enum = 7,
  Dictionary = 8,
  List = 9,
  Record = 10,
};

// Builds the entry in memory. Numbers are split by shifting, lowest byte first, so the bytes do
// not depend on the machine's byte order: U32(258) appends 02 01 00 00.
class Writer {
 public:
  void U8(std::uint8_t byte) { out_.push_back(static_cast<char>(byte)); }
  void U32(std::uint32_t number) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(number >> (8 * i)));
  }
  void U64(std::uint64_t number) {
    for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(number >> (8 * i)));
  }
  void I64(std::int64_t number) { U64(static_cast<std::uint64_t>(number)); }
  void Count(std::size_t count) {
    // Without this check the narrowing below would wrap, and 4294967296 would be recorded as 0.
    if (count > UINT32_MAX) throw Engine::ArgumentException("FileCache cannot store more than 4294967295 items or bytes.", "value");
    U32(static_cast<std::uint32_t>(count));
  }
  void Text(std::string_view text) {
    Count(text.size());
    out_.append(text);
  }
  void Raw(std::string_view bytes) { out_.append(bytes); }

  std::string& Bytes() { return out_; }

 private:
  std::string out_;
};

// Appends one tag byte and its payload, calling itself for the items of dictionaries and lists.
// The depth limit also ends the recursion for a list that contains itself, which would otherwise
// exhaust the stack.
void WriteValue(Writer& out, const Value& value, int depth) {
  if (depth > kMaxDepth) {
    throw Engine::ArgumentException("FileCache cannot store values nested deeper than 64 levels.", "value");
  }
  switch (value.Kind()) {
    case ValueKind::Null:
      out.U8(static_cast<std::uint8_t>(Tag::Null));
      return;
    case ValueKind::Bool:
      out.U8(static_cast<std::uint8_t>(Tag::Bool));
      out.U8(value.As<bool>() ? 1 : 0);
      return;
    case ValueKind::Int32:
      out.U8(static_cast<std::uint8_t>(Tag::Int32));
      // Negative numbers keep their two's complement bits: -1 is written as FF FF FF FF and the
      // reader's cast restores it.
      out.U32(static_cast<std::uint32_t>(value.As<std::int32_t>()));
      return;
    case ValueKind::Int64:
      out.U8(static_cast<std::uint8_t>(Tag::Int64));
      out.I64(value.As<std::int64_t>());
      return;
    case ValueKind::Double:
      out.U8(static_cast<std::uint8_t>(Tag::Double));
      // Stores the bit pattern rather than text, so no rounding occurs and -0.0 keeps its sign.
      out.U64(std::bit_cast<std::uint64_t>(value.As<double>()));
      return;
    case ValueKind::Float:
      out.U8(static_cast<std::uint8_t>(Tag::Float));
      out.U32(std::bit_cast<std::uint32_t>(value.As<float>()));
      return;
    case ValueKind::String:
      out.U8(static_cast<std::uint8_t>(Tag::String));
      out.Text(value.StringView());
      return;
    case ValueKind::Enum: {
      const internal::FileCacheTypeCodec& codec = CodecFor(value);
      // The registered name is stored, not the C++ type, so renaming the name at registration
      // makes earlier files unreadable.
      out.U8(static_cast<std::uint8_t>(Tag::Enum));
      out.Text(codec.name);
      out.I64(value.EnumNumber());
      return;
    }
    case ValueKind::Dictionary: {
      const auto dictionary = value.As<std::shared_ptr<Dictionary>>();
      out.U8(static_cast<std::uint8_t>(Tag::Dictionary));
      // ReadValue needs this flag before the first key, because the comparer is chosen when the
      // dictionary is built.
      out.U8(dictionary->KeyComparer().IsCaseSensitive() ? 1 : 0);
      out.Count(dictionary->Count());
      for (const auto& [key, item] : *dictionary) {
        out.Text(key);
        WriteValue(out, item, depth + 1);
      }
      return;
    }
    case ValueKind::List: {
      const auto list = value.As<std::shared_ptr<List>>();
      out.U8(static_cast<std::uint8_t>(Tag::List));
      out.Count(list->size());
      for (const Value& item : *list) WriteValue(out, item, depth + 1);
      return;
    }
    case ValueKind::Object: {
      const internal::FileCacheTypeCodec& codec = CodecFor(value);
      out.U8(static_cast<std::uint8_t>(Tag::Record));
      out.Text(codec.name);
      out.Text(codec.toText(value));
      return;
    }
  }
}

// The field order here is the one DecodeEntry expects. Nothing touches the disk yet, so a value
// that cannot be encoded throws while the key's old file is still whole.
std::string EncodeEntry(std::string_view key, const CacheEntry& entry) {
  Writer out;
  out.Raw(std::string_view(kMagic, sizeof kMagic));
  out.U8(kVersion);
  out.Text(key);
  out.I64(entry.expiryDate.UnixMicroseconds());
  WriteValue(out, entry.value, 0);
  // Bytes() returns a reference, so without the move the whole buffer would be copied.
  return std::move(out.Bytes());
}

// `what` completes a sentence: "ends early" becomes "The cache file ends early."
[[noreturn]] void Malformed(const std::string& what) { throw Engine::FormatException("The cache file " + what + "."); }

// Walks over bytes it does not own: the data must outlive the reader and every view that Raw or
// Text returns. at_ does not pass the end, so Remaining() cannot wrap.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  std::size_t Remaining() const { return data_.size() - at_; }

  std::string_view Raw(std::size_t count) {
    // Compares with what is left instead of adding to at_, so a huge length read from the file
    // cannot overflow the sum.
    if (count > Remaining()) Malformed("ends early");
    const std::string_view bytes = data_.substr(at_, count);
    at_ += count;
    return bytes;
  }
  std::uint8_t U8() { return static_cast<std::uint8_t>(Raw(1)[0]); }
  std::uint32_t U32() {
    const std::string_view bytes = Raw(4);
    std::uint32_t number = 0;
    // Starts at the last byte, the most significant: 02 01 00 00 gives 0, 0, 1, then 1 * 256 + 2 =
    // 258.
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return number;
  }
  std::uint64_t U64() {
    const std::string_view bytes = Raw(8);
    std::uint64_t number = 0;
    for (int i = 7; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return number;
  }
  std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
  // A count of items, each of which takes at least `minItemBytes`: bounded by what is left, so a
  // forged count cannot make the reader reserve more than the file holds.
  std::size_t Count(std::size_t minItemBytes) {
    const std::size_t count = U32();
    // Division avoids overflowing a product. With 12 bytes left and 5 per item, 12 / 5 = 2, so a
    // count of 3 is refused.
    if (count > Remaining() / minItemBytes) Malformed("holds a count larger than its contents");
    return count;
  }
  std::string_view Text() { return Raw(U32()); }

 private:
  std::string_view data_;
  std::size_t at_ = 0;
};

// The kind has to match as well as the name: an enumeration's codec reads the number and a
// record's reads the text, so a mismatch would hand make an input it ignores.
const internal::FileCacheTypeCodec& CodecNamed(std::string_view name, bool isEnum) {
  const TypeRegistry& types = Types();
  const auto found = types.byName.find(std::string(name));
  if (found == types.byName.end() || found->second.isEnum != isEnum) {
    Malformed("names the unregistered " + std::string(isEnum ? "enumeration" : "record") + " type '" + std::string(name) + "'");
  }
  return found->second;
}

// Turns whatever the codec throws into a FormatException that names the type and carries the
// original exception.
Value MakeRegistered(const internal::FileCacheTypeCodec& codec, std::string_view text, std::int64_t number) {
  try {
    return codec.make(text, number);
  } catch (...) {
    throw Engine::FormatException("The cache file holds a value of type '" + codec.name + "' that could not be read.",
                                  std::current_exception());
  }
}

// Reads one tagged value and leaves the reader just behind it, which is what lets containers read
// their items one after another. Strings are copied out, since the views end with the file's
// buffer.
Value ReadValue(Reader& in, int depth) {
  if (depth > kMaxDepth) Malformed("nests values deeper than 64 levels");
  switch (static_cast<Tag>(in.U8())) {
    case Tag::Null: return Value();
    case Tag::Bool: {
      const std::uint8_t flag = in.U8();
      if (flag > 1) Malformed("holds a malformed boolean");
      return Value(flag == 1);
    }
    case Tag::Int32: return Value(static_cast<std::int32_t>(in.U32()));
    case Tag::Int64: return Value(in.I64());
    case Tag::Double: return Value(std::bit_cast<double>(in.U64()));
    case Tag::Float: return Value(std::bit_cast<float>(in.U32()));
    case Tag::String: return Value(std::string(in.Text()));
    case Tag::Enum: {
      const internal::FileCacheTypeCodec& codec = CodecNamed(in.Text(), true);
      return MakeRegistered(codec, {}, in.I64());
    }
    case Tag::Dictionary: {
      const std::uint8_t caseSensitive = in.U8();
      if (caseSensitive > 1) Malformed("holds a malformed dictionary");
      auto dictionary = std::make_shared<Dictionary>(
          Collections::EqualityComparers::StringEqualityComparer(caseSensitive == 1));
      // The smallest item takes 5 bytes: 4 for the length of an empty key and 1 for a Null tag.
      const std::size_t count = in.Count(5);
      for (std::size_t i = 0; i < count; ++i) {
        std::string key(in.Text());
        // Uses the dictionary's own comparer, so "A" and "a" count as repeated when it ignores
        // case.
        if (dictionary->ContainsKey(key)) Malformed("holds a dictionary with a repeated key");
        Value item = ReadValue(in, depth + 1);
        dictionary->Add(std::move(key), std::move(item));
      }
      return Value(std::move(dictionary));
    }
    case Tag::List: {
      auto list = std::make_shared<List>();
      const std::size_t count = in.Count(1);
      list->reserve(count);
      for (std::size_t i = 0; i < count; ++i) list->push_back(ReadValue(in, depth + 1));
      return Value(std::move(list));
    }
    case Tag::Record: {
      // The name is read in its own statement because the order in which function arguments are
      // evaluated is unspecified, and the record's text must be read second.
      const internal::FileCacheTypeCodec& codec = CodecNamed(in.Text(), false);
      return MakeRegistered(codec, in.Text(), 0);
    }
  }
  // Reached for tag bytes without a case, such as 11.
  Malformed("holds an unknown kind of value");
}

CacheEntry DecodeEntry(std::string_view data, std::string_view key) {
  Reader in(data);
  // The length test comes first so that an empty or tiny file is reported as no entry rather than
  // as one that ends early.
  if (in.Remaining() < sizeof kMagic || in.Raw(sizeof kMagic) != std::string_view(kMagic, sizeof kMagic)) {
    Malformed("holds no cache entry");
  }
  if (in.U8() != kVersion) Malformed("has an unknown format version");
  if (in.Text() != key) Malformed("holds the entry of another key");
  const std::int64_t expiry = in.I64();
  // Checked before the conversion, since these eight bytes can hold any number.
  if (expiry < Engine::DateTime::kMinMicroseconds || expiry > Engine::DateTime::kMaxMicroseconds) {
    Malformed("holds an expiry out of range");
  }
  CacheEntry entry{Engine::DateTime::FromUnixMicroseconds(expiry, Engine::DateTimeKind::Local), ReadValue(in, 0)};
  // Leftover bytes mean the content is not what EncodeEntry writes, even if the value itself was
  // readable.
  if (in.Remaining() != 0) Malformed("holds bytes after its entry");
  return entry;
}

// ---------------------------------------------------------------------------------------------------
// FileCache: files

[[noreturn]] void FailFile(const std::string& what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

// Reads until read() returns 0, as a single call may deliver less than asked. A call interrupted
// by a signal is repeated.
std::string ReadFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FailFile("cannot open the cache file", file, errno);
  std::string data;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      // Saved first because close() may overwrite errno.
      const int error = errno;
      ::close(fd);
      FailFile("cannot read the cache file", file, error);
    }
    if (got == 0) break;
    data.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return data;
}

// The new content replaces the target whole (Engine::WriteFileAtomically: a temporary file of the
// write's own, synced, renamed over the target, the folder synced): a reader sees the old entry or
// the new one, never a mix, and a longer old file leaves no tail behind. The temporary name starts
// with "." and does not end in ".bytes", so it is nobody's entry.
void WriteEntryFile(const fs::path& file, std::string_view bytes) {
  // A key with slashes needs its folders before the temporary file can be created next to the
  // target.
  fs::create_directories(file.parent_path());
  Engine::WriteFileAtomically(file, bytes);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// FileCache

FileCache::FileCache() : _basePath(Engine::Application::persistentDataPath()) {}

// Both conflict checks run before either map changes, so a refused registration leaves the
// registry as it was. Repeating the same name and type is allowed and replaces the codec.
void FileCache::Register(internal::FileCacheTypeCodec codec) {
  TypeRegistry& types = Types();
  const auto byName = types.byName.find(codec.name);
  if (byName != types.byName.end() && byName->second.type != codec.type) {
    throw Engine::ArgumentException("FileCache type name '" + codec.name + "' is already registered for " +
                                        byName->second.type->FullName() + ".",
                                    "name");
  }
  const auto byType = types.nameByType.find(codec.type);
  if (byType != types.nameByType.end() && byType->second != codec.name) {
    throw Engine::ArgumentException("FileCache type " + codec.type->FullName() + " is already registered as '" +
                                        byType->second + "'.",
                                    "name");
  }
  types.nameByType[codec.type] = codec.name;
  // A separate copy, because codec is moved from in the next call and its own name must stay
  // filled: WriteValue stores codec.name in the file.
  std::string name = codec.name;
  types.byName.insert_or_assign(std::move(name), std::move(codec));
}

fs::path FileCache::FilePath(std::string_view key) const {
  // '~' is not a plain character, which keeps hashed names apart from plain ones.
  if (!IsPlainKey(key)) return _basePath / ("~" + Hex16(Fnv1a64(key)) + ".bytes");
  fs::path file = _basePath;
  for (std::size_t start = 0;;) {
    const std::size_t slash = key.find('/', start);
    if (slash == std::string_view::npos) {
      // Only the last segment gets the extension, so key "a" is the file a.bytes while key "a/b"
      // uses the folder a.
      file /= std::string(key.substr(start)) + ".bytes";
      return file;
    }
    file /= key.substr(start, slash - start);
    start = slash + 1;
  }
}

// `read` runs inside the try block, so a failed cast to the requested type ends in the same
// log-and-delete path as a damaged file. The error_code overloads keep file system errors from
// being thrown.
void FileCache::GetValue(std::string_view key, internal::ValueReader read) {
  const fs::path file = FilePath(key);
  std::error_code ignored;
  // A folder at the file's place holds other keys' entries; it is no entry of this key.
  if (!fs::is_regular_file(file, ignored)) return;
  try {
    // The value is decoded in full before the expiry is compared, so an unreadable file is logged
    // even if its time has passed.
    CacheEntry entry = DecodeEntry(ReadFile(file), key);
    if (entry.expiryDate > Engine::DeviceClock::Now()) {
      read(entry.value);
    } else {
      fs::remove(file, ignored);
    }
  } catch (...) {
    Engine::Console::LogError("FileCache could not read the entry of key '" + std::string(key) + "' from " +
                              file.string() + ": " + Engine::DescribeException(std::current_exception()));
    fs::remove(file, ignored);
  }
}

// The path and the bytes are both computed before WriteEntryFile starts, so a refused value or an
// expiry out of range leaves the existing file alone.
void FileCache::AddOrUpdateValue(std::string_view key, Value value, std::chrono::microseconds expiresIn) {
  const CacheEntry entry{Engine::DeviceClock::Now().AddMicroseconds(expiresIn.count()), std::move(value)};
  WriteEntryFile(FilePath(key), EncodeEntry(key, entry));
}

// Rewrites the whole entry with the expiry it was read with, so an entry already past its time is
// still deleted by the next GetValue. Unlike there, failures are thrown and an unreadable file
// stays in place.
void FileCache::UpdateValue(std::string_view key, Value value) {
  const fs::path file = FilePath(key);
  if (!fs::is_regular_file(file)) return;
  CacheEntry entry = DecodeEntry(ReadFile(file), key);
  entry.value = std::move(value);
  WriteEntryFile(file, EncodeEntry(key, entry));
}

// Folders created for the key remain, even when empty.
void FileCache::Delete(std::string_view key) {
  const fs::path file = FilePath(key);
  if (fs::is_regular_file(file)) fs::remove(file);
}

void FileCache::DeleteAll() { throw Engine::NotImplementedException(); }

}  // namespace Orvex::Core
