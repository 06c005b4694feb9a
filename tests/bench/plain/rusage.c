/* Runs a command and writes what it used, for tests/bench/run.sh:
 *
 *   lumora_bench_rusage REPORT COMMAND ARGS...
 *
 * writes "cpu_ns N" (user + system time) and "max_rss_kib N" (peak resident
 * memory) of COMMAND to the file REPORT, and exits with COMMAND's status.
 *
 * Why a program of its own: Linux carries a process's peak resident memory over
 * exec, so a command started straight from the (much larger) Python interpreter
 * that runs the benchmarks would report at least the interpreter's size. This
 * small program forks a fresh process, whose peak starts from this program's.
 */
#include <signal.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: lumora_bench_rusage REPORT COMMAND ARGS...\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return perror("fork"), 2;
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL); /* a run given up on does not outlive its launcher */
    execvp(argv[2], argv + 2);
    perror(argv[2]);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) != child) return perror("wait4"), 2;
  FILE* report = fopen(argv[1], "w");
  if (report == NULL) return perror(argv[1]), 2;
  const long long cpu_us = (long long)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 +
                           usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  fprintf(report, "cpu_ns %lld\nmax_rss_kib %ld\n", cpu_us * 1000, usage.ru_maxrss);
  fclose(report);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
