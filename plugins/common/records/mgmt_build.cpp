/* Management and access-security records of a device, built only through the module's exported
 * Rtr_* functions and the record fields of the plugin contract. The parser keeps each management
 * statement whole (IOS: a block header and the lines indented under it; JunOS: the statement's
 * path). The SNMP statements come read from mgmt_ios.cpp / mgmt_junos.cpp (mgmt_ir.h) and are
 * replayed here in file order; the other families are still read here. Unknown forms are passed over; a known statement with a
 * missing or bad value is posted with its file and line and its leading keywords only. */
#include "mgmt_build.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_text.h"
#include "common/mgmt_ir.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_dns.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_kerberos.h"
#include "mgmt/rtr_line_table.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_tacacs.h"
#include "mgmt/rtr_uac.h"
#include "plugin_records.h"
#include "prg.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::MgmtIr;
using rtrcfg::MgmtSnmp;
using rtrcfg::MgmtSnmpKind;
using rtrcfg::MgmtStatement;
using rtrcfg::VoiceLine;
using rtrcfg::text::iequals;

namespace {

struct Words {
    std::vector<std::string_view> w;
    const VoiceLine *src = nullptr;

    std::size_t size() const { return w.size(); }
    std::string_view at(std::size_t i) const { return i < w.size() ? w[i] : std::string_view{}; }
    bool is(std::size_t i, std::string_view word) const { return iequals(at(i), word); }
    /* Word i without quotes, as an owned text. */
    std::string str(std::size_t i) const { return std::string(rtrcfg::text::unquote(at(i))); }
    /* The text from word i to the end, without surrounding quotes. */
    std::string rest(std::size_t i) const {
        return i < w.size() ? std::string(rtrcfg::text::unquote(rtrcfg::text::rest_from(src->text, w, i))) : std::string();
    }
};

/* A syslog severity by number or name; -1 when the word is neither. */
int32_t severity(std::string_view word) {
    static constexpr std::string_view names[] = {"emergencies", "alerts",        "critical",      "errors",
                                                 "warnings",    "notifications", "informational", "debugging"};
    int32_t n = -1;
    if (number(word, n, 0, 7)) return n;
    for (int32_t i = 0; i < 8; ++i)
        if (iequals(word, names[i])) return i;
    return -1;
}

/* The key text from word i ("[0|7] TEXT"): the encryption digit is passed over. */
std::string key_text(const Words &s, std::size_t i) {
    int32_t enc = 0;
    if (i + 1 < s.size() && number(s.at(i), enc, 0, 7)) ++i;
    return s.rest(i);
}

class MgmtBuilder {
public:
    /* `type` picks the half of the management records the statements fill (a router-switch's
     * switch half, then its router half). */
    MgmtBuilder(RtrT_Device *device, RtrT_Edm_Common *common, IssueList &issues, int32_t type, bool first_pass)
        : device_(device), common_(common), type_(type), first_pass_(first_pass), issues_(issues),
          firewall_(device->device_type == RTRC_DEVICE_FIREWALL || device->device_type == RTRC_DEVICE_FIREWALL_SWITCH) {}
    void run_ios(const MgmtIr &ir);
    void run_junos(const MgmtIr &ir);

private:
    bool bad(const Words &s, const char *reason, std::size_t key_words = 2) {
        rtrcfg::text::add_issue(issues_.add_to(), leading_words(s.w, key_words), reason, s.src->line);
        return false;
    }

    void ios_header(const Words &s);
    void ios_child(const Words &head, const Words &s);
    void timestamps(const Words &s);
    void logging(const Words &s, bool negated);
    void line_begin(const Words &s);
    void line_child(const Words &s);
    void aaa(const Words &s);
    void aaa_group_child(const Words &head, const Words &s);
    void snmp(const MgmtStatement &st);
    void username(const Words &s);
    void enable(const Words &s);
    void radius(const Words &s);
    void tacacs(const Words &s);
    void dns(const Words &s);
    void add_traps(PrgT_List *&list, const std::vector<std::string> &words);
    void kerberos(const Words &s);
    bool aaa_setting(const Words &s);
    void aaa_dnis(const Words &s);
    void aaa_preauth_child(const Words &s);
    void finish_ios();
    void interface_ppp(const std::string &intf, const Words &s);

    void junos(const Words &s);
    void junos_syslog(const Words &s);

    RtrT_Edm_Logging *log() { return Rtr_Edm_logging_get(common_, type_, device_->device_os); }
    RtrT_DNS *dns_record() {
        /* The description's DNS record is filled once, not again for a router-switch's router half. */
        if (!first_pass_) return nullptr;
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device_);
        if (desc == nullptr) return nullptr;
        if (desc->dns_ptr == nullptr) desc->dns_ptr = Rtr_DNS_Create();
        return desc->dns_ptr;
    }

    void asa_aaa_server(const Words &s);
    void asa_aaa_server_child(const Words &head, const Words &s);
    void asa_aaa(const Words &s);
    void asa_snmp_host(const Words &s);
    void asa_username(const Words &s);
    void asa_enable(const Words &s);
    void asa_remote_access(const Words &s);

    RtrT_Device *device_;
    RtrT_Edm_Common *common_;
    int32_t type_;
    bool first_pass_; /* the first half filled (a router-switch fills two) */
    IssueList &issues_;
    bool firewall_; /* a PIX/ASA/FWSM: its own forms of the statements */
    RtrT_Edm_Line_Table_Entry *ssh_line_ = nullptr;    /* the firewall's SSH sessions */
    RtrT_Edm_Line_Table_Entry *telnet_line_ = nullptr; /* and its Telnet sessions */
    std::vector<std::pair<std::string, bool>> aaa_protocols_; /* "aaa-server NAME protocol": name, RADIUS? */
    RtrT_Edm_Line_Table_Entry *line_ = nullptr; /* the line block being read */
    RtrT_Edm_Line_Table_Entry *junos_vty_ = nullptr;
    std::string des_key_;         /* "key config-key 1 TEXT": the Kerberos private DES key, kept until the end */
    std::vector<int32_t *> seen_; /* the JunOS syslog levels set so far (each replaces its default once) */
};

/* ---- IOS ------------------------------------------------------------------------------------- */

void MgmtBuilder::run_ios(const MgmtIr &ir) {
    Words head;
    for (const MgmtStatement &st : ir.statements) {
        Words s;
        s.src = st.src;
        rtrcfg::text::split_words_keep_quotes(st.src->text, s.w);
        if (!st.src->interface.empty()) {
            interface_ppp(st.src->interface, s);
            continue;
        }
        if (st.header) {
            head = s;
            line_ = nullptr;
            if (st.snmp) snmp(st);
            else ios_header(head);
            continue;
        }
        ios_child(head, s);
    }
    finish_ios();
}

/* The private DES key belongs to the Kerberos settings: it is stored only when the device has them. */
void MgmtBuilder::finish_ios() {
    if (des_key_.empty()) return;
    if (RtrT_Edm_Kerberos_Configuration *k = Rtr_Edm_kerberos_config_access(common_, type_))
        set_text(k->private_des_key, des_key_);
}

void MgmtBuilder::ios_header(const Words &s) {
    if (firewall_) {
        if (s.is(0, "aaa-server")) return asa_aaa_server(s);
        if (s.is(0, "aaa") && (s.is(1, "authentication") || s.is(1, "authorization") || s.is(1, "accounting")))
            return asa_aaa(s);
        if (s.is(0, "snmp-server") && s.is(1, "host")) return asa_snmp_host(s);
        if (s.is(0, "username")) return asa_username(s);
        if (s.is(0, "enable") && s.is(1, "password")) return asa_enable(s);
        if (s.is(0, "ssh") || s.is(0, "telnet")) return asa_remote_access(s);
    }
    if (s.is(0, "service") && s.is(1, "timestamps")) timestamps(s);
    else if (s.is(0, "logging")) logging(s, false);
    else if (s.is(0, "no") && s.is(1, "logging")) {
        Words rest = s;
        rest.w.erase(rest.w.begin());
        logging(rest, true);
    } else if (s.is(0, "line")) line_begin(s);
    else if (s.is(0, "aaa")) aaa(s);
    else if (s.is(0, "username")) username(s);
    else if (s.is(0, "enable")) enable(s);
    else if (s.is(0, "radius-server")) radius(s);
    else if (s.is(0, "tacacs-server")) tacacs(s);
    else if (s.is(0, "ip") && (s.is(1, "radius") || s.is(1, "tacacs")) && s.is(2, "source-interface")) {
        /* "ip radius source-interface I", "ip tacacs source-interface I" */
        if (s.size() < 4) return void(bad(s, "missing interface", 3));
        const std::string name = rtrcfg::canonical_intf_name(s.rest(3), rtrcfg::Vendor::cisco);
        if (s.is(1, "radius")) {
            if (RtrT_Edm_Radius_Configuration *r = Rtr_Edm_radius_config_get(common_, type_)) set_text(r->source_interface, name);
        } else if (RtrT_Edm_TACACS_Configuration *t = Rtr_Edm_tacacs_config_get(common_, type_)) {
            set_text(t->source_interface, name);
        }
    } else if (s.is(0, "ip")) dns(s);
    else if (s.is(0, "kerberos")) kerberos(s);
    else if (s.is(0, "key") && s.is(1, "config-key") && s.is(2, "1")) {
        /* "key config-key 1 TEXT" (not "key config-key password-encrypt", the master key) */
        if (s.size() < 4) return void(bad(s, "missing key", 3));
        des_key_ = s.rest(3);
    }
}

