// "Traffic Classes" of "IP QoS Parameters", one row per class with its "Match Info" rows, and
// the code-point and value-list texts the QoS writers share.
#include <cstdio>
#include <cstring>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_record.h"
#include "qos/qos_table_writers.h"
#include "qos/rtr_qos_classes.h"

namespace {

// Size of the text buffer that all match rows of a class share, and the limit for DSCP and
// precedence lists: at most 255 characters plus the terminator.
constexpr int32_t kValueBufLength = 256;
constexpr int32_t kShortListLength = 64; /* CoS and MPLS EXP lists */
// Must hold the longest code-point name or the longest decimal int32_t with its terminator;
// -2147483648 takes 11 characters, so 20 leaves room.
constexpr int32_t kDscpNameLength = 20;

// Lookup compares code_point from the front of the table, so the entries need no particular order
// as long as each code point appears once.
struct Dscp_Name {
    int32_t code_point;
    const char *name;
};
// A value without an entry is written as its decimal number instead. 999 lies beyond the six-bit
// DSCP range of 0 to 63, so it cannot clash with a real code point.
constexpr Dscp_Name dscp_names[] = {
    {0, "BE"},    {8, "CS1"},  {10, "AF11"}, {12, "AF12"},    {14, "AF13"},    {16, "CS2"},      {18, "AF21"}, {20, "AF22"},
    {22, "AF23"}, {24, "CS3"}, {26, "AF31"}, {28, "AF32"},    {30, "AF33"},    {32, "CS4"},      {34, "AF41"}, {36, "AF42"},
    {38, "AF43"}, {40, "CS5"}, {46, "EF"},   {48, "CS6/NC1"}, {56, "CS7/NC2"}, {999, "Default"},
};

/* Appends `piece` to the text of `buf` (holding `used` characters) within `length` - 1. */
void append_cut(char *buf, int32_t length, int32_t &used, const char *piece) noexcept {
    // Needs `used` to be at most length - 1 on entry and keeps it so, which leaves a place for the
    // terminator. A piece that does not fit is cut in the middle: with length 64 the text stops at
    // 63 characters.
    for (const char *c = piece; *c && used < length - 1; ++c) buf[used++] = *c;
    buf[used] = '\0';
}

/* The values of a list joined by commas, each made by `one`, cut to length - 1. */
template <typename One>
void values_join(const PrgT_List *list, char *buf, int32_t length, One one) noexcept {
    int32_t n = prg_list_size(list);
    // An empty list returns before buf is touched, so the caller must have put a valid text there;
    // match_rows empties the buffer for this reason.
    if (n == 0 || length <= 0) return;
    int32_t used = 0;
    buf[0] = '\0';
    for (int32_t i = 0; i < n; ++i) {
        const auto *v = rtr_list_at<int32_t>(list, i);
        if (!v) continue;
        char piece[kDscpNameLength + 1];
        // `one` turns a single value into text, which is all that differs between the lists: 10
        // and 46 become "10,46" with decimal_piece and "AF11,EF" with dscp_piece.
        one(*v, piece);
        if (i > 0) append_cut(buf, length, used, ",");
        append_cut(buf, length, used, piece);
    }
}

void decimal_piece(int32_t v, char *piece) noexcept { std::snprintf(piece, kDscpNameLength, "%d", v); }
void dscp_piece(int32_t v, char *piece) noexcept { rtr_attrs_qos_dscp_string_from_value_prepare(v, piece, kDscpNameLength); }

// Lets the kinds with an "any" flag pass their list text unconditionally; when the flag is 1 that
// text is ignored.
const char *any_or(int32_t any_flag, const char *text) noexcept { return any_flag == 1 ? "Any" : text; }

/* The match's property and value (RTP ranges and packet lengths are written by the caller). */
void match_property_value(const RtrT_QoS_Traffic_Class_Match *m, rtr_row &row, char *buf) noexcept {
    // The type decides which member of the match is meaningful. Plain list kinds keep their list
    // in value.list, while the kinds ending in _ANY keep a flag in value.number and their list in
    // value_list; reading the other place would give the wrong data.
    switch (m->type) {
    case RTR_QOS_MATCH_ACCESS_LIST:
        row.symbol("Match Property", "ACL").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_CLASS:
        row.symbol("Match Property", "Traffic Class").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_COS:
        rtr_attrs_string_from_integers_prepare(m->value.list, buf, kShortListLength);
        row.symbol("Match Property", "802.1Q/ISL CoS").text("Match Value", buf);
        break;
    case RTR_QOS_MATCH_DST_MAC:
        row.symbol("Match Property", "MAC Address (Destination)").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_SRC_MAC:
        row.symbol("Match Property", "MAC Address (Source)").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_DISCARD_CLASS:
        row.symbol("Match Property", "Discard Class").number_text("Match Value", m->value.number);
        break;
    case RTR_QOS_MATCH_DSCP_ANY:
        // With the flag at 1 the list is not formatted, because any_or then supplies "Any" and buf
        // is not used.
        if (m->value.number != 1) rtr_attrs_qos_dscp_string_from_values_prepare(m->value_list, buf, kValueBufLength);
        row.symbol("Match Property", "DSCP").text("Match Value", any_or(m->value.number, buf));
        break;
    case RTR_QOS_MATCH_FR_DE:
        row.symbol("Match Property", "Frame Relay DE Bit").text("Match Value", m->value.number == 1 ? "Enabled" : "Disabled");
        break;
    case RTR_QOS_MATCH_FR_DLCI:
        row.symbol("Match Property", "Frame Relay DLCI").number_text("Match Value", m->value.number);
        break;
    case RTR_QOS_MATCH_INPUT_INTERFACE:
        row.symbol("Match Property", "Incoming Interface").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_DSCP:
        rtr_attrs_qos_dscp_string_from_values_prepare(m->value.list, buf, kValueBufLength);
        row.symbol("Match Property", "DSCP").text("Match Value", buf);
        break;
    case RTR_QOS_MATCH_PRECEDENCE:
        rtr_attrs_qos_precedence_string_from_values_prepare(m->value.list, buf, kValueBufLength);
        row.symbol("Match Property", "Precedence").text("Match Value", buf);
        break;
    case RTR_QOS_MATCH_MPLS_EXP_ANY:
        if (m->value.number != 1) rtr_attrs_string_from_integers_prepare(m->value_list, buf, kShortListLength);
        row.symbol("Match Property", "MPLS EXP").text("Match Value", any_or(m->value.number, buf));
        break;
    case RTR_QOS_MATCH_PRECEDENCE_ANY:
        if (m->value.number != 1) rtr_attrs_qos_precedence_string_from_values_prepare(m->value_list, buf, kValueBufLength);
        row.symbol("Match Property", "Precedence").text("Match Value", any_or(m->value.number, buf));
        break;
    case RTR_QOS_MATCH_PROTOCOL:
        row.symbol("Match Property", "Protocol").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_QOS_GROUP:
        row.symbol("Match Property", "QoS Group").number_text("Match Value", m->value.number);
        break;
    case RTR_QOS_MATCH_COS_ANY:
        if (m->value.number != 1) rtr_attrs_string_from_integers_prepare(m->value_list, buf, kShortListLength);
        row.symbol("Match Property", "802.1Q/ISL CoS").text("Match Value", any_or(m->value.number, buf));
        break;
    case RTR_QOS_MATCH_LOSS_PRIORITY:
        row.symbol("Match Property", "Packet Loss Priority");
        // 2 is high and 1 is low, the same coding the policer's set action uses; for other numbers
        // the row names the property but gets no value.
        if (m->value.number == 2) row.text("Match Value", "High");
        if (m->value.number == 1) row.text("Match Value", "Low");
        break;
    case RTR_QOS_MATCH_ROUTE_MAP:
        row.symbol("Match Property", "Route-Map").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_FORWARDING_CLASS:
        row.symbol("Match Property", "Forwarding Class").text("Match Value", m->value.text);
        break;
    case RTR_QOS_MATCH_VLAN:
        row.symbol("Match Property", "VLAN").text("Match Value", m->value.text);
        break;
    default:
        break; /* kind 0 or unknown: the row keeps only its condition */
    }
}

/* Bounds of an RTP range as 64-bit numbers: the lowest port and the length come from the
 * configuration, and s - 1 or s + n + 1 must not wrap around. */
const char *bound_text(int64_t v, char (&buf)[24]) noexcept {
    // 24 bytes are enough for the longest 64-bit number, 20 characters with its sign, and the
    // terminator. The returned pointer is buf itself, so the next call with the same array
    // replaces the text.
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
}

/* Writes the rows of one match from row r, adding the second row of a range to the held table's
 * `count`; returns the number of rows it took (1 or 2). */
int32_t match_rows(const RtrT_QoS_Traffic_Class_Match *m, const rtr_attrs_compound &info, int32_t r, int32_t &count,
                   char *buf) noexcept {
    rtr_row row(info.row(r));
    // Written first as the general case; the range branches below replace it with "Greater Than"
    // or "Less Than".
    row.symbol("Match Condition", m->match_not == 1 ? "Not Equals" : "Equals");
    if (m->type == RTR_QOS_MATCH_RTP) {
        // The range runs from s to s + n inclusive, but the table has only strict comparisons, so
        // the bounds are moved by one. For s = 16384 and n = 16383 the rows read greater than
        // 16383 and less than 32768. Negated, they describe the ports outside: less than 16384 and
        // greater than 32767.
        const int64_t s = m->value.number, n = m->value.number2;
        char b[24];
        row.symbol("Match Property", "RTP Range");
        if (m->match_not == 0) row.symbol("Match Condition", "Greater Than").text("Match Value", bound_text(s - 1, b));
        else row.symbol("Match Condition", "Less Than").text("Match Value", bound_text(s, b));
        // The table was sized for one row per match, so it has to grow before row r + 1 is
        // addressed. Since count is a reference, later ranges of the same class add to the
        // enlarged number.
        info.count(++count);
        rtr_row second(info.row(r + 1));
        second.symbol("Match Property", "RTP Range");
        if (m->match_not == 0) second.symbol("Match Condition", "Less Than").text("Match Value", bound_text(s + n + 1, b));
        else second.symbol("Match Condition", "Greater Than").text("Match Value", bound_text(s + n, b));
        return 2;
    }
    if (m->type == RTR_QOS_MATCH_PACKET_LENGTH) {
        // -1 marks a bound that is not set.
        const int32_t min = m->value.number, max = m->value.number2;
        row.symbol("Match Property", "Packet Size");
        if (min != -1) row.symbol("Match Condition", "Greater Than").number_text("Match Value", min);
        // Without an upper bound one row is enough. When both bounds are -1, the row keeps the
        // condition written at the top and has no value.
        if (max == -1) return 1;
        // A lone upper bound goes into the first row, so no empty row precedes it.
        if (min == -1) {
            row.symbol("Match Condition", "Less Than").number_text("Match Value", max);
            return 1;
        }
        // Both bounds are set, so the upper one needs a row of its own and the table grows first,
        // as for an RTP range.
        info.count(++count);
        rtr_row second(info.row(r + 1));
        second.symbol("Match Property", "Packet Size").symbol("Match Condition", "Less Than").number_text("Match Value", max);
        return 2;
    }
    /* A value list left empty must not show the text of an earlier row. */
    buf[0] = '\0';
    // Only the kinds that take exactly one row get here, so the result below is a constant 1.
    match_property_value(m, row, buf);
    return 1;
}

/* "Match Info" of a class row: a row per match, two for a range. */
void traffic_class_match_info(const RtrT_QoS_Traffic_Class *c, EtsT_Obj_Handle class_row) noexcept {
    int32_t count = prg_list_size(c->matches);
    // A class without matches leaves its "Match Info" unopened.
    if (count == 0) return;
    rtr_attrs_compound info(class_row, "Match Info");
    if (!info.ok()) return;
    // Starts with one row per match; match_rows raises the number for each range it splits.
    info.count(count);
    /* Shared by every row of the class; an empty value list leaves an empty text. */
    char buf[kValueBufLength] = "";
    // The row index advances by the rows each match took, not by its position in the list. With an
    // RTP range first and two plain matches after it, the rows used are 0 and 1, then 2, then 3,
    // and count ends at 4.
    int32_t r = 0;
    for (const RtrT_QoS_Traffic_Class_Match *m : rtr_list_of<const RtrT_QoS_Traffic_Class_Match>(c->matches))
        r += m ? match_rows(m, info, r, count, buf) : 1; /* a NULL match leaves its row as it is */
}

} // namespace

