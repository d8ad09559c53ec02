#include "platform/Asignador.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ajustaAsignador()
{
#if defined(__GLIBC__)
    static std::once_flag una;
    std::call_once(una, [] {
        // Blocks up to 64 MiB come from the heap, and up to 128 MiB of free heap top stays with the process
        // (a report's working set; an office's PC has gigabytes).
        mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    });
#endif
}
