#include <cstdio>

int main() {
  std::puts("Moravella Labels: the main window is not built yet.");
  std::puts("This build has the platform layer; its test-support programs are in build/bin.");
  return 0;
}
