/* The interface QoS record under its former name, for the stand-in plugins' QoS builder until
 * it includes qos/rtr_qos_interface.h. */
#ifndef PELLARIN_RTR_QOS_INTF_MIN_H
#define PELLARIN_RTR_QOS_INTF_MIN_H
#include "qos/rtr_qos_interface.h"
#endif
