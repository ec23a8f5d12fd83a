/* Extended attributes of a device record. */
#include "core/rtr_extended_attr.h"

#include <cstring>

#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

// Keeps name and value texts on a device record in a list made with the first attribute. An add
// looks its name up first, so a known name gets its new value in place and an unknown one goes to
// the tail. Lookups by name or position hand out the records themselves, not copies. The setters
// do not check the list for duplicates, so a record renamed to a name already present is hidden
// behind the first one.
RTR_POOL(RtrT_Extended_Attr, 8);

RtrT_Extended_Attr *Rtr_Extended_Attr_Create(void) noexcept {
    FIN("Rtr_Extended_Attr_Create ()");
    return rtr_pool_alloc<RtrT_Extended_Attr>();
}

void Rtr_Extended_Attr_Destroy(RtrT_Extended_Attr *attr) noexcept {
    FIN("Rtr_Extended_Attr_Destroy (attr)");
    if (!attr) return;
    prg_mem_free(attr->attr_name);
    prg_mem_free(attr->attr_value);
    prg_mem_free(attr);
}

char *Rtr_Extended_Attr_Name_Get(const RtrT_Extended_Attr *attr) noexcept { return attr ? attr->attr_name : nullptr; }
char *Rtr_Extended_Attr_Value_Get(const RtrT_Extended_Attr *attr) noexcept { return attr ? attr->attr_value : nullptr; }

void Rtr_Extended_Attr_Name_Set(RtrT_Extended_Attr *attr, const char *attr_name) noexcept {
    if (attr && attr_name) rtr_text_set(&attr->attr_name, attr_name);
}

void Rtr_Extended_Attr_Value_Set(RtrT_Extended_Attr *attr, const char *attr_value) noexcept {
    if (attr && attr_value) rtr_text_set(&attr->attr_value, attr_value);
}

// Each setter tests its own argument, so a NULL name with a non-NULL value changes the value
// alone.
void Rtr_Extended_Attr_Set(RtrT_Extended_Attr *attr, const char *attr_name, const char *attr_value) noexcept {
    Rtr_Extended_Attr_Name_Set(attr, attr_name);
    Rtr_Extended_Attr_Value_Set(attr, attr_value);
}

void Rtr_Device_Extended_Attr_Add(RtrT_Device *device_ptr, const char *attr_name, const char *attr_value) noexcept {
    FIN("Rtr_Device_Extended_Attr_Add (device_ptr, attr_name, attr_value)");
    if (!device_ptr || !attr_name || !attr_value) return;
    // On a hit both texts are stored again, so pointers taken earlier from the getters must not be
    // kept across an add of the same name.
    RtrT_Extended_Attr *attr = Rtr_Device_Extended_Attr_By_Name_Access(device_ptr, attr_name);
    if (!attr) {
        if (!device_ptr->extended_attr_list) device_ptr->extended_attr_list = prg_list_create();
        attr = Rtr_Extended_Attr_Create();
        prg_list_insert(device_ptr->extended_attr_list, attr, PRGC_LISTPOS_TAIL);
    }
    Rtr_Extended_Attr_Set(attr, attr_name, attr_value);
}

RtrT_Extended_Attr *Rtr_Device_Extended_Attr_By_Name_Access(const RtrT_Device *device_ptr, const char *attr_name) noexcept {
    FIN("Rtr_Device_Extended_Attr_By_Name_Access (device_ptr, attr_name)");
    if (!device_ptr || !attr_name) return nullptr;
    // The add path searches before the list exists, so the walk has to take a NULL list as empty.
    for (RtrT_Extended_Attr *attr : rtr_list_of<RtrT_Extended_Attr>(device_ptr->extended_attr_list))
        if (attr && attr->attr_name && std::strcmp(attr->attr_name, attr_name) == 0) return attr;
    return nullptr;
}

RtrT_Extended_Attr *Rtr_Device_Extended_Attr_By_Index_Access(const RtrT_Device *device_ptr, int index) noexcept {
    // Negative positions are stopped here and the upper end by rtr_list_at: with two attributes, 0
    // and 1 give records, -1 and 2 give NULL.
    if (!device_ptr || index < 0) return nullptr;
    return rtr_list_at<RtrT_Extended_Attr>(device_ptr->extended_attr_list, index);
}

int Rtr_Device_Num_Of_Extended_Attr_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? prg_list_size(device_ptr->extended_attr_list) : 0;
}
