// The no-allocation tests are only as good as the counter: it must see every way of allocating,
// whichever allocator the build uses.
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Kept where the optimiser cannot prove it unused, so that no allocation below is elided.
void* volatile escaped = nullptr;
void* kept(void* pointer) {
    escaped = pointer;
    return pointer;
}

TEST(AllocationCount, SeesEveryKindOfAllocation) {
    struct Case {
        const char* name;
        void (*allocate)();
    };
    const Case cases[] = {
        {"malloc", [] { std::free(kept(std::malloc(24))); }},
        {"calloc", [] { std::free(kept(std::calloc(3, 8))); }},
        {"realloc", [] { std::free(kept(std::realloc(nullptr, 40))); }},
        {"new", [] { kept(std::make_unique<long[]>(5).get()); }},
        {"string", [] { kept(std::string(100, 'x').data()); }},
    };
    for (const Case& c : cases) {
        const AllocationCount counted;
        c.allocate();
        EXPECT_EQ(counted.count(), 1) << c.name;
    }
}

}  // namespace