void MgmtBuilder::ios_child(const Words &head, const Words &s) {
    if (head.is(0, "line")) line_child(s);
    else if (head.is(0, "aaa") && head.is(1, "group") && head.is(2, "server")) aaa_group_child(head, s);
    else if (head.is(0, "aaa") && head.is(1, "preauth")) aaa_preauth_child(s);
    else if (firewall_ && head.is(0, "aaa-server")) asa_aaa_server_child(head, s);
}

/* "service timestamps [log|debug] [datetime [msec] [localtime] [show-timezone] [year] | uptime]" */
void MgmtBuilder::timestamps(const Words &s) {
    RtrT_Edm_Timestamps *ts = Rtr_Edm_timestamps_get(common_, type_);
    if (ts == nullptr) return;
    ts->status = 1;
    std::size_t i = 2;
    bool debug = false;
    if (s.is(i, "log") || s.is(i, "debug")) {
        debug = s.is(i, "debug");
        ++i;
    }
    RtrT_Edm_Timestamps_Message *m =
        debug ? Rtr_Edm_debug_timestamps_get(common_, type_) : Rtr_Edm_log_timestamps_get(common_, type_);
    if (m == nullptr) return;
    if (i >= s.size() || s.is(i, "uptime")) {
        m->uptime = 1;
        m->datetime = 0;
        return;
    }
    if (!s.is(i, "datetime")) {
        bad(s, "unknown timestamp form");
        return;
    }
    *m = RtrT_Edm_Timestamps_Message{1, 0, 0, 0, 0};
    for (++i; i < s.size(); ++i) {
        if (s.is(i, "msec")) m->msec = 1;
        else if (s.is(i, "localtime")) m->localtime = 1;
        else if (s.is(i, "show-timezone")) m->show_timezone = 1;
    }
}

/* "logging host A", "logging A.B.C.D", "logging buffered [size] [level]", "logging console|monitor|
 * trap [level]", "logging facility F", "logging source-interface I", "logging on"; with "no" the
 * destination is switched off. */
void MgmtBuilder::logging(const Words &s, bool negated) {
    RtrT_Edm_Logging *lg = log();
    if (lg == nullptr) return;
    std::string_view what = s.at(1);
    int32_t *level = nullptr;
    if (iequals(what, "console")) level = &lg->console_level;
    else if (iequals(what, "monitor")) level = &lg->terminal_level;
    else if (iequals(what, "trap")) level = &lg->syslog_level;
    else if (iequals(what, "buffered")) level = &lg->buffer_level;
    if (negated) {
        if (level != nullptr) *level = -1;
        else if (s.size() == 1 || iequals(what, "on") || iequals(what, "enable")) lg->status = 0;
        return;
    }
    if (level != nullptr) {
        for (std::size_t i = 2; i < s.size(); ++i) {
            int32_t n = severity(s.at(i));
            int32_t size = 0;
            if (level == &lg->buffer_level && severity(s.at(i)) < 0 && number(s.at(i), size, 4096 / 1024, 2147483647))
                lg->buffer_size = size;
            else if (level == &lg->buffer_level && number(s.at(i), size, 8, 2147483647)) lg->buffer_size = size;
            else if (n >= 0) *level = n;
            else if (i == 2) return void(bad(s, "bad severity level"));
        }
        return;
    }
    if (iequals(what, "on") || iequals(what, "enable")) lg->status = 1;
    else if (iequals(what, "buffer-size")) {
        int32_t size = 0;
        if (!number(s.at(2), size, 4096, 2147483647)) return void(bad(s, "bad buffer size"));
        lg->buffer_size = size;
    } else if (iequals(what, "facility")) {
        if (s.size() < 3) return void(bad(s, "missing facility"));
        Rtr_Logging_Syslog_Facility_Set(lg, s.str(2).c_str());
    } else if (iequals(what, "source-interface")) {
        if (s.size() < 3) return void(bad(s, "missing interface"));
        const std::string name = rtrcfg::canonical_intf_name(s.rest(2), rtrcfg::Vendor::cisco);
        Rtr_Logging_Syslog_Source_Intf_Set(lg, name.c_str());
    } else if (iequals(what, "host") || iequals(what, "server")) {
        std::size_t i = 2;
        if (s.is(i, "ipv6") || s.is(i, "vrf")) i += s.is(i, "vrf") ? 2 : 1;
        /* A firewall names the interface the host is reached through first: "logging host IF ADDR". */
        uint32_t addr = 0;
        if (firewall_ && !rtrcfg::parse_ipv4(s.at(i), addr) && !s.at(i + 1).empty()) ++i;
        if (s.at(i).empty()) return void(bad(s, "missing host"));
        Rtr_Logging_Syslog_Host_Create_Add(lg, s.str(i).c_str());
    } else {
        uint32_t addr = 0;
        if (rtrcfg::parse_ipv4(what, addr)) Rtr_Logging_Syslog_Host_Create_Add(lg, s.str(1).c_str());
    }
}

/* "line con 0", "line aux 0", "line vty 0 4", "line tty 1 8", "line 33 48" */
void MgmtBuilder::line_begin(const Words &s) {
    int32_t kind = 4;
    std::size_t i = 1;
    if (s.is(1, "con") || s.is(1, "console")) kind = 3;
    else if (s.is(1, "aux")) kind = 2;
    else if (s.is(1, "vty")) kind = 0;
    else if (s.is(1, "tty")) kind = 1;
    if (kind != 4) ++i;
    int32_t first = 0, last = 0;
    if (!number(s.at(i), first, 0, 65535)) {
        if (kind == 4 || !s.at(i).empty()) return void(bad(s, "bad line number"));
    }
    const bool range = number(s.at(i + 1), last, 0, 65535);
    if (range && last < first) return void(bad(s, "bad line range"));
    line_ = Rtr_Edm_line_table_entry_create_add(common_, type_);
    if (line_ == nullptr) return;
    line_->line_type = kind;
    line_->login_type = 1;
    if (range && last != first) {
        line_->is_range = 1;
        line_->range_first = first;
        line_->range_last = last;
    } else {
        line_->line_number = first;
    }
}

void MgmtBuilder::line_child(const Words &s) {
    RtrT_Edm_Line_Table_Entry *e = line_;
    if (e == nullptr) return;
    if (s.is(0, "login")) {
        if (s.is(1, "local")) e->login_type = 2;
        else if (s.is(1, "tacacs")) e->login_type = 3;
        else if (s.is(1, "authentication")) {
            RtrT_Edm_AAA_Methods_Per_Line_Configuration *m = Rtr_AAA_Methods_Per_Line_Configuration_Create();
            if (m == nullptr) return;
            set_text(m->name, s.at(2).empty() ? std::string_view("default") : s.at(2));
            set_text(m->type, "login");
            m->functionality = RTRC_AAA_AUTHENTICATION;
            if (e->line_methods == nullptr) e->line_methods = prg_list_create();
            prg_list_insert(e->line_methods, m, PRGC_LISTPOS_TAIL);
            e->has_line_methods = 1;
        } else e->login_type = 0;
    } else if (s.is(0, "no") && s.is(1, "login")) {
        e->login_type = 1;
    } else if (s.is(0, "password")) {
        /* "password [0|7] TEXT": the text goes into the line's password cell only. */
        if (s.size() < 2) return void(bad(s, "missing password", 1));
        set_text(e->password, rtrcfg::text::unquote(s.at(s.size() - 1)));
    } else if (s.is(0, "transport") && (s.is(1, "input") || s.is(1, "output"))) {
        PrgT_List *&list = s.is(1, "input") ? e->transport_in : e->transport_out;
        if (s.size() < 3) return void(bad(s, "missing protocol"));
        for (std::size_t i = 2; i < s.size(); ++i) push_text(list, s.at(i));
    } else if (s.is(0, "access-class")) {
        if (s.size() < 2) return void(bad(s, "missing access list", 1));
        const bool out = s.is(s.size() - 1, "out");
        push_text(out ? e->access_class_out : e->access_class_in, s.at(1));
    } else if (s.is(0, "absolute-timeout")) {
        int32_t minutes = 0;
        if (!number(s.at(1), minutes, 0, 10000)) return void(bad(s, "bad timeout", 1));
        e->absolute_timeout = minutes;
    } else if (s.is(0, "shutdown")) {
        e->status = 0;
    }
}

/* Method words of an aaa method list from word `from`: "group NAME" stays one method. */
void push_methods(PrgT_List *&list, const Words &s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s.is(i, "group") && i + 1 < s.size()) {
            push_text(list, std::string(s.at(i)) + " " + std::string(s.at(i + 1)));
            ++i;
        } else if (s.is(i, "broadcast")) {
            continue;
        } else {
            push_text(list, s.at(i));
        }
    }
}

/* "aaa new-model", "aaa authentication|authorization|accounting TYPE [LEVEL] LIST [start-stop|
 * stop-only|none] METHODS", "aaa group server radius|tacacs+ NAME" (a block). */
