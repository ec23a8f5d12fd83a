/* The NAT writer's pieces: a NAT instance into the NAT parameters row (row 0 of "NAT
 * Parameters"). The entry is rtr_attrs_config_nat (security_writers.h); the pieces are also run
 * one by one for a security context. Each takes a list or record that is not NULL. */
#ifndef PELLARIN_NAT_WRITER_H
#define PELLARIN_NAT_WRITER_H

#include "ets_obj.h"
#include "prg.h"
#include "security/rtr_nat.h"

struct RtrT_Router_Desc;

/* "Pool Configuration" (path style; an empty list writes nothing). */
void rtr_attrs_config_nat_pools(const PrgT_List *nat_pool_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept;
/* "Translation Configuration" (path style). Original-packet addresses with mask 0 get the
 * classful mask of their value, in the record too. */
void rtr_attrs_config_nat_xlates(const PrgT_List *nat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept;
/* 1 when the description holds a PIX instance with Check Point global preferences, else 0. */
int rtr_attrs_is_checkpoint_configured(const struct RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* "Translations": the translation identifiers (path style). */
void rtr_attrs_config_nat_applied_xlates(const PrgT_List *nat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept;
/* "Dual NAT Configuration" (path style). */
void rtr_attrs_config_nat_dual_xlates(const PrgT_List *dnat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept;
/* "Fixup Protocols" (path style). */
void rtr_attrs_config_nat_fixup_protocols(const PrgT_List *fixup_protocols_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept;
/* "Timeouts" (table style): "Never" for -2, nothing for -1. */
void rtr_attrs_config_nat_timeouts(const RtrT_NAT_Timeouts *timeouts_ptr, EtsT_Obj_Handle nat_params_obj_h) noexcept;
/* "Maximum NAT Entries" (table style). */
void rtr_attrs_config_nat_max_entries(const RtrT_NAT_Max_Entries *max_entries_ptr, EtsT_Obj_Handle nat_params_obj_h) noexcept;

#endif
