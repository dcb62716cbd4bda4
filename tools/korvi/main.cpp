#include "Runner.h"

#include <iostream>

int main(int argc, char* argv[]) {
    Runner runner(std::cout, std::cerr);
    return runner.run(std::vector<std::string>(argv + 1, argv + argc));
}
