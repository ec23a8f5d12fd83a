/* Management and access-security records of a device, built only through the module's exported
 * Rtr_* functions and the record fields of the plugin contract. The management statements come
 * read from mgmt_ios.cpp / mgmt_junos.cpp (mgmt_ir.h) and are replayed here in file order, each
 * with the problems found in it: a known statement with a missing or bad value is posted with
 * its file and line and its leading keywords only. */
#include "common/records/mgmt_build.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/mgmt_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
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
#include "prg.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::MgmtAaa;
using rtrcfg::MgmtAaaFunc;
using rtrcfg::MgmtAaaKind;
using rtrcfg::MgmtDns;
using rtrcfg::MgmtDnsKind;
using rtrcfg::MgmtEnable;
using rtrcfg::MgmtIr;
using rtrcfg::MgmtKerberos;
using rtrcfg::MgmtKerberosKind;
using rtrcfg::MgmtLine;
using rtrcfg::MgmtLineKind;
using rtrcfg::MgmtLogDest;
using rtrcfg::MgmtLogging;
using rtrcfg::MgmtLogKind;
using rtrcfg::MgmtProto;
using rtrcfg::MgmtServer;
using rtrcfg::MgmtServerKind;
using rtrcfg::MgmtSnmp;
using rtrcfg::MgmtSnmpKind;
using rtrcfg::MgmtStatement;
using rtrcfg::MgmtTimestamps;
using rtrcfg::MgmtUser;

namespace {

/* Removes from a list of owned texts every one equal to `value` ignoring case (a "no" form's
 * value); the list stays, maybe empty. */
void texts_remove(PrgT_List *list, const std::string &value) {
    rtr_list_remove_all<char>(
        list, [&](const char *text) { return rtr_text_ci(text, value.c_str()); }, [](char *text) { prg_mem_free(text); });
}

RtrT_Edm_AAA_Functionality functionality(MgmtAaaFunc func) {
    switch (func) {
    case MgmtAaaFunc::authentication:
        return RTRC_AAA_AUTHENTICATION;
    case MgmtAaaFunc::authorization:
        return RTRC_AAA_AUTHORIZATION;
    case MgmtAaaFunc::accounting:
        break;
    }
    return RTRC_AAA_ACCOUNTING;
}

/* A line entry as a file makes it. The record starts with an absolute timeout of 1440 minutes,
 * which no file configured: a line has none until its "absolute-timeout" says so, so the value
 * is cleared here (the writer leaves a cleared timeout out). */
RtrT_Edm_Line_Table_Entry *file_line(RtrT_Edm_Line_Table_Entry *entry) {
    if (entry != nullptr) entry->absolute_timeout = 0;
    return entry;
}

/* The member of a RADIUS group named so (its host name: an address or a server's name). */
RtrT_Edm_Radius_Server_Information *radius_member(const RtrT_Edm_Radius_Group_Table *group, const std::string &name) {
    return rtr_list_find<RtrT_Edm_Radius_Server_Information>(
        group->server_list, [&](const RtrT_Edm_Radius_Server_Information *k) { return rtr_text_ci(k->host_name, name.c_str()); });
}

/* The address of a TACACS+ group's member. */
const char *tacacs_member(const RtrT_Edm_TACACS_Group_Table *group, const std::string &address) {
    return rtr_list_find<const char>(group->address_list, [&](const char *t) { return rtr_text_ci(t, address.c_str()); });
}

/* Removes the server group of that name from the configuration; false when it has none. */
template <typename Group, typename Config, typename Destroy>
bool remove_group(Config *cfg, const std::string &name, Destroy destroy) {
    if (cfg == nullptr) return false;
    const auto named = [&](const Group *g) { return rtr_text_ci(g->name, name.c_str()); };
    if (rtr_list_find<Group>(cfg->group_list, named) == nullptr) return false;
    rtr_list_remove_all<Group>(cfg->group_list, named, destroy);
    return true;
}

/* The system whose statements are replayed: each has values of its own for what a file leaves out. */
enum class MgmtOs : uint8_t { ios, ios_xr, nx_os, firewall, junos };

/* `item` appended to `list` (made when missing); NULL when there is no item, or when the list
 * cannot be made and the item is passed to `release` (a fresh block holds nothing else). */
template <typename T, typename Release = void (*)(void *)>
T *append_to(PrgT_List *&list, T *item, Release release = prg_mem_free) {
    if (item == nullptr) return nullptr;
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) {
        release(item);
        return nullptr;
    }
    prg_list_insert(list, item, PRGC_LISTPOS_TAIL);
    return item;
}

class MgmtBuilder {
public:
    /* `type` picks the half of the management records the statements fill (a router-switch's
     * switch half, then its router half). */
    MgmtBuilder(RtrT_Device *device, RtrT_Edm_Common *common, IssueList &issues, int32_t type, bool first_pass, MgmtOs os,
                const std::unordered_set<std::string> *acl_names)
        : device_(device), common_(common), type_(type), first_pass_(first_pass), issues_(issues), os_(os),
          acl_names_(acl_names) {}
    MgmtBuilder(const MgmtBuilder &) = delete;
    MgmtBuilder &operator=(const MgmtBuilder &) = delete;
    /* Templates that never joined the line table (the replay ended early) are released. */
    ~MgmtBuilder() {
        for (Template &t : templates_) Rtr_Line_Table_Entry_Destroy(t.entry);
    }
    /* Replays the statements in file order. */
    void run(const MgmtIr &ir);

    void apply(const MgmtStatement &, const std::monostate &) {}
    void apply(const MgmtStatement &st, const MgmtSnmp &v);
    void apply(const MgmtStatement &st, const MgmtTimestamps &v);
    void apply(const MgmtStatement &st, const MgmtLogging &v);
    void apply(const MgmtStatement &st, const MgmtLine &v);
    void apply(const MgmtStatement &st, const MgmtAaa &v);
    void apply(const MgmtStatement &st, const MgmtServer &v);
    void apply(const MgmtStatement &st, const MgmtUser &v);
    void apply(const MgmtStatement &st, const MgmtEnable &v);
    void apply(const MgmtStatement &st, const MgmtDns &v);
    void apply(const MgmtStatement &st, const MgmtKerberos &v);

private:
    /* Posts the problems found in the statement. */
    void post(const MgmtStatement &st) {
        for (const rtrcfg::MgmtIssue &issue : st.issues)
            rtrcfg::text::add_issue(issues_.add_to(), issue.key, issue.reason, issue.line);
    }

    void snmp(const MgmtStatement &st);
    void firewall_snmp_host(const MgmtSnmp &v);
    void add_enabled_traps(PrgT_List *&list, const MgmtStatement &st, const std::vector<std::string> &words,
                           const std::string &key);
    void add_host_traps(PrgT_List *&list, const MgmtStatement &st, const MgmtSnmp &v);
    void add_categories(PrgT_List *&list, const std::vector<std::string> &categories);
    /* A problem the build finds in a statement, posted once (by the first half filled). */
    void report(const MgmtStatement &st, const std::string &key, const char *reason) {
        if (first_pass_) rtrcfg::text::add_issue(issues_.add_to(), key, reason, st.src != nullptr ? st.src->line : 0);
    }
    /* The statement's words up to the one that names `what` (all of them when none does). */
    static std::string key_through(const MgmtStatement &st, std::string_view what) {
        if (st.src == nullptr) return std::string();
        std::vector<std::string_view> w;
        rtrcfg::text::split_words(st.src->text, w);
        std::size_t n = 1;
        while (n < w.size() && !rtrcfg::text::iequals(rtrcfg::text::unquote(w[n - 1]), what)) ++n;
        return leading_words(w, n);
    }
    /* A "no" form that found nothing to remove, named by its words up to the one that names what
     * it removes (`what`). */
    void removes_nothing(const MgmtStatement &st, std::string_view what, const char *reason) {
        if (st.src != nullptr) report(st, key_through(st, what), reason);
    }
    /* An access list a management statement names is one the file defines (a JunOS file's lists
     * are the ones its communities' clients make, always defined). */
    bool acl_defined(const std::string &name) const { return acl_names_ == nullptr || acl_names_->contains(name); }
    void line_child(const MgmtStatement &st, const MgmtLine &v);
    void remote_access(const MgmtLine &v);
    void aaa_accounting(const MgmtAaa &v);
    void method_list(const MgmtAaa &v);
    void snmp_remove(const MgmtStatement &st, RtrT_Edm_Snmp_Server *srv, const MgmtSnmp &v);
    void dnis(const MgmtAaa &v);
    void preauth(const MgmtAaa &v);
    void interface_ppp(const MgmtAaa &v);
    void radius(const MgmtServer &v);
    void tacacs(const MgmtServer &v);
    void server_group(const MgmtStatement &st, const MgmtServer &v);
    void group_member_removed(const MgmtStatement &st, const MgmtServer &v);
    RtrT_Edm_Radius_Group_Table *radius_group_named(const std::string &name);
    RtrT_Edm_TACACS_Group_Table *tacacs_group_named(const std::string &name);
    RtrT_Edm_Radius_Server_Information *group_server(RtrT_Edm_Radius_Group_Table *group);
    void firewall_host(const MgmtServer &v);
    void host_setting(const MgmtServer &v);
    void kerberos(const MgmtKerberos &v);
    void group(const MgmtStatement &st, const MgmtAaa &v);
    void task_group_line(const MgmtAaa &v);
    void user_group_line(const MgmtStatement &st, const MgmtAaa &v);
    void finish_ios();
    void finish_lines();
    void finish_servers();
    void finish_users();
    int32_t group_level(const std::string &group, int32_t depth) const;

    void junos_level(const MgmtLogging &v, int32_t *level);
    void host_level_removed(RtrT_Edm_Logging *lg, const std::string &host);
    void junos_service(const MgmtLine &v);

