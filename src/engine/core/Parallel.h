#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace vexmoor
{

/// Calls `each` with every number below `count`, from as many threads as the machine has, each taking `together`
/// numbers at a time. Returns once all are done; `each` must not touch what another number's call writes.
template <class Each> void InParallel(std::size_t count, std::size_t together, const Each& each)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t first = next.fetch_add(together); first < count; first = next.fetch_add(together))
                for (std::size_t i = first; i < std::min(first + together, count); ++i)
                    each(i);
        });
    for (auto& worker : workers)
        worker.get();
}

} // namespace vexmoor
