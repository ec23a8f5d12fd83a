/* Host network-editor services for subnets: the current subnet, grid properties, view
 * rectangles, the visible model bounds and the automatic layout of a subnet.
 *
 * The layout places a subnet's children (subnets and nodes) on a square grid inside the
 * subnet's extent ("x position", "y position", "x span", "y span"; doubles in map units, the
 * whole map being 360 by 180), writing each child's "x position" and "y position" where the
 * child has those attributes. It costs one pass over the children. Every layout is recorded so
 * tests can see which subnets were laid out and in which order.
 */
#ifndef PELLARIN_HOST_ETS_LAYOUT_H
#define PELLARIN_HOST_ETS_LAYOUT_H

#include "ets_objlist.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The options record of a layout, 136 bytes. Field order and widths are fixed. */
typedef struct EtsT_Layout_Options {
    int32_t flags; /* 1, 2, 4: layout passes (2: stretch to the subnet's extent) */
    int32_t reserved_1;
    PrgT_List *clump_lptr;   /* router-clump records, each holding an EtsT_Obj_List* at byte 40 */
    EtsT_Obj_List *obj_lptr; /* objects the layout works on; NULL: all children */
    int32_t reserved_2;
    int32_t spacing; /* 50 */
    double margin;   /* 0.1 */
    uint8_t reserved[96];
} EtsT_Layout_Options;

#ifdef __cplusplus
static_assert(sizeof(EtsT_Layout_Options) == 136, "layout options: 136 bytes");
static_assert(offsetof(EtsT_Layout_Options, clump_lptr) == 8 && offsetof(EtsT_Layout_Options, obj_lptr) == 16 &&
                  offsetof(EtsT_Layout_Options, spacing) == 28 && offsetof(EtsT_Layout_Options, margin) == 32,
              "layout options: field offsets");
#endif

/* Lays out the subnet (the top object or a subnet) of the current model; 1 when laid out. */
PRG_API int32_t Ets_Layout_Subnet(EtsT_Obj_Handle model, EtsT_Obj_Handle subnet, EtsT_Layout_Options *options) ETS_NOEXCEPT;
/* Number of layouts since the last reset, and the hierarchical name of the i-th subnet laid out
 * (owned by the host; NULL out of range). */
PRG_API int32_t Ets_Layout_Count_Get(void) ETS_NOEXCEPT;
PRG_API const char *Ets_Layout_Nth_Get(int32_t i) ETS_NOEXCEPT;
/* Forgets the recorded layouts, grid properties, view rectangles and the current subnet. */
PRG_API void Ets_Layout_Reset(void) ETS_NOEXCEPT;

/* The current subnet of the model (the top object when none was made current). */
PRG_API EtsT_Obj_Handle Ets_Nt_Subnet_Current_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model) ETS_NOEXCEPT;
PRG_API int32_t Ets_Nt_Subnet_Current_Set(EtsT_Obj_Handle subnet) ETS_NOEXCEPT;
/* The grid properties of a subnet the importer sets and reads, and the values it sets; what
 * they do to the editor's grid is the host's business. */
#define ETSC_GRID_PROPERTY_SPAN 1235         /* set to ETSC_GRID_SPAN_SET around a resize */
#define ETSC_GRID_PROPERTY_UNIT 1237         /* the grid unit, read as a double: 1.0 unless set */
#define ETSC_GRID_PROPERTY_EXTENT 1238       /* how the subnet's extent was chosen */
#define ETSC_GRID_SPAN_SET 2345              /* the subnet's span was set */
#define ETSC_GRID_EXTENT_IMPORT_DEFAULT 4567 /* the default extent of a full import */
#define ETSC_GRID_EXTENT_LOGICAL_SUBNET 4573 /* laid out as a logical subnet */

/* Integer grid property `property` of a subnet; Get of a property never set gives 0 (the unit
 * gives 1.0). The real form reads a property as a double. */
PRG_API int32_t Ets_Nt_Subnet_Grid_Properties_Set(EtsT_Obj_Handle subnet, int32_t property, int32_t value) ETS_NOEXCEPT;
PRG_API int32_t Ets_Nt_Subnet_Grid_Properties_Get(EtsT_Obj_Handle subnet, int32_t property, double *value) ETS_NOEXCEPT;
/* The view rectangle of a subnet (left, top, right, bottom). Get gives 0 when none was set. */
PRG_API int32_t Ets_Nt_Subnet_View_Coords_Set(EtsT_Obj_Handle subnet, double left, double top, double right,
                                              double bottom) ETS_NOEXCEPT;
PRG_API int32_t Ets_Nt_Subnet_View_Coords_Get(EtsT_Obj_Handle subnet, double *left, double *top, double *right,
                                              double *bottom) ETS_NOEXCEPT;
/* Width and height of the visible model area (1200 by 800 unless set for tests). */
PRG_API void Ets_Nt_Model_Visible_Bounds_Get(EtsT_Obj_Handle model, int32_t *width, int32_t *height) ETS_NOEXCEPT;
PRG_API void Ets_Nt_Model_Visible_Bounds_Set(int32_t width, int32_t height) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
