/* The codes of the MPLS records: how CSPF picks among equal-cost paths and which cost it
 * optimizes. The values are stored in the records the plugins fill, so they never change.
 * Constants only: the plugins' statement readers use them too. */
#ifndef PELLARIN_RTR_MPLS_CODES_H
#define PELLARIN_RTR_MPLS_CODES_H

#include <stdint.h>

/* How CSPF picks among paths of equal cost (RtrT_MPLS_LSP.cspf_path_selection); the writer reads
 * any other value as random. */
enum : int32_t { RTR_MPLS_PATH_RANDOM = 0, RTR_MPLS_PATH_LEAST_FILL = 1, RTR_MPLS_PATH_MOST_FILL = 2 };

/* The link cost CSPF optimizes (RtrT_MPLS_TE_Params.cspf_metric and
 * RtrT_MPLS_CSPF_Parameters.optimization_metric). */
enum : int32_t { RTR_MPLS_CSPF_METRIC_TE = 1, RTR_MPLS_CSPF_METRIC_IGP = 2 };

#endif
