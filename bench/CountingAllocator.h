#pragma once
// A counting allocator: linking bench/CountingAllocator.cpp into a benchmark program replaces its
// global operator new, so a benchmark can report the allocations of a steady-state step (which
// should be 0).
//
//   const long before = VNT::Bench::Allocations();
//   Step();
//   allocations += VNT::Bench::Allocations() - before;
namespace VNT::Bench {
long Allocations();
}
