"""The realistic mode of gen_network.py: routers, switches and firewalls that carry what real
configurations carry, on top of the router topology of the plain mode.

Of N devices, 70% are routers, 20% switches and 10% firewalls (routers first, then switches,
then firewalls, so the names say the kind: rtr-, sw-, fw-). The routers keep the plain mode's
topology (loopbacks, ring and chords, shared LANs, trunk subinterfaces, OSPF, BGP on every tenth
router) and, by their number modulo 10, a role:

- 0: edge router: BGP to the outside with prefix lists, route maps and community lists; NAT with
  a pool and static translations, IPsec (ISAKMP policy, keys, transform set, crypto map) and a
  QoS policy on its upstream port;
- 1, 2: provider-edge router: three VRFs with route targets on customer subinterfaces, MPLS and
  LDP on its core links, a VPNv4 address family;
- 3-9: core and distribution routers.

Every router carries a management block (AAA with TACACS+ and RADIUS, SNMP communities, views and
trap hosts, logging hosts, lines, local users, name servers) and two to four extended access lists
of 20-80 entries with object groups; every edge router a QoS class and policy map. A third of
the routers are JunOS (alternately curly-brace and "set" form) with the same content in JunOS
terms (system, snmp, firewall filters, policy-options, class-of-service, routing-instances,
mpls/ldp/rsvp).

Switches are IOS access switches: 20-40 VLANs, 24 or 48 access ports in them, two trunk uplinks
to their router's shared LAN (the switch's management VLAN interface sits on that LAN, so it is
linked), the management block and spanning tree.

Firewalls are 60% ASA, 40% ScreenOS: outside, inside and DMZ interfaces (outside on one of the
edge routers' stub networks), network and service objects and groups, access lists of 40-120
entries bound to interfaces, NAT, static routes and the management block.

A device has a few hundred to a few thousand lines. Deterministic for a given N and seed.
"""
import ipaddress

ROUTER_SHARE = 0.7
SWITCH_SHARE = 0.2
LOCAL_AS = 65000


def ip(n):
    return str(ipaddress.IPv4Address(n))


def mask(prefix):
    return str(ipaddress.IPv4Network(f"0.0.0.0/{prefix}").netmask)


def wildcard(prefix):
    return str(ipaddress.IPv4Address((1 << (32 - prefix)) - 1))


def split(n):
    routers = max(1, round(n * ROUTER_SHARE))
    switches = round(n * SWITCH_SHARE) if n > 2 else 0
    firewalls = max(0, n - routers - switches)
    return routers, switches, firewalls


def role(r):
    k = r.idx % 10
    return "edge" if k == 0 else ("pe" if k in (1, 2) else "core")


# ---- content shared by the IOS-style devices -------------------------------------------------------

def ios_mgmt(w, rnd, name, mgmt_net):
    srv = mgmt_net
    w("service timestamps debug datetime msec")
    w("service timestamps log datetime msec localtime show-timezone")
    w("service password-encryption")
    w("!")
    w("logging buffered 32768 informational")
    w("logging trap notifications")
    w("logging facility local6")
    w("logging source-interface Loopback0")
    for h in range(2):
        w(f"logging host {ip(srv + 10 + h)}")
    w("!")
    w("aaa new-model")
    w("aaa group server tacacs+ ADMIN-TAC")
    w(f" server {ip(srv + 20)}")
    w(f" server {ip(srv + 21)}")
    w("aaa group server radius NET-RAD")
    w(f" server {ip(srv + 30)} auth-port 1812 acct-port 1813")
    w("aaa authentication login default group ADMIN-TAC local")
    w("aaa authentication login CONSOLE local")
    w("aaa authentication enable default group ADMIN-TAC enable")
    w("aaa authorization exec default group ADMIN-TAC local")
    w("aaa authorization commands 15 default group ADMIN-TAC local")
    w("aaa accounting exec default start-stop group ADMIN-TAC")
    w("aaa accounting commands 15 default start-stop group ADMIN-TAC")
    w("!")
    w("ip domain name example.test")
    w(f"ip name-server {ip(srv + 53)} {ip(srv + 54)}")
    w("!")
    for u in range(rnd.randint(2, 5)):
        w(f"username ops{u} privilege {15 if u == 0 else 5} secret 5 $1$exmp$ExampleHashOnly{u}")
    w("!")
    w(f"tacacs-server host {ip(srv + 20)} key ExampleTacKey")
    w(f"tacacs-server host {ip(srv + 21)} key ExampleTacKey")
    w(f"radius-server host {ip(srv + 30)} auth-port 1812 acct-port 1813 key ExampleRadKey")
    w("!")
    w("access-list 10 remark management stations")
    w(f"access-list 10 permit {ip(srv)} 0.0.0.255")
    w("access-list 20 permit 10.50.0.40")
    w("snmp-server community ExampleRO RO 10")
    w("snmp-server community ExampleRW RW 20")
    w(f"snmp-server location site of {name}")
    w("snmp-server contact noc@example.test")
    w("snmp-server view OPS-VIEW iso included")
    w("snmp-server view OPS-VIEW internet.6.3.15 excluded")
    w("snmp-server enable traps")
    w(f"snmp-server host {ip(srv + 40)} version 2c ExampleTrap")
    w("!")
    w(f"ntp server {ip(srv + 123)}")
    w("!")


