#pragma once

#include <QString>

#include <cstddef>
#include <stdexcept>

class SharedMemoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Named shared-memory objects as both processes map them. Names are given without the owner
// prefix (shared_names::object_name adds it).
namespace shared_block {

// Creates the object (the name must not exist yet) with all of its `size` bytes reserved, so
// that a full /dev/shm fails here instead of killing whoever first touches a page with SIGBUS,
// and maps it; the bytes are zero. Throws SharedMemoryError "Memory not allocated" when the
// space is not there (the name is gone again), std::system_error for other failures.
void* create(const QString& name, std::size_t size);
// Maps the whole existing object; its size goes to `size`. Throws SharedMemoryError "Memory
// not allocated" when there is no such object or it is empty, std::system_error otherwise.
void* open(const QString& name, std::size_t& size);
void remove_name(const QString& name);

}  // namespace shared_block
