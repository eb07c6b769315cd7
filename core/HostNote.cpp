#include "HostNote.h"

#include "DataPaths.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace {

// A note is a few lines; anything larger is not one of ours.
constexpr qint64 MaxNoteSize = 4096;

constexpr QLatin1StringView HostKey("host=");
constexpr QLatin1StringView TimeKey("time=");

} // namespace

HostNote::Seen HostNote::Judge(const QString& text, const QString& ownHost, const QDateTime& now) {
    Seen seen;
    for (const QString& line : TextFile::SplitLines(text)) {
        if (line.startsWith(HostKey))
            seen.Host = line.mid(HostKey.size()).trimmed();
        else if (line.startsWith(TimeKey))
            seen.Time = QDateTime::fromString(line.mid(TimeKey.size()).trimmed(), Qt::ISODate).toUTC();
    }
    if (!seen.Host.isEmpty() && seen.Host.compare(ownHost, Qt::CaseInsensitive) == 0) {
        seen.Kind = Finding::Own;
        return seen;
    }
    const qint64 age = seen.Time.isValid() ? seen.Time.secsTo(now) : 0;
    const qint64 limit = std::chrono::seconds(StaleAfter).count();
    // A time far ahead is another clock's error, not a live program: it would otherwise
    // keep the folder for as long as that clock is wrong.
    const bool fresh = seen.Time.isValid() && age <= limit && age >= -limit;
    seen.Kind = !seen.Host.isEmpty() && fresh ? Finding::OtherHost : Finding::Stale;
    return seen;
}

QString HostNote::Text(const QString& host, const QDateTime& time) {
    return HostKey + host + u'\n' + TimeKey + time.toUTC().toString(Qt::ISODate) + u'\n';
}

QString HostNote::CurrentHost() {
    return QSysInfo::machineHostName();
}

HostNote::HostNote(const QString& folder, const QString& ownHost, Clock clock,
                   std::chrono::milliseconds refresh, QObject* parent)
    : QObject(parent), m_path(DataPaths(folder).HostNoteFile()), m_host(ownHost), m_clock(std::move(clock)) {
    m_timer.setInterval(refresh);
    connect(&m_timer, &QTimer::timeout, this, [this] { Refresh(); });
}

HostNote::~HostNote() {
    if (m_writing && Look().Kind == Finding::Own)
        QFile::remove(m_path);
}

QDateTime HostNote::Now() const {
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

HostNote::Seen HostNote::Look() const {
    QByteArray bytes;
    if (!TextFile::ReadBytes(m_path, bytes, nullptr, nullptr, MaxNoteSize)) {
        Seen seen;
        // Something there that is no readable note says nothing about anyone.
        seen.Kind =
            QFileInfo(m_path).exists() || QFileInfo(m_path).isSymLink() ? Finding::Stale : Finding::None;
        return seen;
    }
    return Judge(TextFile::Decode(bytes), m_host, Now());
}

bool HostNote::Start(QString* error) {
    // Written whoever's note stands there: the user has chosen to take the folder.
    m_writing = true;
    m_timer.start();
    return TextFile::WriteBytes(m_path, Text(m_host, Now()).toUtf8(), error);
}

bool HostNote::Refresh(QString* error) {
    if (!m_writing)
        return false;
    if (Look().Kind == Finding::OtherHost) {
        m_writing = false;
        m_timer.stop();
        return false;
    }
    return TextFile::WriteBytes(m_path, Text(m_host, Now()).toUtf8(), error);
}
