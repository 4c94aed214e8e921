#include "engine/json/OrderedJson.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace Engine::Json {

namespace {

using Ordered = nlohmann::ordered_json;
using Members = Ordered::object_t::Container;

// Finds an object's members by name in constant time while the object is built: open addressing
// over member indexes, the names themselves staying in the object. Small objects are searched
// directly; the table is built once an object outgrows that.
class MemberIndex {
 public:
  // The index of the member named `name`, or `members.size()` when there is none.
  std::size_t Find(const Members& members, const std::string& name) const {
    if (slots_.empty()) {
      for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].first == name) return i;
      return members.size();
    }
    for (std::size_t slot = Hash(name) & mask_;; slot = (slot + 1) & mask_) {
      const std::uint32_t entry = slots_[slot];
      if (entry == 0) return members.size();
      if (members[entry - 1].first == name) return entry - 1;
    }
  }

  // Sizes the table for `count` members up front, when they are known.
  void Reserve(std::size_t count) {
    if (count <= kDirectSearch) return;
    std::size_t size = 64;
    while (size < 2 * count) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
  }

  // Records that the member just appended (the last one) is found by its name.
  void Added(const Members& members) {
    if (slots_.empty()) {
      if (members.size() <= kDirectSearch) return;
      Rebuild(members, 64);
      return;
    }
    if (2 * members.size() > slots_.size()) {
      Rebuild(members, 2 * slots_.size());
      return;
    }
    Insert(members, members.size() - 1);
  }

 private:
  static constexpr std::size_t kDirectSearch = 12;

  static std::size_t Hash(const std::string& name) { return std::hash<std::string>{}(name); }

  void Insert(const Members& members, std::size_t index) {
    std::size_t slot = Hash(members[index].first) & mask_;
    while (slots_[slot] != 0) slot = (slot + 1) & mask_;
    slots_[slot] = static_cast<std::uint32_t>(index + 1);
  }

  void Rebuild(const Members& members, std::size_t size) {
    while (size < 2 * members.size()) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    for (std::size_t i = 0; i < members.size(); ++i) Insert(members, i);
  }

  std::vector<std::uint32_t> slots_;
  std::size_t mask_ = 0;
};

Members& MembersOf(Ordered& object) { return object.get_ref<Ordered::object_t&>(); }

// Builds the tree from nlohmann's parse events. Each open container is the last element or member
// of the one below it, and only the innermost grows, so the pointers on the stack stay valid.
class OrderedBuilder {
 public:
  OrderedBuilder(int maxDepth, const std::function<void()>& tooDeep) : maxDepth_(maxDepth), tooDeep_(tooDeep) {}

  Ordered Result() { return std::move(root_); }

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Ordered::number_integer_t value) { return Put(value); }
  bool number_unsigned(Ordered::number_unsigned_t value) { return Put(value); }
  bool number_float(Ordered::number_float_t value, const Ordered::string_t&) { return Put(value); }
  bool string(Ordered::string_t& value) { return Put(std::move(value)); }
  bool binary(Ordered::binary_t& value) { return Put(Ordered::binary(std::move(value))); }

  bool start_object(std::size_t) { return Open(Ordered::object()); }
  bool start_array(std::size_t) { return Open(Ordered::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(Ordered::string_t& name) {
    Level& level = stack_.back();
    Members& members = MembersOf(*level.container);
    level.slot = level.index.Find(members, name);
    if (level.slot == members.size()) {
      members.emplace_back(std::move(name), nullptr);
      level.index.Added(members);
    }
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& failure) {
    throw failure;
  }

 private:
  struct Level {
    Ordered* container;
    MemberIndex index;
    std::size_t slot = 0;  // objects: the member the next value goes to
  };

  Ordered* Place(Ordered&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Level& level = stack_.back();
    if (level.container->is_array()) {
      auto& elements = level.container->get_ref<Ordered::array_t&>();
      elements.push_back(std::move(value));
      return &elements.back();
    }
    Ordered& target = MembersOf(*level.container)[level.slot].second;
    target = std::move(value);
    return &target;
  }

  bool Put(Ordered&& value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Ordered&& container) {
    if (static_cast<int>(stack_.size()) >= maxDepth_) {
      tooDeep_();
      throw JsonException("nested too deeply");
    }
    stack_.push_back(Level{Place(std::move(container)), MemberIndex{}});
    return true;
  }

  bool Close() {
    stack_.pop_back();
    return true;
  }

  int maxDepth_;
  const std::function<void()>& tooDeep_;
  Ordered root_;
  std::vector<Level> stack_;
};

}  // namespace

std::string Write(const nlohmann::ordered_json& json) {
  try {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
  } catch (const nlohmann::ordered_json::type_error&) {
    throw JsonException("could not write JSON: a string is not valid UTF-8");
  }
}

nlohmann::ordered_json ToOrdered(const Value& value) {
  if (value.IsObject()) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    Members& members = MembersOf(object);
    const std::size_t count = value.Size();
    members.reserve(count);
    MemberIndex index;
    index.Reserve(count);
    std::string name;
    for (Member member : value.Members()) {
      name.assign(member.name);
      if (index.Find(members, name) != members.size()) continue;  // a repeated name keeps its first value
      members.emplace_back(std::move(name), ToOrdered(member.value));
      index.Added(members);
    }
    return object;
  }
  if (value.IsArray()) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    array.get_ref<nlohmann::ordered_json::array_t&>().reserve(value.Size());
    for (Value element : value.Elements()) array.push_back(ToOrdered(element));
    return array;
  }
  if (value.IsString()) return std::string(value.GetString());
  if (value.IsInteger()) {
    // Negative integers always fit int64; non-negative ones fit uint64, and int64 up to its maximum.
    if (value.GetDouble() < 0) return value.GetInt64();
    const std::uint64_t unsignedValue = value.GetUInt64();
    if (unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return static_cast<std::int64_t>(unsignedValue);
    return unsignedValue;
  }
  if (value.IsBool()) return value.GetBool();
  if (value.IsNull()) return nullptr;
  return value.GetDouble();
}

nlohmann::ordered_json ParseOrdered(std::string_view text, int maxDepth, const std::function<void()>& tooDeep) {
  OrderedBuilder builder(maxDepth, tooDeep);
  nlohmann::ordered_json::sax_parse(text.data(), text.data() + text.size(), &builder);
  return builder.Result();
}

}  // namespace Engine::Json
