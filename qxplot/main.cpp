#include <iostream>
#include <string>
#include <vector>

#include "qxplot/shell.h"

int main(int argc, char** argv) {
  return qxplot::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
