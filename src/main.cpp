#include <cstdio>

int main() {
  std::fputs("Corvane: the main window is not built yet.\n", stderr);
  return 1;
}