void MgmtBuilder::aaa(const Words &s) {
    if (s.is(1, "new-model")) {
        if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_)) g->status = 1;
        return;
    }
    if (s.is(1, "group") && s.is(2, "server")) {
        if (s.size() < 5) return void(bad(s, "missing group name", 4));
        if (s.is(3, "radius")) {
            if (RtrT_Edm_Radius_Group_Table *g = Rtr_Edm_radius_group_table_create_add(common_, type_))
                set_text(g->name, s.at(4));
        } else if (s.is(3, "tacacs+")) {
            if (RtrT_Edm_TACACS_Group_Table *g = Rtr_Edm_tacacs_group_table_create_add(common_, type_))
                set_text(g->name, s.at(4));
        }
        return;
    }
    if (aaa_setting(s)) return;
    if (s.is(1, "dnis")) return aaa_dnis(s);
    if (s.is(1, "preauth")) {
        /* "aaa preauth": a block of pre-authentication settings */
        if (RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(common_, type_)) pa->status = 1;
        return;
    }
    RtrT_Edm_AAA_Functionality func;
    if (s.is(1, "authentication")) func = RTRC_AAA_AUTHENTICATION;
    else if (s.is(1, "authorization")) func = RTRC_AAA_AUTHORIZATION;
    else if (s.is(1, "accounting")) func = RTRC_AAA_ACCOUNTING;
    else return;
    std::size_t i = 3;
    std::string type(s.at(2));
    if (type.empty()) return void(bad(s, "missing type"));
    if (iequals(type, "commands") && !s.at(3).empty() && s.at(3).find_first_not_of("0123456789") == std::string_view::npos)
        type.append(" ").append(s.at(i++));
    if (s.at(i).empty()) return void(bad(s, "missing method list"));
    RtrT_Edm_AAA_Method_List_Configuration *ml = Rtr_Edm_aaa_method_list_create_add(common_, type_);
    if (ml == nullptr) return;
    set_text(ml->name, s.at(i++));
    set_text(ml->type, type);
    ml->functionality = func;
    if (func == RTRC_AAA_ACCOUNTING) {
        if (s.is(i, "broadcast")) {
            ml->broadcast = 1;
            ++i;
        }
        if (s.is(i, "stop-only")) ml->accounting_notice = 1, ++i;
        else if (s.is(i, "start-stop")) ml->accounting_notice = 2, ++i;
        else if (s.is(i, "none")) ml->accounting_notice = 0, ++i;
    }
    push_methods(ml->methods, s, i);
}

/* " server A.B.C.D" / " server name NAME" under "aaa group server radius|tacacs+ NAME". */
void MgmtBuilder::aaa_group_child(const Words &head, const Words &s) {
    if (!s.is(0, "server") || s.size() < 2) return;
    const std::string addr = s.is(1, "name") ? s.str(2) : s.str(1);
    if (addr.empty()) return void(bad(s, "missing server", 1));
    if (head.is(3, "radius")) {
        if (RtrT_Edm_Radius_Server_Information *srv = Rtr_Edm_radius_group_server_info_create_add(common_, type_)) {
            set_text(srv->host_name, addr);
            uint32_t value = 0;
            if (rtrcfg::parse_ipv4(addr, value)) srv->address = value;
            int32_t port = 0;
            for (std::size_t i = 2; i + 1 < s.size(); ++i) {
                if (s.is(i, "auth-port") && number(s.at(i + 1), port, 0, 65535)) srv->auth_port = port;
                else if (s.is(i, "acct-port") && number(s.at(i + 1), port, 0, 65535)) srv->acct_port = port;
            }
        }
    } else if (head.is(3, "tacacs+")) {
        Rtr_Edm_tacacs_group_table_address_insert(common_, type_, addr.c_str());
    }
}

/* The trap keywords as notification types (unknown keywords are passed over; "version",
 * "udp-port" and their values are not keywords). */
void MgmtBuilder::add_traps(PrgT_List *&list, const std::vector<std::string> &words) {
    for (const std::string &word : words) {
        RtrT_Edm_Snmp_Server_Notification_Type t = Rtr_Snmp_Server_String_Id_To_Notification_Type(word.c_str());
        if (t == 0) continue;
        RtrT_Edm_Snmp_Server_Notification_Type *cell = Rtr_Edm_Snmp_Server_Notification_Type_Create();
        if (cell == nullptr) return;
        *cell = t;
        if (list == nullptr) list = prg_list_create();
        if (list == nullptr) {
            prg_mem_free(cell);
            return;
        }
        prg_list_insert(list, cell, PRGC_LISTPOS_TAIL);
    }
}

/* An SNMP statement into the SNMP server records (made by the first SNMP statement of any kind). */
void MgmtBuilder::snmp(const MgmtStatement &st) {
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_get(common_, type_);
    if (srv == nullptr) return;
    const MgmtSnmp &v = *st.snmp;
    switch (v.kind) {
    case MgmtSnmpKind::touch:
        break;
    case MgmtSnmpKind::community:
        if (RtrT_Edm_Snmp_Server_Community *c =
                Rtr_Snmp_Server_Community_String_Verify_Add(&srv->communities, v.name.c_str(), 0)) {
            if (v.view_name) set_text(c->view_name, *v.view_name);
            if (v.privilege) c->privilege = *v.privilege;
            if (v.acl) set_text(c->acl, *v.acl);
        }
        break;
    case MgmtSnmpKind::host: {
        RtrT_Edm_Snmp_Server_Host *h = Rtr_Edm_snmp_server_host_create_add(common_, type_);
        if (h == nullptr) return;
        Rtr_Snmp_Server_Host_Name_Set(h, v.name.c_str());
        if (v.informs) h->informs = 1;
        if (v.version) h->version = *v.version;
        if (v.community) Rtr_Snmp_Server_Host_Community_String_Set(h, v.community->c_str());
        if (v.udp_port) h->udp_port = *v.udp_port;
        if (st.issue) break;
        if (v.all_traps) h->all_traps = 1;
        else add_traps(h->traps, v.traps);
        break;
    }
    case MgmtSnmpKind::location:
        Rtr_Snmp_Server_Location_Set(srv, v.name.c_str());
        break;
    case MgmtSnmpKind::contact:
        Rtr_Snmp_Server_Contact_Set(srv, v.name.c_str());
        break;
    case MgmtSnmpKind::chassis_id:
        Rtr_Snmp_Server_Chassis_Id_Set(srv, v.name.c_str());
        break;
    case MgmtSnmpKind::trap_source:
        Rtr_Snmp_Server_Trap_Source_Intf_Set(srv, v.name.c_str());
        break;
    case MgmtSnmpKind::enable_traps:
        if (v.all_traps) srv->all_traps_enabled = 1;
        else add_traps(srv->enabled_traps, v.traps);
        break;
    case MgmtSnmpKind::traps_off:
        /* Each type is disabled in the server's enabled list (an "all" setting becomes the list of
         * every type but those). */
        if (srv->enabled_traps == nullptr) srv->enabled_traps = prg_list_create();
        for (const std::string &word : v.traps)
            if (RtrT_Edm_Snmp_Server_Notification_Type t = Rtr_Snmp_Server_String_Id_To_Notification_Type(word.c_str()))
                Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(srv, t, device_->device_os);
        break;
    case MgmtSnmpKind::view: {
        /* A subtree named twice keeps one row. */
        RtrT_Edm_Snmp_Server_View *view = Rtr_Snmp_Server_View_Get_By_Name(srv, v.name.c_str());
        if (view == nullptr) return;
        RtrT_Edm_Snmp_Server_View_Subtree *sub = Rtr_Snmp_Server_View_Subtree_By_Oid_Access(view, v.oid.c_str());
        if (sub == nullptr) {
            if ((sub = Rtr_Snmp_Server_View_Subtree_Create()) == nullptr) return;
            Rtr_Snmp_Server_View_Subtree_Oid_Set(sub, v.oid.c_str());
            if (view->subtrees == nullptr) view->subtrees = prg_list_create();
            prg_list_insert(view->subtrees, sub, PRGC_LISTPOS_TAIL);
        }
        sub->included = v.included ? 1 : 0;
        break;
    }
    case MgmtSnmpKind::queue_length:
        srv->queue_length = v.number;
        break;
    case MgmtSnmpKind::packet_size:
        srv->packet_size = v.number;
        break;
    case MgmtSnmpKind::trap_timeout:
        srv->timeout = v.number;
        break;
    case MgmtSnmpKind::system_shutdown:
        srv->reload_allowed = 1;
        break;
    case MgmtSnmpKind::manager:
        srv->manager_enabled = 1;
        break;
    }
    if (st.issue) rtrcfg::text::add_issue(issues_.add_to(), st.issue->key, st.issue->reason, st.issue->line);
}

