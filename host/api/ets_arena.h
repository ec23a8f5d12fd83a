/* Blocks for large, short-lived tables (an import model, the link inference's groups) carved
 * from chunks mapped from the system and given back to it when the arena goes, lists held in
 * such an arena, and growing arrays mapped from the system. */
#ifndef PELLARIN_HOST_ETS_ARENA_H
#define PELLARIN_HOST_ETS_ARENA_H

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "prg_asan.h"
#ifdef PRG_ASAN
#define ETS_ARENA_BLOCKS_FROM_NEW 1
#endif

namespace ets {

// Blocks carved from chunks that never move, so every pointer handed out stays valid until the
// arena goes; chunks grow from 64 KB to 1 MB. The chunks are mapped from the system and given
// back to it when the arena goes: an import model of a large network holds hundreds of MB
// until the last device is imported, and memory freed into the C library's heap would mostly
// lie in holes between blocks that stay, where the link inference after the import could not
// use all of it.
class Arena {
public:
    Arena() = default;
    Arena(const Arena &) = delete;
    Arena &operator=(const Arena &) = delete;
    ~Arena() {
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
        for (void *b : blocks_) ::operator delete(b);
#endif
        for (const Chunk &c : chunks_) munmap(c.at, c.size);
    }

    void *alloc(size_t size, size_t align) {
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
        // Under AddressSanitizer every block is an allocation of its own, so that a read or
        // write past a block is caught as it is in the model's other blocks.
        (void)align;
        blocks_.push_back(::operator new(size == 0 ? 1 : size));
        return blocks_.back();
#endif
        size_t pad = (align - reinterpret_cast<uintptr_t>(cur_) % align) % align;
        if (size + pad > left_) {
            const size_t page = 4096;
            const size_t chunk = (std::max(next_, size + align) + page - 1) / page * page;
            void *at = mmap(nullptr, chunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (at == MAP_FAILED) throw std::bad_alloc();
            chunks_.push_back(Chunk{static_cast<char *>(at), chunk});
            cur_ = static_cast<char *>(at);
            left_ = chunk;
            next_ = std::min<size_t>(next_ * 2, kLargest);
            pad = 0;
        }
        char *p = cur_ + pad;
        cur_ = p + size;
        left_ -= size + pad;
        return p;
    }
    // Grows or shrinks the last block carved, `p` of `size` bytes, to `want` bytes in place;
    // false (nothing changed) when `p` is not the last block or the chunk has no room.
    bool resize_last(void *p, size_t size, size_t want) {
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
        return false; // blocks of their own never grow in place
#endif
        if (static_cast<char *>(p) + size != cur_ || (want > size && want - size > left_)) return false;
        cur_ = static_cast<char *>(p) + want;
        left_ = left_ + size - want;
        return true;
    }
    const char *text(std::string_view s) {
        char *p = static_cast<char *>(alloc(s.size() + 1, 1));
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = '\0';
        return p;
    }

private:
    static constexpr size_t kLargest = 1024 * 1024;
    struct Chunk {
        char *at;
        size_t size;
    };
    std::vector<Chunk> chunks_;
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
    std::vector<void *> blocks_;
#endif
    char *cur_ = nullptr;
    size_t left_ = 0;
    size_t next_ = 64 * 1024;
};

// A list held in an arena of lists. An object's lists are filled one after the other, so the
// list that grows is mostly the arena's last block and grows in place; else it moves into a new
// array twice the size (the old one stays in the arena until it goes). `shrink` gives the
// unused room of a last block back.
template <typename T>
class ArenaList {
public:
    void push_back(Arena &arena, const T &v, uint32_t first) {
        if (size_ == capacity_) {
            const uint32_t capacity = capacity_ ? 2 * capacity_ : first;
            if (!data_ || !arena.resize_last(data_, size_t{capacity_} * sizeof(T), size_t{capacity} * sizeof(T))) {
                T *grown = static_cast<T *>(arena.alloc(size_t{capacity} * sizeof(T), alignof(T)));
                if (size_) std::memcpy(static_cast<void *>(grown), data_, size_ * sizeof(T));
                data_ = grown;
            }
            capacity_ = capacity;
        }
        data_[size_++] = v;
    }
    void shrink(Arena &arena) {
        if (data_ && arena.resize_last(data_, size_t{capacity_} * sizeof(T), size_t{size_} * sizeof(T))) capacity_ = size_;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T &operator[](size_t i) const { return data_[i]; }
    T &operator[](size_t i) { return data_[i]; }
    const T *begin() const { return data_; }
    const T *end() const { return data_ + size_; }

private:
    T *data_ = nullptr;
    uint32_t size_ = 0, capacity_ = 0;
};

// A growing array of plain values in memory mapped from the system, for large, short-lived
// tables whose size is not known in advance: it grows by remapping its pages (no copy into a
// new block, no old block left behind in the heap), only the pages written take memory, and
// they go back to the system with the array.
template <typename T>
class MappedArray {
    static_assert(std::is_trivially_copyable_v<T>, "a mapped array moves its values as bytes");

public:
    MappedArray() = default;
    MappedArray(const MappedArray &) = delete;
    MappedArray &operator=(const MappedArray &) = delete;
    ~MappedArray() {
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
        ::operator delete(data_);
#else
        if (data_) munmap(data_, capacity_ * sizeof(T));
#endif
    }

    void push_back(const T &v) {
        if (size_ == capacity_) grow();
        data_[size_++] = v;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T &operator[](size_t i) { return data_[i]; }
    const T &operator[](size_t i) const { return data_[i]; }
    T *begin() { return data_; }
    T *end() { return data_ + size_; }
    const T *begin() const { return data_; }
    const T *end() const { return data_ + size_; }

private:
    T *data_ = nullptr;
    size_t size_ = 0, capacity_ = 0;

    void grow() {
        // Pages of 4 KB whole: a capacity that is a multiple of 4096 values always is.
        const size_t capacity = capacity_ ? 2 * capacity_ : 4096;
        const size_t bytes = capacity * sizeof(T);
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
        // Under AddressSanitizer a block of its own, so that a read past the values is caught.
        T *fresh = static_cast<T *>(::operator new(bytes));
        if (size_) std::memcpy(static_cast<void *>(fresh), data_, size_ * sizeof(T));
        ::operator delete(data_);
        data_ = fresh;
#else
        void *at = data_ ? mremap(data_, capacity_ * sizeof(T), bytes, MREMAP_MAYMOVE)
                         : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<T *>(at);
#endif
        capacity_ = capacity;
    }
};

} // namespace ets

#endif
