// Starts a program on the X display and waits, on events, for its first top-level window to map.
//
//   launch_probe measure PROGRAM [ARGUMENT...]
//       prints "MILLISECONDS CPU_MILLISECONDS VMRSS_KIB VMHWM_KIB": the time from just before
//       the program's exec to the map, the processor time its threads had used by then, and
//       its resident memory a second later; then ends the program.
//   launch_probe drive PROGRAM [ARGUMENT...]
//       prints "PID WINDOW" once the window maps, waits for the program to end and exits with
//       its status, so a script can drive the window in between; ends it after a deadline.
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int mapDeadlineSeconds = 120;
constexpr int exitDeadlineSeconds = 600;

int fail(const char* message) {
    std::fprintf(stderr, "launch_probe: %s\n", message);
    return 2;
}

double nowMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Forks; the child notes the time in `execTime`, shared with the parent, and execs `argv`.
pid_t launch(char* argv[], volatile double* execTime) {
    const pid_t pid = fork();
    if (pid == 0) {
        *execTime = nowMilliseconds();
        execvp(argv[0], argv);
        std::fprintf(stderr, "launch_probe: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

// A descriptor that becomes readable once the program has ended. (The C library's wrapper
// lacks C linkage here.)
int endNotice(pid_t program) {
    return static_cast<int>(syscall(SYS_pidfd_open, program, 0));
}

// The program's exit status once it ends by itself, or -1 when the deadline ended it.
int awaitExit(pid_t program) {
    pollfd ended{endNotice(program), POLLIN, 0};
    const bool byItself = poll(&ended, 1, exitDeadlineSeconds * 1000) > 0;
    close(ended.fd);
    if (!byItself)
        kill(program, SIGTERM);
    int status = 0;
    waitpid(program, &status, 0);
    return byItself && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The next top-level window that maps, not counting popups that bypass the window manager;
// 0 when the program ends, or the deadline passes, first.
Window awaitTopLevelMap(Display* display, pid_t program) {
    const int xFd = ConnectionNumber(display);
    const int programFd = endNotice(program);
    const double deadline = nowMilliseconds() + mapDeadlineSeconds * 1e3;
    Window mapped = 0;
    while (mapped == 0) {
        if (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                mapped = event.xmap.window;
            continue;
        }
        const double left = deadline - nowMilliseconds();
        if (left <= 0)
            break;
        const long wait = static_cast<long>(left);
        timeval timeout{wait / 1000, (wait % 1000) * 1000};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(xFd, &readable);
        FD_SET(programFd, &readable);
        select(std::max(xFd, programFd) + 1, &readable, nullptr, nullptr, &timeout);
        if (FD_ISSET(programFd, &readable))
            break;
    }
    close(programFd);
    return mapped;
}

// A "Vm...:" line of /proc/PID/status, in KiB.
long statusKib(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// The processor time all threads of `pid` have run, from the scheduler's nanosecond counts.
double cpuMilliseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0;
        if (schedstat >> running)
            nanoseconds += running;
    }
    return nanoseconds / 1e6;
}

int measure(Display* display, char* argv[], volatile double* execTime) {
    const pid_t program = launch(argv, execTime);
    if (program < 0)
        return fail("cannot fork");
    const bool mapped = awaitTopLevelMap(display, program) != 0;
    const double mappedAt = nowMilliseconds();
    if (mapped) {
        const double cpu = cpuMilliseconds(program);
        sleep(1);
        std::printf("%.2f %.2f %ld %ld\n", mappedAt - *execTime, cpu, statusKib(program, "VmRSS"),
                    statusKib(program, "VmHWM"));
    }
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return mapped ? 0 : fail("no window mapped");
}

int drive(Display* display, char* argv[], volatile double* execTime) {
    const pid_t program = launch(argv, execTime);
    if (program < 0)
        return fail("cannot fork");
    const Window window = awaitTopLevelMap(display, program);
    if (window == 0) {
        kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
        return fail("no window mapped");
    }
    std::printf("%d %lu\n", static_cast<int>(program), window);
    std::fflush(stdout);
    const int status = awaitExit(program);
    return status >= 0 ? status : fail("the program did not end by itself");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3)
        return fail("usage: launch_probe measure|drive PROGRAM [ARGUMENT...]");
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return fail("cannot open the display");
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    // Listening starts before the program does, so its first map cannot be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    void* shared =
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return fail("cannot share the start time");
    auto* execTime = static_cast<volatile double*>(shared);

    const std::string mode = argv[1];
    int status = 0;
    if (mode == "measure")
        status = measure(display, argv + 2, execTime);
    else if (mode == "drive")
        status = drive(display, argv + 2, execTime);
    else
        status = fail("unknown mode");
    XCloseDisplay(display);
    return status;
}
