/* The writer toolkit's row access and cell setters. */
#include "attrs/attrs_writer.h"

#include "core/rtr_address.h"
#include "ets_topo.h"

EtsT_Obj_Handle rtr_attrs_row_at(EtsT_Obj_Handle table_h, int32_t index) noexcept {
    EtsT_Obj_Handle row_h;
    return Ets_Topo_Child_Get(&row_h, table_h, ETSC_OBJTYPE_ROW, index);
}

bool rtr_attrs_row_get(EtsT_Obj_Handle table_h, int32_t index, EtsT_Obj_Handle *row_h) noexcept {
    return Ets_Obj_Invalid(Ets_Topo_Child_Get(row_h, table_h, ETSC_OBJTYPE_ROW, index)) == 0;
}

void rtr_attrs_enabled_if(EtsT_Obj_Handle h, const char *column, int32_t flag) noexcept {
    if (flag == 1) Ets_Obj_Attr_Symbol_Set(h, column, "Enabled");
}

void rtr_attrs_enabled_disabled(EtsT_Obj_Handle h, const char *column, int32_t flag) noexcept {
    Ets_Obj_Attr_Symbol_Set(h, column, flag == 1 ? "Enabled" : "Disabled");
}

void rtr_attrs_switch_set(EtsT_Obj_Handle h, const char *column, int32_t value) noexcept {
    if (value != -1) Ets_Obj_Attr_Symbol_Set(h, column, value ? "Enabled" : "Disabled");
}

void rtr_attrs_text_set(EtsT_Obj_Handle h, const char *column, const char *text) noexcept {
    if (text) Ets_Obj_Attr_Set(h, column, text);
}

void rtr_attrs_dotted_set(EtsT_Obj_Handle h, const char *column, uint32_t address) noexcept {
    char dotted[16];
    Rtr_Address_Value_To_String(address, dotted);
    Ets_Obj_Attr_Set(h, column, dotted);
}

void rtr_attrs_symbol_of(EtsT_Obj_Handle h, const char *column, int32_t code, int32_t first, const char *const *names,
                         int32_t count) noexcept {
    if (names && code >= first && code - first < count) Ets_Obj_Attr_Symbol_Set(h, column, names[code - first]);
}

void rtr_attrs_flags_set(EtsT_Obj_Handle h, const rtr_flag_cell *cells, size_t count, const char *on_symbol,
                         const char *off_symbol) noexcept {
    for (size_t i = 0; i < count; ++i)
        if (cells[i].value == 0 || cells[i].value == 1)
            Ets_Obj_Attr_Symbol_Set(h, cells[i].column, cells[i].value == 1 ? on_symbol : off_symbol);
}
