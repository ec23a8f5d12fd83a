/* The firewall-module (FWSM) record of a router description: the module's firewall mode, its
 * resource classes with their limits, its security contexts (each a device of its own with a
 * router description that holds the context's configuration) and the configuration-information
 * list of the module's own files. Plain allocations; the lists are created with their record.
 * The plugins fill the members directly: member order and widths are the plugin contract. */
#ifndef PELLARIN_RTR_PIX_FWSM_H
#define PELLARIN_RTR_PIX_FWSM_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Device RtrT_Device;

typedef struct RtrT_PIX_FWSM_Resource_Limit {
    char *resource; /* the resource's name */
    char *limit;    /* the limit as configured */
    int32_t rated;  /* 1: the limit is a rate */
} RtrT_PIX_FWSM_Resource_Limit;

typedef struct RtrT_PIX_FWSM_Resource_Class {
    char *name;
    PrgT_List *limits; /* RtrT_PIX_FWSM_Resource_Limit */
} RtrT_PIX_FWSM_Resource_Class;

typedef struct RtrT_Ethertype_Filter_Entry {
    int32_t flag; /* 1 at creation */
    char *value;
} RtrT_Ethertype_Filter_Entry;

typedef struct RtrT_Ethertype_Filter {
    char *name;
    PrgT_List *entries; /* RtrT_Ethertype_Filter_Entry */
} RtrT_Ethertype_Filter;

typedef struct RtrT_PIX_FWSM_Context {
    char *name;           /* the lookup key */
    char *resource_class; /* name of the class the context is a member of */
    char *hostname;
    RtrT_Device *device;          /* owned; its router description holds the context's configuration */
    PrgT_List *ethertype_filters; /* RtrT_Ethertype_Filter */
    char *description;
} RtrT_PIX_FWSM_Context;

/* The module's firewall mode (RtrT_PIX_FWSM_Instance.mode): the writer reads any value but
 * transparent as routed. */
#define RTRC_FWSM_MODE_ROUTED 0
#define RTRC_FWSM_MODE_TRANSPARENT 1

typedef struct RtrT_PIX_FWSM_Instance {
    int32_t mode;                /* RTRC_FWSM_MODE_* */
    PrgT_List *resource_classes; /* RtrT_PIX_FWSM_Resource_Class */
    PrgT_List *contexts;         /* RtrT_PIX_FWSM_Context, in the order added */
    PrgT_List *config_info;      /* texts "<type>;<file name>" */
} RtrT_PIX_FWSM_Instance;

/* A new module: routed, and three empty lists. */
RTR_API RtrT_PIX_FWSM_Instance *Rtr_PIX_FWSM_Instance_Create(void) noexcept;
/* Frees the resource classes, the contexts, the configuration information and the record. NULL is ignored. */
RTR_API void Rtr_PIX_FWSM_Instance_Destroy(RtrT_PIX_FWSM_Instance *pix_ptr) noexcept;
RTR_API int32_t Rtr_PIX_FWSM_Instance_Mode_Get(const RtrT_PIX_FWSM_Instance *fwsm) noexcept;
RTR_API void Rtr_PIX_FWSM_Instance_Mode_Set(RtrT_PIX_FWSM_Instance *fwsm, int32_t mode) noexcept;

RTR_API RtrT_PIX_FWSM_Resource_Class *Rtr_PIX_FWSM_Resource_Class_Create(void) noexcept;
RTR_API void Rtr_PIX_FWSM_Resource_Class_Destroy(RtrT_PIX_FWSM_Resource_Class *rclass) noexcept;
RTR_API RtrT_PIX_FWSM_Resource_Limit *Rtr_PIX_FWSM_Resource_Limit_Create(void) noexcept;
RTR_API void Rtr_PIX_FWSM_Resource_Limit_Destroy(RtrT_PIX_FWSM_Resource_Limit *limit) noexcept;

RTR_API RtrT_PIX_FWSM_Context *Rtr_PIX_FWSM_Context_Create(void) noexcept;
/* The context with that name (exact case), created and appended when missing; NULL for a NULL module. */
RTR_API RtrT_PIX_FWSM_Context *Rtr_PIX_FWSM_Context_By_Name_Get(RtrT_PIX_FWSM_Instance *fwsm, const char *name) noexcept;
/* Frees the texts, the device (its description first), the Ethertype filters and the record. */
RTR_API void Rtr_PIX_FWSM_Context_Destroy(RtrT_PIX_FWSM_Context *ctx) noexcept;
RTR_API char *Rtr_PIX_FWSM_Context_Name_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept;
RTR_API char *Rtr_PIX_FWSM_Context_Hostname_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept;
RTR_API char *Rtr_PIX_FWSM_Context_Resource_Class_Name_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept;
RTR_API char *Rtr_PIX_FWSM_Context_Description_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept;
/* Replace the stored text with a copy of the given one (NULL clears). */
RTR_API void Rtr_PIX_FWSM_Context_Name_Set(RtrT_PIX_FWSM_Context *ctx, const char *name) noexcept;
RTR_API void Rtr_PIX_FWSM_Context_Hostname_Set(RtrT_PIX_FWSM_Context *ctx, const char *hostname) noexcept;
RTR_API void Rtr_PIX_FWSM_Context_Resource_Class_Name_Set(RtrT_PIX_FWSM_Context *ctx, const char *rclass) noexcept;
RTR_API void Rtr_PIX_FWSM_Context_Description_Set(RtrT_PIX_FWSM_Context *ctx, const char *description) noexcept;

RTR_API RtrT_Ethertype_Filter *Rtr_Ethertype_Filter_Create(void) noexcept;
RTR_API void Rtr_Ethertype_Filter_Destroy(RtrT_Ethertype_Filter *filter) noexcept;
RTR_API RtrT_Ethertype_Filter_Entry *Rtr_Ethertype_Filter_Entry_Create(void) noexcept;
RTR_API void Rtr_Ethertype_Filter_Entry_Destroy(RtrT_Ethertype_Filter_Entry *entry) noexcept;

#ifdef __cplusplus
}
#include <cstddef>
static_assert(sizeof(RtrT_PIX_FWSM_Instance) == 32 && offsetof(RtrT_PIX_FWSM_Instance, resource_classes) == 8 &&
                  offsetof(RtrT_PIX_FWSM_Instance, contexts) == 16 && offsetof(RtrT_PIX_FWSM_Instance, config_info) == 24,
              "plugin contract: RtrT_PIX_FWSM_Instance");
static_assert(sizeof(RtrT_PIX_FWSM_Context) == 48 && offsetof(RtrT_PIX_FWSM_Context, hostname) == 16 &&
                  offsetof(RtrT_PIX_FWSM_Context, device) == 24 && offsetof(RtrT_PIX_FWSM_Context, ethertype_filters) == 32 &&
                  offsetof(RtrT_PIX_FWSM_Context, description) == 40,
              "plugin contract: RtrT_PIX_FWSM_Context");
static_assert(sizeof(RtrT_PIX_FWSM_Resource_Class) == 16 && sizeof(RtrT_PIX_FWSM_Resource_Limit) == 24 &&
                  offsetof(RtrT_PIX_FWSM_Resource_Limit, rated) == 16 && sizeof(RtrT_Ethertype_Filter) == 16 &&
                  sizeof(RtrT_Ethertype_Filter_Entry) == 16 && offsetof(RtrT_Ethertype_Filter_Entry, value) == 8,
              "plugin contract: firewall-module records");
#endif

#endif
