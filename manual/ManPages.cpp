// korvi-manpage PROGRAM: writes the manual page of an installed program to standard output.
#include "manual/Manuals.h"

#include <iostream>

int main(int argc, char* argv[]) {
    for (const Manual* manual : everyManual())
        if (argc == 2 && manual->program == argv[1]) {
            std::cout << manPage(*manual) << std::flush;
            return std::cout ? 0 : 1;
        }
    std::cerr << "usage: korvi-manpage PROGRAM, one of:";
    for (const Manual* manual : everyManual())
        std::cerr << " " << manual->program;
    std::cerr << "\n";
    return 2;
}