def ios_lines(w):
    w("line con 0")
    w(" login authentication CONSOLE")
    w(" exec-timeout 10 0")
    w("line aux 0")
    w(" no exec")
    w("line vty 0 4")
    w(" access-class 10 in")
    w(" transport input ssh")
    w("line vty 5 15")
    w(" access-class 10 in")
    w(" transport input ssh")
    w("!")


PORTS = ["www", "443", "22", "25", "53", "123", "161", "389", "636", "1433", "3306", "8080"]


def ios_acls(w, rnd, tag, count_range=(20, 80)):
    """Extended ACLs with object groups; returns the ACL names."""
    names = []
    w(f"object-group network SERVERS-{tag}")
    w(" description application servers")
    for h in range(rnd.randint(4, 12)):
        w(f" host 10.{200 + h % 50}.{rnd.randint(0, 255)}.{rnd.randint(1, 254)}")
    w(f" 10.{rnd.randint(100, 199)}.{rnd.randint(0, 255)}.0 255.255.255.0")
    w(f"object-group service WEB-{tag} tcp")
    w(" eq www")
    w(" eq 443")
    w(" range 8080 8081")
    w("!")
    for a in range(rnd.randint(2, 4)):
        name = f"ACL-{tag}-{a}"
        names.append(name)
        w(f"ip access-list extended {name}")
        w(f" remark filter {a} of {tag}")
        for e in range(rnd.randint(*count_range)):
            act = "deny" if e % 7 == 6 else "permit"
            src = f"10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.0 0.0.0.255"
            if e % 5 == 0:
                w(f" {act} tcp object-group SERVERS-{tag} any object-group WEB-{tag}")
            elif e % 3 == 0:
                w(f" {act} udp {src} host 10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.{rnd.randint(1, 254)} eq {rnd.choice(['53', '123', '161', '514'])}")
            else:
                w(f" {act} tcp {src} any eq {rnd.choice(PORTS)}" + (" log" if e % 11 == 0 else ""))
        w(" deny ip any any log")
        w("!")
    return names


def ios_policy_lists(w, rnd, tag):
    for p in range(2):
        for s in range(rnd.randint(10, 40)):
            le = f" le {rnd.randint(25, 32)}" if s % 3 == 0 else ""
            w(f"ip prefix-list PL-{tag}-{p} seq {5 * (s + 1)} permit "
              f"{10 + p}.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.0/24{le}")
    w(f"ip community-list standard CL-{tag} permit {LOCAL_AS}:{rnd.randint(100, 999)}")
    w(f"ip community-list standard CL-{tag} permit {LOCAL_AS}:{rnd.randint(100, 999)}")
    w(f"ip as-path access-list 1 permit ^{rnd.randint(64512, 65534)}_")
    w("!")
    w(f"route-map RM-{tag}-IN permit 10")
    w(f" match ip address prefix-list PL-{tag}-0")
    w(" set local-preference 200")
    w(f"route-map RM-{tag}-IN permit 20")
    w(f" match community CL-{tag}")
    w(f" set community {LOCAL_AS}:500 additive")
    w(f"route-map RM-{tag}-IN deny 30")
    w(" match as-path 1")
    w(f"route-map RM-{tag}-OUT permit 10")
    w(f" match ip address prefix-list PL-{tag}-1")
    w(f" set as-path prepend {LOCAL_AS} {LOCAL_AS}")
    w("!")


