/*
 * Shares the indexes 0..count-1 among threads through one atomic counter, so a free thread takes
 * the next index and none runs twice. A failure is kept until the threads are joined, then
 * rethrown to the caller.
 */
#include "puzzle/solver/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Tarnwick::AStar {

void ParallelJobs::Run(int count, int jobs, const std::function<void(int)>& job) {
    // Three jobs on 8 threads use 3; a zero or negative thread count becomes 1.
    jobs = std::clamp(jobs, 1, std::max(count, 1));
    if (jobs == 1) {
        for (int k = 0; k < count; ++k) job(k);
        return;
    }
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&] {
        for (int k = next++; k < count && !failed; k = next++) {
            try {
                job(k);
            } catch (...) {
                // Jobs can fail at the same moment; the lock lets just one exception be kept.
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Tarnwick::AStar
