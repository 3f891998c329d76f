// Child processes that cannot write where the test can: as root (as CI runs) the child takes an
// unprivileged user id, so that folder permission bits hold for it.
#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>

// The user a child of ForkAsOtherUser runs as.
uid_t OtherUserId();
// Starts body in a child process running as OtherUserId(); its result is the child's exit status.
pid_t ForkAsOtherUser(const std::function<int()>& body);
// The child's exit status; -1 when it did not exit by itself.
int WaitForChild(pid_t child);
// Makes the file or folder at path the other user's (nothing to do when not running as root).
void GiveToOtherUser(const QString& path);