def ios_qos(w):
    w("class-map match-any VOICE")
    w(" match ip dscp ef")
    w("class-map match-any VIDEO")
    w(" match ip dscp af41 af42")
    w("class-map match-all BULK")
    w(" match access-group name ACL-BULK")
    w("!")
    w("ip access-list extended ACL-BULK")
    w(" permit tcp any any eq ftp")
    w(" permit tcp any any eq ftp-data")
    w("!")
    w("policy-map WAN-EDGE")
    w(" class VOICE")
    w("  priority percent 20")
    w(" class VIDEO")
    w("  bandwidth percent 30")
    w("  random-detect dscp-based")
    w(" class BULK")
    w("  bandwidth percent 10")
    w("  police 2000000 conform-action transmit exceed-action drop")
    w(" class class-default")
    w("  fair-queue")
    w("policy-map WAN-SHAPE")
    w(" class class-default")
    w("  shape average 50000000")
    w("  service-policy WAN-EDGE")
    w("!")


# ---- IOS routers ------------------------------------------------------------------------------------

def write_ios_router(r, rnd, out, names):
    w = out.append
    rl = role(r)
    tag = r.name.upper()
    w("!")
    w("version 15.4")
    w("!")
    w(f"hostname {r.name}")
    w("!")
    ios_mgmt(w, rnd, r.name, r.mgmt_net)
    vrfs = []
    if rl == "pe":
        for v in range(3):
            name = f"CUST{(r.idx + v) % 50}"
            vrfs.append(name)
            w(f"vrf definition {name}")
            w(f" rd {LOCAL_AS}:{(r.idx + v) % 50 + 100}")
            w(" address-family ipv4")
            w(f"  route-target export {LOCAL_AS}:{(r.idx + v) % 50 + 100}")
            w(f"  route-target import {LOCAL_AS}:{(r.idx + v) % 50 + 100}")
            w(" exit-address-family")
            w("!")
        w(f"mpls ldp router-id Loopback0 force")
        w("mpls label protocol ldp")
        w("!")
    acls = ios_acls(w, rnd, tag)
    ios_policy_lists(w, rnd, tag)
    if rl == "edge":
        ios_qos(w)
        w("crypto isakmp policy 10")
        w(" encr aes 256")
        w(" hash sha256")
        w(" authentication pre-share")
        w(" group 14")
        w(f"crypto isakmp key ExampleKey{r.idx % 97} address {ip(r.peer_addr)}")
        w("crypto ipsec transform-set TS-AES esp-aes 256 esp-sha256-hmac")
        w(" mode tunnel")
        w("crypto map VPN-MAP 10 ipsec-isakmp")
        w(f" set peer {ip(r.peer_addr)}")
        w(" set transform-set TS-AES")
        w(" match address ACL-VPN")
        w("!")
        w("ip access-list extended ACL-VPN")
        w(f" permit ip {ip(r.mgmt_net)} 0.0.0.255 10.250.0.0 0.0.255.255")
        w("!")
    w("interface Loopback0")
    w(f" ip address {ip(r.loopback)} 255.255.255.255")
    w("!")
    trunk_done = False
    sub_no = 0
    up_name = None
    for p, name in zip(r.ports, names):
        if p["kind"] == "sub" and not trunk_done:
            w("interface GigabitEthernet1/0")
            w(" description trunk")
            w(" no ip address")
            w("!")
            trunk_done = True
        w(f"interface {name}")
        w(f" description {p['description']}")
        if p["kind"] == "down":
            w(" no ip address")
            w(" shutdown")
            w("!")
            continue
        if p["kind"] == "sub":
            w(f" encapsulation dot1Q {name.split('.')[1]}")
            if vrfs and p["description"] == "customer VLAN":
                w(f" vrf forwarding {vrfs[sub_no % len(vrfs)]}")
                sub_no += 1
        w(f" ip address {ip(p['address'])} {mask(p['prefix'])}")
        if p["kind"] == "stub" and rl == "edge":
            up_name = name
            w(" ip nat outside")
            w(" crypto map VPN-MAP")
            w(" service-policy output WAN-SHAPE")
            w(f" ip access-group {acls[0]} in")
        elif p["kind"] == "lan":
            if rl == "edge":
                w(" ip nat inside")
            w(f" ip access-group {acls[-1]} out")
            w(" no ip redirects")
            w(" no ip unreachables")
        if p["prefix"] >= 30:
            w(" ip ospf network point-to-point")
            if rl == "pe":
                w(" mpls ip")
        w("!")
    w("router ospf 1")
    w(f" router-id {ip(r.loopback)}")
    w(" log-adjacency-changes")
    w(" passive-interface default")
    for p, name in zip(r.ports, names):
        if p["kind"] in ("p2p", "lan"):
            w(f" no passive-interface {name}")
    w(f" network {ip(r.loopback)} 0.0.0.0 area 0")
    for p in r.ports:
        if p["address"] is not None and not (vrfs and p["kind"] == "sub" and p["description"] == "customer VLAN"):
            w(f" network {ip(p['address'])} 0.0.0.0 area {p['area']}")
    w("!")
    if r.bgp or vrfs:
        w(f"router bgp {LOCAL_AS}")
        w(f" bgp router-id {ip(r.loopback)}")
        w(" bgp log-neighbor-changes")
        for addr, asn, desc in (r.bgp or []):
            w(f" neighbor {ip(addr)} remote-as {asn}")
            w(f" neighbor {ip(addr)} description {desc}")
            if asn == LOCAL_AS:
                w(f" neighbor {ip(addr)} update-source Loopback0")
                w(f" neighbor {ip(addr)} send-community")
            else:
                w(f" neighbor {ip(addr)} route-map RM-{tag}-IN in")
                w(f" neighbor {ip(addr)} route-map RM-{tag}-OUT out")
                w(f" neighbor {ip(addr)} prefix-list PL-{tag}-1 out")
        for v in vrfs:
            w(" address-family ipv4 vrf " + v)
            w("  redistribute connected")
            w(" exit-address-family")
        w("!")
    if rl == "edge":
        w(f"ip nat pool NAT-POOL {ip(r.nat_pool)} {ip(r.nat_pool + 6)} netmask 255.255.255.248")
        w(f"ip nat inside source list 10 pool NAT-POOL overload")
        for s in range(rnd.randint(2, 6)):
            w(f"ip nat inside source static 10.{r.idx % 200}.{s}.10 {ip(r.nat_pool + s)}")
        w("!")
    w("ip route 0.0.0.0 0.0.0.0 Null0 250")
    w("!")
    ios_lines(w)
    w("end")


