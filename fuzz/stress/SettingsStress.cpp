// The settings file under two writers and under a writer killed at random moments.
//
//   qorvexa-settings-stress two-writers FOLDER [WRITES]
//   qorvexa-settings-stress four-writers FOLDER [WRITES]
//       two (four) processes write WRITES different keys each into one file; none may be lost.
//       A write that finds the lock held too long says so and is tried again.
//   qorvexa-settings-stress kill-during-write FOLDER [KILLS]
//       a process rewrites a large file over and over and is killed at random moments; after
//       each kill the file is the whole old or the whole new text, no partly written file is
//       left, and the next write leaves the folder clean.
//
// Exit status 0 when every rule held; otherwise the first broken rule is printed.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ProfileFile.h"

namespace {
const char* g_self = nullptr;

int Fail(const std::string& what)
{
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    return 1;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// The folder made if needed and emptied: the rules below look at everything in it.
void PrepareFolder(const std::string& folder)
{
    mkdir(folder.c_str(), 0755);
    for (const std::string& e : Entries(folder)) unlink((folder + "/" + e).c_str());
}

pid_t Spawn(const std::vector<std::string>& args, int* readyPipe = nullptr)
{
    int fds[2] = {-1, -1};
    if (readyPipe && pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(g_self));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        std::string fd = readyPipe ? std::to_string(fds[1]) : "-1";
        argv.push_back(const_cast<char*>(fd.c_str()));
        argv.push_back(nullptr);
        if (readyPipe) close(fds[0]);
        execv(g_self, argv.data());
        _exit(127);
    }
    if (readyPipe) {
        close(fds[1]);
        *readyPipe = fds[0];
    }
    return pid;
}

bool WaitOk(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Child: writes count keys prefix0..prefixN-1 into section S.
int Writer(const std::string& path, const std::string& prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        int tries = 0;
        std::string problem;
        while (!WriteProfileString(path, "S", prefix + std::to_string(i), std::to_string(i * 7), &problem)) {
            if (++tries == 100) {
                std::fprintf(stderr, "writer %s: %s\n", prefix.c_str(), problem.c_str());
                return 3;
            }
            const timespec pause{0, 20 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    return 0;
}

// Child: flips key Flip between A and B for ever, telling the parent once the first write is done.
int Rewriter(const std::string& path, int readyFd)
{
    for (long n = 0;; ++n) {
        if (!WriteProfileString(path, "State", "Flip", n % 2 ? "A" : "B")) return 3;
        if (n == 0 && readyFd >= 0) {
            (void)!write(readyFd, "r", 1);
            close(readyFd);
        }
    }
}

int ManyWriters(const std::string& folder, int writers, int writes)
{
    const std::string path = folder + "/QorVexaSceneCenter.ini";
    std::remove(path.c_str());
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w)
        children.push_back(Spawn({"child-writer", path, std::string(1, char('A' + w)), std::to_string(writes)}));
    for (pid_t child : children)
        if (!WaitOk(child)) return Fail("a writer did not finish its writes");
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < writes; ++i) {
            const std::string key = std::string(1, char('A' + w)) + std::to_string(i);
            if (ReadProfileString(path, "S", key, "lost") != std::to_string(i * 7))
                return Fail("key " + key + " was lost");
        }
    std::printf("%d writers: %d keys each, none lost\n", writers, writes);
    return 0;
}

int KillDuringWrite(const std::string& folder, int kills)
{
    const std::string path = folder + "/QorVexaSceneCenter.ini";
    std::remove(path.c_str());
    // A large file: a rewrite takes long enough that most kills land inside one.
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "Key" + std::to_string(i) + "=some stored value of the module\n";
    std::ofstream(path, std::ios::binary) << "[Big]\n" << big;
    if (!WriteProfileString(path, "State", "Flip", "A")) return Fail("first write");
    const std::string oldText = ReadBytes(path);
    const auto start = std::chrono::steady_clock::now();
    if (!WriteProfileString(path, "State", "Flip", "B")) return Fail("second write");
    const auto writeTime = std::chrono::steady_clock::now() - start;
    const std::string newText = ReadBytes(path);
    const long spanUs =
        std::max<long>(200, std::chrono::duration_cast<std::chrono::microseconds>(writeTime).count() * 3);

    std::mt19937 rng(1224);
    int named = 0;
    for (int k = 0; k < kills; ++k) {
        int ready = -1;
        const pid_t child = Spawn({"child-rewriter", path}, &ready);
        char c = 0;
        if (read(ready, &c, 1) != 1) return Fail("the rewriter did not start");
        close(ready);
        const long delay = static_cast<long>(rng() % static_cast<unsigned long>(spanUs));
        const timespec pause{delay / 1000000, (delay % 1000000) * 1000};
        nanosleep(&pause, nullptr);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = ReadBytes(path);
        if (now != oldText && now != newText)
            return Fail("after kill " + std::to_string(k) + " the file is neither the old nor the new text (" +
                        std::to_string(now.size()) + " bytes)");
        for (const std::string& e : Entries(folder)) {
            // The lock file of a killed writer stays until the next writer finds its owner gone.
            if (e == "QorVexaSceneCenter.ini" || e == "QorVexaSceneCenter.ini.lock") continue;
            // The new file is written without a name; a kill in the instant between naming it
            // and the rename leaves it, whole, under its temporary name for the next writer.
            const std::string left = ReadBytes(folder + "/" + e);
            if (e.rfind("QorVexaSceneCenter.ini.qvtmp.", 0) == 0 && (left == oldText || left == newText)) {
                ++named;
                continue;
            }
            return Fail("after kill " + std::to_string(k) + " a temporary file is left: " + e + " (" +
                        std::to_string(left.size()) + " bytes)");
        }
    }
    // The next writer takes over the dead writer's lock at once and leaves the folder clean.
    const auto before = std::chrono::steady_clock::now();
    if (!WriteProfileString(path, "State", "Flip", "A")) return Fail("a write after the kills");
    if (std::chrono::steady_clock::now() - before > std::chrono::seconds(5))
        return Fail("the dead writer's lock held");
    if (Entries(folder) != std::vector<std::string>{"QorVexaSceneCenter.ini"})
        return Fail("files left after the last write");
    std::printf(
        "kill during write: %d kills, the file always whole; %d kills fell between naming the new "
        "file and its rename (a whole copy left for the next writer), no other file left\n",
        kills, named);
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    g_self = argv[0];
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "child-writer" && argc >= 5) return Writer(argv[2], argv[3], std::atoi(argv[4]));
    if (mode == "child-rewriter" && argc >= 4) return Rewriter(argv[2], std::atoi(argv[3]));
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s two-writers|four-writers|kill-during-write FOLDER [N]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[2];
    PrepareFolder(folder);
    const int n = argc > 3 ? std::atoi(argv[3]) : 200;
    if (mode == "two-writers") return ManyWriters(folder, 2, n);
    if (mode == "four-writers") return ManyWriters(folder, 4, n);
    if (mode == "kill-during-write") return KillDuringWrite(folder, n);
    return Fail("unknown mode " + mode);
}
