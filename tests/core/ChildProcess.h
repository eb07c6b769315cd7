#pragma once

#include <QByteArray>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs work in a forked child (to change its limits or its user without touching the
// test) and hands back what work returned, read through a pipe, with the child's status.
struct ChildReport {
    bool Ran = false;
    int Status = 0;
    QByteArray Report;
    bool ExitedCleanly() const { return Ran && WIFEXITED(Status) && WEXITSTATUS(Status) == 0; }
};

inline ChildReport RunInChild(const std::function<QByteArray()>& work) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray report = work();
        [[maybe_unused]] const ssize_t n = ::write(fds[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildReport child;
    child.Ran = true;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        child.Report.append(buffer, n);
    ::close(fds[0]);
    ::waitpid(pid, &child.Status, 0);
    return child;
}
