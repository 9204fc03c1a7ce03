/*
 * Passes the arguments and standard streams to the report command and turns an escaped exception
 * into exit code 1.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "report/report.hpp"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vornix::RunReport(args, std::cin, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "vornix-report: " << e.what() << '\n';
    return 1;
  }
}
