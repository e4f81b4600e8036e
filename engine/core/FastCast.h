#pragma once
// dynamic_cast with its answer remembered per dynamic type. Component searches (GetComponent,
// FindObjectOfType, the layout and raycast passes) test hundreds of components a frame against
// one type; the runtime's cast walks the class tree comparing type names every time, while the
// answer for one concrete type never changes: null, or the same pointer adjustment.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

namespace fastcast_detail {

// Open addressing over the dynamic types seen so far; one table per target type and thread.
class CastTable {
 public:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

  // The adjustment for `type`, or false when it has not been seen yet.
  bool Lookup(const std::type_info* type, std::ptrdiff_t& offset) const {
    if (slots_.empty()) return false;
    for (size_t i = Hash(type);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.type == type) {
        offset = s.offset;
        return true;
      }
      if (!s.type) return false;
    }
  }

  void Insert(const std::type_info* type, std::ptrdiff_t offset) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    for (size_t i = Hash(type);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.type == type) return;
      if (!s.type) {
        s = {type, offset};
        ++used_;
        return;
      }
    }
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };

  size_t Hash(const std::type_info* type) const {
    auto v = reinterpret_cast<uintptr_t>(type);
    return static_cast<size_t>((v >> 4) ^ (v >> 12)) & mask_;
  }

  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    used_ = 0;
    for (const Slot& s : old)
      if (s.type) Insert(s.type, s.offset);
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t used_ = 0;
};

}  // namespace fastcast_detail

// Same answer as dynamic_cast<T*>(p) for a polymorphic `From` with non-virtual inheritance
// below it (every component type).
template <class T, class From>
T* FastCast(From* p) {
  if (!p) return nullptr;
  thread_local fastcast_detail::CastTable table;
  const std::type_info* type = &typeid(*p);
  std::ptrdiff_t offset = 0;
  if (!table.Lookup(type, offset)) {
    T* t = dynamic_cast<T*>(p);
    offset =
        t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(p) : fastcast_detail::CastTable::kNotA;
    table.Insert(type, offset);
  }
  if (offset == fastcast_detail::CastTable::kNotA) return nullptr;
  // The cast's own adjustment, applied without the runtime walk.
  return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(p)) + offset);
}

}  // namespace engine
