/* The host's device model for switch data: pooled objects, ports and VLANs of a layer-2
 * configuration, and the export of a device's layer-2 data onto its model node. */
#include "edm_device.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <libxml/tree.h>

#include "prg.h"

namespace {

/* The pool of one class, defined on first use under the class's name, two objects per block. */
PrgT_Mem_Pool *edm_pool(const char *class_name, size_t size) noexcept { return prg_pmo_define(class_name, size, 2); }

// Bounds for VLAN numbers read from text. define_range also uses them as the single span that
// stands for every VLAN.
constexpr int32_t kVlanFirst = 1;
constexpr int32_t kVlanLast = 4094;

/* Reads a VLAN number at *p (1..4094), advancing *p; false when there is none. */
bool edm_vlan_number_parse(const char **p, int32_t *out) noexcept {
    while (**p == ' ' || **p == '\t') ++*p;
    // The digit check comes before strtol because strtol would itself accept a sign, so "-5" or
    // "+5" is refused here.
    if (**p < '0' || **p > '9') return false;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char *end = nullptr;
    long v = std::strtol(*p, &end, 10);
    // On failure *out stays untouched and *p has moved past leading blanks at most. For example
    // "4094" is accepted and "5000" is refused.
    if (errno != 0 || v < kVlanFirst || v > kVlanLast) return false;
    *p = end;
    while (**p == ' ' || **p == '\t') ++*p;
    *out = static_cast<int32_t>(v);
    return true;
}

/* Fills a fetched table with one row per item and sets it back on the node. */
template <typename Fill>
int32_t edm_table_write(EtsT_Obj_Handle node, const char *table_name, int32_t rows, Fill fill) noexcept {
    // The table is fetched, changed and then set back on the node, and the fetched handle is
    // destroyed whether or not the writes worked. A node without this attribute gives 0 before
    // there is anything to destroy.
    EtsT_Obj_Handle table;
    if (!Ets_Obj_Attr_Get(node, table_name, &table)) return 0;
    // The count comes first because the loop then asks for rows 0 to rows - 1 by index. With rows
    // 0 the loop does nothing and the table goes back with a count of 0. Results of the writes
    // inside fill are not collected, so the return value covers only the count and the final set.
    int32_t ok = Ets_Obj_Attr_Set(table, "count", rows);
    for (int32_t i = 0; ok && i < rows; ++i) fill(Ets_Topo_Child_Get(nullptr, table, 0, i), i);
    if (ok) ok = Ets_Obj_Attr_Set(node, table_name, table);
    Ets_Obj_Destroy(table);
    return ok;
}

/* "10,20,30": the numbers of the VLANs a port supports, in the set's order. */
std::string edm_port_vlans_text(const EdmPort *port) {
    std::string text;
    const EdmPortVlans *vlans = port->get_vlans();
    // A port without a VLAN set counts as having no entries, which gives an empty text.
    for (int32_t i = 0, n = vlans ? vlans->get_num_of_vlans() : 0; i < n; ++i) {
        const EdmPortVlan *entry = vlans->get_nth_vlan(i);
        if (!entry || !entry->get_vlan()) continue;
        // The comma depends on the text so far rather than on i, so a skipped entry leaves no
        // stray separator.
        if (!text.empty()) text += ',';
        text += std::to_string(entry->get_vlan()->get_number());
    }
    return text;
}

// Attribute and characteristic writers below need a text, so a string that holds none is passed on
// as "".
const char *edm_text_or_empty(const MtsString &s) noexcept { return s.get_str() ? s.get_str() : ""; }

/* A port's row of the switch's port table ("Switch Port Configuration"), the table the network
 * build reads a switch's ports from: its name, status, port type, PVID and supported VLANs with
 * their tagging. An access port sends its first VLAN untagged (its PVID) and a further one (a
 * voice VLAN) tagged; a trunk sends its native VLAN untagged (its PVID) and the others tagged. */
void edm_port_configuration_write(EtsT_Obj_Handle row, const EdmPort *port) noexcept {
    // The caller has already created this row. The "VLAN Parameters" fields are reached through
    // dotted attribute names on the same row.
    Ets_Obj_Attr_Set(row, "Name", edm_text_or_empty(port->get_port_id()));
    Ets_Obj_Attr_Symbol_Set(row, "Status", port->is_active() ? "Enabled" : "Disabled");
    const bool trunk = port->get_port_mode() == 1;
    Ets_Obj_Attr_Symbol_Set(row, "VLAN Parameters.Port Type", trunk ? "Trunk" : "Access");
    const EdmPortVlans *vlans = port->get_vlans();
    const int32_t n = vlans ? vlans->get_num_of_vlans() : 0;
    // -1 means no untagged VLAN has been met yet. It doubles as the access-port test below and as
    // the "Not Configured" case at the end.
    int32_t pvid = -1;
    EtsT_Obj_Handle table;
    if (n > 0 && Ets_Obj_Attr_Get(row, "VLAN Parameters.Supported VLANs", &table) == 1) {
        int32_t rows = 0;
        for (int32_t i = 0; i < n; ++i) {
            const EdmPortVlan *entry = vlans->get_nth_vlan(i);
            const EdmVlan *vlan = entry ? entry->get_vlan() : nullptr;
            if (!vlan) continue;
            // The table grows by one for each entry that really has a VLAN, and the new last row
            // is filled. Counting with rows instead of i keeps skipped entries from leaving blank
            // rows.
            Ets_Obj_Attr_Set(table, "count", ++rows);
            EtsT_Obj_Handle r = Ets_Topo_Child_Get(nullptr, table, 0, rows - 1);
            const int32_t id = vlan->get_number();
            if (id >= 1 && id <= 4095) Ets_Obj_Attr_Set(r, "Identifier (VID)", id);
            const char *name = vlan->get_vlan_name().get_str();
            // A VLAN without a name, or with an empty one, is shown by number, such as "VLAN 10".
            // The temporary string lives until the call returns, so its c_str() is valid for the
            // call.
            Ets_Obj_Attr_Set(r, "Name", name && *name ? name : ("VLAN " + std::to_string(id)).c_str());
            // Access port with VLANs 10 and 110: 10 finds pvid at -1, goes untagged and becomes
            // the PVID, then 110 is tagged. Trunk with 10, 20 (native) and 30: only 20 is untagged
            // and the PVID is 20. For a trunk only the presence of a native trunk pointer counts;
            // it is not compared with the port's own trunk.
            const bool untagged = trunk ? entry->get_native_trunk() != nullptr : pvid == -1;
            Ets_Obj_Attr_Symbol_Set(r, "Tagging", untagged ? "Send Untagged" : "Send Tagged");
            // The first untagged VLAN wins. If a trunk has several native entries, each is sent
            // untagged but the PVID stays that of the first.
            if (untagged && pvid == -1) pvid = id;
        }
        Ets_Obj_Attr_Set(row, "VLAN Parameters.Supported VLANs", table);
        Ets_Obj_Destroy(table);
    }
    // A trunk with no native entry, or a port with no VLANs, arrives here with -1 and takes the
    // other branch.
    if (pvid >= 1 && pvid <= 4095) Ets_Obj_Attr_Set(row, "VLAN Parameters.Port VLAN Identifier (PVID)", pvid);
    else Ets_Obj_Attr_Symbol_Set(row, "VLAN Parameters.Port VLAN Identifier (PVID)", "Not Configured");
}

} // namespace

