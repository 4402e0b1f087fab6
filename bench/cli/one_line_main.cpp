// The baseline of the info timing: a C++ program that prints one line.
#include <cstdio>

int main() {
  std::printf("Radio: Yaesu FT-51\n");
  return 0;
}
