/* Reading JunOS management statements (one path per statement, from both the braces and the
 * `set` form) into the management IR (mgmt_ir.h). Families not read here yet keep only their
 * text for the record builder. */
#include "mgmt_ir.h"
#include "mgmt_read.h"

namespace rtrcfg {

namespace {

using mgmtread::bad;
using mgmtread::Words;

/* "snmp community NAME authorization read-only|read-write", "snmp community NAME view V",
 * "snmp location|contact TEXT", "snmp view NAME oid OID [include|exclude]", "snmp trap-group G
 * targets A". */
void snmp(MgmtStatement &st, const Words &s) {
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    if (s.is(1, "location") || s.is(1, "contact")) {
        v.kind = s.is(1, "location") ? MgmtSnmpKind::location : MgmtSnmpKind::contact;
        v.name = s.rest(2);
    } else if (s.is(1, "community")) {
        if (s.size() < 3) return bad(st, s, "missing community");
        v.kind = MgmtSnmpKind::community;
        v.name = s.str(2);
        if (s.is(3, "authorization")) v.privilege = s.is(4, "read-write") ? 1 : 0;
        else if (s.is(3, "view") && s.size() > 4) v.view_name = s.str(4);
    } else if (s.is(1, "view") && s.size() > 3) {
        if (!s.is(3, "oid")) return;
        Words without_oid = s;
        without_oid.w.erase(without_oid.w.begin() + 3);
        mgmtread::snmp_view(st, v, without_oid, 2);
    } else if (s.is(1, "trap-group") && s.size() > 4 && s.is(3, "targets")) {
        /* Each target is a receiver of every trap, with the group's name as its community. */
        v.kind = MgmtSnmpKind::host;
        v.make_host = true;
        v.name = s.str(4);
        v.community = s.str(2);
        v.all_traps = true;
    }
}

} // namespace

MgmtIr mgmt_read_junos(const std::vector<VoiceLine> &lines) {
    MgmtIr ir;
    ir.statements.reserve(lines.size());
    mgmtread::Words s;
    for (const VoiceLine &line : lines) {
        s.src = &line;
        s.w.clear();
        text::split_words_keep_quotes(line.text, s.w);
        if (s.size() < 2) continue;
        MgmtStatement &st = ir.statements.emplace_back();
        st.src = &line;
        st.header = true;
        if (s.is(0, "snmp")) snmp(st, s);
    }
    return ir;
}

} // namespace rtrcfg