// Shared with the policer writer. The result is cut to length - 1 characters and terminated; a
// null buffer or a length below 1 writes nothing.
void rtr_attrs_qos_dscp_string_from_value_prepare(int32_t dscp, char *value_buf, int32_t length) noexcept {
    if (!value_buf || length <= 0) return;
    for (const Dscp_Name &d : dscp_names)
        if (d.code_point == dscp) {
            std::snprintf(value_buf, static_cast<size_t>(length), "%s", d.name);
            return;
        }
    // No name is known for this value, so the number itself is shown: 46 gives "EF" but 47 gives
    // "47".
    std::snprintf(value_buf, static_cast<size_t>(length), "%d", dscp);
}

// Used for CoS and MPLS EXP lists. As in the other list functions here, an empty list leaves
// value_buf as it was, so callers must initialise it.
void rtr_attrs_string_from_integers_prepare(const PrgT_List *int_lptr, char *value_buf, int32_t length) noexcept {
    values_join(int_lptr, value_buf, length, decimal_piece);
}

// Precedences are written as numbers, not names, so 3 and 5 give "3,5".
void rtr_attrs_qos_precedence_string_from_values_prepare(const PrgT_List *list, char *value_buf, int32_t length) noexcept {
    values_join(list, value_buf, length, decimal_piece);
}

// Each value goes through the single-value function above, so named and unnamed code points can
// mix: 0, 11 and 46 give "BE,11,EF".
void rtr_attrs_qos_dscp_string_from_values_prepare(const PrgT_List *list, char *value_buf, int32_t length) noexcept {
    values_join(list, value_buf, length, dscp_piece);
}

/* "IP QoS Parameters.Traffic Classes" */
void rtr_attrs_config_qos_traffic_classes(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_Traffic_Class>(
        table_h, qos->traffic_classes, rtr_bad_row::skip, [](const auto *c, rtr_row &row) {
            row.text("Class Name", c->name).text("Description", c->description);
            // A mode that is neither of the two passes a null symbol rather than being reported as
            // one of them.
            row.symbol("Match Mode", c->match_mode == RTR_QOS_CLASS_MATCH_ANY   ? "Any"
                                     : c->match_mode == RTR_QOS_CLASS_MATCH_ALL ? "All"
                                                                                : nullptr);
            // The matches go into a table nested in this class's row, so this has to run while the
            // row is still held.
            traffic_class_match_info(c, row.handle());
        });
}