/* "username NAME [privilege N] [secret [0|5|8|9] TEXT | password [0|7] TEXT]" */
void MgmtBuilder::username(const Words &s) {
    if (s.size() < 2) return void(bad(s, "missing name", 1));
    RtrT_Edm_UAC_Username_Database_Entry *u = Rtr_Edm_uac_username_database_entry_verify_add(common_, type_, s.str(1).c_str());
    if (u == nullptr) return;
    for (std::size_t i = 2; i < s.size(); ++i) {
        int32_t n = 0;
        if (s.is(i, "privilege")) {
            if (!number(s.at(i + 1), n, 0, 15)) return void(bad(s, "bad privilege level", 1));
            u->privilege_level = n;
            ++i;
        } else if (s.is(i, "secret") || s.is(i, "password")) {
            const bool secret = s.is(i, "secret");
            int32_t enc = 0;
            std::size_t t = i + 1;
            if (t + 1 < s.size() && number(s.at(t), enc, 0, 9)) ++t;
            if (t >= s.size()) return void(bad(s, "missing password", 1));
            const std::string value = s.rest(t);
            if (secret) {
                u->encryption_md5 = enc == 5 ? 1 : 0;
                set_text(u->encryption_password, value);
            } else {
                u->password_encryption = enc;
                Rtr_Edm_uac_username_database_entry_password_set(u, value.c_str());
            }
            return;
        }
    }
}

/* "enable secret [level N] [0|5|8|9] TEXT", "enable password [level N] [0|7] TEXT" */
void MgmtBuilder::enable(const Words &s) {
    const bool secret = s.is(1, "secret");
    std::size_t i = 2;
    int32_t level = 15, enc = 0;
    if (s.is(i, "level")) {
        if (!number(s.at(i + 1), level, 0, 15)) return void(bad(s, "bad level"));
        i += 2;
    }
    if (i + 1 < s.size() && number(s.at(i), enc, 0, 9)) ++i;
    if (i >= s.size()) return void(bad(s, "missing password"));
    RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e = Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(common_, type_);
    if (e == nullptr) return;
    e->level = level;
    e->enable_type = secret ? 1 : 0;
    e->encryption_type = enc;
    set_text(enc == 0 ? e->password : e->encrypted_password, s.rest(i));
}

/* ---- PIX/ASA forms ------------------------------------------------------------------------- */

/* "aaa-server NAME protocol radius|tacacs+": a server group; "aaa-server NAME [(IF)] host ADDR
 * [KEY] [timeout N]": a server of the group, with "key", "timeout", "authentication-port" and
 * "accounting-port" indented under it. A server is kept twice, as the firewall's RADIUS or
 * TACACS+ host and as a member of its group. */
void MgmtBuilder::asa_aaa_server(const Words &s) {
    if (s.size() < 3) return void(bad(s, "missing group name"));
    const std::string name = s.str(1);
    if (s.is(2, "protocol")) {
        const bool radius = s.is(3, "radius");
        if (!radius && !s.is(3, "tacacs+")) return void(bad(s, "protocol not read"));
        for (const auto &[known, is_radius] : aaa_protocols_)
            if (known == name) return;
        aaa_protocols_.emplace_back(name, radius);
        if (radius) {
            if (RtrT_Edm_Radius_Group_Table *g = Rtr_Edm_radius_group_table_create_add(common_, type_)) set_text(g->name, name);
        } else if (RtrT_Edm_TACACS_Group_Table *g = Rtr_Edm_tacacs_group_table_create_add(common_, type_)) {
            set_text(g->name, name);
        }
        return;
    }
    std::size_t i = 2;
    if (s.at(i).size() > 1 && s.at(i).front() == '(') ++i; /* "(inside)" */
    if (!s.is(i, "host")) return; /* "max-failed-attempts", "deadtime", ... of the group */
    uint32_t addr = 0;
    if (!rtrcfg::parse_ipv4(s.at(i + 1), addr)) return void(bad(s, "bad host address"));
    const auto group = std::find_if(aaa_protocols_.begin(), aaa_protocols_.end(),
                                     [&name](const auto &p) { return p.first == name; });
    if (group == aaa_protocols_.end()) return void(bad(s, "server group without protocol"));
    const std::string host = s.str(i + 1);
    std::string key;
    int32_t timeout = -1;
    for (std::size_t k = i + 2; k < s.size(); ++k) {
        if (s.is(k, "timeout")) number(s.at(++k), timeout, 1, 300);
        else if (key.empty()) key = s.str(k);
    }
    if (group->second) {
        RtrT_Edm_Radius_Host_Information *h = Rtr_Edm_radius_host_info_create_add(common_, type_);
        if (h == nullptr) return;
        Rtr_Radius_Host_Information_Name_Set(h, host.c_str());
        if (!key.empty()) set_text(h->key, key);
        if (timeout > 0) h->timeout = timeout;
        RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_access(common_, type_);
        if (cfg != nullptr && Rtr_Edm_radius_group_table_by_name_access(cfg, name.c_str()) != nullptr) {
            if (RtrT_Edm_Radius_Server_Information *srv = Rtr_Edm_radius_group_server_info_create_add(common_, type_)) {
                set_text(srv->host_name, host);
                srv->address = addr;
            }
        }
    } else {
        RtrT_Edm_TACACS_Host_Information *h = Rtr_Edm_tacacs_host_info_create_add(common_, type_);
        if (h == nullptr) return;
        set_text(h->name, host);
        if (!key.empty()) set_text(h->key, key);
        if (timeout > 0) h->timeout = timeout;
        RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_access(common_, type_);
        if (cfg != nullptr && Rtr_Edm_tacacs_group_table_by_name_access(cfg, name.c_str()) != nullptr)
            Rtr_Edm_tacacs_group_table_address_insert(common_, type_, host.c_str());
    }
}

/* " key TEXT", " timeout N", " authentication-port N", " accounting-port N" under an
 * "aaa-server NAME host ADDR" header: settings of the host just made. */
void MgmtBuilder::asa_aaa_server_child(const Words &head, const Words &s) {
    std::size_t i = 2;
    if (head.at(i).size() > 1 && head.at(i).front() == '(') ++i;
    if (!head.is(i, "host") || s.size() < 2) return;
    const std::string name = head.str(1);
    const auto group = std::find_if(aaa_protocols_.begin(), aaa_protocols_.end(),
                                    [&name](const auto &p) { return p.first == name; });
    if (group == aaa_protocols_.end()) return;
    int32_t n = -1;
    const bool key = s.is(0, "key");
    if (!key && !number(s.at(1), n, 0, 65535)) return;
    if (group->second) {
        RtrT_Edm_Radius_Host_Information *h = Rtr_Edm_radius_host_info_get(common_, type_);
        if (h == nullptr) return;
        if (key) set_text(h->key, s.rest(1));
        else if (s.is(0, "timeout")) h->timeout = n;
        else if (s.is(0, "authentication-port")) h->auth_port = n;
        else if (s.is(0, "accounting-port")) h->acct_port = n;
    } else {
        RtrT_Edm_TACACS_Host_Information *h = Rtr_Edm_tacacs_host_info_get(common_, type_);
        if (h == nullptr) return;
        if (key) set_text(h->key, s.rest(1));
        else if (s.is(0, "timeout")) h->timeout = n;
    }
}

/* "aaa authentication ssh|telnet|http|serial|enable console GROUP [LOCAL]" and
 * "aaa authorization|accounting command|exec GROUP": a method list named after the access it
 * guards ("console" or "default"), whose methods are the server group ("group NAME") and the
 * local user database ("local"). */
void MgmtBuilder::asa_aaa(const Words &s) {
    RtrT_Edm_AAA_Functionality func = s.is(1, "authentication") ? RTRC_AAA_AUTHENTICATION
                                      : s.is(1, "authorization") ? RTRC_AAA_AUTHORIZATION
                                                                 : RTRC_AAA_ACCOUNTING;
    if (s.size() < 4) return void(bad(s, "missing server group"));
    std::size_t i = 3;
    const bool console = s.is(i, "console");
    if (console) ++i;
    if (i >= s.size()) return void(bad(s, "missing server group"));
    if (s.is(2, "match") || s.is(2, "include") || s.is(2, "exclude")) return void(bad(s, "traffic rule not read"));
    RtrT_Edm_AAA_Method_List_Configuration *ml = Rtr_Edm_aaa_method_list_create_add(common_, type_);
    if (ml == nullptr) return;
    set_text(ml->name, console ? "console" : "default");
    set_text(ml->type, s.at(2));
    ml->functionality = func;
    for (; i < s.size(); ++i) {
        if (s.is(i, "LOCAL")) push_text(ml->methods, "local");
        else if (s.is(i, "authentication-server")) push_text(ml->methods, "group authentication-server");
        else push_text(ml->methods, "group " + s.str(i));
    }
    if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_)) g->status = 1;
}

/* "snmp-server host IF ADDR [community TEXT] [version 1|2c|3 [USER]] [udp-port N] [poll|trap]" */
void MgmtBuilder::asa_snmp_host(const Words &s) {
    uint32_t addr = 0;
    if (s.size() < 4 || !rtrcfg::parse_ipv4(s.at(3), addr)) return void(bad(s, "missing interface or host"));
    RtrT_Edm_Snmp_Server_Host *h = Rtr_Edm_snmp_server_host_create_add(common_, type_);
    if (h == nullptr) return;
    Rtr_Snmp_Server_Host_Name_Set(h, s.str(3).c_str());
    bool poll_only = false;
    for (std::size_t i = 4; i < s.size(); ++i) {
        int32_t port = 0;
        if (s.is(i, "community") && i + 1 < s.size()) {
            /* "community 0|8 TEXT": the digit says how the text is stored */
            if (i + 2 < s.size() && (s.is(i + 1, "0") || s.is(i + 1, "8"))) ++i;
            Rtr_Snmp_Server_Host_Community_String_Set(h, s.str(++i).c_str());
        } else if (s.is(i, "version") && i + 1 < s.size()) {
            ++i;
            h->version = s.is(i, "1") ? 0 : s.is(i, "2c") ? 1 : 3;
            if (s.is(i, "3") && i + 1 < s.size()) ++i; /* the SNMPv3 user name */
        } else if (s.is(i, "udp-port") && number(s.at(i + 1), port, 0, 65535)) {
            h->udp_port = port;
            ++i;
        } else if (s.is(i, "poll")) {
            poll_only = true;
        }
    }
    h->all_traps = poll_only ? 0 : 1;
}