# ---- JunOS routers ----------------------------------------------------------------------------------

def junos_router_statements(r, rnd, names):
    st = []
    rl = role(r)
    tag = r.name.upper()
    srv = r.mgmt_net
    st.append((["system"], f"host-name {r.name}"))
    st.append((["system"], "domain-name example.test"))
    st.append((["system", "name-server"], f"{ip(srv + 53)}"))
    st.append((["system", "name-server"], f"{ip(srv + 54)}"))
    st.append((["system"], "authentication-order [ tacplus password ]"))
    st.append((["system", f"tacplus-server {ip(srv + 20)}"], 'secret "$9$ExampleOnly"'))
    st.append((["system", f"radius-server {ip(srv + 30)}"], 'secret "$9$ExampleOnly"'))
    for u in range(rnd.randint(2, 5)):
        st.append((["system", "login", f"user ops{u}"], f"uid {2000 + u}"))
        st.append((["system", "login", f"user ops{u}"], f"class {'super-user' if u == 0 else 'read-only'}"))
    st.append((["system", "services"], "ssh"))
    st.append((["system", "syslog", f"host {ip(srv + 10)}"], "any notice"))
    st.append((["system", "syslog", f"host {ip(srv + 11)}"], "any notice"))
    st.append((["system", "syslog", "file messages"], "any notice"))
    st.append((["system", "ntp"], f"server {ip(srv + 123)}"))
    st.append((["snmp"], f'location "site of {r.name}"'))
    st.append((["snmp"], 'contact "noc@example.test"'))
    st.append((["snmp", "community ExampleRO"], "authorization read-only"))
    st.append((["snmp", "community ExampleRO", "clients"], f"{ip(srv)}/24"))
    st.append((["snmp", "trap-group NMS", "targets"], f"{ip(srv + 40)}"))
    # Interfaces.
    st.append((["interfaces", "lo0", "unit 0", "family inet"], f"address {ip(r.loopback)}/32"))
    trunk_done = False
    vrfs = [f"CUST{(r.idx + v) % 50}" for v in range(3)] if rl == "pe" else []
    vrf_units = {v: [] for v in vrfs}
    sub_no = 0
    filters = []
    for f in range(rnd.randint(2, 4)):
        fname = f"FLT-{tag}-{f}"
        filters.append(fname)
        for t in range(rnd.randint(10, 40)):
            path = ["firewall", "family inet", f"filter {fname}", f"term t{t}"]
            st.append((path + ["from"], f"source-address 10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.0/24"))
            st.append((path + ["from"], "protocol tcp"))
            st.append((path + ["from"], f"destination-port {rnd.choice(['http', 'https', 'ssh', 'smtp', '8080'])}"))
            st.append((path + ["then"], "accept" if t % 7 else "discard"))
        st.append((["firewall", "family inet", f"filter {fname}", "term last", "then"], "discard"))
    for p, (name, unit) in zip(r.ports, names):
        if p["kind"] == "sub":
            if not trunk_done:
                st.append((["interfaces", name], 'description "trunk"'))
                st.append((["interfaces", name], "vlan-tagging"))
                trunk_done = True
            st.append((["interfaces", name, f"unit {unit}"], f'description "{p["description"]}"'))
            st.append((["interfaces", name, f"unit {unit}"], f"vlan-id {unit}"))
            st.append((["interfaces", name, f"unit {unit}", "family inet"],
                       f"address {ip(p['address'])}/{p['prefix']}"))
            if vrfs and p["description"] == "customer VLAN":
                vrf_units[vrfs[sub_no % len(vrfs)]].append(f"{name}.{unit}")
                sub_no += 1
            continue
        st.append((["interfaces", name], f'description "{p["description"]}"'))
        if p["kind"] == "down":
            st.append((["interfaces", name], "disable"))
            continue
        fam = ["interfaces", name, "unit 0", "family inet"]
        st.append((fam, f"address {ip(p['address'])}/{p['prefix']}"))
        if p["kind"] == "lan":
            st.append((fam + ["filter"], f"input {filters[0]}"))
        if rl == "pe" and p["kind"] == "p2p":
            st.append((["interfaces", name, "unit 0"], "family mpls"))
    # Policy options.
    for pl in range(2):
        for s in range(rnd.randint(10, 30)):
            st.append((["policy-options", f"prefix-list PL-{tag}-{pl}"],
                       f"{10 + pl}.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.0/24"))
    st.append((["policy-options", f"community CL-{tag}"], f"members {LOCAL_AS}:{rnd.randint(100, 999)}"))
    st.append((["policy-options", f"policy-statement RM-{tag}-IN", "term pl", "from"], f"prefix-list PL-{tag}-0"))
    st.append((["policy-options", f"policy-statement RM-{tag}-IN", "term pl", "then"], "local-preference 200"))
    st.append((["policy-options", f"policy-statement RM-{tag}-IN", "term pl", "then"], "accept"))
    st.append((["policy-options", f"policy-statement RM-{tag}-IN", "term cl", "from"], f"community CL-{tag}"))
    st.append((["policy-options", f"policy-statement RM-{tag}-IN", "term cl", "then"], "accept"))
    st.append((["policy-options", f"policy-statement RM-{tag}-IN", "then"], "reject"))
    st.append((["policy-options", f"policy-statement RM-{tag}-OUT", "term pl", "from"], f"prefix-list PL-{tag}-1"))
    st.append((["policy-options", f"policy-statement RM-{tag}-OUT", "term pl", "then"], "accept"))
    if rl == "edge":
        cos = ["class-of-service"]
        st.append((cos + ["forwarding-classes"], "class voice queue-num 3"))
        st.append((cos + ["forwarding-classes"], "class video queue-num 2"))
        st.append((cos + ["forwarding-classes"], "class bulk queue-num 1"))
        st.append((cos + ["classifiers", "dscp WAN-IN", "forwarding-class voice", "loss-priority low"], "code-points ef"))
        st.append((cos + ["schedulers", "S-VOICE"], "transmit-rate percent 20"))
        st.append((cos + ["schedulers", "S-VOICE"], "priority strict-high"))
        st.append((cos + ["schedulers", "S-VIDEO"], "transmit-rate percent 30"))
        st.append((cos + ["scheduler-maps", "WAN-EDGE", "forwarding-class voice"], "scheduler S-VOICE"))
        st.append((cos + ["scheduler-maps", "WAN-EDGE", "forwarding-class video"], "scheduler S-VIDEO"))
        stub = names[[i for i, p in enumerate(r.ports) if p["kind"] == "stub"][0]][0]
        st.append((cos + ["interfaces", stub], "scheduler-map WAN-EDGE"))
    # Routing.
    st.append((["routing-options"], f"router-id {ip(r.loopback)}"))
    st.append((["routing-options"], f"autonomous-system {LOCAL_AS}"))
    st.append((["routing-options", "static"], "route 0.0.0.0/0 discard"))
    st.append((["protocols", "ospf", "area 0.0.0.0"], "interface lo0.0 passive"))
    for p, (name, unit) in zip(r.ports, names):
        if p["address"] is not None and f"{name}.{unit}" not in sum(vrf_units.values(), []):
            st.append((["protocols", "ospf", f"area {ip(p['area'])}"], f"interface {name}.{unit}"))
    if rl == "pe":
        for p, (name, unit) in zip(r.ports, names):
            if p["kind"] == "p2p":
                st.append((["protocols", "mpls"], f"interface {name}.{unit}"))
                st.append((["protocols", "ldp"], f"interface {name}.{unit}"))
                st.append((["protocols", "rsvp"], f"interface {name}.{unit}"))
        for v in vrfs:
            base = ["routing-instances", v]
            st.append((base, "instance-type vrf"))
            for u in vrf_units[v]:
                st.append((base, f"interface {u}"))
            num = int(v[4:]) + 100
            st.append((base, f"route-distinguisher {LOCAL_AS}:{num}"))
            st.append((base, f"vrf-target target:{LOCAL_AS}:{num}"))
    if r.bgp:
        for addr, asn, desc in r.bgp:
            group = "internal" if asn == LOCAL_AS else "external"
            g = ["protocols", "bgp", f"group {group}"]
            st.append((g + [f"neighbor {ip(addr)}"], f'description "{desc}"'))
            st.append((g + [f"neighbor {ip(addr)}"], f"peer-as {asn}"))
            if group == "external":
                st.append((g, f"import RM-{tag}-IN"))
                st.append((g, f"export RM-{tag}-OUT"))
            else:
                st.append((g, f"local-address {ip(r.loopback)}"))
    return st


