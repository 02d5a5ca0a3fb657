#include "AllocationFaults.h"

#include <cstdlib>
#include <new>

namespace {

// Plain values only: they are read inside operator new itself.
thread_local std::size_t allocationsUntilFailure = 0;  // 0: not armed
thread_local std::size_t failAtLeast = 0;              // 0: not armed
thread_local bool failureHappened = false;

bool FailsNow(std::size_t size) {
  if (allocationsUntilFailure != 0 && --allocationsUntilFailure == 0) {
    failureHappened = true;
    return true;
  }
  if (failAtLeast != 0 && size >= failAtLeast) {
    failAtLeast = 0;
    failureHappened = true;
    return true;
  }
  return false;
}

void* Allocate(std::size_t size) {
  if (FailsNow(size)) throw std::bad_alloc();
  for (;;) {
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

namespace kv::test {

void FailNthAllocation(std::size_t n) {
  failureHappened = false;
  allocationsUntilFailure = n;
}

void FailAllocationOfAtLeast(std::size_t bytes) {
  failureHappened = false;
  failAtLeast = bytes;
}

bool StopFailingAllocations() {
  allocationsUntilFailure = 0;
  failAtLeast = 0;
  return failureHappened;
}

}  // namespace kv::test

// Every form that pairs with free, so memory allocated here and released by
// any other part of the program (or the other way round) stays one kind.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
