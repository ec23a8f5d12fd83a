// Release of the PIX address and service groups a NetScreen record owns, until the PIX
// object-group records have their own destroyers in this library: the weak definitions here give
// way to those (strong) ones, and this file goes when they are in. No function of this library
// creates a PIX object group yet, so a group here can only be a plugin's bare block.
#include "security/rtr_netscreen.h"

extern "C" {

__attribute__((weak)) void Rtr_PIX_Network_Object_Group_Destroy(RtrT_PIX_Network_Object_Group *group) noexcept {
    prg_mem_free(group);
}

__attribute__((weak)) void Rtr_PIX_Service_Object_Group_Destroy(RtrT_PIX_Service_Object_Group *group) noexcept {
    prg_mem_free(group);
}

} // extern "C"
