(
	:netobj (netobj
		: (rf-cp-gw
			:type (gateway)
			:interfaces (
				: (
					:officialname (eth0)
					:ipaddr (198.51.100.3)
					:netmask (255.255.255.0)
				)
				: (
					:officialname (eth1)
					:ipaddr (10.193.0.1)
					:netmask (255.255.255.0)
				)
			)
		)
		: (rf-blocked
			:type (host)
			:ipaddr (203.0.113.77)
		)
		: (rf-web
			:type (host)
			:ipaddr (10.193.0.80)
		)
	)
	:servobj (servobj
		: (http
			:type (Tcp)
			:port (80)
		)
		: (snmp
			:type (Udp)
			:port (161)
		)
		: (echo-request
			:type (Icmp)
			:icmp_type (8)
		)
		: (web-mix
			:type (group)
			: (ReferenceObject
				:Name (http)
			)
			: (ReferenceObject
				:Name (snmp)
			)
			: (ReferenceObject
				:Name (echo-request)
			)
		)
	)
)
(rule-base "##RF"
	:rule (
		:name (blocked)
		:action ( : (drop) )
		:src ( : (ReferenceObject :Name (rf-blocked)) )
	)
	:rule (
		:name (undefined-source)
		:action ( : (drop) )
		:src ( : (ReferenceObject :Name (no-such-src)) )
		:services ( : (ReferenceObject :Name (http)) )
	)
	:rule (
		:name (mixed-services)
		:action ( : (drop) )
		:dst ( : (ReferenceObject :Name (rf-web)) )
		:services ( : (ReferenceObject :Name (web-mix)) )
	)
	:rule (
		:name (rest)
		:action ( : (accept) )
	)
)
