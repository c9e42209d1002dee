// Stands in for libFuzzer's main: runs the target once on every file of a folder.
#include "Fuzzing.h"

#include <iostream>

int main(int count, char** arguments) {
    if (count != 2)
        return 2;
    for (const auto& entry : std::filesystem::directory_iterator(arguments[1])) {
        std::cout << entry.path().filename().string() << std::endl;
        const std::string input = engine::readFile(entry.path()).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
}