    /* The logging record; made with the system's own console, terminal and buffer values: IOS
     * logs every level to all three in a 4096-byte buffer; a firewall logs to none of them unless
     * told, and JunOS and NX-OS have defaults of their own, so none of them writes IOS's levels
     * and buffer size. NX-OS has no level for its syslog servers at large either (each server
     * takes its own): none is written but a server's. */
    RtrT_Edm_Logging *log() {
        const bool made = Rtr_Edm_logging_access(common_, type_, device_->device_os) != nullptr;
        RtrT_Edm_Logging *lg = Rtr_Edm_logging_get(common_, type_, device_->device_os);
        if (lg == nullptr || made) return lg;
        if (os_ == MgmtOs::firewall) lg->console_level = lg->terminal_level = lg->buffer_level = -1;
        else if (os_ == MgmtOs::junos || os_ == MgmtOs::nx_os)
            lg->console_level = lg->terminal_level = lg->buffer_level = kLevelNotStated;
        if (os_ == MgmtOs::nx_os) lg->syslog_level = kLevelNotStated;
        if (os_ != MgmtOs::ios && os_ != MgmtOs::ios_xr) lg->buffer_size = -1;
        return lg;
    }
    /* The SNMP server record, made by the first SNMP statement of any kind, without the queue
     * length, packet size and trap timeout the module starts it with: only a file's own values
     * are written. */
    RtrT_Edm_Snmp_Server *snmp_server() {
        const bool made = Rtr_Edm_snmp_server_access(common_, type_) != nullptr;
        RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_get(common_, type_);
        if (srv != nullptr && !made) srv->queue_length = srv->packet_size = srv->timeout = -1;
        return srv;
    }
    static constexpr int32_t kLevelNotStated = -2; /* a level the logging writer leaves unwritten */
    RtrT_DNS *dns_record() {
        /* The description's DNS record is filled once, not again for a router-switch's router half. */
        if (!first_pass_) return nullptr;
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device_);
        if (desc == nullptr) return nullptr;
        if (desc->dns_ptr == nullptr) desc->dns_ptr = Rtr_DNS_Create();
        return desc->dns_ptr;
    }

    RtrT_Device *device_;
    RtrT_Edm_Common *common_;
    int32_t type_;
    bool first_pass_; /* the first half filled (a router-switch fills two) */
    IssueList &issues_;
    RtrT_Edm_Line_Table_Entry *ssh_line_ = nullptr;    /* the firewall's SSH sessions */
    RtrT_Edm_Line_Table_Entry *telnet_line_ = nullptr; /* and its Telnet sessions */
    RtrT_Edm_Line_Table_Entry *line_ = nullptr;        /* the line block being read */
    RtrT_Edm_Line_Table_Entry *junos_vty_ = nullptr;
    MgmtOs os_;
    const std::unordered_set<std::string> *acl_names_; /* the access lists the file defines; null: not checked */
    /* IOS-XR line templates, made apart from the line table: each joins it at the end with the
     * lines of the VTY pools that take it; `src` is the template's line. */
    struct Template {
        std::string name;
        RtrT_Edm_Line_Table_Entry *entry;
        int32_t line;
    };
    std::vector<Template> templates_;
    std::vector<const MgmtStatement *> pools_;      /* "vty-pool" statements, in file order */
    RtrT_Edm_AAA_Task_Group *task_group_ = nullptr; /* the task or user group being read */
    /* the server host and server group whose block is being read (the settings under it are its) */
    RtrT_Edm_Radius_Host_Information *radius_host_ = nullptr;
    RtrT_Edm_TACACS_Host_Information *tacacs_host_ = nullptr;
    RtrT_Edm_Radius_Group_Table *radius_group_ = nullptr;
    RtrT_Edm_TACACS_Group_Table *tacacs_group_ = nullptr;
    RtrT_Edm_AAA_User_Group *user_group_ = nullptr;
    bool directed_request_set_ = false;          /* the file sets the TACACS+ directed request */
    bool radius_dead_set_ = false;               /* or the RADIUS deadtime or dead criteria */
    std::unordered_set<std::string> users_made_; /* the users of the username database, by name */
    /* The IOS-XR groups and NX-OS roles of each user, with the statement that names each; and
     * the user groups each IOS-XR user group of the file inherits. */
    struct UserGroup {
        std::string name;
        const MgmtStatement *st;
    };
    std::unordered_map<std::string, std::vector<UserGroup>> user_groups_;
    std::unordered_set<std::string> roles_removed_; /* NX-OS users whose roles a "no" form took away */
    std::unordered_map<std::string, std::vector<std::string>> group_inherits_;
    std::string des_key_; /* "key config-key 1 TEXT": the Kerberos private DES key, kept until the end */
    int32_t des_key_line_ = 0;
    std::vector<int32_t *> seen_; /* the JunOS syslog levels set so far (each replaces its default once) */
    /* The syslog servers given a level of their own (NX-OS "logging server A 6", IOS-XR "severity",
     * JunOS hosts), with it, and the syslog level before the first of them: what a removal of the
     * last one gives back. */
    std::vector<std::pair<std::string, int32_t>> host_levels_;
    int32_t level_before_hosts_ = 0;
};

void MgmtBuilder::run(const MgmtIr &ir) {
    for (const MgmtStatement &st : ir.statements) {
        if (st.header) {
            line_ = nullptr;
            task_group_ = nullptr;
            user_group_ = nullptr;
            radius_host_ = nullptr;
            tacacs_host_ = nullptr;
            radius_group_ = nullptr;
            tacacs_group_ = nullptr;
        }
        /* Every problem a reader found reaches the message window, whatever the form. */
        post(st);
        std::visit([&](const auto &v) { apply(st, v); }, st.form);
    }
    finish_ios();
    finish_lines();
    finish_servers();
    finish_users();
}

/* What the file leaves out of the server settings: a TACACS+ directed request not stated stays
 * unwritten (IOS asks directed requests unless told not to; firewalls and JunOS have no such
 * setting); a firewall's or JunOS' RADIUS settings have no deadtime nor dead criteria of IOS'. */
void MgmtBuilder::finish_servers() {
    if (RtrT_Edm_TACACS_Configuration *t = Rtr_Edm_tacacs_config_access(common_, type_); t && !directed_request_set_)
        t->directed_request = 2;
    RtrT_Edm_Radius_Configuration *r = Rtr_Edm_radius_config_access(common_, type_);
    if (r == nullptr || radius_dead_set_ || (os_ != MgmtOs::firewall && os_ != MgmtOs::junos)) return;
    r->deadtime = r->dead_criteria_time = r->dead_criteria_tries = -1;
}

/* The statement names the user's group (IOS-XR " group G"), not a role (NX-OS "role R"). */
bool group_word(const MgmtStatement &st) {
    std::vector<std::string_view> w;
    if (st.src != nullptr) rtrcfg::text::split_words(st.src->text, w);
    return std::none_of(w.begin(), w.end(), [](std::string_view k) { return rtrcfg::text::iequals(k, "role"); });
}

/* The level a built-in IOS-XR user group or NX-OS role gives its users, or that an IOS-XR user
 * group of the file gives through the built-in groups it inherits: 15 for the groups and roles
 * that may change the configuration (IOS-XR root-system, root-lr, netadmin, sysadmin and
 * serviceadmin; NX-OS network-admin and vdc-admin), 1 for those that may look only (IOS-XR
 * operator; NX-OS network-operator and vdc-operator), N for NX-OS "priv-N"; -1 when unknown (a
 * role of the file's own, IOS-XR cisco-support, a group inheriting none of these). */
int32_t MgmtBuilder::group_level(const std::string &group, int32_t depth) const {
    static constexpr std::pair<std::string_view, int32_t> kXrGroups[] = {
        {"root-system", 15}, {"root-lr", 15}, {"netadmin", 15}, {"sysadmin", 15}, {"serviceadmin", 15}, {"operator", 1}};
    static constexpr std::pair<std::string_view, int32_t> kNxRoles[] = {
        {"network-admin", 15}, {"vdc-admin", 15}, {"network-operator", 1}, {"vdc-operator", 1}};
    using Levels = std::span<const std::pair<std::string_view, int32_t>>;
    for (const auto &[name, level] : os_ == MgmtOs::nx_os ? Levels(kNxRoles) : Levels(kXrGroups))
        if (rtrcfg::text::iequals(group, name)) return level;
    if (int32_t n = 0; os_ == MgmtOs::nx_os && rtrcfg::text::istarts_with(group, "priv-") &&
                       rtrcfg::text::number(std::string_view(group).substr(5), 0, 15, n))
        return n;
    int32_t level = -1;
    if (const auto inherits = group_inherits_.find(group); inherits != group_inherits_.end() && depth < 16)
        for (const std::string &parent : inherits->second) level = std::max(level, group_level(parent, depth + 1));
    return level;
}

/* An IOS-XR or NX-OS user's level: the highest its groups or roles give. An NX-OS user given no
 * role is a network operator (the device's default role), an IOS-XR user without a group may do
 * nothing (0). A group whose level is unknown is reported: the user keeps the level of its other
 * groups, or the lowest level when none gives one, never a full administrator's. */
void MgmtBuilder::finish_users() {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common_, type_);
    if (sec == nullptr) return;
    for (RtrT_Edm_UAC_Username_Database_Entry *u :
         rtr_list_of<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database)) {
        if (u == nullptr || u->username == nullptr) continue;
        const auto found = user_groups_.find(u->username);
        const std::vector<UserGroup> none;
        const std::vector<UserGroup> &groups = found != user_groups_.end() ? found->second : none;
        if (os_ != MgmtOs::ios_xr && os_ != MgmtOs::nx_os) {
            /* a group or role in a file of another system gives its user no level */
            for (const UserGroup &g : groups)
                report(*g.st, "username " + std::string(u->username) + (group_word(*g.st) ? " group " : " role ") + g.name,
                       os_ == MgmtOs::firewall
                           ? "not read: the model has no place for a user's role or group in a firewall's file"
                           : "not read: the model has no place for a user's role or group in a file read as IOS");
            continue;
        }
        int32_t level = -1;
        for (const UserGroup &g : groups) level = std::max(level, group_level(g.name, 0));
        /* an NX-OS user given no role has the network operator's; one whose roles were all taken
         * away has none */
        if (groups.empty()) level = os_ == MgmtOs::nx_os && !roles_removed_.contains(u->username) ? 1 : 0;
        for (const UserGroup &g : groups)
            if (group_level(g.name, 0) < 0 && level < 15)
                report(
                    *g.st,
                    group_word(*g.st) ? key_through(*g.st, g.name) : "username " + std::string(u->username) + " role " + g.name,
                    level >= 0 ? "not read: the level this group or role gives is unknown; the user keeps the level its other "
                                 "groups or roles give"
                               : "not read: the level this group or role gives is unknown; the user is given the lowest level");
        u->privilege_level = std::max(level, 0);
    }
}

/* IOS-XR line templates join the line table with the lines of the VTY pools that take them: a
 * pool's row goes to its template, whose lines are those of its pools (the default template's
 * without a pool: the default pool, lines 0-4). A pool whose template has no block gets a row
 * of its own; a template no pool takes serves no line and is reported. */
void MgmtBuilder::finish_lines() {
    if (templates_.empty() && pools_.empty()) return;
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common_, type_);
    if (sec == nullptr) return;
    struct Span {
        int32_t first = -1, last = -1;
    };
    std::vector<Span> spans(templates_.size());
    for (const MgmtStatement *st : pools_) {
        const MgmtLine &v = *st->get<MgmtLine>();
        const std::string &tmpl = v.words.front();
        std::size_t at = 0;
        while (at < templates_.size() && templates_[at].name != tmpl) ++at;
        RtrT_Edm_Line_Table_Entry *entry = nullptr;
        if (at < templates_.size()) {
            entry = templates_[at].entry;
            Span &span = spans[at];
            span.first = span.first < 0 ? v.first : std::min(span.first, v.first);
            span.last = std::max(span.last, *v.last);
        } else {
            if ((entry = file_line(Rtr_Edm_line_table_entry_create_add(common_, type_))) == nullptr) return;
            entry->line_type = 0;
            entry->login_type = 1;
            entry->is_range = *v.last != v.first ? 1 : 0;
            entry->range_first = v.first;
            entry->range_last = *v.last;
            entry->line_number = v.first;
        }
        RtrT_Edm_Line_VTY_Pool_Config *pool = append_to(entry->vty_pools, Rtr_Edm_Line_VTY_Pool_Config_Create());
        if (pool == nullptr) return;
        set_text(pool->name, v.text);
        set_text(pool->line_template, tmpl);
        pool->first_vty = v.first;
        pool->last_vty = *v.last;
    }
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        RtrT_Edm_Line_Table_Entry *entry = templates_[i].entry;
        templates_[i].entry = nullptr;
        Span span = spans[i];
        if (span.first < 0 && templates_[i].name == "default") span = Span{0, 4};
        if (span.first < 0) {
            if (first_pass_)
                rtrcfg::text::add_issue(issues_.add_to(), "line template " + templates_[i].name, "used by no vty-pool",
                                        templates_[i].line);
            Rtr_Line_Table_Entry_Destroy(entry);
            continue;
        }
        entry->is_range = span.last != span.first ? 1 : 0;
        entry->range_first = span.first;
        entry->range_last = span.last;
        entry->line_number = span.first;
        append_to(sec->line_table, entry, Rtr_Line_Table_Entry_Destroy);
    }
    templates_.clear();
}

/* The private DES key belongs to the Kerberos settings: it is stored only when the device has
 * them, and reported otherwise. */
void MgmtBuilder::finish_ios() {
    if (des_key_.empty()) return;
    if (RtrT_Edm_Kerberos_Configuration *k = Rtr_Edm_kerberos_config_access(common_, type_))
        set_text(k->private_des_key, des_key_);
    else if (first_pass_)
        rtrcfg::text::add_issue(issues_.add_to(), "key config-key 1", "not read: the device has no Kerberos settings",
                                des_key_line_);
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtSnmp &v) {
    if (v.kind == MgmtSnmpKind::firewall_host) firewall_snmp_host(v);
    else snmp(st);
}

