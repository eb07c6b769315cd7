#include "DiaryWriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

DiaryWriter::Result Write(const DiaryWriter::Job& job) {
    const QDir dir(job.Folder);
    DiaryWriter::Result result;
    result.Path = dir.filePath(Diary::DayFileName(job.Day));
    if (job.NeedOnly) {
        // A day without a file keeps no need; the next change of the list writes both.
        result.Written = !QFileInfo(result.Path).isFile() ||
                         Diary::WriteNeed(job.Folder, job.Day, job.Need, &result.Error);
    } else {
        result.Written = Diary::WriteDay(job.Folder, job.Day, job.Rows, job.Need, &result.Error);
    }
    return result;
}

} // namespace

DiaryWriter::DiaryWriter(std::function<void()> finished) : m_finished(std::move(finished)) {}

DiaryWriter::~DiaryWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void DiaryWriter::Submit(Job job) {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_waiting.empty()) {
            Job& last = m_waiting.back();
            if (last.Folder == job.Folder && last.Day == job.Day) {
                if (job.NeedOnly) {
                    // The rows waiting to be written get the new need with them.
                    last.Need = job.Need;
                    return;
                }
                last = std::move(job);
                return;
            }
        }
        m_waiting.push_back(std::move(job));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

void DiaryWriter::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
}

QList<DiaryWriter::Result> DiaryWriter::TakeResults() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void DiaryWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_waiting.empty())
            return; // stopping, and nothing is left to write
        const Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_writing = true;
        lock.unlock();
        Result result = Write(job);
        lock.lock();
        // The need alone is kept quietly; only the day's rows count as the day stored or not.
        if (!job.NeedOnly)
            m_results.append(std::move(result));
        m_writing = false;
        if (m_waiting.empty())
            m_idle.notify_all();
        if (m_finished) {
            lock.unlock();
            m_finished();
            lock.lock();
        }
    }
}
