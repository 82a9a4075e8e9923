// Start-up to the first painted sign-in frame, and the memory of the idle client, beside a bare
// Qt window built next to it, without and with shared OpenGL contexts (the client needs them for
// its web view; they load the GL driver at start), and on X also composed with OpenGL as the
// client's window is there: whole processes, each in a fresh home folder, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise (scripts/bench.sh runs it once more under Xvfb
// with xcb). The probe plugin (tools/startup_probe.cpp) reports from inside the
// process; the time is taken here, from the launch to its report.
#include "bench_pairs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    double firstFrameSeconds = 0;
    double idleMiB = 0;
};

// Reads one line from the descriptor within the deadline.
std::optional<std::string> readLine(int fd, std::string& buffer, Clock::time_point deadline)
{
    for (;;) {
        const auto nl = buffer.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char chunk[256];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            return std::nullopt;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<Launch> launch(const char* program, const std::vector<const char*>& arguments,
                             const char* widgetClass)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    const std::string h = home.path().toStdString();
    for (const char* sub : {"/config", "/data", "/cache", "/runtime"})
        ::mkdir((h + sub).c_str(), 0700);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;

    std::vector<std::string> env = {
        "HOME=" + h,
        "XDG_CONFIG_HOME=" + h + "/config",
        "XDG_DATA_HOME=" + h + "/data",
        "XDG_CACHE_HOME=" + h + "/cache",
        "XDG_RUNTIME_DIR=" + h + "/runtime",
        "PATH=/usr/bin:/bin",
        std::string("QT_QPA_PLATFORM=") +
            (std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen"),
        "QT_PLUGIN_PATH=" ULVO_PROBE_PLUGIN_DIR,
        "QT_QPA_GENERIC_PLUGINS=ulvoprobe",
        "ULVO_PROBE_FD=3",
        std::string("ULVO_PROBE_WIDGET=") + widgetClass,
    };
    // xvfb-run lets in only the holders of its cookie.
    for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
        if (const char* value = std::getenv(name))
            env.push_back(std::string(name) + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 3); // dup2 clears close-on-exec on the copy
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const char* a : arguments)
            argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        ::execve(program, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    std::string buffer;
    const auto deadline = start + std::chrono::seconds(60);
    std::optional<Launch> out;
    const auto painted = readLine(fds[0], buffer, deadline);
    const auto frame = std::chrono::duration<double>(Clock::now() - start).count();
    const auto rss = painted ? readLine(fds[0], buffer, deadline) : std::nullopt;
    if (painted == "painted" && rss && rss->rfind("rss ", 0) == 0)
        out = Launch{frame, std::stod(rss->substr(4)) / 1024.0};
    ::close(fds[0]);
    // It quits by itself after its report; one that does not is stopped.
    int status = 0;
    for (int i = 0; i < 100 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
        ::usleep(50 * 1000);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    return out;
}

void measure(benchmark::State& state, const char* program,
             const std::vector<const char*>& arguments, const char* widgetClass)
{
    double memory = 0;
    for (auto _ : state) {
        const auto run = launch(program, arguments, widgetClass);
        if (!run) {
            state.SkipWithError("the process did not report its first frame");
            return;
        }
        state.SetIterationTime(run->firstFrameSeconds);
        memory += run->idleMiB;
    }
    state.counters["idle_MiB"] = benchmark::Counter(memory, benchmark::Counter::kAvgIterations);
}

void BM_StartClient(benchmark::State& state)
{
    measure(state, ULVO_CLIENT_EXE, {}, "ulvo::LoginScreen");
}
BENCHMARK(BM_StartClient)
    ->Name("startup/client")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void BM_StartBareWindow(benchmark::State& state)
{
    measure(state, ULVO_BARE_WINDOW_EXE, {}, "");
}
BENCHMARK(BM_StartBareWindow)
    ->Name("startup/bare_window")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void BM_StartBareWindowSharedGl(benchmark::State& state)
{
    measure(state, ULVO_BARE_WINDOW_EXE, {"--share-gl-contexts"}, "");
}
BENCHMARK(BM_StartBareWindowSharedGl)
    ->Name("startup/bare_window_shared_gl")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

bool onX()
{
    return qgetenv("QT_QPA_PLATFORM").startsWith("xcb");
}

// The client's sign-in form built from plain Qt widgets (tools/bare_window.cpp): what Qt alone
// costs to draw that screen, so what is left of the gap to the bare window is the client's own.
// Its window asks for shared contexts and, on X, composes with OpenGL, as the client's does.
void BM_StartSignInForm(benchmark::State& state)
{
    measure(state, ULVO_BARE_WINDOW_EXE,
            {"--sign-in-form", onX() ? "--compose-with-opengl" : "--share-gl-contexts"},
            "QScrollArea");
}
BENCHMARK(BM_StartSignInForm)
    ->Name("startup/sign_in_form")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The window composed with OpenGL from its first frame, as the client's is on X and Wayland:
// what that composition costs by itself, apart from the client's own work.
void BM_StartBareWindowComposedGl(benchmark::State& state)
{
    measure(state, ULVO_BARE_WINDOW_EXE, {"--compose-with-opengl"}, "");
}

// The figures of the platform this run measures on. What users get is X with the GL driver
// loaded: there the client must stay close to a bare window that loads it too. Offscreen has
// no GL driver, so the client's own work shows against a bare window.
void addFigures()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool onX = ::onX();
    const std::string where =
        onX ? "X" : (platform.isEmpty() ? std::string("offscreen") : platform.toStdString());
    using ulvo::bench::atMostTimesAnchor;
    using ulvo::bench::figure;
    // A row of `who` (the client unless named) against `anchor`.
    const auto row = [&](const std::string& who, const char* what, const char* metric,
                         const char* anchor, const char* unit, double goal) {
        const std::string a = anchor;
        const std::string name = who + what + " (" + where + ") vs " +
                                 (a == "startup/bare_window_shared_gl"     ? "bare + GL"
                                  : a == "startup/bare_window_composed_gl" ? "bare + GL composed"
                                  : a == "startup/sign_in_form"            ? "plain-Qt form"
                                                                           : "bare");
        const std::string words =
            goal > 0 ? "<= " + QByteArray::number(goal).toStdString() + "x" : "-";
        std::function<bool(double, double)> met;
        if (goal > 0)
            met = atMostTimesAnchor(goal);
        const std::string client = who.empty() ? "startup/client" : "startup/sign_in_form";
        figure({name, {client, metric}, {anchor, metric}, unit, words, met});
    };
    const auto add = [&](const char* what, const char* metric, const char* anchor, const char* unit,
                         double goal) { row("", what, metric, anchor, unit, goal); };
    add("start-up", "", "startup/bare_window", "ms", onX ? 0 : 1.5);
    add("start-up", "", "startup/bare_window_shared_gl", "ms", onX ? 1.05 : 0);
    add("idle memory", "idle_MiB", "startup/bare_window", "MiB", onX ? 0 : 1.25);
    add("idle memory", "idle_MiB", "startup/bare_window_shared_gl", "MiB", onX ? 1.05 : 0);
    // Only where the client composes with OpenGL; informative, the goal stays the one above.
    if (onX) {
        add("start-up", "", "startup/bare_window_composed_gl", "ms", 0);
        add("idle memory", "idle_MiB", "startup/bare_window_composed_gl", "MiB", 0);
    }
    // Informative: the same screen in plain Qt, in a window set up as the client's, against the
    // goals' anchor is the least any client drawing it there can reach; the client against it is
    // its own cost. On X, against the window composed the same way, it is the screen alone.
    const char* bare = onX ? "startup/bare_window_shared_gl" : "startup/bare_window";
    row("plain-Qt form: ", "start-up", "", bare, "ms", 0);
    row("plain-Qt form: ", "idle memory", "idle_MiB", bare, "MiB", 0);
    if (onX) {
        row("plain-Qt form: ", "start-up", "", "startup/bare_window_composed_gl", "ms", 0);
        row("plain-Qt form: ", "idle memory", "idle_MiB", "startup/bare_window_composed_gl", "MiB",
            0);
    }
    add("start-up", "", "startup/sign_in_form", "ms", 0);
    add("idle memory", "idle_MiB", "startup/sign_in_form", "MiB", 0);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen such a window cannot be drawn at all.
    if (onX())
        benchmark::RegisterBenchmark("startup/bare_window_composed_gl",
                                     BM_StartBareWindowComposedGl)
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    addFigures();
    return ulvo::bench::runAll(argc, argv);
}
