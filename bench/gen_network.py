#!/usr/bin/env python3
"""Writes a synthetic network of N routers as configuration files for the import benchmark.

About two thirds of the routers are IOS-style (cisco/NAME.cfg), one third JunOS-style
(juniper/NAME.conf), alternating between the curly-brace and the "set" form. Every router has
about 20 interfaces:

- a loopback (/32);
- point-to-point links to its neighbours in a ring plus random chords (ring links /31, chords /30);
- three shared LANs of 3-6 routers each (/24);
- a tagged trunk with three dot1Q subinterfaces (one on a shared LAN, two on stub /26 networks);
- two shut-down interfaces and one stub management interface.

OSPF runs on every router: loopbacks and ring links in area 0, links inside one region of 100
routers in that region's area, links between regions in area 0. Every tenth router is an edge
router running BGP: iBGP to its region's route reflector (the region's first edge router, which
also peers with the neighbouring regions' reflectors) and one eBGP session to an outside AS.

The output is deterministic for a given N and seed. Standard library only.
"""
import argparse
import ipaddress
import os
import random
import sys

REGION = 100          # routers per OSPF area / BGP cluster
EDGE_EVERY = 10       # every tenth router runs BGP
CHORDS_PER_ROUTER = 4
LANS_PER_ROUTER = 3
LOCAL_AS = 65000


def ip(n):
    return str(ipaddress.IPv4Address(n))


def mask(prefix):
    return str(ipaddress.IPv4Network(f"0.0.0.0/{prefix}").netmask)


class Router:
    __slots__ = ("idx", "name", "vendor", "form", "loopback", "ports", "bgp",
                 "mgmt_net", "nat_pool", "peer_addr")   # the last three: realistic mode

    def __init__(self, idx, vendor, form):
        self.idx = idx
        self.name = f"rtr-{idx:05d}"
        self.vendor = vendor      # "ios" or "junos"
        self.form = form          # "curly" or "set" for JunOS
        self.loopback = None
        # ports: dicts with kind ('p2p', 'lan', 'sub', 'stub', 'down'), address, prefix,
        # area, description, vlan
        self.ports = []
        self.bgp = None           # (neighbours [(address, remote_as, description)])

    @property
    def region(self):
        return self.idx // REGION

    @property
    def area(self):
        return self.region + 1


class Alloc:
    """Hands out consecutive address blocks from one pool."""

    def __init__(self, start):
        self.next = int(ipaddress.IPv4Address(start))

    def block(self, size):
        """A block of SIZE addresses (a power of two), aligned on its size."""
        base = (self.next + size - 1) // size * size
        self.next += size
        return base


