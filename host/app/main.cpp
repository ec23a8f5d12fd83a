// The pellarin command: the host application stand-in.
#include <cstdio>
int main() {
    std::puts("pellarin");
    return 0;
}
