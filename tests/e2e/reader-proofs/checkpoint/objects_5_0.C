(
	:netobj (netobj
		: (rp-cp-gw
			:type (gateway)
			:firewall (installed)
			:interfaces (
				: (
					:officialname (eth0)
					:ipaddr (203.0.113.210)
					:netmask (255.255.255.0)
				)
			)
		)
		: (rp-lan
			:type (network)
			:ipaddr (10.123.0.0)
			:netmask (255.255.255.0)
		)
		: (rp-printer
			:type (host)
			:ipaddr (10.123.0.9)
		)
		: (rp-lan-but-printer
			:type (group_with_exclusion)
			:base (rp-lan)
			:exception (rp-printer)
		)
	)
)
