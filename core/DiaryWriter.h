#pragma once

#include "Diary.h"

#include <QDate>
#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Writes the diary's day files on a thread of its own, so that a change of the meal
// list never waits for the disk. Writes keep their order; of several waiting for
// the same day only the newest is written, since each holds the whole day.
class DiaryWriter {
public:
    struct Job {
        QString Folder;
        QDate Day;
        QList<Diary::Row> Rows;
        double Need = 0;
        // Only the need beside the day's file, and only if that file is there.
        bool NeedOnly = false;
    };
    struct Result {
        QString Path; // the day's file
        bool Written = false;
        QString Error;
    };

    // `finished` runs on the writer's thread after each write; TakeResults tells how it went.
    explicit DiaryWriter(std::function<void()> finished = {});
    // Writes what is still waiting, then stops.
    ~DiaryWriter();
    DiaryWriter(const DiaryWriter&) = delete;
    DiaryWriter& operator=(const DiaryWriter&) = delete;

    void Submit(Job job);
    // Returns once every submitted write has been done.
    void Wait();
    // The writes of the day's rows done since the last call, oldest first.
    QList<Result> TakeResults();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    QList<Result> m_results;
    std::function<void()> m_finished;
    std::thread m_thread; // started by the first write
};
