#include "framework/saves/save_writer.h"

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
        if (!m_thread.joinable()) {
            m_stopping = false;
            m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_one();
    }

    void Flush() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

    void Stop() {
        std::thread thread;
        {
            std::unique_lock lock(m_mutex);
            m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
            m_stopping = true;
            m_wake.notify_one();
            thread = std::move(m_thread);
        }
        if (thread.joinable())
            thread.join();
    }

  private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;  // stopping with nothing left
            Request request = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            std::string why;
            if (!Engine::Files::WriteAtomic(request.path, request.content, &why)) {
                Engine::Log::Error("Error writing the file \"" + request.fileName + "\"");
                Engine::Log::Info("The save could not be written: " + why);
            }
            lock.lock();
            m_busy = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Request> m_queue;
    std::thread m_thread;
    bool m_busy = false;
    bool m_stopping = false;
};

}  // namespace

void Enqueue(std::string _path, std::string _content, std::string _fileName) {
    Writer::Get().Enqueue({std::move(_path), std::move(_content), std::move(_fileName)});
}

void Flush() {
    Writer::Get().Flush();
}

void Shutdown() {
    Writer::Get().Stop();
}

}  // namespace Vesk::Saves::SaveWriter
