/* Vendor-OS default-value tables: filled from per-profile rows of (first index, last index,
 * value) entries, Cisco IOS first; the other profiles copy it and apply their differences. */
#include "core/rtr_default_values.h"

#include <initializer_list>

#include "vos.h"

namespace {

int32_t rdv_int_default_values[RTRC_DEFAULT_VALUES_NUM_PROFILES][RTRC_INT_DEFAULT_VALUES_COUNT];
VosT_Boolean rdv_boolean_default_values[RTRC_DEFAULT_VALUES_NUM_PROFILES][RTRC_BOOLEAN_DEFAULT_VALUES_COUNT];
double rdv_double_default_values[RTRC_DEFAULT_VALUES_NUM_PROFILES][RTRC_DOUBLE_DEFAULT_VALUES_COUNT];

/* One run of equal values: indexes first..last hold value. */
template <typename V>
struct rdv_run {
    int first;
    int last;
    V value;
};

template <typename V, int N>
void rdv_row_apply(V (&row)[N], std::initializer_list<rdv_run<V>> runs) {
    for (const auto &run : runs)
        for (int i = run.first; i <= run.last && i < N; ++i) row[i] = run.value;
}

template <typename V, int N>
void rdv_row_fill(V (&row)[N], V value) {
    for (auto &v : row) v = value;
}

template <typename V, int N>
void rdv_row_copy(V (&dst)[N], const V (&src)[N]) {
    for (int i = 0; i < N; ++i) dst[i] = src[i];
}

using int_run = rdv_run<int32_t>;
using bool_run = rdv_run<VosT_Boolean>;
using double_run = rdv_run<double>;

void rdv_default_values_int_cisco_default_ios_init() {
    rdv_row_apply(rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS],
                  {int_run{0, 0, 60}, {1, 1, 180},   {2, 2, 0},     {3, 3, 1},    {5, 5, 1},     {7, 7, 1},       {8, 9, 0},
                   {11, 11, 1},       {13, 22, 0},   {23, 23, 10},  {25, 25, 5},  {26, 26, 1},   {27, 30, 0},     {32, 32, 5},
                   {33, 33, 10},      {34, 36, 110}, {37, 42, 0},   {43, 43, 1},  {44, 44, 4},   {46, 46, 240},   {48, 50, 0},
                   {51, 51, 20},      {52, 53, 200}, {55, 55, 75},  {56, 58, 0},  {59, 59, 60},  {60, 60, 180},   {61, 61, 120},
                   {62, 68, 0},       {70, 70, 0},   {72, 72, 5},   {73, 73, 60}, {75, 78, 0},   {80, 82, 0},     {83, 83, 100},
                   {85, 85, 1},       {86, 86, 20},  {87, 87, 200}, {88, 89, 0},  {104, 104, 0}, {105, 105, 100}, {106, 108, 0},
                   {109, 109, 10},    {110, 110, 0}, {111, 111, 2}, {112, 113, 0}});
}

