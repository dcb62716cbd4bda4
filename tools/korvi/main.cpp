#include <cstdio>

int main() {
    std::puts("korvi: the Korvi picture engine from a terminal (running scripts arrives soon)");
    return 0;
}
