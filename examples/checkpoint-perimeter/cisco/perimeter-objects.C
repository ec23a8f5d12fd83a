(
	:netobj (netobj
		: (gw-perim
			:AdminInfo (
				:ClassName (gateway_ckp)
			)
			:type (gateway)
			:ipaddr (198.51.100.2)
			:os_name (Gaia)
			:products (
				:firewall (true)
				:vpn (true)
				:log_server (true)
				:monitor (false)
			)
			:manual_encdomain (ReferenceObject
				:Name (net-lan)
				:Table (network_objects)
			)
			:backup_gateway (ReferenceObject
				:Name (gw-branch)
				:Table (network_objects)
			)
			:interfaces (
				: (
					:officialname (eth0)
					:alias (outside)
					:ipaddr (198.51.100.2)
					:netmask (255.255.255.248)
					:secondary_addresses (
						: (
							:ipaddr (198.51.100.3)
							:netmask (255.255.255.248)
						)
						: (
							:ipaddr (198.51.100.4)
							:netmask (255.255.255.248)
						)
					)
				)
				: (
					:officialname (eth1)
					:alias (inside)
					:ipaddr (10.10.0.1)
					:netmask (255.255.255.0)
					:inside_networks (
						: (ReferenceObject
							:Name (net-lan)
							:Table (network_objects)
						)
					)
					:subinterfaces (
						: (
							:officialname (eth1.20)
							:ipaddr (10.10.20.1)
							:netmask (255.255.255.0)
							:inside_networks ()
						)
					)
				)
				: (
					:officialname (eth2)
					:alias (dmz)
					:ipaddr (172.16.5.1)
					:netmask (255.255.255.0)
				)
			)
		)
		: (gw-branch
			:AdminInfo (
				:ClassName (gateway_plain)
			)
			:type (gateway)
			:ipaddr (203.0.113.10)
			:interfaces (
				: (
					:officialname (wan)
					:ipaddr (203.0.113.10)
					:netmask (255.255.255.252)
				)
			)
		)
		: (net-lan
			:AdminInfo (
				:ClassName (network)
			)
			:type (network)
			:ipaddr (10.10.0.0)
			:netmask (255.255.0.0)
		)
		: (net-branch
			:type (network)
			:ipaddr (10.30.0.0)
			:netmask (255.255.255.0)
		)
		: (dmz-web
			:type (host)
			:ipaddr (172.16.5.10)
		)
		: (pub-web
			:type (host)
			:ipaddr (198.51.100.5)
		)
		: (admins
			:type (group)
			: (ReferenceObject
				:Name (net-lan)
				:Table (network_objects)
			)
			: (ReferenceObject
				:Name (net-branch)
				:Table (network_objects)
			)
		)
	)
	:servobj (servobj
		: (http
			:type (Tcp)
			:port (80)
		)
		: (https
			:type (Tcp)
			:port (443)
		)
		: (domain-either
			:type (Udp)
			:port (53)
			:either_port (true)
		)
		: (high-ports
			:type (Tcp)
			:port (1024-65535)
		)
		: (gre
			:type (Other)
			:protocol (47)
		)
		: (web
			:type (group)
			: (ReferenceObject
				:Name (http)
				:Table (services)
			)
			: (ReferenceObject
				:Name (https)
				:Table (services)
			)
		)
	)
	:communities (communities
		: (corp-mesh
			:type (meshed)
			:participant_gateways (
				: (ReferenceObject
					:Name (gw-perim)
				)
				: (ReferenceObject
					:Name (gw-branch)
				)
			)
			:ike_p1 (
				:ike_p1_enc_alg (AES-256)
				:ike_p1_hash_alg (SHA1)
				:ike_p1_rekey_time (720)
			)
			:ike_p2 (
				:ike_p2_enc_alg (3DES)
				:ike_p2_hash_alg (SHA1)
				:ike_p2_rekey_time (1800)
			)
			:use_shared_secret (true)
			:accept_all_encrypted (true)
			:excluded_services (
				: (ReferenceObject
					:Name (gre)
				)
			)
		)
		: (remote-star
			:type (star)
			:central_gateways (
				: (ReferenceObject
					:Name (gw-perim)
				)
			)
			:satellite_gateways (
				: (ReferenceObject
					:Name (gw-branch)
				)
			)
			:mesh_center_gateways (false)
		)
	)
	:props (props
		: (firewall_properties
			:fw_control (true)
			:fw_control_position (first)
			:fw_outgoing (true)
			:fw_outgoing_position (before last)
			:fw_rip (false)
			:fw_icmp (true)
			:fw_icmp_position (last)
			:stateful_udp_replies (true)
			:stateful_icmp_replies (true)
			:out_of_state_tcp (false)
			:nat_bidirectional (true)
			:log_ip_options_drop (Log)
			:log_admin_notifications (Popup Alert)
			:vpn_backup_gateway (true)
			:vpnnet_security_policy (accept_encrypted)
			:vpnnet_nat_policy (hide_all)
			:vpnnet_track_accepted (Log)
		)
	)
)