# ---- switches ---------------------------------------------------------------------------------------

def write_switch(s, rnd, out):
    w = out.append
    w("!")
    w("version 15.2")
    w("!")
    w(f"hostname {s.name}")
    w("!")
    ios_mgmt(w, rnd, s.name, s.mgmt_net)
    w("spanning-tree mode rapid-pvst")
    w("spanning-tree extend system-id")
    w("!")
    vlans = list(range(10, 10 + rnd.randint(20, 40)))
    for v in vlans:
        w(f"vlan {v}")
        w(f" name users-{v}")
    w(f"vlan {s.mgmt_vlan}")
    w(" name mgmt")
    w("!")
    ports = 48 if s.idx % 2 else 24
    for p in range(1, ports + 1):
        w(f"interface GigabitEthernet1/0/{p}")
        w(f" description desk {p}")
        w(" switchport mode access")
        w(f" switchport access vlan {vlans[p % len(vlans)]}")
        w(" switchport voice vlan 20")
        w(" spanning-tree portfast")
        if p % 13 == 0:
            w(" shutdown")
        w("!")
    allowed = ",".join(str(v) for v in vlans) + f",{s.mgmt_vlan}"
    for u in (1, 2):
        w(f"interface TenGigabitEthernet1/1/{u}")
        w(f" description uplink {u} to {s.router.name}")
        w(f" switchport trunk native vlan {s.mgmt_vlan}")
        w(f" switchport trunk allowed vlan {allowed}")
        w(" switchport mode trunk")
        w("!")
    w("interface Vlan1")
    w(" no ip address")
    w(" shutdown")
    w("!")
    w(f"interface Vlan{s.mgmt_vlan}")
    w(f" ip address {ip(s.address)} 255.255.255.0")
    w("!")
    w(f"ip default-gateway {ip(s.gateway)}")
    w("!")
    ios_lines(w)
    w("end")


