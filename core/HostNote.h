#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

// A small note in the data folder naming the host that has it open. The lock in the
// runtime folder keeps out a second program on this machine only; a folder that other
// machines see too (a synced folder, a network home) tells them through this note.
// Written atomically now and then while the program runs, removed when it closes.
class HostNote : public QObject {
public:
    // How often a running program writes its note again.
    static constexpr std::chrono::minutes RefreshInterval{5};
    // Three refreshes missed: the program that wrote the note has ended without removing
    // it (a crash, a machine switched off) or a sync tool has stopped bringing its
    // refreshes. Two would leave too little room for a sync tool that delivers late or a
    // machine waking from sleep; the note of a crash blocks nobody longer than this.
    static constexpr std::chrono::minutes StaleAfter = 3 * RefreshInterval;

    enum class Finding {
        None,      // no note
        Own,       // a note of this host: a crash here left it
        Stale,     // too old, dated far ahead, or unreadable: nobody is known to be there
        OtherHost, // another host has the folder open now
    };
    struct Seen {
        Finding Kind = Finding::None;
        QString Host;   // the note's host, as written
        QDateTime Time; // when it was written (UTC); invalid when unreadable
    };

    using Clock = std::function<QDateTime()>;

    // What the note's text says, seen from ownHost at now.
    static Seen Judge(const QString& text, const QString& ownHost, const QDateTime& now);
    // The note's text for a host at a time.
    static QString Text(const QString& host, const QDateTime& time);
    // This machine's host name.
    static QString CurrentHost();

    // clock: UTC now; empty reads the system clock.
    explicit HostNote(const QString& folder, const QString& ownHost = CurrentHost(), Clock clock = {},
                      std::chrono::milliseconds refresh = RefreshInterval, QObject* parent = nullptr);
    // Removes the note when it is still this host's.
    ~HostNote() override;

    // The note in the folder now.
    Seen Look() const;
    // Writes the note and keeps it fresh until destroyed. False, with the reason, when
    // it could not be written; the program runs on without one.
    bool Start(QString* error = nullptr);
    // Writes the note again, unless another host has taken the folder over meanwhile:
    // then its note stays, and this one is neither written again nor removed.
    bool Refresh(QString* error = nullptr);
    bool Writing() const { return m_writing; }

private:
    QDateTime Now() const;

    QString m_path; // DataPaths::HostNoteFile()
    QString m_host;
    Clock m_clock;
    QTimer m_timer;
    bool m_writing = false;
};
