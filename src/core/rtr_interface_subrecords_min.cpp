// The routing-protocol settings of an interface (RIP, IGRP, OSPF, EIGRP, IS-IS) are defined in
// rtr_intf_protocols.cpp; nothing is left here.