# ---- firewalls --------------------------------------------------------------------------------------

def write_asa(f, rnd, out):
    w = out.append
    w(": Saved")
    w("ASA Version 9.8(4)")
    w("!")
    w(f"hostname {f.name}")
    w("domain-name example.test")
    w("names")
    w("!")
    ifs = [("GigabitEthernet0/0", "outside", 0, f.outside, 30),
           ("GigabitEthernet0/1", "inside", 100, f.inside, 24),
           ("GigabitEthernet0/2", "dmz", 50, f.dmz, 24)]
    for name, nameif, level, addr, prefix in ifs:
        w(f"interface {name}")
        w(f" nameif {nameif}")
        w(f" security-level {level}")
        w(f" ip address {ip(addr)} {mask(prefix)}")
        w("!")
    groups = []
    for g in range(rnd.randint(4, 10)):
        gname = f"NET-GRP-{g}"
        groups.append(gname)
        w(f"object-group network {gname}")
        for h in range(rnd.randint(3, 10)):
            w(f" network-object host 10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.{rnd.randint(1, 254)}")
        w(f" network-object 10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.0 255.255.255.0")
    w("object-group service WEB-PORTS tcp")
    w(" port-object eq www")
    w(" port-object eq https")
    w(" port-object range 8080 8081")
    for o in range(rnd.randint(3, 8)):
        w(f"object network SRV-{o}")
        w(f" host {ip(f.dmz + 10 + o)}")
        w(f" nat (dmz,outside) static {ip(f.outside + 1)}" if o == 0 else f" description server {o}")
    w("!")
    for acl, count in (("OUTSIDE-IN", rnd.randint(40, 120)), ("INSIDE-OUT", rnd.randint(20, 60))):
        w(f"access-list {acl} remark rules of {acl}")
        for e in range(count):
            act = "deny" if e % 9 == 8 else "permit"
            if e % 4 == 0:
                w(f"access-list {acl} extended {act} tcp object-group {rnd.choice(groups)} any object-group WEB-PORTS")
            else:
                w(f"access-list {acl} extended {act} tcp 10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.0 "
                  f"255.255.255.0 host {ip(f.dmz + 10)} eq {rnd.choice(PORTS)}")
        w(f"access-list {acl} extended deny ip any any log")
    w("access-group OUTSIDE-IN in interface outside")
    w("access-group INSIDE-OUT in interface inside")
    w("!")
    w(f"route outside 0.0.0.0 0.0.0.0 {ip(f.gateway)} 1")
    w(f"route inside 10.{f.idx % 200}.0.0 255.255.0.0 {ip(f.inside + 1)} 1")
    w("!")
    w("logging enable")
    w("logging trap informational")
    w("logging buffered warnings")
    w(f"logging host inside {ip(f.inside + 10)}")
    w("aaa-server ADMIN-TAC protocol tacacs+")
    w(f"aaa-server ADMIN-TAC (inside) host {ip(f.inside + 20)}")
    w(" key ExampleTacKey")
    w("aaa authentication ssh console ADMIN-TAC LOCAL")
    w("username admin password ExampleHashOnly encrypted privilege 15")
    w(f"snmp-server host inside {ip(f.inside + 40)} community ExampleRO")
    w("snmp-server location example site")
    w("snmp-server contact noc@example.test")
    w(f"ssh {ip(f.inside & ~0xff)} 255.255.255.0 inside")
    w("ssh timeout 10")
    w("!")
    w(": end")


