#include "tests/support/allocation_counter.h"

#include <cstddef>
#include <cstdlib>

namespace {
bool counting = false;
long allocations = 0;

void noteAllocation() {
    if (counting) ++allocations;
}
}  // namespace

#ifdef __SANITIZE_ADDRESS__

// AddressSanitizer owns the allocator, so it is asked to report each allocation instead: its
// hook sees malloc, calloc, realloc and operator new alike.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
void countMalloc(const volatile void*, size_t) { noteAllocation(); }
void ignoreFree(const volatile void*) {}

void installHooks() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(countMalloc, ignoreFree) != 0;
    if (!installed) std::abort();
}
}  // namespace

#else

// glibc's own allocator, which the replacements below hand every request to, by glibc's names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);
extern "C" void __libc_free(void* pointer);
// NOLINTEND(bugprone-reserved-identifier)

extern "C" void* malloc(size_t size) noexcept {
    noteAllocation();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) noexcept {
    noteAllocation();
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, size_t size) noexcept {
    noteAllocation();
    return __libc_realloc(pointer, size);
}
extern "C" void free(void* pointer) noexcept { __libc_free(pointer); }

namespace {
void installHooks() {}
}  // namespace

#endif

AllocationCount::AllocationCount() {
    installHooks();
    allocations = 0;
    counting = true;
}

AllocationCount::~AllocationCount() { counting = false; }

long AllocationCount::count() { return allocations; }