void MgmtBuilder::apply(const MgmtStatement &, const MgmtTimestamps &v) {
    RtrT_Edm_Timestamps *ts = Rtr_Edm_timestamps_get(common_, type_);
    if (ts == nullptr) return;
    if (v.off) {
        /* those messages lose their stamp; the service is on while the others keep one */
        if (RtrT_Edm_Timestamps_Message *m = v.debug ? ts->debug_messages : ts->log_messages) m->uptime = m->datetime = 0;
        const auto stamped = [](const RtrT_Edm_Timestamps_Message *m) {
            return m != nullptr && (m->uptime == 1 || m->datetime == 1);
        };
        ts->status = stamped(ts->log_messages) || stamped(ts->debug_messages) ? 1 : 0;
        return;
    }
    ts->status = 1;
    RtrT_Edm_Timestamps_Message *m =
        v.debug ? Rtr_Edm_debug_timestamps_get(common_, type_) : Rtr_Edm_log_timestamps_get(common_, type_);
    if (m == nullptr) return;
    switch (v.form) {
    case MgmtTimestamps::Form::uptime:
        m->uptime = 1;
        m->datetime = 0;
        break;
    case MgmtTimestamps::Form::unknown:
        break;
    case MgmtTimestamps::Form::datetime:
        *m = RtrT_Edm_Timestamps_Message{1, 0, 0, 0, 0};
        if (v.msec) m->msec = 1;
        if (v.localtime) m->localtime = 1;
        if (v.show_timezone) m->show_timezone = 1;
        break;
    }
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtLogging &v) {
    if (v.kind == MgmtLogKind::begun) return;
    RtrT_Edm_Logging *lg = log();
    if (lg == nullptr) return;
    int32_t *level = nullptr;
    switch (v.dest) {
    case MgmtLogDest::none:
        break;
    case MgmtLogDest::console:
        level = &lg->console_level;
        break;
    case MgmtLogDest::terminal:
        level = &lg->terminal_level;
        break;
    case MgmtLogDest::syslog:
        level = &lg->syslog_level;
        break;
    case MgmtLogDest::buffer:
        level = &lg->buffer_level;
        break;
    }
    switch (v.kind) {
    case MgmtLogKind::begun:
        break;
    case MgmtLogKind::level:
        if (v.buffer_size) lg->buffer_size = *v.buffer_size;
        if (v.level && level != nullptr) *level = *v.level;
        break;
    case MgmtLogKind::level_off:
        if (level != nullptr) *level = -1;
        break;
    case MgmtLogKind::off:
        lg->status = 0;
        break;
    case MgmtLogKind::on:
        lg->status = 1;
        break;
    case MgmtLogKind::buffer_size:
        if (v.buffer_size) lg->buffer_size = *v.buffer_size;
        break;
    case MgmtLogKind::facility:
        Rtr_Logging_Syslog_Facility_Set(lg, v.text.c_str());
        break;
    case MgmtLogKind::source_interface:
        Rtr_Logging_Syslog_Source_Intf_Set(lg, v.text.c_str());
        break;
    case MgmtLogKind::host:
    case MgmtLogKind::junos_host:
        Rtr_Logging_Syslog_Host_Create_Add(lg, v.text.c_str());
        if (v.kind == MgmtLogKind::junos_host && v.facility) Rtr_Logging_Syslog_Facility_Set(lg, v.facility->c_str());
        if (v.level && level == &lg->syslog_level) {
            /* the level a host is given again replaces its earlier one; the servers take the most
             * verbose of their hosts' levels */
            if (host_levels_.empty()) level_before_hosts_ = *level;
            std::erase_if(host_levels_, [&](const auto &h) { return rtr_text_ci(h.first.c_str(), v.text.c_str()); });
            host_levels_.emplace_back(v.text, *v.level);
            if (std::find(seen_.begin(), seen_.end(), level) == seen_.end()) seen_.push_back(level);
            *level = host_levels_.front().second;
            for (const auto &h : host_levels_) *level = std::max(*level, h.second);
        } else if (v.level && level != nullptr) {
            junos_level(v, level);
        }
        break;
    case MgmtLogKind::junos_level:
        if (v.level && level != nullptr) junos_level(v, level);
        break;
    case MgmtLogKind::host_removal:
        if (!Rtr_Logging_Syslog_Host_Access(lg, v.text.c_str())) {
            removes_nothing(st, v.text, "removes nothing: the device has no such syslog server");
            break;
        }
        Rtr_Logging_Syslog_Host_Curr_Remove_Destroy(lg);
        host_level_removed(lg, v.text);
        break;
    }
}

/* The syslog level once a server given a level of its own is removed: the most verbose of those
 * left, or the level before the first of them when none is. */
void MgmtBuilder::host_level_removed(RtrT_Edm_Logging *lg, const std::string &host) {
    const auto before = host_levels_.size();
    std::erase_if(host_levels_, [&](const auto &h) { return rtr_text_ci(h.first.c_str(), host.c_str()); });
    if (host_levels_.size() == before) return;
    int32_t level = level_before_hosts_;
    for (std::size_t i = 0; i < host_levels_.size(); ++i)
        if (i == 0 || host_levels_[i].second > level) level = host_levels_[i].second;
    lg->syslog_level = level;
}

/* A destination's level from a JunOS statement or a syslog host's own level: the first
 * statement of a destination replaces the default level; of several files or hosts the most
 * verbose counts. */
void MgmtBuilder::junos_level(const MgmtLogging &v, int32_t *level) {
    const bool first = std::find(seen_.begin(), seen_.end(), level) == seen_.end();
    if (first) seen_.push_back(level);
    if (first || !v.most_verbose || *v.level > *level) *level = *v.level;
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtLine &v) {
    switch (v.kind) {
    case MgmtLineKind::begin:
        /* The lines a statement names again (a configlet's "line vty 0 4") are the same entry. */
        if (RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common_, type_))
            line_ = rtr_list_find<RtrT_Edm_Line_Table_Entry>(sec->line_table, [&](const RtrT_Edm_Line_Table_Entry *e) {
                if (e->line_type != v.line_type || (e->is_range == 1) != v.last.has_value()) return false;
                if (v.last) return e->range_first == v.first && e->range_last == *v.last;
                return e->line_number == (v.numbered ? v.first : -1);
            });
        else line_ = nullptr;
        if (line_ != nullptr) return;
        if ((line_ = file_line(Rtr_Edm_line_table_entry_create_add(common_, type_))) == nullptr) return;
        line_->line_type = v.line_type;
        line_->login_type = 1;
        if (v.last) {
            line_->is_range = 1;
            line_->range_first = v.first;
            line_->range_last = *v.last;
        } else if (v.numbered) {
            line_->line_number = v.first;
        }
        return;
    case MgmtLineKind::template_begin:
        /* a template named again (a configlet's "line default") is the same one */
        for (const Template &t : templates_)
            if (t.name == v.text) return void(line_ = t.entry);
        if ((line_ = file_line(Rtr_Line_Table_Entry_Create())) == nullptr) return;
        line_->line_type = 0;
        line_->login_type = 1;
        templates_.push_back(Template{v.text, line_, st.src != nullptr ? st.src->line : 0});
        return;
    case MgmtLineKind::vty_pool:
        pools_.push_back(&st);
        return;
    case MgmtLineKind::remote_access:
        remote_access(v);
        return;
    case MgmtLineKind::junos_service:
        junos_service(v);
        return;
    case MgmtLineKind::begun:
        return;
    default:
        /* a line under "line" (the reader reports those of a block it does not read) */
        if (line_ != nullptr) line_child(st, v);
        return;
    }
}

/* A statement under "line": a line holds one login type, password, absolute timeout and method
 * list of each kind, one access class per direction and one list of protocols per direction,
 * so a statement given again (a block entered again) replaces the earlier one. */
void MgmtBuilder::line_child(const MgmtStatement &st, const MgmtLine &v) {
    RtrT_Edm_Line_Table_Entry *e = line_;
    switch (v.kind) {
    case MgmtLineKind::login:
        e->login_type = v.login_type;
        break;
    case MgmtLineKind::login_method: {
        const std::string type = v.words.empty() ? std::string() : v.words.front();
        const auto same_kind = [&](const RtrT_Edm_AAA_Methods_Per_Line_Configuration *m) {
            return m->functionality == v.number && rtr_text_ci_or_absent(m->type, type.empty() ? nullptr : type.c_str());
        };
        if (v.removes) {
            if (rtr_list_find<RtrT_Edm_AAA_Methods_Per_Line_Configuration>(e->line_methods, same_kind) == nullptr)
                return removes_nothing(st, type, "removes nothing: the line names no such method list");
            rtr_list_remove_all<RtrT_Edm_AAA_Methods_Per_Line_Configuration>(e->line_methods, same_kind,
                                                                             Rtr_AAA_Methods_Per_Line_Configuration_Destroy);
            if (prg_list_size(e->line_methods) == 0) e->has_line_methods = 0;
            break;
        }
        if (e->line_methods == nullptr) e->line_methods = prg_list_create(); /* the list first: no entry left over */
        RtrT_Edm_AAA_Methods_Per_Line_Configuration *m =
            rtr_list_find<RtrT_Edm_AAA_Methods_Per_Line_Configuration>(e->line_methods, same_kind);
        if (m == nullptr && e->line_methods != nullptr) {
            if ((m = Rtr_AAA_Methods_Per_Line_Configuration_Create()) == nullptr) return;
            prg_list_insert(e->line_methods, m, PRGC_LISTPOS_TAIL);
        }
        if (m == nullptr) return;
        set_text(m->name, v.text);
        if (!type.empty()) set_text(m->type, type);
        m->functionality = v.number;
        e->has_line_methods = 1;
        break;
    }
    case MgmtLineKind::password:
        set_text(e->password, v.text);
        break;
    case MgmtLineKind::transport_in:
    case MgmtLineKind::transport_out: {
        PrgT_List *&list = v.kind == MgmtLineKind::transport_in ? e->transport_in : e->transport_out;
        if (!v.removes || v.words.empty()) rtr_text_list_destroy(&list);
        for (const std::string &w : v.words) {
            if (v.removes) texts_remove(list, w);
            else push_text(list, w);
        }
        break;
    }
    case MgmtLineKind::access_class_in:
    case MgmtLineKind::access_class_out: {
        PrgT_List *&list = v.kind == MgmtLineKind::access_class_in ? e->access_class_in : e->access_class_out;
        if (v.removes) {
            if (rtr_list_find<const char>(list, [&](const char *t) { return rtr_text_ci(t, v.text.c_str()); }) == nullptr)
                return removes_nothing(st, v.text, "removes nothing: the line has no such access class");
            texts_remove(list, v.text);
            break;
        }
        rtr_text_list_destroy(&list);
        if (acl_defined(v.text)) push_text(list, v.text);
        else
            report(st, key_through(st, v.text),
                   "not read: the access list is not defined in the file; the line is kept without an access class in that "
                   "direction");
        break;
    }
    case MgmtLineKind::absolute_timeout:
        e->absolute_timeout = v.number;
        break;
    case MgmtLineKind::shutdown:
        e->status = 0;
        break;
    default:
        break;
    }
}

/* The firewall's remote sessions are its virtual terminal lines: one line entry per protocol,
 * with the protocol as its input transport and each permitted network ("ADDR MASK IF") as an
 * inbound access class. */