/* "username NAME password TEXT [encrypted|pbkdf2|nt-encrypted] [privilege N]",
 * "username NAME nopassword [privilege N]" */
void MgmtBuilder::asa_username(const Words &s) {
    if (s.size() < 2) return void(bad(s, "missing name", 1));
    if (s.is(2, "attributes")) return; /* a block of per-user settings */
    RtrT_Edm_UAC_Username_Database_Entry *u = Rtr_Edm_uac_username_database_entry_verify_add(common_, type_, s.str(1).c_str());
    if (u == nullptr) return;
    for (std::size_t i = 2; i < s.size(); ++i) {
        int32_t n = 0;
        if (s.is(i, "privilege")) {
            if (!number(s.at(i + 1), n, 0, 15)) return void(bad(s, "bad privilege level", 1));
            u->privilege_level = n;
            ++i;
        } else if (s.is(i, "password") && i + 1 < s.size()) {
            const std::string value = s.str(++i);
            if (s.is(i + 1, "encrypted") || s.is(i + 1, "pbkdf2") || s.is(i + 1, "nt-encrypted")) {
                /* the stored hash: the older "encrypted" form is an MD5 digest */
                u->encryption_md5 = s.is(i + 1, "encrypted") ? 1 : 0;
                set_text(u->encryption_password, value);
                ++i;
            } else {
                Rtr_Edm_uac_username_database_entry_password_set(u, value.c_str());
            }
        }
    }
}

/* "enable password TEXT [encrypted|pbkdf2] [level N]" */
void MgmtBuilder::asa_enable(const Words &s) {
    if (s.size() < 3) return void(bad(s, "missing password"));
    int32_t level = 15;
    bool hashed = false;
    for (std::size_t i = 3; i < s.size(); ++i) {
        if (s.is(i, "encrypted") || s.is(i, "pbkdf2")) hashed = true;
        else if (s.is(i, "level") && !number(s.at(++i), level, 0, 15)) return void(bad(s, "bad level"));
    }
    RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e = Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(common_, type_);
    if (e == nullptr) return;
    e->level = level;
    e->enable_type = 0;
    e->encryption_type = hashed ? 5 : 0;
    set_text(hashed ? e->encrypted_password : e->password, s.str(2));
}

/* "ssh|telnet ADDR MASK IF": who may open a management session, and through which interface.
 * The firewall's remote sessions are its virtual terminal lines: one line entry per protocol,
 * with the protocol as its input transport and each permitted network ("ADDR MASK IF") as an
 * inbound access class. "ssh|telnet timeout N", "ssh version N" and the key settings have no
 * place in the line records. */
void MgmtBuilder::asa_remote_access(const Words &s) {
    uint32_t addr = 0, mask = 0;
    if (!rtrcfg::parse_ipv4(s.at(1), addr)) return;
    if (s.size() < 4 || !rtrcfg::parse_ipv4(s.at(2), mask)) return void(bad(s, "missing mask or interface", 1));
    const std::string protocol = s.is(0, "ssh") ? "ssh" : "telnet";
    RtrT_Edm_Line_Table_Entry *&line = protocol == "ssh" ? ssh_line_ : telnet_line_;
    if (line == nullptr) {
        if ((line = Rtr_Edm_line_table_entry_create_add(common_, type_)) == nullptr) return;
        line->line_type = 0;
        line->login_type = 1; /* the session's login is the AAA method list's, not the line's */
        line->is_range = 1;
        line->range_first = 0;
        line->range_last = 4;
        push_text(line->transport_in, protocol);
    }
    push_text(line->access_class_in, s.str(1) + " " + s.str(2) + " " + s.str(3));
}

/* The options after "radius-server|tacacs-server host A": ports, timeout, retransmit count and
 * the key, which ends the statement. Absent targets take no value. */
template <typename Host>
void host_options(const Words &s, Host *h, int32_t *auth_port, int32_t *acct_port, int32_t *retransmit) {
    int32_t n = 0;
    for (std::size_t i = 3; i < s.size(); ++i) {
        if (s.is(i, "key")) {
            set_text(h->key, key_text(s, i + 1));
            return;
        }
        if (!number(s.at(i + 1), n, 0, 65535)) continue;
        if (s.is(i, "auth-port") || s.is(i, "port")) *auth_port = n;
        else if (s.is(i, "acct-port") && acct_port != nullptr) *acct_port = n;
        else if (s.is(i, "timeout")) h->timeout = n;
        else if (s.is(i, "retransmit") && retransmit != nullptr) *retransmit = n;
        ++i;
    }
}

/* "radius-server|tacacs-server key [0|7] TEXT" and "... timeout|retransmit|deadtime N" of the
 * server configuration; false for another statement. */
template <typename Config>
bool server_globals(const Words &s, Config *cfg, int32_t *retransmit, int32_t *deadtime) {
    int32_t n = 0;
    if (s.is(1, "key")) {
        if (s.size() >= 3) set_text(cfg->key, key_text(s, 2));
        return s.size() >= 3;
    }
    if (s.is(1, "timeout") && number(s.at(2), n, 1, 1000)) cfg->timeout = n;
    else if (s.is(1, "retransmit") && retransmit != nullptr && number(s.at(2), n, 0, 100)) *retransmit = n;
    else if (s.is(1, "deadtime") && deadtime != nullptr && number(s.at(2), n, 0, 1440)) *deadtime = n;
    return true;
}

/* "radius-server host A [auth-port N] [acct-port N] [timeout N] [retransmit N] [key [0|7] TEXT]",
 * "radius-server key [0|7] TEXT", "radius-server timeout|retransmit|deadtime N" */
void MgmtBuilder::radius(const Words &s) {
    RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(common_, type_);
    if (cfg == nullptr) return;
    if (s.is(1, "vsa") && s.is(2, "send")) {
        /* "radius-server vsa send [accounting|authentication]": both when neither is named */
        cfg->vsa_mode |= s.is(3, "accounting") ? 1 : s.is(3, "authentication") ? 2 : 3;
        return;
    }
    if (s.is(1, "optional-passwords")) {
        cfg->optional_password = 1;
        return;
    }
    if (s.is(1, "dead-criteria")) {
        /* "radius-server dead-criteria [time SECONDS] [tries N]" */
        int32_t n = 0;
        for (std::size_t i = 2; i < s.size(); i += 2) {
            if (!number(s.at(i + 1), n, 1, 120)) return void(bad(s, "bad dead criteria"));
            if (s.is(i, "time")) cfg->dead_criteria_time = n;
            else if (s.is(i, "tries")) cfg->dead_criteria_tries = n;
        }
        return;
    }
    if (!s.is(1, "host")) {
        if (!server_globals(s, cfg, &cfg->retransmit, &cfg->deadtime)) bad(s, "missing key");
        return;
    }
    if (s.size() < 3) return void(bad(s, "missing host"));
    if (RtrT_Edm_Radius_Host_Information *h = Rtr_Edm_radius_host_info_create_add(common_, type_)) {
        Rtr_Radius_Host_Information_Name_Set(h, s.str(2).c_str());
        host_options(s, h, &h->auth_port, &h->acct_port, &h->retransmit);
    }
}

/* "tacacs-server host A [port N] [timeout N] [key [0|7] TEXT]", "tacacs-server key TEXT",
 * "tacacs-server timeout N" */
void MgmtBuilder::tacacs(const Words &s) {
    RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_get(common_, type_);
    if (cfg == nullptr) return;
    if (s.is(1, "directed-request")) {
        /* "tacacs-server directed-request [restricted] [no-truncate]"; the plain form keeps the
         * model's default */
        const bool no_truncate = s.is(2, "no-truncate") || s.is(3, "no-truncate");
        cfg->directed_request = no_truncate ? (s.is(2, "restricted") ? 3 : 1) : 2;
        return;
    }
    if (!s.is(1, "host")) {
        if (!server_globals(s, cfg, nullptr, nullptr)) bad(s, "missing key");
        return;
    }
    if (s.size() < 3) return void(bad(s, "missing host"));
    if (RtrT_Edm_TACACS_Host_Information *h = Rtr_Edm_tacacs_host_info_create_add(common_, type_)) {
        set_text(h->name, s.str(2));
        host_options(s, h, &h->port, nullptr, nullptr);
    }
}