def write_screenos(f, rnd, out):
    w = out.append
    w("set clock timezone 1")
    w('set vrouter trust-vr sharable')
    w(f"set hostname {f.name}")
    w('set zone "Trust" vrouter "trust-vr"')
    w('set zone "Untrust" vrouter "trust-vr"')
    w('set zone "DMZ" vrouter "trust-vr"')
    w('set zone "Untrust" screen syn-flood')
    w('set interface "ethernet0/0" zone "Untrust"')
    w('set interface "ethernet0/1" zone "Trust"')
    w('set interface "ethernet0/2" zone "DMZ"')
    w(f"set interface ethernet0/0 ip {ip(f.outside)}/30")
    w("set interface ethernet0/0 route")
    w(f"set interface ethernet0/1 ip {ip(f.inside)}/24")
    w("set interface ethernet0/1 nat")
    w(f"set interface ethernet0/2 ip {ip(f.dmz)}/24")
    w("set interface ethernet0/1 manage ssh")
    addrs = []
    for a in range(rnd.randint(20, 60)):
        name = f"net-{a}"
        addrs.append(name)
        zone = "Trust" if a % 2 else "Untrust"
        w(f'set address "{zone}" "{name}" 10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.0 255.255.255.0')
    w('set service "web-8080" protocol tcp src-port 0-65535 dst-port 8080-8080')
    for p in range(1, rnd.randint(100, 300)):
        src = addrs[(2 * p + 1) % len(addrs)] if addrs else "Any"
        w(f'set policy id {p} from "Trust" to "Untrust" "{src}" "Any" "{rnd.choice(["ANY", "HTTP", "web-8080"])}" '
          f'{"deny" if p % 9 == 0 else "permit"}{" log" if p % 5 == 0 else ""}')
    w('set vrouter "trust-vr"')
    w(f"set route 0.0.0.0/0 interface ethernet0/0 gateway {ip(f.gateway)}")
    w(f"set route 10.{f.idx % 200}.0.0/16 interface ethernet0/1 gateway {ip(f.inside + 1)}")
    w("exit")
    w(f"set syslog config {ip(f.inside + 10)} facilities local0 local0")
    w("set syslog enable")
    w("set snmp community ExampleRO Read-Only Trap-on traffic version v2c")
    w(f"set admin name netadmin")