void MgmtBuilder::remote_access(const MgmtLine &v) {
    RtrT_Edm_Line_Table_Entry *&line = v.ssh ? ssh_line_ : telnet_line_;
    if (line == nullptr) {
        if ((line = file_line(Rtr_Edm_line_table_entry_create_add(common_, type_))) == nullptr) return;
        line->line_type = 0;
        line->login_type = 1; /* the session's login is the AAA method list's, not the line's */
        line->is_range = 1;
        line->range_first = 0;
        line->range_last = 4;
        push_text(line->transport_in, v.ssh ? "ssh" : "telnet");
    }
    /* a network permitted again (a configlet's statement) is the same entry */
    if (rtr_list_find<const char>(line->access_class_in, [&](const char *t) { return rtr_text_ci(t, v.text.c_str()); }) ==
        nullptr)
        push_text(line->access_class_in, v.text);
}

/* JunOS "system services": one virtual terminal line accepts every protocol named. */
void MgmtBuilder::junos_service(const MgmtLine &v) {
    if (junos_vty_ == nullptr) {
        junos_vty_ = file_line(Rtr_Edm_line_table_entry_create_add(common_, type_));
        if (junos_vty_ == nullptr) return;
        junos_vty_->line_type = 0; /* all of them: the file numbers none */
        junos_vty_->login_type = 2;
    }
    for (int32_t i = 0, n = prg_list_size(junos_vty_->transport_in); i < n; ++i)
        if (const char *t = static_cast<const char *>(prg_list_access(junos_vty_->transport_in, i)); t && v.text == t) return;
    push_text(junos_vty_->transport_in, v.text);
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtAaa &v) {
    switch (v.kind) {
    case MgmtAaaKind::begun:
        break;
    case MgmtAaaKind::new_model:
    case MgmtAaaKind::old_model:
        if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_))
            g->status = v.kind == MgmtAaaKind::new_model ? 1 : 0;
        break;
    case MgmtAaaKind::accounting:
        aaa_accounting(v);
        break;
    case MgmtAaaKind::banner:
    case MgmtAaaKind::fail_message:
        if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_))
            set_text(v.kind == MgmtAaaKind::banner ? g->banner : g->fail_message, v.name);
        break;
    case MgmtAaaKind::method_list:
    case MgmtAaaKind::firewall_method_list:
    case MgmtAaaKind::login_order:
        method_list(v);
        break;
    case MgmtAaaKind::method_list_removal:
        if (RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common_, type_);
            sec != nullptr && Rtr_AAA_Method_List_By_Type_Access(sec, functionality(v.func),
                                                                 v.type.empty() ? nullptr : v.type.c_str(), v.name.c_str()))
            Rtr_AAA_Method_List_Curr_Remove(sec);
        break;
    case MgmtAaaKind::dnis_enable:
    case MgmtAaaKind::dnis_map:
        return dnis(v);
    case MgmtAaaKind::preauth:
        if (RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(common_, type_)) pa->status = 1;
        break;
    case MgmtAaaKind::preauth_group:
    case MgmtAaaKind::preauth_bypass:
    case MgmtAaaKind::preauth_method:
        return preauth(v);
    case MgmtAaaKind::ppp:
        interface_ppp(v);
        break;
    case MgmtAaaKind::task_group:
    case MgmtAaaKind::user_group:
    case MgmtAaaKind::group_task:
    case MgmtAaaKind::group_inherit:
    case MgmtAaaKind::group_description:
    case MgmtAaaKind::group_task_group:
    case MgmtAaaKind::default_task_group:
        return group(st, v);
    }
}

/* An IOS-XR task or user group, a line under the one read last, or the default task group. A
 * user group's task groups have no cell: the group keeps them as ("taskgroup", NAME) pairs and
 * they are reported. */
void MgmtBuilder::group(const MgmtStatement &st, const MgmtAaa &v) {
    RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_);
    if (g == nullptr) return;
    switch (v.kind) {
    case MgmtAaaKind::default_task_group:
        set_text(g->default_task_group, v.name);
        return;
    /* a group named again (its block entered again) is the same group */
    case MgmtAaaKind::task_group:
        task_group_ = rtr_list_find<RtrT_Edm_AAA_Task_Group>(
            g->task_group_list, [&](const RtrT_Edm_AAA_Task_Group *k) { return rtr_text_exact(k->name, v.name.c_str()); });
        if (task_group_ == nullptr && (task_group_ = append_to(g->task_group_list, Rtr_Edm_AAA_Task_Group_Create())) != nullptr)
            set_text(task_group_->name, v.name);
        return;
    case MgmtAaaKind::user_group:
        user_group_ = rtr_list_find<RtrT_Edm_AAA_User_Group>(
            g->user_group_list, [&](const RtrT_Edm_AAA_User_Group *k) { return rtr_text_exact(k->name, v.name.c_str()); });
        if (user_group_ == nullptr && (user_group_ = append_to(g->user_group_list, Rtr_Edm_AAA_User_Group_Create())) != nullptr)
            set_text(user_group_->name, v.name);
        return;
    default:
        break;
    }
    if (task_group_ != nullptr) task_group_line(v);
    else if (user_group_ != nullptr) user_group_line(st, v);
}

/* A line under "taskgroup NAME". An inherited built-in group is also named by its flag. */
void MgmtBuilder::task_group_line(const MgmtAaa &v) {
    RtrT_Edm_AAA_Task_Group *tg = task_group_;
    if (v.kind == MgmtAaaKind::group_description) {
        set_text(tg->description, v.name);
    } else if (v.kind == MgmtAaaKind::group_task) {
        RtrT_Edm_AAA_Task_Config *tc = append_to(tg->task_config_list, Rtr_Edm_AAA_Task_Config_Create());
        if (tc == nullptr) return;
        set_text(tc->task_id, v.name);
        tc->task_type = v.method;
    } else if (v.kind == MgmtAaaKind::group_inherit) {
        auto *e =
            append_to(tg->inherit_list,
                      static_cast<RtrT_Edm_AAA_Task_Group_Inherit *>(prg_mem_alloc(sizeof(RtrT_Edm_AAA_Task_Group_Inherit))));
        if (e == nullptr) return;
        *e = RtrT_Edm_AAA_Task_Group_Inherit{nullptr, -1, -1, -1, -1, -1, -1, -1};
        set_text(e->name, v.name);
        const struct {
            std::string_view name;
            int32_t RtrT_Edm_AAA_Task_Group_Inherit::*flag;
        } builtin[] = {{"netadmin", &RtrT_Edm_AAA_Task_Group_Inherit::inherit_net_admin},
                       {"operator", &RtrT_Edm_AAA_Task_Group_Inherit::inherit_operator},
                       {"sysadmin", &RtrT_Edm_AAA_Task_Group_Inherit::inherit_sys_admin},
                       {"cisco-support", &RtrT_Edm_AAA_Task_Group_Inherit::inherit_cisco_support},
                       {"root-lr", &RtrT_Edm_AAA_Task_Group_Inherit::inherit_root_lr},
                       {"root-system", &RtrT_Edm_AAA_Task_Group_Inherit::inherit_root_system},
                       {"serviceadmin", &RtrT_Edm_AAA_Task_Group_Inherit::inherit_service_admin}};
        for (const auto &b : builtin)
            if (b.name == v.name) e->*b.flag = 1;
    }
}

/* A line under "usergroup NAME". */
void MgmtBuilder::user_group_line(const MgmtStatement &st, const MgmtAaa &v) {
    RtrT_Edm_AAA_User_Group *ug = user_group_;
    if (v.kind == MgmtAaaKind::group_description) {
        set_text(ug->description, v.name);
    } else if (v.kind == MgmtAaaKind::group_inherit) {
        push_text(ug->inherit_list, v.name);
        if (ug->name != nullptr) group_inherits_[ug->name].push_back(v.name);
    } else if (v.kind == MgmtAaaKind::group_task_group) {
        auto *pair = append_to(ug->pair_list,
                               static_cast<RtrT_Edm_AAA_User_Group_Pair *>(prg_mem_alloc(sizeof(RtrT_Edm_AAA_User_Group_Pair))));
        if (pair == nullptr) return;
        *pair = RtrT_Edm_AAA_User_Group_Pair{nullptr, nullptr};
        set_text(pair->first, "taskgroup");
        set_text(pair->second, v.name);
        if (first_pass_)
            rtrcfg::text::add_issue(issues_.add_to(), "taskgroup " + v.name,
                                    "not read: the model has no place for a user group's task groups",
                                    st.src != nullptr ? st.src->line : 0);
    }
}

/* The accounting options go into the general AAA information (made by the first of them). */
void MgmtBuilder::aaa_accounting(const MgmtAaa &v) {
    if (!v.delay_start && !v.nested && !v.suppress_null_username && !v.record_failure && !v.new_info && !v.interval) return;
    RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_);
    if (g == nullptr) return;
    if (v.delay_start) g->delay_start = 1;
    if (v.nested) g->nested_accounting = 1;
    if (v.suppress_null_username) g->suppress_null_username = 1;
    if (v.record_failure) g->record_auth_failure = 1;
    if (v.new_info) g->new_info_update = 1;
    if (v.interval) g->update_interval = static_cast<uint32_t>(*v.interval);
}

/* A method list: a router's "aaa authentication|authorization|accounting ...", a firewall's, or
 * JunOS' authentication order (the default login list, found again when listed before; an order
 * of its own means the device authenticates through AAA). */
void MgmtBuilder::method_list(const MgmtAaa &v) {
    RtrT_Edm_AAA_Method_List_Configuration *ml = nullptr;
    if (v.kind == MgmtAaaKind::login_order) {
        if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_)) g->status = 1;
        if (RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common_, type_))
            ml = Rtr_AAA_Method_List_By_Type_Access(sec, RTRC_AAA_AUTHENTICATION, "login", "default");
        if (ml == nullptr && (ml = Rtr_Edm_aaa_method_list_create_add(common_, type_)) != nullptr) {
            set_text(ml->name, "default");
            set_text(ml->type, "login");
            ml->functionality = RTRC_AAA_AUTHENTICATION;
        }
        /* "set system authentication-order M" given again adds M to the order, once */
        if (ml != nullptr)
            for (const std::string &m : v.methods)
                if (rtr_list_find<const char>(ml->methods, [&](const char *t) { return rtr_text_ci(t, m.c_str()); }) == nullptr)
                    push_text(ml->methods, m);
        return;
    }
    /* The lists are written with the general information: a file that gives lists without "aaa
     * new-model" (NX-OS, where AAA is always on) makes it too. */
    Rtr_Edm_aaa_gen_info_get(common_, type_);
    /* A list defined again replaces the earlier definition: one row, the later methods. */
    if (RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common_, type_))
        ml = Rtr_AAA_Method_List_By_Type_Access(sec, functionality(v.func), v.type.empty() ? nullptr : v.type.c_str(),
                                                v.name.c_str());
    if (ml != nullptr) {
        if (ml->methods != nullptr) prg_list_destroy(ml->methods, 1);
        ml->methods = prg_list_create();
        ml->broadcast = 0;
        ml->accounting_notice = 0;
    } else if ((ml = Rtr_Edm_aaa_method_list_create_add(common_, type_)) == nullptr) {
        return;
    }
    set_text(ml->name, v.name);
    set_text_or_null(&ml->type, v.type); /* NX-OS' default accounting list has no type */
    ml->functionality = functionality(v.func);
    if (v.broadcast) ml->broadcast = 1;
    if (v.notice) ml->accounting_notice = *v.notice;
    for (const std::string &m : v.methods) push_text(ml->methods, m);
    if (v.kind == MgmtAaaKind::firewall_method_list)
        if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common_, type_)) g->status = 1;
}

/* The DNIS-to-server-group mapping (made by any "aaa dnis map" statement). */
void MgmtBuilder::dnis(const MgmtAaa &v) {
    RtrT_Edm_AAA_DNIS_Server_Mapping *map = Rtr_Edm_aaa_dnis_server_map_info_get(common_, type_);
    if (map == nullptr) return;
    if (v.kind == MgmtAaaKind::dnis_enable) {
        map->status = 1;
        return;
    }
    if (v.kind != MgmtAaaKind::dnis_map) return;
    RtrT_Edm_AAA_DNIS_Server_Map_Parameters *e = Rtr_Edm_aaa_dnis_serv_map_params_create_add(common_, type_);
    if (e == nullptr) return;
    set_text(e->dnis_number, v.name);
    e->functionality = functionality(v.func);
    set_text(e->type, v.type);
    set_text(e->server_group, v.group);
    if (v.broadcast) e->broadcast = 1;
    if (v.notice) e->accounting_notice = *v.notice;
}

