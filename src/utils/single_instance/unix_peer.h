#pragma once

// Whether the process at the other end of a connected Unix-domain socket runs as this user.
bool is_peer_same_user(int socket_fd);