// Because operator new is noexcept, a NULL from it makes the whole new expression yield NULL
// without running the constructor, so callers can test the result. The pool is a function-local
// static, defined once per class on the first allocation. The size test refuses a derived class
// that lacks its own EDM_POOLED and would not fit this pool's objects. The virtual destructors of
// the model classes make delete through a base pointer pick the matching operator delete.
#define EDM_POOL_DEFINE(Class)                                                                                                   \
    void *Class::operator new(size_t size) noexcept {                                                                            \
        static PrgT_Mem_Pool *pool = edm_pool(#Class, sizeof(Class));                                                            \
        return size == sizeof(Class) ? prg_pmo_alloc(pool) : nullptr;                                                            \
    }                                                                                                                            \
    void Class::operator delete(void *ptr) noexcept { prg_mem_free(ptr); }

// Each class declared with EDM_POOLED needs its line here, or its operator new and delete have no
// definition at link time.
EDM_POOL_DEFINE(MtsString)
EDM_POOL_DEFINE(EdmVlan)
EDM_POOL_DEFINE(EdmVlanRange)
EDM_POOL_DEFINE(EdmPortTrunk)
EDM_POOL_DEFINE(EdmPortVlan)
EDM_POOL_DEFINE(EdmPortVlans)
EDM_POOL_DEFINE(EdmPort)
EDM_POOL_DEFINE(EdmLayer2Config)
EDM_POOL_DEFINE(EdmDevice)
EDM_POOL_DEFINE(EdmCiscoVlan)
EDM_POOL_DEFINE(EdmCiscoVlanRange)
EDM_POOL_DEFINE(EdmCiscoPortTrunk)
EDM_POOL_DEFINE(EdmCiscoPortVlan)
EDM_POOL_DEFINE(EdmCiscoPortVlans)
EDM_POOL_DEFINE(EdmCiscoPort)
EDM_POOL_DEFINE(EdmCiscoLayer2Config)
EDM_POOL_DEFINE(EdmCiscoDevice)

// ---- MtsString ----------------------------------------------------------------------------------

MtsString::MtsString(const char *text) noexcept : text_(text ? prg_string_copy(text) : nullptr) {}
// Delegates to the text constructor, so each string owns a separate copy and a string without text
// copies as one without text.
MtsString::MtsString(const MtsString &other) noexcept : MtsString(other.text_) {}
MtsString &MtsString::operator=(const MtsString &other) noexcept {
    if (this != &other) set_str(other.text_);
    return *this;
}
MtsString::~MtsString() { prg_mem_free(text_); }
// The new copy is made before the old text is freed, so passing the string's own get_str() works.
void MtsString::set_str(const char *text) noexcept {
    char *copy = text ? prg_string_copy(text) : nullptr;
    prg_mem_free(text_);
    text_ = copy;
}

// ---- objects and nodes --------------------------------------------------------------------------

EdmObject::EdmObject() noexcept { Ets_Obj_Invalid_Get(&obj_handle_); }

EdmNode::~EdmNode() { delete name_; }

void EdmNode::set_name(const MtsString &name) noexcept {
    // An existing name object is assigned to rather than replaced, so a pointer from get_name()
    // stays valid across renames. The text pointer inside it does not.
    if (name_) {
        *name_ = name;
        return;
    }
    name_ = new MtsString(name);
}

// ---- VLAN ranges, trunks, port VLAN sets ---------------------------------------------------------

int32_t EdmVlanRange::define_range(const char *range_text) noexcept {
    // Old spans are dropped first, so a call replaces the range and never adds to it.
    spans_.clear();
    if (!range_text) {
        spans_.emplace_back(kVlanFirst, kVlanLast);
        return 1;
    }
    const char *p = range_text;
    // Each pass reads one number or one "first-last" pair. "1-100,200" gives the span 1 to 100,
    // then 200 to 200, and returns 1 at the end of the text.
    while (true) {
        int32_t first = 0, last = 0;
        if (!edm_vlan_number_parse(&p, &first)) break;
        last = first;
        if (*p == '-') {
            ++p;
            // A reversed pair such as "20-5" is a bad text. Equal ends are accepted.
            if (!edm_vlan_number_parse(&p, &last) || last < first) break;
        }
        spans_.emplace_back(first, last);
        if (*p == '\0') return 1;
        if (*p != ',') break;
        ++p;
    }
    // Reached only through a break. Spans already stored are discarded too, so "10,20-5" leaves
    // nothing rather than just 10, and a trailing comma as in "10," also fails.
    spans_.clear();
    return 0;
}

int32_t EdmVlanRange::within_range(const EdmVlan *vlan) const noexcept {
    if (!vlan) return 0;
    const int32_t n = vlan->get_number();
    // Spans are kept as written, neither sorted nor merged, so overlapping ones are harmless and
    // the search is linear. A range never defined has no spans and matches nothing.
    for (const auto &span : spans_)
        if (n >= span.first && n <= span.second) return 1;
    return 0;
}

EdmPortTrunk::~EdmPortTrunk() { delete range_; }

void EdmPortTrunk::set_vlan_range(EdmVlanRange *range) noexcept {
    // Without this test, setting the range the trunk already holds would delete it and then keep
    // the dead pointer. The other owning setters below start with the same test for the same
    // reason.
    if (range == range_) return;
    delete range_;
    range_ = range;
}

EdmPortVlans::~EdmPortVlans() {
    // Only the entries are released here; the VLANs they point to belong to the layer-2
    // configuration.
    for (EdmPortVlan *entry : entries_) delete entry;
}

EdmPortVlan *EdmPortVlans::get_port_vlan(const EdmVlan *vlan) const noexcept {
    // The key is the VLAN object's address, not its number, so two VLAN objects with the same
    // number count as different.
    auto it = by_vlan_.find(vlan);
    return it == by_vlan_.end() ? nullptr : it->second;
}

int32_t EdmPortVlans::set_supported_vlan(EdmPortVlan *port_vlan) noexcept {
    if (!port_vlan) return 0;
    EdmVlan *vlan = port_vlan->get_vlan();
    if (!vlan || by_vlan_.count(vlan)) {
        // The entry is consumed even when refused, with one exception: adding the very entry
        // already held must not delete it, since the set still points to it. An entry without a
        // VLAN finds no match in the map and is deleted.
        if (get_port_vlan(vlan) != port_vlan) delete port_vlan;
        return 0;
    }
    entries_.push_back(port_vlan);
    by_vlan_.emplace(vlan, port_vlan);
    return 1;
}

EdmPortVlan *EdmPortVlans::get_nth_vlan(int32_t index) const noexcept {
    return index >= 0 && static_cast<size_t>(index) < entries_.size() ? entries_[static_cast<size_t>(index)] : nullptr;
}

// ---- ports ------------------------------------------------------------------------------------

EdmPort::~EdmPort() {
    // VLAN entries may still name this trunk as native when it goes, but their destructors do not
    // follow that pointer.
    delete trunk_;
    delete vlans_;
}

void EdmPort::set_trunk(EdmPortTrunk *trunk) noexcept {
    if (trunk == trunk_) return;
    delete trunk_;
    trunk_ = trunk;
}

void EdmPort::set_vlans(EdmPortVlans *vlans) noexcept {
    if (vlans == vlans_) return;
    delete vlans_;
    vlans_ = vlans;
}

// ---- layer-2 configuration ----------------------------------------------------------------------

EdmLayer2Config::~EdmLayer2Config() {
    // Ports first: their VLAN sets refer to the configuration's VLANs.
    for (EdmPort *port : ports_) delete port;
    for (EdmVlan *vlan : vlans_) delete vlan;
}

EdmPort *EdmLayer2Config::get_nth_port(int32_t index) const noexcept {
    return index >= 0 && static_cast<size_t>(index) < ports_.size() ? ports_[static_cast<size_t>(index)] : nullptr;
}

EdmPort *EdmLayer2Config::get_port_by_id(const char *port_id) const noexcept {
    if (!port_id) return nullptr;
    auto it = port_by_id_.find(port_id);
    return it == port_by_id_.end() ? nullptr : it->second;
}

int32_t EdmLayer2Config::add_port(EdmPort *port) noexcept {
    if (!port) return 0;
    // The id must be set before the port is added. The map keeps its own copy as the key, so a
    // later set_port_id does not change what get_port_by_id finds.
    const char *id = port->get_port_id().get_str();
    if (!id || port_by_id_.count(id)) {
        // at() is evaluated only when the id exists in the map, so it cannot throw. A port that is
        // already held is refused but kept, because deleting it would leave dangling pointers in
        // ports_ and the map.
        bool held = id && port_by_id_.at(id) == port;
        if (!held) delete port;
        return 0;
    }
    ports_.push_back(port);
    port_by_id_.emplace(id, port);
    return 1;
}

EdmVlan *EdmLayer2Config::get_nth_vlan(int32_t index) const noexcept {
    return index >= 0 && static_cast<size_t>(index) < vlans_.size() ? vlans_[static_cast<size_t>(index)] : nullptr;
}

int32_t EdmLayer2Config::add_vlan(EdmVlan *vlan) noexcept {
    if (!vlan) return 0;
    // No check for duplicates is made, neither of number nor of pointer, so the caller must add
    // each VLAN object once or the destructor would delete it twice.
    vlans_.push_back(vlan);
    return 1;
}

// ---- devices ------------------------------------------------------------------------------------

EdmDevice::~EdmDevice() {
    // The chassis text is a plain member and the name belongs to EdmNode, so both are released
    // without being mentioned here.
    delete layer2_;
    delete file_name_;
}

void EdmDevice::set_file_name(const MtsString &file_name) noexcept {
    if (file_name_) {
        *file_name_ = file_name;
        return;
    }
    file_name_ = new MtsString(file_name);
}

void EdmDevice::add_layer2_configuration(EdmLayer2Config *config) noexcept {
    if (config == layer2_) return;
    delete layer2_;
    layer2_ = config;
}

EdmPort *EdmDevice::get_port_by_id(const char *port_id) const noexcept {
    return layer2_ ? layer2_->get_port_by_id(port_id) : nullptr;
}

int32_t EdmDevice::push_obj_attrs() noexcept {
    const EtsT_Obj_Handle node = get_obj_handle();
    if (Ets_Obj_Invalid(node)) return 0;
    const EdmLayer2Config *config = layer2_;
    // Without a configuration both counts are 0. The tables are then still written, with no rows,
    // and the lambdas never run, so they never use the NULL config.
    const int32_t ports = config ? config->get_num_of_ports() : 0;
    const int32_t vlans = config ? config->get_num_of_vlans() : 0;
    int32_t ok = edm_table_write(node, "Switch Port Information", ports, [config](EtsT_Obj_Handle row, int32_t i) {
        const EdmPort *port = config->get_nth_port(i);
        Ets_Obj_Attr_Set(row, "Port Name", edm_text_or_empty(port->get_port_id()));
        Ets_Obj_Attr_Set(row, "Description", edm_text_or_empty(port->get_description()));
        Ets_Obj_Attr_Symbol_Set(row, "Status", port->is_active() ? "Active" : "Shutdown");
        Ets_Obj_Attr_Set(row, "Port Speed", port->get_port_speed());
        Ets_Obj_Attr_Set(row, "Duplex Mode", port->get_duplex_mode());
        Ets_Obj_Attr_Set(row, "Port Mode", port->get_port_mode());
        Ets_Obj_Attr_Set(row, "VLANs", edm_port_vlans_text(port).c_str());
    });
    // This table is optional: a node model without it does not affect the result, while a missing
    // "Switch Port Information" or "VLAN Information" makes it 0. Using &= lets the later tables
    // be written even after an earlier one failed.
    if (Ets_Obj_Attr_Exists(node, "Switch Port Configuration") == 1)
        ok &= edm_table_write(node, "Switch Port Configuration", ports, [config](EtsT_Obj_Handle row, int32_t i) {
            edm_port_configuration_write(row, config->get_nth_port(i));
        });
    ok &= edm_table_write(node, "VLAN Information", vlans, [config](EtsT_Obj_Handle row, int32_t i) {
        const EdmVlan *vlan = config->get_nth_vlan(i);
        Ets_Obj_Attr_Set(row, "VLAN ID", vlan->get_number());
        Ets_Obj_Attr_Set(row, "VLAN Name", edm_text_or_empty(vlan->get_vlan_name()));
    });
    return ok;
}

namespace {

// The comparisons are strict, so a nominal speed falls in its own class: 1e9 gives 1000BaseX, 1e8
// gives 100BaseT and 1e7 gives 10BaseT. An unknown speed of 0 also ends as 10BaseT.
const char *edm_port_type_text(const EdmPort *port) noexcept {
    const double speed = port->get_port_speed();
    if (speed > 1e9) return "ethernet:10GBaseX";
    if (speed > 1e8) return "ethernet:1000BaseX";
    if (speed > 1e7) return "ethernet:100BaseT";
    return "ethernet:10BaseT";
}

} // namespace

void EdmDevice::xml_ports_export(int32_t set_ifclass, xmlNodePtr parent) noexcept {
    if (!parent || !layer2_) return;
    // libxml2 takes its texts as unsigned char, hence the cast. It copies names and values, so
    // temporary strings can be passed.
    auto x = [](const char *text) { return reinterpret_cast<const xmlChar *>(text); };
    auto characteristic = [&](xmlNodePtr port, const char *name, const char *value) {
        xmlNodePtr c = xmlNewChild(port, nullptr, x("characteristic"), nullptr);
        xmlSetProp(c, x("name"), x(name));
        xmlSetProp(c, x("value"), x(value));
    };
    for (int32_t i = 0, n = layer2_->get_num_of_ports(); i < n; ++i) {
        const EdmPort *port = layer2_->get_nth_port(i);
        const char *id = port ? port->get_port_id().get_str() : nullptr;
        // A port without an id has nothing to name its element with and is left out.
        if (!id) continue;
        xmlNodePtr element = xmlNewChild(parent, nullptr, x("port"), nullptr);
        xmlSetProp(element, x("name"), x(id));
        xmlSetProp(element, x("type"), x(edm_port_type_text(port)));
        if (set_ifclass == 1) xmlSetProp(element, x("ifclass"), x("switch"));
        characteristic(element, "Port Name", id);
        characteristic(element, "Description", edm_text_or_empty(port->get_description()));
        // Building the VLAN text can throw when memory runs out, and an exception leaving this
        // noexcept function would end the program. The port then simply lacks its "VLANs"
        // characteristic.
        try {
            characteristic(element, "VLANs", edm_port_vlans_text(port).c_str());
        } catch (...) {}
    }
}

void EdmDevice::import_object_ports_add(int32_t set_ifclass, EtsT_Nt_Import_Object *object) noexcept {
    if (!object || !layer2_) return;
    // Mirrors xml_ports_export, with the same skipping, type and characteristics, so a change to
    // one normally belongs in the other as well.
    for (int32_t i = 0, n = layer2_->get_num_of_ports(); i < n; ++i) {
        const EdmPort *port = layer2_->get_nth_port(i);
        const char *id = port ? port->get_port_id().get_str() : nullptr;
        if (!id) continue;
        EtsT_Nt_Import_Port *p =
            Ets_Nt_Import_Object_Port_Add(object, id, edm_port_type_text(port), set_ifclass == 1 ? "switch" : nullptr);
        // If the port could not be added there is nothing to attach characteristics to, and the
        // loop goes on with the next one.
        if (!p) continue;
        Ets_Nt_Import_Port_Characteristic_Add(p, "Port Name", id);
        Ets_Nt_Import_Port_Characteristic_Add(p, "Description", edm_text_or_empty(port->get_description()));
        try {
            Ets_Nt_Import_Port_Characteristic_Add(p, "VLANs", edm_port_vlans_text(port).c_str());
        } catch (...) {}
    }
}

// Slot and module mask are accepted but have no effect on where the port is stored.
int32_t EdmCiscoDevice::add_port(EdmPort *port, int32_t /*slot*/, uint32_t /*module_mask*/) noexcept {
    if (!port) return 0;
    if (!get_layer2_configuration()) {
        EdmLayer2Config *config = new EdmCiscoLayer2Config();
        // Pool allocation reports failure as NULL, so this test is needed. The port is deleted
        // because the caller has already handed it over.
        if (!config) {
            delete port;
            return 0;
        }
        add_layer2_configuration(config);
    }
    // From here the configuration decides: it keeps the port, or refuses one with a missing or
    // duplicate id.
    return get_layer2_configuration()->add_port(port);
}
