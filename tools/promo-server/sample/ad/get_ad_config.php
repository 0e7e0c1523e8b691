package	32	config
true
3