/* "ip domain list|domain-list NAME", "ip name-server [vrf V] A [B ...]" */
void MgmtBuilder::dns(const Words &s) {
    RtrT_DNS *d = dns_record();
    if (d == nullptr) return;
    if (s.is(1, "name-server")) {
        std::size_t i = 2;
        if (s.is(i, "vrf")) i += 2;
        if (i >= s.size()) return void(bad(s, "missing address"));
        for (; i < s.size(); ++i) {
            uint32_t addr = 0;
            if (rtrcfg::parse_ipv4(s.at(i), addr)) Rtr_DNS_Server_Create_Add(d, std::string(s.at(i)).c_str());
        }
        return;
    }
    const std::size_t at = s.is(1, "domain-list") ? 2 : 3;
    if (s.at(at).empty()) return void(bad(s, "missing name", at));
    Rtr_DNS_Domain_List_Entry_Add(d, s.str(at).c_str());
}

/* An unsigned 32-bit number (SRVTAB timestamps and key fields). */
bool unumber(std::string_view word, uint32_t &out) {
    int64_t value = 0;
    if (word.empty() || word.size() > 10) return false;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 4294967295LL) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

/* "kerberos local-realm R", "kerberos server R HOST [PORT]", "kerberos realm DOMAIN R",
 * "kerberos credentials forward", "kerberos clients mandatory", "kerberos instance map I LEVEL",
 * "kerberos preauth encrypted-unix-timestamp|encrypted-kerberos-timestamp|none", "kerberos srvtab
 * entry PRINCIPAL TYPE TIMESTAMP KEY-VERSION KEY-TYPE KEY-LENGTH KEYTAB". The encrypted keytab is
 * a secret: it goes into its cell only, and a message names the statement's keywords only. */
void MgmtBuilder::kerberos(const Words &s) {
    const std::string_view what = s.at(1);
    if (iequals(what, "srvtab") && !s.is(2, "entry")) return; /* "srvtab remote": fetched from a host, no cell */
    if (!iequals(what, "local-realm") && !iequals(what, "server") && !iequals(what, "realm") && !iequals(what, "credentials") &&
        !iequals(what, "clients") && !iequals(what, "instance") && !iequals(what, "preauth") && !iequals(what, "srvtab"))
        return;
    RtrT_Edm_Kerberos_Configuration *k = Rtr_Edm_kerberos_config_get(common_, type_);
    if (k == nullptr) return;
    int32_t n = 0;
    if (iequals(what, "local-realm")) {
        if (s.size() < 3) return void(bad(s, "missing realm"));
        set_text(k->local_realm, s.str(2));
    } else if (iequals(what, "server")) {
        if (s.size() < 4) return void(bad(s, "missing realm or host"));
        if (s.size() > 4 && !number(s.at(4), n, 1, 65535)) return void(bad(s, "bad port"));
        RtrT_Edm_Kerberos_Server_Information *srv = Rtr_Edm_kerberos_server_info_create_add(common_, type_);
        if (srv == nullptr) return;
        set_text(srv->realm_name, s.str(2));
        set_text(srv->host_identifier, s.str(3));
        if (s.size() > 4) srv->port = n;
    } else if (iequals(what, "realm")) {
        if (s.size() < 4) return void(bad(s, "missing domain or realm"));
        RtrT_Edm_Kerberos_Host_Realm_Mapping *m = Rtr_Edm_kerberos_host_realm_map_create_add(common_, type_);
        if (m == nullptr) return;
        set_text(m->host_name, s.str(2));
        set_text(m->realm_name, s.str(3));
    } else if (iequals(what, "credentials")) {
        if (s.is(2, "forward")) k->credentials_forward = 1;
    } else if (iequals(what, "clients")) {
        if (s.is(2, "mandatory")) k->auth_mandatory = 1;
    } else if (iequals(what, "instance")) {
        if (!s.is(2, "map")) return;
        if (s.size() < 5 || !number(s.at(4), n, 0, 15)) return void(bad(s, "bad instance mapping", 3));
        RtrT_Edm_Kerberos_Instance_Privilege_Mapping *m = Rtr_Edm_kerberos_instance_privilege_mapping_create_add(common_, type_);
        if (m == nullptr) return;
        set_text(m->instance, s.str(3));
        m->privilege_level = n;
    } else if (iequals(what, "preauth")) {
        if (s.is(2, "encrypted-unix-timestamp")) k->preauthentication = 1;
        else if (s.is(2, "encrypted-kerberos-timestamp")) k->preauthentication = 2;
        else if (s.is(2, "none") || s.size() == 2) k->preauthentication = 0;
        else bad(s, "unknown preauthentication");
    } else {
        uint32_t v[5] = {};
        if (s.size() < 10) return void(bad(s, "missing srvtab fields", 3));
        for (std::size_t i = 0; i < 5; ++i)
            if (!unumber(s.at(4 + i), v[i])) return void(bad(s, "bad srvtab number", 3));
        RtrT_Edm_Kerberos_SRVTAB_Entires *e = Rtr_Edm_kerberos_srvtab_entries_create_add(common_, type_);
        if (e == nullptr) return;
        set_text(e->principal, s.str(3));
        e->principal_version = v[0];
        e->timestamp = v[1];
        e->key_version = v[2];
        e->key_type = v[3];
        e->key_length = v[4];
        set_text(e->encrypted_keytab, s.str(9));
    }
}

/* The aaa statements that are settings, not method lists: the accounting options go into the
 * general AAA information; prompts, banners, attempts and the other settings without a cell are
 * passed over. True when the statement was one of them. */
bool MgmtBuilder::aaa_setting(const Words &s) {
    if (s.is(1, "authentication")) {
        static constexpr std::string_view settings[] = {"banner",   "fail-message", "password-prompt", "username-prompt",
                                                        "attempts", "rejected",     "suppress",        "password-maxlength"};
        for (std::string_view w : settings)
            if (s.is(2, w)) return true;
        return s.is(2, "login") && s.is(3, "privilege-mode");
    }
    if (s.is(1, "authorization"))
        return s.size() == 3 && (s.is(2, "config-commands") || s.is(2, "console") || s.is(2, "reverse-access"));
    if (!s.is(1, "accounting")) return false;
    RtrT_Edm_AAA_Gen_Information *g = nullptr;
    auto gen = [&]() { return g != nullptr ? g : (g = Rtr_Edm_aaa_gen_info_get(common_, type_)); };
    int32_t n = 0;
    if (s.is(2, "delay-start")) {
        if (gen()) g->delay_start = 1;
    } else if (s.is(2, "nested")) {
        if (gen()) g->nested_accounting = 1;
    } else if (s.is(2, "suppress")) {
        if (s.is(3, "null-username") && gen()) g->suppress_null_username = 1;
    } else if (s.is(2, "send")) {
        /* "aaa accounting send stop-record authentication failure" */
        if (s.is(3, "stop-record") && s.is(4, "authentication") && s.is(5, "failure") && gen()) g->record_auth_failure = 1;
    } else if (s.is(2, "update")) {
        /* "aaa accounting update [newinfo] [periodic MINUTES]" */
        for (std::size_t i = 3; i < s.size(); ++i) {
            if (s.is(i, "newinfo")) {
                if (gen()) g->new_info_update = 1;
            } else if (s.is(i, "periodic")) {
                if (!number(s.at(i + 1), n, 1, 71582)) {
                    bad(s, "bad update interval");
                    return true;
                }
                if (gen()) g->update_interval = static_cast<uint32_t>(n);
                ++i;
            }
        }
    } else if ((s.is(2, "system") && s.is(3, "guarantee-first")) || s.is(2, "session-duration") || s.is(2, "jitter") ||
               s.is(2, "redundancy") || s.is(2, "resource") || s.is(2, "gigawords")) {
        /* settings without a cell */
    } else {
        return false;
    }
    return true;
}

/* "ppp authentication PROTOCOL... [if-needed] [LIST|default] [callin] [one-time] [optional]",
 * "ppp authorization|accounting [LIST|default]" under an interface: the interface's row of the
 * AAA interface table, one method configuration per statement. */
void MgmtBuilder::interface_ppp(const std::string &intf, const Words &s) {
    RtrT_Edm_AAA_Functionality func;
    if (s.is(1, "authentication")) func = RTRC_AAA_AUTHENTICATION;
    else if (s.is(1, "authorization")) func = RTRC_AAA_AUTHORIZATION;
    else if (s.is(1, "accounting")) func = RTRC_AAA_ACCOUNTING;
    else return;
    static constexpr std::string_view protocols[] = {"chap", "pap", "ms-chap", "ms-chap-v2", "eap"};
    std::vector<std::string_view> protos;
    std::string_view list_name = "default";
    bool call_in = false;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const std::string_view w = s.at(i);
        bool proto = false;
        for (std::string_view p : protocols) proto = proto || iequals(w, p);
        if (proto && func == RTRC_AAA_AUTHENTICATION) protos.push_back(w);
        else if (iequals(w, "callin")) call_in = true;
        else if (iequals(w, "if-needed") || iequals(w, "one-time") || iequals(w, "optional")) continue;
        else list_name = w;
    }
    if (func == RTRC_AAA_AUTHENTICATION && protos.empty()) return void(bad(s, "missing protocol"));
    RtrT_Edm_AAA_Interface_Table_Entry *entry = Rtr_Edm_aaa_interface_table_entry_get(common_, type_);
    if (entry == nullptr || entry->name == nullptr || intf != entry->name) {
        entry = Rtr_Edm_aaa_intf_table_entry_create_add(common_, type_);
        if (entry == nullptr) return;
        set_text(entry->name, intf);
    }
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *m = Rtr_Edm_method_per_interface_create_add(common_, type_);
    if (m == nullptr) return;
    set_text(m->name, list_name);
    m->functionality = func;
    m->call_in = call_in ? 1 : 0;
    for (std::string_view p : protos) push_text(m->protocol_list, p);
}