void rdv_default_values_int_cisco_default_catos_init() {
    rdv_row_copy(rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_CATOS], rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_int_cisco_default_pix_os_init() {
    auto &row = rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_PIX_OS];
    rdv_row_copy(row, rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
    rdv_row_apply(row, {int_run{3, 3, 10}});
}

void rdv_default_values_int_juniper_default_junos_init() {
    auto &row = rdv_int_default_values[RTRC_DEFAULT_VALUES_JUNIPER_JUNOS];
    rdv_row_copy(row, rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
    rdv_row_apply(row, {int_run{3, 3, 0},
                        {7, 7, -1},
                        {11, 11, 128},
                        {32, 32, 1},
                        {33, 33, 5},
                        {34, 35, 10},
                        {36, 36, 150},
                        {51, 52, 170},
                        {53, 53, 0},
                        {55, 55, 0},
                        {59, 59, 30},
                        {60, 60, 90},
                        {67, 67, 1},
                        {68, 68, -1},
                        {71, 73, 0},
                        {76, 76, 5},
                        {79, 79, 1},
                        {85, 85, 16},
                        {86, 87, 170}});
}

void rdv_default_values_int_cisco_default_ios_xr_init() {
    auto &row = rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS_XR];
    /* Stored value by value: the Cisco IOS row with the IOS XR differences. */
    rdv_row_copy(row, rdv_int_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
    rdv_row_apply(row,
                  {int_run{44, 44, 8}, {91, 91, 0},      {96, 96, 0},     {97, 97, 1},      {98, 100, 0},     {101, 101, 600},
                   {102, 102, 120},    {103, 103, 360},  {114, 114, 5},   {115, 115, 3},    {116, 116, 0},    {117, 117, 60},
                   {118, 118, 100},    {119, 120, 0},    {121, 121, 4},   {122, 122, 1440}, {123, 123, 0},    {124, 125, 1},
                   {126, 126, 5},      {127, 129, 0},    {130, 130, 1},   {131, 131, 0},    {132, 132, 1},    {133, 133, 0},
                   {135, 135, 300},    {136, 137, 95},   {138, 140, 0},   {141, 142, 1},    {143, 144, 10},   {145, 146, 0},
                   {150, 150, 1},      {151, 152, 0},    {154, 154, 0},   {155, 155, 1},    {157, 157, 10},   {158, 158, 3},
                   {159, 159, 60},     {160, 160, 8},    {161, 161, 0},   {162, 162, 1800}, {163, 163, 1},    {164, 164, 45},
                   {165, 165, 4},      {167, 168, 4096}, {169, 169, 400}, {170, 170, 900},  {172, 172, 4096}, {173, 173, 0},
                   {174, 174, 120},    {176, 176, 5000}, {177, 177, 3},   {178, 178, 1},    {180, 180, 100},  {181, 181, 1},
                   {182, 182, 0},      {183, 183, 120},  {184, 184, 180}, {186, 186, 100},  {187, 187, 0},    {189, 189, 48},
                   {190, 190, 120},    {196, 198, 0},    {199, 199, 1},   {202, 202, 0},    {203, 203, 4000}});
}

void rdv_default_values_int_init() {
    for (auto &row : rdv_int_default_values) rdv_row_fill(row, -1);
    rdv_default_values_int_cisco_default_ios_init();
    rdv_default_values_int_cisco_default_catos_init();
    rdv_default_values_int_cisco_default_pix_os_init();
    rdv_default_values_int_juniper_default_junos_init();
    rdv_default_values_int_cisco_default_ios_xr_init();
}

void rdv_default_values_double_cisco_default_ios_init() {
    rdv_row_apply(rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS], {double_run{0, 0, 5.0},
                                                                             {1, 1, 1.0},
                                                                             {2, 2, 10.0},
                                                                             {4, 4, 0.0},
                                                                             {5, 5, 100000000.0},
                                                                             {6, 6, 1.0},
                                                                             {7, 7, 0.0},
                                                                             {11, 12, 1200.0},
                                                                             {13, 14, 900.0},
                                                                             {15, 15, 15.0},
                                                                             {16, 16, 120.0},
                                                                             {17, 17, 3600.0},
                                                                             {18, 19, 20.0},
                                                                             {21, 21, 3000.0},
                                                                             {22, 22, 10000.0}});
}

void rdv_default_values_double_cisco_default_catos_init() {
    rdv_row_copy(rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_CATOS],
                 rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_double_cisco_default_pix_os_init() {
    rdv_row_copy(rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_PIX_OS],
                 rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_double_juniper_default_junos_init() {
    rdv_row_copy(rdv_double_default_values[RTRC_DEFAULT_VALUES_JUNIPER_JUNOS],
                 rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_double_cisco_default_ios_xr_init() {
    rdv_row_copy(rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS_XR],
                 rdv_double_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_double_init() {
    for (auto &row : rdv_double_default_values) rdv_row_fill(row, -1.0);
    rdv_default_values_double_cisco_default_ios_init();
    rdv_default_values_double_cisco_default_catos_init();
    rdv_default_values_double_cisco_default_pix_os_init();
    rdv_default_values_double_juniper_default_junos_init();
    rdv_default_values_double_cisco_default_ios_xr_init();
}

void rdv_default_values_boolean_cisco_default_ios_init() {
    auto &row = rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS];
    for (int i : {1, 4, 5, 8, 26, 38, 39, 40, 43, 44, 46}) row[i] = VOSC_TRUE;
}

void rdv_default_values_boolean_cisco_default_catos_init() {
    rdv_row_copy(rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_CATOS],
                 rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_boolean_cisco_default_pix_os_init() {
    rdv_row_copy(rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_PIX_OS],
                 rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_boolean_juniper_default_junos_init() {
    auto &row = rdv_boolean_default_values[RTRC_DEFAULT_VALUES_JUNIPER_JUNOS];
    rdv_row_copy(row, rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
    /* 22: a JunOS BGP peer sends its routes' communities (standard and extended) unless a policy
     * removes them */
    rdv_row_apply(row, {bool_run{1, 1, 0}, {4, 4, 0}, {22, 23, 1}, {26, 26, 0}, {40, 40, 0}, {45, 45, 1}});
}

void rdv_default_values_boolean_cisco_default_ios_xr_init() {
    rdv_row_copy(rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS_XR],
                 rdv_boolean_default_values[RTRC_DEFAULT_VALUES_CISCO_IOS]);
}

void rdv_default_values_boolean_init() {
    for (auto &row : rdv_boolean_default_values) rdv_row_fill(row, VOSC_FALSE);
    rdv_default_values_boolean_cisco_default_ios_init();
    rdv_default_values_boolean_cisco_default_catos_init();
    rdv_default_values_boolean_cisco_default_pix_os_init();
    rdv_default_values_boolean_juniper_default_junos_init();
    rdv_default_values_boolean_cisco_default_ios_xr_init();
}

/* Profile 5 has a row but is never served; negative profiles and indexes are out of range. */
bool rdv_in_range(int32_t vendor_os, int32_t index, int32_t count) {
    return vendor_os >= 0 && vendor_os < RTRC_DEFAULT_VALUES_NONE && index >= 0 && index < count;
}

} // namespace

void rdv_default_values_init(void) noexcept {
    FIN("rdv_default_values_init ()");
    rdv_default_values_int_init();
    rdv_default_values_double_init();
    rdv_default_values_boolean_init();
}

int32_t rdv_int_value_get(RtrT_Default_Values_Vendor_Os_Type vendor_os, RtrT_Int_Default_Values index) noexcept {
    if (!rdv_in_range(vendor_os, index, RTRC_INT_DEFAULT_VALUES_COUNT)) return -1;
    return rdv_int_default_values[vendor_os][index];
}

VosT_Boolean rdv_boolean_value_get(RtrT_Default_Values_Vendor_Os_Type vendor_os, RtrT_Boolean_Default_Values index) noexcept {
    if (!rdv_in_range(vendor_os, index, RTRC_BOOLEAN_DEFAULT_VALUES_COUNT)) return -1;
    return rdv_boolean_default_values[vendor_os][index];
}

double rdv_double_value_get(RtrT_Default_Values_Vendor_Os_Type vendor_os, RtrT_Double_Default_Values index) noexcept {
    if (!rdv_in_range(vendor_os, index, RTRC_DOUBLE_DEFAULT_VALUES_COUNT)) return -1.0;
    return rdv_double_default_values[vendor_os][index];
}
