/* The run's interface addresses by routing instance and address, for the report of an address
 * that two devices configure. A run of 100,000 routers notes about 1.7 million addresses, so an
 * address costs a slot of 20 bytes in an open-addressing table: the names it is reported with
 * (device, file, interface, routing instance) are kept once each and named by number. */
#include "import/rtr_address_registry.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ets_msg.h"
#include "import/rtr_run_messages.h"

namespace {

/* Texts kept once each, numbered from 0 in the order first added. */
class Names {
public:
    uint32_t number(std::string_view name) {
        if (const auto it = numbers_.find(name); it != numbers_.end()) return it->second;
        const std::string &kept = texts_.emplace_back(name);
        const auto n = static_cast<uint32_t>(texts_.size() - 1);
        numbers_.emplace(kept, n);
        return n;
    }
    const std::string &text(uint32_t n) const { return texts_[n]; }

private:
    std::deque<std::string> texts_; /* a deque: the map's keys view into its texts, which never move */
    std::unordered_map<std::string_view, uint32_t> numbers_;
};

/* A device as its addresses name it: its name and the file it was read from. */
struct Owner {
    std::string device, file;
};

/* Who noted an address first. */
struct Holder {
    uint32_t owner = 0; /* index into Registry::owners */
    uint32_t intf = 0;  /* number in Registry::interfaces */
    int32_t line = 0;
};

/* An open-addressing table (linear probing) by a 64-bit key: the routing instance's number in
 * the high half, the address in the low half. A zero address is never noted, so a key whose
 * low half is zero marks an empty slot. Filled at most to three quarters. A slot keeps the key's
 * halves apart, so that it is 20 bytes rather than 24 (a 64-bit member would align it to 8). */
class AddressTable {
public:
    /* The holder of `key`, added empty when `*added`. */
    Holder &find_or_add(uint64_t key, bool *added) {
        if ((size_ + 1) * 4 > slots_.size() * 3) grow();
        Slot &s = slot_of(key);
        *added = s.empty();
        if (*added) {
            s.address = static_cast<uint32_t>(key);
            s.instance = static_cast<uint32_t>(key >> 32);
            ++size_;
        }
        return s.holder;
    }
    std::size_t size() const { return size_; }

private:
    struct Slot {
        uint32_t address = 0; /* the key's low half; 0 in an empty slot */
        uint32_t instance = 0;
        Holder holder;
        uint64_t key() const { return uint64_t{instance} << 32 | address; }
        bool empty() const { return address == 0; }
    };
    static_assert(sizeof(Slot) == 20, "a slot is five 32-bit words");
    static uint64_t mix(uint64_t k) {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        k *= 0xc4ceb9fe1a85ec53ULL;
        return k ^ (k >> 33);
    }
    /* The slot holding `key`, or the empty slot where it goes. */
    Slot &slot_of(uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = mix(key) & mask;; at = (at + 1) & mask)
            if (slots_[at].empty() || slots_[at].key() == key) return slots_[at];
    }
    void grow() {
        std::vector<Slot> old(slots_.empty() ? 1024 : 2 * slots_.size());
        old.swap(slots_);
        for (const Slot &s : old)
            if (!s.empty()) slot_of(s.key()) = s;
    }
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

struct Registry {
    AddressTable by_address;
    std::vector<Owner> owners; /* consecutive addresses of one device share its entry */
    Names interfaces;
    Names instances;
};

/* The run's registry; nullptr between runs, so that nothing of it outlives the run. */
std::unique_ptr<Registry> &registry() {
    static std::unique_ptr<Registry> r;
    return r;
}
std::mutex &registry_lock() {
    static std::mutex m;
    return m;
}

std::string where(const std::string &device, const std::string &intf, const std::string &file, int32_t line) {
    std::string out = device;
    if (!intf.empty()) out += " (" + intf + ")";
    out += ", file " + file;
    if (line > 0) out += " line " + std::to_string(line);
    return out;
}

/* The index of the owner (device, file), a new entry unless the last one noted is it. */
uint32_t owner_of(Registry &r, const char *device, const char *file_name) {
    const char *file = file_name != nullptr ? file_name : "";
    if (r.owners.empty() || r.owners.back().device != device || r.owners.back().file != file)
        r.owners.push_back(Owner{device, file});
    return static_cast<uint32_t>(r.owners.size() - 1);
}

} // namespace

void Rtr_Address_Registry_Reset(void) noexcept {
    std::unique_ptr<Registry> gone;
    const std::lock_guard<std::mutex> hold(registry_lock());
    gone.swap(registry());
}

int32_t Rtr_Address_Registry_Note(const char *vrf, uint32_t address, int32_t prefix_len, const char *device, const char *intf,
                                  const char *file_name, int32_t line) noexcept {
    if (device == nullptr || address == 0) return 0;
    try {
        const std::lock_guard<std::mutex> hold(registry_lock());
        std::unique_ptr<Registry> &kept = registry();
        if (kept == nullptr) kept = std::make_unique<Registry>();
        Registry &r = *kept;
        const uint64_t key = uint64_t{r.instances.number(vrf != nullptr ? vrf : "")} << 32 | address;
        const Holder noted{owner_of(r, device, file_name), r.interfaces.number(intf != nullptr ? intf : ""), line};
        bool added = false;
        Holder &first = r.by_address.find_or_add(key, &added);
        if (added) {
            first = noted;
            return 0;
        }
        const Owner &owner = r.owners[first.owner];
        if (owner.device == device) return 0;
        char text[64];
        std::snprintf(text, sizeof text, "%u.%u.%u.%u/%d", (address >> 24) & 0xffu, (address >> 16) & 0xffu,
                      (address >> 8) & 0xffu, address & 0xffu, prefix_len);
        std::string head = std::string(rtr_msg_duplicate_address) + text;
        if (vrf != nullptr && *vrf != '\0') head += std::string(" (routing instance ") + vrf + ")";
        const std::string second =
            "on " + where(device, intf != nullptr ? intf : "", file_name != nullptr ? file_name : "", line);
        const std::string other = "and on " + where(owner.device, r.interfaces.text(first.intf), owner.file, first.line);
        Ets_Msg_Info_Logged(0, head.c_str(), second.c_str(), other.c_str());
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Rtr_Address_Registry_Count(void) noexcept {
    const std::lock_guard<std::mutex> hold(registry_lock());
    const std::unique_ptr<Registry> &r = registry();
    return r == nullptr ? 0 : static_cast<int32_t>(r->by_address.size());
}