/* "aaa dnis map enable", "aaa dnis map DNIS authentication ppp group G", "aaa dnis map DNIS
 * accounting network [start-stop|stop-only|stop-failure|none] [broadcast] group G" */
void MgmtBuilder::aaa_dnis(const Words &s) {
    if (!s.is(2, "map")) return;
    RtrT_Edm_AAA_DNIS_Server_Mapping *map = Rtr_Edm_aaa_dnis_server_map_info_get(common_, type_);
    if (map == nullptr) return;
    if (s.is(3, "enable")) {
        map->status = 1;
        return;
    }
    RtrT_Edm_AAA_Functionality func;
    if (s.is(4, "authentication")) func = RTRC_AAA_AUTHENTICATION;
    else if (s.is(4, "accounting")) func = RTRC_AAA_ACCOUNTING;
    else if (s.is(4, "authorization")) func = RTRC_AAA_AUTHORIZATION;
    else return void(bad(s, "bad dnis mapping", 3));
    std::size_t g = 5;
    while (g < s.size() && !s.is(g, "group")) ++g;
    if (s.size() < 7 || g + 1 >= s.size()) return void(bad(s, "missing server group", 3));
    RtrT_Edm_AAA_DNIS_Server_Map_Parameters *e = Rtr_Edm_aaa_dnis_serv_map_params_create_add(common_, type_);
    if (e == nullptr) return;
    set_text(e->dnis_number, s.at(3));
    e->functionality = func;
    set_text(e->type, s.at(5));
    set_text(e->server_group, s.at(g + 1));
    for (std::size_t i = 6; i < g; ++i) {
        if (s.is(i, "broadcast")) e->broadcast = 1;
        else if (s.is(i, "stop-only")) e->accounting_notice = 1;
        else if (s.is(i, "start-stop")) e->accounting_notice = 2;
        else if (s.is(i, "stop-failure")) e->accounting_notice = 3;
    }
}

/* " group G", " dnis|clid|ctype [if-avail|required] [accept-stop] [password TEXT]", " dnis bypass
 * NAME" under "aaa preauth". The password goes into its cell only. */
void MgmtBuilder::aaa_preauth_child(const Words &s) {
    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(common_, type_);
    if (pa == nullptr) return;
    if (s.is(0, "group")) {
        if (s.size() < 2) return void(bad(s, "missing server group", 1));
        set_text(pa->server_group, s.at(1));
        return;
    }
    int32_t method = s.is(0, "dnis") ? 1 : s.is(0, "clid") ? 2 : s.is(0, "ctype") ? 3 : 0;
    if (method == 0) return;
    if (method == 1 && s.is(1, "bypass")) {
        if (s.size() < 3) return void(bad(s, "missing dnis group", 2));
        push_text(pa->bypass_dnis_list, s.at(2));
        return;
    }
    RtrT_Edm_AAA_Pre_Auth_Group_Config *e = Rtr_Edm_aaa_pre_auth_group_create_add(common_, type_);
    if (e == nullptr) return;
    e->method = method;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s.is(i, "if-avail")) e->condition = 1;
        else if (s.is(i, "required")) e->condition = 2;
        else if (s.is(i, "accept-stop")) e->accept_stop = 1;
        else if (s.is(i, "password")) {
            if (i + 1 >= s.size()) return void(bad(s, "missing password", 1));
            set_text(e->password, s.at(i + 1));
            ++i;
        }
    }
}

/* ---- JunOS ----------------------------------------------------------------------------------- */

void MgmtBuilder::run_junos(const MgmtIr &ir) {
    for (const MgmtStatement &st : ir.statements) {
        if (st.snmp) {
            snmp(st);
            continue;
        }
        Words s;
        s.src = st.src;
        rtrcfg::text::split_words_keep_quotes(st.src->text, s.w);
        junos(s);
    }
}

void MgmtBuilder::junos(const Words &s) {
    /* The braces form also gives each block's header ("system name-server") on its own. */
    if (s.size() < 3) return;
    const std::string_view what = s.at(1);
    if (iequals(what, "syslog")) {
        junos_syslog(s);
    } else if (iequals(what, "name-server")) {
        uint32_t addr = 0;
        if (!rtrcfg::parse_ipv4(s.at(2), addr)) return void(bad(s, "bad address"));
        if (RtrT_DNS *d = dns_record()) Rtr_DNS_Server_Create_Add(d, std::string(s.at(2)).c_str());
    } else if (iequals(what, "domain-search")) {
        if (RtrT_DNS *d = dns_record(); d != nullptr && s.size() > 2)
            for (std::size_t i = 2; i < s.size(); ++i)
                if (!s.is(i, "[") && !s.is(i, "]")) Rtr_DNS_Domain_List_Entry_Add(d, s.str(i).c_str());
    } else if (iequals(what, "login")) {
        /* "system login user NAME class C|uid N|authentication encrypted-password TEXT". The
         * model has no place for a user's uid nor for a login class of the file's own ("system
         * login class NAME ..."): they are reported. */
        if (s.is(2, "class")) return void(bad(s, "login class not read", 4));
        if (!s.is(2, "user")) return;
        if (s.size() < 4) return void(bad(s, "missing user name", 3));
        RtrT_Edm_UAC_Username_Database_Entry *u =
            Rtr_Edm_uac_username_database_entry_verify_add(common_, type_, s.str(3).c_str());
        if (u == nullptr) return;
        /* One statement may set several of the user's values ("user NAME uid N class C"): each
         * keyword is looked for with its value after it. */
        std::size_t k = 4;
        while (k + 1 < s.size() && (s.is(k, "uid") || s.is(k, "full-name") || s.is(k, "class"))) {
            if (s.is(k, "class")) {
                if (s.is(k + 1, "super-user")) u->privilege_level = 15;
                else if (s.is(k + 1, "operator")) u->privilege_level = 5;
                else if (s.is(k + 1, "read-only")) u->privilege_level = 1;
                else if (s.is(k + 1, "unauthorized")) u->privilege_level = 0;
                else bad(s, "login class of the file's own not read", 4);
            } else if (s.is(k, "uid")) {
                bad(s, "uid not read", 4);
            }
            k += 2;
        }
        if (s.is(k, "authentication") && s.size() > k + 2) {
            const std::size_t i = k - 4; /* the values below sit i words further on */
            if (s.is(5 + i, "encrypted-password")) {
                u->encryption_md5 = s.str(6 + i).starts_with("$1$") ? 1 : 0;
                set_text(u->encryption_password, s.str(6 + i));
            } else if (s.is(5 + i, "plain-text-password-value")) {
                Rtr_Edm_uac_username_database_entry_password_set(u, s.str(6 + i).c_str());
            }
        }
    } else if (iequals(what, "radius-server") || iequals(what, "tacplus-server")) {
        /* "system radius-server A [secret TEXT] [port N] [timeout N] [retry N]" */
        if (s.size() < 3) return void(bad(s, "missing server"));
        const std::string name = s.str(2);
        int32_t n = 0;
        /* The options both server kinds share; false when the option is none of them. */
        auto common_option = [&](auto *h, int32_t &port) {
            if (s.is(3, "secret") && s.size() > 4) set_text(h->key, s.str(4));
            else if (s.is(3, "port") && number(s.at(4), n, 0, 65535)) port = n;
            else if (s.is(3, "timeout") && number(s.at(4), n, 1, 1000)) h->timeout = n;
            else return false;
            return true;
        };
        if (iequals(what, "radius-server")) {
            RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(common_, type_);
            RtrT_Edm_Radius_Host_Information *h = cfg ? Rtr_Edm_radius_host_info_by_addr_access(cfg, name.c_str()) : nullptr;
            if (h == nullptr && cfg != nullptr && (h = Rtr_Edm_radius_host_info_create_add(common_, type_)) != nullptr)
                Rtr_Radius_Host_Information_Name_Set(h, name.c_str());
            if (h == nullptr || common_option(h, h->auth_port)) return;
            if (s.is(3, "accounting-port") && number(s.at(4), n, 0, 65535)) h->acct_port = n;
            else if (s.is(3, "retry") && number(s.at(4), n, 0, 100)) h->retransmit = n;
        } else {
            RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_get(common_, type_);
            RtrT_Edm_TACACS_Host_Information *h = cfg ? Rtr_Edm_tacacs_host_info_by_addr_access(cfg, name.c_str()) : nullptr;
            if (h == nullptr && cfg != nullptr && (h = Rtr_Edm_tacacs_host_info_create_add(common_, type_)) != nullptr)
                set_text(h->name, name);
            if (h != nullptr) common_option(h, h->port);
        }
    } else if (iequals(what, "authentication-order")) {
        /* "system authentication-order [ radius password ]": the login method list; an order
         * of its own means the device authenticates through AAA. */
        if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_)) g->status = 1;
        RtrT_Edm_AAA_Method_List_Configuration *ml = nullptr;
        if (RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common_, type_))
            ml = Rtr_AAA_Method_List_By_Type_Access(sec, RTRC_AAA_AUTHENTICATION, "login", "default");
        if (ml == nullptr && (ml = Rtr_Edm_aaa_method_list_create_add(common_, type_)) != nullptr) {
            set_text(ml->name, "default");
            set_text(ml->type, "login");
            ml->functionality = RTRC_AAA_AUTHENTICATION;
        }
        if (ml != nullptr)
            for (std::size_t i = 2; i < s.size(); ++i)
                if (!s.is(i, "[") && !s.is(i, "]")) push_text(ml->methods, s.at(i));
    } else if (iequals(what, "services")) {
        /* "system services ssh|telnet ...": what the virtual terminals accept. */
        if (!s.is(2, "ssh") && !s.is(2, "telnet")) return;
        if (junos_vty_ == nullptr) {
            junos_vty_ = Rtr_Edm_line_table_entry_create_add(common_, type_);
            if (junos_vty_ == nullptr) return;
            junos_vty_->line_type = 0;
            junos_vty_->line_number = 0;
            junos_vty_->login_type = 2;
        }
        const std::string proto(s.at(2));
        for (int32_t i = 0, n = prg_list_size(junos_vty_->transport_in); i < n; ++i)
            if (const char *t = static_cast<const char *>(prg_list_access(junos_vty_->transport_in, i)); t && proto == t) return;
        push_text(junos_vty_->transport_in, proto);
    }
}

