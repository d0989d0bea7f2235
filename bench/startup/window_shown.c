// Starts a program and prints the milliseconds from just before its exec to
// the first window that a client maps on the display's root window, and
// the processor time the program had used by then (its main thread; from
// /proc/PID/schedstat), which other work on a shared machine hardly
// changes, and its peak resident memory by then in megabytes (VmHWM);
// then ends the program. Meant for a display with no window manager (Xvfb), where
// the program's top-level window is a direct child of the root window.
//
//   window_shown PROGRAM [ARG...]
//
// Exit status: 0 with the time on stdout; 1 when the program ended or
// 30 seconds passed before a window was shown.
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Processor time of the process's main thread so far, in milliseconds.
static double cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/schedstat", (int)pid);
    FILE* file = fopen(path, "r");
    unsigned long long ns = 0;
    if (file) {
        if (fscanf(file, "%llu", &ns) != 1)
            ns = 0;
        fclose(file);
    }
    return ns / 1e6;
}

// Peak resident memory of the process so far, in megabytes.
static double peak_mb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* file = fopen(path, "r");
    char line[256];
    long kb = 0;
    while (file && fgets(line, sizeof line, file)) {
        if (sscanf(line, "VmHWM: %ld", &kb) == 1)
            break;
    }
    if (file)
        fclose(file);
    return kb / 1024.0;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: window_shown PROGRAM [ARG...]\n");
        return 2;
    }
    // A server that has only just started may not take clients yet.
    Display* display = NULL;
    for (int attempt = 0; attempt < 100 && !display; ++attempt) {
        display = XOpenDisplay(NULL);
        if (!display)
            usleep(50000);
    }
    if (!display) {
        fprintf(stderr, "window_shown: cannot open the display\n");
        return 2;
    }
    // Listen before the program starts, so that no map can be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    struct pollfd events = {ConnectionNumber(display), POLLIN, 0};
    while (now_ms() - start < 30000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                const double shown = now_ms() - start;
                printf("%.1f %.1f %.1f\n", shown, cpu_ms(child), peak_mb(child));
                status = 0;
                goto done;
            }
        }
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "window_shown: the program ended before showing a window\n");
            return 1;
        }
        poll(&events, 1, 5);
    }
    fprintf(stderr, "window_shown: no window within 30 s\n");
done:
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return status;
}
