#include "platform/Asignador.h"

#include <cstdlib>
#include <mutex>

#include <unistd.h>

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

void preparaMemoria(std::size_t bytes)
{
#if defined(__GLIBC__)
    const long pagina = sysconf(_SC_PAGESIZE);
    // Written through volatile, so that the compiler keeps the block and its writes.
    auto *bloque = static_cast<volatile char *>(std::malloc(bytes));
    if (bloque && pagina > 0) {
        for (std::size_t i = 0; i < bytes; i += std::size_t(pagina))
            bloque[i] = 0;
    }
    std::free(const_cast<char *>(bloque));
#else
    (void)bytes;
#endif
}
