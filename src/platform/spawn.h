#pragma once

namespace lx {

// Starts a program detached (double fork and a new session: it belongs to no one and leaves no
// zombie), with the given argument and environment vectors (null-terminated; argv[0] is the path
// to execute, no shell, no search). Descriptors other than 0-2 are not inherited; with quiet, the
// standard ones go to /dev/null too. Returns true once the exec has succeeded.
bool spawnDetached(char* const argv[], char* const envp[], bool quiet);

}  // namespace lx
