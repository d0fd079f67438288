// Counts the heap allocations of the whole test program (malloc, calloc, realloc, and so every
// operator new) made while an AllocationCount is alive.
#pragma once

class AllocationCount {
public:
    AllocationCount();  // counts from zero
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    static long count();
};