/* "system syslog host H LEVEL-STATEMENTS | facility-override F", "system syslog file NAME
 * FACILITY LEVEL", "system syslog user U FACILITY LEVEL", "system syslog console FACILITY LEVEL",
 * "system syslog source-address A". The levels of facility "any" become the severity of the
 * matching destination: the syslog servers, the local log files (the device's own buffer), the
 * terminals of logged-in users and the console; of several files or hosts the most verbose counts. */
void MgmtBuilder::junos_syslog(const Words &s) {
    RtrT_Edm_Logging *lg = log();
    if (lg == nullptr) return;
    /* JunOS severity names; "any" is every level, "none" switches the destination off. */
    auto junos_level = [](std::string_view w) -> int32_t {
        static constexpr std::string_view names[] = {"emergency", "alert",  "critical", "error",
                                                     "warning",   "notice", "info",     "any"};
        for (int32_t i = 0; i < 8; ++i)
            if (iequals(w, names[i])) return i;
        return iequals(w, "none") ? -1 : -2;
    };
    const std::string_view where = s.at(2);
    if (iequals(where, "source-address")) {
        if (s.size() > 3) Rtr_Logging_Syslog_Source_Intf_Set(lg, s.str(3).c_str());
        return;
    }
    int32_t *level = nullptr;
    std::size_t at = 4; /* the facility word */
    bool keep_most_verbose = false;
    if (iequals(where, "host")) {
        if (s.size() < 4) return;
        Rtr_Logging_Syslog_Host_Create_Add(lg, s.str(3).c_str());
        if (s.is(4, "facility-override")) {
            if (s.size() < 6) return void(bad(s, "missing facility", 3));
            Rtr_Logging_Syslog_Facility_Set(lg, s.str(5).c_str());
            return;
        }
        level = &lg->syslog_level;
        keep_most_verbose = true;
    } else if (iequals(where, "file")) {
        level = &lg->buffer_level;
        keep_most_verbose = true;
    } else if (iequals(where, "user")) {
        level = &lg->terminal_level;
    } else if (iequals(where, "console")) {
        level = &lg->console_level;
        at = 3;
    } else {
        return;
    }
    if (s.size() <= at || !s.is(at, "any")) return; /* block headers and single facilities */
    const int32_t n = junos_level(s.at(at + 1));
    if (n == -2) return void(bad(s, "bad severity level", 2));
    /* The first statement of a destination replaces the default level. */
    const bool first = std::find(seen_.begin(), seen_.end(), level) == seen_.end();
    if (first) seen_.push_back(level);
    if (first || !keep_most_verbose || n > *level) *level = n;
}

/* The standard access lists that restrict SNMP communities ("snmp-server community X RO 10")
 * become the SNMP server's access lists, one address entry per permitted source: "access-list N
 * permit A [WILDCARD]", "permit host A", "permit any". The wildcard is shown as the subnet mask
 * it stands for. Other access lists are left to the filter records. */
void snmp_access_lists(RtrT_Edm_Common *common, int32_t type, const DeviceConfig &config) {
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_access(common, type);
    if (srv == nullptr) return;
    std::vector<int32_t> numbers;
    for (int32_t i = 0, n = prg_list_size(srv->communities); i < n; ++i) {
        const auto *c = static_cast<const RtrT_Edm_Snmp_Server_Community *>(prg_list_access(srv->communities, i));
        int32_t number_value = 0;
        if (c == nullptr || c->acl == nullptr || !number(c->acl, number_value, 1, 1999)) continue;
        if ((number_value > 99 && number_value < 1300) ||
            std::find(numbers.begin(), numbers.end(), number_value) != numbers.end())
            continue;
        numbers.push_back(number_value);
    }
    for (int32_t acl_number : numbers) {
        RtrT_Edm_Snmp_ACL *acl = nullptr;
        for (const rtrcfg::Setting &st : config.filter_statements) {
            if (st.key != "access-list") continue;
            std::vector<std::string_view> w;
            rtrcfg::text::split_words(st.args, w);
            int32_t n = 0;
            if (w.size() < 3 || !number(w[0], n) || n != acl_number || !iequals(w[1], "permit")) continue;
            std::string addr(w[2]), mask = "255.255.255.255";
            if (iequals(w[2], "any")) addr = "0.0.0.0", mask = "0.0.0.0";
            else if (iequals(w[2], "host")) addr = w.size() > 3 ? std::string(w[3]) : std::string();
            else if (uint32_t wildcard = 0; w.size() > 3 && rtrcfg::parse_ipv4(w[3], wildcard)) {
                const uint32_t m = ~wildcard;
                mask = std::to_string(m >> 24) + "." + std::to_string((m >> 16) & 255) + "." + std::to_string((m >> 8) & 255) +
                       "." + std::to_string(m & 255);
            }
            uint32_t value = 0;
            if (!rtrcfg::parse_ipv4(addr, value)) continue;
            if (acl == nullptr) {
                if ((acl = Rtr_Edm_Snmp_ACL_Create_Add_Unique(common, type, acl_number)) == nullptr) return;
                acl->number = acl_number;
            }
            RtrT_Edm_Snmp_ACL_IP_Addr *entry = Rtr_Snmp_ACL_IP_Addr_Create();
            if (entry == nullptr) return;
            set_text(entry->ip_addr, addr);
            set_text(entry->ip_netmask, mask);
            if (acl->addresses == nullptr) acl->addresses = prg_list_create();
            prg_list_insert(acl->addresses, entry, PRGC_LISTPOS_TAIL);
        }
    }
}

} // namespace

void mgmt_apply(RtrT_Device *device, const DeviceConfig &config, const char *file_name) noexcept {
    if (device == nullptr) return;
    try {
        if (!config.domain_name.empty()) {
            if (RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device)) {
                if (desc->dns_ptr == nullptr) desc->dns_ptr = Rtr_DNS_Create();
                Rtr_DNS_Default_Domain_Name_Set(desc->dns_ptr, config.domain_name.c_str());
            }
        }
        if (config.mgmt_lines.empty()) return;
        RtrT_Edm_Common *common = Rtr_Device_Common_Get(device);
        if (common == nullptr) {
            common = Rtr_Edm_Common_Create();
            if (common == nullptr) return;
            Rtr_Device_Common_Set(device, common);
        }
        IssueList issues;
        /* A router-switch's one configuration manages both halves: the statements fill the
         * switch half and then the router half (its problems reported once). A firewall's
         * management plane is a router's: firewalls and firewall switches fill the router half. */
        const int32_t dtype = device->device_type;
        const bool both = dtype == RTRC_DEVICE_ROUTER_SWITCH;
        const bool firewall = dtype == RTRC_DEVICE_FIREWALL || dtype == RTRC_DEVICE_FIREWALL_SWITCH;
        const int32_t first = firewall ? RTRC_DEVICE_ROUTER : dtype;
        /* The statements are read once; each half replays them. */
        const rtrcfg::MgmtIr ir =
            config.junos() ? rtrcfg::mgmt_read_junos(config.mgmt_lines) : rtrcfg::mgmt_read_ios(config.mgmt_lines, firewall);
        for (int32_t type : {first, both ? RTRC_DEVICE_ROUTER : 0}) {
            if (type == 0) continue;
            const bool first_pass = type == first;
            IssueList second_pass;
            MgmtBuilder builder(device, common, first_pass ? issues : second_pass, type, first_pass);
            if (config.junos()) builder.run_junos(ir);
            else {
                builder.run_ios(ir);
                snmp_access_lists(common, type, config);
            }
        }
        issues.post(file_name);
    } catch (...) {
        /* Out of memory on a pathological file: the records made so far stay with the device. */
    }
}

} // namespace rtrrec
