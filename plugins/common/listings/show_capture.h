/* Saved show-command listings: finding the command captures in a text (a session log holds the
 * captures of several commands one after the other, each after its prompt line "r1#show ip
 * route"; a file without prompts holds the output of one command, told by its content), and
 * reading the outputs of "show standby", "show version", "show module" and "show cdp neighbors
 * detail" into plain values as the captures are found. Pure text work: nothing here calls the
 * module or the host, so the pre-parse threads run it. */
#ifndef PELLARIN_PLUGINS_COMMON_SHOW_CAPTURE_H
#define PELLARIN_PLUGINS_COMMON_SHOW_CAPTURE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rtrcfg::show {

/* The commands whose output is read. */
enum class Command {
    ip_route,    /* IOS "show ip route [vrf NAME] [PROTOCOL [ID]]" */
    junos_route, /* JunOS "show route" */
    arp,         /* IOS "show ip arp" / "show arp" */
    junos_arp,   /* JunOS "show arp [no-resolve]" */
    standby,     /* IOS "show standby" */
    version,     /* IOS "show version" */
    module,      /* IOS and CatOS "show module" */
    cdp,         /* "show cdp neighbors detail" */
    unread,      /* one of the above in a form whose output is not read ("show standby brief") */
};

/* A name of the command for messages ("show ip route"). */
const char *command_name(Command command);

/* ---- show standby ---- */

struct StandbyRouter {
    bool local = false;  /* "is local" */
    std::string address; /* empty when unknown */
    int32_t priority = -1;
    std::string mac;
};

struct StandbyTrack {
    std::string interface;
    int32_t state = -1; /* 1 up, 0 down */
    int32_t decrement = -1;
};

struct StandbyGroup {
    std::string interface; /* as listed */
    int32_t number = -1;
    int32_t line = 0;                        /* the group's header line */
    std::string state;                       /* the state word as listed ("Active", "Active,") */
    std::vector<uint32_t> virtual_addresses; /* the primary first */
    std::vector<uint32_t> secondary_addresses;
    std::string active_mac, local_mac;
    double hello = -1.0, hold = -1.0; /* seconds */
    int32_t preempt = 0;
    double preempt_delay = -1.0, preempt_sync = -1.0;
    StandbyRouter active, standby;
    int32_t current_priority = -1, configured_priority = -1;
    std::vector<StandbyTrack> tracks;
    std::string name;
};

/* A line the reader could not read: its number and what it holds. */
struct Issue {
    int32_t line = 0;
    std::string text;
    std::string reason;
};

/* What every reader of a listing tells beside its values. */
struct ListingRead {
    std::vector<Issue> issues;
    bool truncated = false; /* the output stops early (a pager prompt, a last entry cut off) */
    bool empty = false;     /* no output at all */
};

struct StandbyListing : ListingRead {
    std::vector<StandbyGroup> groups;
};

/* ---- show version ---- */

struct VersionListing {
    std::string uptime_host; /* "<host> uptime is ..." */
    std::string os_version;  /* "Version 15.4(3)M2" */
    std::string serial;      /* "Processor board ID FTX1234A0BC" */
    std::string supervisor;  /* the supervisor engine a software or model name tells ("Sup 720") */
    int32_t dram = -1;       /* processor memory, kilobytes */
    int32_t dram_io = -1;    /* I/O memory, kilobytes */
    int32_t flash = -1;      /* kilobytes */
    int32_t nvram = -1;      /* kilobytes */
    bool truncated = false;  /* no memory line after the software line */
};

/* ---- show module ---- */

/* A switch's modules: the serial numbers of its routing modules (MSFC), in listing order, and the
 * type of its supervisor engine ("Sup 1A", "Sup 2", "Sup 720", else the card type as listed). */
struct ModuleListing : ListingRead {
    std::vector<std::string> routing_module_serials;
    std::string supervisor;
};

/* ---- show cdp neighbors detail ---- */

/* One neighbour entry:
 *
 *   Device ID: acc-sw1.corp.example
 *   Platform: cisco WS-C2960-24TT-L,  Capabilities: Switch IGMP
 *   Interface: GigabitEthernet1/0/1,  Port ID (outgoing port): GigabitEthernet0/1
 *
 * its fields as listed; an entry without its interface line has `interface` or `port` empty. */
struct CdpNeighbor {
    std::string device; /* the name before a serial number in parentheses ("sw1(FOC1234X)") */
    std::string serial; /* that serial number; empty when none */
    std::string platform;
    std::string interface; /* the local interface */
    std::string port;      /* the neighbour's port */
};

struct CdpListing {
    std::vector<CdpNeighbor> neighbors; /* in listing order */
};

/* One command and its output. */
struct Capture {
    Command command = Command::unread;
    std::string device;    /* as the prompt names it, else the file's base name */
    std::string file_base; /* without a prompt: the file's name without folder, for other readings of it */
    std::string typed;     /* the command as typed ("sh ip ro vrf red"); empty without a prompt */
    std::string vrf;       /* "show ip route vrf NAME" */
    std::string protocol;  /* "show ip route ospf 1": "OSPF" */
    int32_t protocol_id = -1;
    int32_t line = 0;         /* the line of the command, or of the first output line without one */
    int32_t output_line = 0;  /* the line of the first output line */
    std::string output;       /* the output lines, each ending in '\n' */
    bool more_prompt = false; /* the output holds a pager prompt ("--More--"): it was cut */
    bool blank = false;       /* the output holds nothing but blanks and line ends */
    /* The output read, as its command gives it (captures_find() reads it): "show standby",
     * "show version", "show module" and "show cdp neighbors detail"; nothing for the listings
     * the route and ARP tables take as they are. */
    std::variant<std::monostate, StandbyListing, VersionListing, ModuleListing, CdpListing> read;
};

/* Which listings a plugin takes: the IOS commands or the JunOS ones. */
enum class Family { ios, junos };

/* The captures of `text`, read from `file_name`, each with its output read. `config` says the
 * text is a configuration: then only captures after a prompt count, never a text told by its
 * content. */
std::vector<Capture> captures_find(std::string_view text, const char *file_name, Family family, bool config);

/* The time IOS-XR prints before a command's output ("Thu Mar  5 10:11:12.345 UTC"): a weekday,
 * a month, a day and a time. */
inline bool xr_time_line(std::string_view line) {
    static constexpr std::string_view kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (line.size() < 16 || line[3] != ' ') return false;
    bool day = false, month = false;
    for (std::string_view d : kDays) day = day || line.substr(0, 3) == d;
    for (std::string_view m : kMonths) month = month || line.substr(4, 3) == m;
    return day && month && line.find(':') != std::string_view::npos;
}

/* The device a listing without prompt belongs to: the file's name without folder and extension. */
std::string device_from_file_name(const char *file_name);
/* The names a file name may give its device, longest first: "core.lab.routes.txt" gives
 * "core.lab.routes", "core.lab" and "core". */
std::vector<std::string> device_names_from_file_base(std::string_view file_base);

/* The readers of the outputs, each of its command's capture. */
StandbyListing standby_read(const Capture &capture);
VersionListing version_read(const Capture &capture);
ModuleListing module_read(const Capture &capture);
CdpListing cdp_read(const Capture &capture);

} // namespace rtrcfg::show

#endif
