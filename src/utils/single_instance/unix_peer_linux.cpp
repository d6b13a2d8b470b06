/*
 * Compares the peer's user id, as reported by the kernel, with this process's; a failed query
 * counts as another user.
 */
#include "utils/single_instance/unix_peer.h"

#include <sys/socket.h>
#include <unistd.h>

bool is_peer_same_user(int socket_fd) {
  ucred credentials{};
  socklen_t size = sizeof(credentials);
  if (getsockopt(socket_fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  return credentials.uid == getuid();
}
