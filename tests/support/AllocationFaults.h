#pragma once
// Allocations that fail on purpose, on the calling thread only, to show that
// a path reports running out of memory instead of ending the tool. Linking
// AllocationFaults.cpp into a test program replaces its operator new and
// delete; nothing fails until a test arms a failure.
#include <cstddef>

namespace kv::test {

// The n-th allocation of this thread from now on (1: the next) throws
// std::bad_alloc, once.
void FailNthAllocation(std::size_t n);

// The next allocation of this thread of at least `bytes` throws, once.
void FailAllocationOfAtLeast(std::size_t bytes);

// Disarms what is still armed; whether an armed failure happened.
bool StopFailingAllocations();

}  // namespace kv::test
