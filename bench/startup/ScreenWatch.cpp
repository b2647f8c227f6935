// Times a program's first picture from outside: starts the program, then polls one pixel
// of the X screen until it changes from what it was before the start, and prints the
// milliseconds from the start to the change and the pixel's new value (hex RGB). With
// SETTLE_MS it waits that long after the change and prints the pixel's value then too, so a
// caller can tell whether the first picture was the one that stayed. The program is killed
// afterwards. Usage: tantrum_screen_watch X Y TIMEOUT_MS[,SETTLE_MS] PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr auto POLL = std::chrono::microseconds(500);

unsigned long pixelAt(Display* d, int x, int y) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s X Y TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const char* settleText = std::strchr(argv[3], ',');
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[3]));
    const auto settle = std::chrono::milliseconds(settleText ? std::atoi(settleText + 1) : 0);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display to watch\n");
        return 1;
    }
    const unsigned long before = pixelAt(d, x, y);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    int status = 1;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (const unsigned long first = pixelAt(d, x, y); first != before) {
            std::printf("%.1f %06lx",
                        std::chrono::duration<double, std::milli>(now - start).count(), first);
            if (settleText) {
                std::this_thread::sleep_for(settle);
                std::printf(" %06lx", pixelAt(d, x, y));
            }
            std::printf("\n");
            status = 0;
            break;
        }
        if (now - start > timeout || waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "the screen did not change at %d,%d\n", x, y);
            break;
        }
        std::this_thread::sleep_for(POLL);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    return status;
}
