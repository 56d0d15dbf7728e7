// Two copies of the game on one data folder, as two real processes: the second one says the
// farm is open elsewhere and leaves every file as it was, whether it would have driven the
// game or taken a screenshot; once the first one is gone, even killed, the folder is free.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file below `dir` with its bytes and time of change.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        const auto stamp = fs::last_write_time(e.path()).time_since_epoch().count();
        files[fs::relative(e.path(), dir).string()] = std::to_string(stamp) + ":" + ReadAll(e.path());
    }
    return files;
}

// The driver as a running process, fed line by line through a pipe.
struct Driver {
    pid_t pid = -1;
    int in = -1, out = -1;

    explicit Driver(const fs::path& data) {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::execl(BEEFARM_BINARY, BEEFARM_BINARY, "--headless", "--data-dir", data.c_str(), "--now", "630822816000000000",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in = toChild[1];
        out = fromChild[0];
    }
    ~Driver() {
        if (in >= 0) ::close(in);
        if (out >= 0) ::close(out);
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    void Send(const std::string& lines) { ASSERT_EQ(::write(in, lines.data(), lines.size()), static_cast<ssize_t>(lines.size())); }
    // The next line it prints, or "" after a minute without one.
    std::string Line() {
        std::string line;
        char c;
        pollfd p{out, POLLIN, 0};
        while (::poll(&p, 1, 60000) == 1 && ::read(out, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    void Kill() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

struct Finished {
    int status;
    std::string out, err;
};

// A copy of the game run to its end, with `args` after the data folder's.
Finished RunGame(const fs::path& data, const std::string& args, const fs::path& scratch) {
    const std::string command = std::string(BEEFARM_BINARY) + " --data-dir '" + data.string() + "' " + args + " >'" +
                                (scratch / "out").string() + "' 2>'" + (scratch / "err").string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(scratch / "out"), ReadAll(scratch / "err")};
}

TEST(SecondCopy, IsRefusedWithoutTouchingTheFolderAndAKilledFirstCopyLeavesItFree) {
    const fs::path root = fs::path(::testing::TempDir()) / ("second_copy_" + std::to_string(::getpid()));
    const fs::path data = root / "data";
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "script.txt") << "set GameData.Money 1\nframes 400\nquit\n";

    auto first = std::make_unique<Driver>(data);
    // Past the first autosave (five seconds), and still running.
    first->Send("set GameData.Money 4242\nframes 400\nstate GameData.Money\n");
    ASSERT_EQ(first->Line(), "4242.0");
    ASSERT_NE(ReadAll(data / "Saves" / "saveData").find("\"money\":4242.0"), std::string::npos);
    const auto before = Snapshot(data);

    const struct {
        const char* what;
        std::string args;
    } seconds[] = {
        {"the driver", "--headless --script '" + (root / "script.txt").string() + "'"},
        {"a screenshot", "--screenshot '" + (root / "shot.png").string() + "'"},
    };
    for (const auto& s : seconds) {
        const Finished r = RunGame(data, s.args, root);
        EXPECT_EQ(r.status, 1) << s.what;
        EXPECT_NE(r.err.find("open in another copy of Bee Farm"), std::string::npos) << s.what << ": " << r.err;
        EXPECT_NE(r.err.find(data.string()), std::string::npos) << s.what << ": " << r.err;
        EXPECT_TRUE(Snapshot(data) == before) << s.what << " touched the data folder";
    }
    EXPECT_FALSE(fs::exists(root / "shot.png"));

    // A crash leaves no lock behind: the next copy starts on the first one's progress.
    first->Kill();
    std::ofstream(root / "state.txt") << "state GameData.Money\n";
    const Finished after = RunGame(data, "--headless --script '" + (root / "state.txt").string() + "'", root);
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out, "4242.0\n");
    fs::remove_all(root);
}

}  // namespace