/* A line of the "aaa preauth" block into the pre-authentication record. */
void MgmtBuilder::preauth(const MgmtAaa &v) {
    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(common_, type_);
    if (pa == nullptr) return;
    switch (v.kind) {
    case MgmtAaaKind::preauth_group:
        set_text(pa->server_group, v.group);
        break;
    case MgmtAaaKind::preauth_bypass:
        push_text(pa->bypass_dnis_list, v.name);
        break;
    case MgmtAaaKind::preauth_method: {
        RtrT_Edm_AAA_Pre_Auth_Group_Config *e = Rtr_Edm_aaa_pre_auth_group_create_add(common_, type_);
        if (e == nullptr) return;
        e->method = v.method;
        if (v.condition != 0) e->condition = v.condition;
        if (v.accept_stop) e->accept_stop = 1;
        if (v.password) set_text(e->password, *v.password);
        break;
    }
    default:
        break;
    }
}

/* The interface's row of the AAA interface table, one method configuration per statement. */
void MgmtBuilder::interface_ppp(const MgmtAaa &v) {
    /* An interface named again (a configlet's block) is the same row, and its statement of a kind
     * (authentication, authorization, accounting) given again replaces the earlier one. */
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common_, type_);
    if (sec == nullptr) return;
    RtrT_Edm_AAA_Interface_Table_Entry *entry = rtr_list_find<RtrT_Edm_AAA_Interface_Table_Entry>(
        sec->aaa_interface_table,
        [&](const RtrT_Edm_AAA_Interface_Table_Entry *e) { return rtr_text_exact(e->name, v.interface.c_str()); });
    if (entry == nullptr) {
        if ((entry = Rtr_Edm_aaa_intf_table_entry_create_add(common_, type_)) == nullptr) return;
        set_text(entry->name, v.interface);
    }
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *m = rtr_list_find<RtrT_Edm_AAA_Methods_Per_Interface_Configuration>(
        entry->method_config_list,
        [&](const RtrT_Edm_AAA_Methods_Per_Interface_Configuration *k) { return k->functionality == functionality(v.func); });
    if (m != nullptr) rtr_text_list_destroy(&m->protocol_list);
    else
        m = append_to(entry->method_config_list, Rtr_AAA_Methods_Per_Interface_Configuration_Create(),
                      Rtr_AAA_Methods_Per_Interface_Configuration_Destroy);
    if (m == nullptr) return;
    set_text(m->name, v.name);
    m->functionality = functionality(v.func);
    m->call_in = v.call_in ? 1 : 0;
    for (const std::string &p : v.methods) push_text(m->protocol_list, p);
}

/* Adds notification type `t` to `list` (made when missing) unless listed already. */
void add_trap(PrgT_List *&list, RtrT_Edm_Snmp_Server_Notification_Type t) {
    for (const RtrT_Edm_Snmp_Server_Notification_Type *have : rtr_list_of<const RtrT_Edm_Snmp_Server_Notification_Type>(list))
        if (have != nullptr && *have == t) return;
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

/* A text as trap names are compared: lower case, without blanks, hyphens and underscores. */
std::string trap_name(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '-' && c != '_') out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return out;
}

/* The last notification type: "All". */
constexpr RtrT_Edm_Snmp_Server_Notification_Type kLastTrapType = 90;

/* The notification type a keyword names: the module's keyword, else the type whose name it
 * spells ("system", "entity"); 0 for none. */
RtrT_Edm_Snmp_Server_Notification_Type trap_type(const std::string &word) {
    if (RtrT_Edm_Snmp_Server_Notification_Type t = Rtr_Snmp_Server_String_Id_To_Notification_Type(word.c_str())) return t;
    const std::string name = trap_name(word);
    for (RtrT_Edm_Snmp_Server_Notification_Type t = 1; t < kLastTrapType; ++t)
        if (const char *symbol = Rtr_Snmp_Server_Notification_Type_Symbol_Get(t); symbol != nullptr && trap_name(symbol) == name)
            return t;
    return 0;
}

/* The child type of `parent` an option of it names ("snmp linkdown": LinkDown, "envmon fan":
 * Envmon Fan); 0 for none. */
RtrT_Edm_Snmp_Server_Notification_Type trap_child(RtrT_Edm_Snmp_Server_Notification_Type parent, const std::string &option) {
    const char *parent_symbol = Rtr_Snmp_Server_Notification_Type_Symbol_Get(parent);
    const std::string_view head =
        parent_symbol != nullptr ? std::string_view(parent_symbol).substr(0, std::string_view(parent_symbol).find(' ')) : "";
    const std::string name = trap_name(option), prefixed = trap_name(std::string(head) + option);
    for (RtrT_Edm_Snmp_Server_Notification_Type t = 1; t < kLastTrapType; ++t) {
        if (!Rtr_Edm_Snmp_Server_Notification_Is_Child_Type(t, parent)) continue;
        const std::string symbol = trap_name(Rtr_Snmp_Server_Notification_Type_Symbol_Get(t));
        if (symbol == name || symbol == prefixed) return t;
    }
    return 0;
}

/* An IOS-XR "snmp-server traps ..." statement (in a file that may not show it is IOS-XR). */
bool xr_traps_form(const MgmtStatement &st) {
    if (st.src == nullptr) return false;
    std::vector<std::string_view> w;
    rtrcfg::text::split_words(st.src->text, w);
    return w.size() > 1 && rtrcfg::text::iequals(w[1], "traps");
}

/* The reason of a trap type the model has no notification type for ("rf", "bfd", "ospf"). */
constexpr char kTrapTypeNotRead[] = "trap type not read: the model has no place for it";

/* "flash [insertion] [removal]": the model keeps the two flash notifications as types of their
 * own, with no parent type; the keyword alone enables both. Adds those `options` name (from
 * word 1 on; the unnamed ones reported by the caller) and returns whether `words` was such. */
bool add_flash_traps(PrgT_List *&list, const std::vector<std::string> &words, std::string &unread) {
    static constexpr struct {
        std::string_view option, symbol;
    } kFlash[] = {{"insertion", "Flash Insert"}, {"removal", "Flash Remove"}};
    if (words.empty() || !rtrcfg::text::iequals(words.front(), "flash")) return false;
    bool named = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        bool known = false;
        for (const auto &f : kFlash)
            if (rtrcfg::text::iequals(words[i], f.option)) {
                add_trap(list, trap_type(std::string(f.symbol)));
                known = named = true;
            }
        if (!known && unread.empty()) unread = words[i];
    }
    if (!named)
        for (const auto &f : kFlash) add_trap(list, trap_type(std::string(f.symbol)));
    return true;
}

/* The notification types of "... traps TYPE [OPTIONS]" (IOS, NX-OS "enable traps", IOS-XR
 * "traps"): the type, or the child types its options name ("snmp linkup linkdown"). A type the
 * model has none for, and options that name no child type (the type's own settings, such as
 * "snmp-server enable traps bgp cbgp2"), are reported as not read. */
void MgmtBuilder::add_enabled_traps(PrgT_List *&list, const MgmtStatement &st, const std::vector<std::string> &words,
                                    const std::string &key) {
    if (words.empty()) return;
    std::string unread;
    if (add_flash_traps(list, words, unread)) {
        if (!unread.empty())
            report(st, key + " " + words.front() + " " + unread, "trap option not read: the model has no place for it");
        return;
    }
    const RtrT_Edm_Snmp_Server_Notification_Type t = trap_type(words.front());
    if (t == 0) return report(st, key + " " + words.front(), kTrapTypeNotRead);
    bool child = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (const RtrT_Edm_Snmp_Server_Notification_Type c =
                Rtr_Edm_Snmp_Server_Notification_Is_Parent_Type(t) ? trap_child(t, words[i]) : 0) {
            add_trap(list, c);
            child = true;
        } else if (unread.empty()) {
            unread = words[i];
        }
    }
    if (!child) add_trap(list, t);
    if (!unread.empty())
        report(st, key + " " + words.front() + " " + unread, "trap option not read: the model has no place for it");
}

/* The notification types a host receives ("snmp-server host A COMMUNITY TYPE..."): each keyword a
 * type ("flash" both flash types); one the model has none for is reported as not read. */
void MgmtBuilder::add_host_traps(PrgT_List *&list, const MgmtStatement &st, const MgmtSnmp &v) {
    for (const std::string &word : v.traps) {
        std::string unread;
        if (add_flash_traps(list, {word}, unread)) continue;
        if (const RtrT_Edm_Snmp_Server_Notification_Type t = trap_type(word)) add_trap(list, t);
        else report(st, "snmp-server host " + v.name + " " + word, kTrapTypeNotRead);
    }
}

/* A JunOS trap group's categories as notification types (the reader keeps those that have some). */
void MgmtBuilder::add_categories(PrgT_List *&list, const std::vector<std::string> &categories) {
    static constexpr struct {
        std::string_view category;
        std::string_view symbols[2];
    } kCategories[] = {{"authentication", {"Authentication", {}}},
                       {"chassis", {"Chassis", {}}},
                       {"configuration", {"Config", {}}},
                       {"link", {"LinkUp", "LinkDown"}},
                       {"startup", {"Coldstart", "Warmstart"}}};
    for (const std::string &category : categories)
        for (const auto &c : kCategories)
            if (rtrcfg::text::iequals(c.category, category))
                for (std::string_view symbol : c.symbols)
                    if (!symbol.empty())
                        if (const RtrT_Edm_Snmp_Server_Notification_Type t = trap_type(std::string(symbol))) add_trap(list, t);
}

