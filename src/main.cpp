#include <cstdio>

int main() {
  std::puts("Game is running.");
  return 0;
}
