// Checks the authored customers, patterns and VIPs of a data folder:
//     salon_data_check [DATA_DIR]
// Prints one line per problem and exits with 1 when there is any.
#include <cstdio>

#include "data_check.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: salon_data_check [DATA_DIR]\n");
        return 2;
    }
    if (argc == 2)
        Engine::Paths::SetDataDir(argv[1]);
    std::vector<std::string> problems = DataCheck::Run();
    for (const std::string& problem : problems)
        std::printf("%s\n", problem.c_str());
    if (problems.empty())
        std::printf("The data in %s is sound\n", Engine::Paths::DataDir().c_str());
    return problems.empty() ? 0 : 1;
}