# ---- the network ------------------------------------------------------------------------------------

class Extra:
    __slots__ = ("idx", "name", "router", "mgmt_net", "mgmt_vlan", "address", "gateway",
                 "outside", "inside", "dmz", "kind")


def extend(routers, n_switches, n_firewalls, rnd, alloc):
    """Adds management networks and roles to the routers and places switches and firewalls."""
    for r in routers:
        r.mgmt_net = alloc.block(256)
        r.nat_pool = alloc.block(8)
    edges = [r for r in routers if role(r) == "edge"] or routers
    for r in routers:
        if role(r) == "edge":
            other = edges[(edges.index(r) + 1) % len(edges)]
            r.peer_addr = other.loopback
    switches = []
    for k in range(n_switches):
        s = Extra()
        s.idx, s.name, s.kind = k, f"sw-{k:05d}", "switch"
        # The router whose shared LAN the switch joins: its management address on that LAN.
        r = routers[k % len(routers)]
        lan = next((p for p in r.ports if p["kind"] == "lan"), None)
        s.router, s.mgmt_net, s.mgmt_vlan = r, r.mgmt_net, 99
        if lan:
            # The router's port names the switch back, so the uplink is cabled to it.
            if " to sw-" not in lan["description"]:
                lan["description"] += f" to {s.name}"
            base = lan["address"] & ~0xff
            s.address = base + 100 + (k // len(routers)) % 150
            s.gateway = lan["address"]
        else:
            s.address, s.gateway = r.mgmt_net + 200, r.mgmt_net + 1
        switches.append(s)
    firewalls = []
    for k in range(n_firewalls):
        f = Extra()
        f.idx, f.name = k, f"fw-{k:05d}"
        f.kind = "screenos" if k % 5 in (1, 3) else "asa"
        r = edges[k % len(edges)]
        f.router = r
        blk = alloc.block(4)
        f.outside, f.gateway = blk + 2, blk + 1
        f.inside = alloc.block(256) + 1
        f.dmz = alloc.block(256) + 1
        firewalls.append(f)
        r.ports.append({"kind": "p2p", "address": blk + 1, "prefix": 30, "area": r.area,
                        "description": f"to firewall {f.name}"})
    return switches, firewalls
