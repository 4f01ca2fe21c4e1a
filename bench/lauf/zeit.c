/* Times one program as a whole process, nothing else in the timed region: the clock is
 * read just before fork and just after the child is reaped; the CPU time (user and
 * system) is the kernel's accounting of that child (wait4). Standard input is empty,
 * standard output and error go to /dev/null.
 *
 *   bench_lauf_zeit PROGRAMM [ARG...]
 *
 * Prints "WAND_MS CPU_MS" on one line; exit status 1 when the program failed. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double ms(const struct timespec* a, const struct timespec* b)
{
    return (double)(b->tv_sec - a->tv_sec) * 1e3 + (double)(b->tv_nsec - a->tv_nsec) / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "Aufruf: %s PROGRAMM [ARG...]\n", argv[0]);
        return 2;
    }
    /* The child's streams are prepared before the clock starts. */
    const int leer = open("/dev/null", O_RDWR);
    if (leer < 0) {
        perror("/dev/null");
        return 2;
    }
    struct timespec anfang, ende;
    clock_gettime(CLOCK_MONOTONIC, &anfang);
    const pid_t kind = fork();
    if (kind == 0) {
        dup2(leer, 0);
        dup2(leer, 1);
        dup2(leer, 2);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (kind < 0) {
        perror("fork");
        return 2;
    }
    int status = 0;
    struct rusage verbrauch;
    if (wait4(kind, &status, 0, &verbrauch) != kind) {
        perror("wait4");
        return 2;
    }
    clock_gettime(CLOCK_MONOTONIC, &ende);
    const double cpu = (double)(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1e3 +
                       (double)(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e3;
    printf("%.2f %.2f\n", ms(&anfang, &ende), cpu);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
