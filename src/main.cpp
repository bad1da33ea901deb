#include <cstdio>

int main(int, char**) {
  std::puts("velkor-desktop");
  return 0;
}
