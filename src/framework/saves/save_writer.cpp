/*
 * Writes save files on one background thread, so callers only queue a path and its finished text.
 * Requests are written in the order they were queued, so the later of two saves to one path is the
 * one that stays. The queue, the busy state and the flags are shared under one mutex; m_wake
 * rouses the thread, and m_idle tells waiting callers that a write has ended.
 */
#include "framework/saves/save_writer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/assets/files.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Vesk::Saves::SaveWriter {
namespace {

struct Request {
    std::string path;
    std::string content;
    std::string fileName;
};

class Writer {
  public:
    Writer() {
        Engine::RegisterReset("Vesk::Saves::SaveWriter", [] { Get().Stop(); });
    }
    ~Writer() { Stop(); }

    static Writer& Get() {
        static Writer writer;
        return writer;
    }

    void Enqueue(Request _request) {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(_request));
        // The thread starts with the first request, and again with the first one after a Stop.
        if (!m_thread.joinable()) {
            m_stopping = false;
            m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_one();
    }

    void Flush() {
        std::unique_lock lock(m_mutex);
        // An empty queue is not enough: the last request leaves it before its write begins.
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

    void Flush(const std::string& _path) {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] {
            return !(m_busy && m_busyPath == _path) &&
                   std::none_of(m_queue.begin(), m_queue.end(),
                                [&](const Request& _r) { return _r.path == _path; });
        });
    }

    void Hold(bool _hold) {
        std::lock_guard lock(m_mutex);
        m_held = _hold;
        m_wake.notify_one();
    }

    void Stop() {
        std::thread thread;
        {
            std::unique_lock lock(m_mutex);
            // A hold left on would keep the queue from draining, and the wait below would never
            // end.
            m_held = false;
            m_wake.notify_one();
            m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
            m_stopping = true;
            m_wake.notify_one();
            // Taken out so that join runs without the mutex, which Run needs in order to wake and
            // return.
            thread = std::move(m_thread);
        }
        if (thread.joinable())
            thread.join();
    }

  private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || (!m_queue.empty() && !m_held); });
            if (m_queue.empty())
                return;  // stopping with nothing left
            Request request = std::move(m_queue.front());
            m_queue.pop_front();
            // Set under the same lock as the pop, so a Flush finds the request either queued or
            // busy. The lock is then released, and a slow disk does not block Enqueue.
            m_busy = true;
            m_busyPath = request.path;
            lock.unlock();
            std::string why;
            // A failed write is logged and not retried; a waiting Flush returns just as after a
            // success.
            if (!Engine::Files::WriteAtomic(request.path, request.content, &why)) {
                Engine::Log::Error("Error writing the file \"" + request.fileName + "\"");
                Engine::Log::Info("The save could not be written: " + why);
            }
            lock.lock();
            m_busy = false;
            m_busyPath.clear();
            m_idle.notify_all();  // a wait for one file may end before the queue empties
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Request> m_queue;
    std::thread m_thread;
    bool m_busy = false;
    std::string m_busyPath;
    bool m_held = false;
    bool m_stopping = false;
};

}  // namespace

void Enqueue(std::string _path, std::string _content, std::string _fileName) {
    Writer::Get().Enqueue({std::move(_path), std::move(_content), std::move(_fileName)});
}

void Flush() {
    Writer::Get().Flush();
}

void Flush(const std::string& _path) {
    Writer::Get().Flush(_path);
}

void HoldForTests(bool _hold) {
    Writer::Get().Hold(_hold);
}

void Shutdown() {
    Writer::Get().Stop();
}

}  // namespace Vesk::Saves::SaveWriter
