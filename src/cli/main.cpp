// marvik-cli: the label engine without windows.

#include <cstdio>
#include <cstring>

#include "platform/version.h"

namespace {
void Usage(FILE* out) {
  std::fprintf(out, "usage: marvik-cli --version\n");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", kProgramTitle);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    Usage(stdout);
    return 0;
  }
  Usage(stderr);
  return 2;
}
