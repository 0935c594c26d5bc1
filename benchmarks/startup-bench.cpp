#include "support/base/child-process.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/base/virtual-display.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

/// The whole screen, row by row. The program's window covers it, since no window manager moves it.
std::vector<unsigned long> readScreen(Display* display)
{
    std::vector<unsigned long> pixels;
    const Window root = DefaultRootWindow(display);
    if (XImage* image = XGetImage(display, root, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap)) {
        pixels.reserve(WIDTH * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                pixels.push_back(XGetPixel(image, x, y));
            }
        }
        XDestroyImage(image);
    }
    return pixels;
}

/// From launch to the drawn start window on the demo game's folder, and the most memory that the program took. The
/// budget is 150 ms and 40 MB.
void startUp(benchmark::State& state)
{
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    const VirtualDisplay display(WIDTH, HEIGHT);
    const TempDir home{"home"};
    ChildOptions options = display.childOptions();
    giveOwnHome(options, home.hostName());
    options.working_directory = shippedPath("");
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(options.variables["DISPLAY"].c_str()),
                                                                 XCloseDisplay);

    const auto run = [&](const std::vector<unsigned long>* until_drawn) {
        ChildProcess program({shippedPath("vantrel")}, options);
        const auto start = std::chrono::steady_clock::now();
        std::vector<unsigned long> screen;
        waitUntil(
            [&] {
                screen = readScreen(connection.get());
                return until_drawn ? screen == *until_drawn : false;
            },
            std::chrono::milliseconds(until_drawn ? 10000 : 2000));
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        program.sendSignal(SIGTERM);
        program.wait();
        return std::make_pair(time.count(), screen);
    };

    // What the start window looks like, once it has had all the time that it needs.
    const std::vector<unsigned long> drawn = run(nullptr).second;
    for (auto _ : state) {
        state.SetIterationTime(run(&drawn).first);
    }

    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK(startUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
