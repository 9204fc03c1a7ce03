// The floor for vornix-report as a process: a minimal C++ program that reads a whole
// file and prints how many lines it has.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
  if (!in) return 1;
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return 1;
  std::cout << std::count(bytes.begin(), bytes.end(), '\n') << '\n';
  return 0;
}
