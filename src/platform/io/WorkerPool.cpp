#include "platform/io/WorkerPool.h"

#include "platform/io/BackgroundWork.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace orvex {

namespace {

class Pool {
public:
    ~Pool()
    {
        {
            const std::lock_guard lock(m_lock);
            m_isStopping = true;
        }
        m_wake.notify_all();
        for (auto& worker : m_workers)
            worker.join();
    }

    void Queue(std::function<void()> run)
    {
        const std::lock_guard lock(m_lock);
        if (m_isStopping)
            return;

        const bool everyWorkerIsTaken = m_idleCount <= m_jobs.size();
        if (everyWorkerIsTaken && std::ssize(m_workers) < WorkerPool::processorCount())
            m_workers.emplace_back(&Pool::Work, this);
        m_jobs.push_back({.run = std::move(run)});
        m_wake.notify_one();
    }

private:
    struct Job {
        BackgroundWork work; // First, so that it outlasts what the job captured.
        std::function<void()> run;
    };

    void Work()
    {
        while (true) {
            const std::list<Job> taken = Take();
            if (taken.empty())
                return;
            Guard("Worker", taken.front().run);
        }
    }

    /// Waits for one job; none when the pool stops.
    std::list<Job> Take()
    {
        std::unique_lock lock(m_lock);
        ++m_idleCount;
        m_wake.wait(lock, [this] { return m_isStopping || !m_jobs.empty(); });
        --m_idleCount;

        std::list<Job> taken;
        if (!m_isStopping)
            taken.splice(taken.end(), m_jobs, m_jobs.begin());
        return taken;
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::list<Job> m_jobs;
    std::vector<std::thread> m_workers;
    size_t m_idleCount = 0;
    bool m_isStopping = false;
};

} // namespace

void WorkerPool::Queue(std::function<void()> job)
{
    static Pool pool;
    pool.Queue(std::move(job));
}

int WorkerPool::processorCount()
{
    static const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return count;
}

} // namespace orvex
