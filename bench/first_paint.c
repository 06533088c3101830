/* Starts a program and waits until its first top-level window on the X
   display is mapped and then drawn into; prints the milliseconds from the
   start to that first drawing and the program's resident memory then (kB),
   and ends the program.  The drawing is seen through the X Damage extension
   (the library Debian's libxdamage1 ships; its few calls are declared here,
   so no development package is needed).

     first-paint PROGRAM [ARG]...      prints "MS RSS_KB"

   Exits 1 when the program ends or 20 s pass before a window is drawn. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

typedef XID Damage;
extern Bool XDamageQueryExtension(Display* dpy, int* event_base, int* error_base);
extern Damage XDamageCreate(Display* dpy, Drawable drawable, int level);
enum { kDamageReportNonEmpty = 3, kDamageNotify = 0 };

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static long ResidentKb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  long kb = -1;
  if (!f) return kb;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmRSS:", 6) == 0) kb = atol(line + 6);
  fclose(f);
  return kb;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first-paint PROGRAM [ARG]...\n");
    return 2;
  }
  Display* dpy = NULL;
  for (int tries = 0; tries < 40 && !(dpy = XOpenDisplay(NULL)); ++tries) usleep(50000);
  if (!dpy) {
    fprintf(stderr, "first-paint: no X display\n");
    return 1;
  }
  int damageBase = 0, damageError = 0;
  if (!XDamageQueryExtension(dpy, &damageBase, &damageError)) {
    fprintf(stderr, "first-paint: the X server has no Damage extension\n");
    return 1;
  }
  Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  const double start = NowMs();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  Window watched = 0;
  int fd = ConnectionNumber(dpy);
  for (;;) {
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect && !watched) {
        watched = e.xmap.window;
        XDamageCreate(dpy, watched, kDamageReportNonEmpty);
        XSync(dpy, False);
      } else if (e.type == damageBase + kDamageNotify && watched) {
        const double ms = NowMs() - start;
        printf("%.1f %ld\n", ms, ResidentKb(pid));
        kill(pid, SIGTERM);
        waitpid(pid, NULL, 0);
        return 0;
      }
    }
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      fprintf(stderr, "first-paint: %s ended before drawing a window\n", argv[1]);
      return 1;
    }
    if (NowMs() - start > 20000) {
      kill(pid, SIGKILL);
      waitpid(pid, NULL, 0);
      fprintf(stderr, "first-paint: no window drawn in 20 s\n");
      return 1;
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    struct timeval tv = {0, 2000};
    select(fd + 1, &fds, NULL, NULL, &tv);
  }
}
