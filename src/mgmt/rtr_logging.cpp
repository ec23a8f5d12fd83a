// Logging and timestamp records: creation, device defaults, the syslog server list and texts.
#include "mgmt/rtr_logging.h"

#include <cstring>

#include "core/rtr_device.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

// Creates, finds and releases the logging and timestamp records below a system-management record.
// The get functions walk down from the record set and fill in missing levels, applying device
// defaults only at the moment a record is made; the access functions follow the same path and
// return NULL at the first gap. Syslog servers are owned text copies in a list whose tail is the
// current one: a lookup moves its hit there and removal takes from there. Log and debug timestamps
// share one pair of helpers, told by a member pointer which form to use.
RTR_POOL(RtrT_Edm_Logging, 1);
RTR_POOL(RtrT_Edm_Timestamps, 1);
RTR_POOL(RtrT_Edm_Timestamps_Message, 1);

namespace {

// Puts the device defaults on top of the bare record from Rtr_Logging_Create. Code that calls
// Rtr_Logging_Create directly does not get these levels or the buffer size.
RtrT_Edm_Logging *rtr_logging_defaults_create(int32_t device_os) noexcept {
    RtrT_Edm_Logging *logging = Rtr_Logging_Create();
    if (!logging) return nullptr;
    logging->status = 1;
    logging->console_level = 7;
    logging->terminal_level = 7;
    logging->buffer_level = 7;
    logging->syslog_level = 6;
    logging->buffer_size = device_os == 2 ? 500 : 4096;
    return logging;
}

// Not a pure query, since a hit changes the list order. With hosts A, B, C, looking up B leaves A,
// C, B, and a following rtr_logging_host_curr_remove then deletes B.
int32_t rtr_logging_host_access(RtrT_Edm_Logging *logging, const char *host) noexcept {
    if (!logging || !host) return 0;
    return rtr_list_find_to_tail<char>(logging->syslog_hosts, [host](const char *h) { return rtr_text_exact(h, host); }) ? 1 : 0;
}

// Equality callback for prg_list_insert_tail_unique, which passes elements as untyped pointers;
// nonzero means the two hosts are the same.
int32_t rtr_logging_host_equal(const void *a, const void *b) {
    return Vos_String_Equal(static_cast<const char *>(a), static_cast<const char *>(b)) ? 1 : 0;
}

void rtr_logging_host_add(RtrT_Edm_Logging *logging, const char *host) noexcept {
    if (!logging || !host) return;
    // A record can reach this point without a list, so it is made on first use.
    if (!logging->syslog_hosts) logging->syslog_hosts = prg_list_create();
    char *copy = rtr_pool_string<RtrT_Edm_Logging>(host);
    // The list takes ownership of the copy only when it inserts it. For a host that is already
    // listed the copy has no owner and is freed here; the listed text keeps its place.
    if (!prg_list_insert_tail_unique(logging->syslog_hosts, copy, rtr_logging_host_equal)) prg_mem_free(copy);
}

void rtr_logging_host_curr_remove(RtrT_Edm_Logging *logging) noexcept {
    if (!logging || !logging->syslog_hosts || prg_list_size(logging->syslog_hosts) == 0) return;
    // The list hands back the removed text, and with it the duty to free it.
    prg_mem_free(prg_list_remove(logging->syslog_hosts, PRGC_LISTPOS_TAIL));
}

RtrT_Edm_Timestamps *rtr_timestamps_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_get(common, device_type);
    if (!mgt) return nullptr;
    if (!mgt->timestamps) {
        mgt->timestamps = Rtr_Timestamps_Create();
        // Runs only for a record made just now, so a status that a plugin later sets to 0 survives
        // further calls. The pointer test covers a failed creation, in which case NULL is returned
        // below.
        if (mgt->timestamps && (device_type == RTRC_DEVICE_SWITCH || device_type == RTRC_DEVICE_ROUTER_SWITCH))
            mgt->timestamps->status = 1;
    }
    return mgt->timestamps;
}

// The member pointer selects log_messages or debug_messages, so both forms follow the same
// creation rule. Asking for one form also creates the timestamps record above it, but leaves the
// other form alone.
RtrT_Edm_Timestamps_Message *rtr_timestamps_message_get(RtrT_Edm_Common *common, int32_t device_type,
                                                        RtrT_Edm_Timestamps_Message *RtrT_Edm_Timestamps::*form) noexcept {
    RtrT_Edm_Timestamps *ts = rtr_timestamps_get(common, device_type);
    if (!ts) return nullptr;
    if (!(ts->*form)) ts->*form = Rtr_Timestamps_Message_Create();
    return ts->*form;
}

// NULL can mean no system-management record, no timestamps record, or a form that was never
// requested; the caller cannot tell these apart.
RtrT_Edm_Timestamps_Message *rtr_timestamps_message_access(RtrT_Edm_Common *common, int32_t device_type,
                                                           RtrT_Edm_Timestamps_Message *RtrT_Edm_Timestamps::*form) noexcept {
    RtrT_Edm_Timestamps *ts = Rtr_Edm_timestamps_access(common, device_type);
    return ts ? ts->*form : nullptr;
}

} // namespace

