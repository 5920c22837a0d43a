// peak_rss: runs a command and prints the peak resident set size of it, in KiB, on stderr
// ("peak_rss_kib N"), then the processor time it took, user and system together, in
// microseconds ("cpu_us N"), passing its exit status on. The benchmarks measure memory and
// processor time with it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_rss COMMAND [ARGUMENT...]\n");
    return 2;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("peak_rss: fork");
    return 2;
  }
  if (child == 0) {
    ::execvp(argv[1], argv + 1);
    std::perror("peak_rss: cannot run the command");
    ::_exit(127);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) < 0) {
    std::perror("peak_rss: wait");
    return 2;
  }
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  std::fprintf(stderr, "peak_rss_kib %ld\n", usage.ru_maxrss);
  const auto microseconds = [](const timeval& time) { return time.tv_sec * 1'000'000LL + time.tv_usec; };
  std::fprintf(stderr, "cpu_us %lld\n", microseconds(usage.ru_utime) + microseconds(usage.ru_stime));
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