/* An SNMP statement into the SNMP server records (made by the first SNMP statement of any kind). */
void MgmtBuilder::snmp(const MgmtStatement &st) {
    const MgmtSnmp &v = *st.get<MgmtSnmp>();
    if (v.kind == MgmtSnmpKind::begun) return;
    RtrT_Edm_Snmp_Server *srv = snmp_server();
    if (srv == nullptr) return;
    switch (v.kind) {
    case MgmtSnmpKind::begun:
        break;
    case MgmtSnmpKind::community:
        if (RtrT_Edm_Snmp_Server_Community *c =
                Rtr_Snmp_Server_Community_String_Verify_Add(&srv->communities, v.name.c_str(), 0)) {
            /* An IOS-style statement defines the whole community, so one given again replaces
             * what the earlier one set (read-only, no view, no list, unless it says so); JunOS
             * statements each set one value of it. */
            if (os_ != MgmtOs::junos) {
                set_text_or_null(&c->view_name, "");
                set_text_or_null(&c->acl, "");
                c->privilege = 0;
            }
            if (v.view_name) set_text(c->view_name, *v.view_name);
            if (v.privilege) c->privilege = *v.privilege;
            if (v.acl && acl_defined(*v.acl)) set_text(c->acl, *v.acl);
            else if (v.acl)
                report(st, "snmp-server community", /* the community itself is a secret */
                       ("not read: access list " + *v.acl +
                        " is not defined in the file; the community is kept without it, admitting every source")
                           .c_str());
        }
        break;
    case MgmtSnmpKind::host: {
        /* An IOS-style host given again with the same community is the same receiver, its
         * settings replaced; a JunOS trap group's target named again is the same one. */
        RtrT_Edm_Snmp_Server_Host *h =
            rtr_list_find<RtrT_Edm_Snmp_Server_Host>(srv->hosts, [&](const RtrT_Edm_Snmp_Server_Host *k) {
                return rtr_text_ci(k->host_name, v.name.c_str()) &&
                       rtr_text_exact(k->community_str, v.community ? v.community->c_str() : nullptr);
            });
        if (h != nullptr) {
            h->informs = h->version = h->all_traps = 0;
            h->udp_port = 162;
            rtr_text_list_destroy(&h->traps);
        } else if ((h = Rtr_Edm_snmp_server_host_create_add(common_, type_)) == nullptr) {
            return;
        }
        Rtr_Snmp_Server_Host_Name_Set(h, v.name.c_str());
        if (v.informs) h->informs = 1;
        if (v.version) h->version = *v.version;
        if (v.community) Rtr_Snmp_Server_Host_Community_String_Set(h, v.community->c_str());
        if (v.udp_port) h->udp_port = *v.udp_port;
        if (v.all_traps) h->all_traps = 1;
        else if (!v.categories.empty()) add_categories(h->traps, v.categories);
        else add_host_traps(h->traps, st, v);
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
        else
            add_enabled_traps(srv->enabled_traps, st, v.traps,
                              os_ == MgmtOs::ios_xr || xr_traps_form(st) ? "snmp-server traps" : "snmp-server enable traps");
        break;
    case MgmtSnmpKind::traps_off: {
        /* The types are disabled in the server's enabled list (an "all" setting becomes the list of
         * every type but those). */
        if (srv->enabled_traps == nullptr) srv->enabled_traps = prg_list_create();
        PrgT_List *off = nullptr;
        add_enabled_traps(off, st, v.traps, "no snmp-server enable traps");
        for (const RtrT_Edm_Snmp_Server_Notification_Type *t : rtr_list_of<const RtrT_Edm_Snmp_Server_Notification_Type>(off))
            Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(srv, *t, device_->device_os);
        if (off != nullptr) prg_list_destroy(off, 1);
        break;
    }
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
    case MgmtSnmpKind::firewall_host:
        break;
    case MgmtSnmpKind::client_list: /* its entries are the access lists of the communities naming it */
        break;
    case MgmtSnmpKind::removal:
        snmp_remove(st, srv, v);
        break;
    }
}

/* A "no snmp-server ..." statement: the value an earlier statement set goes (a community or
 * host, each entry of that name); a value no statement set stays unset. */
void MgmtBuilder::snmp_remove(const MgmtStatement &st, RtrT_Edm_Snmp_Server *srv, const MgmtSnmp &v) {
    switch (v.removes) {
    case MgmtSnmpKind::location:
        set_text_or_null(&srv->location, "");
        break;
    case MgmtSnmpKind::contact:
        set_text_or_null(&srv->contact, "");
        break;
    case MgmtSnmpKind::chassis_id:
        set_text_or_null(&srv->chassis_id, "");
        break;
    case MgmtSnmpKind::trap_source:
        set_text_or_null(&srv->trap_source_intf, "");
        break;
    case MgmtSnmpKind::queue_length:
        srv->queue_length = -1;
        break;
    case MgmtSnmpKind::packet_size:
        srv->packet_size = -1;
        break;
    case MgmtSnmpKind::trap_timeout:
        srv->timeout = -1;
        break;
    case MgmtSnmpKind::system_shutdown:
        srv->reload_allowed = 0;
        break;
    case MgmtSnmpKind::manager:
        srv->manager_enabled = 0;
        break;
    case MgmtSnmpKind::enable_traps:
        srv->all_traps_enabled = 0;
        if (srv->enabled_traps != nullptr) prg_list_destroy(srv->enabled_traps, 1);
        srv->enabled_traps = prg_list_create();
        break;
    case MgmtSnmpKind::community:
        if (Rtr_Snmp_Server_Community_By_Name_Access(common_, type_, v.name.c_str()) == nullptr)
            return removes_nothing(st, "community", "removes nothing: the device has no such community"); /* no secret shown */
        /* the lookup moves the community found to the tail, which the removal takes */
        while (Rtr_Snmp_Server_Community_By_Name_Access(common_, type_, v.name.c_str()) != nullptr)
            Rtr_Snmp_Server_Community_Curr_Remove_Destroy(common_, type_);
        break;
    case MgmtSnmpKind::host:
        if (Rtr_Edm_snmp_server_host_by_addr_access(common_, type_, v.name.c_str()) == nullptr)
            return removes_nothing(st, v.name, "removes nothing: the device has no such SNMP host");
        while (Rtr_Edm_snmp_server_host_by_addr_access(common_, type_, v.name.c_str()) != nullptr)
            Rtr_snmp_server_host_curr_remove_destroy(common_, type_);
        break;
    default:
        break;
    }
}

/* The firewall's trap receiver (the host is made without the SNMP server statements' record). */
void MgmtBuilder::firewall_snmp_host(const MgmtSnmp &v) {
    RtrT_Edm_Snmp_Server *srv = v.make_host ? snmp_server() : nullptr;
    if (srv == nullptr) return;
    /* a host given again with the same community is the same receiver, its settings replaced */
    RtrT_Edm_Snmp_Server_Host *h = rtr_list_find<RtrT_Edm_Snmp_Server_Host>(srv->hosts, [&](const RtrT_Edm_Snmp_Server_Host *k) {
        return rtr_text_ci(k->host_name, v.name.c_str()) &&
               rtr_text_exact(k->community_str, v.community ? v.community->c_str() : nullptr);
    });
    if (h != nullptr) {
        h->version = 0;
        h->udp_port = 162;
    } else if ((h = Rtr_Edm_snmp_server_host_create_add(common_, type_)) == nullptr) {
        return;
    }
    Rtr_Snmp_Server_Host_Name_Set(h, v.name.c_str());
    if (v.community) Rtr_Snmp_Server_Host_Community_String_Set(h, v.community->c_str());
    if (v.version) h->version = *v.version;
    if (v.udp_port) h->udp_port = *v.udp_port;
    h->all_traps = v.all_traps ? 1 : 0;
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtUser &v) {
    if (v.remove && !v.groups.empty()) {
        /* NX-OS "no username U role R", IOS-XR " no group G": the role or group goes, the user
         * stays */
        auto user = user_groups_.find(v.name);
        const auto named = [&](const UserGroup &g) { return rtr_text_ci(g.name.c_str(), v.groups.front().c_str()); };
        if (user == user_groups_.end() || std::erase_if(user->second, named) == 0)
            removes_nothing(st, v.groups.front(), "removes nothing: the user has no such group or role");
        else roles_removed_.insert(v.name);
        return;
    }
    if (v.remove) {
        user_groups_.erase(v.name);
        roles_removed_.erase(v.name);
        if (users_made_.erase(v.name) == 0) removes_nothing(st, v.name, "removes nothing: the device has no such user");
        if (RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common_, type_))
            rtr_list_remove_all<RtrT_Edm_UAC_Username_Database_Entry>(
                sec->uac_username_database,
                [&](const RtrT_Edm_UAC_Username_Database_Entry *u) { return rtr_text_exact(u->username, v.name.c_str()); },
                Rtr_UAC_Username_Database_Entry_Destroy);
        return;
    }
    if (v.make) {
        RtrT_Edm_UAC_Username_Database_Entry *u = Rtr_Edm_uac_username_database_entry_verify_add(common_, type_, v.name.c_str());
        if (u == nullptr) return;
        /* A user the file gives no level has the device's: 1 on IOS, 2 on the firewalls. IOS-XR
         * and NX-OS users have groups and roles, whose levels give theirs once the file is read
         * (finish_users()). */
        if (users_made_.insert(v.name).second && !v.privilege) {
            if (os_ == MgmtOs::ios) u->privilege_level = 1;
            else if (os_ == MgmtOs::firewall) u->privilege_level = 2;
        }
        std::vector<UserGroup> &groups = user_groups_[v.name];
        for (const std::string &g : v.groups)
            if (std::none_of(groups.begin(), groups.end(),
                             [&](const UserGroup &k) { return rtr_text_ci(k.name.c_str(), g.c_str()); }))
                groups.push_back(UserGroup{g, &st});
        if (v.privilege) u->privilege_level = *v.privilege;
        if (v.md5) u->encryption_md5 = *v.md5;
        if (v.secret) set_text(u->encryption_password, *v.secret);
        if (v.password_encryption) u->password_encryption = *v.password_encryption;
        if (v.password) Rtr_Edm_uac_username_database_entry_password_set(u, v.password->c_str());
    }
}

/* The device keeps one enable secret and one enable password per level: a statement given again
 * replaces the one of its level and kind, and its "no" form removes it. */
void MgmtBuilder::apply(const MgmtStatement &st, const MgmtEnable &v) {
    /* the records' enable type of an enable password, as the statement's */
    constexpr int32_t kEnablePassword = 0;
    const bool secret = v.type != kEnablePassword;
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common_, type_);
    const auto same = [&](const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e) {
        return e->level == v.level && (e->enable_type != kEnablePassword) == secret;
    };
    if (v.remove) {
        if (sec == nullptr ||
            rtr_list_find<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(sec->uac_enable_password_secret, same) == nullptr)
            return report(st, key_through(st, secret ? "secret" : "password"),
                          secret ? "removes nothing: the device has no such enable secret"
                                 : "removes nothing: the device has no such enable password");
        rtr_list_remove_all<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(sec->uac_enable_password_secret, same,
                                                                       Rtr_UAC_Cisco_Enable_Password_Secret_Destroy);
        return;
    }
    if (!v.make) return;
    RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e =
        sec != nullptr ? rtr_list_find<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(sec->uac_enable_password_secret, same)
                       : nullptr;
    if (e != nullptr) {
        set_text_or_null(&e->password, "");
        set_text_or_null(&e->encrypted_password, "");
    } else if ((e = Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(common_, type_)) == nullptr) {
        return;
    }
    e->level = v.level;
    e->enable_type = v.type;
    e->encryption_type = v.encryption;
    set_text(v.encrypted ? e->encrypted_password : e->password, v.text);
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtServer &v) {
    switch (v.kind) {
    case MgmtServerKind::begun:
        break;
    case MgmtServerKind::vsa:
    case MgmtServerKind::optional_passwords:
    case MgmtServerKind::dead_criteria:
    case MgmtServerKind::globals:
    case MgmtServerKind::directed_request:
    case MgmtServerKind::host:
    case MgmtServerKind::junos_host:
    case MgmtServerKind::named_host:
        /* the server configuration is made by any of its statements */
        if (v.proto == MgmtProto::radius) {
            if (Rtr_Edm_radius_config_get(common_, type_) == nullptr) return;
            radius(v);
        } else {
            if (Rtr_Edm_tacacs_config_get(common_, type_) == nullptr) return;
            tacacs(v);
        }
        break;
    case MgmtServerKind::host_removal:
        if (v.proto == MgmtProto::radius) {
            RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_access(common_, type_);
            if (cfg != nullptr && Rtr_Edm_radius_host_info_by_addr_access(cfg, v.name.c_str()) != nullptr)
                Rtr_Edm_radius_host_info_curr_remove_destroy(cfg);
            else removes_nothing(st, v.name, "removes nothing: the device has no such RADIUS server");
        } else {
            RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_access(common_, type_);
            if (cfg != nullptr && Rtr_Edm_tacacs_host_info_by_addr_access(cfg, v.name.c_str()) != nullptr)
                Rtr_Edm_tacacs_host_info_curr_remove_destroy(cfg);
            else removes_nothing(st, v.name, "removes nothing: the device has no such TACACS+ server");
        }
        break;
    case MgmtServerKind::source_interface:
        if (v.proto == MgmtProto::radius) {
            if (RtrT_Edm_Radius_Configuration *r = Rtr_Edm_radius_config_get(common_, type_))
                set_text(r->source_interface, v.name);
        } else if (RtrT_Edm_TACACS_Configuration *t = Rtr_Edm_tacacs_config_get(common_, type_)) {
            set_text(t->source_interface, v.name);
        }
        break;
    case MgmtServerKind::group:
    case MgmtServerKind::group_member:
    case MgmtServerKind::group_member_removal:
    case MgmtServerKind::group_removal:
    case MgmtServerKind::group_deadtime:
    case MgmtServerKind::group_vrf:
        server_group(st, v);
        break;
    case MgmtServerKind::firewall_host:
        firewall_host(v);
        break;
    case MgmtServerKind::host_key:
    case MgmtServerKind::host_timeout:
    case MgmtServerKind::host_retransmit:
    case MgmtServerKind::host_auth_port:
    case MgmtServerKind::host_acct_port:
        host_setting(v);
        break;
    }
}

