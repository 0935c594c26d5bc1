// Preloaded into a program, it gives it a file system without FIFOs, as vfat and some user-space ones are: making one
// is not permitted.

#include <cerrno>
#include <sys/stat.h>

extern "C" int mkfifo(const char* /*name*/, mode_t /*mode*/)
{
    errno = EPERM;
    return -1;
}