def build(n, seed):
    rnd = random.Random(seed)
    routers = []
    for i in range(n):
        if i % 3 == 2:
            form = "curly" if (i // 3) % 2 == 0 else "set"
            routers.append(Router(i, "junos", form))
        else:
            routers.append(Router(i, "ios", None))

    loop = Alloc("172.16.0.1")
    for r in routers:
        r.loopback = loop.block(1)

    pool = Alloc("10.0.0.0")

    def area_for(members):
        regions = {routers[m].region for m in members}
        return routers[members[0]].area if len(regions) == 1 else 0

    # Ring (/31) and chords (/30); each unordered pair once.
    pairs = []
    seen = set()
    if n >= 2:
        for i in range(n):
            j = (i + 1) % n
            key = (min(i, j), max(i, j))
            if key not in seen:
                seen.add(key)
                pairs.append((i, j, 31, True))
    if n >= 4:
        for i in range(n):
            made = 0
            tries = 0
            while made < CHORDS_PER_ROUTER and tries < 20:
                tries += 1
                # Mostly near neighbours (inside the region), sometimes far away.
                if rnd.random() < 0.7:
                    j = (i + rnd.randint(2, max(2, min(REGION, n - 1)))) % n
                else:
                    j = rnd.randrange(n)
                if j == i:
                    continue
                key = (min(i, j), max(i, j))
                if key in seen:
                    continue
                seen.add(key)
                pairs.append((i, j, 30, False))
                made += 1
    for a, b, prefix, ring in pairs:
        size = 2 if prefix == 31 else 4
        base = pool.block(size)
        first = base if prefix == 31 else base + 1
        area = 0 if ring else area_for([a, b])
        routers[a].ports.append({"kind": "p2p", "address": first, "prefix": prefix, "area": area,
                                 "description": f"link to {routers[b].name}"})
        routers[b].ports.append({"kind": "p2p", "address": first + 1, "prefix": prefix, "area": area,
                                 "description": f"link to {routers[a].name}"})

    # Shared LANs: LANS_PER_ROUTER shuffles of all routers, cut into groups of 3-6. The last LAN
    # of each round goes on a trunk subinterface instead of a physical port.
    lan_no = 0
    if n >= 3:
        for rnd_round in range(LANS_PER_ROUTER):
            order = list(range(n))
            rnd.shuffle(order)
            k = 0
            while k < n:
                size = rnd.randint(3, 6)
                if n - k - size < 3:
                    size = n - k
                members = order[k:k + size]
                k += size
                lan_no += 1
                base = pool.block(256)
                area = area_for(members)
                for h, m in enumerate(members):
                    kind = "sub" if rnd_round == LANS_PER_ROUTER - 1 else "lan"
                    routers[m].ports.append({"kind": kind, "address": base + 1 + h, "prefix": 24,
                                             "area": area, "description": f"LAN {lan_no}"})

    # Stub networks, trunk subinterfaces, shut-down ports.
    for r in routers:
        base = pool.block(64)
        r.ports.append({"kind": "stub", "address": base + 1, "prefix": 26, "area": r.area,
                        "description": "management"})
        for _ in range(2):
            base = pool.block(64)
            r.ports.append({"kind": "sub", "address": base + 1, "prefix": 26, "area": r.area,
                            "description": "customer VLAN"})
        for _ in range(2):
            r.ports.append({"kind": "down", "address": None, "prefix": None, "area": None,
                            "description": "spare"})

    # BGP on edge routers.
    reflectors = {}
    for r in routers:
        if r.idx % EDGE_EVERY == 0:
            reflectors.setdefault(r.region, r)
    regions = sorted(reflectors)
    for r in routers:
        if r.idx % EDGE_EVERY != 0:
            continue
        neigh = []
        rr = reflectors[r.region]
        if rr is not r:
            neigh.append((rr.loopback, LOCAL_AS, f"reflector {rr.name}"))
        else:
            # The reflector peers with its clients and with the neighbouring regions' reflectors.
            for c in routers[r.region * REGION:(r.region + 1) * REGION]:
                if c.idx % EDGE_EVERY == 0 and c is not r:
                    neigh.append((c.loopback, LOCAL_AS, f"client {c.name}"))
            pos = regions.index(r.region)
            for d in (-1, 1):
                other = reflectors[regions[(pos + d) % len(regions)]]
                if other is not r and all(x[0] != other.loopback for x in neigh):
                    neigh.append((other.loopback, LOCAL_AS, f"reflector {other.name}"))
        # eBGP to the outside over the management stub: the far end is the stub's second host.
        stub = next(p for p in r.ports if p["kind"] == "stub")
        neigh.append((stub["address"] + 1, 64512 + (r.idx // EDGE_EVERY) % 1000, "upstream"))
        r.bgp = neigh
    return routers


# ---- writers ---------------------------------------------------------------------------------------

def ios_names(r):
    """Assigns IOS interface names to the router's ports in order."""
    names = []
    eth = 0
    sub = 0
    down = 0
    for p in r.ports:
        if p["kind"] in ("p2p", "lan", "stub"):
            names.append(f"GigabitEthernet0/{eth}")
            eth += 1
        elif p["kind"] == "sub":
            sub += 1
            names.append(f"GigabitEthernet1/0.{100 * sub}")
        else:
            names.append(f"GigabitEthernet2/{down}")
            down += 1
    return names


def write_ios(r, out):
    w = out.append
    w("!")
    w("version 15.4")
    w("service timestamps log datetime msec")
    w("!")
    w(f"hostname {r.name}")
    w("!")
    w("interface Loopback0")
    w(f" ip address {ip(r.loopback)} 255.255.255.255")
    w("!")
    names = ios_names(r)
    trunk_done = False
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
        else:
            if p["kind"] == "sub":
                w(f" encapsulation dot1Q {name.split('.')[1]}")
            w(f" ip address {ip(p['address'])} {mask(p['prefix'])}")
            if p["prefix"] >= 30:
                w(" ip ospf network point-to-point")
        w("!")
    w("router ospf 1")
    w(f" router-id {ip(r.loopback)}")
    w(f" network {ip(r.loopback)} 0.0.0.0 area 0")
    for p in r.ports:
        if p["address"] is not None:
            w(f" network {ip(p['address'])} 0.0.0.0 area {p['area']}")
    w("!")
    if r.bgp:
        w(f"router bgp {LOCAL_AS}")
        w(f" bgp router-id {ip(r.loopback)}")
        for addr, asn, desc in r.bgp:
            w(f" neighbor {ip(addr)} remote-as {asn}")
            w(f" neighbor {ip(addr)} description {desc}")
            if asn == LOCAL_AS:
                w(f" neighbor {ip(addr)} update-source Loopback0")
        w("!")
    w("end")


def junos_names(r):
    names = []
    eth = 0
    sub = 0
    down = 0
    for p in r.ports:
        if p["kind"] in ("p2p", "lan", "stub"):
            names.append((f"ge-0/0/{eth}", 0))
            eth += 1
        elif p["kind"] == "sub":
            sub += 1
            names.append(("ge-1/0/0", 100 * sub))
        else:
            names.append((f"ge-2/0/{down}", 0))
            down += 1
    return names


def junos_statements(r):
    """The configuration as a list of (path words, leaf) statements, shared by both forms."""
    st = []
    st.append((["system"], f"host-name {r.name}"))
    st.append((["interfaces", "lo0", "unit 0", "family inet"], f"address {ip(r.loopback)}/32"))
    names = junos_names(r)
    trunk_done = False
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
            continue
        st.append((["interfaces", name], f'description "{p["description"]}"'))
        if p["kind"] == "down":
            st.append((["interfaces", name], "disable"))
            continue
        st.append((["interfaces", name, "unit 0", "family inet"], f"address {ip(p['address'])}/{p['prefix']}"))
    st.append((["routing-options"], f"router-id {ip(r.loopback)}"))
    if r.bgp:
        st.append((["routing-options"], f"autonomous-system {LOCAL_AS}"))
    st.append((["protocols", "ospf", "area 0.0.0.0"], "interface lo0.0 passive"))
    for p, (name, unit) in zip(r.ports, names):
        if p["address"] is not None:
            st.append((["protocols", "ospf", f"area {ip(p['area'])}"], f"interface {name}.{unit}"))
    if r.bgp:
        for addr, asn, desc in r.bgp:
            group = "internal" if asn == LOCAL_AS else "external"
            st.append((["protocols", "bgp", f"group {group}", f"neighbor {ip(addr)}"], f'description "{desc}"'))
            st.append((["protocols", "bgp", f"group {group}", f"neighbor {ip(addr)}"], f"peer-as {asn}"))
    return st


def write_junos_set(r, out, statements=None):
    out.append("set version 21.2R1")
    for path, leaf in statements if statements is not None else junos_statements(r):
        out.append("set " + " ".join(path) + " " + leaf)


def write_junos_curly(r, out, statements=None):
    out.append("version 21.2R1;")
    # Build a tree keeping the first-seen order of children.
    tree = {}
    for path, leaf in statements if statements is not None else junos_statements(r):
        node = tree
        for word in path:
            node = node.setdefault(word, {})
        node.setdefault(None, []).append(leaf)

    def emit(node, depth):
        pad = "    " * depth
        for leaf in node.get(None, []):
            out.append(f"{pad}{leaf};")
        for key, child in node.items():
            if key is None:
                continue
            out.append(f"{pad}{key} {{")
            emit(child, depth + 1)
            out.append(f"{pad}}}")

    emit(tree, 0)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("pos", nargs="*", metavar="N OUT", help="number of routers and output folder")
    ap.add_argument("-n", "--routers", type=int, help="number of routers")
    ap.add_argument("-s", "--seed", type=int, default=1, help="random seed (default 1)")
    ap.add_argument("-o", "--out", help="output folder (gets cisco/ and juniper/)")
    ap.add_argument("--realistic", action="store_true",
                    help="N devices (routers, switches and firewalls) carrying what real "
                         "configurations carry; see gen_realistic.py")
    args = ap.parse_args(argv)
    # Also "gen_network.py N OUT".
    if len(args.pos) > 2:
        ap.error("at most two positional arguments: N OUT")
    if args.pos and args.routers is None:
        args.routers = int(args.pos[0])
    if len(args.pos) == 2 and args.out is None:
        args.out = args.pos[1]
    if args.routers is None or args.out is None:
        ap.error("give the number of routers and the output folder")
    if args.routers < 1:
        ap.error("--routers must be at least 1")

    if args.realistic:
        return write_realistic(args)
    routers = build(args.routers, args.seed)
    cisco = os.path.join(args.out, "cisco")
    juniper = os.path.join(args.out, "juniper")
    os.makedirs(cisco, exist_ok=True)
    os.makedirs(juniper, exist_ok=True)
    counts = {"ios": 0, "curly": 0, "set": 0}
    interfaces = 0
    for r in routers:
        out = []
        if r.vendor == "ios":
            write_ios(r, out)
            path = os.path.join(cisco, r.name + ".cfg")
            counts["ios"] += 1
        elif r.form == "curly":
            write_junos_curly(r, out)
            path = os.path.join(juniper, r.name + ".conf")
            counts["curly"] += 1
        else:
            write_junos_set(r, out)
            path = os.path.join(juniper, r.name + ".conf")
            counts["set"] += 1
        # The loopback, the ports and the trunk's physical parent.
        interfaces += 2 + len(r.ports)
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write("\n".join(out))
            f.write("\n")
    print(f"{args.routers} routers ({counts['ios']} IOS, {counts['curly']} JunOS curly, "
          f"{counts['set']} JunOS set), {interfaces} interfaces "
          f"({interfaces / args.routers:.1f} per router), seed {args.seed} -> {args.out}")
    return 0


def write_realistic(args):
    import gen_realistic as gr
    n_r, n_s, n_f = gr.split(args.routers)
    routers = build(n_r, args.seed)
    rnd = random.Random(args.seed * 7919 + 1)
    switches, firewalls = gr.extend(routers, n_s, n_f, rnd, Alloc("100.64.0.0"))
    cisco = os.path.join(args.out, "cisco")
    juniper = os.path.join(args.out, "juniper")
    os.makedirs(cisco, exist_ok=True)
    os.makedirs(juniper, exist_ok=True)
    lines = 0
    counts = {"ios": 0, "junos": 0, "switch": 0, "asa": 0, "screenos": 0}

    def save(path, out):
        nonlocal lines
        lines += len(out)
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write("\n".join(out))
            f.write("\n")

    for r in routers:
        out = []
        if r.vendor == "ios":
            gr.write_ios_router(r, rnd, out, ios_names(r))
            save(os.path.join(cisco, r.name + ".cfg"), out)
            counts["ios"] += 1
        else:
            st = gr.junos_router_statements(r, rnd, junos_names(r))
            (write_junos_curly if r.form == "curly" else write_junos_set)(r, out, st)
            save(os.path.join(juniper, r.name + ".conf"), out)
            counts["junos"] += 1
    for s in switches:
        out = []
        gr.write_switch(s, rnd, out)
        save(os.path.join(cisco, s.name + ".cfg"), out)
        counts["switch"] += 1
    for f in firewalls:
        out = []
        if f.kind == "asa":
            gr.write_asa(f, rnd, out)
            save(os.path.join(cisco, f.name + ".cfg"), out)
        else:
            gr.write_screenos(f, rnd, out)
            save(os.path.join(juniper, f.name + ".cfg"), out)
        counts[f.kind] += 1
    print(f"{args.routers} devices: {counts['ios']} IOS and {counts['junos']} JunOS routers, "
          f"{counts['switch']} switches, {counts['asa']} ASA and {counts['screenos']} ScreenOS firewalls; "
          f"{lines} lines ({lines / args.routers:.0f} per device), seed {args.seed} -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