/* A RADIUS statement into the RADIUS configuration (made). A JunOS server listed again is the
 * same host; a server given by name ("radius server NAME") is kept by its address. */
void MgmtBuilder::radius(const MgmtServer &v) {
    RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(common_, type_);
    if (v.dead_time || v.dead_tries || v.deadtime) radius_dead_set_ = true;
    if (v.kind == MgmtServerKind::vsa) cfg->vsa_mode |= v.number;
    else if (v.kind == MgmtServerKind::optional_passwords) cfg->optional_password = 1;
    if (v.dead_time) cfg->dead_criteria_time = *v.dead_time;
    if (v.dead_tries) cfg->dead_criteria_tries = *v.dead_tries;
    if (v.kind == MgmtServerKind::globals) {
        if (v.key) set_text(cfg->key, *v.key);
        if (v.number != 0) cfg->key_type = v.number; /* the key's encryption digit */
        if (v.timeout) cfg->timeout = *v.timeout;
        if (v.retransmit) cfg->retransmit = *v.retransmit;
        if (v.deadtime) cfg->deadtime = *v.deadtime;
        return;
    }
    if (v.kind != MgmtServerKind::host && v.kind != MgmtServerKind::junos_host && v.kind != MgmtServerKind::named_host) return;
    const std::string &id = v.kind == MgmtServerKind::named_host ? v.host : v.name;
    /* The host an earlier statement made: a JunOS server listed again, a "radius server NAME"
     * block entered again (the server it made, found by the address it gave), and a host given
     * again with the same ports, whose IOS or NX-OS statement replaces the earlier one (an
     * IOS-XR block entered again adds to it). */
    const auto named = [&](const std::string &address) {
        return rtr_list_find<RtrT_Edm_Radius_Host_Information>(
            cfg->host_list, [&](const RtrT_Edm_Radius_Host_Information *k) { return rtr_text_ci(k->name, address.c_str()); });
    };
    RtrT_Edm_Radius_Host_Information *h = nullptr;
    if (v.kind == MgmtServerKind::junos_host) {
        h = named(id);
    } else if (v.kind == MgmtServerKind::named_host) {
        if (!v.replaces.empty()) h = named(v.replaces);
    } else if ((h = rtr_list_find<RtrT_Edm_Radius_Host_Information>(cfg->host_list,
                                                                    [&](const RtrT_Edm_Radius_Host_Information *k) {
                                                                        return rtr_text_ci(k->name, id.c_str()) &&
                                                                               k->auth_port == v.auth_port.value_or(1645) &&
                                                                               k->acct_port == v.acct_port.value_or(1646);
                                                                    })) != nullptr &&
               os_ != MgmtOs::ios_xr) {
        set_text_or_null(&h->key, "");
        h->timeout = h->retransmit = -1;
        h->non_standard = 0;
    }
    if (h == nullptr && (h = Rtr_Edm_radius_host_info_create_add(common_, type_)) == nullptr) return;
    radius_host_ = h;
    Rtr_Radius_Host_Information_Name_Set(h, id.c_str());
    if (v.key) set_text(h->key, *v.key);
    if (v.auth_port) h->auth_port = *v.auth_port;
    if (v.acct_port) h->acct_port = *v.acct_port;
    if (v.timeout) h->timeout = *v.timeout;
    if (v.retransmit) h->retransmit = *v.retransmit;
    if (v.non_standard) h->non_standard = 1;
}

/* A TACACS+ statement into the TACACS+ configuration (made); a server given by name ("tacacs
 * server NAME") is kept by its address. */
void MgmtBuilder::tacacs(const MgmtServer &v) {
    RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_get(common_, type_);
    if (v.kind == MgmtServerKind::directed_request) {
        cfg->directed_request = v.number;
        directed_request_set_ = true;
    }
    if (v.kind == MgmtServerKind::globals) {
        if (v.key) set_text(cfg->key, *v.key);
        if (v.timeout) cfg->timeout = *v.timeout;
        return;
    }
    if (v.kind != MgmtServerKind::host && v.kind != MgmtServerKind::junos_host && v.kind != MgmtServerKind::named_host) return;
    const std::string &id = v.kind == MgmtServerKind::named_host ? v.host : v.name;
    /* The host an earlier statement made: a JunOS server listed again, a "tacacs server NAME"
     * block entered again (the server it made, found by the address it gave), and a host given
     * again, whose IOS or NX-OS statement replaces the earlier one (an IOS-XR block entered again
     * adds to it). */
    const auto named = [&](const std::string &address) {
        return rtr_list_find<RtrT_Edm_TACACS_Host_Information>(
            cfg->host_list, [&](const RtrT_Edm_TACACS_Host_Information *k) { return rtr_text_exact(k->name, address.c_str()); });
    };
    RtrT_Edm_TACACS_Host_Information *h = nullptr;
    if (v.kind == MgmtServerKind::junos_host) {
        h = named(id);
    } else if (v.kind == MgmtServerKind::named_host) {
        if (!v.replaces.empty()) h = named(v.replaces);
    } else if ((h = named(id)) != nullptr && os_ != MgmtOs::ios_xr) {
        set_text_or_null(&h->key, "");
        h->port = 49;
        h->timeout = -1;
    }
    if (h == nullptr && (h = Rtr_Edm_tacacs_host_info_create_add(common_, type_)) == nullptr) return;
    tacacs_host_ = h;
    set_text(h->name, id);
    if (v.key) set_text(h->key, *v.key);
    if (v.auth_port) h->port = *v.auth_port;
    if (v.timeout) h->timeout = *v.timeout;
}

/* A server group, its members, its deadtime and a RADIUS group's VRF (of the group whose block
 * is read). A group named again (a configlet's "aaa group server tacacs+ G") is the same group,
 * its members added to it once each; " no server" takes a member out, "no aaa group server"
 * removes the group. A RADIUS member's timeout and retransmit count are written only when the
 * file gives them (an IOS-XR private server, or the named server a member names). */
void MgmtBuilder::server_group(const MgmtStatement &st, const MgmtServer &v) {
    const bool radius = v.proto == MgmtProto::radius;
    switch (v.kind) {
    case MgmtServerKind::group_vrf:
        if (radius_group_ != nullptr) set_text(radius_group_->vrf_name, v.name);
        return;
    case MgmtServerKind::group_deadtime:
        if (radius && radius_group_ != nullptr) radius_group_->deadtime = *v.deadtime;
        if (!radius && tacacs_group_ != nullptr) tacacs_group_->deadtime = *v.deadtime;
        return;
    case MgmtServerKind::group:
        if (radius) {
            if ((radius_group_ = radius_group_named(v.name)) == nullptr &&
                (radius_group_ = Rtr_Edm_radius_group_table_create_add(common_, type_)) != nullptr)
                set_text(radius_group_->name, v.name);
        } else if ((tacacs_group_ = tacacs_group_named(v.name)) == nullptr &&
                   (tacacs_group_ = Rtr_Edm_tacacs_group_table_create_add(common_, type_)) != nullptr) {
            set_text(tacacs_group_->name, v.name);
        }
        return;
    case MgmtServerKind::group_removal:
        if (radius ? !remove_group<RtrT_Edm_Radius_Group_Table>(Rtr_Edm_radius_config_access(common_, type_), v.name,
                                                                Rtr_Radius_Group_Table_Destroy)
                   : !remove_group<RtrT_Edm_TACACS_Group_Table>(Rtr_Edm_tacacs_config_access(common_, type_), v.name,
                                                                Rtr_TACACS_Group_Table_Destroy))
            removes_nothing(st, v.name, "removes nothing: the device has no such server group");
        return;
    case MgmtServerKind::group_member_removal:
        return group_member_removed(st, v);
    default:
        break;
    }
    if (!radius) {
        if (tacacs_group_ != nullptr && tacacs_member(tacacs_group_, v.name) == nullptr)
            push_text(tacacs_group_->address_list, v.name);
        return;
    }
    if (radius_group_ == nullptr) return;
    RtrT_Edm_Radius_Server_Information *srv = radius_member(radius_group_, v.name);
    if (srv == nullptr && (srv = group_server(radius_group_)) == nullptr) return;
    set_text(srv->host_name, v.name);
    if (v.has_address) srv->address = v.address;
    if (v.auth_port) srv->auth_port = *v.auth_port;
    if (v.acct_port) srv->acct_port = *v.acct_port;
    if (v.timeout) srv->timeout = *v.timeout;
    if (v.retransmit) srv->retransmit = *v.retransmit;
}

/* " no server ..." under a group: the member leaves it. */
void MgmtBuilder::group_member_removed(const MgmtStatement &st, const MgmtServer &v) {
    bool removed = false;
    if (v.proto == MgmtProto::radius && radius_group_ != nullptr) {
        removed = radius_member(radius_group_, v.name) != nullptr;
        rtr_list_remove_all<RtrT_Edm_Radius_Server_Information>(
            radius_group_->server_list,
            [&](const RtrT_Edm_Radius_Server_Information *k) { return rtr_text_ci(k->host_name, v.name.c_str()); },
            Rtr_Radius_Server_Information_Destroy);
    } else if (v.proto == MgmtProto::tacacs && tacacs_group_ != nullptr) {
        removed = tacacs_member(tacacs_group_, v.name) != nullptr;
        texts_remove(tacacs_group_->address_list, v.name);
    }
    if (!removed) removes_nothing(st, v.host.empty() ? v.name : v.host, "removes nothing: the group has no such server");
}

/* The group of that name, without reordering the groups (the order the device lists them in). */
RtrT_Edm_Radius_Group_Table *MgmtBuilder::radius_group_named(const std::string &name) {
    const RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_access(common_, type_);
    return cfg != nullptr
               ? rtr_list_find<RtrT_Edm_Radius_Group_Table>(
                     cfg->group_list, [&](const RtrT_Edm_Radius_Group_Table *g) { return rtr_text_exact(g->name, name.c_str()); })
               : nullptr;
}
RtrT_Edm_TACACS_Group_Table *MgmtBuilder::tacacs_group_named(const std::string &name) {
    const RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_access(common_, type_);
    return cfg != nullptr
               ? rtr_list_find<RtrT_Edm_TACACS_Group_Table>(
                     cfg->group_list, [&](const RtrT_Edm_TACACS_Group_Table *g) { return rtr_text_ci(g->name, name.c_str()); })
               : nullptr;
}

/* A new server of `group`, without the timeout and retransmit count a server starts with (no
 * file gave them). */
RtrT_Edm_Radius_Server_Information *MgmtBuilder::group_server(RtrT_Edm_Radius_Group_Table *group) {
    RtrT_Edm_Radius_Server_Information *srv =
        append_to(group->server_list, Rtr_Radius_Server_Information_Create(), Rtr_Radius_Server_Information_Destroy);
    if (srv != nullptr) srv->timeout = srv->retransmit = -1;
    return srv;
}

/* A firewall's server is kept twice, as its RADIUS or TACACS+ host and as a member of its group
 * (when the group was made); a host named again (its block entered again) is the same one. */
