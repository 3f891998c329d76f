/*
 * Runs a function in a forked child under an unprivileged id and passes its int result back as the
 * exit status, of which only the low 8 bits survive.
 */
#include "support/OtherUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

namespace {
constexpr uid_t kNobody = 65534;
}

uid_t OtherUserId() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }

pid_t ForkAsOtherUser(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child != 0) return child;
    // The user id goes last: without root the groups could no longer be changed.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        ::_exit(120);
    ::_exit(body());
}

int WaitForChild(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void GiveToOtherUser(const QString& path)
{
    if (::geteuid() == 0) (void)!::chown(QFile::encodeName(path).constData(), kNobody, kNobody);
}
