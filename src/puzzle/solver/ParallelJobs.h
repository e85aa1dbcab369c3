#pragma once
// ParallelJobs: runs count independent jobs on up to `jobs` threads. Each job writes only its own
// result, so the outcome is the same for any thread count; the first failure is rethrown.
#include <functional>

namespace Tarnwick::AStar {

class ParallelJobs {
  public:
    static void Run(int count, int jobs, const std::function<void(int)>& job);
};

}  // namespace Tarnwick::AStar
