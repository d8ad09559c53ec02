#pragma once

#include <cstddef>

// Settles, once at start-up, how the C library's allocator treats large blocks. A long PDF allocates and frees
// the same large page and compression buffers on every page; left to the defaults, each of them is mapped from
// the kernel, faulted in page by page and handed back, page after page. Kept in the heap instead, they are
// reused. Does nothing where the C library has no such settings.
void ajustaAsignador();

// Touches `bytes` of fresh heap once and hands them back to the heap, which keeps them once ajustaAsignador ran:
// the allocations that follow on the same thread find those pages already the process's own, where the first
// touch of each page costs the kernel a fault (tens of microseconds on a virtual machine).
void preparaMemoria(std::size_t bytes);
