#pragma once

// Settles, once at start-up, how the C library's allocator treats large blocks. A long PDF allocates and frees
// the same large page and compression buffers on every page; left to the defaults, each of them is mapped from
// the kernel, faulted in page by page and handed back, page after page. Kept in the heap instead, they are
// reused. Does nothing where the C library has no such settings.
void ajustaAsignador();