void MgmtBuilder::firewall_host(const MgmtServer &v) {
    if (v.proto == MgmtProto::radius) {
        RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(common_, type_);
        if (cfg == nullptr) return;
        RtrT_Edm_Radius_Host_Information *h = rtr_list_find<RtrT_Edm_Radius_Host_Information>(
            cfg->host_list, [&](const RtrT_Edm_Radius_Host_Information *k) { return rtr_text_ci(k->name, v.name.c_str()); });
        if (h == nullptr && (h = Rtr_Edm_radius_host_info_create_add(common_, type_)) == nullptr) return;
        radius_host_ = h;
        Rtr_Radius_Host_Information_Name_Set(h, v.name.c_str());
        if (v.key) set_text(h->key, *v.key);
        if (v.timeout) h->timeout = *v.timeout;
        if (RtrT_Edm_Radius_Group_Table *g = radius_group_named(v.group)) {
            RtrT_Edm_Radius_Server_Information *srv = radius_member(g, v.name);
            if (srv == nullptr && (srv = group_server(g)) == nullptr) return;
            set_text(srv->host_name, v.name);
            srv->address = v.address;
            if (v.timeout) srv->timeout = *v.timeout;
        }
    } else {
        RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_get(common_, type_);
        if (cfg == nullptr) return;
        RtrT_Edm_TACACS_Host_Information *h = rtr_list_find<RtrT_Edm_TACACS_Host_Information>(
            cfg->host_list, [&](const RtrT_Edm_TACACS_Host_Information *k) { return rtr_text_exact(k->name, v.name.c_str()); });
        if (h == nullptr && (h = Rtr_Edm_tacacs_host_info_create_add(common_, type_)) == nullptr) return;
        tacacs_host_ = h;
        set_text(h->name, v.name);
        if (v.key) set_text(h->key, *v.key);
        if (v.timeout) h->timeout = *v.timeout;
        if (RtrT_Edm_TACACS_Group_Table *g = tacacs_group_named(v.group); g != nullptr && tacacs_member(g, v.name) == nullptr)
            push_text(g->address_list, v.name);
    }
}

/* A setting under a firewall's "aaa-server NAME host ADDR" or under an IOS-XR "radius-server|
 * tacacs-server host A": of the host made last. */
void MgmtBuilder::host_setting(const MgmtServer &v) {
    if (v.proto == MgmtProto::radius) {
        RtrT_Edm_Radius_Host_Information *h = radius_host_;
        if (h == nullptr) return;
        if (v.kind == MgmtServerKind::host_key) set_text(h->key, v.key.value_or(std::string()));
        else if (v.kind == MgmtServerKind::host_timeout) h->timeout = v.number;
        else if (v.kind == MgmtServerKind::host_retransmit) h->retransmit = v.number;
        else if (v.kind == MgmtServerKind::host_auth_port) h->auth_port = v.number;
        else if (v.kind == MgmtServerKind::host_acct_port) h->acct_port = v.number;
    } else {
        RtrT_Edm_TACACS_Host_Information *h = tacacs_host_;
        if (h == nullptr) return;
        if (v.kind == MgmtServerKind::host_key) set_text(h->key, v.key.value_or(std::string()));
        else if (v.kind == MgmtServerKind::host_timeout) h->timeout = v.number;
    }
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtDns &v) {
    if (v.kind == MgmtDnsKind::begun) return;
    RtrT_DNS *d = dns_record();
    if (d == nullptr) return;
    /* the cell of a name server's address */
    const auto server_named = [](const std::string &address) {
        uint32_t value = 0;
        rtrcfg::parse_ipv4(address, value);
        return [value](const uint32_t *cell) { return *cell == value; };
    };
    switch (v.kind) {
    case MgmtDnsKind::name_servers:
    case MgmtDnsKind::junos_name_server:
        /* a server named again is kept once */
        for (const std::string &a : v.kind == MgmtDnsKind::name_servers ? v.words : std::vector<std::string>{v.name})
            if (rtr_list_find<uint32_t>(d->name_server_lptr, server_named(a)) == nullptr) Rtr_DNS_Server_Create_Add(d, a.c_str());
        break;
    case MgmtDnsKind::name_server_removal:
        if (v.words.empty()) {
            if (prg_list_size(d->name_server_lptr) == 0)
                removes_nothing(st, "name-server", "removes nothing: the device has no name server");
            rtr_list_clear<uint32_t>(d->name_server_lptr, [](uint32_t *cell) { prg_mem_free(cell); });
        }
        for (const std::string &a : v.words) {
            if (rtr_list_find<uint32_t>(d->name_server_lptr, server_named(a)) == nullptr)
                removes_nothing(st, a, "removes nothing: the device has no such name server");
            rtr_list_remove_all<uint32_t>(d->name_server_lptr, server_named(a), [](uint32_t *cell) { prg_mem_free(cell); });
        }
        break;
    case MgmtDnsKind::domain:
    case MgmtDnsKind::domain_search:
        /* a domain named again is kept once */
        for (const std::string &w : v.kind == MgmtDnsKind::domain ? std::vector<std::string>{v.name} : v.words)
            if (rtr_list_find<const char>(d->domain_lptr, [&](const char *t) { return rtr_text_ci(t, w.c_str()); }) == nullptr)
                Rtr_DNS_Domain_List_Entry_Add(d, w.c_str());
        break;
    default:
        break;
    }
}

void MgmtBuilder::apply(const MgmtStatement &st, const MgmtKerberos &v) {
    if (v.kind == MgmtKerberosKind::des_key) {
        des_key_ = v.key;
        des_key_line_ = st.src != nullptr ? st.src->line : 0;
        return;
    }
    if (v.kind != MgmtKerberosKind::begun) {
        if (Rtr_Edm_kerberos_config_get(common_, type_) == nullptr) return;
        kerberos(v);
    }
}

/* A Kerberos statement into the Kerberos settings (made). The encrypted keytab is a secret: it
 * goes into its cell only. */
void MgmtBuilder::kerberos(const MgmtKerberos &v) {
    RtrT_Edm_Kerberos_Configuration *k = Rtr_Edm_kerberos_config_get(common_, type_);
    switch (v.kind) {
    case MgmtKerberosKind::local_realm:
        set_text(k->local_realm, v.realm);
        break;
    /* a server, realm mapping or instance mapping given again is the same entry */
    case MgmtKerberosKind::server:
        if (RtrT_Edm_Kerberos_Server_Information *srv = rtr_list_find<RtrT_Edm_Kerberos_Server_Information>(
                k->server_list,
                [&](const RtrT_Edm_Kerberos_Server_Information *e) {
                    return rtr_text_exact(e->realm_name, v.realm.c_str()) && rtr_text_ci(e->host_identifier, v.host.c_str());
                });
            srv != nullptr || (srv = Rtr_Edm_kerberos_server_info_create_add(common_, type_)) != nullptr) {
            set_text(srv->realm_name, v.realm);
            set_text(srv->host_identifier, v.host);
            if (v.port) srv->port = *v.port;
        }
        break;
    case MgmtKerberosKind::realm:
        if (RtrT_Edm_Kerberos_Host_Realm_Mapping *m = rtr_list_find<RtrT_Edm_Kerberos_Host_Realm_Mapping>(
                k->host_realm_list,
                [&](const RtrT_Edm_Kerberos_Host_Realm_Mapping *e) { return rtr_text_ci(e->host_name, v.host.c_str()); });
            m != nullptr || (m = Rtr_Edm_kerberos_host_realm_map_create_add(common_, type_)) != nullptr) {
            set_text(m->host_name, v.host);
            set_text(m->realm_name, v.realm);
        }
        break;
    case MgmtKerberosKind::credentials_forward:
        k->credentials_forward = 1;
        break;
    case MgmtKerberosKind::clients_mandatory:
        k->auth_mandatory = 1;
        break;
    case MgmtKerberosKind::instance_map:
        if (RtrT_Edm_Kerberos_Instance_Privilege_Mapping *m = rtr_list_find<RtrT_Edm_Kerberos_Instance_Privilege_Mapping>(
                k->instance_privilege_list,
                [&](const RtrT_Edm_Kerberos_Instance_Privilege_Mapping *e) {
                    return rtr_text_exact(e->instance, v.host.c_str());
                });
            m != nullptr || (m = Rtr_Edm_kerberos_instance_privilege_mapping_create_add(common_, type_)) != nullptr) {
            set_text(m->instance, v.host);
            m->privilege_level = v.number;
        }
        break;
    case MgmtKerberosKind::preauth:
        k->preauthentication = v.number;
        break;
    case MgmtKerberosKind::srvtab:
        if (RtrT_Edm_Kerberos_SRVTAB_Entires *e = Rtr_Edm_kerberos_srvtab_entries_create_add(common_, type_)) {
            set_text(e->principal, v.host);
            e->principal_version = v.fields[0];
            e->timestamp = v.fields[1];
            e->key_version = v.fields[2];
            e->key_type = v.fields[3];
            e->key_length = v.fields[4];
            set_text(e->encrypted_keytab, v.key);
        }
        break;
    default:
        break;
    }
}

/* The standard access lists that restrict SNMP communities ("snmp-server community X RO 10")
 * become the SNMP server's access lists, one address entry per permitted source. Other access
 * lists are left to the filter records. */
void snmp_access_lists(RtrT_Edm_Common *common, int32_t type, const MgmtIr &ir) {
    if (Rtr_Edm_snmp_server_access(common, type) == nullptr) return;
    for (int32_t acl_number : ir.snmp_acl_numbers) {
        RtrT_Edm_Snmp_ACL *acl = nullptr;
        for (const rtrcfg::MgmtAclPermit &permit : ir.snmp_acl_permits) {
            if (permit.number != acl_number) continue;
            if (acl == nullptr) {
                if ((acl = Rtr_Edm_Snmp_ACL_Create_Add_Unique(common, type, acl_number)) == nullptr) return;
                acl->number = acl_number;
            }
            if (acl->addresses == nullptr) acl->addresses = prg_list_create(); /* the list first: no entry left over */
            RtrT_Edm_Snmp_ACL_IP_Addr *entry = acl->addresses != nullptr ? Rtr_Snmp_ACL_IP_Addr_Create() : nullptr;
            if (entry == nullptr) return;
            set_text(entry->ip_addr, permit.address);
            set_text(entry->ip_netmask, permit.mask);
            prg_list_insert(acl->addresses, entry, PRGC_LISTPOS_TAIL);
        }
    }
    /* a list that admits no source: the community admits none */
    for (int32_t acl_number : ir.snmp_acl_empty)
        if (RtrT_Edm_Snmp_ACL *acl = Rtr_Edm_Snmp_ACL_Create_Add_Unique(common, type, acl_number)) acl->number = acl_number;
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
        /* IOS-XR has AAA on whatever the file says: its general information is made for every file. */
        if (config.mgmt_lines.empty() && !config.ios_xr) return;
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
        /* Each half replays the statements the parser read. */
        const rtrcfg::MgmtIr &ir = config.mgmt;
        /* NX-OS writes its version with the release in parentheses ("version 9.3(9)"), IOS never;
         * the parser tells NX-OS by its other forms too */
        const bool nx_os = config.nx_os || config.os_version.find('(') != std::string::npos;
        const MgmtOs os = config.junos()  ? MgmtOs::junos
                          : firewall      ? MgmtOs::firewall
                          : config.ios_xr ? MgmtOs::ios_xr
                          : nx_os         ? MgmtOs::nx_os
                                          : MgmtOs::ios;
        /* The access lists the file defines, which the communities and lines may name. */
        std::unordered_set<std::string> acl_names;
        for (const rtrcfg::AclListStatement &l : config.acl.lists) acl_names.insert(l.name);
        for (int32_t type : {first, both ? RTRC_DEVICE_ROUTER : 0}) {
            if (type == 0) continue;
            const bool first_pass = type == first;
            if (os == MgmtOs::ios_xr) Rtr_Edm_aaa_gen_info_get(common, type);
            IssueList second_pass;
            MgmtBuilder builder(device, common, first_pass ? issues : second_pass, type, first_pass, os,
                                os == MgmtOs::junos ? nullptr : &acl_names);
            builder.run(ir);
            snmp_access_lists(common, type, ir);
        }
        issues.post(file_name);
    } catch (...) {
        /* Out of memory on a pathological file: the records made so far stay with the device. */
    }
}

} // namespace rtrrec
