(
	:netobj (netobj
		: (ff-cp-gw
			:AdminInfo (
				:chkpf_uid ("{0A1B2C3D-0000-0000-0000-000000000001}")
				:ClassName (gateway_ckp)
			)
			:type (gateway)
			:firewall (installed)
			:VPN (installed)
			:interfaces (
				: (
					:officialname (eth0)
					:ipaddr (203.0.113.200)
					:netmask (255.255.255.0)
				)
				: (
					:officialname (eth1)
					:ipaddr (10.77.0.1)
					:netmask (255.255.255.0)
				)
			)
		)
		: (ff-lan
			:type (network)
			:ipaddr (10.77.0.0)
			:netmask (255.255.255.0)
		)
	)
)