RtrT_Edm_Logging *Rtr_Logging_Create(void) noexcept {
    RtrT_Edm_Logging *logging = rtr_pool_alloc<RtrT_Edm_Logging>();
    if (!logging) return nullptr;
    logging->syslog_hosts = prg_list_create();
    return rtr_create_done(logging, Rtr_Logging_Destroy, logging->syslog_hosts);
}

void Rtr_Logging_Destroy(RtrT_Edm_Logging *logging) noexcept {
    if (!logging) return;
    // The host texts are copies owned by the list, so they are released along with it.
    if (logging->syslog_hosts) prg_list_destroy(logging->syslog_hosts, 1);
    prg_mem_free(logging->syslog_facility);
    prg_mem_free(logging->syslog_source_intf);
    prg_mem_free(logging);
}

// device_os matters only on the call that creates the record. If the first call passes 2, the
// buffer size is 500, and a later call with another code returns that same record unchanged.
RtrT_Edm_Logging *Rtr_Edm_logging_get(RtrT_Edm_Common *common, int32_t device_type, int32_t device_os) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_get(common, device_type);
    if (mgt && !mgt->logging) mgt->logging = rtr_logging_defaults_create(device_os);
    return mgt ? mgt->logging : nullptr;
}
// The OS code is ignored: it only serves to choose defaults for a new record, and nothing is
// created here.
RtrT_Edm_Logging *Rtr_Edm_logging_access(RtrT_Edm_Common *common, int32_t device_type, int32_t) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_access(common, device_type);
    return mgt ? mgt->logging : nullptr;
}
void Rtr_Logging_Syslog_Host_Create_Add(RtrT_Edm_Logging *logging, const char *host) noexcept {
    rtr_logging_host_add(logging, host);
}
int32_t Rtr_Logging_Syslog_Host_Access(RtrT_Edm_Logging *logging, const char *host) noexcept {
    return rtr_logging_host_access(logging, host);
}
void Rtr_Logging_Syslog_Host_Curr_Remove_Destroy(RtrT_Edm_Logging *logging) noexcept { rtr_logging_host_curr_remove(logging); }
// The setter names the field by member pointer and leaves comparing, copying and replacing to the
// shared helper; the caller keeps ownership of the text passed in.
void Rtr_Logging_Syslog_Facility_Set(RtrT_Edm_Logging *logging, const char *facility) noexcept {
    rtr_text_replace_present_in(logging, &RtrT_Edm_Logging::syslog_facility, facility);
}
void Rtr_Logging_Syslog_Source_Intf_Set(RtrT_Edm_Logging *logging, const char *intf_name) noexcept {
    rtr_text_replace_present_in(logging, &RtrT_Edm_Logging::syslog_source_intf, intf_name);
}

RtrT_Edm_Timestamps *Rtr_Timestamps_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Timestamps>(); }
// The two message forms are owned by the record and go first, as their pointers are stored in it.
// Either may be NULL when it was never requested.
void Rtr_Timestamps_Destroy(RtrT_Edm_Timestamps *timestamps) noexcept {
    if (!timestamps) return;
    Rtr_Timestamps_Message_Destroy(timestamps->log_messages);
    Rtr_Timestamps_Message_Destroy(timestamps->debug_messages);
    prg_mem_free(timestamps);
}
RtrT_Edm_Timestamps_Message *Rtr_Timestamps_Message_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Edm_Timestamps_Message>();
}
// A message is released as one block, so a member added later that owns memory would have to be
// freed here first.
void Rtr_Timestamps_Message_Destroy(RtrT_Edm_Timestamps_Message *message) noexcept { prg_mem_free(message); }
RtrT_Edm_Timestamps *Rtr_Edm_timestamps_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_timestamps_get(common, device_type);
}
// Uses the access form of the system-management lookup, so asking about timestamps leaves the
// record set as it was.
RtrT_Edm_Timestamps *Rtr_Edm_timestamps_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_access(common, device_type);
    return mgt ? mgt->timestamps : nullptr;
}
RtrT_Edm_Timestamps_Message *Rtr_Edm_log_timestamps_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_timestamps_message_get(common, device_type, &RtrT_Edm_Timestamps::log_messages);
}
RtrT_Edm_Timestamps_Message *Rtr_Edm_log_timestamps_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_timestamps_message_access(common, device_type, &RtrT_Edm_Timestamps::log_messages);
}
RtrT_Edm_Timestamps_Message *Rtr_Edm_debug_timestamps_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_timestamps_message_get(common, device_type, &RtrT_Edm_Timestamps::debug_messages);
}
RtrT_Edm_Timestamps_Message *Rtr_Edm_debug_timestamps_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_timestamps_message_access(common, device_type, &RtrT_Edm_Timestamps::debug_messages);
}
