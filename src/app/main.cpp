#include <cstdio>

int main() {
    std::puts("zolt-client");
    return 0;
}
