// keydrill shell
